/*
 * Runs the scene in which the role walks about a map. gotoMap starts downloads that end in
 * beforeEnterScene; m_nGameState then goes from 0 (files awaited) through 1 (map built, pictures
 * decoding) and 2 (bar running out) to 3 (playing). Server messages enter through handleSegment
 * and change the NPC, door and player arrays, whose new entries cycle places on the map layer.
 * Touches become paths for the walker, and roleActionSequenceEnd turns the end of a walk into the
 * action on its target. onExit tears the scene down through destroy, which the destructor calls
 * again.
 */
#include "scene/SceneLoader.h"

#include <climits>
#include <cstdio>

#include "BATTLE.h"
#include "BOSS.h"
#include "ByteArrayInputStream.h"
#include "COMMONCOPY.h"
#include "DataInputStream.h"
#include "INSTANCE.h"
#include "MAGICCOPY.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "TASK.h"
#include "engine/actions/CallObject.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/texture/Textures.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "gameunit/StageDoor.h"
#include "gameunit/Task.h"
#include "gameunit/assignRetained.h"
#include "gameunit/qorAutoTransData.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "platform/ChannelSdk.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorSpeActionAniPlay.h"
#include "qor/speAction/qorSpeCollectLayer.h"
#include "qor/speAction/qorSpeNotify.h"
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
#include "ui/activity/xpShareData.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorServerText.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/battle/qorNetPlayer.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/copy/KWorldBossData.h"
#include "ui/copy/KWorldBossPanel.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/copy/qorSendCommonCopyReward.h"
#include "ui/copy/qorSendCopyRewardDetail.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRA.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"
#include "ui/worldmap/xpWorldMapManagement.h"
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
// The state clearNpcTaskState gives to the NPCs before handleTask applies the states that came
// with the message.
const int kNoTaskMarker = 255;
// Half the height of the band, centred on the bottom edge of an NPC's outline, in which the role
// counts as having reached it.
const int kReachHeight = 64;
const float kShowNpcDelay = 2.0f;
const char* kWalkingSound = "sound/yinxiao2.mp3";
// Seconds between two path searches while a finger stays down, so a held finger steers the role
// about 20 times a second.
const float kRepathInterval = 0.05f;
// A walk to an NPC or a door aims this far below its node position, so the role stops in front of
// the target and not on top of it.
const float kNpcReachDrop = 32;
const size_t kMaxSoundName = 64;
// gotoMap registers the scene for these main types. A type works only with both an entry here and
// a case in handleSegment.
const int kHandledMainTypes[] = {20, 19, 21, -127, 105, 107, 108, 109, 24, 10};

// A null path becomes an empty string, because building a std::string from a null pointer is
// undefined. isMp3Effect later refuses the empty string, so a music path that could not be found
// just stays silent.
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

// Takes null, so the result of ProtocolCreator::New can be passed straight in without a test at
// the call.
void send(AbstractData* message) {
    if (message != nullptr) qorNetConnect::sharedNetConnect()->sendRequest(message);
}

bool isOpenAndVisible(const char* name) {
    engine::Layer* layer = qorGameMgr::sharedGameMgr()->getLayer(name);
    return layer != nullptr && layer->isVisible();
}

// Null when the layer is not open and also when the layer under that name is of another class, so
// callers test the result each time.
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
    // The scene is not yet autoreleased at this point, so a failed start is undone with a plain
    // delete. That runs the destructor on a half-built scene, which is why the teardown has to
    // test its fields before using them.
    if (!scene->initScene()) {
        delete scene;
        return nullptr;
    }
    Role* role = Role::shareRole();
    // The map and position come from the role, so whoever opens a new scene must have written them
    // there first, as changeMap does. A copy then replaces them inside gotoMap.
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
    // The scene's own m_nCopyType is settled here and not changed further down: 1 with a copy
    // detail, 2 with a common copy, and otherwise it keeps its starting value. The detail is asked
    // first and wins when both are set. Do not mix it up with m_nCopyType in qorSharedData, which
    // changeMap, refreshNpc and onEnter rewrite while a scene is open.
    if (shared->getCopyDetail() != nullptr) {
        m_nCopyType = 1;
    } else if (shared->getCommonCopy() != nullptr) {
        m_nCopyType = 2;
    }
    // A travel target left from a normal map would stay for good here: autoTravel keeps a target
    // that names another map, and touchBegan refuses touches for as long as one is set.
    if (m_nCopyType != 0) shared->setAutoTransData(nullptr);
    assignRetained(m_pNpcGroupCtrl, qorNpcGroupCtrl::create());
    // The controller is told its scene here and told null in the destructor before the reference
    // is dropped, so a controller that something else still holds does not reach a scene that is
    // gone.
    m_pNpcGroupCtrl->setIQorNpcGroupCtrl(this);
    return true;
}

SceneLoader::~SceneLoader() {
    qorSharedData::sharedData()->setBattleMaster(nullptr);
    // onExit has normally run this already; the call here serves a scene that never entered or
    // failed to start. The group controller, the copy menu and the boss data are not part of
    // destroy and live on until the lines below.
    destroy();
    // Comes after destroy, since pictures count as unused only once the nodes and players holding
    // them have been released.
    engine::Textures::getInstance().removeUnusedTextures();
    if (m_pNpcGroupCtrl != nullptr) m_pNpcGroupCtrl->setIQorNpcGroupCtrl(nullptr);
    drop(m_pNpcGroupCtrl);
    drop(m_pCopyMenu);
    drop(m_pWorldBossData);
}

// ---- accessors -------------------------------------------------------------------

void SceneLoader::setCurTouchDoor(StageDoor* door) { assignRetained(m_pCurTouchDoor, door); }
void SceneLoader::setCurTouchNpc(Npc* npc) { assignRetained(m_pCurTouchNpc, npc); }
// Holds the NPC whose touch was put off because a plot started on arrival. roleActionSequenceEnd
// fills it, and cycle acts on it in the first frame that nothing covers.
void SceneLoader::setBeforPlotNpc(Npc* npc) { assignRetained(m_pBeforPlotNpc, npc); }
void SceneLoader::setCopyMenu(engine::Menu* menu) { assignRetained(m_pCopyMenu, menu); }

// Tells a walk begun by autoTravel from one begun by a finger. The flag alone is not enough, as it
// is set right after the walk is asked for, so the walker must still be under way too.
bool SceneLoader::roleIsSearchAutoMove() const {
    return isVisible() && m_pRoleWalker != nullptr && !m_pRoleWalker->getIsFinish() && m_bSearchAutoMove;
}

// ---- entering a map ----------------------------------------------------------------

void SceneLoader::gotoMapPreprocess_huanxiancopy(int& mapId, int& x, int& y) {
    // Works on gotoMap's own variables through references: without a copy detail they stay as they
    // were, with one the copy's map and start tile take their place.
    qorSharedData* shared = qorSharedData::sharedData();
    qorSendGoInCopyDetail* detail = shared->getCopyDetail();
    if (detail == nullptr) return;
    shared->setIsLoadedCopy(true);
    mapId = static_cast<short>(detail->getMapId());
    // The server gives the start in tiles and the rest of the scene works in map pixels: tile 10
    // becomes 10 * 64 = 640. The pixel value goes to the role as a short, so the highest tile that
    // fits is 511, at 32704.
    x = detail->getDefTilex() * kTile;
    y = detail->getDefTiley() * kTile;
    // The monsters go into the array long before there is a map layer. They wait there until
    // beforeEnterScene calls addNpcToMap.
    loadCopyNpc(detail->getMonsterBytes());
    // Switched off for the copy. A later normal map switches it on again in refreshNpc, which does
    // not run in a copy because handleMainOperation turns those messages away.
    qorRolePosOpr::setIsSendPosChanged(false);
    Role::shareRole()->setPixelX(static_cast<short>(x));
    Role::shareRole()->setPixelY(static_cast<short>(y));
}

void SceneLoader::gotoMapPreprocess_commoncopy(int& mapId, int& x, int& y) {
    qorSendGoInCommonCopy* copy = qorSharedData::sharedData()->getCommonCopy();
    // The same contract as the function above: without a common copy the three values pass through
    // untouched.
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
    // Ids and positions are cut to 16 bits, the width in which the role is given them further
    // down, so both places hold the same number.
    mapId = static_cast<short>(mapId);
    x = static_cast<short>(x);
    y = static_cast<short>(y);
    gotoMapPreprocess_huanxiancopy(mapId, x, y);
    gotoMapPreprocess_commoncopy(mapId, x, y);
    // Has to follow the two preprocess calls, which may swap the map id. addMap and cycle later
    // read the id from the role and not from this method's argument.
    Role::shareRole()->setMapId(static_cast<short>(mapId));
    m_tDefaultPos = engine::Point(static_cast<float>(x), static_cast<float>(y));
    assignRetained(m_pRoleActionList, qorActionList::create());
    // The answer comes in downloadRes_mapFile_CB. destroy cancels what is still outstanding for
    // this scene, so a scene closed early is not called back.
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getMapPathById(mapId), this, rescallfunc_selector(&SceneLoader::downloadRes_mapFile_CB), 0,
        0);
    setTouchEnabled(true, false);
    scheduleUpdate();
    // The handlers are in place before the requests below go out, so the replies find the scene
    // listening.
    for (int mainType : kHandledMainTypes) {
        qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&SceneLoader::handleSegment),
                                                                 this, mainType, 0);
    }
    m_pRolePosOpr->update();
    send(ProtocolCreator::New(20, 102));
    // The reply arrives as subtype 105 in handleMainOperation and ends in applyMapSound. In a copy
    // that method turns the reply away, and cycle picks the copy music instead.
    if (auto* sound = dynamic_cast<OPERATION_GetMapSoundDetail*>(ProtocolCreator::New(20, 104))) {
        sound->setMapId(static_cast<short>(mapId));
        send(sound);
    }
}

void SceneLoader::downloadRes_mapFile_CB(const char* fullPath, const char* path, int userData) {
    (void)userData;
    qorNetResMgr* manager = qorNetResMgr::sharedResMgr();
    // A cached map file that its reader refuses (cut short, damaged) is downloaded again, once.
    if (fullPath != nullptr && path != nullptr && qorSptMap::create(fullPath) == nullptr &&
        manager->dropUnreadable(path)) {
        manager->upDateRes_register(path, this, rescallfunc_selector(&SceneLoader::downloadRes_mapFile_CB), 0, 0);
        return;
    }
    // The group is opened and closed even when no map file came, because its callback is the one
    // way to beforeEnterScene. In that case addMap finds no readable map and the scene opens
    // without one.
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
    // beforeEnterScene moves the state to 1 at once, so a second call of this callback does not
    // build the map, the NPCs and the heads-up layer again.
    if (m_nGameState == 0) beforeEnterScene();
}

void SceneLoader::addMap(int mapId) {
    Role::shareRole()->setSceneValue(2500);
    qorAppSceneLayer* layer = qorAppSceneLayer::create();
    if (layer == nullptr) return;
    // A plain pointer without a reference of its own: the addChild at the end makes the node tree
    // the owner. When the layer cannot be created the field stays as it was, and the methods that
    // use it test it for null.
    m_pMapLayer = layer;
    const char* path = WUtil::GetAllFilePathInCache(qorNetResMgr::getMapPathById(mapId));
    layer->attachMap(path, false);
    if (qorSptMap* map = layer->getSptMap()) {
        map->pathInit();
    } else {
        engine::log("SceneLoader: the map file of map %d cannot be read; the scene has no map", mapId);
    }
    // The lowest possible depth keeps the map under everything else added to the scene, such as
    // dialogs, banners and result layers.
    addChild(layer, INT_MIN, kMapLayerTag);
}

