/*
 * Builds the arena screen once in init and then keeps it current by polling: update runs per
 * frame, reads the data held in m_pData and redraws the cool-down, the player's own panel, the
 * challenger list and the award lines. Network messages go into m_pData first; onReceiveData then
 * adds report rows, releases the touch guard or sets a flag that a later update acts on. Taps send
 * requests or open a replay, and most of them are ignored while KPvpVsAni reports a battle in
 * progress. Handlers are registered in onEnter and removed in onExit, and both rely on init having
 * succeeded.
 */
#include "ui/pvp/KPvpArenaChallengeLayer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "AbstractData.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorBattleReport.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "engine/base/Log.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JUpnDownArrow.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpOperLog.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAUtf8.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/klib/kCommon.h"
#include "ui/pvp/KPvpData.h"
#include "ui/pvp/KPvpVsAni.h"

namespace {

const engine::Color3 kTextColour(51, 12, 6);
const engine::Color3 kNameColour(255, 153, 0);
const engine::Color3 kTriesColour(2, 242, 2);
const engine::Color3 kRankPlateColour(255, 217, 64);
// Report text is cut to this width before the dots are added, so a shortened line ends a little
// beyond it.
constexpr float kReportTextWidth = 305;
constexpr int kReportTextSize = 18;

// A GBK format with one number, as UTF-8 display text.
std::string format(const char* gbkFormat, int value) {
    // The format must hold exactly one int conversion such as %d, since value goes through
    // varargs. The GBK text is limited to 95 bytes before it is converted.
    char text[96];
    std::snprintf(text, sizeof text, gbkFormat, value);
    return qorUtil::atu_rtStr(text);
}

std::string gbk(const char* text) { return qorUtil::atu_rtStr(text); }

// A two-picture button of one file, with a caption in the bitmap font when given.
engine::MenuItemSprite* button(const char* file, const char* disabled, const char* gbkCaption, const char* font,
                               const engine::ObjectCallback& callback) {
    // With a caption the shared helper builds the button, and a missing disabled picture falls
    // back to the normal one. Without a caption the sprites are made here, and the greyed one may
    // stay null.
    if (gbkCaption != nullptr) {
        return CQCommonClass::createMenuItemForButton(file, file, disabled != nullptr ? disabled : file,
                                                      qorUtil::atu_rtBuf(gbkCaption), font, callback, true, 0, 1);
    }
    engine::Sprite* normal = engine::Sprite::create(file);
    engine::Sprite* selected = engine::Sprite::create(file);
    // A null return means a picture could not be loaded. Callers test for it and either leave the
    // button out or make init fail.
    if (normal == nullptr || selected == nullptr) return nullptr;
    engine::Sprite* grey = disabled != nullptr ? engine::Sprite::create(disabled) : nullptr;
    return engine::MenuItemSprite::create(normal, selected, grey, callback);
}

// The button in a menu of its own on the parent.
engine::Menu* ownMenu(engine::Node* parent, engine::MenuItem* item, int z = 0) {
    engine::Menu* menu = engine::Menu::create();
    // The menu sits on the parent's origin, so the item's position reads directly in the parent's
    // coordinates.
    menu->setPosition(engine::Point(0, 0));
    menu->addChild(item);
    parent->addChild(menu, z);
    return menu;
}

}  // namespace

KPvpArenaChallengeLayer* KPvpArenaChallengeLayer::create() {
    return qorNewInitedLayer<KPvpArenaChallengeLayer>();
}

KPvpArenaChallengeLayer::KPvpArenaChallengeLayer() {
    // Both groups are made and retained in the constructor, not in init, so the destructor can
    // release them even when init gives up early.
    m_pReportButtons = KUiMenuItems::create();
    m_pReportButtons->retain();
    m_pChallengerButtons = KUiMenuItems::create();
    m_pChallengerButtons->retain();
}

KPvpArenaChallengeLayer::~KPvpArenaChallengeLayer() {
    // A cool-down box still up answers nobody.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    // onExit clears the flag after unregistering, so this acts only when the layer is destroyed
    // while its handlers are still registered.
    if (m_bRegistered) qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    m_pReportButtons->release();
    m_pChallengerButtons->release();
    // Balances retainData in init. The pointer is null when init stopped before reaching that
    // call.
    if (m_pData != nullptr) m_pData->release();
}

void KPvpArenaChallengeLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

