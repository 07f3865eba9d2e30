#include "scene/SceneLoader.h"

#include <climits>
#include <cstdio>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/texture/Textures.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "gameunit/StageDoor.h"
#include "gameunit/Task.h"
#include "gameunit/assignRetained.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "platform/ChannelSdk.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorSpeActionAniPlay.h"
#include "qor/speAction/qorSpriteSplitRows.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorLineMove.h"
#include "qor/sptMap/qorSptMap.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/KLoadingLayer.h"
#include "scene/qorAppSceneLayer.h"
#include "scene/qorBriefDes.h"
#include "scene/qorNpcGroupCtrl.h"
#include "scene/qorRolePosOpr.h"
#include "ui/base/CQTabControl.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/battle/qorNetPlayer.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"
#include "ui/yongbing/xpYongBing.h"

namespace TOVRA {

namespace {

const char* kTouchEffectFile = "animate/sbdj/sbdj.ani";
const char* kDefaultMusic = "sound/music2.mp3";
const char* kCopyMusic = "sound/music5.mp3";
const char* kTaskFinishAni = "animate/rwwc/rwwc.ani";
const char* kTaskAcceptAni = "animate/jsrw/jsrw.ani";
const char* kMainScreen = "CQMainSceneLayer";
const int kTile = 64;
const float kNameFontSize = 48;
const int kNoTaskMarker = 255;
const int kReachHeight = 64;

std::string fullPath(const char* name) {
    const char* full = WUtil::GetAllFilePath(name);
    return full != nullptr ? full : "";
}

// Clears the field first, so that a release reaching back finds it empty.
template <typename T>
void drop(T*& slot) {
    T* old = slot;
    slot = nullptr;
    if (old != nullptr) old->release();
}

void send(AbstractData* message) {
    if (message != nullptr) qorNetConnect::sharedNetConnect()->sendRequest(message);
}

bool isOpenAndVisible(const char* name) {
    engine::Layer* layer = qorGameMgr::sharedGameMgr()->getLayer(name);
    return layer != nullptr && layer->isVisible();
}

CQMainSceneLayer* openHud() {
    return dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer(kMainScreen));
}

// The unit's outline moved by its node position (layer space).
engine::Rect placedOutline(BaseUnit* unit) {
    engine::Rect rect = unit->getOutRect();
    rect.origin = rect.origin + unit->getPosition();
    return rect;
}

}  // namespace

// ---- creation ------------------------------------------------------------------

SceneLoader* SceneLoader::create() {
    qorNetConnect::sharedNetConnect()->requestSendPosition();
    SceneLoader* scene = new SceneLoader();
    if (!scene->initScene()) {
        delete scene;
        return nullptr;
    }
    Role* role = Role::shareRole();
    scene->gotoMap(role->getMapId(), role->getPixelX(), role->getPixelY(), role->m_nMirrorId, 0);
    scene->autorelease();
    scene->setKeypadEnabled(true);
    return scene;
}

SceneLoader::SceneLoader() = default;

bool SceneLoader::initScene() {
    if (!init()) return false;
    assignRetained(m_pRoleWalker, qorLineMove::create());
    assignRetained(m_pTouchEffect, AnimatePlayer::create(fullPath(kTouchEffectFile)));
    assignRetained(m_pRolePosOpr, qorRolePosOpr::create());
    assignRetained(m_pNetPlayerArr, engine::Array::createWithCapacity(64));
    assignRetained(m_pNpcArr, engine::Array::createWithCapacity(16));
    assignRetained(m_pDoorArr, engine::Array::create());
    m_strBgMusicPath = fullPath(kDefaultMusic);
    qorSharedData* shared = qorSharedData::sharedData();
    if (shared->getCopyDetail() != nullptr) {
        m_nCopyType = 1;
    } else if (shared->getCommonCopy() != nullptr) {
        m_nCopyType = 2;
    }
    if (m_nCopyType != 0) shared->setAutoTransData(nullptr);
    assignRetained(m_pNpcGroupCtrl, qorNpcGroupCtrl::create());
    m_pNpcGroupCtrl->setIQorNpcGroupCtrl(this);
    return true;
}

SceneLoader::~SceneLoader() {
    qorSharedData::sharedData()->setBattleMaster(nullptr);
    destroy();
    engine::Textures::getInstance().removeUnusedTextures();
    if (m_pNpcGroupCtrl != nullptr) m_pNpcGroupCtrl->setIQorNpcGroupCtrl(nullptr);
    drop(m_pNpcGroupCtrl);
    drop(m_pCopyMenu);
}