void SceneLoader::beforeEnterScene() {
    // Set before anything is built, which closes the door in downloadRes_mapPngFile_CB and lets
    // downloadRun start its work.
    m_nGameState = 1;
    Role* role = Role::shareRole();
    // Must come before the three calls below, since each of them returns at once when there is no
    // map layer.
    addMap(role->getMapId());
    addNpcToMap();
    addDoorToMap();
    addNetPlayerToMap();
    // Shares the array itself, so others see NPCs come and go. destroy takes the pointer back
    // before it releases the array.
    qorSharedData::sharedData()->setSceneNpcArr(m_pNpcArr);

    role->playEffDone();
    role->loadSprite();
    if (AnimatePlayer* body = role->getBodyPlayer()) body->setAnimateIndex(0);
    // The role is one shared object that goes from scene to scene. It may still hang in the map
    // layer of the previous scene and must leave that parent before the new layer takes it.
    role->removeFromParent();
    if (m_pMapLayer != nullptr) {
        m_pMapLayer->addNodeByMS(role, role->getPixelX(), role->getPixelY(), 0);
        m_pMapLayer->attachFocus(role);
        if (m_pTouchEffect != nullptr) {
            // Parked off the map and hidden; touchEffectStart moves it to the touched spot and
            // shows it.
            m_pMapLayer->addNodeByMS(m_pTouchEffect, -1, -1, 0);
            m_pTouchEffect->setVisible(false);
        }
    }

    qorSharedData* shared = qorSharedData::sharedData();
    qorSptMap* map = m_pMapLayer != nullptr ? m_pMapLayer->getSptMap() : nullptr;
    // A copy's name is the server's; the banner and the chat's area channel lay it out.
    if (m_nCopyType == 1 && shared->getCopyDetail() != nullptr) {
        m_strMapName = qorServerText::cutName(shared->getCopyDetail()->getCopyName());
    } else if (m_nCopyType == 2 && shared->getCommonCopy() != nullptr) {
        m_strMapName = qorServerText::cutName(shared->getCommonCopy()->getCopyName());
    } else if (map != nullptr) {
        m_strMapName = map->getMapName();
    }
    showMapName();

    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Pushed at once because the next lines look the layer up again in the same call. The second
    // lookup is tested too, as the push can fail to give a layer.
    if (manager->getLayer(kMainScreen) == nullptr) manager->pushLayerAtOnce(kMainScreen, kHudZOrder, false);
    if (engine::Layer* hud = manager->getLayer(kMainScreen)) {
        // The heads-up layer lies over every map scene: one opened by name at another depth
        // would stay under this scene, opened after it.
        engine::Node* holder = hud->getParent();
        if (holder != nullptr && hud->getZOrder() != kHudZOrder) holder->reorderChild(hud, kHudZOrder);
        hud->setVisible(!qorPlotManager::getIsPlotShowing());
    }
    if (m_nCopyType != 0) addCopyMenu();
}

void SceneLoader::showMapName() {
    if (m_strMapName.empty()) return;
    // The label serves to turn the text into a texture and is never added to the scene; the banner
    // made from that texture is what appears.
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
        // Turns the role towards the middle of the map by looking at a point 100 pixels to that
        // side. On a map 2000 wide, a role at 1500 looks at 1400 and so to the left, one at 400
        // looks at 500 and so to the right.
        const float target = x > width / 2 ? x - 100 : x + 100;
        body->setScaleX(qorAppAni::getScaleX(qorAppAni::getDirX(x, target), body->getScaleX()));
    }
    if (m_pLoadingLayer != nullptr) {
        // The field is emptied before finish runs, so a call that comes back into this method from
        // the loading layer finds nothing left to close. The release at the end gives back the
        // reference taken in onEnter.
        KLoadingLayer* loading = m_pLoadingLayer;
        m_pLoadingLayer = nullptr;
        loading->finish();
        loading->removeFromParent();
        loading->release();
    }
    // Showing the scene also starts the music, through setVisible below. onEnter had hidden the
    // scene for the time of loading.
    setVisible(true);
    m_nGameState = 3;
}

// ---- the cycle ------------------------------------------------------------------------

void SceneLoader::cycle(float dt) {
    (void)dt;
    // onEnter stored the frame count of that moment; a different count means a frame has passed
    // since. The flag is cleared first, so the pictures are asked for once per loading page.
    if (m_bTownPicturesToAsk && engine::Director::getInstance()->getTotalFrames() != m_uTownPicturesAfterFrame) {
        m_bTownPicturesToAsk = false;
        engine::Textures& textures = engine::Textures::getInstance();
        textures.decodeAhead(CQMainSceneLayer::pictures());
        textures.decodeAhead(KChatBaseChannel::pictures());
    }
    qorSharedData* shared = qorSharedData::sharedData();
    Role* role = Role::shareRole();
    if (shared->isCopyTypeWorldBoss()) runtimeOfWorldBoss();
    // Stands ahead of the state test, so the lists are requested while the map is still loading.
    // The flag is cleared before sending, which keeps the request to one frame.
    if (shared->getIsNeedReflashNpc()) {
        shared->setIsNeedReflashNpc(false);
        if (auto* list = dynamic_cast<PLAYER_GetMapNpcList*>(ProtocolCreator::New(21, 91))) {
            list->setMapId(role->getMapId());
            send(list);
        }
        if (shared->m_nCopyType != 1) send(ProtocolCreator::New(21, 47));
    }
    // Runs while hidden too, so NPCs, doors and players whose messages arrive during loading are
    // on the map when the page goes.
    downloadRun();
    // State 2 means that the bar has been told to run out. Without this extra state the next frame
    // would find an empty queue again and start the final run a second time.
    if (m_nGameState == 1 && qorAsyncDecodePng::getDecodeQueueCount() < 1) {
        m_nGameState = 2;
        if (m_pLoadingLayer != nullptr) {
            m_pLoadingLayer->setAutoRunto100(this, &SceneLoader::reallyEnterScene);
        } else {
            // Without a loading layer there is no bar to wait for.
            reallyEnterScene();
        }
    }
    // From here on the scene is being played: the steps below need it visible and in state 3.
    if (!isVisible() || m_nGameState != 3) return;

    // The wish is cleared only when the music really started; with no usable sound yet it stays
    // set and is tried again in the next frame.
    if (shared->getIsReplayBackgroundMusic() && playBackGroundMusic()) shared->setIsReplayBackgroundMusic(false);
    popFailHelp();
    if (m_pRolePosOpr != nullptr) m_pRolePosOpr->update();
    // Comes before the step, so a walk stopped by an opened screen does not move the role once
    // more in the same frame.
    checkWalkStops();
    roleMoveRun();
    if (m_pMapLayer != nullptr) {
        m_pMapLayer->update(0);
        qorAsyncDecodePng::sharedAsyncDecodePng()->setProcessCapacity(4);
    }
    // Mode 3 means the finger is up or the walk is automatic, so reaching the end of the path
    // counts as arriving. While a finger is still down, in mode 2, the end of a path triggers
    // nothing, because the finger may give a new one. Mode 0 then keeps the arrival from being
    // handled again in the next frame.
    if (m_nTouchMode == 3 && m_pRoleWalker != nullptr && m_pRoleWalker->getIsFinish()) {
        roleActionSequenceEnd(nullptr);
        m_nTouchMode = 0;
    }
    playTaskBanner();

    const bool covered = qorNpcTaskDialog::getIsShowing() || qorPlotManager::getIsPlotShowing() ||
                         qorBattleLoading::getIsShowing();
    setIsNpcBriefVisable(!covered);
    if (covered) return;

    // The server's map sound does not reach a copy, so the copy's music is chosen here, once, in
    // the first frame that no dialog, plot or battle page covers.
    if (m_nCopyType != 0 && !m_bMapSoundReady) {
        m_bMapSoundReady = true;
        m_strBgMusicPath = fullPath(kCopyMusic);
        playBackGroundMusic();
    }
    // From here to the task dialog each step returns once it has opened something, so plots go
    // before a put-off NPC touch, and that before task dialogs. Travel and enemy checks wait for a
    // frame in which none of them had work.
    if (checkPlot()) return;
    if (m_pBeforPlotNpc != nullptr) {
        Npc* npc = m_pBeforPlotNpc;
        // Clearing the field drops its reference, so the NPC is held by hand while the touch is
        // carried out. The field is cleared first so that the touch happens once.
        npc->retain();
        setBeforPlotNpc(nullptr);
        onTouchNpc(npc);
        npc->release();
        return;
    }
    if (openTaskDialog()) return;
    autoTravel();
    checkEnterEnemyRange();
    if (m_pNpcGroupCtrl != nullptr) {
        m_pNpcGroupCtrl->currentGroupDisAppear();
        m_pNpcGroupCtrl->nextGroupAppear();
    }
    showCopySucLayer();
}

void SceneLoader::playTaskBanner() {
    qorSharedData* shared = qorSharedData::sharedData();
    // One banner per call. With both flags set, the finished task is shown now and the accepted
    // one in the next frame, as only the flag that was used is cleared.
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
    // No plot starts over a guide, the bag, the common copy screen or the activity screen. The
    // check comes round again in a later frame, so the plot is put off and not lost.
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
    // The checks run from area to progress to finished task and stop at the first that says yes.
    // plotShow takes no argument, so it must follow directly on that check.
    if (qorPlotManager::plotCheckShowByArea(role->getMapId(), at, tile) ||
        qorPlotManager::plotCheckShowByTaskProgess(task) || qorPlotManager::plotCheckShowByFinshTask(task)) {
        qorPlotManager::plotShow();
        // Cleared before the walk is ended, because roleActionSequenceEnd would otherwise treat
        // the stop as an arrival and open the NPC under the plot.
        setCurTouchNpc(nullptr);
        roleActionSequenceEnd(nullptr);
        return true;
    }
    return false;
}

void SceneLoader::checkWalkStops() {
    qorSharedData* shared = qorSharedData::sharedData();
    if (m_pRoleWalker != nullptr && !m_pRoleWalker->getIsFinish()) {
        const char* front = qorGameMgr::sharedGameMgr()->getForegroundLayerName();
        const std::string foreground = front != nullptr ? front : "";
        xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
        xpShareData* display = xpShareData::shareXpShareData();
        // The one branch that keeps its target: being near enough counts as arriving, even when
        // the path goes on. The branches below clear both targets first, which turns the same call
        // into a mere stop.
        if (m_pCurTouchNpc != nullptr && qorIsInTouchNpcRange(m_pCurTouchNpc)) {
            roleActionSequenceEnd(nullptr);
            m_nTouchMode = 0;
        } else if (!foreground.empty() && foreground != kMainScreen && foreground != "SceneLoader") {
            // A screen other than the heads-up layer or this scene has come to the front, so the
            // walk ends without touching what it was heading for.
            setCurTouchNpc(nullptr);
            setCurTouchDoor(nullptr);
            roleActionSequenceEnd(nullptr);
        } else if (ChatManager::shareChatManager()->isChatLayerShow() ||
                   (guide->isGuideing() && guide->getCurGuideId() != 1) || display->getLevelShow() ||
                   display->getGetNewMerShow() || shared->getIsRoleStopMove()) {
            setCurTouchNpc(nullptr);
            setCurTouchDoor(nullptr);
            roleActionSequenceEnd(nullptr);
        }
    }
    // Reset in each call, also when nobody walks, so a request to stop holds for one frame and
    // does not cancel a walk begun later.
    shared->setIsRoleStopMove(false);
}

