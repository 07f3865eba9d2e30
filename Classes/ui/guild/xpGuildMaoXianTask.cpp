/*
 * Builds the task page of the adventure hall and keeps it current from server replies. Replies
 * only store numbers, fill the cards and queue award texts; update() then writes the labels,
 * counts down to the next refresh and starts the award notices one after another. Entering the
 * stage sends a list request, and the list that comes back arms a single automatic request for
 * when its countdown ends. The page shares the notice in flight with the layer it flies on, so the
 * callback to this page must be cut before the page goes away.
 */
#include "ui/guild/xpGuildMaoXianTask.h"

#include <algorithm>

#include "COMMUNITY.h"
#include "engine/base/Array.h"
#include "engine/base/Clamp.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/clampToInt32.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guild/GuildRequest.h"
#include "ui/guild/xpGuildMaoXian.h"
#include "ui/guild/xpGuildMaoXianTaskDesc.h"

namespace {

const char* const kFrame = "ui/guild/n_gonghui6_01.png";
const char* const kPanel = "ui/guild/n_gonghui6.png";
const char* const kButtonImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kRewardNotice = "ui/guild/n_gonghui25.png";
const engine::Color3 kTextColour(253, 201, 120);
const float kFontSize = 18;
const float kFrameLength = 868;
const float kRefreshY = 320;
const float kCountY = 333;
const float kCardX = 29;
const float kCardStep = 213;
const float kCardY = 30;
const float kRewardFontSize = 18;

// Returns null when the label cannot be made, and initCommon() does not treat that as a failure;
// this is why update() tests both labels before writing to them.
engine::TtfLabel* textLine(engine::Node* parent, const engine::Point& anchor, const engine::Point& at) {
    engine::TtfLabel* label = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), kFontSize);
    if (label == nullptr) return nullptr;
    label->setColor(kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

// Both members are set before any init step can fail, so the destructor can release them even when
// create() deletes a half-built page.
xpGuildMaoXianTask::xpGuildMaoXianTask()
    : m_pVirtualMenu(qorUiVirtualMenu::create()), m_pCards(new engine::Array()) {
    m_pVirtualMenu->retain();
}

// The question box and the flying notice both hold a bare pointer to this page, so both are cut
// off first; an answer or a landing after this would otherwise call a deleted object.
xpGuildMaoXianTask::~xpGuildMaoXianTask() {
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    dropRewardNotice();
    m_pVirtualMenu->release();
    m_pCards->release();
}

xpGuildMaoXianTask* xpGuildMaoXianTask::create() {
    auto* page = new xpGuildMaoXianTask();
    if (!page->init() || !page->initCommon()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// A false return may leave the page partly built; create() then deletes the whole page, so nothing
// is undone here. Once it has returned true, all four cards exist.
bool xpGuildMaoXianTask::initCommon() {
    setTouchEnabled(true, false);
    qorScale2Sprite* frame = qorScale2Sprite::create(kFrame, qorScale2Sprite::kHorizontal);
    engine::Sprite* panel = engine::Sprite::create(kPanel);
    if (frame == nullptr || panel == nullptr) return false;
    frame->setLength(kFrameLength);
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(20, 20);
    addChild(frame);
    panel->setAnchorPoint(engine::Point(0, 0));
    // Cancels the frame's own offset of 20, so the panel's lower left corner falls on the page's
    // origin and the page can take the panel's size as its own.
    panel->setPosition(-20, -20);
    frame->addChild(panel);
    const float q = panel->getContentSize().width;
    setContentSize(panel->getContentSize());

    m_pRefreshButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("刷新"), kButtonFont,
        engine::ObjectCallback(this, &xpGuildMaoXianTask::onShuaXin), true, 1, 2);
    if (m_pRefreshButton == nullptr) return false;
    m_pRefreshButton->setAnchorPoint(engine::Point(0, 0));
    m_pRefreshButton->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::createWithItem(m_pRefreshButton);
    menu->setPosition(50, kRefreshY);
    panel->addChild(menu);
    const engine::Size button = m_pRefreshButton->getContentSize();
    // The menu starts at x 50, so width + 65 leaves a gap of 15 after the button; half the
    // button's height with a vertical anchor of 0.5 centres the text on it.
    m_pRefreshTimeLabel = textLine(panel, engine::Point(0, 0.5f),
                                   engine::Point(button.width + 65, button.height / 2 + kRefreshY));
    // Anchored at its right edge, 50 short of the panel's right side, so a longer count grows to
    // the left.
    m_pCountLabel = textLine(panel, engine::Point(1, 0), engine::Point(q - 50, kCountY));

    for (int i = 0; i < kCards; ++i) {
        xpGuildMaoXianTaskDesc* card = xpGuildMaoXianTaskDesc::create(i);
        if (card == nullptr) return false;
        card->setAnchorPoint(engine::Point(0, 0));
        // The cards stand at x 29, 242, 455 and 668.
        card->setPosition(kCardX + kCardStep * i, kCardY);
        panel->addChild(card);
        m_pCards->addObject(card);
    }
    return true;
}

xpGuildMaoXianTaskDesc* xpGuildMaoXianTask::getCard(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pCards->count())) return nullptr;
    return static_cast<xpGuildMaoXianTaskDesc*>(m_pCards->objectAtIndex(static_cast<unsigned int>(index)));
}

