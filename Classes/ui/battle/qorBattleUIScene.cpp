// The battle screen's view: the backdrop map with its ground strip, the
// round counter and the bottom panel, entering the battle once everything is
// ready, placing the units, the touch panel, the load time-out and the speed
// buttons.
#include <algorithm>

#include "engine/actions/Call.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/GameItem.h"
#include "gameunit/assignRetained.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeActionAniPlay.h"
#include "qor/speAction/qorSpeNotify.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptMap.h"
#include "scene/SceneLoader.h"
#include "scene/qorAppSceneLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/battle/qorBattleGuaiLayer.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/battle/qorBattlePositionDes.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/battle/xpBattleSkillBar.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/pvp/KPvpVsAni.h"

namespace TOVRA {

namespace {

const char* const kGroundEnd = "ui/battle/n_zhandou8.png";
const char* const kGroundMiddle = "ui/battle/n_zhandou7.png";
const char* const kRoundBack = "ui/battle/ui_zjjs05.png";
const char* const kRoundFrame = "ui/battle/ui_zdjs001.png";
const char* const kRoundFont = "ui/fnt_font/shuzi12.fnt";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kStartAnimation = "animate/ztdh/ztdh.ani";
const char* const kMusicPlayer = "sound/music5.mp3";
const char* const kMusicMonster = "sound/music6.mp3";
// The end-now menu item of the tutorial's unlock table.
const int kEndNowMenuItem = 4603;
// The map is drawn 64 pixels wider than the window, moved left by as much.
const float kMapMargin = 64;
const float kGroundEndLength = 256;
const float kRoundCounterY = 588;
// The button and skill bar coordinates below count from the lower left corner of this panel, not
// of the window, because the panel holds them.
const float kPanelWidth = 960;
const float kPanelHeight = 128;
const float kButtonX = 839;
const float kButtonY = 32;
const float kSkillBarY = 44;
const float kSpeedUp = 1.618f;
const float kSpeedUpAtStart = 2.0f;
const float kPanelBelowUnit = 64;
const int kGroundZ = 2000;

// Returns null when the sprite cannot be made, so callers have to test the result. The anchor at
// the lower left corner makes x the left edge of the piece, so neighbours join at plain sums of
// their lengths.
engine::Node* stretched(const char* image, float length, float x) {
    qorScale2Sprite* sprite = qorScale2Sprite::create(image, qorScale2Sprite::kHorizontal);
    if (sprite == nullptr) return nullptr;
    sprite->setLength(length);
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(engine::Point(x, 0));
    return sprite;
}

}  // namespace

// Forwards the backdrop's download callbacks to its screen while the screen
// is there.
class qorBattleMapRequest : public engine::Object {
  public:
    // The screen is kept as a plain pointer without a reference, so detach has to be called before
    // the screen goes away. Callbacks that arrive after that do nothing.
    explicit qorBattleMapRequest(qorBattleUI* screen) : m_pScreen(screen) {}
    void detach() { m_pScreen = nullptr; }
    void onMapFile(const char* fullPath, const char* path, int userData) {
        if (m_pScreen != nullptr) m_pScreen->downloadRes_mapFile_CB(fullPath, path, userData);
    }
    void onTiles(int group) {
        if (m_pScreen != nullptr) m_pScreen->downloadRes_mapPngFile_CB(group);
    }

  private:
    qorBattleUI* m_pScreen;
};

// ---- the backdrop ----

void qorBattleUI::requestMapFile() {
    // Dropping the old request first means that a late callback for an earlier map finds no
    // screen.
    releaseMapRequest();
    m_pMapRequest = new qorBattleMapRequest(this);
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getMapPathById(m_nMapId), m_pMapRequest,
                                                     rescallfunc_selector(&qorBattleMapRequest::onMapFile), 0,
                                                     0);
}

void qorBattleUI::releaseMapRequest() {
    if (m_pMapRequest == nullptr) return;
    // Detaching comes before the release: if another holder keeps the request alive, its callbacks
    // must no longer reach this screen.
    m_pMapRequest->detach();
    m_pMapRequest->release();
    m_pMapRequest = nullptr;
}

