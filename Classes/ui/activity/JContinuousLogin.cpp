/*
 * Shows seven day cards on two scrolling pages and lets the player claim a day's reward or look at
 * an item. The cards are built blank in init; onEnter registers for replies and asks for the day
 * list, and SegmentHandler passes the list to PaddingWithDis, which fills the cards. Filling also
 * hangs the day index on the button and the item ids on the slots, and the tap handlers read their
 * request data from there. A claim remembers its card in m_nClaimIndex, so that the result reply
 * can mark that card without a new list.
 */
#include "ui/activity/JContinuousLogin.h"

#include <cmath>
#include <string>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "PLAYER.h"
#include "REWARD.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JAwardCommon.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/CIcon.h"
#include "ui/role/xpItemChaKan.h"

using JAwardCommon::place;

namespace {

// The first two sub types are matched under kRewardMainType, the third under kPlayerMainType.
constexpr int kResultSubType = 4;
constexpr int kDayListSubType = 43;
constexpr int kDescItemSubType = 123;
const engine::Color3 kGold(255, 217, 64);
const engine::Color3 kBeige(232, 230, 211);

// One reward item as 12/43 carries it.
struct DayItem {
    int itemId = 0;
    int iconId = 0;
};

// One day as 12/43 carries it; the items past the slots are read over.
struct Day {
    std::string title;
    std::string description;
    std::vector<DayItem> items;
    int state = 0;

    // False when the record ran past the end.
    bool load(DataInputStream& in) {
        // The reads must keep the order of the record: two strings, a short count, three ints per
        // item, then the state byte. One read more or less shifts all the days that follow.
        title = in.readString();
        description = in.readString();
        const int count = in.readShort();
        // A negative count is refused like a cut-off record, since the position of the state byte
        // would be unknown.
        if (in.isOverRead() || count < 0) return false;
        for (int j = 0; j < count; ++j) {
            DayItem item;
            item.itemId = in.readInt();
            item.iconId = in.readInt();
            in.readInt();  // the count is not shown
            if (in.isOverRead()) return false;
            // Surplus items are dropped only after their three ints have been consumed, so the
            // state byte is still found in its place.
            if (j < JContinuousLogin::kSlots) items.push_back(item);
        }
        state = in.readByte();
        return !in.isOverRead();
    }
};

}  // namespace

JContinuousLogin* JContinuousLogin::create() {
    auto* layer = new JContinuousLogin();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

JContinuousLogin::~JContinuousLogin() {
    // Balances the retains in initPanel. The null checks cover a layer that create() deletes
    // because the base init failed before initPanel ran.
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
    if (m_pCards != nullptr) m_pCards->release();
}

bool JContinuousLogin::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, false);
    initPanel();
    m_nClaimIndex = 0;
    return true;
}

void JContinuousLogin::initPanel() {
    setContentSize(engine::Size(kWidth, kHeight));
    // The card list and the virtual menu are not added to the node tree, so the layer has to hold
    // its own reference to both.
    m_pCards = engine::Array::create();
    m_pCards->retain();
    m_pVirtualMenu = qorUiVirtualMenu::create();
    m_pVirtualMenu->retain();

    engine::NineSliceSprite* back = engine::NineSliceSprite::create(kBackImage);
    back->setPreferredSize(engine::Size(kWidth, kHeight));
    place(this, back, engine::Point(0, 0), 0, 0);

    m_pPageIndicator = engine::Node::create();
    float dotWidth = 0;
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* dot = engine::Sprite::create(kDotImage);
        if (dot == nullptr) continue;
        // The dots stand one width plus 12 apart: with dots 16 wide they start at 0 and 28, and
        // the indicator becomes 56 wide.
        dotWidth = dot->getContentSize().width;
        dot->setTag(i);
        place(m_pPageIndicator, dot, engine::Point(0, 0), (dotWidth + 12) * i, 0);
    }
    m_pPageIndicator->setContentSize(engine::Size(2 * (dotWidth + 12), 0));
    if (engine::Sprite* marker = engine::Sprite::create(kMarkerImage)) {
        // The marker shares its parent with the dots, and both are looked up by tag, so its tag
        // must differ from the dots' 0 and 1.
        marker->setTag(kMarkerTag);
        const engine::Node* dot = m_pPageIndicator->getChildByTag(0);
        const engine::Size dotSize = dot != nullptr ? dot->getContentSize() : engine::Size(0, 0);
        place(m_pPageIndicator, marker, engine::Point(0.5f, 0.5f), dotSize.width / 2, dotSize.height / 2);
    }
    place(back, m_pPageIndicator, engine::Point(0.5f, 0), kWidth / 2, 10);

    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setScrollType(1);
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(kWidth - 30, kHeight - 20));
    // onPageTurn looks up a dot by the page tag it is given, so the page tags set below have to
    // equal the dot tags.
    m_pScrollLayer->setMagnetOperate(this, &JContinuousLogin::onPageTurn, true);
    place(back, m_pScrollLayer, engine::Point(0, 0), 10, 20);

    // The page of four has to be built first: cards join m_pCards as they are made, which gives
    // this page the indexes 0 to 3 and the next one 4 to 6.
    engine::Node* first = createAwardWithDays(4);
    first->setTag(0);
    place(m_pScrollLayer, first, engine::Point(0, 0), 0, 0);
    engine::Node* second = createAwardWithDays(3);
    second->setTag(1);
    place(m_pScrollLayer, second, engine::Point(0, 0), first->getContentSize().width + 7, 0);
    m_pScrollLayer->autoCalContentSize();
}