void SceneLoader::autoTravel() {
    qorSharedData* shared = qorSharedData::sharedData();
    qorAutoTransData* target = shared->getAutoTransData();
    Role* role = Role::shareRole();
    // Both ids are compared in 16 bits, the width used for map ids in this scene. For another map
    // the target is left in place, so it can still be used by the scene of the map it names.
    if (target == nullptr || static_cast<int16_t>(target->getDesMapId()) != static_cast<int16_t>(role->getMapId())) {
        return;
    }
    if (!target->isTimeOut()) return;
    bool found = false;
    engine::Point tile;
    // A negative x means that the target is an NPC and not a tile. Its layer position is turned
    // into a tile first, so both cases go through autoSearch in the same way.
    if (static_cast<int16_t>(target->getDesX()) < 0) {
        if (Npc* npc = getNpc(target->getMapNpcID())) {
            tile = getMapPositionByTile(npc->getPosition());
            found = true;
        }
    } else {
        tile = engine::Point(target->getDesX(), target->getDesY());
        found = true;
    }
    if (found) {
        if (AnimatePlayer* body = role->getBodyPlayer()) body->forceResetAnimate();
        autoSearch(tile);
        closeMainMenu();
        // Set after the walk has been started and cleared by roleActionSequenceEnd or by the next
        // touch.
        setIsSearchAutoMove(true);
    }
    // Dropped even when the NPC was not found. A target that stayed would be looked up again in
    // later frames and make touchBegan refuse touches.
    shared->setAutoTransData(nullptr);
}

bool SceneLoader::openTaskDialog() {
    qorSharedData* shared = qorSharedData::sharedData();
    // A finished task goes before a newly accepted one; the other keeps its place for a later
    // frame.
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
    // Cleared after the dialog has read the task, since the shared data may hold the last
    // reference to it. It is cleared without a dialog as well, or cycle would stop here in each
    // frame and touchBegan would stay closed on a finished task.
    if (finished) {
        shared->setFinishTask(nullptr);
    } else {
        shared->setNewAcceptTask(nullptr);
    }
    return true;
}

void SceneLoader::downloadRun() {
    // There is no map layer before state 1. Afterwards this runs in each cycle, so a message
    // handler needs only to fill an array and can leave the placing to this method.
    if (m_nGameState == 0) return;
    addNpcToMap();
    addNetPlayerToMap();
    addDoorToMap();
}

// ---- walking ------------------------------------------------------------------------------

bool SceneLoader::touchBegan(engine::Touch* touch) {
    qorSharedData* shared = qorSharedData::sharedData();
    // Touches are refused while something else has the say: the illusion copy screen, a waiting
    // finished task, a dialog or plot, a battle, the cold role of a world boss fight, or a pending
    // travel target.
    if (!isVisible() || huanxiangLayer::isShow() || shared->getFinishTask() != nullptr || m_nGameState == 0 ||
        m_nGameState == 4 || qorNpcTaskDialog::getIsShowing() || isRoleCold() ||
        qorPlotManager::getIsPlotShowing() || shared->getAutoTransData() != nullptr) {
        return false;
    }
    setCurTouchDoor(nullptr);
    setCurTouchNpc(nullptr);
    // Mode 1 marks the first look at this touch. roleMoveInit may pick an NPC or a door in this
    // mode and then moves on to mode 2, so the mode has to be set before the call.
    m_nTouchMode = 1;
    if (m_pMapLayer != nullptr) roleMoveInit(m_pMapLayer->convertTouchToNodeSpace(touch), false);
    setIsSearchAutoMove(false);
    m_tLastTouch = touch->getLocation();
    schedule(&SceneLoader::schedule_roleMoveInit, kRepathInterval);
    const engine::Point view = touch->getLocationInView();
    pointerPressed(static_cast<int>(view.x), static_cast<int>(view.y));
    closeMainMenu();
    // Under a guide a touch counts as a tap. It is ended here by hand because a handler that
    // returns false gets no further events for the touch, and the repeated path search would
    // otherwise keep running.
    if (xpGuideManagement::sharedXpGuideManagement()->isGuideing()) {
        touchEnded(touch);
        return false;
    }
    return true;
}

void SceneLoader::touchMoved(engine::Touch* touch) { m_tLastTouch = touch->getLocation(); }

void SceneLoader::touchEnded(engine::Touch* touch) {
    const engine::Point view = touch->getLocationInView();
    pointerReleased(static_cast<int>(view.x), static_cast<int>(view.y));
    // Lets cycle treat the end of the current path as an arrival. The walk itself goes on after
    // the finger is lifted.
    m_nTouchMode = 3;
    unschedule(&SceneLoader::schedule_roleMoveInit);
}

void SceneLoader::touchCancelled(engine::Touch* touch) {
    (void)touch;
    m_nTouchMode = 3;
    unschedule(&SceneLoader::schedule_roleMoveInit);
}

void SceneLoader::schedule_roleMoveInit(float dt) {
    (void)dt;
    if (m_pMapLayer == nullptr) return;
    // The finger is remembered in screen coordinates and converted afresh at each tick, because
    // the map layer may have moved since. A finger held still therefore points at new ground as
    // the map moves under it.
    roleMoveInit(m_pMapLayer->convertToNodeSpace(m_tLastTouch), false);
}

void SceneLoader::roleMoveInit(const engine::Point& point, bool automatic) {
    // While the role's action list is running, touches and automatic walks give it no new path.
    if (m_pRoleActionList != nullptr && m_pRoleActionList->isStartRun()) return;
    Npc* npc = findTouchNpc(point);
    StageDoor* door = findTouchDoor(point);
    // The first look at a touch, or an automatic walk, may choose a target: an NPC goes before a
    // door, and a door before bare ground. For an automatic walk to bare ground the present
    // targets are left alone.
    if (automatic || m_nTouchMode == 1) {
        if (!automatic) m_nTouchMode = 2;
        if (npc != nullptr) {
            moveToTouchNpc(npc);
        } else if (door != nullptr) {
            moveToTouchDoor(door);
        } else {
            if (!automatic) {
                setCurTouchNpc(nullptr);
                setCurTouchDoor(nullptr);
            }
            roleMoveTo(point);
        }
        return;
    }
    if (m_nTouchMode != 2) return;
    // While the finger rests on the target chosen at first, the path to it stays. Once it slides
    // off, the target is given up and the role follows the finger; sliding on to another NPC
    // selects nothing, as that takes a new touch.
    if ((m_pCurTouchNpc != nullptr && m_pCurTouchNpc == npc) ||
        (m_pCurTouchDoor != nullptr && m_pCurTouchDoor == door)) {
        return;
    }
    setCurTouchNpc(nullptr);
    setCurTouchDoor(nullptr);
    roleMoveTo(point);
}

void SceneLoader::moveToTouchNpc(Npc* npc) {
    setCurTouchNpc(npc);
    const engine::Point at = npc->getPosition();
    roleMoveTo(engine::Point(at.x, at.y - kNpcReachDrop));
}

void SceneLoader::moveToTouchDoor(StageDoor* door) {
    setCurTouchDoor(door);
    const engine::Point at = door->getPosition();
    roleMoveTo(engine::Point(at.x, at.y - kNpcReachDrop));
}

void SceneLoader::roleMoveTo(const engine::Point& point) {
    if (m_pMapLayer == nullptr || m_pRoleWalker == nullptr) return;
    // The caller's point is in the map layer's node space, while the path search and the walker
    // work in map pixels. Both ends of the path are converted before the search.
    const engine::Point target = m_pMapLayer->ccsConvertToMS(point.x, point.y);
    touchEffectStart(target);
    roleMoveAction(target);
    Role* role = Role::shareRole();
    const engine::Point from = m_pMapLayer->ccsConvertToMS(role->getPositionX(), role->getPositionY());
    if (qorSptMap* map = m_pMapLayer->getSptMap()) {
        qorPath path;
        map->pathFind(static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(target.x),
                      static_cast<int>(target.y), path);
        m_pRoleWalker->setPath(path);
    }
    // -1 stands for no sound playing. This method runs again and again under a held finger, so
    // without the test each new path would start another looping sound, and only the last one
    // could be stopped.
    if (m_nWalkingSoundId == -1) {
        m_nWalkingSoundId = static_cast<int>(qorAudio::sharedEngine()->playEffect(kWalkingSound, true));
    }
}

void SceneLoader::roleMoveAction(const engine::Point& mapPoint) {
    Role* role = Role::shareRole();
    AnimatePlayer* body = role->getBodyPlayer();
    if (body == nullptr || m_pMapLayer == nullptr) return;
    // A target where the role already stands gets no walking pose.
    if (m_pMapLayer->msConvertToCCS(mapPoint.x, mapPoint.y) == role->getPosition()) return;
    // Set only on a change, so a new path in mid-walk does not start the walking animation from
    // the beginning.
    if (body->getAnimateIndex() != 2) body->setAnimateIndex(2);
}

void SceneLoader::roleMoveRun() {
    if (m_pRoleWalker == nullptr || m_pRoleWalker->getIsFinish() || m_pMapLayer == nullptr) return;
    engine::Point step;
    // The walker writes the next point in map pixels, which is turned into layer space before it
    // is compared or used.
    m_pRoleWalker->move(&step);
    const engine::Point at = m_pMapLayer->msConvertToCCS(step.x, step.y);
    Role* role = Role::shareRole();
    const engine::Point old = role->getPosition();
    if (at == old) return;
    // A step straight up or down says nothing about left or right, so the role keeps the way it
    // was facing.
    if (at.x != old.x) {
        if (AnimatePlayer* body = role->getBodyPlayer()) {
            body->setScaleX(qorAppAni::getScaleX(qorAppAni::getDirX(old.x, at.x), body->getScaleX()));
        }
    }
    role->setPosition(at);
}

void SceneLoader::autoSearch(const engine::Point& tile) {
    if (m_pMapLayer == nullptr) return;
    qorSptMap* map = m_pMapLayer->getSptMap();
    engine::Size size = map != nullptr ? map->getTileSize() : engine::Size(kTile, kTile);
    // Aims at the middle of the tile: with tiles of 64, tile (2, 3) gives pixel (160, 224).
    const float x = (tile.x + 0.5f) * size.width;
    const float y = (tile.y + 0.5f) * size.height;
    roleMoveInit(m_pMapLayer->msConvertToCCS(x, y), true);
    // Puts the scene in the state it has after a lifted finger, so cycle handles the arrival of an
    // automatic walk in the same way. An NPC or door found at that spot has already been taken as
    // the target by roleMoveInit.
    m_nTouchMode = 3;
}