void qorBattleUI::downloadRes_mapFile_CB(const char* fullPath, const char*, int) {
    // A screen that has already left the scene builds nothing.
    if (m_pActionList == nullptr) return;
    // A null path ends the attempt here: nothing is built, the map state stays as it was and no
    // new request is made.
    if (fullPath == nullptr) {
        engine::log("qorBattleUI: no map file for map %d", m_nMapId);
        return;
    }
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    // Called through the request only: it takes the tiles' callback too.
    if (m_pMapRequest == nullptr) return;
    // downloadpngFile gets the group number and has to run between the begin and end calls, so
    // that the tiles it asks for belong to the group that reports to onTiles.
    const int group =
        resources->groupPushBegin(m_pMapRequest, resgroupfunc_selector(&qorBattleMapRequest::onTiles));
    qorSptMap::downloadpngFile(fullPath, group);
    resources->groupPushEnd(group);
}

void qorBattleUI::downloadRes_mapPngFile_CB(int) {
    // An existing scene layer means the backdrop was already built, so a repeated callback does
    // not build a second one. A null action list marks a screen that has left the scene.
    if (m_pSceneLayer != nullptr || m_pActionList == nullptr) return;
    setMapState(1);
    buildBackdrop();
    buildBottomPanel();
}

void qorBattleUI::buildBackdrop() {
    const engine::Size win = qorUtil::getWinSize();
    qorAppSceneLayer* layer = qorAppSceneLayer::create();
    assignRetained(m_pSceneLayer, layer);
    layer->attachMap(WUtil::GetAllFilePathInCache(qorNetResMgr::getMapPathById(m_nMapId)));
    float mapWidth = win.width;
    if (qorSptMap* map = layer->getSptMap()) {
        map->setWinSize(engine::Size(win.width + 2 * kMapMargin, win.height));
        mapWidth = map->getMapSizeByPixel().width;
    }
    engine::Point focus = SceneLoader::getMapOrgPt();
    focus.x += win.width / 2;
    focus.y += win.height / 2;
    // The focus starts half a window in from the map origin and is held back from the right edge
    // by half a window plus the margin. With a map 2000 wide and a window 960 wide, x stops at
    // 2000 - 480 - 64 = 1456.
    focus.x = std::min(focus.x, mapWidth - win.width / 2 - kMapMargin);
    engine::Node* focusNode = engine::Node::create();
    focusNode->setPosition(layer->msConvertToCCS(focus.x, focus.y));
    layer->addChild(focusNode);
    layer->attachFocus(focusNode);
    layer->setPosition(layer->getPosition() - engine::Point(kMapMargin, 0));
    // Recorded after the focus is attached and the margin applied, so the offset includes both.
    // The ground strip and placeSide subtract it to get places inside the layer; taken earlier, it
    // would put both in the wrong place.
    m_mapOffset = layer->getPosition();
    addChild(layer);

    engine::Node* ground = engine::Node::create();
    ground->setAnchorPoint(engine::Point(0, 0));
    for (engine::Node* piece :
         {stretched(kGroundEnd, kGroundEndLength, -kGroundEndLength), stretched(kGroundMiddle, win.width, 0),
          stretched(kGroundEnd, kGroundEndLength, win.width)}) {
        if (piece != nullptr) ground->addChild(piece);
    }
    // Subtracting the layer's offset cancels it, so the strip starts at window x -64 wherever the
    // map was moved: an offset of -300 gives -64 + 300 = 236 inside the layer. The middle piece
    // then stops 64 short of the window's right edge, and the right end piece covers the rest.
    ground->setPosition(engine::Point(-kMapMargin - m_mapOffset.x, -m_mapOffset.y));
    layer->addChild(ground, kGroundZ);

    for (const char* image : {kRoundBack, kRoundFrame}) {
        if (engine::Sprite* sprite = engine::Sprite::create(image)) {
            sprite->setPosition(engine::Point(win.width / 2, kRoundCounterY));
            addChild(sprite);
        }
    }
    m_pRoundLabel = engine::BitmapFontLabel::create("", kRoundFont);
    if (m_pRoundLabel != nullptr) {
        m_pRoundLabel->setPosition(engine::Point(win.width / 2 - 17, kRoundCounterY + 3));
        addChild(m_pRoundLabel);
    }
}