engine::Node* JContinuousLogin::createAwardWithDays(int count) {
    engine::Node* page = engine::Node::create();
    page->setAnchorPoint(engine::Point(0, 0));
    if (count < 1) {
        engine::log("Parameter is Invalid!!");
        return page;
    }
    engine::Size card(0, 0);
    for (int i = 0; i < count; ++i) {
        engine::Node* day = createAwardWithOneDay(i);
        card = day->getContentSize();
        // The position in this list is the day index used by getCard, by the fill and by the
        // claim.
        m_pCards->addObject(day);
        place(page, day, engine::Point(0, 0), i * (card.width + 7), 0);
    }
    // The width is that of four cards even on the page of three, so both pages are equally wide.
    // With cards 210 wide a page measures 868, and the second page starts at 875.
    page->setContentSize(engine::Size(4 * (card.width + 7), card.height));
    return page;
}

// Builds a blank card: empty texts, empty slots, the button off and the claimed mark hidden. Its
// parts get tags because clearCard, PaddingWithDis and SegmentHandler find them that way; a part
// whose image is missing is left out, and those methods check for null.
engine::Node* JContinuousLogin::createAwardWithOneDay(int /*index*/) {
    engine::Node* card = engine::Node::create();
    engine::Sprite* back = engine::Sprite::create(kCardImage);
    // The fixed size keeps the layout working when the card image cannot be loaded.
    const engine::Size backSize = back != nullptr ? back->getContentSize() : engine::Size(210, 500);
    place(card, back, engine::Point(0, 0), 0, 20, -1);
    card->setContentSize(engine::Size(backSize.width, backSize.height + 20));
    const float cx = std::trunc(backSize.width / 2);
    // The parts are laid out downwards from here. A background 500 high gives a card of 520, with
    // the title at 490, the description at 450 and the centre of the icon block at 250.
    float y = std::trunc(card->getContentSize().height - 30);
    const char* font = qorUtil::getFontNameChinese();

    if (engine::TtfLabel* title = engine::TtfLabel::create("", font, 24)) {
        title->setFontFillColor(kGold);
        title->enableStroke(kGold, 1.2f);
        title->setTag(kTitleTag);
        place(card, title, engine::Point(0.5f, 0.5f), cx, y);
    }
    y -= 40;
    qorHyperTextLayer* description = qorHyperTextLayer::create("", 175, font, 16, false);
    description->setTextColor(kBeige);
    description->setTag(kDescriptionTag);
    place(card, description, engine::Point(0.5f, 0), cx + 5, y);
    y -= 200;

    engine::Node* icons = engine::Node::create();
    icons->setTag(kIconNodeTag);
    engine::Size slot(79, 79);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            engine::MenuItemImage* item =
                engine::MenuItemImage::create(kSlotImage, kSlotImage, std::string(),
                                              engine::ObjectCallback(this, &JContinuousLogin::onIconClicked));
            if (item == nullptr) continue;
            slot = item->getContentSize();
            // Tags run row by row, so the second row holds 2 and 3; PaddingWithDis puts item j
            // into the slot with tag j.
            item->setTag(2 * r + c);
            // With slots of 79 the columns are centred at 39 and 128 and the rows at 227, 138 and
            // 49, inside a block of 168 by 267.
            const float x = c == 0 ? slot.width / 2 : std::trunc(slot.width * 1.5f + 10);
            const float top = std::trunc((slot.height + 10) * 3 - slot.height / 2);
            place(icons, item, engine::Point(0.5f, 0.5f), std::trunc(x), top - r * (slot.height + 10));
            // Touches reach the slots and the claim button through the virtual menu, which this
            // layer feeds from its own touch methods, so an item not added here would not get
            // them.
            m_pVirtualMenu->addItem(item);
        }
    }
    icons->setContentSize(engine::Size(2 * slot.width + 10, 3 * (slot.height + 10)));
    place(card, icons, engine::Point(0.5f, 0.5f), cx, y);

    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("领取奖励"), kButtonFont,
        engine::ObjectCallback(this, &JContinuousLogin::onGetButtonClicked), true, 0, 1);
    if (button != nullptr) {
        button->setTag(kButtonTag);
        // Stays off until a day list reports the day as claimable.
        button->setEnabled(false);
        place(card, button, engine::Point(0.5f, 0.5f), cx, 65);
        m_pVirtualMenu->addItem(button);
    }
    if (engine::Sprite* mark = engine::Sprite::create(kClaimedImage)) {
        mark->setTag(kMarkTag);
        // Shares the button's position and is shown once the reward has been claimed.
        mark->setVisible(false);
        place(card, mark, engine::Point(0.5f, 0.5f), cx, 65);
    }
    return card;
}