// The cards keep their former contents until the reply arrives.
void xpGuildMaoXianTask::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    xpGuildMaoXian::rCOMMUNITY_GetCommunityTaskList();
}

// Clearing the received mark keeps a countdown left from this visit from sending a second request
// beside the one onEnter() makes.
void xpGuildMaoXianTask::onExit() {
    unscheduleUpdate();
    m_bListReceived = false;
    m_rewardTexts.clear();
    dropRewardNotice();
    qorUiTouchLayer::onExit();
}

bool xpGuildMaoXianTask::touchBegan(engine::Touch* touch) {
    m_pVirtualMenu->touchBegan(touch);
    return true;
}

void xpGuildMaoXianTask::touchEnded(engine::Touch* touch) {
    m_pVirtualMenu->touchEnded(touch);
}

void xpGuildMaoXianTask::update(float dt) {
    (void)dt;
    if (m_pCountLabel != nullptr) {
        const std::string count = qorUtil::atu_rtStr("今日剩余冒险任务:") +
                                  qorUtil::intTostring(m_nRemainTask) + "/" +
                                  qorUtil::intTostring(m_nTotalTask);
        m_pCountLabel->setString(count.c_str());
    }
    // The clock is in milliseconds and the refresh time in seconds. With a server time of 60 the
    // stored value is 63, so 10000 ms after the list came 53 is left. Before the first list both
    // stored values are 0 and the result can be far below zero, hence the clamp and the floor
    // below.
    m_nRefreshRemain = engine::clampToInt(m_nRefreshTime - (qorUtil::getCurrentTime() - m_dListTime) / 1000);
    if (m_nRefreshRemain < 1) {
        m_nRefreshRemain = 0;
        // One automatic request per list received.
        if (m_bListReceived) {
            // Cleared before asking, since this branch runs every frame while the countdown stands
            // at 0; only the next list sets it again.
            m_bListReceived = false;
            xpGuildMaoXian::rCOMMUNITY_GetCommunityTaskList();
        }
    }
    if (m_pRefreshTimeLabel != nullptr)
        m_pRefreshTimeLabel->setString(qorUtil::formatTime(m_nRefreshRemain).c_str());
    if (!m_rewardTexts.empty() && !m_bRewardShowing) showNextReward();
}

// Puts the front text on a plate and lets it fly. The notice is added to the shared layer, not to
// this page, so it can outlive the page's time on the stage.
void xpGuildMaoXianTask::showNextReward() {
    engine::Node* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    engine::Sprite* plate = engine::Sprite::create(kRewardNotice);
    // Leaves before the text is taken from the queue and before the showing mark is set, so
    // update() tries the same text again on the next frame.
    if (root == nullptr || plate == nullptr) return;
    const std::string text = qorServerText::cut(m_rewardTexts.front());
    m_rewardTexts.pop_front();
    const engine::Size size = plate->getContentSize();
    qorHyperTextLayer* rich = qorHyperTextLayer::create(text.c_str(), static_cast<int>(size.width),
                                                        qorUtil::getFontNameChinese(), kRewardFontSize, true);
    engine::Node* holder = engine::Node::create();
    // The holder takes the text's size and is centred on the plate, which keeps the text in the
    // middle whatever its height.
    holder->setContentSize(rich->getContentSize());
    holder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    holder->setPosition(size.width / 2, size.height / 2);
    rich->setAnchorPoint(engine::Point(0, 0));
    rich->setPosition(0, 0);
    holder->addChild(rich);
    plate->addChild(holder);

    qorSpeFlySprite* notice = qorSpeFlySprite::create();
    notice->initWithNode(plate, engine::Point(0, 0));
    notice->setQorSpeActionAniPlayHandler(this, speaction_selector(&xpGuildMaoXianTask::showRewardIng));
    const engine::Size win = qorUtil::getWinSize();
    notice->setPosition(win.width / 2, win.height / 2);
    root->addChild(notice);
    m_pRewardNotice = notice;
    // Keeps the pointer valid for dropRewardNotice() even if the layer lets the notice go first;
    // showRewardIng() or dropRewardNotice() gives this hold back.
    m_pRewardNotice->retain();
    m_bRewardShowing = true;
}

// Called by the notice itself when its flight ends. Clearing the mark lets the next update() start
// the following text.
void xpGuildMaoXianTask::showRewardIng() {
    m_bRewardShowing = false;
    if (m_pRewardNotice != nullptr) {
        m_pRewardNotice->release();
        m_pRewardNotice = nullptr;
    }
}