void qorBattleUI::buildBottomPanel() {
    const engine::Size win = qorUtil::getWinSize();
    m_pBottomPanel = engine::Node::create();
    m_pBottomPanel->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
    m_pBottomPanel->setAnchorPoint(engine::Point(0.5f, 0));
    m_pBottomPanel->setPosition(engine::Point(win.width / 2, 0));
    addChild(m_pBottomPanel);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    m_pBottomPanel->addChild(menu);
    auto button = [&](const char* caption, const engine::ObjectCallback& callback) {
        return CQCommonClass::createMenuItemForButton(kButtonImage, kButtonImage, kButtonImage,
                                                      qorUtil::atu_rtBuf(caption), kButtonFont, callback,
                                                      true, 0, 2);
    };
    m_pEndNowBn = button("立即结束", engine::ObjectCallback(this, &qorBattleUI::onClickDown_MenuItem));
    if (m_pEndNowBn != nullptr) {
        m_pEndNowBn->setPosition(engine::Point(kButtonX, kButtonY));
        menu->addChild(m_pEndNowBn);
        xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
        // While the guide is open and has not unlocked this item, the button stays in view but
        // disabled, with a touch tip attached. A null tip becomes an empty text.
        if (!guide->isCloseGuide() && !guide->getMenuItemState(kEndNowMenuItem)) {
            m_pEndNowBn->setEnabled(false);
            const char* tip = guide->getMenuItemTisp(kEndNowMenuItem);
            KTOVRA::TouchTipsArea::addTips(m_pEndNowBn, tip != nullptr ? tip : "");
        }
    }
    // Both buttons share one handler and one place, and visibility shows which of them applies.
    // The handler goes by mIsAccelerated, not by the button pressed.
    const engine::ObjectCallback speed(this, &qorBattleUI::onClickAccelerateBn);
    setAccelerateBn(button("战斗加速", speed));
    setUnaccelerateBn(button("取消加速", speed));
    for (engine::MenuItemSprite* item : {m_pAccelerateBn, m_pUnaccelerateBn}) {
        if (item == nullptr) continue;
        item->setPosition(engine::Point(kButtonX, item->getContentSize().height + 48));
        menu->addChild(item);
    }
    if (m_pAccelerateBn != nullptr) m_pAccelerateBn->setVisible(!mIsAccelerated);
    if (m_pUnaccelerateBn != nullptr) m_pUnaccelerateBn->setVisible(mIsAccelerated);

    m_pSkillBar = xpBattleSkillBar::create();
    m_pSkillBar->setPosition(
        engine::Point((kPanelWidth - m_pSkillBar->getContentSize().width) / 2, kSkillBarY));
    m_pSkillBar->initMerIds(qorGetFriendUnitID());
    m_pBottomPanel->addChild(m_pSkillBar);
}

// ---- entering ----

bool qorBattleUI::unitsReady(engine::Array* units) const {
    // A list that does not exist yet counts as not ready, while an empty one is ready at once. A
    // unit without a body player does not hold up the battle.
    if (units == nullptr) return false;
    for (engine::Object* object : *units) {
        AnimatePlayer* player = static_cast<qorBattleUnit*>(object)->getBodyPlayer();
        if (player != nullptr && !player->getAniReady()) return false;
    }
    return true;
}

void qorBattleUI::downloadRun() {
    // A battle already entered is not entered again. An unfinished unit or drop item ends the call
    // without leaving a mark, so the method has to be called again until everything is ready. The
    // load state reaches 3 in loadingbarCallBack or pvpCallBack, and neither of them calls this
    // method.
    if (getIsEnterBattle()) return;
    for (engine::Array* list : {m_pFriendArr, m_pEnemyArr, m_pFriendMonsterArr, m_pEnemyMonsterArr}) {
        if (!unitsReady(list)) return;
    }
    // Unlike the unit lists, a null drop list does not block entering.
    if (m_pDropItems != nullptr) {
        for (engine::Object* object : *m_pDropItems) {
            if (!static_cast<GameItem*>(object)->getResReady()) return;
        }
    }
    if (m_nLoadState == 3 && getMapState() == 2) enterBattle();
}

