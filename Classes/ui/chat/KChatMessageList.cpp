/*
 * Turns chat messages into menu items of fixed width and adds them to a list box of limited
 * length. The main path collects JSON elements (badge, sender, text), has createLineNode() make
 * one rich-text node of them and wraps that in an item as high as its content. Live and stored
 * private messages share createFriendItem() and differ only in the time text they pass.
 * createItemForWorld() and createItemForFriend() build similar lines from hypertext instead and
 * place the VIP badge by hand. A part that cannot be made gives a null item, which the add methods
 * leave out.
 */
#include "ui/chat/KChatMessageList.h"

#include <cstdio>
#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/KChatItemShowMenu.h"
#include "ui/klib/KChatJsonNode.h"

namespace {

const int kLineSpacing = 6;
const int kTimeGap = 6;
const int kVipIndent = 56;
const engine::Color3 kTimeColour(127, 127, 119);
const char* const kVipBadge = "ui/vip/n_vip1.png";

// Marks the list as the one building an item for the time of a build, on
// every way out of it.
class BuildingScope {
  public:
    explicit BuildingScope(KChatMessageList* list) { KChatData::shareChatData()->setBuildingList(list); }
    // Resets to null, not to a list set earlier, so builds must not be nested.
    ~BuildingScope() { KChatData::shareChatData()->setBuildingList(nullptr); }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;
};

// Empty elements are left out, so the create functions of KChatJsonNode can answer "nothing to
// show" without leaving a gap in the line.
void addElement(KSpineJson& list, KSpineJson element) {
    if (!element.empty()) list.addItem(element);
}

bool showsVip(const CQChatMsg* msg) {
    // The task id carries the VIP level here. A sender id below 1 never gets a badge, whatever its
    // task id.
    return msg->getSrc() >= 1 && msg->getTaskId() > 0;
}

// What follows the first blank of a time text ("" without a blank).
std::string afterFirstBlank(const std::string& time) {
    // Only the first blank counts: "a b c" gives "b c".
    const size_t blank = time.find(' ');
    return blank == std::string::npos ? std::string() : time.substr(blank + 1);
}

engine::MenuItem* itemOfSize(float width, float height) {
    engine::MenuItem* item = engine::MenuItem::create();
    if (item != nullptr) item->setContentSize(engine::Size(width, height));
    return item;
}

}  // namespace

