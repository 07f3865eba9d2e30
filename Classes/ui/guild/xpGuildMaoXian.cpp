/*
 * Runs the adventure hall: a frame with two tabs, an info panel, and a task page and an
 * offer-reward page that take turns as child of the background. Both pages are made once, held
 * until the hall ends and swapped by the tab handlers, which also set the flag that update reads.
 * Entering the stage registers the message handler and asks for the task info; the reply fills the
 * level, price and daily numbers, and update writes the texts to the labels. An upgrade goes from
 * question to request to reply and then asks for the task info again.
 */
#include "ui/guild/xpGuildMaoXian.h"

#include <string>

#include "COMMUNITY.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/IQorMenuItemDelegate.h"
#include "ui/base/qorComMenuItemDelegate.h"
#include "ui/base/xpOperLog.h"
#include "ui/guild/GuildRequest.h"
#include "ui/guild/GuildScreenFrame.h"
#include "ui/guild/KGuildMainLayer.h"
#include "ui/guild/KGuildOfferRewardNode.h"
#include "ui/guild/xpGuildMaoXianTask.h"
#include "ui/klib/KTOVRA.h"

namespace {

const char* const kMainScreen = "CQMainSceneLayer";
const char* const kBackPlate = "ui/yongbing/n_yongbing13.png";
const char* const kOrnament = "ui/n_gongyong/n_jiemian04.png";
const char* const kBackground = "ui/renwushuxing/n_renwushuxing13.png";
const char* const kCloseButton = "ui/n_gongyong/n_jiemian07.png";
const char* const kReturnButton = "ui/n_gongyong/n_jiemian08.png";
const char* const kInfoPanel = "ui/guild/n_gonghui5.png";
const char* const kTitlePlate = "ui/guild/n_gonghui20_02_1.png";
const char* const kTitleFont = "ui/n_fnt_font/anniu7.fnt";
const char* const kLevelFont = "ui/n_fnt_font/xinxi2.fnt";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kTabImage = "ui/renwushuxing/n_renwushuxing06.png";
const char* const kTabSelectedImage = "ui/renwushuxing/n_renwushuxing07.png";
const char* const kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";
const float kOrnamentXs[] = {46, 299, 450, 800};
const engine::Color3 kInfoColour(253, 201, 120);
const float kInfoFontSize = 18;
const float kInfoX = 195;
const float kInfoYs[] = {88, 58, 28};
const engine::Point kPageAt(9, 9);

// The operation reported by the task tab: area 2, screen 1.
const unsigned char kOperLog[] = {2, 1, 0, 0};

// Takes a reference of the hall's own, so that a page survives while it has no parent; the
// destructor gives it back. Null passes through for the caller to check.
template <typename T>
T* held(T* made) {
    if (made != nullptr) made->retain();
    return made;
}

}  // namespace

xpGuildMaoXian* xpGuildMaoXian::create() {
    auto* hall = new xpGuildMaoXian();
    if (!hall->init() || !hall->initCommon()) {
        // When initCommon fails because a page could not be made, that page's pointer is null,
        // hence the checks in the destructor.
        delete hall;
        return nullptr;
    }
    hall->autorelease();
    return hall;
}

xpGuildMaoXian::~xpGuildMaoXian() {
    // The question of onLevelUp may still be open when the hall goes; its answer would otherwise
    // be delivered to a destroyed object.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    if (m_pTaskPage != nullptr) m_pTaskPage->release();
    if (m_pOfferRewardPage != nullptr) m_pOfferRewardPage->release();
}