void qorBattleUI::enterBattle() {
    // The time-out has to be stopped on entering; left running, overtimeCallBack would close the
    // screen in the middle of the battle.
    stopActionByTag(kOvertimeTag);
    if (m_pVsAni != nullptr) m_pVsAni->removeFromParent();
    assignRetained(m_pVsAni, static_cast<KPvpVsAni*>(nullptr));
    // Positions come before the units join the layer, because qorAddObjToBattleUI passes their
    // current coordinates to addNodeByCC.
    initUnitPosition();
    qorAddObjToBattleUI();
    setIsEnterBattle(true);
    if (m_pPositionDes != nullptr) {
        m_pPositionDes->removeFromParent();
        addChild(m_pPositionDes);
    }
    // The time scale and the background music are shared by the whole program, so a screen that
    // does not own the shared state leaves them alone.
    if (ownsSharedState()) {
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        scheduler->setTimeScale(mIsAccelerated ? kSpeedUpAtStart : 1.0f);
        qorAudio::sharedEngine()->playBackgroundMusic(battleType != 0 ? kMusicPlayer : kMusicMonster, true);
    }
    setVisible(true);
    qorGameMgr::sharedGameMgr()->layerOperatorManuRelation("qorBattleUI");
    if (m_pLoadingLayer != nullptr) m_pLoadingLayer->removeFromParent();
    assignRetained(m_pLoadingLayer, static_cast<qorBattleLoading*>(nullptr));
    const engine::Size win = qorUtil::getWinSize();
    qorSpeActionAniPlay* shine = qorSpeActionAniPlay::create();
    shine->initWithAni(kStartAnimation, 0, 1, 0, this, speaction_selector(&qorBattleUI::shineCallBack));
    shine->setScale(4);
    shine->setPosition(engine::Point(win.width / 2, win.height / 2));
    addChild(shine);
}

void qorBattleUI::loadingbarCallBack() {
    m_nLoadState = 3;
}

void qorBattleUI::pvpCallBack() {
    // In load state 1 this completes the loading at once. In any other state it pushes the loading
    // bar and does not set state 3 itself.
    if (m_nLoadState == 1) {
        m_nLoadState = 3;
    } else {
        pushLoadingBar();
    }
}

void qorBattleUI::shineCallBack() {
    m_bPlaybackStarted = true;
    // Live rounds that came before go first, then the stored ones.
    if (!playHeldRound()) qorNextRoundByStream();
}

void qorBattleUI::overtimeCallBack() {
    // A screen beside the battle shown goes quietly: the map stays under the
    // battle and no notice says the network failed.
    if (ownsSharedState()) {
        qorSpeNotify* notice = qorSpeNotify::create();
        notice->initWithText(qorUtil::atu_rtBuf("网络不给力"));
        qorSharedData::sharedData()->pushNotifyMsg(notice);
        SceneLoader::backtoScene(true);
    } else {
        engine::log("qorBattleUI: a second battle screen was not entered; it closes");
    }
    qorGameMgr::sharedGameMgr()->popLayer("qorBattleUI", false);
}

void qorBattleUI::onClickAccelerateBn(engine::Object*) {
    if (!ownsSharedState()) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The old value picks the branch and is flipped at the end. A press with acceleration off
    // shows the cancel button and sets 1.618; the next press brings the scale back to 1.
    if (!mIsAccelerated) {
        if (m_pUnaccelerateBn != nullptr) m_pUnaccelerateBn->setVisible(true);
        if (m_pAccelerateBn != nullptr) m_pAccelerateBn->setVisible(false);
        scheduler->setTimeScale(kSpeedUp);
    } else {
        if (m_pAccelerateBn != nullptr) m_pAccelerateBn->setVisible(true);
        if (m_pUnaccelerateBn != nullptr) m_pUnaccelerateBn->setVisible(false);
        scheduler->setTimeScale(1.0f);
    }
    mIsAccelerated = !mIsAccelerated;
}

// ---- units on the field ----

int qorBattleUI::getActID_normal(qorBattleUnit* unit) {
    // Action 6 is one of the two that setBattleUnitIsFullAni searches for, so the flag has to be
    // up to date before this is asked. A null unit gets 0.
    return unit != nullptr && unit->getIsFullAni() ? 6 : 0;
}

void qorBattleUI::placeSide(const std::vector<int>& ids, int side) {
    if (m_pPositionDes == nullptr) return;
    for (int id : ids) {
        qorBattleUnit* unit = getUnit(id, side == 0 ? kSideFriend : kSideEnemy);
        if (unit == nullptr) continue;
        const engine::Point slot = m_pPositionDes->getPos(unit->getBattlePos(), side);
        // The slot is moved into the layer's coordinates by the same sums as the ground strip:
        // slot x 300 with an offset of -100 gives 300 + 100 - 64 = 336. The casts drop the
        // fraction, so 336.7 becomes 336.
        unit->setPosition(static_cast<short>(slot.x - m_mapOffset.x - kMapMargin),
                          static_cast<short>(slot.y - m_mapOffset.y), engine::Size(64, 64));
        if (AnimatePlayer* player = unit->getBodyPlayer()) {
            setBattleUnitIsFullAni(unit);
            player->setAnimateIndex(getActID_normal(unit));
            unit->setDir(static_cast<signed char>(side));
        }
        unit->removeAllBufferAndEffect();
        unit->setVisible(true);
    }
}

