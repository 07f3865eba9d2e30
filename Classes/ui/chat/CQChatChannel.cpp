/*
 * Builds a chat page from two scrolling lists and keeps the player picked in one of them. A chat
 * message enters through addToListBox, which asks the server about a player sender and stacks a
 * title and a text into one list entry. The description comes back later through onGetSenderInfo
 * and becomes a sender entry whose tag is the player's id. That tag is the link between the steps:
 * it turns away duplicates, finds the clicked entry and names the player whose details are
 * requested. The function bar and the details request are held by extra references, so their
 * release has to stay paired with their retain.
 */
#include "ui/chat/CQChatChannel.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiListBox.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KListPopMenu.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpOtherRenWu.h"

namespace {

const char* const kLeftFrame = "ui/kuang/ui_kuang19.png";
const char* const kMessageFrame = "ui/chat/ui_lt06.png";
const char* const kEntryFrame = "ui/kuang/ui_kuang03.png";
const char* const kSelectFrame = "ui/kuang/ui_kuang10.png";
const char* const kAddButton = "ui/common/ui_g01.png";
const char* const kAddButtonFont = "ui/fnt_font/dan.fnt";
const char* const kBarBackground = "ui/pvp/ui_pvp13.png";
const char* const kBarButton = "ui/kuang/ui_g11.png";
const char* const kBarButtonFont = "ui/fnt_font/zan.fnt";
// The portraits by job; a job outside the table shows the first.
const char* const kRoleIcons[] = {"ui/gongyong/roleIcon1.png", "ui/gongyong/roleIcon2.png",
                                  "ui/gongyong/roleIcon1.png", "ui/gongyong/roleIcon1.png"};

// Layout sizes in the page's units. The left frame is 524 high and the sender list takes 456 of
// it, which leaves a strip of 68 below for the menu. An entry is 120 high around a frame of 104,
// and the frame is moved up by 8 inside it.
const int kLeftWidth = 256;
const int kLeftHeight = 524;
const float kSenderListHeight = 456;
const float kSenderGap = 8;
const float kMessageGap = 16;
const int kEntryWidth = 246;
const int kEntryFrameHeight = 104;
const int kEntryHeight = 120;
const int kSelectHeight = 110;
const float kBarButtonX = 84;
const int kDetailsZ = 5;
const engine::Color3 kSenderColour(0, 255, 60);
const engine::Color3 kReceiverColour(254, 177, 0);
const engine::Color3 kDateColour(0, 0, 0);

// Looked up anew by each caller, so title, text and sender labels share one setting and a change
// to it reaches the entries built afterwards.
qorFontSetting pageFont() {
    return KTOVRA::getFontSetting("聊天", "默认");
}

// Anchored at the bottom left so that createChatTitle can lay labels end to end by adding up their
// widths. Returns null when the label cannot be made, and callers have to check for that.
engine::TtfLabel* titleLabel(const std::string& text, const char* font, float size,
                             const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), font, size);
    if (label != nullptr) {
        label->setAnchorPoint(engine::Point(0, 0));
        label->setColor(colour);
    }
    return label;
}

}  // namespace

// A page whose init fails has not been autoreleased yet, so it is deleted directly. A page that
// succeeds is autoreleased, so the caller has to add it to a parent or retain it to keep it.
CQChatChannel* CQChatChannel::create() {
    CQChatChannel* page = new CQChatChannel();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setTouchEnabled(true, false);
    page->autorelease();
    return page;
}

CQChatChannel::~CQChatChannel() {
    // A bar still open is a child and goes with the page.
    if (m_pFunctionBar != nullptr) m_pFunctionBar->release();
    if (m_pDetails != nullptr) {
        // The callback is cleared before the release because the request object may live on
        // through someone else's reference, and a late answer would then call into a destroyed
        // page.
        m_pDetails->setReceiveEndCB(engine::ObjectCallback());
        m_pDetails->release();
    }
}

const char* CQChatChannel::getRoleIcon(int job) {
    // Taken from the table itself, so the range check follows when portraits are added. With four
    // entries, job 1 gives the second portrait, while jobs -1 and 4 both give index 0.
    const int count = int(sizeof kRoleIcons / sizeof kRoleIcons[0]);
    return kRoleIcons[job >= 0 && job < count ? job : 0];
}