// ---- accessors -------------------------------------------------------------------

void SceneLoader::setCurTouchDoor(StageDoor* door) { assignRetained(m_pCurTouchDoor, door); }
void SceneLoader::setCurTouchNpc(Npc* npc) { assignRetained(m_pCurTouchNpc, npc); }
void SceneLoader::setBeforPlotNpc(Npc* npc) { assignRetained(m_pBeforPlotNpc, npc); }
void SceneLoader::setCopyMenu(engine::Menu* menu) { assignRetained(m_pCopyMenu, menu); }

bool SceneLoader::roleIsSearchAutoMove() const {
    return isVisible() && m_pRoleWalker != nullptr && !m_pRoleWalker->getIsFinish() && m_bSearchAutoMove;
}

// ---- entering a map ----------------------------------------------------------------

void SceneLoader::gotoMapPreprocess_huanxiancopy(int& mapId, int& x, int& y) {
    qorSharedData* shared = qorSharedData::sharedData();
    qorSendGoInCopyDetail* detail = shared->getCopyDetail();
    if (detail == nullptr) return;
    shared->setIsLoadedCopy(true);
    mapId = static_cast<short>(detail->getMapId());
    x = detail->getDefTilex() * kTile;
    y = detail->getDefTiley() * kTile;
    loadCopyNpc(detail->getMonsterBytes());
    qorRolePosOpr::setIsSendPosChanged(false);
    Role::shareRole()->setPixelX(static_cast<short>(x));
    Role::shareRole()->setPixelY(static_cast<short>(y));
}

void SceneLoader::gotoMapPreprocess_commoncopy(int& mapId, int& x, int& y) {
    qorSendGoInCommonCopy* copy = qorSharedData::sharedData()->getCommonCopy();
    if (copy == nullptr) return;
    mapId = static_cast<short>(copy->getMapId());
    x = copy->getDefTilex() * kTile;
    y = copy->getDefTiley() * kTile;
    loadCopyNpc(copy->getMonsterBytes());
    qorRolePosOpr::setIsSendPosChanged(false);
    Role::shareRole()->setPixelX(static_cast<short>(x));
    Role::shareRole()->setPixelY(static_cast<short>(y));
}

void SceneLoader::gotoMap(int mapId, int x, int y, int mirrorId, int loadUi) {
    (void)mirrorId;
    (void)loadUi;
    mapId = static_cast<short>(mapId);
    x = static_cast<short>(x);
    y = static_cast<short>(y);
    gotoMapPreprocess_huanxiancopy(mapId, x, y);
    gotoMapPreprocess_commoncopy(mapId, x, y);
    Role::shareRole()->setMapId(static_cast<short>(mapId));
    m_tDefaultPos = engine::Point(static_cast<float>(x), static_cast<float>(y));
    assignRetained(m_pRoleActionList, qorActionList::create());
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getMapPathById(mapId), this, rescallfunc_selector(&SceneLoader::downloadRes_mapFile_CB), 0,
        0);
    setTouchEnabled(true, false);
    scheduleUpdate();
    m_pRolePosOpr->update();
    send(ProtocolCreator::New(20, 102));
    if (auto* sound = dynamic_cast<OPERATION_GetMapSoundDetail*>(ProtocolCreator::New(20, 104))) {
        sound->setMapId(static_cast<short>(mapId));
        send(sound);
    }
}

void SceneLoader::downloadRes_mapFile_CB(const char* fullPath, const char* path, int userData) {
    (void)userData;
    qorNetResMgr* manager = qorNetResMgr::sharedResMgr();
    const int group = manager->groupPushBegin(this, resgroupfunc_selector(&SceneLoader::downloadRes_mapPngFile_CB));
    if (fullPath != nullptr) {
        qorSptMap::downloadpngFile(fullPath, group);
    } else {
        engine::log("SceneLoader: the map file %s did not arrive", path != nullptr ? path : "");
    }
    manager->groupPushEnd(group);
}

void SceneLoader::downloadRes_mapPngFile_CB(int groupId) {
    (void)groupId;
    if (m_nGameState == 0) beforeEnterScene();
}

void SceneLoader::addMap(int mapId) {
    Role::shareRole()->setSceneValue(2500);
    qorAppSceneLayer* layer = qorAppSceneLayer::create();
    if (layer == nullptr) return;
    m_pMapLayer = layer;
    const char* path = WUtil::GetAllFilePathInCache(qorNetResMgr::getMapPathById(mapId));
    layer->attachMap(path, false);
    if (qorSptMap* map = layer->getSptMap()) {
        map->pathInit();
    } else {
        engine::log("SceneLoader: the map file of map %d cannot be read; the scene has no map", mapId);
    }
    addChild(layer, INT_MIN, kMapLayerTag);
}

