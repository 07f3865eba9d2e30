/*
 * Builds the heads-up layer's children once in init and then keeps them in step with the role by
 * polling: update copies the role's figures through updateDisplay and acts on two pending
 * requests, the role's changed reward icons and the static chat button state. Touches on the head
 * panel, the main menu and the chat button share one handler, onMenuHandle, which picks the action
 * by the node's tag. Server messages are registered for in onEnter and given up in onExit. The
 * head panel, menu, bar and chat button may be null, so the methods that use them check first.
 */
#include "scene/CQMainSceneLayer.h"

#include "REWARD.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "scene/CQFuncMenuLayer.h"
#include "scene/CQMainAttribute.h"
#include "scene/CQMainMenuLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/ChatManager.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/role/xpRolePropertyChangeEffect.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/worldmap/xpWorldMapManagement.h"

namespace {

constexpr int kRewardMainType = 12;
constexpr int kIconShowSubType = 9;
constexpr int kFloatingText = 1;
constexpr int kTipsZ = 127997;
constexpr int kEffectZ = 127998;
constexpr int kChatLayerZ = 5;
constexpr int kChatBadgeZ = -200;
// Seven lines cut the bar into eight parts; init divides the length by 8, so a change here needs
// that divisor changed too.
constexpr int kDividers = 7;
constexpr float kBarY = 9;

const char* const kScreenName = "CQMainSceneLayer";

}  // namespace

// Static, so a request can be left while no heads-up layer exists, and the next one to run update
// carries it out.
int CQMainSceneLayer::mChatShowState = 0;

CQMainSceneLayer* CQMainSceneLayer::create() {
    CQMainSceneLayer* layer = new CQMainSceneLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CQMainSceneLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    const int width = static_cast<int>(getContentSize().width);
    const engine::ObjectCallback handler(this, &CQMainSceneLayer::onMenuHandle);

    engine::Menu* chatMenu = engine::Menu::create();
    chatMenu->setPosition(engine::Point(0, 0));
    addChild(chatMenu);

    m_pHeadPanel = CQMainAttribute::create();
    if (m_pHeadPanel != nullptr) {
        m_pHeadPanel->setPosition(engine::Point(0, 0));
        m_pHeadPanel->setMenuHandler(handler);
        addChild(m_pHeadPanel, 1);
    }
    m_pMainMenu = CQMainMenuLayer::create();
    if (m_pMainMenu != nullptr) {
        m_pMainMenu->setPosition(engine::Point(0, 0));
        m_pMainMenu->setMenuHandler(handler);
        addChild(m_pMainMenu, 3);
    }

    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (role->m_pEquipTipsNode == nullptr) {
        role->m_pEquipTipsNode = xpEquipmentTipsNode::create();
        if (role->m_pEquipTipsNode != nullptr) role->m_pEquipTipsNode->retain();
    }
    if (role->m_pEquipTipsNode != nullptr) {
        // The role keeps and retains this node across heads-up layers. A node has one parent at a
        // time, so it is taken from an earlier layer before it is added here; passing false keeps
        // its running actions, which a cleanup would end.
        role->m_pEquipTipsNode->removeFromParentAndCleanup(false);
        addChild(role->m_pEquipTipsNode, kTipsZ);
    }
    // The effect node hangs on the shared root and not on this layer, so hiding this layer does
    // not hide it. It is moved only when its parent is a different node.
    if (engine::Node* effects =
            xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()
                ->getEffectNode()) {
        if (qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer()) {
            if (effects->getParent() != root) {
                effects->removeFromParentAndCleanup(false);
                root->addChild(effects, kEffectZ);
            }
        }
    }

    // The experience bar: a left cap, then the bar to the window's right edge
    // cut into eight parts.
    if (engine::Sprite* cap = engine::Sprite::create("ui/main/n_gongneng49_02.png")) {
        cap->setAnchorPoint(engine::Point(1, 0.5f));
        const int capWidth = static_cast<int>(cap->getContentSize().width);
        // The offsets below take the bar's own origin as its middle. With a width of 1000 and a
        // cap of 20 the length is 980, the bar stands at x = 20 + 490 = 510, and the cap's right
        // edge at -490 inside it, which is x = 20 on the layer: the cap fills 0 to 20 and the bar
        // the rest.
        const int length = static_cast<int>(width - cap->getContentSize().width);
        cap->setPosition(engine::Point(static_cast<float>(-length / 2), 0));
        qorUiProgessBar* bar = qorUiProgessBar::create();
        if (bar != nullptr &&
            bar->initWith("ui/main/n_gongneng49_01.png", static_cast<float>(length),
                          "ui/main/n_gongneng49_04.png", static_cast<float>(length), engine::Point(0, 0))) {
            bar->setPosition(engine::Point(static_cast<float>(capWidth + length / 2), kBarY));
            for (int i = 1; i <= kDividers; ++i) {
                // The division by 8 is done in whole numbers: a length of 980 gives parts of 122,
                // lines from -368 to 364, and a last part 4 wider than the others.
                if (engine::Sprite* divider = engine::Sprite::create("ui/main/n_gongneng49_03.png")) {
                    divider->setPosition(
                        engine::Point(static_cast<float>(-length / 2 + (length / 8) * i), 0));
                    bar->addChild(divider);
                }
            }
            bar->addChild(cap, 1);
            addChild(bar);
            m_pExpBar = bar;
        }
    }

    m_pChatItem = CQCommonClass::createMenuItemForButton("ui/main/chat.png", "ui/main/chat.png", nullptr,
                                                         nullptr, handler, false, 0);
    if (m_pChatItem != nullptr) {
        chatMenu->addChild(m_pChatItem);
        m_pChatItem->setAnchorPoint(engine::Point(0, 0));
        m_pChatItem->setPosition(engine::Point(0, kChatY));
        m_pChatItem->setTag(kChatTag);
        m_pChatBadge = engine::Sprite::create("ui/chat/n_gongneng51.png");
        if (m_pChatBadge != nullptr) {
            m_pChatBadge->setAnchorPoint(engine::Point(0, 0));
            m_pChatBadge->setPosition(engine::Point(m_pChatItem->getContentSize().width / 2, 9));
            m_pChatItem->addChild(m_pChatBadge, kChatBadgeZ);
        }
    }
    return true;
}

