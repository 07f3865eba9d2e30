/*
 * Shows the guild's offer rewards as scrolling rows, each with two percentages and an action, and
 * below them the award of the selected row. Each message goes to the shared guild data first, and
 * the rows are then drawn from its records, not from the message. The task id links everything: it
 * is the tag of a row and of its button, and the selection kept in the shared data. Sending a
 * request or opening a question sets a touch lock, which a state change, an error, an answer or
 * its running out lifts. Activation and quick reward are sent only after a confirmed question.
 */
#include "ui/guild/KGuildOfferRewardNode.h"

#include <string>
#include <vector>

#include "COMMUNITY.h"
#include "engine/draw/ProgressNode.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/guild/GuildRequest.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"

namespace {

const char* const kBackground = "ui/guild/n_gonghui6.png";
const char* const kListFrame = "ui/guild/n_gonghui6_02.png";
const char* const kAwardCaption = "ui/guild/n_gonghui24_01.png";
const char* const kActivityBar = "ui/guild/n_gonghui17_03.png";
const char* const kRewardBar = "ui/guild/n_gonghui17_02.png";
const char* const kRowFrame = "ui/guild/n_gonghui17_04.png";
const char* const kNoAction = "ui/guild/n_gonghui17_07.png";
const char* const kButtonImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu6.fnt";
const char* const kNumberFont = "ui/n_fnt_font/xinxi6.fnt";
const char* const kAwardSound = "sound/yinxiao5.mp3";
const engine::Color3 kRuleColour(127, 127, 119);
const float kListHeight = 256;
const float kRowHeight = 69;
const float kRowWidth = 857;
const engine::Point kAwardAt(650, 68);
const engine::Point kActionAt(780, 34);

// GBK.
const char* const kRules[] = {
    "☆：一个已激活的【公会悬赏】一日只能【参与】一次！",
    "☆：只有【参与】了的玩家才能领取相应的【悬赏奖励】！",
    "☆：【悬赏度】达到100%后才能领取【悬赏奖励】！",
};

// These are the values of a record's action field. The captions below are found by action - 1, so
// both lists must keep the same order.
enum Action { kNone = 0, kActivate = 1, kJoin = 2, kQuickReward = 3, kTakeReward = 4 };

// The button captions of actions 1 to 4 (GBK).
const char* const kActionCaptions[] = {"激活", "参与", "快速悬赏", "领奖"};

std::string picture(const char* stem, int number) {
    // A stem ending in 17_0 with number 5 gives 17_05.png, so this naming holds for one digit
    // only.
    return std::string(stem) + std::to_string(number) + ".png";
}

// Adds a bar and its number to a row and returns the number label. Null means that something could
// not be made; the bar may already be in the row by then.
engine::Node* addPercent(engine::Node* row, const char* bar, int percent, float y, int tag, float numberY) {
    engine::Sprite* sprite = engine::Sprite::create(bar);
    if (sprite == nullptr) return nullptr;
    engine::ProgressNode* progress = engine::ProgressNode::create(sprite);
    if (progress == nullptr) return nullptr;
    progress->setType(engine::ProgressNode::Type::Bar);
    // The midpoint at the left and a change rate of 1 in x and 0 in y make the bar grow from left
    // to right at full height: 35 shows the left 35 percent of the picture.
    progress->setMidpoint(engine::Point(0, 0));
    progress->setBarChangeRate(engine::Point(1, 0));
    progress->setAnchorPoint(engine::Point(0, 1));
    progress->setPosition(122, y);
    progress->setPercentage(static_cast<float>(percent));
    progress->setTag(tag);
    row->addChild(progress);
    const std::string number = qorUtil::intTostring(percent) + "％";
    engine::BitmapFontLabel* label =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(number.c_str()), kNumberFont);
    if (label == nullptr) return nullptr;
    // Anchored at its right edge, so the percent signs line up at x 420 whether the number has one
    // digit or three.
    label->setAnchorPoint(engine::Point(1, 0.5f));
    label->setPosition(420, numberY);
    row->addChild(label);
    return label;
}

}  // namespace