// The left frame and the sender list are required, and the page fails without them. The menu and
// the message side are optional: when the message frame or its list cannot be made, m_pMessageList
// stays null and the message methods return early on it.
bool CQChatChannel::init() {
    if (!qorUiTouchLayer::init()) return false;

    engine::NineSliceSprite* left = KCocoUi::create9Sprite(kLeftFrame, kLeftWidth, kLeftHeight, 0, 0);
    if (left == nullptr) return false;
    left->setAnchorPoint(engine::Point(0, 0));
    left->setPosition(0, 0);
    addChild(left);
    const engine::Size frame = left->getContentSize();

    m_pSenderList = qorUiListBox::create();
    if (m_pSenderList == nullptr) return false;
    // Takes 8 off each side of the frame: a frame 256 wide gives a list 240 wide that starts at x
    // 8. With a height of 524 the list starts at y 68 and reaches the top edge.
    const engine::Size senderSize(frame.width - 16, kSenderListHeight);
    m_pSenderList->setTouchSwallow(false);
    m_pSenderList->setContentSize(senderSize);
    m_pSenderList->setPosition(8, frame.height - kSenderListHeight);
    m_pSenderList->setClipPosition(engine::Point(0, 0));
    m_pSenderList->setClipContentSize(senderSize);
    m_pSenderList->alignItemsVerticallyWithPadding(kSenderGap, true);
    m_pSenderList->setScrollAutoEnd(true);
    m_pSenderList->setManaulScrollOnce();
    left->addChild(m_pSenderList);

    engine::Menu* menu = engine::Menu::create();
    if (menu != nullptr) {
        // The middle of the strip below the sender list: half the frame's width, and y 34 for a
        // frame 524 high.
        menu->setPosition(frame.width / 2, (frame.height - kSenderListHeight) / 2);
        menu->setContentSize(engine::Size(0, 0));
        engine::MenuItemSprite* add = CQCommonClass::createMenuItemForButton(
            kAddButton, kAddButton, kAddButton, qorUtil::atu_rtBuf("添加好友"), kAddButtonFont,
            engine::ObjectCallback(this, &CQChatChannel::onMenuHandle), true, 0, 1);
        if (add != nullptr) {
            add->setEnabled(false);
            menu->addChild(add);
        }
        left->addChild(menu);
    }

    engine::Sprite* messages = engine::Sprite::create(kMessageFrame);
    if (messages != nullptr) {
        // Anchored at the top left, so the message frame lines up with the top of the left frame
        // and stands 8 to its right, whatever the height of its image.
        messages->setAnchorPoint(engine::Point(0, 1));
        messages->setPosition(left->boundingBox().getMaxX() + 8, left->boundingBox().getMaxY());
        addChild(messages);
        const engine::Size inside = messages->getContentSize();
        m_pMessageList = qorUiListBox::create();
        if (m_pMessageList != nullptr) {
            // Leaves 12 free on the left and right and 4 at the bottom. This width also sets the
            // width of titles and entries, so it has to be in place before a message is added.
            const engine::Size listSize(inside.width - 24, inside.height - 4);
            m_pMessageList->setContentSize(listSize);
            m_pMessageList->setAnchorPoint(engine::Point(0, 0));
            m_pMessageList->setPosition(12, 4);
            m_pMessageList->setClipPosition(engine::Point(0, 0));
            m_pMessageList->setClipContentSize(listSize);
            m_pMessageList->alignItemsVerticallyWithPadding(kMessageGap, true);
            m_pMessageList->setScrollAutoEnd(true);
            m_pMessageList->setManaulScrollOnce();
            messages->addChild(m_pMessageList);
        }
    }
    return true;
}

void CQChatChannel::update(float dt) {
    (void)dt;
}

void CQChatChannel::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

// Callbacks registered with the resource manager for this page are cancelled as it leaves the
// scene, so none is delivered to a page that is no longer shown or no longer exists.
void CQChatChannel::onExit() {
    unscheduleUpdate();
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorUiTouchLayer::onExit();
}