void SceneLoader::touchEffectStart(const engine::Point& mapPoint) {
    if (m_pTouchEffect == nullptr || m_pMapLayer == nullptr) return;
    m_pTouchEffect->setAnimateIndexOnly(0);
    // Plays once; the callback hides the mark again. A new touch starts the mark afresh at its own
    // place.
    m_pTouchEffect->playByTimesWithCallBack(1, this, sptanicallfunc_selector(&SceneLoader::touchEffectFinish));
    m_pTouchEffect->setVisible(true);
    m_pTouchEffect->setPosition(m_pMapLayer->msConvertToCCS(mapPoint.x, mapPoint.y - 1));
}

void SceneLoader::touchEffectFinish() {
    if (m_pTouchEffect != nullptr) m_pTouchEffect->setVisible(false);
}

void SceneLoader::roleActionSequenceEnd(engine::Object* unused) {
    (void)unused;
    // The end of any walk, whether it arrived or was broken off. If a target is still set when
    // this is called, it is acted on, so a caller that just wants the role to stand still must
    // clear the target first.
    if (m_nWalkingSoundId != -1) {
        qorAudio::sharedEngine()->stopEffect(static_cast<unsigned int>(m_nWalkingSoundId));
        m_nWalkingSoundId = -1;
    }
    Role* role = Role::shareRole();
    if (AnimatePlayer* body = role->getBodyPlayer()) body->setAnimateIndex(0);
    if (m_pRoleWalker != nullptr) m_pRoleWalker->setIsFinish();
    setIsSearchAutoMove(false);
    if (m_pCurTouchNpc != nullptr) {
        Npc* npc = m_pCurTouchNpc;
        // The touch may lead to the NPC being removed, and setCurTouchNpc drops the scene's own
        // reference, so it is held until both are done.
        npc->retain();
        if (qorPlotManager::plotCheckShowByTouchNpc(npc)) {
            qorPlotManager::plotShow();
            // The plot goes first and the NPC is kept for afterwards; cycle then calls onTouchNpc
            // for it without asking for a plot again.
            setBeforPlotNpc(npc);
        } else {
            onTouchNpc(npc);
        }
        setCurTouchNpc(nullptr);
        npc->release();
    } else if (m_pCurTouchDoor != nullptr) {
        StageDoor* door = m_pCurTouchDoor;
        // Only the request is sent here. The answer, subtype 72 in handleMainOperation, asks for
        // the copies of the door's chapter.
        if (auto* touchDoor = dynamic_cast<OPERATION_TouchDoor*>(ProtocolCreator::New(20, 71))) {
            touchDoor->setDoorId(door->m_nId);
            send(touchDoor);
        }
        role->setTouchDoorId(door->m_nId);
        setCurTouchDoor(nullptr);
    }
}

void SceneLoader::onTouchNpc(Npc* npc) {
    // The order of the tests decides what a touch means: in a copy it is a battle, then come
    // gathering, the world boss, talking to a friend, and a normal battle for what is left. A
    // hidden NPC is ignored, which matters when it vanished during the walk or a plot.
    if (npc == nullptr || !npc->isVisible()) return;
    qorSharedData* shared = qorSharedData::sharedData();
    if (m_nCopyType == 1 || m_nCopyType == 2) {
        shared->setAutoTransData(nullptr);
        if (m_nCopyType == 1) {
            qorBattleUI::requestBattleByHuanxiangCopy(npc);
        } else {
            qorBattleUI::requestBattleByCommonCopy(npc);
        }
        if (m_pRoleWalker != nullptr) m_pRoleWalker->setIsFinish();
        return;
    }
    if (npc->isCollectObj()) {
        if (qorSpeCollectLayer* gather = qorSpeCollectLayer::create()) {
            gather->initWithNpc(npc);
            qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(gather);
        }
        return;
    }
    if (shared->isCopyTypeWorldBoss()) {
        worldBossBattle();
        return;
    }
    if (npc->isFriend(Role::shareRole())) {
        if (auto* touchNpc = dynamic_cast<OPERATION_TouchNpc*>(ProtocolCreator::New(20, 65))) {
            touchNpc->setNpcId(npc->getID());
            touchNpc->setType(0);
            touchNpc->setTypeParam(0);
            touchNpc->setIsCheckReturnOverTime(true);
            send(touchNpc);
        }
        return;
    }
    shared->setAutoTransData(nullptr);
    qorBattleUI::requestBattle(npc);
    if (m_pRoleWalker != nullptr) m_pRoleWalker->setIsFinish();
}

bool SceneLoader::isRoleCold() const {
    // True during a world boss copy while the player's state is 0. touchBegan then refuses
    // touches, so the role cannot be sent anywhere.
    return qorSharedData::sharedData()->isCopyTypeWorldBoss() && m_pWorldBossData != nullptr &&
           m_pWorldBossData->getPlayerStatus().getState() == 0;
}

void SceneLoader::worldBossBattle() {
    KWorldBossData::sBOSS_Battle(-1);
    qorSharedData* shared = qorSharedData::sharedData();
    shared->setAutoTransData(nullptr);
    if (m_pRoleWalker != nullptr) m_pRoleWalker->setIsFinish();
    // The boss is the first NPC of the map, whichever was touched.
    if (m_pNpcArr != nullptr && m_pNpcArr->count() > 0) shared->setBattleMaster(m_pNpcArr->objectAtIndex(0));
}

void SceneLoader::pointerPressed(int x, int y) {
    const engine::Point gl = convertToGL(x, y);
    m_nPointerPressedX = static_cast<int>(gl.x);
    m_nPointerPressedY = static_cast<int>(gl.y);
    if (m_nPointerReleasedX == -2 && m_nPointerReleasedY == -2) {
        m_nPointerReleasedX = -1;
        m_nPointerReleasedY = -1;
    }
}

void SceneLoader::pointerReleased(int x, int y) {
    m_nPointerReleasedX = x;
    m_nPointerReleasedY = y;
    m_nPointerPressedX = -1;
    m_nPointerPressedY = -1;
}

engine::Point SceneLoader::convertToGL(int x, int y) const {
    return engine::Director::getInstance()->convertToGL(engine::Point(static_cast<float>(x), static_cast<float>(y)));
}

// ---- copies and the world boss ------------------------------------------------------------

namespace {

const char* kExitPicture = "ui/icon/nui_icon69.png";
const char* kOverPicture = "ui/n_gongyong/n_jiemian23.png";
const char* kOverFont = "ui/n_fnt_font/anniu1.fnt";
const char* kOverText = "结束副本";
const char* kInspired = "鼓舞成功";
const float kCopyMargin = 16;
const float kCopyRowY = 20;
const float kBossExitDrop = 40;

}  // namespace

void SceneLoader::addCopyMenu() {
    // The menu is built once, and the kind is taken from the shared copy type at that moment;
    // later calls just attach it again and tell the heads-up layer. The shared field must
    // therefore be right before the first call, as onEnter and refreshNpc see to. For other types
    // the menu stays empty.
    if (m_pCopyMenu == nullptr) {
        setCopyMenu(engine::Menu::create());
        m_pCopyMenu->setPosition(0, 0);
        switch (qorSharedData::sharedData()->m_nCopyType) {
            case 1:
                addCopyMenuOfNormal();
                break;
            case 2:
                addCopyMenuOfWorldBoss();
                break;
            default:
                break;
        }
    }
    // Several callers reach this for the same scene, and a node that already has a parent must not
    // be added a second time.
    if (m_pCopyMenu->getParent() == nullptr) addChild(m_pCopyMenu);
    setMenuItemVisibleForCopy(true);
}

void SceneLoader::addCopyMenuRow(const int* tags, const char* const* pictures, int count) {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // Lays the row out from right to left, so the first tag stands at the right edge. On a screen
    // 960 wide the first button ends at 944; if it is 80 wide, the next ends at 944 - 80 - 16 =
    // 848.
    float x = ::KTOVRA::getScreenSize().width - kCopyMargin;
    for (int i = 0; i < count; ++i) {
        // Tags from 100 up depend on the guide: while it is not closed, a button shows only when
        // its menu item is switched on. A skipped button leaves no gap, because x moves only after
        // one has been added.
        if (tags[i] > 99 && !guide->isCloseGuide() && !guide->getMenuItemState(tags[i])) continue;
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            pictures[i], pictures[i], nullptr, nullptr, nullptr,
            engine::ObjectCallback(this, &SceneLoader::onClickDownCopyMenu), false, 0, 0);
        if (button == nullptr) continue;
        button->setTag(tags[i]);
        button->setAnchorPoint(engine::Point(1, 0));
        button->setPosition(x, kCopyRowY);
        m_pCopyMenu->addChild(button);
        x -= button->getContentSize().width + kCopyMargin;
    }
}

void SceneLoader::addCopyMenuOfNormal() {
    const engine::Size win = qorUtil::getWinSize();
    engine::MenuItemSprite* exit = CQCommonClass::createMenuItemForButton(
        kExitPicture, kExitPicture, nullptr, nullptr, nullptr,
        engine::ObjectCallback(this, &SceneLoader::onClickDownCopyMenu), false, 0, 0);
    // Stays 0 when the exit button could not be made, and the button below then moves up into its
    // place. With a window 640 high and an exit button of 60, the top of the lower one is at 640 -
    // 16 - 68 = 556.
    float exitHeight = 0;
    if (exit != nullptr) {
        exit->setTag(kCopyExitTag);
        exit->setAnchorPoint(engine::Point(1, 1));
        exit->setPosition(win.width - kCopyMargin, win.height - kCopyMargin);
        m_pCopyMenu->addChild(exit);
        exitHeight = exit->getContentSize().height;
    }
    if (m_nCopyType == 2) {
        engine::MenuItemSprite* over = CQCommonClass::createMenuItemForButton(
            kOverPicture, kOverPicture, nullptr, qorUtil::atu_rtBuf(kOverText), kOverFont,
            engine::ObjectCallback(this, &SceneLoader::onClickDownCopyMenu), false, 0, 0);
        if (over != nullptr) {
            over->setTag(kCopyOverTag);
            over->setAnchorPoint(engine::Point(1, 1));
            over->setPosition(win.width - kCopyMargin, win.height - kCopyMargin - (exitHeight + 8));
            m_pCopyMenu->addChild(over);
        }
    }
    // Inside a copy the menu ends here; the row below is for a scene that is not a copy itself.
    if (m_nCopyType == 1 || m_nCopyType == 2) return;
    const int tags[] = {101, 106};
    const char* const pictures[] = {"ui/icon/nui_icon72.png", "ui/icon/nui_icon86.png"};
    addCopyMenuRow(tags, pictures, 2);
}

void SceneLoader::addCopyMenuOfWorldBoss() {
    const engine::Size screen = ::KTOVRA::getScreenSize();
    engine::MenuItemSprite* exit = CQCommonClass::createMenuItemForButton(
        kExitPicture, kExitPicture, nullptr, nullptr, nullptr,
        engine::ObjectCallback(this, &SceneLoader::onClickDownCopyMenu), false, 0, 0);
    if (exit != nullptr) {
        exit->setTag(kCopyExitTag);
        exit->setAnchorPoint(engine::Point(1, 1));
        exit->setPosition(screen.width - kCopyMargin, screen.height - kBossExitDrop);
        m_pCopyMenu->addChild(exit);
    }
    const int tags[] = {101, 106, kCopyInspireTag};
    const char* const pictures[] = {"ui/icon/nui_icon72.png", "ui/icon/nui_icon86.png", "ui/icon/nui_icon68.png"};
    addCopyMenuRow(tags, pictures, 3);
    // Hidden until the boss message with subtype 3 arrives, which handle_Boss answers by showing
    // it.
    if (engine::Node* inspire = m_pCopyMenu->getChildByTag(kCopyInspireTag)) inspire->setVisible(false);
}