engine::TtfLabel* KPvpArenaChallengeLayer::label(engine::Node* parent, const std::string& text, float size,
                                                 const engine::Color3& colour, const engine::Point& anchor,
                                                 const engine::Point& at, int z) const {
    // The font comes from m_tFontSetting, which init fills before it makes the first label. The
    // parent holds the result, and a null return means no label was made, so callers that keep or
    // measure it must check.
    engine::TtfLabel* made = engine::TtfLabel::create(text.c_str(), m_tFontSetting.getFontType(), size);
    if (made == nullptr) return nullptr;
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

bool KPvpArenaChallengeLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    // Fetched before any widget is built, because refreshRoleInfo at the end of init already reads
    // the rank from it.
    m_pData = KPvpData::retainData(false);
    if (m_pData == nullptr) return false;
    m_tFontSetting.setFontSize(20);
    m_tFontSetting.setFontType(KTOVRA::defaultFont());
    m_tFontSetting.setFontColor(kTextColour);
    // The KPvpVsAni state is static and outlives this layer. The tap handlers and
    // refreshOtherPlayers wait on isStop, so a state left from earlier would hold them back.
    KPvpVsAni::setStop();

    const engine::Size win = qorUtil::getWinSize();
    // The layer moves to the window's centre while the root is centred on the layer's origin. In a
    // 960 x 640 window the root spans -480 to 480 and -320 to 320 in layer space, so its children
    // can use plain window coordinates counted from 0.
    setPosition(engine::Point(win.width / 2, win.height / 2));
    m_pRoot = engine::Node::create();
    m_pRoot->setContentSize(win);
    m_pRoot->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pRoot->setPosition(engine::Point(0, 0));
    addChild(m_pRoot);

    engine::NineSliceSprite* background = engine::NineSliceSprite::create("ui/pvp/n_pvp26.png");
    m_pFrame = engine::Sprite::create("ui/pvp/nui_pvp04.png");
    if (background == nullptr || m_pFrame == nullptr) return false;
    background->setContentSize(win);
    background->setAnchorPoint(engine::Point(0.5f, 0));
    background->setPosition(engine::Point(win.width / 2, 0));
    m_pRoot->addChild(background, -10);
    m_pFrame->setAnchorPoint(engine::Point(0.5f, 1));
    m_pFrame->setPosition(engine::Point(win.width / 2, win.height));
    m_pRoot->addChild(m_pFrame);

    // The part of the frame on screen, in the frame's space.
    const engine::Size frame = m_pFrame->getContentSize();
    // The frame is centred on the window, so a wider frame loses the same strip on both sides.
    // With a frame 1136 wide and a window 960 wide, left is 88 and right is 1048.
    const float left = (frame.width - win.width) / 2;
    const float right = left + win.width;
    const float top = frame.height;
    const float bottom = 0;
    // The middle between the visible left edge and x = 590. With left at 88 this is 88 + 251 =
    // 339.
    const float leftColumn = left + (590 - left) / 2;
    // With a frame 1136 wide and left at 88 this is 568 + 22 + 229 = 819. The challenger list, the
    // arrows, the cool-down text and the reset button are all placed from it.
    const float rightColumn = frame.width / 2 + 22 + (546 - left) / 2;

    if (engine::MenuItemSprite* exit = button("ui/n_gongyong/n_jiemian07.png", nullptr, nullptr, nullptr,
                                              engine::ObjectCallback(this, &KPvpArenaChallengeLayer::onClickExitButton))) {
        KTOVRA::setMenuItemSpriteSizeScale(exit, 2);
        exit->setPosition(engine::Point(right - 39, win.height - 36));
        ownMenu(m_pFrame, exit, 5);
    }
    KTOVRA::placeSprite(m_pFrame, "ui/n_gongyong/n_jiemian04.png", engine::Point(0.5f, 0.5f),
                        engine::Point(leftColumn - 128, top - 250));
    if (engine::Sprite* twin = KTOVRA::placeSprite(m_pFrame, "ui/n_gongyong/n_jiemian04.png",
                                                   engine::Point(0.5f, 0.5f), engine::Point(leftColumn + 128, top - 250)))
        twin->setFlipX(true);
    if (engine::Sprite* own = KTOVRA::placeSprite(m_pFrame, "ui/pvp/nui_pvp01.png", engine::Point(0, 1),
                                                  engine::Point(left + 20, top - 70)))
        own->setTag(kTagOwnPanel);
    if (engine::Sprite* plate = KTOVRA::placeSprite(m_pFrame, "ui/pvp/nui_pvp08.png", engine::Point(0.5f, 0.5f),
                                                    engine::Point(left + 310, top - 223)))
        plate->setScale(0.8f);
    // Stays empty until refreshChanllengeCount writes the number of tries after a detail message.
    m_pTriesLabel = label(m_pFrame, "", 18, kTriesColour, engine::Point(0.5f, 0.5f),
                          engine::Point(left + 310, top - 223), 1);
    if (m_pTriesLabel != nullptr) m_pTriesLabel->setScale(0.9f);
    if (engine::MenuItemSprite* buy =
            button("ui/n_gongyong/n_jiemian26_02.png", nullptr, nullptr, nullptr,
                   engine::ObjectCallback(this, &KPvpArenaChallengeLayer::onClickBuyTimesButton))) {
        buy->setScale(0.8f);
        buy->setAnchorPoint(engine::Point(0, 0.5f));
        buy->setPosition(engine::Point(frame.width / 2 - 40, top - 223));
        ownMenu(m_pFrame, buy);
    }

    m_pChallengerList = KUiScrollLayer::create();
    m_pChallengerList->setContentSize(engine::Size(450, 475));
    m_pChallengerList->setPosition(engine::Point(rightColumn - 225, top - 550));
    // The group is tied to the list once, here. initChallenger later adds each row's button to it,
    // and refreshOtherPlayers empties it before a rebuild.
    m_pChallengerList->addMenuItems(m_pChallengerButtons);
    m_pFrame->addChild(m_pChallengerList);
    m_pArrows = JUpnDownArrow::create();
    if (m_pArrows != nullptr) {
        m_pArrows->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pArrows->setPosition(engine::Point(rightColumn, bottom + 75));
        m_pFrame->addChild(m_pArrows, 2);
    }

    // An empty holder for the cool-down text. initUiCdTime clears and refills it, so nothing
    // lasting should be added to it.
    engine::Node* cd = engine::Node::create();
    cd->setTag(kTagCdNode);
    cd->setPosition(engine::Point(rightColumn - 180, bottom + 45));
    m_pFrame->addChild(cd);
    m_pResetCdButton = button("ui/n_gongyong/n_jiemian03.png", "ui/n_gongyong/n_jiemian03.png", "重置cd",
                              "ui/n_fnt_font/anniu2.fnt",
                              engine::ObjectCallback(this, &KPvpArenaChallengeLayer::onClickResetCdButton));
    // initUiCdTime uses this button without a null check, so the screen must not open without it.
    if (m_pResetCdButton == nullptr) return false;
    m_pResetCdButton->setAnchorPoint(engine::Point(1, 0.5f));
    m_pResetCdButton->setPosition(engine::Point(rightColumn + 180, bottom + 45));
    ownMenu(m_pFrame, m_pResetCdButton);

    m_pLowerPanel = KTOVRA::placeSprite(m_pFrame, "ui/pvp/n_pvp28.png", engine::Point(0.5f, 0),
                                        engine::Point(leftColumn, bottom - 3));
    engine::Sprite* award = KTOVRA::placeSprite(m_pFrame, "ui/pvp/nui_pvp05.png", engine::Point(0.5f, 0),
                                                engine::Point(leftColumn, bottom - 3), 1);
    if (m_pLowerPanel == nullptr || award == nullptr) return false;
    const engine::Size lower = m_pLowerPanel->getContentSize();
    KTOVRA::placeSprite(m_pLowerPanel, "ui/n_gongyong/n_jiemian14.png", engine::Point(0.5f, 1),
                        engine::Point(lower.width / 2 - 128, lower.height), 100);
    KTOVRA::placeSprite(m_pLowerPanel, "ui/n_gongyong/n_jiemian14.png", engine::Point(0.5f, 1),
                        engine::Point(lower.width / 2 + 128, lower.height), 100);

    const engine::Size panel = award->getContentSize();
    // Each entry carries the address of a label member, so the loop below creates the label and
    // stores it in one step. A label may end up null, which refreshMyAward allows for.
    struct AwardLine {
        const char* icon;
        float y;
        engine::TtfLabel** label;
    } lines[] = {{"ui/n_gongyong/gold_icon.png", 100, &m_pGoldLabel},
                 {"ui/n_gongyong/diamond_icon.png", 66, &m_pTokenLabel},
                 {"ui/n_gongyong/faith_icon.png", 36, &m_pFaithLabel}};
    for (const AwardLine& line : lines) {
        *line.label = label(award, "0", 18, kTextColour, engine::Point(0, 0.5f), engine::Point(130, line.y));
        KTOVRA::placeSprite(award, line.icon, engine::Point(0.5f, 0.5f), engine::Point(130 - 30 + 12, line.y));
    }
    label(award, gbk("下次结算倒计时"), 18, kTextColour, engine::Point(0.5f, 1),
          engine::Point(panel.width - 100, panel.height - 10));
    m_pCountdownLabel = label(award, "", 18, kTextColour, engine::Point(0.5f, 1),
                              engine::Point(panel.width - 100, panel.height - 30));
    m_pAwardButton = button("ui/n_gongyong/n_jiemian23.png", "ui/n_gongyong/n_jiemian23.png", "领取奖励",
                            "ui/n_fnt_font/anniu1.fnt",
                            engine::ObjectCallback(this, &KPvpArenaChallengeLayer::onClickAcceptAwardBtn));
    // refreshMyAward uses this button without a null check on each update, so init fails when it
    // is missing.
    if (m_pAwardButton == nullptr) return false;
    // Disabled until refreshMyAward learns from the data that there is an award to take.
    m_pAwardButton->setEnabled(false);
    m_pAwardButton->setAnchorPoint(engine::Point(0.5f, 0));
    m_pAwardButton->setPosition(engine::Point(panel.width - 100, 13));
    ownMenu(award, m_pAwardButton);

    m_pReportList = KUiScrollLayer::create();
    m_pReportList->setContentSize(engine::Size(480, 240));
    m_pReportList->setAnchorPoint(engine::Point(0.5f, 1));
    m_pReportList->setPosition(engine::Point(10, 120));
    m_pReportList->addMenuItems(m_pReportButtons);
    m_pLowerPanel->addChild(m_pReportList);
    refreshRoleInfo();
    return true;
}

void KPvpArenaChallengeLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Messages of both types reach onReceiveData. Both are passed on to m_pData and tested for a
    // protocol error, but only kMainType is split by sub type.
    for (int type : {KPvpData::kMainType, -127}) {
        net->registerHandleSegment(handlesegment_selector(&KPvpArenaChallengeLayer::onReceiveData), this,
                                   static_cast<signed char>(type), 0);
    }
    m_bRegistered = true;
    // Old reports are dropped before the requests go out, so the replies fill an empty store
    // instead of adding to what an earlier visit left there.
    m_pData->getArenaInfo().getChallengeReport().clear();
    KPvpData::sARENA_RequestPlayerArenaDetail();
    KPvpData::sARENA_RequestArenaChallenge();
    KPvpData::sARENA_RequestPlayerArenaReport();
    // Remembers which rank the rewards were asked for. If the stored rank is 0 on entry and the
    // detail reply says 37, gARENA_UpdatePlayerArenaDetail sees the difference and asks once more,
    // for 37.
    m_nAskedRank = m_pData->getArenaInfo().getCurRank();
    KPvpData::sARENA_RequestRankingReward(m_nAskedRank);
    scheduleUpdate();
}

void KPvpArenaChallengeLayer::onExit() {
    // popupVsPanel sets status 1 when a battle starts. It is put back to 0 here so that the mark
    // does not stay set after the screen has gone.
    KPvpVsAni::setStatus(0);
    unscheduleUpdate();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    m_bRegistered = false;
    qorUiTouchLayer::onExit();
}