// Lays out the title line as a row of labels inside a disabled menu item that serves as a plain
// container. The width comes from the message list, so without that list the result is null.
// createMenuItem uses the returned item as the upper part of an entry.
engine::MenuItem* CQChatChannel::createChatTitle(CQChatMsg* msg) {
    if (msg == nullptr || m_pMessageList == nullptr) return nullptr;
    const qorFontSetting font = pageFont();
    const char* fontName = font.getFontType();
    const float size = font.getFontSize();
    const float width = m_pMessageList->getContentSize().width;
    engine::MenuItem* title = engine::MenuItem::create();
    if (title == nullptr) return nullptr;
    title->setEnabled(false);
    title->setAnchorPoint(engine::Point(0, 0));
    title->setContentSize(engine::Size(width, size));

    float x = 0;
    // Puts a label at the running x and moves x on by its width. After labels 60 and 80 wide the
    // next one starts at 140. A label that could not be made takes no room, so the rest of the
    // line closes up.
    auto place = [&](engine::TtfLabel* label) {
        if (label == nullptr) return;
        label->setPosition(x, 0);
        title->addChild(label);
        x += label->getContentSize().width;
    };
    const engine::Color3 white = engine::Color3::white();
    const int ownId = TOVRA::Role::shareRole()->getRoleId();
    place(titleLabel(msg->getChannelName(), fontName, size, msg->getChannelColor()));
    const int channel = msg->getChannel();
    // The player's own id is replaced by a pronoun on either side. A line the player sends to a
    // friend reads "我对", the friend's name and " 说:", and the friend's reply reads the friend's
    // name, "对你" and " 说:".
    if (channel == CQChatMsg::kPrivate) {
        // "对" and the receiver in the Chinese font at the size of the screen's scale.
        const float pairSize = engine::Director::getInstance()->getContentScaleFactor() == 2 ? 18 : 36;
        const char* chinese = qorUtil::getFontNameChinese();
        const std::string sender = msg->getSrc() == ownId ? qorUtil::atu_rtStr("我") : msg->getSrcName();
        const std::string receiver = msg->getDest() == ownId ? qorUtil::atu_rtStr("你") : msg->getDestName();
        place(titleLabel(sender, fontName, size, kSenderColour));
        place(titleLabel(qorUtil::atu_rtStr("对"), chinese, pairSize, white));
        place(titleLabel(receiver, chinese, pairSize, kReceiverColour));
        place(titleLabel(qorUtil::atu_rtStr(" 说:"), fontName, size, white));
    } else if (channel == CQChatMsg::kSystem) {
        // A system line shows the receiver's name, or the sender's when there is no receiver, and
        // goes without the " 说:" that follows a player's name.
        const std::string& name = msg->getDestName().empty() ? msg->getSrcName() : msg->getDestName();
        place(titleLabel(name, fontName, size, kSenderColour));
    } else {
        place(titleLabel(msg->getSrcName(), fontName, size, kSenderColour));
        place(titleLabel(qorUtil::atu_rtStr(" 说:"), fontName, size, white));
    }
    // The time is asked from KChatData while the title is built, and msg has no part in it. The
    // label does not go through place, because it is laid out from the right edge and must not
    // move x.
    engine::TtfLabel* date = titleLabel(KChatData::getChatTime(), fontName, size, kDateColour);
    if (date != nullptr) {
        date->setAnchorPoint(engine::Point(1, 0));
        // With the anchor at the right, the time ends at a fixed distance from the edge however
        // long its text is: 20 units at scale 1 and 10 at scale 2.
        date->setPosition(width - 20 / engine::Director::getInstance()->getContentScaleFactor(), 0);
        title->addChild(date);
    }
    return title;
}

// Stacks the title from createChatTitle over the wrapped message text and returns both as one list
// entry. The entry's height follows from the measured text, so the text has to be set before the
// sizes are read. Null when the title, the text item or the entry cannot be made.
engine::MenuItem* CQChatChannel::createMenuItem(CQChatMsg* msg) {
    if (msg == nullptr || m_pMessageList == nullptr) return nullptr;
    engine::MenuItem* title = createChatTitle(msg);
    if (title == nullptr) return nullptr;
    const qorFontSetting font = pageFont();
    const float width = m_pMessageList->getContentSize().width;
    qorHyperTextLayer* label =
        qorHyperTextLayer::create("", int(width - 8), font.getFontType(), font.getFontSize(), false);
    label->setTextColor(font.getFontColor());
    label->setText(msg->getMsg().c_str());
    engine::MenuItemLabel* text = engine::MenuItemLabel::create(label);
    if (text == nullptr) return nullptr;
    label->setPosition(0, label->getContentSize().height);
    text->setEnabled(false);
    text->setAnchorPoint(engine::Point(0, 1));

    const float titleHeight = title->getContentSize().height;
    // The extra 4 is a gap above the title. With a title 20 high and a text 50 high the entry is
    // 74 high: the title's top is at 70, the text's top is at 50, and the text ends at 0.
    const float height = titleHeight + text->getContentSize().height + 4;
    engine::MenuItem* entry = engine::MenuItem::create();
    if (entry == nullptr) return nullptr;
    entry->setContentSize(engine::Size(width, height));
    entry->setAnchorPoint(engine::Point(0.5f, 1));
    // createChatTitle anchors the title at its bottom left; here the anchor moves to the top left,
    // because both parts are placed downwards from the entry's top.
    title->setAnchorPoint(engine::Point(0, 1));
    title->setPosition(0, height - 4);
    entry->addChild(title);
    text->setPosition(0, height - titleHeight - 4);
    entry->addChild(text);
    // The tag carries the sender's id when a player is on either side of the line. Other lines
    // keep the tag a new menu item has.
    if (msg->getSrc() > 0 || msg->getDest() > 0) entry->setTag(msg->getSrc());
    return entry;
}