void SceneLoader::onClickDownCopyMenu(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    qorSharedData* shared = qorSharedData::sharedData();
    // No button works while a battle is pending, since leaving then would pull the scene away from
    // under it.
    if (button == nullptr || shared->getBattleMaster() != nullptr) return;
    setCurTouchNpc(nullptr);
    setCurTouchDoor(nullptr);
    // With both targets cleared this only stops the walk, its sound and its animation before
    // another screen opens or the scene goes.
    roleActionSequenceEnd(nullptr);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    switch (button->getTag()) {
        case kCopyExitTag:
            if (shared->isCopyTypeWorldBoss()) {
                KWorldBossData::sBOSS_Exit();
            } else if (m_nCopyType == 1 || m_nCopyType == 2) {
                // Leaving closes this scene from its own button.
                retain();
                autorelease();
                if (m_nCopyType == 1) {
                    huanxiang_huichengzenbei();
                } else {
                    commoncopy_huichengzenbei();
                }
            } else if (m_nMainMenuType != 3) {
                CQMainSceneLayer::requestGoHome();
            }
            break;
        case kCopyOverTag:
            // Asks the server and leaves the scene open. Going back happens in handle_COMMONCOPY,
            // when a successful result for operation 9 or 10 comes in.
            if (AbstractData* over = ProtocolCreator::New(107, 9)) {
                over->setIsCheckReturnOverTime(true);
                send(over);
            }
            break;
        case kCopyInspireTag:
            manager->pushLayer("xpBossInspire", 0, true);
            break;
        case 101:
            manager->pushLayer("xpSkillLayer", 0, true);
            break;
        case 106:
            manager->pushLayer("KStanceLayer", 0, true);
            break;
        default:
            break;
    }
}

namespace {

// The copy's scene goes and a new one opens on the map the role came back to.
void reopenRestoredMap(bool magicCopy) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    qorSharedData* shared = qorSharedData::sharedData();
    // This closes the scene that is calling, so the caller must have taken a reference to last
    // until its method has returned. The role is restored before the new scene is pushed, because
    // create reads map and position from it.
    manager->popLayerAtOnce("SceneLoader", false);
    huanxiangLayer::recoverRole();
    // The copy must be cleared before the new scene is built: initScene and gotoMap look at these
    // two fields, and a leftover would lead straight back into the copy.
    if (magicCopy) {
        shared->setCopyDetail(nullptr);
    } else {
        shared->setCommonCopy(nullptr);
    }
    // Makes the cycle of the new scene ask for the NPCs of the restored map.
    shared->setIsNeedReflashNpc(true);
    manager->pushLayer("SceneLoader", 0, false);
}

}  // namespace

void SceneLoader::huanxiang_huichengzenbei() {
    qorSharedData* shared = qorSharedData::sharedData();
    shared->setAutoTransData(nullptr);
    if (auto* home = dynamic_cast<MAGICCOPY_GoHomeFromMagicCopy*>(ProtocolCreator::New(105, 15))) {
        // Read before reopenRestoredMap clears the detail. Without a detail the message still goes
        // out, with the fields it was created with.
        if (qorSendGoInCopyDetail* detail = shared->getCopyDetail()) {
            home->setHidden(detail->getHidden());
            home->setCopyId(detail->getCopyIDComplex());
        }
        home->setIsCheckReturnOverTime(true);
        send(home);
    }
    qorGameMgr::sharedGameMgr()->popLayerAtOnce("huanxiangLayer", false);
    reopenRestoredMap(true);
}

void SceneLoader::commoncopy_huichengzenbei() {
    qorSharedData::sharedData()->setAutoTransData(nullptr);
    if (AbstractData* home = ProtocolCreator::New(107, 11)) {
        home->setIsCheckReturnOverTime(true);
        send(home);
    }
    reopenRestoredMap(false);
}

void SceneLoader::runtimeOfWorldBoss() {
    qorSharedData* shared = qorSharedData::sharedData();
    // Waits until the battle is over and the shared data reports the defeat. The report is taken
    // back first, so the role is moved once per defeat.
    if (shared->getBattleMaster() != nullptr || !shared->getWorldBossDefeated()) return;
    shared->setWorldBossDefeated(false);
    if (m_pWorldBossData == nullptr) return;
    const BOSS_NotifyStatus& boss = m_pWorldBossData->getBossStatus();
    Role* role = Role::shareRole();
    if (m_pMapLayer != nullptr) {
        // The revive point comes in map pixels and has to be converted to the layer's space before
        // it can serve as a node position.
        role->setPosition(m_pMapLayer->msConvertToCCS(static_cast<float>(boss.getReviveX()),
                                                      static_cast<float>(boss.getReviveY())));
    }
    qorAsyncDecodePng::sharedAsyncDecodePng()->setProcessCapacity(-1);
}

namespace {

// The item lists and the copy id and end text every copy reward carries.
template <typename Carrier, typename Reward>
Carrier* copyRewardOf(const Reward* reward) {
    // Works for any reward message and carrier that have these five fields. Experience, money,
    // grade and the like differ from reward to reward and are added by the caller.
    Carrier* carrier = Carrier::create();
    carrier->setCopyId(reward->getCopyId());
    carrier->setEndDesc(reward->getEndDesc());
    carrier->setRewardItemIds(reward->getRewardItemIds());
    carrier->setRewardItemIconIds(reward->getRewardItemIconIds());
    carrier->setRewardItemCounts(reward->getRewardItemCounts());
    return carrier;
}

}  // namespace

void SceneLoader::holdCopySucLayer(qorBattleSucLayer* layer, bool mayShowAtOnce) {
    if (layer == nullptr) return;
    // Shown directly only when the caller allows it, the scene is being played and no battle
    // screen is open. Otherwise the layer waits in the field for showCopySucLayer; a later result
    // takes the place of one still waiting.
    if (mayShowAtOnce && m_nGameState == 3 &&
        qorGameMgr::sharedGameMgr()->getLayer("qorBattleUI") == nullptr) {
        addChild(layer, kSucLayerZOrder);
        return;
    }
    assignRetained(m_pPendingSucLayer, layer);
}

void SceneLoader::showCopySucLayer() {
    // The result waits until the group controller says that the last group is done, so it does not
    // cover monsters still to come.
    if (m_pPendingSucLayer == nullptr || m_pNpcGroupCtrl == nullptr || !m_pNpcGroupCtrl->checkIsOver())
        return;
    // A battle still open keeps the result for after it.
    if (qorGameMgr::sharedGameMgr()->getLayer("qorBattleUI") != nullptr) return;
    qorBattleSucLayer* layer = m_pPendingSucLayer;
    // The scene's reference moves to the local variable, addChild makes the node tree hold the
    // layer, and the release below gives the old reference back. Releasing before addChild could
    // destroy the layer.
    m_pPendingSucLayer = nullptr;
    addChild(layer, kSucLayerZOrder);
    if (!qorSharedData::sharedData()->isCopyTypeWorldBoss()) layer->createPingFenXing();
    layer->release();
}

bool SceneLoader::handleMAGICCOPY(AbstractData* message) {
    switch (message->getSubType()) {
        case 19:
            if (auto* reward = dynamic_cast<MAGICCOPY_SendCopyRewardDetail*>(message)) {
                auto* detail = copyRewardOf<qorSendCopyRewardDetail>(reward);
                detail->setGrade(reward->getGrade());
                detail->setHaveDouble(reward->getHaveDouble());
                holdCopySucLayer(qorBattleSucLayer::createHuanxiangCopy(detail), true);
            }
            // The illusion copy screen reads it as well.
            return false;
        case 36:
            return true;
        case 37:
            if (auto* show = dynamic_cast<MAGICCOPY_ShowMagicCopyNpc*>(message)) {
                showNpcOperator(getNpc(show->getNpcId()));
            }
            return true;
        case 38:
            if (auto* remove = dynamic_cast<MAGICCOPY_RemoveMagicCopyNpc*>(message)) {
                removeNpcByServer(remove->getNpcId());
            }
            return true;
        default:
            return false;
    }
}

bool SceneLoader::handle_COMMONCOPY(AbstractData* message) {
    qorSharedData* shared = qorSharedData::sharedData();
    switch (message->getSubType()) {
        case 1: {
            auto* result = dynamic_cast<COMMONCOPY_CommonCopyResult*>(message);
            if (result == nullptr) return false;
            // The server's text is shown only in a common copy; the steps below also run for a
            // scene of another kind.
            if (m_nCopyType == 2 && !result->getMsg().empty()) {
                if (qorSpeNotify* notice = qorSpeNotify::create()) {
                    notice->initWithText(result->getMsg().c_str());
                    shared->pushNotifyMsg(notice);
                }
            }
            const int operation = result->getOperation();
            // When one of these requests is refused there will be no battle, so the battle master
            // is cleared. Left set, it would keep the copy menu from reacting.
            if (!result->getResult() && (operation == 19 || operation == 35 || operation == 1)) {
                shared->setBattleMaster(nullptr);
            }
            if (result->getResult() && (operation == 10 || operation == 9)) {
                // The result replaces this scene while its handler runs.
                retain();
                autorelease();
                reopenRestoredMap(false);
                qorGameMgr::sharedGameMgr()->pushLayer("xpCommonCopy", 0, false);
            }
            return false;
        }
        case 12:
            if (auto* reward = dynamic_cast<COMMONCOPY_SendCommonCopyReward*>(message)) {
                auto* carrier = copyRewardOf<qorSendCommonCopyReward>(reward);
                carrier->setRewardExp(reward->getRewardExp());
                carrier->setRewardExperience(reward->getRewardExperience());
                holdCopySucLayer(qorBattleSucLayer::createCommonCopy(carrier), true);
            }
            return true;
        case 20:
            if (auto* hide = dynamic_cast<COMMONCOPY_HideCommonCopyNpc*>(message)) {
                // Makes the NPC inactive without taking it out of the array, so the show message
                // below can find it again by id.
                if (Npc* npc = getNpc(hide->getNpcId())) npc->m_bActive = false;
            }
            return true;
        case 21:
            if (auto* show = dynamic_cast<COMMONCOPY_ShowCommonCopyNpc*>(message)) {
                showNpcOperator(getNpc(show->getNpcId()));
            }
            return true;
        case 22:
            // Taken away at once, without the group controller that removeNpcByServer uses for
            // enemies.
            if (auto* remove = dynamic_cast<COMMONCOPY_RemoveCommonCopyNpc*>(message)) removeNpc(remove->getNpcId());
            return true;
        default:
            return false;
    }
}