std::vector<std::string> CQMainSceneLayer::pictures() {
    return {"ui/main/nui_touxiang1.png",   "animate/huoyan/huoyan/flame.png", "ui/main/nui_touxiang3.png",
            "ui/main/nui_touxiang2.png",   "ui/main/ui_zhujiemian22.png",     "ui/main/ui_zhujiemian17.png",
            "ui/main/n_gongneng24.png",    "ui/main/ui_zhujiemian06.png",     "ui/main/ui_zhujiemian26.png",
            "ui/main/ui_zhujiemian27.png", "animate/renwu/renwu/effect.png",  "ui/icon/goal.png",
            "ui/icon/activity.png",        "ui/icon/daily.png",               "ui/icon/arena.png",
            "ui/icon/elitecopy.png",       "ui/icon/mall.png",                "ui/icon/moneyTree.png",
            "ui/icon/reward.png",          "ui/icon/recharge.png",            "ui/icon/randomTask.png",
            "ui/icon/assistant.png",       "ui/icon/attribute.png",           "ui/icon/rank.png",
            "ui/icon/task.png",            "ui/icon/system.png",              "ui/main/n_gongneng49_01.png",
            "ui/main/n_gongneng49_02.png", "ui/main/n_gongneng49_03.png",     "ui/main/n_gongneng49_04.png",
            "ui/main/chat.png",            "ui/chat/n_gongneng51.png",        "mainscene/ui/menu_chat.png",
            "mainscene/ui/sel_menu_chat.png"};
}