bool xpGuildMaoXian::initCommon() {
    m_pTaskPage = held(xpGuildMaoXianTask::create());
    m_pOfferRewardPage = held(KGuildOfferRewardNode::create());
    if (m_pTaskPage == nullptr || m_pOfferRewardPage == nullptr) return false;
    // Set once for both pages, since each is later added to the same background.
    m_pTaskPage->setPosition(kPageAt);
    m_pOfferRewardPage->setPosition(kPageAt);
    setTouchEnabled(true, true);

    engine::Node* container = engine::Node::create();
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    container->setPosition(0, 0);
    addChild(container);
    if (engine::Sprite* plate =
            KTOVRA::placeSprite(container, kBackPlate, engine::Point(0, 0), engine::Point(8, 5))) {
        for (float x : kOrnamentXs)
            KTOVRA::placeSprite(plate, kOrnament, engine::Point(0, 0), engine::Point(x, 520));
    }
    m_pBackground = KTOVRA::placeSprite(container, kBackground, engine::Point(0, 0), engine::Point(0, 0));
    // Unlike the back plate, the background is required: the tabs, the corner buttons and the
    // current page are all its children.
    if (m_pBackground == nullptr) return false;
    const float w = m_pBackground->getContentSize().width;
    const float h = m_pBackground->getContentSize().height;
    // With the size known, the middle anchor puts the centre of the container on the hall's
    // origin. A background 900 wide reaches from -450 to 450 there, and the hall itself is moved
    // to the window's centre at the end.
    container->setContentSize(m_pBackground->getContentSize());

    const struct {
        const char* caption;  // GBK
        void (xpGuildMaoXian::*callback)(engine::Object*);
    } tabs[] = {
        {"冒险任务", &xpGuildMaoXian::onClickDownTask},
        {"公会悬赏", &xpGuildMaoXian::onClickDownXuanShang},
    };
    m_pTabControl = CQTabControl::create();
    for (int i = 0; i < 2; ++i) {
        engine::MenuItemSprite* tab = CQCommonClass::createMenuItemByFnt(
            kTabImage, kTabSelectedImage, qorUtil::atu_rtBuf(tabs[i].caption), kTabFont,
            engine::ObjectCallback(this, tabs[i].callback), nullptr);
        if (tab == nullptr) return false;
        tab->setAnchorPoint(engine::Point(0, 0));
        // The tag is the index in the table: 0 for the tasks, 1 for the offer rewards.
        tab->setTag(i);
        m_pTabControl->addChild(tab);
    }
    // Aligning comes after the loop because both tabs must be in the control to be laid out.
    m_pTabControl->autoAlignItemsHorizontallyWithPadding(7);
    m_pTabControl->setPosition(108, h - 67);
    m_pBackground->addChild(m_pTabControl);

    const struct {
        const char* picture;
        void (xpGuildMaoXian::*callback)(engine::Object*);
        float x;
    } corners[] = {
        {kCloseButton, &xpGuildMaoXian::onClose, w - 56},
        {kReturnButton, &xpGuildMaoXian::onReturn, 56},
    };
    for (const auto& corner : corners) {
        engine::MenuItemSprite* button =
            GuildScreenFrame::imageButton(corner.picture, engine::ObjectCallback(this, corner.callback));
        if (button == nullptr) return false;
        button->setPosition(corner.x, h - 40);
        engine::Menu* menu = engine::Menu::createWithItem(button);
        menu->setPosition(0, 0);
        m_pBackground->addChild(menu);
    }
    buildInfoPanel(container, w, h);

    // The first tab without the click sound; then the report of the tab once more.
    auto* first = dynamic_cast<engine::MenuItem*>(m_pTabControl->getChildren().front());
    setQorMenuItemDelegate(first, nullptr);
    m_pTabControl->setSelected(first);
    setQorMenuItemDelegate(first, qorComMenuItemDelegate::sharedComMenuItemDelegate());
    // Also makes sure that the task page is shown: if the selection above has already added it,
    // the parent check ends this call right after the report.
    onClickDownTask(nullptr);

    const engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
    return true;
}