bool SceneLoader::handle_Instance(AbstractData* message) {
    switch (message->getSubType()) {
        case 2:
            if (auto* state = dynamic_cast<INSTANCE_UpdateGoInInstanceState*>(message)) {
                xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->setGoInCopy(state->getGoInCopy() !=
                                                                                      0);
            }
            return true;
        case 8:
            if (auto* reward = dynamic_cast<INSTANCE_SendInstanceReward*>(message)) {
                auto* carrier = copyRewardOf<qorSendCommonCopyReward>(reward);
                carrier->setRewardExp(reward->getRewardExp());
                carrier->setRewardMoney(reward->getRewardMoney());
                carrier->setRewardFaithPoint(reward->getRewardFaithPoint());
                carrier->setRewardExperience(reward->getRewardExperience());
                carrier->setStar(reward->getStar());
                // Never shown at once, unlike the other copy rewards: it is held until the last
                // group is over.
                holdCopySucLayer(qorBattleSucLayer::createNewXpCopy(carrier), false);
            }
            return true;
        case 14: {
            qorGameMgr* manager = qorGameMgr::sharedGameMgr();
            // Opened at once so that the layer can be fetched in the next line and handed this
            // very message, which arrived before the layer existed.
            manager->pushLayerAtOnce("xpCopyEntrance", 0, true);
            if (auto* entrance = dynamic_cast<xpCopyEntrance*>(manager->getLayer("xpCopyEntrance"))) {
                entrance->gINSTANCE_SendChapterCopies(message);
            }
            return true;
        }
        default:
            return false;
    }
}

bool SceneLoader::handle_Boss(AbstractData* message) {
    // The boss data sees each boss message first, including those that the switch below does not
    // know.
    if (m_pWorldBossData != nullptr) m_pWorldBossData->netProtocolCallback(message);
    switch (message->getSubType()) {
        case 3:
            if (m_pCopyMenu != nullptr) {
                if (engine::Node* inspire = m_pCopyMenu->getChildByTag(kCopyInspireTag)) inspire->setVisible(true);
            }
            return false;
        case 11:
            if (auto* inspired = dynamic_cast<BOSS_ResponseInspire*>(message)) {
                if (inspired->getFlag() == 1) NotifyManager::shareNotifyManager()->SendNotifyMsg(kInspired, 1);
            }
            return true;
        case 12:
            if (auto* reward = dynamic_cast<BOSS_NotifyPassReward*>(message)) {
                holdCopySucLayer(qorBattleSucLayer::createBossPassReward(reward), false);
            }
            return true;
        case 13:
            if (auto* reward = dynamic_cast<BOSS_SendEndReward*>(message)) {
                qorSendCommonCopyReward* carrier = qorSendCommonCopyReward::create();
                carrier->setRewardExp(reward->getRewardExp());
                carrier->setRewardMoney(reward->getRewardMoney());
                carrier->setRewardFaithPoint(reward->getRewardFaithPoint());
                carrier->setRewardExperience(reward->getRewardExperience());
                carrier->setRewardItemIds(reward->getRewardItemIds());
                carrier->setRewardItemIconIds(reward->getRewardItemIconIds());
                carrier->setRewardItemCounts(reward->getRewardItemCounts());
                carrier->setInjure(static_cast<float>(reward->getAttack()));
                // Stored in the shared data and not shown here, while the pass reward above goes
                // through holdCopySucLayer.
                qorSharedData::sharedData()->setCommonReward(carrier);
            }
            return true;
        default:
            return false;
    }
}

// ---- server messages ---------------------------------------------------------------------

bool SceneLoader::handleSegment(AbstractData* message) {
    if (message == nullptr) return false;
    // Main types are signed bytes, so those above 127 arrive as negative numbers: -127 read as
    // unsigned is 129. The handlers answer true for a message that is used up and false for one
    // that others may still read.
    switch (static_cast<unsigned char>(message->getMainType())) {
        case 10:
            return handleAccountMsg(message);
        case 19:
            return handleTask(message);
        case 20:
            return handleMainOperation(message);
        case 21:
            return handlePlayer(message);
        case 24:
            return gMAIN_BATTLE(message);
        case 105:
            return handleMAGICCOPY(message);
        case 107:
            return handle_COMMONCOPY(message);
        case 108:
            return handle_Instance(message);
        case 109:
            return handle_Boss(message);
        case 129:
            return handleErrProtocol(message);
        default:
            return false;
    }
}

bool SceneLoader::handleAccountMsg(AbstractData* message) {
    if (message->getSubType() == 21 && qorSharedData::sharedData()->isCopyTypeWorldBoss()) {
        KWorldBossData::sBOSS_Request();
    }
    return false;
}

bool SceneLoader::handleTask(AbstractData* message) {
    auto* changed = dynamic_cast<TASK_TaskStateChanged*>(message);
    if (changed == nullptr || message->getSubType() != 9) return false;
    // On a full refresh the old markers go first, so an NPC that the message does not name ends up
    // without one.
    if (changed->getRefreshAll() != 0) clearNpcTaskState();
    const DynArray<int>& ids = changed->getNpcids();
    const DynArray<signed char>& states = changed->getNpcstate();
    const int idCount = ids.isNull() ? 0 : ids.length();
    const int stateCount = states.isNull() ? 0 : states.length();
    if (idCount > stateCount) {
        engine::log("SceneLoader: %d task markers for %d NPC ids; the ids past them are left", stateCount, idCount);
    }
    // Ids and states belong together by position, and the shorter list sets the end: with 3 ids
    // and 2 states, two NPCs change. An id not on this map is passed over.
    for (int i = 0; i < idCount && i < stateCount; ++i) {
        if (Npc* npc = getNpc(ids[i])) npc->setTaskState(states[i]);
    }
    // The task list opened over the map rebuilds on it too: passed on.
    return false;
}

bool SceneLoader::handleMainOperation(AbstractData* message) {
    // A copy has its own NPC messages under main types 105 and 107, so nothing meant for the
    // normal map may change its NPCs here.
    if (m_nCopyType != 0) return false;
    switch (message->getSubType()) {
        case 40:
            changeMap(message);
            return true;
        case 60:
            if (auto* hide = dynamic_cast<OPERATION_HideNpc*>(message)) {
                if (Npc* npc = getNpc(hide->getNpcId())) npc->setVisible(false);
            }
            return true;
        case 61:
            if (auto* show = dynamic_cast<OPERATION_ShowNpc*>(message)) showNpcOperator(getNpc(show->getNpcId()));
            return true;
        case 62:
            if (auto* remove = dynamic_cast<OPERATION_RemoveNpc*>(message)) removeNpcByServer(remove->getNpcId());
            return true;
        case 63:
            // The NPC only enters the array; downloadRun puts it on the map in the next cycle.
            if (auto* add = dynamic_cast<OPERATION_AddNpc*>(message)) loadMapNpc(add->getNpcBytes());
            return true;
        case 64:
            // A second refresh right after the first is passed on and not applied, since it would
            // throw away the NPCs just loaded. looseEffect lifts the block.
            if (m_bJustReflashNpc) return false;
            refreshNpc(message);
            return true;
        case 66:
            Npc::touchingNpc = nullptr;
            Npc::showConnection = false;
            return true;
        case 67: {
            auto* result = dynamic_cast<OPERATION_TouchNpcResult*>(message);
            if (result == nullptr || qorNpcTaskDialog::getIsShowing()) return false;
            Npc* npc = getNpc(result->getMapNpcId());
            if (npc == nullptr) return false;
            // Returns false even when the dialog opened, so other handlers of this message still
            // get it.
            if (qorNpcTaskDialog* dialog = qorNpcTaskDialog::create()) {
                dialog->initWithTouchNpcResult(npc->m_nPortraitId, result);
                addChild(dialog);
            }
            return false;
        }
        case 72:
            if (auto* door = dynamic_cast<OPERATION_TouchDoorResult*>(message)) {
                xpCopyEntranceShareData* entrance = xpCopyEntranceShareData::sharedxpCopyEntranceShareData();
                entrance->setCurChapterId(door->getChapterId());
                entrance->setCurChapterType(0);
                xpCopyEntrance::rINSTANCE_GetChapterCopies(door->getChapterId(), 0);
            }
            return true;
        case 103:
            if (auto* pos = dynamic_cast<OPERATION_SendMapDefaultPos*>(message)) {
                m_tDefaultPos = engine::Point(pos->getX(), pos->getY());
            }
            return true;
        case 105:
            if (auto* sound = dynamic_cast<OPERATION_SendMapSoundDetail*>(message)) {
                applyMapSound(sound->getSoundName());
            }
            return false;
        default:
            return false;
    }
}

void SceneLoader::changeMap(AbstractData* message) {
    auto* go = dynamic_cast<OPERATION_SendGotoMap*>(message);
    if (go == nullptr) return;
    Role* role = Role::shareRole();
    qorSharedData* shared = qorSharedData::sharedData();
    role->m_bLoadUi = go->getLoadui() != 0 ? 1 : 0;
    role->m_nMirrorId = go->getMirrorId();
    shared->setIsNeedReflashNpc(true);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    const int mapId = go->getMapID();
    xpWorldMapManagement* worldMap = xpWorldMapManagement::sharedXpWorldMapManagement();
    // There are three outcomes: the world map takes over and this scene closes, another map gets a
    // new scene, or the role stays on the same map and only its stored position and the shared
    // flags change.
    if (worldMap->bLoadMapByWorldMap(role->getMapId(), mapId)) {
        // Closing the scene from its own handler: it stays alive to the end of the frame.
        retain();
        autorelease();
        // The message carries pixels and the world map wants tiles: x = 640 gives tile 10.
        worldMap->loadMapThroughWorldMap(mapId, static_cast<short>(go->getX() / 64),
                                         static_cast<short>(go->getY() / 64));
        manager->popLayerAtOnce("SceneLoader", false);
        manager->setLayerVisable(kMainScreen, false);
        return;
    }
    // Compared before the next line overwrites the role's map id; afterwards the two would always
    // be equal.
    const bool otherMap = mapId != role->getMapId();
    role->setMapId(static_cast<short>(mapId));
    role->setPixelX(go->getX());
    role->setPixelY(go->getY());
    switch (go->getMapType()) {
        case 1:
            shared->m_nCopyType = 1;
            break;
        case 2:
            shared->m_nCopyType = 2;
            // A map of type 2 takes back the NPC request that was set above for all maps.
            shared->setIsNeedReflashNpc(false);
            break;
        default:
            shared->m_nCopyType = 0;
            break;
    }
    if (otherMap) {
        // The new scene replaces this one while its handler still runs.
        retain();
        autorelease();
        manager->pushLayer("SceneLoader", 0, false);
        manager->setLayerVisable(kMainScreen, false);
    }
}

void SceneLoader::removeNpcByServer(int id) {
    Npc* npc = getNpc(id);
    // An enemy goes through the group controller, which decides how it disappears. A friend leaves
    // at once, and an unknown id also ends in removeNpc, which finds nothing to do.
    if (npc != nullptr && !npc->isFriend(Role::shareRole())) {
        if (m_pNpcGroupCtrl == nullptr) return;
        m_pNpcGroupCtrl->setNpcDisappear(id);
        // With the last group on the map and at most one enemy in the array, the copy is as good
        // as won, so the menu is locked.
        if (m_pNpcGroupCtrl->isLastGroupAppeared() && getEnemyArr()->count() < 2 && m_pCopyMenu != nullptr) {
            m_pCopyMenu->setEnabled(false);
        }
        return;
    }
    removeNpc(id);
}