bool KPvpArenaChallengeLayer::onReceiveData(AbstractData* message) {
    if (message == nullptr) return false;
    // The data object takes the message in first, because the handlers below read their new values
    // from it and not from the message.
    m_pData->onReceiveData(message);
    if (message->getMainType() == KPvpData::kMainType) {
        switch (message->getSubType()) {
            case 2: gARENA_UpdatePlayerArenaDetail(); break;
            case 5: gARENA_NotifyArenaReport(); break;
            case 8: gARENA_ResponseArenaDetail(); break;
            case 14: gARENA_ReceiveArenaRewardResult(); break;
            case 19:
                // Only marks the change. The rows are rebuilt by refreshOtherPlayers on an update
                // when no battle is showing, so the list does not change behind one.
                m_bChallengersChanged = true;
                m_tTouchGuard.setDisable(0);
                break;
            case 22: m_tTouchGuard.setDisable(0); break;
            default: break;
        }
    }
    // After an error the awaited reply may not come, so the touch guard and the battle status are
    // both cleared here. Otherwise the buttons that check them would stay blocked.
    if (KTOVRA::isProtocolError(message)) {
        m_tTouchGuard.setDisable(0);
        KPvpVsAni::setStatus(0);
    }
    return false;
}

void KPvpArenaChallengeLayer::update(float dt) {
    // Under maintenance the screen closes itself, but not during a battle. m_bExiting keeps a
    // later update from popping the layer a second time, and the return keeps the rest of this one
    // from working on a closed screen.
    if (m_pData->getArenaInfo().getIsMaintain() && KPvpVsAni::isStop() && !m_bExiting) {
        leave();
        return;
    }
    initUiCdTime();
    refreshRoleInfo();
    refreshOtherPlayers();
    refreshMyAward();
    if (m_pArrows != nullptr) {
        // A row is a quarter of the list's height, so up to four challengers fit without
        // scrolling. With more, the arrows change only at the head or the tail; in between they
        // stay as they were.
        if (m_pData->getArenaInfo().getOtherPlayers().size() <= 4) {
            m_pArrows->HideTarArrow(3);
        } else if (m_pChallengerList->getAlreadyHead()) {
            m_pArrows->HideTarArrow(1);
        } else if (m_pChallengerList->getAlreadyTail()) {
            m_pArrows->HideTarArrow(2);
        }
    }
    // The guard learns of passing time only through this call, so it has to run on each normal
    // update.
    m_tTouchGuard.runtime(dt);
    // The HUD is hidden again whenever something else has shown it. Once leave has run this must
    // stop, or it would undo the HUD that leave has just brought back.
    if (!m_bExiting) {
        qorGameMgr* manager = qorGameMgr::sharedGameMgr();
        engine::Layer* hud = manager->getLayer("CQMainSceneLayer");
        if (hud != nullptr && hud->isVisible()) manager->setLayerVisable("CQMainSceneLayer", false);
    }
}

void KPvpArenaChallengeLayer::leave() {
    // Set before the pop, so an update that still runs afterwards neither leaves again nor hides
    // the HUD.
    m_bExiting = true;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // No member is used after this call, since popping may end the layer's life. The manager
    // pointer is a local for the same reason.
    manager->popLayer(kName, true);
    manager->setLayerVisable("CQMainSceneLayer", true);
}

void KPvpArenaChallengeLayer::onClickExitButton(engine::Object* /*sender*/) { leave(); }

// ---- refreshers ----------------------------------------------------------------------------

void KPvpArenaChallengeLayer::initUiCdTime() {
    KTOVRA::CD& cd = m_pData->getArenaInfo().getCD();
    cd.runtime();
    // Updates come many times a second but the text changes once a second, so the labels are
    // rebuilt only when the number of seconds differs from the last one drawn.
    if (cd.getCdTime() == m_nLastCdSeconds) return;
    m_nLastCdSeconds = cd.getCdTime();
    engine::Node* node = m_pFrame->getChildByTag(kTagCdNode);
    if (node == nullptr) return;
    node->removeAllChildrenWithCleanup(true);
    float x = 10;
    if (engine::BitmapFontLabel* title =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("挑战冷却时间："), "ui/fnt_font/zan.fnt")) {
        title->setAnchorPoint(engine::Point(0, 0.5f));
        title->setPosition(engine::Point(x, 0));
        node->addChild(title);
        // The time starts where the title ends. A title 120 wide puts it at x = 130, and without a
        // title it stays at 10.
        x += title->getContentSize().width;
    }
    // The string is used at once to make the label and is not kept. The font depends on isCold,
    // which is why the label is made anew instead of being given new text.
    const char* time = KTOVRA::makeStringWithTime(m_nLastCdSeconds, qorUtil::atu_rtBuf("："), false);
    if (engine::BitmapFontLabel* value = engine::BitmapFontLabel::create(
            time, cd.isCold() ? "ui/fnt_font/shuzi16.fnt" : "ui/fnt_font/zan.fnt")) {
        value->setAnchorPoint(engine::Point(0, 0.5f));
        value->setPosition(engine::Point(x, 0));
        node->addChild(value);
    }
    // A reset makes sense only while time remains, so the button is greyed at 0.
    m_pResetCdButton->setEnabled(m_nLastCdSeconds > 0);
}