void qorBattleUI::initUnitPosition() {
    placeSide(m_friendIds, 0);
    placeSide(m_enemyIds, 1);
}

void qorBattleUI::setBattleUnitIsFullAni(qorBattleUnit* unit) {
    // Cleared first, so a unit without a player, a description or a matching name ends up false.
    // Finding either action 6 or action 7 is enough to set it.
    unit->setIsFullAni(false);
    AnimatePlayer* player = unit->getBodyPlayer();
    if (player == nullptr) return;
    qorSptAniIWCO* description = qorSptAniPool::sharedQorSptAniPool()->loadIWCO(player->getPath());
    if (description == nullptr) return;
    const std::string six = qorAppAni::getAniName(6);
    const std::string seven = qorAppAni::getAniName(7);
    for (engine::Object* object : *description->getAnitionNames()) {
        auto* name = dynamic_cast<engine::String*>(object);
        if (name == nullptr) continue;
        const std::string text = name->getCString();
        if (text == six || text == seven) {
            unit->setIsFullAni(true);
            return;
        }
    }
}

void qorBattleUI::qorAddObjToBattleUI() {
    if (m_pSceneLayer == nullptr) return;
    for (engine::Array* list : {m_pFriendArr, m_pEnemyArr, m_pFriendMonsterArr, m_pEnemyMonsterArr}) {
        if (list == nullptr) continue;
        for (engine::Object* object : *list) {
            auto* unit = static_cast<qorBattleUnit*>(object);
            // A unit that already has a parent is passed over, so a repeated call adds just the
            // new ones.
            if (unit->getParent() != nullptr) continue;
            m_pSceneLayer->addNodeByCC(unit, unit->getPositionX(), unit->getPositionY(), kUnitSortAdd);
        }
    }
}

// ---- touches ----

bool qorBattleUI::touchUnit(const engine::Point& point, const std::vector<int>& ids, int side) {
    for (int id : ids) {
        qorBattleUnit* unit = getUnit(id, side);
        if (unit == nullptr || unit->getParent() == nullptr) continue;
        const engine::Rect box = unit->getOutRect();
        const engine::Point low = unit->convertToWorldSpace(box.origin);
        const engine::Point high = unit->convertToWorldSpace(
            engine::Point(box.origin.x + box.size.width, box.origin.y + box.size.height));
        // The corners can change places when a unit is drawn mirrored, so the smaller coordinate
        // becomes the origin: corners at x 300 and 200 give an origin of 200 and a width of 100.
        const engine::Rect world(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                 std::abs(high.y - low.y));
        if (!world.containsPoint(point)) continue;
        closeTouchUnitInfo();
        qorBattleGuaiLayer* panel = qorBattleGuaiLayer::create();
        panel->initWithBattleUnit(unit);
        assignRetained(m_pTouchInfo, panel);
        addChild(panel);
        // The unit's position is in its parent's coordinates while the panel is a child of this
        // screen, so the point goes through world coordinates.
        const engine::Point at = convertToNodeSpace(unit->getParent()->convertToWorldSpace(
            engine::Point(unit->getPositionX(), unit->getPositionY() - kPanelBelowUnit)));
        panel->setPosition(at);
        return true;
    }
    return false;
}

bool qorBattleUI::touchBegan(engine::Touch* touch) {
    if (!getIsEnterBattle() || touch == nullptr) return false;
    const engine::Point point = touch->getLocation();
    // Friends are tested first, and once one is hit, an enemy under the same point is not looked
    // at. A touch that hits no unit closes the open panel. The result is false either way, so this
    // screen does not claim the touch.
    if (!touchUnit(point, m_friendIds, kSideFriend) && !touchUnit(point, m_enemyIds, kSideEnemy))
        closeTouchUnitInfo();
    return false;
}

void qorBattleUI::closeTouchUnitInfo() {
    if (m_pTouchInfo == nullptr) return;
    m_pTouchInfo->removeFromParent();
    assignRetained(m_pTouchInfo, static_cast<qorBattleGuaiLayer*>(nullptr));
}

}  // namespace TOVRA