void xpGuildMaoXian::buildInfoPanel(engine::Node* container, float width, float height) {
    engine::Sprite* panel = KTOVRA::placeSprite(container, kInfoPanel, engine::Point(0.5f, 1),
                                                engine::Point(width / 2, height - 70));
    // The panel is optional: without it the hall still opens, the labels stay unset and update
    // passes over them.
    if (panel == nullptr) return;
    if (engine::Sprite* plate =
            KTOVRA::placeSprite(panel, kTitlePlate, engine::Point(0.5f, 0.5f), engine::Point(98, 70))) {
        plate->setScale(0.8f);
        if (auto* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("冒险大厅"), kTitleFont)) {
            title->setAnchorPoint(engine::Point(0.5f, 1));
            title->setPosition(plate->getContentSize().width / 2, 32);
            plate->addChild(title);
        }
    }
    // Pointers to the members, so that one loop can fill all three; a label that cannot be made is
    // skipped and its member is left as it was.
    engine::TtfLabel** lines[] = {&m_pInfoLabel1, &m_pInfoLabel2, &m_pInfoLabel3};
    // These texts only stand until the first update, which overwrites all three lines.
    const char* const firstTexts[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        engine::TtfLabel* label =
            engine::TtfLabel::create(firstTexts[i], qorUtil::getFontNameChinese(), kInfoFontSize);
        if (label == nullptr) continue;
        label->setColor(kInfoColour);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(kInfoX, kInfoYs[i]);
        panel->addChild(label);
        *lines[i] = label;
    }
    // Empty until update writes the level, which it does only on the task tab; on the other tab
    // the last text stays.
    m_pLevelLabel = engine::BitmapFontLabel::create("", kLevelFont);
    if (m_pLevelLabel != nullptr) {
        m_pLevelLabel->setPosition(815, 92);
        panel->addChild(m_pLevelLabel);
    }
    const char* button = KTOVRA::getResSmallButton();
    m_pLevelUpButton = CQCommonClass::createMenuItemForButton(
        button, button, button, qorUtil::atu_rtBuf("升级大厅"), kButtonFont,
        engine::ObjectCallback(this, &xpGuildMaoXian::onLevelUp), true, 1, 2);
    if (m_pLevelUpButton == nullptr) return;
    m_pLevelUpButton->setAnchorPoint(engine::Point(0.5f, 0));
    m_pLevelUpButton->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::createWithItem(m_pLevelUpButton);
    menu->setPosition(panel->getContentSize().width - 89, 5);
    panel->addChild(menu);
}

// Lines count from 1, not 0; a number outside 1 to 3 gives null.
engine::TtfLabel* xpGuildMaoXian::getInfoLabel(int line) const {
    switch (line) {
        case 1:
            return m_pInfoLabel1;
        case 2:
            return m_pInfoLabel2;
        case 3:
            return m_pInfoLabel3;
        default:
            return nullptr;
    }
}

// ---- stage ----

void xpGuildMaoXian::onEnter() {
    qorUiMenuScreenLayer::onEnter();
    // Registered before the request below goes out, so that its reply finds a handler.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpGuildMaoXian::handleSegmentFunc), this, GuildRequest::kMainCommunity, 0);
    // Asked on each entry, so a hall that comes back to the stage does not go on showing old
    // numbers.
    rCOMMUNITY_GetTaskInfo(TOVRA::Role::shareRole()->m_nGuildId);
}

void xpGuildMaoXian::onExit() {
    // Must name the same selector, object and main type as the registration in onEnter; otherwise
    // messages would still reach a hall that is off the stage.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpGuildMaoXian::handleSegmentFunc), this, GuildRequest::kMainCommunity);
    qorUiMenuScreenLayer::onExit();
}

void xpGuildMaoXian::update(float dt) {
    (void)dt;
    // The texts are built anew on each call, so the tab handlers and the replies only change
    // fields and never touch these labels. With m_nCurrentTaskNum at 5, the second line of the
    // task tab ends in "5次".
    std::string texts[3];
    if (m_bTaskTab) {
        if (m_pLevelLabel != nullptr) {
            const std::string level = qorUtil::intTostring(m_nLevel) + "级";
            m_pLevelLabel->setString(qorUtil::atu_rtBuf(level.c_str()));
        }
        texts[0] = qorUtil::atu_rtStr("冒险大厅建筑等级越高,每日可接任务次数越多");
        texts[1] = qorUtil::atu_rtStr(
            (std::string("当前效果:每日可接任务次数为") + qorUtil::intTostring(m_nCurrentTaskNum) + "次")
                .c_str());
        texts[2] = qorUtil::atu_rtStr(
            (std::string("下级效果:每日可接任务次数为") + qorUtil::intTostring(m_nNextTaskNum) + "次")
                .c_str());
    } else {
        // The returned buffers are valid only until the frame ends; the assignment to std::string
        // copies them at once.
        texts[0] = KGuildOfferRewardNode::getString01();
        texts[1] = KGuildOfferRewardNode::getString02();
        texts[2] = KGuildOfferRewardNode::getString03();
    }
    engine::TtfLabel* lines[] = {m_pInfoLabel1, m_pInfoLabel2, m_pInfoLabel3};
    for (int i = 0; i < 3; ++i) {
        if (lines[i] != nullptr) lines[i]->setString(texts[i].c_str());
    }
}