void CQChatChannel::addToListBox(CQChatMsg* msg) {
    if (msg == nullptr || m_pMessageList == nullptr) return;
    if (msg->getSrc() > 0) {
        const int id = msg->getSrc();
        // The call takes an array of ids and its length, so a single id is passed by address with
        // a length of 1. It goes out before the entry is built and so does not depend on the entry
        // succeeding. Repeated requests for one sender do no harm to the sender list, as
        // addPlayerListItem ignores an id it already shows.
        KChatData::shareChatData()->sPLAYER_RequestChatPlayerDesc(&id, 1);
    }
    engine::MenuItem* entry = createMenuItem(msg);
    if (entry == nullptr) return;
    if (m_pMessageList->getChildrenCount() > unsigned(kMaxMessages)) {
        m_pMessageList->removeChild(m_pMessageList->getChildren().front(), true);
    }
    // Adding a child with a tag writes that tag on the node, so the entry's own tag is passed back
    // in to keep the sender id set by createMenuItem.
    addEntry(m_pMessageList, entry, entry->getTag());
}

// The player's id becomes the entry's tag, and a negative id is refused. An id already in the list
// returns at once, so the existing entry keeps the name and levels it was built with.
void CQChatChannel::addPlayerListItem(KChatData::PlayerInfo& info) {
    if (m_pSenderList == nullptr || info.id < 0 || m_pSenderList->getChildByTag(info.id) != nullptr) return;
    if (m_pSenderList->getChildrenCount() >= unsigned(kMaxSenders)) {
        m_pSenderList->removeChild(m_pSenderList->getChildren().front(), true);
    }
    engine::NineSliceSprite* frame =
        KCocoUi::create9Sprite(kEntryFrame, kEntryWidth, kEntryFrameHeight, 0, 0);
    if (frame == nullptr) return;
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(frame, nullptr, nullptr, this, &CQChatChannel::onClickPlayerListItem);
    if (item == nullptr) return;
    item->setContentSize(engine::Size(kEntryWidth, kEntryHeight));
    frame->setPosition(0, 8);
    // The highlight is built with the entry but hidden. onClickPlayerListItem finds it by its tag
    // and shows or hides it. An entry without one still works and merely shows no highlight.
    if (engine::NineSliceSprite* select =
            KCocoUi::create9Sprite(kSelectFrame, kEntryWidth, kSelectHeight, 0, 0)) {
        select->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        select->setVisible(false);
        frame->addChild(select, 0, kSelectFrameTag);
    }
    // The entry joins the list before its portrait and labels are made. The portrait's tag below
    // counts on that, and when the portrait cannot be made the entry stays as an empty but
    // clickable frame.
    addEntry(m_pSenderList, item, info.id);

    engine::Sprite* icon = engine::Sprite::create(getRoleIcon(info.job));
    if (icon == nullptr) return;
    const engine::Size iconSize = icon->getContentSize();
    icon->setPosition(iconSize.width / 2 + 8, 60);
    // The count already includes this entry, so one is taken off: with three entries in the list
    // the new portrait gets 50331650. onIconDownloaded looks a portrait up by such a tag.
    icon->setTag(kIconTagBase + int(m_pSenderList->getChildrenCount()) - 1);
    item->addChild(icon);
    // Read after the portrait has its position, since the labels are placed against it. A portrait
    // of 80 by 80 spans x 8 to 88 and y 20 to 100, so the labels start at x 96, with the name's
    // bottom edge at 20, the level's middle at 60 and the VIP line's top edge at 100.
    const engine::Rect box = icon->boundingBox();
    const qorFontSetting font = pageFont();
    char text[64];
    auto label = [&](const std::string& shown, float anchorY, float y) {
        engine::TtfLabel* made =
            engine::TtfLabel::create(shown.c_str(), font.getFontType(), font.getFontSize());
        if (made == nullptr) return;
        made->setColor(font.getFontColor());
        made->setAnchorPoint(engine::Point(0, anchorY));
        made->setPosition(box.getMaxX() + 8, y);
        item->addChild(made);
    };
    label(info.name, 0, box.getMinY());
    // snprintf cuts a longer text to fit the 64 bytes with its terminator. The buffer can be
    // filled again for the next label because each call to label makes its own string from it.
    std::snprintf(text, sizeof text, "%s  %d", qorUtil::atu_rtBuf("等级"), info.playerLevel);
    label(text, 0.5f, box.getMinY() + box.size.height / 2);
    std::snprintf(text, sizeof text, "%s  %d", "vip", int(info.vipLevel));
    label(text, 1, box.getMaxY());
}