void SceneLoader::beforeEnterScene() {
    m_nGameState = 1;
    Role* role = Role::shareRole();
    addMap(role->getMapId());
    addNpcToMap();
    addDoorToMap();
    addNetPlayerToMap();
    qorSharedData::sharedData()->setSceneNpcArr(m_pNpcArr);

    role->playEffDone();
    role->loadSprite();
    if (AnimatePlayer* body = role->getBodyPlayer()) body->setAnimateIndex(0);
    role->removeFromParent();
    if (m_pMapLayer != nullptr) {
        m_pMapLayer->addNodeByMS(role, role->getPixelX(), role->getPixelY(), 0);
        m_pMapLayer->attachFocus(role);
        if (m_pTouchEffect != nullptr) {
            m_pMapLayer->addNodeByMS(m_pTouchEffect, -1, -1, 0);
            m_pTouchEffect->setVisible(false);
        }
    }

    qorSharedData* shared = qorSharedData::sharedData();
    qorSptMap* map = m_pMapLayer != nullptr ? m_pMapLayer->getSptMap() : nullptr;
    if (m_nCopyType == 1 && shared->getCopyDetail() != nullptr) {
        m_strMapName = shared->getCopyDetail()->getCopyName();
    } else if (m_nCopyType == 2 && shared->getCommonCopy() != nullptr) {
        m_strMapName = shared->getCommonCopy()->getCopyName();
    } else if (map != nullptr) {
        m_strMapName = map->getMapName();
    }
    showMapName();

    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    if (manager->getLayer(kMainScreen) == nullptr) manager->pushLayerAtOnce(kMainScreen, kHudZOrder, false);
    if (engine::Layer* hud = manager->getLayer(kMainScreen)) hud->setVisible(!qorPlotManager::getIsPlotShowing());
    if (m_nCopyType != 0) setMenuItemVisibleForCopy(true);
}

void SceneLoader::showMapName() {
    if (m_strMapName.empty()) return;
    engine::TtfLabel* label = engine::TtfLabel::create(m_strMapName.c_str(), qorUtil::getFontNameChinese(),
                                                       kNameFontSize);
    if (label == nullptr || label->getTexture() == nullptr) return;
    qorSpriteSplitRows* banner = qorSpriteSplitRows::create(label->getTexture(), label->getTextureRect());
    if (banner == nullptr) return;
    banner->setColor(engine::Color3(255, 255, 0));
    const engine::Size win = qorUtil::getWinSize();
    banner->setPosition(win.width / 2, win.height / 2);
    addChild(banner);
}

void SceneLoader::reallyEnterScene() {
    Role* role = Role::shareRole();
    qorSptMap* map = m_pMapLayer != nullptr ? m_pMapLayer->getSptMap() : nullptr;
    AnimatePlayer* body = role->getBodyPlayer();
    if (map != nullptr && body != nullptr) {
        const float x = role->getPixelX();
        const float width = map->getMapSizeByPixel().width;
        const float target = x > width / 2 ? x - 100 : x + 100;
        body->setScaleX(qorAppAni::getScaleX(qorAppAni::getDirX(x, target), body->getScaleX()));
    }
    if (m_pLoadingLayer != nullptr) {
        KLoadingLayer* loading = m_pLoadingLayer;
        m_pLoadingLayer = nullptr;
        loading->finish();
        loading->removeFromParent();
        loading->release();
    }
    setVisible(true);
    m_nGameState = 3;
}

// ---- the cycle ------------------------------------------------------------------------