void SceneLoader::refreshNpc(AbstractData* message) {
    auto* refresh = dynamic_cast<OPERATION_RefreshNpc*>(message);
    if (refresh == nullptr) return;
    m_bJustReflashNpc = true;
    // A delay of zero inside an action sequence lifts the block when the scene's actions are next
    // run, so refreshes handled before that are not applied again.
    runAction(engine::Sequence::create(engine::Delay::create(0),
                                       engine::CallObject::create(this, &SceneLoader::looseEffect, nullptr)));
    qorSharedData* shared = qorSharedData::sharedData();
    // The map type sets three things together: which buttons the heads-up layer gets, the shared
    // copy type, and whether position changes are sent. They must stay in step, because
    // addCopyMenu below chooses its menu by the shared type.
    switch (refresh->getMapType()) {
        case 0:
            m_nMainMenuType = 3;
            shared->m_nCopyType = 0;
            qorRolePosOpr::setIsSendPosChanged(true);
            break;
        case 2:
            m_nMainMenuType = 1;
            shared->m_nCopyType = 2;
            qorRolePosOpr::setIsSendPosChanged(true);
            break;
        default:
            m_nMainMenuType = 1;
            shared->m_nCopyType = 1;
            qorRolePosOpr::setIsSendPosChanged(false);
            break;
    }
    // Done once per scene. The flag is set only when the heads-up layer was there, so a refresh
    // that came too early leaves the work to the next one.
    if (!m_bHudInited) {
        CQMainSceneLayer* hud = openHud();
        if (hud != nullptr && m_nMainMenuType >= 0) {
            m_bHudInited = true;
            hud->initMenuItem(m_nMainMenuType);
            qorGameMgr::sharedGameMgr()->setLayerVisable(kMainScreen, true);
            if (m_nMainMenuType != 3) addCopyMenu();
        }
    }
    // The message holds the complete set, so the old NPCs and doors go before the new ones are
    // read. The new ones are not on the map until the next cycle places them.
    removeAllNpc();
    const DynArray<DynArray<signed char> >& npcs = refresh->getNpcBytes();
    for (int i = 0; !npcs.isNull() && i < npcs.length(); ++i) loadMapNpc(npcs[i]);
    removeAllDoor();
    const DynArray<DynArray<signed char> >& doors = refresh->getDoorBytes();
    for (int i = 0; !doors.isNull() && i < doors.length(); ++i) loadMapDoor(doors[i]);
}

void SceneLoader::looseEffect(engine::Object* unused) {
    (void)unused;
    m_bJustReflashNpc = false;
}

void SceneLoader::showNpcOperator(Npc* npc) {
    if (npc == nullptr) return;
    // The NPC appears two seconds after the message, through cBackShowNpc. An id that is not on
    // the map gives null above and schedules nothing.
    runAction(engine::Sequence::create(engine::Delay::create(kShowNpcDelay),
                                       engine::CallObject::create(this, &SceneLoader::cBackShowNpc, npc)));
}

void SceneLoader::cBackShowNpc(engine::Object* object) {
    Npc* npc = dynamic_cast<Npc*>(object);
    if (npc == nullptr) return;
    npc->m_bActive = true;
    npc->setVisible(true);
}