void JContinuousLogin::onEnter() {
    // Registration comes before the request, so the layer is already listening when the reply
    // arrives.
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&JContinuousLogin::SegmentHandler), this,
                               kRewardMainType, 0);
    net->registerHandleSegment(handlesegment_selector(&JContinuousLogin::SegmentHandler), this,
                               kPlayerMainType, 0);
    RequestREWARD_GetSevenDayRewardList();
    m_pScrollLayer->autoCalContentSize();
    qorUiTouchLayer::onEnter();
}

void JContinuousLogin::onExit() {
    // The panel keeps the layer after it leaves the screen, so it has to stop listening here;
    // onEnter registers it again.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiTouchLayer::onExit();
}

engine::Node* JContinuousLogin::getCard(int index) const {
    // An index without a card gives null, which callers use to skip surplus days.
    if (index < 0 || index >= static_cast<int>(m_pCards->count())) return nullptr;
    return dynamic_cast<engine::Node*>(m_pCards->objectAtIndex(static_cast<unsigned int>(index)));
}

// ---- requests and replies -------------------------------------------------------------

void JContinuousLogin::RequestREWARD_GetSevenDayRewardList() {
    qorNetConnect::sharedNetConnect()->sendRequest(new REWARD_GetSevenDayRewardList());
}