KChatMessageList* KChatMessageList::create() {
    KChatMessageList* list = new KChatMessageList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool KChatMessageList::init() {
    if (!KUiListBox::init()) return false;
    m_fontSetting.setFontType(qorUtil::getFontNameChinese());
    m_fontSetting.setFontSize(18);
    m_fontSetting.setFontColor(engine::Color3(254, 254, 254));
    setPosition(0, 0);
    return true;
}

void KChatMessageList::onEnter() {
    KUiListBox::onEnter();
}

int KChatMessageList::listWidth() const {
    return int(getContentSize().width);
}

void KChatMessageList::dropOldestWhenFull() {
    const int count = getItemCount();
    // Called before each add, so a list at its limit of 100 falls to 99 and returns to 100. The
    // test for at least one item keeps index 0 valid when the limit is 0 or less.
    if (count >= 1 && count >= m_nItemCountMax) removeItemByIndex(0);
}

void KChatMessageList::addMessage(CQChatMsg* msg, int channelFlag) {
    dropOldestWhenFull();
    engine::MenuItem* item = nullptr;
    switch (channelFlag) {
        case CQChatMsg::kWorld:
        case CQChatMsg::kArea:
        case CQChatMsg::kGuild: item = createItemForWorldWithJson(msg); break;
        case CQChatMsg::kPrivate: item = createItemForFriendWithJson(msg); break;
        default: break;
    }
    if (item != nullptr) addItem(item);
}

void KChatMessageList::addFriendRecord(const KChatData::MsgRecord& record) {
    dropOldestWhenFull();
    engine::MenuItem* item = createItemForFriendWithRecord(record);
    if (item != nullptr) addItem(item);
}

void KChatMessageList::delAllMessage() {
    removeAllItems();
}

// Disposes the elements whether or not the node could be made, so callers must not use their array
// after this call.
engine::Node* KChatMessageList::createLineNode(KSpineJson elements) {
    KChatJsonNode* node = KChatJsonNode::create(listWidth(), kLineSpacing, int(m_fontSetting.getFontSize()),
                                                m_fontSetting.getFontColor());
    if (node != nullptr) node->initWithJson(elements);
    elements.dispose();
    return node;
}

engine::MenuItem* KChatMessageList::createItemForWorldWithJson(CQChatMsg* msg) {
    // Declared before anything is built, so that nodes made on the way can find their list through
    // getBuildingList(), as KChatItemShowMenu::init() does to limit its touches. The mark is
    // removed on the early returns as well.
    BuildingScope building(this);
    if (msg == nullptr) return nullptr;
    KSpineJson elements = KSpineJson::createArray();
    // The sign of the source id picks the head of the line: below 0 gives the channel badge, above
    // 0 the sender, and 0 neither, which leaves the text alone.
    if (msg->getSrc() < 0) addElement(elements, KChatJsonNode::createChannelJson(msg));
    if (showsVip(msg)) addElement(elements, KChatJsonNode::createVipJson(msg->getTaskId()));
    if (msg->getSrc() > 0) addElement(elements, KChatJsonNode::createSenderJson(msg));
    addElement(elements, KChatJsonNode::createDetailJson(msg));
    engine::Node* node = createLineNode(elements);
    if (node == nullptr) return nullptr;
    engine::MenuItem* item = itemOfSize(float(listWidth()), node->getContentSize().height);
    if (item == nullptr) return nullptr;
    node->setPosition(0, 0);
    item->addChild(node);
    return item;
}

engine::MenuItem* KChatMessageList::createItemForFriendWithJson(CQChatMsg* msg) {
    // A live message is stamped with the chat time of this moment; a stored record below brings
    // the time saved with it.
    return createFriendItem(msg, KChatData::getChatTime());
}

engine::MenuItem* KChatMessageList::createItemForFriendWithRecord(const KChatData::MsgRecord& record) {
    return createFriendItem(CQChatMsg::create(&record.chat), record.time);
}

// Stacks the line from the bottom up: the time label at the lower right, a gap, then the rich-text
// node. With a node 40 high and a label 20 high the item is 66 high and the node starts at y 26,
// so its top meets the item's top.
engine::MenuItem* KChatMessageList::createFriendItem(CQChatMsg* msg, const std::string& time) {
    if (msg == nullptr) return nullptr;
    KSpineJson elements = KSpineJson::createArray();
    if (showsVip(msg)) addElement(elements, KChatJsonNode::createVipJson(msg->getTaskId()));
    if (msg->getSrc() > 0) addElement(elements, KChatJsonNode::createSenderJson(msg));
    addElement(elements, KChatJsonNode::createDetailJson(msg));
    engine::Node* node = createLineNode(elements);
    if (node == nullptr) return nullptr;
    const std::string text = "--- " + afterFirstBlank(time);
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), m_fontSetting.getFontType(), m_fontSetting.getFontSize());
    if (label == nullptr) return nullptr;
    const float width = float(listWidth());
    const float labelHeight = label->getContentSize().height;
    engine::MenuItem* item = itemOfSize(width, node->getContentSize().height + kTimeGap + labelHeight);
    if (item == nullptr) return nullptr;
    label->setAnchorPoint(engine::Point(1, 0));
    label->setPosition(width, 0);
    label->setColor(kTimeColour);
    item->addChild(label);
    node->setPosition(0, labelHeight + kTimeGap);
    item->addChild(node);
    return item;
}