// Does nothing to the flight itself: the notice stays on the shared layer, and only the callback
// and this page's hold on it end. Harmless when no notice is flying.
void xpGuildMaoXianTask::dropRewardNotice() {
    m_bRewardShowing = false;
    if (m_pRewardNotice == nullptr) return;
    m_pRewardNotice->setEndCallBack(nullptr, nullptr);
    m_pRewardNotice->release();
    m_pRewardNotice = nullptr;
}

void xpGuildMaoXianTask::gCOMMUNITY_SendCommunityTaskList(COMMUNITY_SendCommunityTaskList* message) {
    if (message == nullptr) return;
    // Off until a row proves otherwise, so an empty list or one without an offered task leaves the
    // button disabled.
    if (m_pRefreshButton != nullptr) m_pRefreshButton->setEnabled(false);
    m_bListReceived = true;
    const DynArray<int>& ids = message->getTaskId();
    const DynArray<int>& types = message->getTypeId();
    const DynArray<std::string>& names = message->getTaskName();
    const DynArray<signed char>& qualities = message->getQualityType();
    const DynArray<int>& multiples = message->getMultiple();
    const DynArray<signed char>& states = message->getState();
    const DynArray<int>& finishTimes = message->getFinishTime();
    const DynArray<int>& contributes = message->getContribute();
    const DynArray<signed char>& rewardTypes = message->getRewardType();
    const DynArray<int>& rewardValues = message->getRewardValue();
    const DynArray<int>& finishTokens = message->getFinishToken();
    m_nRemainTask = message->getRemainTask();
    m_nTotalTask = message->getTotalTask();
    // A negative time counts as none: the page asks again after the margin.
    m_nRefreshTime = TOVRA::clampToInt32(int64_t(std::max(0, message->getRefreshTime())) + kRefreshMargin);
    // The countdown runs from the arrival of the list, on the same clock update() reads, so the
    // server's clock plays no part.
    m_dListTime = qorUtil::getCurrentTime();

    // If one array holds three entries and the others four, three rows are used, which keeps every
    // index below in range.
    const int rows = GuildRequest::rowCount(
        "32/52", {ids.length(), types.length(), names.length(), qualities.length(), multiples.length(),
                  states.length(), finishTimes.length(), contributes.length(), rewardTypes.length(),
                  rewardValues.length(), finishTokens.length()});
    for (int i = 0; i < std::min(rows, kCards); ++i) {
        _GuildMaoXianTaskDesc task;
        task.taskId = ids[i];
        task.typeId = types[i];
        task.taskName = names[i];
        task.qualityType = qualities[i];
        task.multiple = multiples[i];
        task.state = states[i];
        task.finishTime = finishTimes[i];
        task.contribute = contributes[i];
        task.rewardType = rewardTypes[i];
        task.rewardValue = rewardValues[i];
        task.finishToken = finishTokens[i];
        // No null test is needed: i stays below kCards, and a page whose cards could not all be
        // made is never handed out.
        getCard(i)->initCommon(task);
        if (task.state == xpGuildMaoXianTaskDesc::kStateOffered && m_pRefreshButton != nullptr) {
            m_pRefreshButton->setEnabled(true);
        }
    }
}

// Only queues the texts; update() shows them. Texts that arrive while the page is off the stage
// wait until it enters again.
void xpGuildMaoXianTask::gCOMMUNITY_AwardCommunityTaskOk(COMMUNITY_AwardCommunityTaskOk* message) {
    if (message == nullptr) return;
    const DynArray<std::string>& texts = message->getRewardItems();
    for (int i = 0; i < texts.length(); ++i) m_rewardTexts.push_back(texts[i]);
}

// Replaces the total, while the next function adds to its number. Both hold until the next task
// list overwrites them, and the label follows on the next update().
void xpGuildMaoXianTask::updateCurDayTaskNum(int number) {
    m_nTotalTask = number;
}

void xpGuildMaoXianTask::updateCurRemainTaskNum(int number) {
    // With 3 left and a number of 1 the result is 4; the sum is made in 64 bits so that it is
    // clamped instead of overflowing.
    m_nRemainTask = TOVRA::clampToInt32(int64_t(m_nRemainTask) + number);
}

// Sends nothing itself; the request waits for the answer. With a price of 20 the question reads
// "是否花费20钻石刷新任务?". The box keeps this page as its listener, which the destructor withdraws.
void xpGuildMaoXianTask::onShuaXin(engine::Object* sender) {
    (void)sender;
    const std::string question =
        std::string("是否花费") + qorUtil::intTostring(m_nRefreshToken) + "钻石刷新任务?";
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtStr(question.c_str()), kNotifyShowBoxOkCancel | kNotifyShowCheckBox, this,
        notifymsg_selector(&xpGuildMaoXianTask::onConfrimedShuaXin));
}

void xpGuildMaoXianTask::onConfrimedShuaXin(int result) {
    if (result == kNotifyAnswerOk) xpGuildMaoXian::rCOMMUNITY_RefreshCommunityTaskList();
}