bool CQChatChannel::onGetSenderInfo(void* data) {
    (void)data;
    std::vector<KChatData::PlayerInfo> infos = KChatData::shareChatData()->getLastPlayerInfo();
    // Takes just the newest description, so the caller has to come here once per answer. The check
    // is needed because back() on an empty vector is undefined.
    if (!infos.empty()) addPlayerListItem(infos.back());
    return true;
}

// Asks the message list for a new ordering pass; does nothing on a page built without that list.
void CQChatChannel::initShowListBox() {
    if (m_pMessageList == nullptr) return;
    m_pMessageList->setReorder();
    m_pMessageList->setManaulScrollOnce();
}

void CQChatChannel::addEntry(qorUiListBox* list, engine::Node* entry, int tag) {
    // The list places only its first entry itself, and only when it is alone
    // at its ordering pass; a first entry that arrives with others in one
    // frame is put at the top explicitly.
    if (list->getChildrenCount() == 0) list->setReorder();
    list->addChild(entry, 0, tag);
}

// Checks the stored index against the list as it is now, so both -1, for nothing picked yet, and
// an index past the end give null instead of a read outside the children.
engine::Node* CQChatChannel::selectedEntry() const {
    if (m_pSenderList == nullptr || m_nSelected < 0) return nullptr;
    const std::vector<engine::Node*>& entries = m_pSenderList->getChildren();
    return m_nSelected < int(entries.size()) ? entries[size_t(m_nSelected)] : nullptr;
}

// Compares tags to find the clicked entry, which works because addPlayerListItem admits a player
// id once. The loop does not stop at the match, since it also has to hide the highlight of the
// entry picked before. m_nSelected must be set before the bar is opened, because the bar reads it
// through selectedEntry.
void CQChatChannel::onClickPlayerListItem(engine::Object* sender) {
    auto* picked = dynamic_cast<engine::Node*>(sender);
    if (picked == nullptr || m_pSenderList == nullptr) return;
    const std::vector<engine::Node*> entries = m_pSenderList->getChildren();
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool match = entries[i]->getTag() == picked->getTag();
        if (engine::Node* frame = KCocoUi::findNodeByTag(entries[i], kSelectFrameTag, false))
            frame->setVisible(match);
        if (match) m_nSelected = int(i);
    }
    initPlayerFunctionBar();
}