void KPvpArenaChallengeLayer::refreshRoleInfo() {
    engine::Node* panel = m_pFrame->getChildByTag(kTagOwnPanel);
    if (panel == nullptr) return;
    // The panel is emptied and built again on each call, and update calls this once per frame. No
    // pointer to a child of the panel may therefore be kept between frames.
    panel->removeAllChildrenWithCleanup(true);
    const TOVRA::Role* role = TOVRA::Role::shareRole();
    if (const char* badge = KTOVRA::getRoleIconInPvp(role->m_nJob))
        KTOVRA::placeSprite(panel, badge, engine::Point(0, 0), engine::Point(20, 30));
    char level[32];
    std::snprintf(level, sizeof level, "%s%d", qorUtil::atu_rtBuf("lv．"), static_cast<int>(role->getLevel()));
    if (engine::BitmapFontLabel* lv = engine::BitmapFontLabel::create(level, "ui/n_fnt_font/xinxi6.fnt")) {
        lv->setPosition(engine::Point(80, 20));
        panel->addChild(lv);
    }
    label(panel, qorServerText::cutName(role->m_strName.getStlString()), m_tFontSetting.getFontSize(), kNameColour,
          engine::Point(0.5f, 0.5f), engine::Point(310, 126));
    // A rank of 0 or less counts as unranked and shows dashes, while 37 is shown as the number.
    // Power below is treated the same way.
    const int rank = m_pData->getArenaInfo().getCurRank();
    label(panel, rank <= 0 ? gbk("我的排名：--") : format("我的排行：%d", rank), m_tFontSetting.getFontSize(),
          kTextColour, engine::Point(0, 0.5f), engine::Point(165, 94));
    // Negative amounts are shown as 0, so -5 reads as 0. The diamonds below follow the same rule.
    label(panel, std::to_string(std::max(0, static_cast<int>(role->m_nGold))), m_tFontSetting.getFontSize(),
          kTextColour, engine::Point(0, 0.5f), engine::Point(345, 94));
    KTOVRA::placeSprite(panel, "ui/n_gongyong/gold_icon.png", engine::Point(0.5f, 0.5f), engine::Point(331, 93));
    label(panel, std::to_string(std::max(0, static_cast<int>(role->m_nDiamond))), m_tFontSetting.getFontSize(),
          kTextColour, engine::Point(0, 0.5f), engine::Point(345, 62));
    KTOVRA::placeSprite(panel, "ui/n_gongyong/diamond_icon.png", engine::Point(0.5f, 0.5f), engine::Point(331, 60));
    label(panel, role->m_nPower <= 0 ? gbk("战力：--") : format("战力：%d", role->m_nPower),
          m_tFontSetting.getFontSize(), kTextColour, engine::Point(0, 0.5f), engine::Point(165, 62));
}

void KPvpArenaChallengeLayer::refreshChanllengeCount() {
    // Called when a detail message arrives, not from update, so the number on screen changes only
    // with such a message.
    if (m_pTriesLabel == nullptr) return;
    m_pTriesLabel->setString(
        (gbk("今日可用挑战次数：") + std::to_string(m_pData->getArenaInfo().getCanChallengeTimes())).c_str());
}

void KPvpArenaChallengeLayer::refreshMyAward() {
    KPvpData::Info& info = m_pData->getArenaInfo();
    if (m_pGoldLabel != nullptr) m_pGoldLabel->setString(std::to_string(info.getAwardGold()).c_str());
    if (m_pFaithLabel != nullptr) m_pFaithLabel->setString(std::to_string(info.getAwardFaith()).c_str());
    if (m_pTokenLabel != nullptr) m_pTokenLabel->setString(std::to_string(info.getAwardToken()).c_str());
    KTOVRA::CountDown& countdown = info.getTakeAwardTime();
    countdown.runtime();
    // The text is set only when the second changes. The label is tested in the same condition, so
    // the last value is not recorded while there is nothing to show it.
    if (countdown.getCurCountDown() != m_nLastCountdownSeconds && m_pCountdownLabel != nullptr) {
        m_nLastCountdownSeconds = countdown.getCurCountDown();
        m_pCountdownLabel->setString(KTOVRA::makeStringWithTime(m_nLastCountdownSeconds, ":", true));
    }
    // The data decides on each update whether the button can be pressed, whatever state a tap left
    // it in.
    m_pAwardButton->setEnabled(info.getHasAward());
}

void KPvpArenaChallengeLayer::refreshOtherPlayers() {
    // The flag is cleared only after this test, so a change that arrives during a battle is kept
    // and drawn once the battle is over.
    if (!KPvpVsAni::isStop() || !m_bChallengersChanged) return;
    m_bChallengersChanged = false;
    // The group refers to buttons that are children of the rows, so the group and the rows have to
    // be emptied together.
    m_pChallengerButtons->removeAllItems();
    m_pChallengerList->removeAllNodes();
    const engine::Size list = m_pChallengerList->getContentSize();
    const engine::Size row(list.width, list.height / 4);
    const std::vector<KPvpData::Player>& players = m_pData->getArenaInfo().getOtherPlayers();
    // Rows hang from their top edge and run downwards. With a list 475 high a row is 118.75, so
    // the first four start at 475, 356.25, 237.5 and 118.75, and a fifth starts at 0, below the
    // visible part.
    float y = list.height;
    for (size_t i = 0; i < players.size(); ++i) {
        engine::MenuItem* item = engine::MenuItem::create();
        item->setContentSize(row);
        item->setAnchorPoint(engine::Point(0, 1));
        item->setPosition(engine::Point(0, y));
        y -= row.height;
        initChallenger(static_cast<int>(i), item);
        m_pChallengerList->addNode(item);
    }
    // Called once after all rows are in, so the list settles its layout on the full set.
    m_pChallengerList->fixNodes();
}