engine::MenuItem* KChatMessageList::createItemForWorld(CQChatMsg* msg) {
    if (msg == nullptr) return nullptr;
    const std::string prefix = msg->getSrc() < 1 ? msg->getChannelHyperText() : msg->getSenderHyperText();
    // The indent also decides about the badge further down, so with the VIP display off the text
    // has the full width and no badge is drawn.
    const int indent = (KChatData::isShowVip() && msg->getSrc() >= 1 && msg->getTaskId() >= 1) ? kVipIndent : 0;
    const bool withItem = msg->getGameitemId() >= 0;
    // For an item message the text is the JSON that KChatItemShowMenu reads, so it is kept out of
    // the visible line and the link takes its place. Item id 0 counts as an item; only negative
    // ids mean none.
    const std::string text = withItem ? prefix : prefix + msg->getMsg();
    const float fontSize = m_fontSetting.getFontSize();
    qorHyperTextLayer* label =
        qorHyperTextLayer::create(text.c_str(), listWidth() - indent, m_fontSetting.getFontType(), fontSize, false);
    if (label == nullptr) return nullptr;
    label->setTextColor(m_fontSetting.getFontColor());
    const engine::Size labelSize = label->getContentSize();
    if (withItem) {
        KChatItemShowMenu* link = KChatItemShowMenu::create(msg);
        if (link == nullptr) return nullptr;
        // The label hangs down from its position, so a negative y of its full height puts the link
        // at the bottom of the prefix, just past its right edge.
        link->setPosition(labelSize.width, -labelSize.height);
        label->addChild(link);
    }
    engine::MenuItem* item = itemOfSize(float(listWidth()), labelSize.height + fontSize);
    if (item == nullptr) return nullptr;
    // The label's position is its top edge. With a label 36 high and font size 18, the item is 54
    // high and the label hangs from 54, leaving 18 free below it.
    label->setPosition(float(indent), labelSize.height + fontSize);
    if (indent > 0) addVipBadge(item, msg->getTaskId());
    item->addChild(label);
    return item;
}

engine::MenuItem* KChatMessageList::createItemForFriend(CQChatMsg* msg) {
    if (msg == nullptr) return nullptr;
    const int indent = (msg->getSrc() >= 1 && msg->getTaskId() >= 1) ? kVipIndent : 0;
    // The full time text is shown here, date part included if there is one, unlike in
    // createFriendItem(). The last line holds just a full-width blank, which keeps a gap before
    // the next message.
    const std::string text = std::string(msg->getSenderHyperText()) + " " + KChatData::getChatTime() + "\n" +
                             msg->getMsg() + "\n" + qorUtil::atu_rtStr("　");
    qorHyperTextLayer* label = qorHyperTextLayer::create(text.c_str(), listWidth(), m_fontSetting.getFontType(),
                                                         m_fontSetting.getFontSize(), false);
    if (label == nullptr) return nullptr;
    label->setTextColor(m_fontSetting.getFontColor());
    const float labelHeight = label->getContentSize().height;
    engine::MenuItem* item = itemOfSize(float(listWidth()), labelHeight);
    if (item == nullptr) return nullptr;
    label->setPosition(float(indent), labelHeight);
    if (indent > 0) addVipBadge(item, msg->getTaskId());
    item->addChild(label);
    return item;
}

void KChatMessageList::addVipBadge(engine::Node* item, int level) {
    engine::Sprite* badge = engine::Sprite::create(kVipBadge);
    if (badge == nullptr) return;
    // Taken from the item's height, so the item must have its final size before this is called.
    // Both pictures stick out 2 above it.
    const float top = item->getContentSize().height + 2;
    badge->setAnchorPoint(engine::Point(0, 1));
    badge->setPosition(0, top);
    item->addChild(badge);
    // The picture's name comes from the number alone, so it stays in "ui/vip/";
    // a level without a picture shows the badge alone.
    char digits[48];
    // The longest int takes 11 characters, so the name needs at most 30 bytes with its end mark
    // and fits the buffer.
    std::snprintf(digits, sizeof digits, "ui/vip/n_vip2_%d.png", level);
    engine::Sprite* number = engine::Sprite::create(digits);
    if (number == nullptr) return;
    number->setAnchorPoint(engine::Point(0, 1));
    // The digits overlap the badge by 10: beside a badge 40 wide they start at x 30.
    number->setPosition(badge->getContentSize().width - 10, top);
    item->addChild(number);
}