KGuildOfferRewardNode::KGuildOfferRewardNode()
    : m_pGuildData(KGuildData::retainData()),
      m_pRowItems(KUiMenuItems::create()),
      m_pButtonItems(KUiMenuItems::create()) {
    // The node keeps its own reference to both collections, since it clears and refills them long
    // after init; the destructor releases them.
    m_pRowItems->retain();
    m_pButtonItems->retain();
}

KGuildOfferRewardNode::~KGuildOfferRewardNode() {
    // An open question holds this node as its listener. It is cancelled first, so that a later
    // answer does not call into a deleted node.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    m_pRowItems->release();
    m_pButtonItems->release();
    m_pGuildData->release();
}

KGuildOfferRewardNode* KGuildOfferRewardNode::create() {
    auto* page = new KGuildOfferRewardNode();
    if (!page->init()) {
        // Deleted directly, because the node is handed to autorelease only once init has
        // succeeded.
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool KGuildOfferRewardNode::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(false, false);
    engine::Sprite* background = engine::Sprite::create(kBackground);
    engine::Sprite* frame = engine::Sprite::create(kListFrame);
    KChatJsonNode* rules = KChatJsonNode::create(600, 6, 18, kRuleColour);
    m_pOfferList = KUiScrollLayer::create();
    // All parts are checked before one of them is added, so a failure leaves no half-built page.
    if (background == nullptr || frame == nullptr || rules == nullptr || m_pOfferList == nullptr)
        return false;
    const engine::Size size = background->getContentSize();
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    setContentSize(size);
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    addChild(background);

    m_pOfferList->setContentSize(engine::Size(size.width - 48, kListHeight));
    // The list's top edge lies 28 below the top of the page; its lower edge follows from the list
    // height of 256.
    m_pOfferList->setPosition(24, size.height - 28 - kListHeight);
    // Rows and buttons are kept in separate collections, so that a row's button can be replaced
    // while the row itself stays.
    m_pOfferList->addMenuItems(m_pRowItems);
    m_pOfferList->addMenuItems(m_pButtonItems);
    addChild(m_pOfferList);
    // Read only after the size and position are set, since the frame and the rules below are
    // placed from this box.
    const engine::Rect list = m_pOfferList->boundingBox();

    frame->setAnchorPoint(engine::Point(0.5f, 1));
    frame->setPosition(size.width / 2, list.getMinY());
    // Stretched in x only, so the frame is as wide as the page whatever the width of its picture.
    frame->setScaleX(size.width / frame->getContentSize().width);
    addChild(frame, -100);

    std::string ruleText;
    for (const char* rule : kRules) {
        // The newline goes in front of each rule but the first, so none is left at the end.
        if (!ruleText.empty()) ruleText += "\n";
        ruleText += qorUtil::atu_rtStr(rule);
    }
    // The rules are the one optional part: if their text cannot be built, the page opens without
    // them.
    if (rules->initWithString(ruleText)) {
        rules->setAnchorPoint(engine::Point(0, 1));
        rules->setPosition(list.getMinX() + 8, list.getMinY() - 12);
        addChild(rules);
    }

    m_pAwardNode = engine::Node::create();
    m_pAwardNode->setPosition(kAwardAt);
    addChild(m_pAwardNode);
    return true;
}

void KGuildOfferRewardNode::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    // The handler is registered before the two requests below, so that their replies find it. The
    // list stays empty until the reward list arrives and initUiList fills it.
    GuildRequest::listen(this, &KGuildOfferRewardNode::netProtocolCallback);
    if (m_pOfferList != nullptr) m_pOfferList->removeAllNodes();
    m_pGuildData->sCOMMUNITY_GetCommunityRewardList();
    m_pGuildData->sCOMMUNITY_GetCommunityRewardActionList();
}

void KGuildOfferRewardNode::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KGuildOfferRewardNode::update(float dt) {
    // Counts the lock down, so that a request without a reply does not block the buttons for good.
    m_disableTouch.runtime(dt);
}

// ---- replies ----