void KPvpArenaChallengeLayer::initChallenger(int index, engine::MenuItem* row) {
    // The index is not checked here. refreshOtherPlayers passes only indices below the size of
    // this same vector.
    const KPvpData::Player& player = m_pData->getArenaInfo().getOtherPlayers()[static_cast<size_t>(index)];
    engine::Sprite* card = KTOVRA::placeSprite(row, "ui/pvp/nui_pvp02.png", engine::Point(0, 0), engine::Point(0, 0));
    // The texts and the button are placed from the card's size. If the card picture is missing,
    // the row's own size stands in, so the row still gets its contents.
    const engine::Size size = card != nullptr ? card->getContentSize() : row->getContentSize();
    if (const char* portrait = KTOVRA::getPlayerIconInPvp(player.getJob()))
        KTOVRA::placeSprite(row, portrait, engine::Point(0.5f, 0.5f), engine::Point(65, 57), 1);
    if (engine::Sprite* plate = KTOVRA::placeSprite(row, "ui/pvp/nui_pvp07.png", engine::Point(0.5f, 0),
                                                    engine::Point(65, 14), 3)) {
        char number[24];
        std::snprintf(number, sizeof number, "NO.%d", player.getRanking());
        const engine::Size p = plate->getContentSize();
        label(plate, number, 16, kRankPlateColour, engine::Point(0.5f, 0.5f), engine::Point(p.width / 2, p.height / 2));
    }
    // The text lines step down from the top of the card. With a card 120 high they sit at 90, 63,
    // 36 and 20.
    float y = size.height - 30;
    const std::string name = qorServerText::cutName(player.getName()) + gbk("（Lv.") + std::to_string(player.getLevel()) + gbk("）");
    label(row, name, 16, kNameColour, engine::Point(0, 0.5f), engine::Point(126, y), 1);
    y -= 27;
    label(row, gbk("战力：") + std::to_string(player.getPower()), 16, kTextColour, engine::Point(0, 0.5f),
          engine::Point(126, y), 1);
    y -= 27;
    label(row, gbk("排名奖励："), 16, kTextColour, engine::Point(0, 0.5f), engine::Point(126, y), 1);
    y -= 16;
    engine::TtfLabel* gold = label(row, gbk("金币") + "+" + std::to_string(player.getGold()), 14, kTextColour,
                                   engine::Point(0, 0.5f), engine::Point(126, y), 1);
    // The faith text follows the gold text with a gap of 10. Gold text 60 wide puts it at 196, and
    // without a gold label it takes the gold's place at 126.
    const float after = gold != nullptr ? 126 + gold->getContentSize().width + 10 : 126;
    label(row, gbk("信仰") + "+" + std::to_string(player.getFaith()), 14, kTextColour, engine::Point(0, 0.5f),
          engine::Point(after, y), 1);
    if (engine::MenuItemSprite* challenge =
            button("ui/pvp/nui_pvp06.png", nullptr, nullptr, nullptr,
                   engine::ObjectCallback(this, &KPvpArenaChallengeLayer::onClickChallengeBtn))) {
        // The tag carries the challenger's index to onClickChallengeBtn, which checks it against
        // the list again before using it.
        challenge->setTag(index);
        challenge->setPosition(engine::Point(size.width - 72, 60));
        row->addChild(challenge, 2);
        // The button is drawn as part of the row, but it also has to join the group that was given
        // to the scroll list.
        m_pChallengerButtons->addItem(challenge);
    }
}

// ---- reports ---------------------------------------------------------------------------------

void KPvpArenaChallengeLayer::gARENA_UpdatePlayerArenaDetail() {
    refreshChanllengeCount();
    // The rewards of the rank the reply brings, when they are not the ones asked for.
    const int rank = m_pData->getArenaInfo().getCurRank();
    if (rank != m_nAskedRank) {
        m_nAskedRank = rank;
        KPvpData::sARENA_RequestRankingReward(rank);
    }
}

void KPvpArenaChallengeLayer::gARENA_NotifyArenaReport() {
    KPvpChallengeReport& reports = m_pData->getArenaInfo().getChallengeReport();
    // Only the newest batch gets rows, because the earlier reports already have theirs. With 12
    // reports and a last batch of 3, entries 9, 10 and 11 are added. The lower limit of 0 covers a
    // batch larger than what is stored.
    const int from = std::max(0, reports.getReportCount() - reports.getLastBatchCount());
    for (int i = from; i < reports.getReportCount(); ++i) addReportItem(reports.getReport(i));
    // The stored rank and tries can be out of date after a new battle, so the detail is asked for
    // again.
    KPvpData::sARENA_RequestPlayerArenaDetail();
}

void KPvpArenaChallengeLayer::gARENA_ResponseArenaDetail() {
    // Unlike gARENA_NotifyArenaReport this draws the whole store, so the old rows must go first or
    // they would appear twice.
    removeAllReportRows();
    KPvpChallengeReport& reports = m_pData->getArenaInfo().getChallengeReport();
    for (int i = 0; i < reports.getReportCount(); ++i) addReportItem(reports.getReport(i));
}