// ---- replies ----

bool xpGuildMaoXian::handleSegmentFunc(AbstractData* message) {
    // The result tells whether the message was the hall's. Subtypes such as 62, 64 and 71 fall
    // through to false; the offer-reward page has a handler of its own for them.
    if (message == nullptr || message->getMainType() != GuildRequest::kMainCommunity) return false;
    switch (message->getSubType()) {
        case 48:
            // A message of another class becomes null in the cast, and the hall's own two handlers
            // return on null without changing anything.
            gCOMMUNITY_TaskUpgradeOk(dynamic_cast<COMMUNITY_TaskUpgradeOk*>(message));
            return true;
        case 50:
            gCOMMUNITY_GetTaskInfoOk(dynamic_cast<COMMUNITY_GetTaskInfoOk*>(message));
            return true;
        case 52:
            // Passed on even while the other tab is open: the page is held by the hall, and
            // initCommon fails without it, so the pointer is valid here.
            m_pTaskPage->gCOMMUNITY_SendCommunityTaskList(
                dynamic_cast<COMMUNITY_SendCommunityTaskList*>(message));
            return true;
        case 75:
            m_pTaskPage->gCOMMUNITY_AwardCommunityTaskOk(
                dynamic_cast<COMMUNITY_AwardCommunityTaskOk*>(message));
            return true;
        default:
            return false;
    }
}

void xpGuildMaoXian::gCOMMUNITY_GetTaskInfoOk(COMMUNITY_GetTaskInfoOk* message) {
    if (message == nullptr) return;
    // Lets onLevelUp tell a price that has arrived from one that is not known yet.
    m_bTaskInfoReceived = true;
    m_nLevel = message->getLevel();
    m_nUpgradeMoney = message->getUpgradeMoney();
    m_nCurrentTaskNum = message->getCurrentTaskNum();
    m_nNextTaskNum = message->getNextTaskNum();
    m_nRefreshToken = message->getRefreshToken();
    // The page gets its copies here, also when it is not on the background at the moment.
    m_pTaskPage->setRefreshToken(m_nRefreshToken);
    m_pTaskPage->updateCurDayTaskNum(m_nCurrentTaskNum);
}

void xpGuildMaoXian::gCOMMUNITY_TaskUpgradeOk(COMMUNITY_TaskUpgradeOk* message) {
    if (message == nullptr) return;
    m_pTaskPage->updateCurRemainTaskNum(1);
    // The new level, its price and the daily numbers come with the next task info.
    rCOMMUNITY_GetTaskInfo(TOVRA::Role::shareRole()->m_nGuildId);
}

// ---- buttons ----

void xpGuildMaoXian::onClickDownTask(engine::Object* sender) {
    (void)sender;
    // Stands before the check below, so a click on the tab is reported even when its page is
    // already open.
    xpOperLog::sharedXpOperLog()->clientOperLog(kOperLog[0], kOperLog[1], kOperLog[2], kOperLog[3]);
    // Having a parent is the sign that the page is shown. A repeated click must stop here, since a
    // node with a parent must not be added a second time.
    if (m_pTaskPage->getParent() != nullptr || m_pBackground == nullptr) return;
    // The false leaves out the cleanup, as the page is to come back; the reference taken in
    // initCommon keeps it alive meanwhile.
    if (m_pOfferRewardPage->getParent() != nullptr) m_pOfferRewardPage->removeFromParentAndCleanup(false);
    m_bTaskTab = true;
    m_pBackground->addChild(m_pTaskPage);
}