void JContinuousLogin::RequestREWARD_GetSevenDayRewardRemain(int index) {
    auto* request = new REWARD_GetSevenDayRewardRemain();
    // The request counts days from 1 while cards count from 0: card 0 asks for day 1, card 6 for
    // day 7.
    request->setDay(index + 1);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void JContinuousLogin::requestItemDesc(int itemId) {
    auto* request = new PLAYER_GetItemDesc();
    request->setEquipment(false);
    request->setItemId(itemId);
    request->setMakeId(itemId);
    request->setDetail(true);
    // The details come back through SegmentHandler, which opens the popup.
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

bool JContinuousLogin::showItemDesc(PLAYER_SendDescItem* message, engine::Node* tab) {
    // In the award panel the parent is the content node and its parent the panel background. The
    // popup goes on the background, since the content node is emptied when the tab changes. A
    // layer that is not on show has no such parent, and the method returns false.
    engine::Node* holder = tab != nullptr ? tab->getParent() : nullptr;
    engine::Node* background = holder != nullptr ? holder->getParent() : nullptr;
    if (message == nullptr || background == nullptr) return false;
    TOVRA::GameItem* item = TOVRA::GameItem::create();
    DynArray<signed char> bytes(message->getItem());
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    // A record that runs past the end is dropped whole, so no popup opens on half-read details.
    const bool whole = item->load(&in);
    in.close();
    source.close();
    if (!whole) {
        engine::log("JContinuousLogin: the item details ran past the end");
        return false;
    }
    TOVRA::Role* role = TOVRA::Role::shareRole();
    xpItemChaKan* popup = xpItemChaKan::create(item, role->m_nJob, role->getLevel(), -1, true);
    if (popup == nullptr) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // A child's position is relative to its parent, so the window centre is converted into the
    // background's coordinates first.
    popup->setPosition(background->convertToNodeSpace(engine::Point(win.width / 2, win.height / 2)));
    background->addChild(popup, kDetailsZ);
    return true;
}

// Returns true for a reply this layer has taken, even when nothing could be shown from it, and
// false for null, for other types and for a message that is not of the expected class.
bool JContinuousLogin::SegmentHandler(AbstractData* message) {
    if (message == nullptr) return false;
    const int main = message->getMainType();
    const int sub = message->getSubType();
    if (main == kPlayerMainType && sub == kDescItemSubType) {
        auto* details = dynamic_cast<PLAYER_SendDescItem*>(message);
        if (details == nullptr) return false;
        showItemDesc(details, this);
        return true;
    }
    if (main != kRewardMainType) return false;
    if (sub == kDayListSubType) {
        auto* days = dynamic_cast<REWARD_SendSevenDayRewardList*>(message);
        if (days == nullptr) return false;
        // When the reply has no bytes PaddingWithDis does not run, so the cards keep what they
        // showed before.
        JAwardCommon::readStream(days->getInfos(), "JContinuousLogin",
                                 [this](DataInputStream& in) { PaddingWithDis(in); });
        return true;
    }
    if (sub == kResultSubType) {
        auto* result = dynamic_cast<REWARD_RewardResult*>(message);
        // Results of other kinds of reward share this message type; they are refused here and
        // leave the cards alone.
        if (result == nullptr || result->getRewardSubType() != kRewardSubType) return false;
        // The server's message is shown for a failed claim as well; only a success changes the
        // card.
        NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), 1);
        if (result->getSuccess() != 0) {
            // The card is the one remembered at the tap. Its button goes off and its mark appears,
            // the same look that state 2 gives in a day list.
            if (engine::Node* card = getCard(m_nClaimIndex)) {
                if (auto* button = dynamic_cast<engine::MenuItem*>(card->getChildByTag(kButtonTag)))
                    button->setEnabled(false);
                if (engine::Node* mark = card->getChildByTag(kMarkTag)) mark->setVisible(true);
            }
        }
        return true;
    }
    return false;
}

void JContinuousLogin::clearCard(engine::Node* card) {
    if (auto* title = dynamic_cast<engine::TtfLabel*>(card->getChildByTag(kTitleTag))) title->setString("");
    if (auto* description = dynamic_cast<qorHyperTextLayer*>(card->getChildByTag(kDescriptionTag)))
        description->setText("");
    if (engine::Node* icons = card->getChildByTag(kIconNodeTag)) {
        // getChildByTag yields one child at a time, so the removal repeats until no icon is left.
        // Clearing the user object makes a tap on the emptied slot do nothing.
        for (engine::Node* slot : icons->getChildren()) {
            while (engine::Node* icon = slot->getChildByTag(kIconTag)) icon->removeFromParentAndCleanup(true);
            slot->setUserObject(nullptr);
        }
    }
    if (auto* button = dynamic_cast<engine::MenuItem*>(card->getChildByTag(kButtonTag))) {
        button->setEnabled(false);
        // Without a day index onGetButtonClicked sends no request.
        button->setUserObject(nullptr);
    }
    if (engine::Node* mark = card->getChildByTag(kMarkTag)) mark->setVisible(false);
}