bool KGuildOfferRewardNode::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // Done before the switch for every message, because the handlers below read the records that
    // this call updates.
    m_pGuildData->netProtocolCallback(message);
    bool taken = false;
    if (message->getMainType() == GuildRequest::kMainCommunity) {
        switch (message->getSubType()) {
            case 62:
                // The cast gives null for an object of another class. The handlers return on null,
                // yet the message still counts as taken.
                gCOMMUNITY_SendCommunityRewardList(dynamic_cast<COMMUNITY_SendCommunityRewardList*>(message));
                taken = true;
                break;
            case 64:
                gCOMMUNITY_RewardStateChange(dynamic_cast<COMMUNITY_RewardStateChange*>(message));
                taken = true;
                break;
            case 71:
                gCOMMUNITY_AwardCommunityRewardOk(dynamic_cast<COMMUNITY_AwardCommunityRewardOk*>(message));
                taken = true;
                break;
            default:
                break;
        }
    }
    if (KTOVRA::isProtocolError(message)) m_disableTouch.setDisable(0);
    return taken;
}

void KGuildOfferRewardNode::gCOMMUNITY_SendCommunityRewardList(void* message) {
    if (message == nullptr) return;
    initUiList();
}

void KGuildOfferRewardNode::gCOMMUNITY_RewardStateChange(void* message) {
    if (message == nullptr) return;
    // Only the row of the changed task is refilled; the rest of the list and the award area stay
    // as they are.
    updateUiList(static_cast<COMMUNITY_RewardStateChange*>(message)->getTaskId());
    m_disableTouch.setDisable(0);
}

void KGuildOfferRewardNode::gCOMMUNITY_AwardCommunityRewardOk(void* message) {
    if (message == nullptr) return;
    // Plays the sound and leaves the touch lock alone. The row changes when a state change for the
    // task comes in.
    qorAudio::sharedEngine()->playEffect(kAwardSound, false);
}

void KGuildOfferRewardNode::gCOMMUNITY_SendCommunityRewardActionList(void* message) {
    if (message == nullptr) return;
    // A negative id makes updateUiList refill every row.
    updateUiList(-1);
}

// ---- rows ----

void KGuildOfferRewardNode::initUiList() {
    if (m_pOfferList == nullptr) return;
    m_pOfferList->removeAllNodes();
    m_pRowItems->removeAllItems();
    m_pButtonItems->removeAllItems();
    // A reference into the shared data: assigning to it changes the selection that the other
    // methods read. It is reset first, so an empty list ends with -1 and a blank award area.
    int& selected = m_pGuildData->m_nSelectedRewardTaskId;
    selected = -1;
    engine::Size rowSize(kRowWidth, kRowHeight);
    // Room for three rows with equal gaps.
    const int gap = static_cast<int>((m_pOfferList->getContentSize().height - kRowHeight * 3) / 4);
    const std::vector<KGuildData::OfferReward>& records = m_pGuildData->m_offerRewards;
    for (size_t i = 0; i < records.size(); ++i) {
        engine::MenuItem* row = engine::MenuItem::create();
        initItem(row, &records[i], i == 0);
        if (i == 0) {
            selected = records[i].taskId;
            // The first row's real size replaces the constant, and later rows are spaced by it.
            // initItem sets that size, so it must run before this line.
            rowSize = row->getContentSize();
        }
        row->setAnchorPoint(engine::Point(0, 1));
        // Rows go downwards from 0. With a height of 69 and a gap of 12 they start at 0, -81 and
        // -162.
        row->setPosition(0, -(rowSize.height + gap) * static_cast<float>(i));
        m_pOfferList->addNode(row);
        m_pRowItems->addItem(row);
    }
    m_pOfferList->fixNodesWithPadding(gap);
    initUiMainBn();
    initUiAwardDes();
}