void KPvpArenaChallengeLayer::removeAllReportRows() {
    m_pReportButtons->removeAllItems();
    m_pReportList->removeAllNodes();
}

void KPvpArenaChallengeLayer::addReportItem(KPvpChallengeReport::ReportData* entry) {
    if (entry == nullptr) return;
    const engine::Size list = m_pReportList->getContentSize();
    // With the list at 480 x 240 a row is 460 x 48, so five rows are visible at once.
    const engine::Size size(list.width - 20, list.height / 5);
    const int most = m_pData->getArenaInfo().getChallengeReport().getReportCountMax();
    // The first row is dropped before the new one is added, so the count stays at the limit: 20
    // rows with a limit of 20 go to 19 and back to 20. A limit of 0 or less means no trimming.
    if (most > 0 && m_pReportList->getNodeCount() >= most) {
        // Its view button leaves the group with it.
        m_pReportList->removeNodeByIndex(0);
    }
    engine::MenuItem* row = engine::MenuItem::create();
    row->setContentSize(size);
    // The row stores the pointer, not a copy. The entry belongs to the report store and is not
    // freed with the row.
    row->setUserData(entry);
    m_pReportList->addNode(row);
    initUiReportItem(row, entry);
    float y = 0;
    // All rows are placed again, because removing the first one shifts the rest. Row 0 is at the
    // bottom and the newest on top: three rows sit at 0, 48 and 96.
    for (engine::Node* node : *m_pReportList->getNodes()) {
        node->setAnchorPoint(engine::Point(0, 0));
        node->setPosition(engine::Point(0, y));
        y += size.height;
    }
    m_pReportList->fixNodes();
}

void KPvpArenaChallengeLayer::initUiReportItem(engine::MenuItem* row, KPvpChallengeReport::ReportData* entry) {
    const engine::Size size = row->getContentSize();
    const float h = size.height;
    char icon[40];
    // Result 1 gives 1 | 2 = 3 and picks ui_pvp003.png. Any other result gives 0 | 2 = 2 and picks
    // ui_pvp002.png.
    std::snprintf(icon, sizeof icon, "ui/pvp/ui_pvp00%d.png", (entry->result == 1 ? 1 : 0) | 2);
    engine::Sprite* mark = KTOVRA::placeSprite(row, icon, engine::Point(0, 0.5f), engine::Point(16, h / 2), 1);
    // The text begins 2 after the mark: a mark 30 wide gives 16 + 30 + 2 = 48. Without a mark it
    // begins at 16.
    const float textX = mark != nullptr ? 16 + mark->getContentSize().width + 2 : 16;
    std::string text = KTOVRA::getSubStrForUTF8WithWidth(entry->text.c_str(), kReportTextSize,
                                                         static_cast<int>(kReportTextWidth));
    // Fewer bytes than the original means the text was cut, and only then are the dots added.
    if (text.size() < entry->text.size()) text += "...";
    label(row, text, kReportTextSize, kTextColour, engine::Point(0, 0.5f), engine::Point(textX, h / 2), 1);
    // The stripe follows a toggle instead of the row's index, so neighbouring rows keep
    // alternating when the oldest row is removed.
    if (m_bStripe) {
        if (engine::NineSliceSprite* stripe = engine::NineSliceSprite::create("ui/pvp/n_pvp27.png")) {
            stripe->setContentSize(engine::Size(478, h));
            stripe->setAnchorPoint(engine::Point(0.5f, 0.5f));
            stripe->setPosition(engine::Point(size.width / 2, h / 2));
            row->addChild(stripe, -1);
        }
    }
    m_bStripe = !m_bStripe;
    if (engine::MenuItemSprite* view =
            button("ui/pvp/n_pvp14.png", nullptr, "查看", "ui/n_fnt_font/anniu1.fnt",
                   engine::ObjectCallback(this, &KPvpArenaChallengeLayer::onClickPlaybackReport))) {
        // The button carries the entry itself and not its index, because an index would go stale
        // as the store changes. onClickPlaybackReport looks up the current index from it.
        view->setUserData(entry);
        view->setAnchorPoint(engine::Point(1, 0.5f));
        view->setPosition(engine::Point(size.width, h / 2));
        row->addChild(view, 2);
        m_pReportButtons->addItem(view);
    }
}

// ---- taps ------------------------------------------------------------------------------------

void KPvpArenaChallengeLayer::onClickChallengeBtn(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr || m_tTouchGuard.isDisable() || !KPvpVsAni::isStop()) return;
    const int index = item->getTag();
    // New data may have replaced the players while the old rows are still on screen, so the tag
    // can point past the end of the new list.
    if (index < 0 || index >= static_cast<int>(m_pData->getArenaInfo().getOtherPlayers().size())) return;
    popupVsPanel(index, false);
}

void KPvpArenaChallengeLayer::onClickPlaybackReport(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 11, 1, 6);
    // Comes before the battle check, so a tap is logged and the button briefly disabled even when
    // no replay opens.
    KTOVRA::DisableItem::create(sender, 1);
    if (!KPvpVsAni::isStop()) return;
    const int index = m_pData->getArenaInfo().getChallengeReport().indexOf(
        static_cast<KPvpChallengeReport::ReportData*>(item->getUserData()));
    // A negative index means the entry is not in the store, and then nothing is opened.
    if (index < 0) return;
    popupVsPanel(index, true);
}