void JContinuousLogin::PaddingWithDis(DataInputStream& in) {
    // Clearing comes first because a list may be shorter than the last one: after a list of five
    // days, cards 5 and 6 stay blank. A missing or negative count leaves the whole set blank.
    for (int i = 0; i < kDays; ++i) {
        if (engine::Node* card = getCard(i)) clearCard(card);
    }
    const int count = in.readShort();
    if (in.isOverRead()) return;
    for (int i = 0; i < count; ++i) {
        Day day;
        // The broken day is not shown at all, while the days before it stay filled.
        if (!day.load(in)) {
            engine::log("JContinuousLogin: day %d of %d runs past the end; the list ends there", i, count);
            return;
        }
        engine::Node* card = getCard(i);
        if (card == nullptr) continue;  // past the seventh day: read over
        if (auto* title = dynamic_cast<engine::TtfLabel*>(card->getChildByTag(kTitleTag)))
            title->setString(qorServerText::cutName(day.title).c_str());
        if (auto* description = dynamic_cast<qorHyperTextLayer*>(card->getChildByTag(kDescriptionTag)))
            description->setText(qorServerText::cut(day.description).c_str());
        engine::Node* icons = card->getChildByTag(kIconNodeTag);
        for (size_t j = 0; j < day.items.size() && icons != nullptr; ++j) {
            engine::Node* slot = icons->getChildByTag(static_cast<int>(j));
            if (slot == nullptr) continue;
            if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(day.items[j].iconId, nullptr)) {
                icon->setTag(kIconTag);
                const engine::Size size = slot->getContentSize();
                place(slot, icon, engine::Point(0.5f, 0.5f), size.width / 2, size.height / 2);
            }
            // Stored even when the icon could not be created, so the item's details can still be
            // opened.
            slot->setUserObject(engine::Integer::create(day.items[j].itemId));
        }
        auto* button = dynamic_cast<engine::MenuItem*>(card->getChildByTag(kButtonTag));
        // Tells onGetButtonClicked which day to claim.
        if (button != nullptr) button->setUserObject(engine::Integer::create(i));
        engine::Node* mark = card->getChildByTag(kMarkTag);
        // State 1 turns the button on, state 2 shows the mark, and state 0 does neither. Another
        // value leaves the card as clearCard set it, with the button off and the mark hidden.
        if (day.state >= 0 && day.state <= 2) {
            if (button != nullptr) button->setEnabled(day.state == 1);
            if (mark != nullptr) mark->setVisible(day.state == 2);
        }
    }
}

// ---- taps and pages -------------------------------------------------------------------

void JContinuousLogin::onGetButtonClicked(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    auto* index = button != nullptr ? dynamic_cast<engine::Integer*>(button->getUserObject()) : nullptr;
    if (index == nullptr) return;
    // Has to be stored for the result reply, which is applied to the card at this index.
    m_nClaimIndex = index->getValue();
    RequestREWARD_GetSevenDayRewardRemain(m_nClaimIndex);
}

void JContinuousLogin::onIconClicked(engine::Object* sender) {
    auto* slot = dynamic_cast<engine::Node*>(sender);
    // An empty slot carries no item id, so a tap on it sends nothing.
    auto* itemId = slot != nullptr ? dynamic_cast<engine::Integer*>(slot->getUserObject()) : nullptr;
    if (itemId != nullptr) requestItemDesc(itemId->getValue());
}

void JContinuousLogin::onPageTurn(int pageTag) {
    if (pageTag == -1) return;
    engine::Node* marker = m_pPageIndicator->getChildByTag(kMarkerTag);
    engine::Node* dot = m_pPageIndicator->getChildByTag(pageTag);
    if (marker == nullptr || dot == nullptr) return;
    // Stops a move still under way, so that quick page turns do not leave two moves pulling at the
    // marker.
    marker->stopAllActions();
    const engine::Size size = dot->getContentSize();
    const engine::Point at = dot->getPosition();
    // The dot is anchored at its lower left corner and the marker at its centre, hence the half
    // sizes: a dot of 16 by 16 at (28, 0) sends the marker to (36, 8).
    marker->runAction(
        engine::MoveTo::create(0.2f, engine::Point(at.x + size.width / 2, at.y + size.height / 2)));
}

// ---- touches --------------------------------------------------------------------------

bool JContinuousLogin::touchBegan(engine::Touch* touch) {
    // The result is true whether or not the menu finds an item under the touch.
    m_pVirtualMenu->touchBegan(touch);
    return true;
}

void JContinuousLogin::touchEnded(engine::Touch* touch) {
    m_pVirtualMenu->touchEnded(touch);
}