void SceneLoader::cycle(float dt) {
    (void)dt;
    qorSharedData* shared = qorSharedData::sharedData();
    Role* role = Role::shareRole();
    if (shared->getIsNeedReflashNpc()) {
        shared->setIsNeedReflashNpc(false);
        if (auto* list = dynamic_cast<PLAYER_GetMapNpcList*>(ProtocolCreator::New(21, 91))) {
            list->setMapId(role->getMapId());
            send(list);
        }
        if (shared->m_nCopyType != 1) send(ProtocolCreator::New(21, 47));
    }
    downloadRun();
    if (m_nGameState == 1 && qorAsyncDecodePng::getDecodeQueueCount() < 1) {
        m_nGameState = 2;
        if (m_pLoadingLayer != nullptr) {
            m_pLoadingLayer->setAutoRunto100(this, &SceneLoader::reallyEnterScene);
        } else {
            // Without a loading layer there is no bar to wait for.
            reallyEnterScene();
        }
    }
    if (!isVisible() || m_nGameState != 3) return;

    if (shared->getIsReplayBackgroundMusic() && playBackGroundMusic()) shared->setIsReplayBackgroundMusic(false);
    popFailHelp();
    if (m_pRolePosOpr != nullptr) m_pRolePosOpr->update();
    if (m_pMapLayer != nullptr) {
        m_pMapLayer->update(0);
        qorAsyncDecodePng::sharedAsyncDecodePng()->setProcessCapacity(4);
    }
    playTaskBanner();

    const bool covered = qorNpcTaskDialog::getIsShowing() || qorPlotManager::getIsPlotShowing() ||
                         qorBattleLoading::getIsShowing();
    setIsNpcBriefVisable(!covered);
    if (covered) return;

    if (m_nCopyType != 0 && !m_bMapSoundReady) {
        m_bMapSoundReady = true;
        m_strBgMusicPath = fullPath(kCopyMusic);
        playBackGroundMusic();
    }
    if (checkPlot()) return;
    if (openTaskDialog()) return;
    checkEnterEnemyRange();
    if (m_pNpcGroupCtrl != nullptr) {
        m_pNpcGroupCtrl->currentGroupDisAppear();
        m_pNpcGroupCtrl->nextGroupAppear();
    }
}

void SceneLoader::playTaskBanner() {
    qorSharedData* shared = qorSharedData::sharedData();
    const bool finished = shared->getHaveTaskFinish();
    if (!finished && !shared->getHaveReceiveTask()) return;
    qorSpeActionAniPlay* banner = qorSpeActionAniPlay::create();
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(banner);
    banner->initWithAni(fullPath(finished ? kTaskFinishAni : kTaskAcceptAni).c_str(), 0, 1, 0, nullptr, nullptr);
    if (finished) {
        shared->setHaveTaskFinish(false);
    } else {
        shared->setHaveReceiveTask(false);
    }
}

bool SceneLoader::checkPlot() {
    if (xpGuideManagement::sharedXpGuideManagement()->getFirstLayerExist() || isXpLayerShow() ||
        xpGuideManagement::sharedXpGuideManagement()->isGuideing() ||
        qorGameMgr::sharedGameMgr()->getLayer("xpActivity") != nullptr) {
        return false;
    }
    Role* role = Role::shareRole();
    qorSptMap* map = m_pMapLayer != nullptr ? m_pMapLayer->getSptMap() : nullptr;
    const engine::Size tile = map != nullptr ? map->getTileSize() : engine::Size(kTile, kTile);
    const engine::Point at(role->getPixelX(), role->getPixelY());
    Task* task = Role::getAcceptMainTask();
    if (qorPlotManager::plotCheckShowByArea(role->getMapId(), at, tile) ||
        qorPlotManager::plotCheckShowByTaskProgess(task) || qorPlotManager::plotCheckShowByFinshTask(task)) {
        qorPlotManager::plotShow();
        setCurTouchNpc(nullptr);
        return true;
    }
    return false;
}

bool SceneLoader::openTaskDialog() {
    qorSharedData* shared = qorSharedData::sharedData();
    const bool finished = shared->getFinishTask() != nullptr;
    engine::Object* held = finished ? shared->getFinishTask() : shared->getNewAcceptTask();
    if (held == nullptr) return false;
    Task* task = dynamic_cast<Task*>(held);
    qorNpcTaskDialog* dialog = task != nullptr ? qorNpcTaskDialog::create() : nullptr;
    if (dialog != nullptr) {
        if (finished) {
            dialog->initWithTaskFinish(task);
        } else {
            dialog->initWithTaskAccept(task);
        }
        addChild(dialog);
    }
    if (finished) {
        shared->setFinishTask(nullptr);
    } else {
        shared->setNewAcceptTask(nullptr);
    }
    return true;
}

void SceneLoader::downloadRun() {
    if (m_nGameState == 0) return;
    addNpcToMap();
    addNetPlayerToMap();
    addDoorToMap();
}

// ---- music ----------------------------------------------------------------------------

bool SceneLoader::isMp3Effect(const std::string& path) {
    if (path.empty()) return false;
    const char* full = WUtil::GetAllFilePath(path.c_str());
    return full != nullptr && WUtil::IsFileExist(full);
}