// Fills a new row or refills an old one from its record. A part that cannot be made ends the work
// there, and the row keeps what it has got so far. A null record leaves the row untouched.
void KGuildOfferRewardNode::initItem(engine::MenuItem* row, const KGuildData::OfferReward* record,
                                     bool selected) {
    if (row == nullptr || record == nullptr) return;
    row->setCallback(engine::ObjectCallback(this, &KGuildOfferRewardNode::onClickListItem));
    row->removeAllChildrenWithCleanup(true);
    // The row's old button is still in the button collection under this tag. It must leave before
    // the new one is added, or each refill would leave another dead button behind.
    m_pButtonItems->removeItemByTag(record->taskId);
    row->setTag(record->taskId);

    engine::Sprite* background =
        engine::Sprite::create(picture("ui/guild/n_gonghui17_0", selected ? 5 : 1).c_str());
    if (background == nullptr) return;
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    row->addChild(background);
    row->setContentSize(background->getContentSize());

    const int kind = KGuildData::getOfferRewardTaskIndex(qorUtil::uta_rtBuf(record->taskName.c_str()));
    // A task name that is not known gives a row with its background only: no icon, no percentages
    // and no button.
    if (kind < 0) return;
    engine::Sprite* icon = engine::Sprite::create(picture("ui/guild/n_gonghui18_0", kind + 1).c_str());
    if (icon == nullptr) return;
    icon->setPosition(82, 38);
    row->addChild(icon);
    // The two bars are 30 apart and so are their numbers. The separate tags let each bar be found
    // again in the row.
    if (addPercent(row, kActivityBar, record->vitality, 61, kActivityBarTag, 50) == nullptr) return;
    if (addPercent(row, kRewardBar, record->reward, 31, kRewardBarTag, 20) == nullptr) return;
    engine::Sprite* frame = engine::Sprite::create(kRowFrame);
    if (frame == nullptr) return;
    frame->setPosition(166, 35);
    row->addChild(frame);

    engine::Node* element = nullptr;
    // A record without an action shows a picture in the button's place. A value outside 0 to 4
    // shows nothing there.
    if (record->action == kNone) {
        element = engine::Sprite::create(kNoAction);
    } else if (record->action >= kActivate && record->action <= kTakeReward) {
        // The caption index is one less than the action: action 3, the quick reward, takes caption
        // 2.
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(kActionCaptions[record->action - 1]),
            kButtonFont, engine::ObjectCallback(this, &KGuildOfferRewardNode::onClickListBn), false, 0, 2);
        if (button != nullptr) m_pButtonItems->addItem(button);
        element = button;
    }
    if (element == nullptr) return;
    element->setPosition(kActionAt);
    // onClickListBn reads the task from this tag, and the removal at the start of a refill finds
    // the button by it.
    element->setTag(record->taskId);
    row->addChild(element);
}

void KGuildOfferRewardNode::updateUiList(int taskId) {
    if (m_pOfferList == nullptr) return;
    const std::vector<engine::Node*> rows = *m_pOfferList->getNodes();
    for (engine::Node* node : rows) {
        const int tag = node->getTag();
        // With taskId 7 only the row tagged 7 passes; with -1 the first test is false and all rows
        // pass. A row whose record is gone gets a null record and keeps its old look.
        if (taskId >= 0 && taskId != tag) continue;
        initItem(dynamic_cast<engine::MenuItem*>(node), m_pGuildData->getOfferReward(tag),
                 tag == m_pGuildData->m_nSelectedRewardTaskId);
    }
    initUiMainBn();
}

void KGuildOfferRewardNode::selectTask(int taskId) {
    // Stored first, because the award area drawn at the end reads the selection from the shared
    // data.
    m_pGuildData->m_nSelectedRewardTaskId = taskId;
    if (m_pOfferList != nullptr) {
        const std::vector<engine::Node*> rows = *m_pOfferList->getNodes();
        for (engine::Node* node : rows) {
            const KGuildData::OfferReward* record = m_pGuildData->getOfferReward(node->getTag());
            // All rows are refilled, not just the new one, so that the formerly selected row loses
            // its highlighted background.
            if (record != nullptr)
                initItem(dynamic_cast<engine::MenuItem*>(node), record, record->taskId == taskId);
        }
    }
    initUiMainBn();
    initUiAwardDes();
}