std::vector<std::string> CQMainSceneLayer::screenPictures() {
    // Those most screens share first, then the bag's, the mercenaries', the skills', the daily
    // routine's and the task list's own.
    return {"ui/renwushuxing/n_renwushuxing13.png", "ui/n_gongyong/n_jiemian01.png", "ui/n_fnt_font/anniu1.png",
            "ui/n_fnt_font/zhubiaoti.png",          "ui/n_fnt_font/xinxi3.png",      "ui/beibao/n_beibao05.png",
            "ui/yongbing/n_yongbing36.png",         "ui/n_fnt_font/fubiaoti6.png",   "ui/renwushuxing/n_tianfu6.png",
            "ui/beibao/n_beibao01.png",             "ui/yongbing/n_yongbing43.png",  "ui/jineng/x_jnmianban07.png",
            "ui/routine/n_richang4.png",            "ui/commoncopy/n_fuben05.png"};
}

void CQMainSceneLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    // The other screens' pictures are asked for once the layer's own first frame is drawn (its
    // second update): that frame has the picture workers and the cores to itself.
    m_nUpdatesSinceEnter = 0;
    scheduleUpdate();
    // onExit takes back the same selector, target and main type, so a change here has to be made
    // there too.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&CQMainSceneLayer::handleSegmentFunc), this, kRewardMainType, 0);
    if (!TOVRA::Role::shareRole()->m_bFirstGuideDone) {
        xpGuideManagement::sharedXpGuideManagement()->addFirstGuideLayer();
    }
}

CQMainSceneLayer::~CQMainSceneLayer() {
    setChatMsgBg(nullptr);
    setChatLayer(nullptr);
}

void CQMainSceneLayer::setChatLayer(engine::Layer* layer) {
    // The new window is retained before the old one is released. When the same window comes again,
    // this order keeps its count above zero in between.
    if (layer != nullptr) layer->retain();
    if (m_pChatLayer != nullptr) m_pChatLayer->release();
    m_pChatLayer = layer;
}

void CQMainSceneLayer::setChatMsgBg(engine::Node* node) {
    if (node != nullptr) node->retain();
    if (m_pChatMsgBg != nullptr) m_pChatMsgBg->release();
    m_pChatMsgBg = node;
}

void CQMainSceneLayer::onExit() {
    // The chat window is let go with the layer: a later login makes a new one.
    setChatLayer(nullptr);
    qorUiTouchLayer::onExit();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&CQMainSceneLayer::handleSegmentFunc), this, kRewardMainType);
    unscheduleUpdate();
}

void CQMainSceneLayer::setVisible(bool visible) {
    engine::Node::setVisible(visible);
}

void CQMainSceneLayer::update(float /*dt*/) {
    // The counter goes 0, 1, 2 and stops: the first update only counts, the second asks for the
    // pictures, and from the third on the left test fails before the increment. So each onEnter
    // asks once.
    if (m_nUpdatesSinceEnter < 2 && ++m_nUpdatesSinceEnter == 2) {
        engine::Textures::getInstance().decodeAhead(screenPictures());
    }
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // Cleared before the rebuild, so a change flagged during it is seen in the next frame. Several
    // messages between two frames end in one call here.
    if (role->m_bRewardIconChanged) {
        role->m_bRewardIconChanged = false;
        updateIconState(role->m_arrRewardIconShow);
    }
    updateDisplay();
    // While hidden, the layer still refreshes its figures but neither drives the tutorial nor
    // shows level changes.
    if (isVisible()) {
        xpGuideManagement::sharedXpGuideManagement()->updateGuide();
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()->showLevelInfo();
    }
    // Requests 1 and 3 move on to 2 and 0 as soon as the slide has started, so a slide begins once
    // per request; left at 1, it would be stopped and restarted each frame. In 0 and 2 nothing
    // happens.
    if (mChatShowState == 1) {
        showChatMenuItem();
        mChatShowState = 2;
    } else if (mChatShowState == 3) {
        hideChatMenuItem();
        mChatShowState = 0;
    }
}

void CQMainSceneLayer::openScreen(const char* name, bool fade, bool hideFirst) {
    // None of this class's methods makes the layer visible again, so a screen opened with
    // hideFirst depends on a setVisible(true) from elsewhere.
    if (hideFirst) setVisible(false);
    qorGameMgr::sharedGameMgr()->pushLayer(name, 0, fade);
}