bool SceneLoader::playBackGroundMusic() {
    if (!m_bMapSoundReady || !isMp3Effect(m_strBgMusicPath)) return false;
    qorAudio::sharedEngine()->playBackgroundMusic(m_strBgMusicPath.c_str(), true);
    return true;
}

void SceneLoader::setVisible(bool visible) {
    qorUiTouchLayer::setVisible(visible);
    if (visible) {
        playBackGroundMusic();
    } else {
        qorAudio::sharedEngine()->stopBackgroundMusic(false);
    }
}

// ---- screens around the scene ---------------------------------------------------------

void SceneLoader::popFailHelp() {
    qorSharedData* shared = qorSharedData::sharedData();
    const int value = shared->getScenePopType();
    if (value == 0) return;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    switch (value) {
        case 1:
            manager->pushLayer("xpBeiBao", 0, true);
            break;
        case 2:
            manager->pushLayer("xpSkillLayer", 0, true);
            break;
        case 3:
            manager->pushLayer("xpZhuangBei", 0, true);
            break;
        case 4:
            manager->pushLayerAtOnce("xpYongBing", 0, true);
            if (auto* mercenaries = dynamic_cast<xpYongBing*>(manager->getLayer("xpYongBing"))) {
                if (CQTabControl* tabs = mercenaries->getTabControl()) tabs->setSelected(1);
            }
            break;
        case 5:
            manager->pushLayer("KStanceLayer", 0, true);
            break;
        default:
            break;
    }
    shared->setScenePopType(0);
}

bool SceneLoader::isXpLayerShow() const { return isOpenAndVisible("xpBeiBao") || isOpenAndVisible("xpCommonCopy"); }

void SceneLoader::closeMainMenu() {
    if (CQMainSceneLayer* hud = openHud()) hud->closeMeinMenu();
}

void SceneLoader::setMenuItemVisibleForCopy(bool inCopy) {
    if (CQMainSceneLayer* hud = openHud()) hud->setMenuItemVisibleForCopy(inCopy);
}

// ---- the objects on the map -------------------------------------------------------------

Npc* SceneLoader::loadMapNpc(const DynArray<signed char>& bytes) {
    if (m_pNpcArr == nullptr || bytes.isNull() || bytes.length() <= 0) return nullptr;
    DynArray<signed char> copy = bytes;
    ByteArrayInputStream in(copy);
    DataInputStream data(&in, false);
    Npc* npc = Npc::create();
    if (!npc->load(&data, engine::Size(kTile, kTile)) || data.isOverRead()) {
        engine::log("SceneLoader: an NPC record runs past its bytes and is dropped");
        npc->destroy();
        return nullptr;
    }
    m_pNpcArr->addObject(npc);
    return npc;
}

StageDoor* SceneLoader::loadMapDoor(const DynArray<signed char>& bytes) {
    if (m_pDoorArr == nullptr || bytes.isNull() || bytes.length() <= 0) return nullptr;
    DynArray<signed char> copy = bytes;
    ByteArrayInputStream in(copy);
    DataInputStream data(&in, false);
    StageDoor* door = StageDoor::create();
    if (!door->load(&data, engine::Size(kTile, kTile)) || data.isOverRead()) {
        engine::log("SceneLoader: a door record runs past its bytes and is dropped");
        return nullptr;
    }
    m_pDoorArr->addObject(door);
    return door;
}

void SceneLoader::loadCopyNpc(const DynArray<signed char>& bytes) {
    if (m_pNpcArr == nullptr || bytes.isNull() || bytes.length() <= 0) return;
    DynArray<signed char> copy = bytes;
    ByteArrayInputStream in(copy);
    DataInputStream data(&in, false);
    const int count = data.readByte();
    for (int i = 0; i < count && data.available() > 0; ++i) {
        Npc* npc = Npc::create();
        if (!npc->loadCopy(&data) || data.isOverRead()) {
            engine::log("SceneLoader: copy monster %d of %d runs past its bytes and is dropped", i + 1, count);
            npc->destroy();
            break;
        }
        m_pNpcArr->addObject(npc);
    }
}

qorNetPlayer* SceneLoader::loadNetPlayer(int playerId, DataInputStream* stream) {
    if (m_pNetPlayerArr == nullptr || stream == nullptr) return nullptr;
    if (qorNetPlayer* known = getNetPlayerByID(playerId)) return known->load(stream) ? known : nullptr;
    qorNetPlayer* player = qorNetPlayer::create();
    if (!player->load(stream)) return nullptr;
    player->setID(playerId);
    player->sceneNetPlayerShow();
    m_pNetPlayerArr->addObject(player);
    return player;
}