void KGuildOfferRewardNode::initUiAwardDes() {
    if (m_pAwardNode == nullptr) return;
    // Cleared before the checks, so that no selection, a missing record or unreadable award text
    // leaves the area blank instead of showing an old award.
    m_pAwardNode->removeAllChildrenWithCleanup(true);
    const int selected = m_pGuildData->m_nSelectedRewardTaskId;
    if (selected < 0) return;
    const KGuildData::OfferReward* record = m_pGuildData->getOfferReward(selected);
    if (record == nullptr) return;
    KSpineJson award;
    if (!award.initWithString(record->rewardItems.c_str())) return;

    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(0, 0);
    m_pAwardNode->addChild(menu);
    // The box of the last element placed; each icon starts 8 right of it. A caption 100 wide puts
    // the first icon at 108, and if that is 60 wide the next starts at 176. Without a caption the
    // empty box gives 8.
    engine::Rect running;
    if (engine::Sprite* caption = engine::Sprite::create(kAwardCaption)) {
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setPosition(0, 0);
        m_pAwardNode->addChild(caption);
        running = caption->boundingBox();
    }
    for (int i = 0; i < award.getItemCount(); ++i) {
        const KSpineJson entry = award.getItemAt(i);
        const int itemId = entry.getItemInt("itemId", -1);
        const int iconId = entry.getItemInt("iconId", -1);
        const int count = entry.getItemInt("itemCount", 1);
        // The defaults of -1 mark a missing id, and such an entry is skipped without leaving a
        // gap. A missing count becomes 1, which shows no number.
        if (itemId < 0 || iconId < 0) continue;
        KTOVRA::CIconButton* icon = KTOVRA::CIconButton::create(
            iconId, engine::ObjectCallback(this, &KGuildOfferRewardNode::onClickAwardIcon));
        // Leaves the loop, not the method, so that the parsed text is still disposed of below.
        if (icon == nullptr) break;
        icon->setAnchorPoint(engine::Point(0, 0.5f));
        icon->setPosition(running.getMaxX() + 8, 0);
        // The tag holds the item id, not the icon id, since onClickAwardIcon asks for the item by
        // it.
        icon->setTag(itemId);
        menu->addChild(icon);
        running = icon->boundingBox();
        if (count > 1) {
            engine::BitmapFontLabel* number = engine::BitmapFontLabel::create(
                qorUtil::intTostring(count).c_str(), KTOVRA::getResIconLevel());
            if (number != nullptr) {
                number->setAnchorPoint(engine::Point(1, 0));
                number->setPosition(icon->getContentSize().width - 12, 12);
                icon->addChild(number, 1);
            }
        }
    }
    award.dispose();
}

// ---- touches ----

void KGuildOfferRewardNode::onClickListItem(engine::Object* sender) {
    auto* row = dynamic_cast<engine::Node*>(sender);
    if (row == nullptr) return;
    // Works during the touch lock as well, since a selection changes only what is drawn and sends
    // nothing.
    selectTask(row->getTag());
}

void KGuildOfferRewardNode::onClickListBn(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr || m_disableTouch.isDisable()) return;
    // Read before selectTask, which refills the rows and replaces this very button.
    const int taskId = button->getTag();
    // A task that is no longer in the shared data ends here, before it can become the selection or
    // be used in the switch.
    if (m_pGuildData->getOfferReward(taskId) == nullptr) return;
    // The rows are made anew: the pressed button leaves its row (its press holds it).
    selectTask(taskId);
    const KGuildData::OfferReward* record = m_pGuildData->getOfferReward(taskId);
    switch (record->action) {
        case kActivate: {
            // An activation price of 50 gives a question about spending 50 diamonds. The text
            // stays in GBK until inquire converts it.
            const std::string text =
                "花费" + qorUtil::intTostring(record->activateToken) + "钻石激活公会悬赏";
            inquire(text.c_str(), taskId, &KGuildOfferRewardNode::onEndActivateInquire);
            break;
        }
        case kJoin:
            m_pGuildData->sCOMMUNITY_JoinCommunityReward(taskId);
            m_disableTouch.setDisable(kLockSeconds);
            break;
        case kQuickReward:
            // The quick and take handlers work on the selection, which selectTask has just set to
            // this task, so they need no sender.
            onClickQuickRewardBn(nullptr);
            break;
        case kTakeReward:
            onClickTakeRewardBn(nullptr);
            break;
        default:
            break;
    }
}