void CQMainSceneLayer::onMenuHandle(engine::Object* item) {
    if (qorSharedData::sharedData()->getBattleMaster() != nullptr) return;
    auto* node = dynamic_cast<engine::Node*>(item);
    if (node == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    switch (node->getTag()) {
        case 100:
            openScreen("xpBeiBao", true, false);
            break;
        case 101:
            openScreen("xpSkillLayer", true, false);
            break;
        case 102:
            openScreen("xpZhuangBei", true, false);
            break;
        case 103:
            openScreen("xpBeiBao", true, false);
            break;
        case 104:
            // A missing list and an empty one are treated alike: a floating text and no screen.
            if (role->getMercenaryList() == nullptr || role->getMercenaryList()->count() == 0) {
                NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("你暂时没有佣兵!"), kFloatingText);
            } else {
                openScreen("xpYongBing", true, false);
            }
            break;
        case 105:
            // A guild id of 0 or below counts as no guild and opens the list; an id of 7, say,
            // opens the guild's main screen.
            openScreen(role->m_nGuildId > 0 ? "KGuildMainLayer" : "KGuildListLayer", true, true);
            break;
        case 106:
            openScreen("KStanceLayer", false, false);
            break;
        case 107:
            openScreen("qorAppTaskLayer", true, false);
            break;
        case 108:
            xpWorldMapManagement::sharedXpWorldMapManagement()->setBautoLoad(false);
            openScreen("xpWorldMap", true, false);
            break;
        case 109:
            openScreen("KRandomTask", true, false);
            break;
        case 110:
            openScreen("xpSystem", true, false);
            break;
        case 112:
            openScreen("KRankLayer", true, false);
            break;
        case 113:
            openScreen("KAssistantLayer", true, false);
            break;
        case 300:
            openScreen("xpCheckIn", true, true);
            break;
        case 301:
            openScreen("xpActivity", true, true);
            break;
        case 302:
            openScreen("KRoutineLayer", true, true);
            break;
        case 304:
            openScreen("KPvpArenaChallengeLayer", false, false);
            break;
        case 305:
            requestGoHome();
            break;
        case 306:
            openScreen("KTaskGoalLayer", true, true);
            break;
        case 307:
            openScreen("KMysteryShop", true, true);
            break;
        case 308:
            NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("此功能暂未开放!"), kFloatingText);
            break;
        case 309:
            openScreen("xpFirstChargeLayer", true, true);
            // The flag is cleared as soon as the screen is opened, whatever the player does there;
            // tag 310 does the same.
            setFuncNotifyFlag(309, false);
            break;
        case 310:
            openScreen("xpSevenDays", true, true);
            setFuncNotifyFlag(310, false);
            break;
        case 311:
            TOVRA::Role::autoSearchByMainTask();
            break;
        case 312:
            openScreen("xpMail", true, true);
            break;
        case 313:
            // The chat window hangs on the shared root layer, so hiding this layer leaves it
            // showing.
            setVisible(false);
            openChatLayer();
            break;
        case 314:
            if (m_pMainMenu != nullptr) m_pMainMenu->setCurrExclamationState(false);
            openScreen("xpVipLayer", true, true);
            break;
        case 316:
            openScreen("JAwardPanel", true, false);
            break;
        case 317:
            openScreen("xpVipChongZhi", true, false);
            break;
        case 318:
            xpCopyEntrance::rINSTANCE_GetChapterCopies(200, 1);
            break;
        case 319:
            openScreen("KWorldBossCheckLayer", true, false);
            break;
        case 320:
            openScreen("KMoneyTreeLayer", true, false);
            break;
        default:
            break;  // 111, 303, 315, the main button 114, the stamina button 201 and the rest
    }
}

bool CQMainSceneLayer::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kRewardMainType ||
        message->getSubType() != kIconShowSubType) {
        return false;
    }
    // The numbers alone do not prove the class: a message numbered 12/9 that is of another type is
    // passed on as well, instead of being read as reward states.
    auto* iconShow = dynamic_cast<REWARD_IconShow*>(message);
    if (iconShow == nullptr) return false;
    gREWARD_IconShow(iconShow);
    return true;
}