void SceneLoader::addNpcToMap() {
    if (m_pNpcArr == nullptr || m_pMapLayer == nullptr) return;
    bool added = false;
    for (engine::Object* entry : *m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        if (npc->getParent() != nullptr) continue;
        m_pMapLayer->addNodeByMS(npc, npc->getPixelX(), npc->getPixelY(), 0);
        if (m_pNpcGroupCtrl != nullptr) m_pNpcGroupCtrl->pushNpc(npc);
        added = true;
    }
    if (added && m_pNpcGroupCtrl != nullptr) m_pNpcGroupCtrl->pushNpcFinish();
}

void SceneLoader::addDoorToMap() {
    if (m_pDoorArr == nullptr || m_pMapLayer == nullptr) return;
    for (engine::Object* entry : *m_pDoorArr) {
        StageDoor* door = static_cast<StageDoor*>(entry);
        if (door->getParent() == nullptr) m_pMapLayer->addNodeByMS(door, door->m_sPixelX, door->m_sPixelY, 0);
    }
}

void SceneLoader::addNetPlayerToMap() {
    if (m_pNetPlayerArr == nullptr || m_pMapLayer == nullptr) return;
    for (engine::Object* entry : *m_pNetPlayerArr) {
        qorNetPlayer* player = static_cast<qorNetPlayer*>(entry);
        if (player->getParent() == nullptr) {
            m_pMapLayer->addNodeByMS(player, player->getPixelX(), player->getPixelY(), 0);
            continue;
        }
        player->lineMoveRun();
        const engine::Point at = m_pMapLayer->msConvertToCCS(player->getPixelX(), player->getPixelY());
        if (at != player->getPosition()) player->setPosition(at);
    }
}

Npc* SceneLoader::findNpcByID(int id, int* index) const {
    if (m_pNpcArr == nullptr) return nullptr;
    for (unsigned int i = 0; i < m_pNpcArr->count(); ++i) {
        Npc* npc = static_cast<Npc*>(m_pNpcArr->objectAtIndex(i));
        if (npc->getID() != id) continue;
        if (index != nullptr) *index = static_cast<int>(i);
        return npc;
    }
    return nullptr;
}

Npc* SceneLoader::getNpc(int id) const { return findNpcByID(id, nullptr); }

Npc* SceneLoader::getNpc(int id) { return findNpcByID(id, nullptr); }

void SceneLoader::removeNpc(int id) {
    int index = -1;
    Npc* npc = findNpcByID(id, &index);
    if (npc == nullptr) return;
    npc->retain();
    m_pNpcArr->removeObjectAtIndex(static_cast<unsigned int>(index));
    if (m_pMapLayer != nullptr) {
        m_pMapLayer->removeNode(npc);
    } else {
        npc->removeFromParent();
    }
    npc->autorelease();
}

StageDoor* SceneLoader::getDoor(int id) const {
    if (m_pDoorArr == nullptr) return nullptr;
    for (engine::Object* entry : *m_pDoorArr) {
        StageDoor* door = static_cast<StageDoor*>(entry);
        if (door->m_nId == id && door->isVisible()) return door;
    }
    return nullptr;
}

qorNetPlayer* SceneLoader::getNetPlayerByID(int id) const {
    if (m_pNetPlayerArr == nullptr) return nullptr;
    for (engine::Object* entry : *m_pNetPlayerArr) {
        qorNetPlayer* player = static_cast<qorNetPlayer*>(entry);
        if (player->getID() == id) return player;
    }
    return nullptr;
}

Npc* SceneLoader::findTouchNpc(const engine::Point& point) const {
    if (m_pNpcArr == nullptr) return nullptr;
    for (engine::Object* entry : *m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        if (npc->isSceneObj() || !npc->isVisible() || npc->getIsDie()) continue;
        if (placedOutline(npc).containsPoint(point)) return npc;
        const engine::Point at = npc->getPosition();
        if (engine::Rect(at.x - 2, at.y - 2, 4, 4).containsPoint(point)) return npc;
    }
    return nullptr;
}

StageDoor* SceneLoader::findTouchDoor(const engine::Point& point) const {
    if (m_pDoorArr == nullptr) return nullptr;
    for (engine::Object* entry : *m_pDoorArr) {
        StageDoor* door = static_cast<StageDoor*>(entry);
        if (door->getOutRect().containsPoint(point)) return door;
    }
    return nullptr;
}