void KGuildOfferRewardNode::onClickQuickRewardBn(engine::Object* sender) {
    (void)sender;
    if (m_disableTouch.isDisable()) return;
    const int selected = m_pGuildData->m_nSelectedRewardTaskId;
    const KGuildData::OfferReward* record = m_pGuildData->getOfferReward(selected);
    if (record == nullptr) return;
    const std::string text = "花费" + qorUtil::intTostring(record->propToken) + "钻石增加5%悬赏度";
    // The id is handed over with the question, so a later change of the selection does not change
    // what the answer applies to.
    inquire(text.c_str(), selected, &KGuildOfferRewardNode::onEndQuickRewardInquire);
}

void KGuildOfferRewardNode::onClickTakeRewardBn(engine::Object* sender) {
    (void)sender;
    if (m_disableTouch.isDisable()) return;
    const int selected = m_pGuildData->m_nSelectedRewardTaskId;
    if (m_pGuildData->getOfferReward(selected) == nullptr) return;
    // Sent at once without a question, since taking the award costs nothing that would have to be
    // confirmed here. The lock keeps a second tap from sending it again.
    m_pGuildData->sCOMMUNITY_AwardCommunityReward(selected);
    m_disableTouch.setDisable(kLockSeconds);
}

void KGuildOfferRewardNode::onClickAwardIcon(engine::Object* sender) {
    auto* icon = dynamic_cast<engine::Node*>(sender);
    if (icon == nullptr) return;
    // The id and the type must be set before the request, which goes out without arguments.
    m_itemShowPtl.setItemId(icon->getTag());
    m_itemShowPtl.setItemType(1);
    m_itemShowPtl.request();
}

// ---- questions ----

void KGuildOfferRewardNode::inquire(const char* gbkText, int taskId,
                                    void (KGuildOfferRewardNode::*answer)(int)) {
    // The answer callback receives only the result, so the task id waits in this queue. Ids are
    // added at the back and taken from the front: after questions for 7 and then 9, the first
    // answer gets 7.
    m_inquiredTasks.push_back(taskId);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr(gbkText),
                                                       kNotifyShowBoxOkCancel | kNotifyShowCheckBox, this,
                                                       notifymsg_selector(answer));
    // Keeps the buttons from opening another question for the moment. The lock may run out while
    // the box is still open, and the queue then holds more than one id.
    m_disableTouch.setDisable(kLockSeconds);
}

int KGuildOfferRewardNode::takeInquiredTask() {
    // An answer with no waiting id gives -1, which both answer handlers treat as nothing to send.
    if (m_inquiredTasks.empty()) return -1;
    const int taskId = m_inquiredTasks.front();
    m_inquiredTasks.pop_front();
    return taskId;
}

void KGuildOfferRewardNode::onEndActivateInquire(int result) {
    m_disableTouch.setDisable(0);
    // Taken before the result is looked at, so a cancelled question also leaves the queue.
    // Otherwise the next answer would be applied to the wrong task.
    const int taskId = takeInquiredTask();
    if (result != kNotifyAnswerOk || taskId < 0) return;
    m_pGuildData->sCOMMUNITY_ActivateCommunityReward(taskId);
    // The lock lifted above is set again only when a request is really sent; after a refusal the
    // buttons work at once.
    m_disableTouch.setDisable(kLockSeconds);
}

void KGuildOfferRewardNode::onEndQuickRewardInquire(int result) {
    m_disableTouch.setDisable(0);
    // Same order as for the activation: the id leaves the queue whatever the answer was, and only
    // a confirmed question goes on to the request.
    const int taskId = takeInquiredTask();
    if (result != kNotifyAnswerOk || taskId < 0) return;
    m_pGuildData->sCOMMUNITY_UseCommunityRewardProp(taskId);
    m_disableTouch.setDisable(kLockSeconds);
}

// ---- help lines ----

const char* KGuildOfferRewardNode::getString01() {
    // Converted on each call and passed on as atu_rtBuf returns it; this class keeps no copy of
    // the text.
    return qorUtil::atu_rtBuf("完成【冒险任务】可增加相应的悬赏【活跃度】！");
}

const char* KGuildOfferRewardNode::getString02() {
    return qorUtil::atu_rtBuf("悬赏【活跃度】达到100%后方可激活【公会悬赏】！");
}

const char* KGuildOfferRewardNode::getString03() {
    return qorUtil::atu_rtBuf("悬赏【活跃度】统计的是所有公会成员的【冒险任务】！");
}