void xpGuildMaoXian::onClickDownXuanShang(engine::Object* sender) {
    (void)sender;
    // The mirror image of onClickDownTask, but without an operation report.
    if (m_pOfferRewardPage->getParent() != nullptr || m_pBackground == nullptr) return;
    if (m_pTaskPage->getParent() != nullptr) m_pTaskPage->removeFromParentAndCleanup(false);
    m_bTaskTab = false;
    // Coming on the stage makes the page ask for its list, so no request is needed here.
    m_pBackground->addChild(m_pOfferRewardPage);
}

void xpGuildMaoXian::onClose(engine::Object* sender) {
    (void)sender;
    qorGameMgr::sharedGameMgr()->popLayerAtOnce(kName, true);
}

void xpGuildMaoXian::onReturn(engine::Object* sender) {
    // The pop may destroy the hall, so from here on the code uses the screen manager and constants
    // but no member.
    onClose(sender);
    qorGameMgr* screens = qorGameMgr::sharedGameMgr();
    screens->pushLayer(KGuildMainLayer::kName, 0, true);
    screens->setLayerVisable(kMainScreen, false);
}

void xpGuildMaoXian::onLevelUp(engine::Object* sender) {
    (void)sender;
    // Before the first task info there is no price to ask about, so the click is ignored.
    if (!m_bTaskInfoReceived) return;
    // A price of 0 is how the highest level is recognised; there is then nothing to buy and no
    // question is put.
    if (m_nUpgradeMoney == 0) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("不能再升了,已经是最大等级!"),
                                                           kNotifyShowString);
        return;
    }
    const std::string question = "花费" + qorUtil::intTostring(m_nUpgradeMoney) + "公会资金升级冒险大厅";
    // Passing this as the listener is what makes the cancelling call in the destructor necessary.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtStr(question.c_str()), kNotifyShowBoxOkCancel | kNotifyShowCheckBox, this,
        notifymsg_selector(&xpGuildMaoXian::onConfirmedLevelUp));
}

void xpGuildMaoXian::onConfirmedLevelUp(int result) {
    // Any other answer sends nothing. No field changes on OK either: request 47 is followed by
    // reply 48, whose handler sends 49, and reply 50 brings the new level and price.
    if (result == kNotifyAnswerOk) rCOMMUNITY_TaskUpgrade();
}

// ---- requests ----

int xpGuildMaoXian::rCOMMUNITY_TaskUpgrade() {
    // The number is the subtype under which the request is sent; the request methods here hand the
    // result of send back to the caller.
    return GuildRequest::send<COMMUNITY_TaskUpgrade>(47, true);
}

int xpGuildMaoXian::rCOMMUNITY_GetTaskInfo(int guildId) {
    // The lambda fills in the request and captures guildId by reference, so it has to run before
    // send returns; the same holds for the task id in the requests below.
    return GuildRequest::send<COMMUNITY_GetTaskInfo>(
        49, true, [&](COMMUNITY_GetTaskInfo& request) { request.setCommunityId(guildId); });
}

int xpGuildMaoXian::rCOMMUNITY_GetCommunityTaskList() {
    return GuildRequest::send<COMMUNITY_GetCommunityTaskList>(51, true);
}

int xpGuildMaoXian::rCOMMUNITY_RefreshCommunityTaskList() {
    return GuildRequest::send<COMMUNITY_RefreshCommunityTaskList>(53, true);
}

int xpGuildMaoXian::rCOMMUNITY_AcceptCommunityTask(int taskId) {
    return GuildRequest::send<COMMUNITY_AcceptCommunityTask>(
        58, true, [&](COMMUNITY_AcceptCommunityTask& request) { request.setTaskId(taskId); });
}

int xpGuildMaoXian::rCOMMUNITY_FinishCommunityTask(int taskId) {
    return GuildRequest::send<COMMUNITY_FinishCommunityTask>(
        59, true, [&](COMMUNITY_FinishCommunityTask& request) { request.setTaskId(taskId); });
}

// The matching reply has subtype 75, not the next number as with 47 and 48; handleSegmentFunc
// gives it to the task page.
int xpGuildMaoXian::rCOMMUNITY_AwardCommunityTask(int taskId) {
    return GuildRequest::send<COMMUNITY_AwardCommunityTask>(
        60, true, [&](COMMUNITY_AwardCommunityTask& request) { request.setTaskId(taskId); });
}