bool SceneLoader::qorIsInTouchNpcRange(Npc* npc) const {
    if (npc == nullptr) return false;
    const engine::Rect outline = placedOutline(npc);
    Role* role = Role::shareRole();
    const float halfRole = role->getOutRect().size.width / 2;
    const float left = outline.origin.x;
    const float bottom = outline.origin.y;
    const engine::Point at = role->getPosition();
    return at.x >= left - halfRole && at.x < left + outline.size.width + halfRole && at.y >= bottom - kReachHeight &&
           at.y < bottom + kReachHeight;
}

engine::Array* SceneLoader::getEnemyArr() const {
    engine::Array* enemies = engine::Array::create();
    if (m_pNpcArr == nullptr) return enemies;
    Role* role = Role::shareRole();
    for (engine::Object* entry : *m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        if (!npc->isFriend(role)) enemies->addObject(npc);
    }
    return enemies;
}

void SceneLoader::setIsNpcBriefVisable(bool visible) {
    if (visible == m_bNpcBriefVisible) return;
    m_bNpcBriefVisible = visible;
    if (m_pNpcArr == nullptr) return;
    for (engine::Object* entry : *m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        engine::Node* child = npc->getChildByTag(BaseUnit::kTagNpcTalk);
        if (child == nullptr) continue;
        if (auto* brief = dynamic_cast<qorBriefDes*>(child)) brief->setIsDisappear(!visible);
        child->setVisible(visible);
    }
}

void SceneLoader::clearNpcTaskState() {
    if (m_pNpcArr == nullptr) return;
    for (engine::Object* entry : *m_pNpcArr) static_cast<Npc*>(entry)->setTaskState(kNoTaskMarker);
}

void SceneLoader::removeAllNpc() {
    if (m_pNpcArr == nullptr) return;
    for (engine::Object* entry : *m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        if (m_pMapLayer != nullptr) m_pMapLayer->removeNode(npc);
        npc->destroy();
    }
    m_pNpcArr->removeAllObjects();
}

void SceneLoader::removeAllDoor() {
    if (m_pDoorArr == nullptr) return;
    for (engine::Object* entry : *m_pDoorArr) {
        StageDoor* door = static_cast<StageDoor*>(entry);
        if (m_pMapLayer != nullptr) m_pMapLayer->removeNode(door);
    }
    m_pDoorArr->removeAllObjects();
}

engine::Rect SceneLoader::getNpcRect(int id) const {
    Npc* npc = getNpc(id);
    if (npc == nullptr) return engine::Rect();
    const engine::Rect outline = npc->getOutRect();
    const engine::Point a = npc->convertToWorldSpace(outline.origin);
    const engine::Point b = npc->convertToWorldSpace(
        engine::Point(outline.origin.x + outline.size.width, outline.origin.y + outline.size.height));
    const float left = a.x < b.x ? a.x : b.x;
    const float bottom = a.y < b.y ? a.y : b.y;
    return engine::Rect(left, bottom, a.x < b.x ? b.x - a.x : a.x - b.x, a.y < b.y ? b.y - a.y : a.y - b.y);
}

Npc* SceneLoader::findNearestNpc(engine::Array* npcs, const std::string& name) {
    if (npcs == nullptr) return nullptr;
    Role* role = Role::shareRole();
    Npc* nearest = nullptr;
    int best = 0;
    for (engine::Object* entry : *npcs) {
        Npc* npc = dynamic_cast<Npc*>(entry);
        if (npc == nullptr || !npc->isVisible()) continue;
        if (!name.empty() && npc->m_strName.getStlString() != name) continue;
        if (npc->isFriend(role) || !npc->getIsCanAutoAttack()) continue;
        const int distance = qorUtil::getDis(role->getPosition(), npc->getPosition());
        if (nearest == nullptr || distance < best) {
            nearest = npc;
            best = distance;
        }
    }
    return nearest;
}

// ---- lifetime -------------------------------------------------------------------------