void CQChatChannel::initPlayerFunctionBar() {
    engine::Node* entry = selectedEntry();
    if (entry == nullptr) return;
    // One bar at a time: an earlier one still closing goes now.
    closePlayerFunctionBar();
    KListPopMenu* bar = KListPopMenu::create();
    if (bar == nullptr) return;
    // The touch point is converted into this page's space because the bar becomes a child of the
    // page and not of the list. m_pSenderList cannot be null here: selectedEntry returns null
    // without it.
    bar->setPosition(convertToNodeSpace(m_pSenderList->getEndTouchPt()));
    if (engine::Sprite* background = engine::Sprite::create(kBarBackground)) {
        background->setAnchorPoint(engine::Point(0, 0));
        bar->getLayoutNode()->addChild(background);
        bar->setContentSize(background->getContentSize());
    }
    // Both buttons carry the base plus the selected index, so the entry with index 3 gives
    // 83886083.
    const int tag = kBarButtonTagBase + m_nSelected;
    engine::MenuItemSprite* details = CQCommonClass::createMenuItemForButton(
        kBarButton, kBarButton, kBarButton, qorUtil::atu_rtBuf("详细资料"), kBarButtonFont,
        engine::ObjectCallback(this, &CQChatChannel::onClickPlayerDetailButton), true, 0, 1);
    float y = 0;
    if (details != nullptr) {
        // The casts drop fractions so that the buttons stand on whole units. A button 51 high
        // gives 25.5 + 13, cut to 38, and the next one goes to 38 + 51 + 8 = 97. Without the first
        // button the second is placed at 0.
        y = float(int(details->getContentSize().height / 2 + 13));
        details->setPosition(kBarButtonX, y);
        bar->addChild(details, 0, tag);
        y = float(int(y + details->getContentSize().height + 8));
    }
    engine::MenuItemSprite* add = CQCommonClass::createMenuItemForButton(
        kBarButton, kBarButton, kBarButton, qorUtil::atu_rtBuf("加为好友"), kBarButtonFont,
        engine::ObjectCallback(this, &CQChatChannel::onClickAddFriendButton), true, 0, 1);
    if (add != nullptr) {
        add->setPosition(kBarButtonX, y);
        add->setEnabled(false);
        bar->addChild(add, 0, tag);
    }
    addChild(bar, 0, kFunctionBarTag);
    // The page's own reference beside its parent's, so m_pFunctionBar stays valid even when the
    // bar is taken off the page by other means. closePlayerFunctionBar or the destructor gives it
    // back.
    bar->retain();
    m_pFunctionBar = bar;
}

// May be called with no bar open. The bar leaves its parent while the page's reference still holds
// it, and the pointer is cleared last so that neither a second call nor the destructor releases it
// again.
void CQChatChannel::closePlayerFunctionBar() {
    if (m_pFunctionBar == nullptr) return;
    m_pFunctionBar->removeFromParent();
    m_pFunctionBar->release();
    m_pFunctionBar = nullptr;
}

void CQChatChannel::onClickAddFriendButton(engine::Object* sender) {
    (void)sender;
    closePlayerFunctionBar();
}

void CQChatChannel::onClickPlayerDetailButton(engine::Object* sender) {
    (void)sender;
    engine::Node* entry = selectedEntry();
    if (entry != nullptr && entry->getTag() >= 0) {
        // An earlier request is cut off before the new one starts. Otherwise its late answer would
        // run onReceiveNetPlayerInfo while m_pDetails already belongs to another player.
        if (m_pDetails != nullptr) {
            m_pDetails->setReceiveEndCB(engine::ObjectCallback());
            m_pDetails->release();
        }
        m_pDetails = KNetPlayerInfo::create();
        // The answer comes after this method has returned, so the object needs a reference that
        // lasts. The callback is set before the request goes out, so that even an immediate answer
        // finds it.
        m_pDetails->retain();
        m_pDetails->setReceiveEndCB(this, &CQChatChannel::onReceiveNetPlayerInfo);
        m_pDetails->requestNetPlayerInfo(entry->getTag());
    }
    closePlayerFunctionBar();
}

void CQChatChannel::onReceiveNetPlayerInfo(engine::Object* object) {
    (void)object;
    if (m_pDetails == nullptr) return;
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (root == nullptr) return;
    // The screen is added to the shared game layer and not to this page, so it can stay open after
    // the page is gone. m_pDetails is kept here; the next details click or the destructor releases
    // it.
    if (xpOtherRenWu* screen = xpOtherRenWu::create(m_pDetails)) root->addChild(screen, kDetailsZ);
}

void CQChatChannel::onIconDownloaded(const char* path, const char* fullPath, int tag) {
    (void)fullPath;
    if (path == nullptr || m_pSenderList == nullptr) return;
    // The entry may have been dropped from the list while its picture was loading. The search then
    // finds no sprite, and the picture is ignored.
    auto* icon = dynamic_cast<engine::Sprite*>(KCocoUi::findNodeByTag(m_pSenderList, tag, false));
    if (icon == nullptr) return;
    engine::Texture* texture = engine::Textures::getInstance().addImage(path);
    if (texture == nullptr) return;
    icon->setTexture(texture);
    // The sprite would otherwise keep the rectangle of its former texture and show a wrong part of
    // a picture of another size.
    icon->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
}

void CQChatChannel::onMenuHandle(engine::Object* sender) {
    (void)sender;
}