void KPvpArenaChallengeLayer::popupVsPanel(int index, bool review) {
    KPvpData::Info& info = m_pData->getArenaInfo();
    // The index has two meanings: for a challenge it points into the other players, for a review
    // into the reports. The challenge path only sends the request and sets the status; the replay
    // path below also pushes the battle screen.
    if (!review) {
        const KPvpData::Player& player = info.getOtherPlayers()[static_cast<size_t>(index)];
        if (player.getId() < 0) return;
        const TOVRA::Role* role = TOVRA::Role::shareRole();
        // Names and jobs are filled in before the status becomes 1, so the animation does not
        // start with those of an earlier battle.
        KPvpVsAni::setSrcJob(role->m_nJob);
        KPvpVsAni::setSrcName(role->m_strName.getStlString());
        KPvpVsAni::setDstJob(player.getJob());
        KPvpVsAni::setDstName(player.getName());
        KPvpData::sARENA_ArenaChallenge(player.getId());
        KPvpVsAni::setStatus(1);
        return;
    }
    const KPvpChallengeReport::ReportData* entry = info.getChallengeReport().getReport(index);
    if (entry == nullptr || entry->srcId < 0) return;
    // A battle that does not read opens nothing: the battle screen would wait for it in vain
    // while the screen's buttons stay blocked.
    qorBattleReport* report = qorBattleReport::create();
    if (report == nullptr || !report->initWithData(entry->battleData)) {
        KTOVRA::popupNotify(gbk("战报无法回放").c_str());
        KPvpVsAni::setStatus(0);
        return;
    }
    KPvpVsAni::setSrcJob(entry->srcJob);
    KPvpVsAni::setSrcName(entry->srcName);
    KPvpVsAni::setDstJob(entry->dstJob);
    KPvpVsAni::setDstName(entry->dstName);
    // The report is put in the shared data before the battle layer is pushed, so it is already
    // there when that layer starts.
    qorSharedData::sharedData()->setBattleReport(report);
    qorGameMgr::sharedGameMgr()->pushLayer("qorBattleUI", 0, false);
    KPvpVsAni::setStatus(1);
}

void KPvpArenaChallengeLayer::onClickResetCdButton(engine::Object* /*sender*/) {
    if (m_tTouchGuard.isDisable() || !KPvpVsAni::isStop()) return;
    const std::optional<int32_t> price = m_pData->getArenaInfo().getCD().clearPrice();
    // Without a price there is nothing to ask the player to confirm, so no box opens and no reset
    // is sent.
    if (!price) {
        engine::log("KPvpArenaChallengeLayer: the cool-down has no clearing price; no reset is offered");
        return;
    }
    // The box holds this layer as its listener until it is answered, which is why the destructor
    // cancels that listener.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        format("花费%d钻石立即消除冷却时间", *price), 65539, this,
        notifymsg_selector(&KPvpArenaChallengeLayer::onResumeFromConfirmResetCd), 450, 300);
}

void KPvpArenaChallengeLayer::onResumeFromConfirmResetCd(int button) {
    m_tTouchGuard.setDisable(0);
    // Only button 2 confirms. Any other answer leaves the guard released and sends nothing.
    if (button != 2) return;
    KPvpData::sARENA_ResetArenaCD();
    // Blocks further challenge and reset taps while the request is under way. A message of sub
    // type 19 or 22, or a protocol error, lifts the guard early.
    m_tTouchGuard.setDisable(kGuardSeconds);
}

void KPvpArenaChallengeLayer::onClickBuyTimesButton(engine::Object* /*sender*/) {
    xpCopyEntranceEliteBuy* dialog = xpCopyEntranceEliteBuy::create();
    if (dialog == nullptr) return;
    // The dialog reports back through onClickConfirmBuyButton. As a child of this layer it goes
    // away with the screen.
    dialog->initCommon(engine::ObjectCallback(this, &KPvpArenaChallengeLayer::onClickConfirmBuyButton),
                       gbk("购买挑战次数"), m_pData->getArenaInfo().getChallengePrice(), -1);
    addChild(dialog, 10);
}

void KPvpArenaChallengeLayer::onClickConfirmBuyButton(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    // The number to buy comes in the tag of the control that was pressed, so the dialog has to set
    // that tag before it calls back.
    KPvpData::sARENA_BuyChallengeNum(item->getTag());
}

void KPvpArenaChallengeLayer::onClickAcceptAwardBtn(engine::Object* sender) {
    // No claim is sent while a battle is showing. Otherwise the request goes out first and the
    // pressed button is then disabled, so the same press is not repeated at once.
    if (!KPvpVsAni::isStop()) return;
    KPvpData::sARENA_ReceiveArenaReward();
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) item->setEnabled(false);
}

void KPvpArenaChallengeLayer::gARENA_ReceiveArenaRewardResult() {
    // The amounts are read after m_pData has taken in the result message, so the toast depends on
    // them still being there at that point.
    KPvpData::Info& info = m_pData->getArenaInfo();
    std::vector<std::string> lines;
    char line[64];
    if (info.getAwardGold() > 0) {
        std::snprintf(line, sizeof line, "%s +%d", gbk("金币").c_str(), info.getAwardGold());
        lines.push_back(line);
    }
    if (info.getAwardFaith() >= 0) {
        std::snprintf(line, sizeof line, "%s +%d", gbk("信仰").c_str(), info.getAwardFaith());
        lines.push_back(line);
    }
    kCommon::popupPropertyChangedToast(&lines, qorGameMgr::sharedGameMgr()->getSharedLayer(), nullptr);
}