void CQMainSceneLayer::gREWARD_IconShow(REWARD_IconShow* message) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // The states go to the role before the menu is reset, because the rebuild reads them from
    // there; the other order could show the previous ones. Kept on the role, they also outlive
    // this layer. The flag makes update run updateIconState as well.
    role->m_arrRewardIconShow = message->getShow();
    role->m_bRewardIconChanged = true;
    CQFuncMenuLayer::resetMenuItem();
}

void CQMainSceneLayer::updateIconState(const DynArray<signed char>& /*states*/) {
    // The function icon menu reads the role's states when it rebuilds.
    CQFuncMenuLayer::resetMenuItem();
}

void CQMainSceneLayer::updateDisplay() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (m_pHeadPanel != nullptr) {
        m_pHeadPanel->setName(role->m_strName.getStlString());
        m_pHeadPanel->setVip(role->m_nVipLevel);
        m_pHeadPanel->setLevel(role->getLevel());
        m_pHeadPanel->setGold(role->m_nGold);
        m_pHeadPanel->setDiamond(role->m_nDiamond);
        m_pHeadPanel->setWarPotential(role->m_nPower);
        m_pHeadPanel->setPhysicalStrength(role->m_nFatigue, role->m_nMaxFatigue);
    }
    // In a copy (type not 0) the mail state is left as it was; the first update after the copy
    // corrects it.
    if (m_pMainMenu != nullptr && qorSharedData::sharedData()->m_nCopyType == 0) {
        m_pMainMenu->setCurrMailState(role->m_nNewMailCount > 0);
    }
    setExperience(role->m_nExp, role->m_nMaxExp);
}

void CQMainSceneLayer::refreshAttribute() {
    // The cast gives null when the layer found under that name is of another class, and then
    // nothing is refreshed.
    if (auto* hud = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer(kScreenName))) {
        hud->updateDisplay();
    }
}

void CQMainSceneLayer::setExperience(int exp, int expNeeded) {
    // Skips the bar when the pair is the same as last time, since update comes here each frame.
    // The members start at 0 and 1, so a first call with 0 of 1 is skipped too.
    if (exp == m_nLastExp && expNeeded == m_nLastExpNeeded) return;
    if (m_pExpBar != nullptr && expNeeded > 0) {
        // The product is made in 64 bits: 30,000,000 times 100 is 3,000,000,000, more than a
        // 32-bit int holds. For example, 250 of 1000 gives 25000 / 1000 = 25 percent.
        m_pExpBar->setPercent(static_cast<float>(static_cast<long long>(exp) * 100) /
                              static_cast<float>(expNeeded));
    }
    // Remembered even when the bar was not touched: with expNeeded 0 the old percentage stays
    // until a different pair arrives.
    m_nLastExp = exp;
    m_nLastExpNeeded = expNeeded;
}

void CQMainSceneLayer::initMenuItem(int kind) {
    if (m_pMainMenu == nullptr) return;
    xpGuideManagement::sharedXpGuideManagement()->setMenuItem(TOVRA::Role::shareRole()->m_nMainTaskProgress);
    m_pMainMenu->initMenuItem(kind);
}

void CQMainSceneLayer::openMainMenu() {
    if (m_pMainMenu != nullptr) m_pMainMenu->setMainMenuState(1);
}

void CQMainSceneLayer::closeMeinMenu() {
    if (m_pMainMenu != nullptr) m_pMainMenu->setMainMenuState(0);
}

void CQMainSceneLayer::addMainMenuItem(int tag) {
    // Entries are added on an ordinary map only (copy type 0); a request made in a copy is
    // dropped, not kept for later.
    if (qorSharedData::sharedData()->m_nCopyType == 0 && m_pMainMenu != nullptr)
        m_pMainMenu->addMainMenuItem(tag);
}

engine::Point CQMainSceneLayer::getMenuItemPositionByTag(int tag) {
    // (0, 0) stands for no menu as well as for no entry, so a caller cannot tell the two apart.
    return m_pMainMenu != nullptr ? m_pMainMenu->getMenuItemWorldPoint(tag) : engine::Point(0, 0);
}