void SceneLoader::destroy() {
    if (m_pRoleActionList != nullptr) m_pRoleActionList->stopRun();
    drop(m_pRoleActionList);
    if (m_pTouchEffect != nullptr) m_pTouchEffect->stopAllActions();
    if (m_pRolePosOpr != nullptr || m_pNpcArr != nullptr) qorAudio::sharedEngine()->stopBackgroundMusic(true);
    drop(m_pRolePosOpr);
    qorSharedData* shared = qorSharedData::sharedData();
    if (m_pNpcArr != nullptr && shared->getSceneNpcArr() == m_pNpcArr) shared->setSceneNpcArr(nullptr);
    removeAllNpc();
    drop(m_pNpcArr);
    removeAllDoor();
    drop(m_pDoorArr);
    drop(m_pNetPlayerArr);
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    drop(m_pTouchEffect);
    drop(m_pCurTouchDoor);
    drop(m_pCurTouchNpc);
    drop(m_pBeforPlotNpc);
    drop(m_pRoleWalker);
    // A scene closed while its map was loading takes its loading layer along.
    if (m_pLoadingLayer != nullptr) {
        KLoadingLayer* loading = m_pLoadingLayer;
        m_pLoadingLayer = nullptr;
        loading->removeFromParent();
        loading->release();
    }
}

void SceneLoader::onEnter() {
    qorUiTouchLayer::onEnter();
    schedule(&SceneLoader::cycle);
    setTouchEnabled(true, false);
    setVisible(false);
    if (m_pLoadingLayer == nullptr && m_nGameState != 3) {
        KLoadingLayer* loading = KLoadingLayer::create();
        if (loading != nullptr) {
            assignRetained(m_pLoadingLayer, loading);
            qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(loading, kLoadingZOrder);
        }
    }
    if (m_nCopyType == 1) qorSharedData::sharedData()->m_nCopyType = 1;
}

void SceneLoader::onExit() {
    qorUiTouchLayer::onExit();
    unschedule(&SceneLoader::cycle);
    destroy();
    setMenuItemVisibleForCopy(false);
}

void SceneLoader::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

void SceneLoader::keyBackClicked() {
    if (m_nGameState != 3) return;
    if (ChannelSdk* sdk = ChannelSdk::getInstance()) sdk->exitGame();
}

// ---- the open scene ---------------------------------------------------------------------

SceneLoader* SceneLoader::getReadyScene() {
    auto* scene = dynamic_cast<SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
    if (scene == nullptr || scene->m_pMapLayer == nullptr || scene->m_nGameState == 0) return nullptr;
    return scene;
}

engine::Point SceneLoader::getMapOrgPt() {
    SceneLoader* scene = getReadyScene();
    qorSptMap* map = scene != nullptr ? scene->m_pMapLayer->getSptMap() : nullptr;
    return map != nullptr ? map->getOrgPt() : engine::Point();
}

bool SceneLoader::getMapPosition(const engine::Point& layerPoint, engine::Point& mapPoint) {
    SceneLoader* scene = getReadyScene();
    if (scene == nullptr) return false;
    mapPoint = scene->m_pMapLayer->ccsConvertToMS(layerPoint.x, layerPoint.y);
    return true;
}

engine::Point SceneLoader::getMapPositionByTile(const engine::Point& layerPoint) {
    engine::Point mapPoint;
    if (!getMapPosition(layerPoint, mapPoint)) return layerPoint;
    qorSptMap* map = getReadyScene()->m_pMapLayer->getSptMap();
    engine::Size tile = map != nullptr ? map->getTileSize() : engine::Size(kTile, kTile);
    if (tile.width <= 0 || tile.height <= 0) tile = engine::Size(kTile, kTile);
    return engine::Point(static_cast<float>(static_cast<int>(mapPoint.x / tile.width)),
                         static_cast<float>(static_cast<int>(mapPoint.y / tile.height)));
}

qorSptAnimation* SceneLoader::getNpcPlotAni(int figureId) {
    SceneLoader* scene = getReadyScene();
    if (scene == nullptr || scene->m_pNpcArr == nullptr) return nullptr;
    for (engine::Object* entry : *scene->m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        if (npc->m_nFigureId != figureId) continue;
        AnimatePlayer* body = npc->getBodyPlayer();
        return body != nullptr ? body->getAnimation(0) : nullptr;
    }
    return nullptr;
}

int SceneLoader::s_nBacktoSceneCount = 0;

void SceneLoader::backtoScene(bool unused) {
    (void)unused;
    ++s_nBacktoSceneCount;
    if (auto* scene = dynamic_cast<SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"))) {
        scene->setGameState(3);
    }
}

int SceneLoader::s_nCommonCopyGoHomeCount = 0;
int SceneLoader::s_nHuanxiangGoHomeCount = 0;

void SceneLoader::commoncopy_huichengzenbei() {
    ++s_nCommonCopyGoHomeCount;
}

void SceneLoader::huanxiang_huichengzenbei() {
    ++s_nHuanxiangGoHomeCount;
}

}  // namespace TOVRA