bool SceneLoader::isPlainSoundName(const std::string& name) {
    // The name comes from the server and becomes part of a path under sound/, so it has to be a
    // single file name: no separator, no dot entries, no control characters, and at most 64 bytes.
    if (name.empty() || name.size() > kMaxSoundName || name == "." || name == "..") return false;
    for (char c : name) {
        // char may be signed, and then a byte of a Chinese UTF-8 name such as 0xE7 would be -25
        // and fall under the 0x20 limit. Read as unsigned it is 231 and is allowed.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

void SceneLoader::applyMapSound(const std::string& soundName) {
    if (isPlainSoundName(soundName)) {
        const std::string path = "sound/" + soundName;
        // Taken over only when the file is there; otherwise the path chosen earlier stays.
        if (isMp3Effect(path)) m_strBgMusicPath = fullPath(path.c_str());
    } else {
        engine::log("SceneLoader: the map's sound name is not a plain file name; the music stays");
    }
    // Set for a refused or unknown name too, as playBackGroundMusic stays silent until then and
    // the default music should still play.
    m_bMapSoundReady = true;
    if (isVisible()) playBackGroundMusic();
}

bool SceneLoader::handlePlayer(AbstractData* message) {
    if (m_nCopyType != 0) return false;
    const int sub = message->getSubType();
    if (sub == 40 || sub == 41) {
        const DynArray<signed char>* info = nullptr;
        if (auto* position = dynamic_cast<PLAYER_NetPlayerPosition*>(message)) info = &position->getPlayerInfo();
        if (auto* detail = dynamic_cast<PLAYER_NetPlayerPositionDetail*>(message)) info = &detail->getPlayerInfo();
        if (info == nullptr) return false;
        // The record begins with the player id, an int of 4 bytes, and nothing can be assigned
        // without it. The message still counts as handled.
        if (info->isNull() || info->length() < 4) {
            engine::log("SceneLoader: a player record without a whole player id is dropped");
            return true;
        }
        DynArray<signed char> copy = *info;
        ByteArrayInputStream in(copy);
        DataInputStream data(&in, false);
        // Moves the stream past the id, so update and loadNetPlayer start at the player's own
        // data.
        const int playerId = data.readInt();
        if (sub == 40) {
            // A position for a player not yet loaded is ignored; subtype 41 is the one that
            // creates players.
            if (qorNetPlayer* player = getNetPlayerByID(playerId)) player->update(&data);
        } else {
            loadNetPlayer(playerId, &data);
        }
        return true;
    }
    if (sub == 42) {
        auto* leave = dynamic_cast<PLAYER_NetPlayerLeave*>(message);
        if (leave == nullptr) return false;
        qorNetPlayer* player = getNetPlayerByID(leave->getPlayerId());
        if (player != nullptr && m_pMapLayer != nullptr) {
            // Taken off the map before the array lets go of the player, since the array may hold
            // the last reference.
            m_pMapLayer->removeNode(player);
            m_pNetPlayerArr->removeObject(player);
        }
        return true;
    }
    return false;
}

bool SceneLoader::gMAIN_BATTLE(AbstractData* message) {
    auto* result = dynamic_cast<BATTLE_Result*>(message);
    if (result == nullptr || message->getSubType() != 2) return false;
    ::KTOVRA::popupNotify(result->getResult().c_str());
    qorSharedData::sharedData()->setBattleMaster(nullptr);
    // The battle screen opened over the map ends its battle on it: passed on.
    return false;
}

bool SceneLoader::handleErrProtocol(AbstractData* message) {
    auto* error = dynamic_cast<qorErrProtocol*>(message);
    if (error != nullptr && error->getErrMainType() == 24 && error->getErrSubType() == 1) {
        // Only a scene waiting for its battle plays on; a map still loading keeps loading.
        if (m_nGameState == 4) m_nGameState = 3;
        qorSharedData::sharedData()->setBattleMaster(nullptr);
    }
    return false;
}

// ---- music ----------------------------------------------------------------------------

bool SceneLoader::isMp3Effect(const std::string& path) {
    if (path.empty()) return false;
    // Tests whether the file exists, not what kind of file it is. applyMapSound passes a path
    // relative to the resources and playBackGroundMusic one already resolved, so both forms have
    // to get through this lookup.
    const char* full = WUtil::GetAllFilePath(path.c_str());
    return full != nullptr && WUtil::IsFileExist(full);
}

bool SceneLoader::playBackGroundMusic() {
    // The result tells cycle whether the music started. False keeps the wish to replay alive for
    // the next frame.
    if (!m_bMapSoundReady || !isMp3Effect(m_strBgMusicPath)) return false;
    qorAudio::sharedEngine()->playBackgroundMusic(m_strBgMusicPath.c_str(), true);
    return true;
}

void SceneLoader::setVisible(bool visible) {
    // Music follows visibility: hiding the scene stops it and showing it starts it again, so code
    // that hides the scene need not deal with sound.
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
            // Opened at once because its tab is selected in the next line; the other screens can
            // open later.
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
    // Cleared for values the switch does not know as well, so a wish is looked at once.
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
    // The load can report success and still have read beyond the end, so the stream is asked too.
    // A record cut short is dropped before it enters the array, and no half-filled NPC gets onto
    // the map.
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
    // The same two tests as for an NPC record: the load's own answer, then whether the stream was
    // read past its end.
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
    // The count is the sender's word, so the loop also ends when the bytes run out.
    for (int i = 0; i < count && data.available() > 0; ++i) {
        Npc* npc = Npc::create();
        if (!npc->loadCopy(&data) || data.isOverRead()) {
            engine::log("SceneLoader: copy monster %d of %d runs past its bytes and is dropped", i + 1, count);
            npc->destroy();
            // The records lie one after another in a single stream, so after a broken one the
            // start of the next is unknown and the rest is given up. The monsters read so far
            // stay.
            break;
        }
        m_pNpcArr->addObject(npc);
    }
}

qorNetPlayer* SceneLoader::loadNetPlayer(int playerId, DataInputStream* stream) {
    if (m_pNetPlayerArr == nullptr || stream == nullptr) return nullptr;
    // A player already present is loaded again in place, so the same id does not get a second
    // entry and the node on the map stays the same.
    if (qorNetPlayer* known = getNetPlayerByID(playerId)) return known->load(stream) ? known : nullptr;
    qorNetPlayer* player = qorNetPlayer::create();
    if (!player->load(stream)) return nullptr;
    player->setID(playerId);
    player->sceneNetPlayerShow();
    m_pNetPlayerArr->addObject(player);
    // The index follows when it stood for the array as it was.
    const unsigned int count = m_pNetPlayerArr->count();
    // Extends the id index without rebuilding it, if the index matched the array just before this
    // player. With 3 players indexed and C the last, adding D gives 4 = 3 + 1 with C in the place
    // before, so D is entered at place 3. If not, the index is left stale and getNetPlayerByID
    // rebuilds it.
    if (m_nIndexedCount + 1 == count &&
        (count == 1 ? m_pIndexedLast == nullptr : m_pIndexedLast == m_pNetPlayerArr->objectAtIndex(count - 2))) {
        m_mNetPlayerPlaces.emplace(playerId, count - 1);
        m_nIndexedCount = count;
        m_pIndexedLast = player;
    }
    return player;
}

void SceneLoader::addNpcToMap() {
    if (m_pNpcArr == nullptr || m_pMapLayer == nullptr) return;
    bool added = false;
    for (engine::Object* entry : *m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        // An NPC with a parent is already on the map. This test makes it cheap to call the method
        // in each cycle.
        if (npc->getParent() != nullptr) continue;
        m_pMapLayer->addNodeByMS(npc, npc->getPixelX(), npc->getPixelY(), 0);
        if (m_pNpcGroupCtrl != nullptr) m_pNpcGroupCtrl->pushNpc(npc);
        added = true;
    }
    // Closes the batch for the group controller, once after its last NPC and not at all when
    // nothing was new.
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
    const unsigned int count = m_pNetPlayerArr->count();
    // Many players: each one's memory is asked for a few places ahead, its walker nearer.
    constexpr unsigned int kPlayerAhead = 6, kWalkerAhead = 3;
    for (unsigned int i = 0; i < count; ++i) {
        if (i + kPlayerAhead < count)
            static_cast<qorNetPlayer*>(m_pNetPlayerArr->objectAtIndex(i + kPlayerAhead))->prefetchWalk(0);
        if (i + kWalkerAhead < count)
            static_cast<qorNetPlayer*>(m_pNetPlayerArr->objectAtIndex(i + kWalkerAhead))->prefetchWalk(1);
        qorNetPlayer* player = static_cast<qorNetPlayer*>(m_pNetPlayerArr->objectAtIndex(i));
        // A player without a parent is placed where its data says and starts to walk in the next
        // cycle. The others take one step of their path here, so this method both adds and moves
        // players.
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
        // Written only on a hit, so a caller has to start with a value that shows a miss, as
        // removeNpc does with -1.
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
    // The array may hold the last reference, and the NPC is still needed to take it off the map.
    // The autorelease at the end lets a caller up the stack finish with its pointer.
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
        // A hidden door is treated as not being there.
        if (door->m_nId == id && door->isVisible()) return door;
    }
    return nullptr;
}

qorNetPlayer* SceneLoader::getNetPlayerByID(int id) const {
    if (m_pNetPlayerArr == nullptr) return nullptr;
    const unsigned int count = m_pNetPlayerArr->count();
    const engine::Object* last = count > 0 ? m_pNetPlayerArr->objectAtIndex(count - 1) : nullptr;
    // The first player of each id, in array order.
    auto reindex = [&] {
        m_mNetPlayerPlaces.clear();
        for (unsigned int i = 0; i < count; ++i) {
            // emplace does not overwrite, so with a repeated id the lower place in the array wins,
            // the same player that a walk from the front would find.
            m_mNetPlayerPlaces.emplace(static_cast<qorNetPlayer*>(m_pNetPlayerArr->objectAtIndex(i))->getID(), i);
        }
        m_nIndexedCount = count;
        m_pIndexedLast = last;
    };
    auto placed = [&]() -> qorNetPlayer* {
        auto it = m_mNetPlayerPlaces.find(id);
        // An entry is a hint and gets checked: the place must lie inside the array, and the player
        // standing there must still have this id.
        if (it == m_mNetPlayerPlaces.end() || it->second >= count) return nullptr;
        auto* player = static_cast<qorNetPlayer*>(m_pNetPlayerArr->objectAtIndex(it->second));
        return player->getID() == id ? player : nullptr;
    };
    // A cheap test for a changed array. The last player is compared by address only and not used
    // through the stored pointer, which may be out of date.
    const bool stale = count != m_nIndexedCount || last != m_pIndexedLast;
    if (stale) reindex();
    if (qorNetPlayer* player = placed()) return player;
    // The index was rebuilt a moment ago, so a miss now means that the id is not in the array and
    // the walk below would find nothing.
    if (stale) return nullptr;
    // Not where the index says, or not in it: the array changed in a way its count and last
    // player do not show (a player replaced, an id changed), so it is walked as it stands.
    for (unsigned int i = 0; i < count; ++i) {
        auto* player = static_cast<qorNetPlayer*>(m_pNetPlayerArr->objectAtIndex(i));
        if (player->getID() == id) {
            reindex();
            return player;
        }
    }
    return nullptr;
}

Npc* SceneLoader::findTouchNpc(const engine::Point& point) const {
    if (m_pNpcArr == nullptr) return nullptr;
    for (engine::Object* entry : *m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        // Objects of the scenery, hidden NPCs and dead ones cannot be touched. Of several NPCs
        // under the finger, the first in the array is taken.
        if (npc->isSceneObj() || !npc->isVisible() || npc->getIsDie()) continue;
        if (placedOutline(npc).containsPoint(point)) return npc;
        const engine::Point at = npc->getPosition();
        // A small box round the node position, for an outline that does not cover that point. An
        // NPC at (100, 50) is also hit from 98 to 102 across and from 48 to 52 up.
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
    // Wider than the outline by half the role on either side, and 64 up and down from its bottom
    // edge. With an outline from x = 200, 80 wide, bottom at 100, and a role 40 wide, the role is
    // in reach from 180 up to but not including 300, and from 36 up to but not including 164.
    return at.x >= left - halfRole && at.x < left + outline.size.width + halfRole && at.y >= bottom - kReachHeight &&
           at.y < bottom + kReachHeight;
}

engine::Array* SceneLoader::getEnemyArr() const {
    // A new array on each call, empty and never null, so a caller can count it without a test.
    // Hidden enemies are counted too.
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
    // cycle calls this in each frame; the walk over the NPCs is made only when the value changes.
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
        // The nodes leave the map and are destroyed while the array still holds them. The array is
        // emptied after the loop, since removing entries inside it would upset the iteration.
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
    // A unit turned round is mirrored, and its left corner then lands to the right of the other.
    // With a.x = 300 and b.x = 220 the result starts at 220 and is 80 wide, so width and height do
    // not go negative.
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
        // An empty name accepts any NPC; otherwise the name must match exactly.
        if (!name.empty() && npc->m_strName.getStlString() != name) continue;
        if (npc->isFriend(role) || !npc->getIsCanAutoAttack()) continue;
        const int distance = qorUtil::getDis(role->getPosition(), npc->getPosition());
        // With equal distances the earlier one stays. best has a meaning only once nearest is set,
        // hence the first half of the test.
        if (nearest == nullptr || distance < best) {
            nearest = npc;
            best = distance;
        }
    }
    return nearest;
}

// ---- lifetime -------------------------------------------------------------------------

void SceneLoader::destroy() {
    drop(m_pPendingSucLayer);
    // Stopped before the reference is dropped, since a list that something else still holds would
    // go on running without its scene.
    if (m_pRoleActionList != nullptr) m_pRoleActionList->stopRun();
    drop(m_pRoleActionList);
    // The touch mark's play holds the scene through its end callback.
    if (m_pTouchEffect != nullptr) {
        m_pTouchEffect->stopPlay();
        m_pTouchEffect->stopAllActions();
    }
    // The two fields show whether this is the first teardown. On the second call, from the
    // destructor, both are empty, and stopping the music then would silence the scene that has
    // opened in the meantime.
    if (m_pRolePosOpr != nullptr || m_pNpcArr != nullptr) qorAudio::sharedEngine()->stopBackgroundMusic(true);
    drop(m_pRolePosOpr);
    qorSharedData* shared = qorSharedData::sharedData();
    // Cleared only if it is still this scene's array: a newer scene may already have put its own
    // there.
    if (m_pNpcArr != nullptr && shared->getSceneNpcArr() == m_pNpcArr) shared->setSceneNpcArr(nullptr);
    // Has to run before the array is dropped, as it walks the array to take the NPCs off the map.
    removeAllNpc();
    drop(m_pNpcArr);
    removeAllDoor();
    drop(m_pDoorArr);
    drop(m_pNetPlayerArr);
    // Downloads may still be under way; without this their callbacks would reach a scene that is
    // gone.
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
    // Hidden until reallyEnterScene. The loading layer is not affected, because it hangs in the
    // shared layer and not in this scene.
    setVisible(false);
    if (m_pLoadingLayer == nullptr && m_nGameState != 3) {
        KLoadingLayer* loading = KLoadingLayer::create();
        if (loading != nullptr) {
            // The scene keeps a reference of its own besides the shared layer's. reallyEnterScene
            // gives it back, or destroy when the scene closes earlier.
            assignRetained(m_pLoadingLayer, loading);
            qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(loading, kLoadingZOrder);
        }
        // The town's heads-up and chat layers come when the loading page goes: their pictures
        // are decoded behind it, asked for once the page's first frame is drawn (that frame
        // waits on the page's own pictures alone).
        m_bTownPicturesToAsk = true;
        m_uTownPicturesAfterFrame = engine::Director::getInstance()->getTotalFrames();
    }
    qorSharedData* shared = qorSharedData::sharedData();
    if (shared->isCopyTypeWorldBoss()) {
        addCopyMenu();
        if (m_pWorldBossData == nullptr) {
            // retainData hands over a reference, which the destructor gives back. The test above
            // keeps a second entry from taking another one and from adding a second panel.
            m_pWorldBossData = KWorldBossData::retainData();
            if (KWorldBossPanel* panel = KWorldBossPanel::create()) {
                addChild(panel);
                panel->setUserObject(engine::String::create("KWorldBossPanel"));
            }
        }
    }
    if (m_nCopyType == 1) {
        // Written before addCopyMenu, which picks the kind of menu by this shared field and not by
        // the scene's own.
        shared->m_nCopyType = 1;
        addCopyMenu();
    }
}

void SceneLoader::onExit() {
    qorUiTouchLayer::onExit();
    // A scene closed mid-walk acts on nothing of its old map.
    setCurTouchNpc(nullptr);
    setCurTouchDoor(nullptr);
    // Must come before destroy, which drops the walker; this call stops the walking sound and puts
    // the role back to its standing animation.
    roleActionSequenceEnd(nullptr);
    unschedule(&SceneLoader::cycle);
    unschedule(&SceneLoader::schedule_roleMoveInit);
    destroy();
    setMenuItemVisibleForCopy(false);
}

void SceneLoader::registerWithTouchDispatcher() {
    // The last argument is false, so the scene does not swallow touches, and handlers that come
    // after it get them as well.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

void SceneLoader::keyBackClicked() {
    // While a map is loading or a battle is awaited, the back key does nothing.
    if (m_nGameState != 3) return;
    if (ChannelSdk* sdk = ChannelSdk::getInstance()) sdk->exitGame();
}

// ---- the open scene ---------------------------------------------------------------------

SceneLoader* SceneLoader::getReadyScene() {
    auto* scene = dynamic_cast<SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
    // From state 1 on the layer exists, but its map may still be null when the file could not be
    // read, so callers test getSptMap themselves.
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
    // On false the caller's mapPoint is left as it was.
    if (scene == nullptr) return false;
    mapPoint = scene->m_pMapLayer->ccsConvertToMS(layerPoint.x, layerPoint.y);
    return true;
}

engine::Point SceneLoader::getMapPositionByTile(const engine::Point& layerPoint) {
    engine::Point mapPoint;
    // Without a ready scene the point comes back unconverted, still in layer space and not in
    // tiles.
    if (!getMapPosition(layerPoint, mapPoint)) return layerPoint;
    qorSptMap* map = getReadyScene()->m_pMapLayer->getSptMap();
    engine::Size tile = map != nullptr ? map->getTileSize() : engine::Size(kTile, kTile);
    // Keeps the division below from a zero tile size. The cast then cuts off the fraction: at 64
    // per tile, pixel 130 gives 2.03 and so tile 2.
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
        // The first NPC with this figure settles the answer; if it has no body yet the result is
        // null and no other NPC is tried.
        return body != nullptr ? body->getAnimation(0) : nullptr;
    }
    return nullptr;
}

void SceneLoader::backtoScene(bool unused) {
    (void)unused;
    if (auto* scene = dynamic_cast<SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"))) {
        // State 3 is the one in which cycle runs the play. It is set whatever the state was, so
        // this is for a scene whose map has finished loading.
        scene->setGameState(3);
    }
}

}  // namespace TOVRA