engine::MenuItem* CQMainSceneLayer::getMenuItemByTag(int tag) {
    return m_pMainMenu != nullptr ? m_pMainMenu->getMenuItemByTag(tag) : nullptr;
}

bool CQMainSceneLayer::getMenuBgMoving() const {
    return m_pMainMenu != nullptr && m_pMainMenu->getMenuMoving();
}

void CQMainSceneLayer::setFuncNotifyFlag(int funcId, bool on) {
    // The set is this layer's own record, kept even when there is no function icon menu;
    // getFuncNotifyFlag reads it and not the icon. Setting a flag twice or clearing one that is
    // not set changes nothing in it.
    if (on) {
        m_setNotifyFuncs.insert(funcId);
    } else {
        m_setNotifyFuncs.erase(funcId);
    }
    if (m_pMainMenu != nullptr && m_pMainMenu->getFuncMenu() != nullptr) {
        m_pMainMenu->getFuncMenu()->setFuncNotifyFlag(funcId, on);
    }
}

void CQMainSceneLayer::setMenuItemVisibleForCopy(bool inCopy) {
    if (m_pHeadPanel != nullptr) {
        // Hidden only in a copy of type 1: in a copy of type 2 the panel stays while the main menu
        // is hidden.
        m_pHeadPanel->setVisible(!(inCopy && qorSharedData::sharedData()->m_nCopyType == 1));
    }
    // On the way into a copy the slide is only requested and starts at the next update; on the way
    // out it is started at once. With the menu open (state 1) the chat button then slides out
    // instead of in.
    if (inCopy) {
        mChatShowState = 1;
    } else if (m_pMainMenu != nullptr && m_pMainMenu->getMainMenuState() == 1) {
        hideChatMenuItem();
    } else {
        showChatMenuItem();
    }
    if (m_pMainMenu != nullptr) m_pMainMenu->setVisible(!inCopy);
}

void CQMainSceneLayer::hideChatMenuItem() {
    if (m_pChatItem == nullptr) return;
    // A slide still running the other way would go on setting the position, so it is stopped
    // first, and the new one starts from wherever the button is.
    m_pChatItem->stopAllActions();
    // The target is twice the button's height below the edge: a height of 60 gives y = -120, and
    // since the anchor is the lower left corner its top ends at -60, out of sight.
    m_pChatItem->runAction(engine::MoveTo::create(
        kChatSlideSeconds,
        engine::Point(m_pChatItem->getPosition().x, -2 * m_pChatItem->getContentSize().height)));
}

void CQMainSceneLayer::showChatMenuItem() {
    if (m_pChatItem == nullptr) return;
    m_pChatItem->stopAllActions();
    // Returns to the height init gave it, fast at first and slowing towards the end, while hiding
    // moves at an even pace.
    m_pChatItem->runAction(engine::EaseExponentialOut::create(
        engine::MoveTo::create(kChatSlideSeconds, engine::Point(m_pChatItem->getPosition().x, kChatY))));
}

void CQMainSceneLayer::openBeibaoLayer() {
    // Opens the same screen as tag 100, but without the battle master test in onMenuHandle.
    qorGameMgr::sharedGameMgr()->pushLayer("xpBeiBao", 0, true);
}

void CQMainSceneLayer::openChatLayer() {
    CQChatLayer* chat = ChatManager::shareChatManager()->getChat();
    // Stored first, even when null: that releases the window of the last call.
    setChatLayer(chat);
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (chat == nullptr || root == nullptr) return;
    // A window that already has a parent is not added again; it only gets its opening action once
    // more.
    if (chat->getParent() == nullptr) root->addChild(chat, kChatLayerZ);
    KTOVRA::RunActOfDlgIn(chat);
}

void CQMainSceneLayer::requestGoHome() {
    // Static, so it needs no heads-up layer; tag 305 ends here too. The stored data is dropped
    // before the instance is ended, so it is already gone when that is handled.
    qorSharedData::sharedData()->setAutoTransData(nullptr);
    xpCopyEntrance::rINSTANCE_OverCurInstance();
}
