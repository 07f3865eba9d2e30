/*
 * Builds a store window, with a column of item groups beside a paged grid of goods, and serves
 * five store kinds told apart by m_nType. Entering registers for three message families and asks
 * for the store; a reply naming the groups fills the column, and a chosen group reaches onTagMenu,
 * which asks for that group's goods. The goods bytes are decoded into GameItem objects and laid
 * out as cells whose buttons lead to onClickBuy and a purchase request. Both steps share
 * m_nStoreGroupId, so a purchase names the group chosen last. Replies also bring the balance shown
 * in the column's label.
 */
#include "ui/shop/xpMall.h"

#include <algorithm>
#include <utility>

#include "COMMONCOPY.h"
#include "DataInputStream.h"
#include "MAGICCOPY.h"
#include "ProtocolCreator.h"
#include "TRADE.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/shop/xpMallList.h"
#include "ui/shop/xpMallSprite.h"
#include "ui/shop/xpShopUi.h"

namespace {

constexpr const char* kBackgroundImage = "ui/n_gongyong/n_jiemian02.png";
constexpr const char* kFrameImage = "ui/n_gongyong/n_jiemian01.png";
constexpr const char* kOrnamentImage = "ui/n_gongyong/n_jiemian04.png";
constexpr const char* kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
constexpr const char* kItemPanelImage = "ui/n_gongyong/n_jiemian05.png";
constexpr const char* kItemAreaImage = "ui/mall/n_shangchang2.png";
constexpr const char* kArrowImage = "ui/n_gongyong/n_jiemian35.png";
constexpr const char* kReturnImage = "ui/n_gongyong/n_jiemian08.png";
constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
constexpr int kFloatingText = 1;
// The arrows share the panel with the item area, so this high order keeps them drawn over the
// goods.
constexpr int kArrowZ = 10000;
constexpr float kCellGap = 5;
constexpr float kRowGap = 10;

template <typename T>
T* newRequest(int mainType, int subType) {
    // The cast gives null when the factory returns nothing or an object of another class, so
    // callers test the result before filling in fields.
    return dynamic_cast<T*>(ProtocolCreator::New(static_cast<signed char>(mainType), static_cast<signed char>(subType)));
}

void send(AbstractData* request) {
    // Null is accepted so that requests without fields can hand newRequest's result straight in.
    if (request == nullptr) return;
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void notice(const std::string& text) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, kFloatingText);
}

// A GBK word and the number after it, for display.
std::string balance(const char* gbkWord, int amount) {
    // The padding is part of the word passed in; nothing is put between the word and the number.
    return qorUtil::atu_rtStr(gbkWord) + qorUtil::intTostring(amount);
}

}  // namespace

// ---- making ---------------------------------------------------------------------------------

xpMall* xpMall::newStore(const std::string& title, int kind) {
    auto* store = new xpMall();
    // A store that fails init has not been autoreleased yet, so it is deleted here directly. From
    // the autorelease below on, a caller has to add the store to a parent or retain it to keep it.
    if (!store->init()) {
        delete store;
        return nullptr;
    }
    store->setTouchEnabled(true, false);
    store->initComponent(title, kind);
    store->autorelease();
    return store;
}

xpMall* xpMall::create(const std::string& title, int kind) {
    return newStore(title, kind);
}

xpMall* xpMall::create(const std::string& title, int kind, const std::string& goToName) {
    xpMall* store = newStore(title, kind);
    if (store == nullptr) return nullptr;
    store->setGoToNameTag(true);
    store->setGoToName(goToName);
    return store;
}

engine::Layer* xpMall::createMall() {
    xpMall* store = newStore(qorUtil::atu_rtStr("商城"), kNormalStore);
    // Marks the store as one the game manager holds, which makes onClose pop it by name instead of
    // detaching it.
    if (store != nullptr) store->setPushIn(true);
    return store;
}

xpMall::xpMall() = default;

xpMall::~xpMall() {
    // The network and the resource manager are both told to forget this object before its memory
    // goes. onExit has already unregistered a store that left the scene; repeating it here covers
    // one destroyed without that.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // Balances the retain in initComponent; the pointer is null when init failed and the
    // components were never built.
    if (m_pItemMenu != nullptr) m_pItemMenu->release();
}

// Builds the whole node tree once: the container holds background and frame, the frame holds
// caption, group column, panel and buttons, and the panel holds the item area with its scroll.
// Called once per store, because a second call would retain another menu and add a second tree.
void xpMall::initComponent(const std::string& title, int kind) {
    m_nType = kind;
    m_pItemMenu = qorUiVirtualMenu::create();
    // The menu is never added as a child, so this retain is what keeps it alive. For the same
    // reason the touch methods at the end have to forward touches to it by hand.
    m_pItemMenu->retain();

    engine::Sprite* frame = engine::Sprite::create(kFrameImage);
    // A missing picture is replaced by an empty sprite, so that the children still have a parent
    // and building goes on; positions are then worked out from the empty sprite's size. The panel
    // and the item area below get the same treatment.
    if (frame == nullptr) frame = engine::Sprite::create();
    const engine::Size frameSize = frame->getContentSize();
    engine::Node* container = engine::Node::create();
    // With a centred anchor at the origin, the window is centred on the layer's own position,
    // which is what makes the placement at the end of this method work.
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    container->setContentSize(frameSize);
    container->setPosition(engine::Point(0, 0));
    addChild(container);

    if (engine::NineSliceSprite* background = engine::NineSliceSprite::create(kBackgroundImage)) {
        background->setPreferredSize(engine::Size(903, 571));
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(engine::Point(7, 7));
        container->addChild(background);
        // The ornaments hang by their top edge 20 below the background's top: at a height of 571
        // that is y = 551.
        const float top = background->getContentSize().height - 20;
        KTOVRA::placeSprite(background, kOrnamentImage, engine::Point(0.5f, 1), engine::Point(375, top));
        KTOVRA::placeSprite(background, kOrnamentImage, engine::Point(0.5f, 1), engine::Point(825, top));
    }
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(engine::Point(-3, -2));
    container->addChild(frame);

    if (engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create(title.c_str(), kTitleFont)) {
        caption->setAnchorPoint(engine::Point(0.5f, 1));
        caption->setPosition(engine::Point(frameSize.width / 2, frameSize.height - 45 - 14));
        // Over the item panel, whose top reaches into the caption's line.
        frame->addChild(caption, 1);
    }

    m_pGroupColumn = xpMallList::create();
    // Without a column the store still opens; setBalance, getBalanceText and initLeftList each
    // test for it.
    if (m_pGroupColumn != nullptr) {
        m_pGroupColumn->setMall(this);
        m_pGroupColumn->setPosition(engine::Point(15, 2));
        frame->addChild(m_pGroupColumn);
    }

    engine::Sprite* panel = engine::Sprite::create(kItemPanelImage);
    if (panel == nullptr) panel = engine::Sprite::create();
    const engine::Size panelSize = panel->getContentSize();
    panel->setAnchorPoint(engine::Point(0, 0));
    // Keeps the panel's right edge 15 inside the frame whatever the picture's width: with a frame
    // of 900 and a panel of 600, x is 285.
    panel->setPosition(engine::Point(frameSize.width - 15 - panelSize.width, 18));
    frame->addChild(panel);
    engine::Sprite* area = KTOVRA::placeSprite(panel, kItemAreaImage, engine::Point(0.5f, 0.5f),
                                 engine::Point(panelSize.width / 2, panelSize.height / 2));
    if (area == nullptr) {
        area = engine::Sprite::create();
        panel->addChild(area);
    }
    m_pLeftArrow = KTOVRA::placeSprite(panel, kArrowImage, engine::Point(1, 0.5f), engine::Point(50, 262), kArrowZ);
    // One picture serves both arrows, mirrored for the left one. Either may be null, which update
    // allows for.
    if (m_pLeftArrow != nullptr) m_pLeftArrow->setFlipX(true);
    m_pRightArrow = KTOVRA::placeSprite(panel, kArrowImage, engine::Point(0, 0.5f), engine::Point(548, 262), kArrowZ);

    m_pItemScroll = qorUiScrollLayer::create();
    m_pItemScroll->setTouchEnabled(true, false);
    m_pItemScroll->setPosition(engine::Point(0, 0));
    m_pItemScroll->setClipPosition(engine::Point(10, 5));
    const engine::Size areaSize = area->getContentSize();
    // The clip starts at (10, 5), so taking off twice that leaves an equal margin on opposite
    // sides: an area of 580 by 480 shows 560 by 470.
    m_pItemScroll->setClipContentSize(engine::Size(areaSize.width - 20, areaSize.height - 10));
    m_pItemScroll->setScrollType(1);
    area->addChild(m_pItemScroll);

    // The normal store gets no return button, only the close button.
    if (kind != kNormalStore) {
        if (engine::MenuItemSprite* back = CQCommonClass::createMenuItemForButton(
                kReturnImage, kReturnImage, nullptr, nullptr, engine::ObjectCallback(this, &xpMall::onReturn), false, 0)) {
            back->setAnchorPoint(engine::Point(0, 0));
            back->setPosition(engine::Point(0, 0));
            engine::Menu* menu = engine::Menu::createWithItem(back);
            // The button sits at the menu's origin by its lower left corner, so the menu's
            // position is that corner, and the button's top ends 20 below the frame's top.
            menu->setPosition(engine::Point(20, frameSize.height - back->getContentSize().height - 20));
            frame->addChild(menu);
        }
    }
    if (engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
            kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &xpMall::onClose), false, 0)) {
        close->setAnchorPoint(engine::Point(0, 0));
        close->setPosition(engine::Point(0, 0));
        const engine::Size image = close->getContentSize();
        // Doubles the width that takes a touch while the height stays that of the picture. It has
        // to come before the size is read again for placing.
        qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
        // Placed by the widened button's size, which keeps its picture inside the frame.
        const engine::Size button = close->getContentSize();
        engine::Menu* menu = engine::Menu::createWithItem(close);
        // If the widened button measures 120, its left edge lands at the frame's width - 120 + 30
        // - 12, that is 102 from the right edge.
        menu->setPosition(engine::Point(frameSize.width - button.width + button.width / 4 - 12,
                                        frameSize.height - button.height - 20));
        frame->addChild(menu);
    }

    // Only the normal store centres itself in the window; the other kinds stay where their opener
    // puts them.
    if (kind == kNormalStore) {
        const engine::Size win = qorUtil::getWinSize();
        setPosition(engine::Point(win.width / 2, win.height / 2));
    }
}

// ---- life -----------------------------------------------------------------------------------

void xpMall::onEnter() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&xpMall::handleSegmentFunc);
    // All three families are registered whatever the store's kind; handleSegmentFunc sorts out the
    // subtypes. This comes before askForStore so that a handler is in place when the reply
    // arrives.
    for (int mainType : {kTradeMainType, kMagicCopyMainType, kCommonCopyMainType}) {
        net->registerHandleSegment(handler, this, mainType, 0);
    }
    qorUiScreenLayer::onEnter();
    askForStore();
}

void xpMall::onExit() {
    // Entering again registers anew and asks for the store again, so nothing has to survive from
    // here.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiScreenLayer::onExit();
}

void xpMall::askForStore() {
    // The three trade kinds send -1 in place of a group id, as no group has been chosen yet. The
    // two copy kinds ask only for their groups; their goods are asked for in onTagMenu.
    switch (m_nType) {
        case kPointStore: rTRADE_GetPointStoreList(-1); break;
        case kLadderStore: rTRADE_GetLadderStoreList(-1); break;
        case kNormalStore: rTRADE_GetStoreList(-1); break;
        case kIllusionStore: rMAGICCOPY_GetMagicCopyStoreDetail(); break;
        case kCommonCopyStore: rCOMMONCOPY_GetCommonCopyStoreDetail(); break;
        default: break;
    }
}

void xpMall::update(float /*dt*/) {
    // Only the normal store follows the role's diamonds here, so a change made elsewhere shows up
    // too and replaces the amount a reply last put in the label. The other kinds change their
    // balance only when a reply comes.
    if (m_nType == kNormalStore) setBalance(balance("钻石         ", TOVRA::Role::shareRole()->m_nDiamond));
    // Each arrow shows only while there is something left to scroll to on its side.
    if (m_pLeftArrow != nullptr) m_pLeftArrow->setVisible(!m_pItemScroll->getAlreadyHead());
    if (m_pRightArrow != nullptr) m_pRightArrow->setVisible(!m_pItemScroll->getAlreadyTail());
}

void xpMall::onClose(engine::Object* /*sender*/) {
    if (m_bPushIn) {
        // Nothing may touch the members after the pop, since it may release this layer; hence the
        // immediate return.
        qorGameMgr::sharedGameMgr()->popLayer(kName, true);
        return;
    }
    removeFromParentAndCleanup(true);
}

void xpMall::onReturn(engine::Object* /*sender*/) {
    // Takes the store off its parent without asking the game manager, so whatever lies beneath
    // shows again.
    removeFromParentAndCleanup(true);
}

// ---- balance --------------------------------------------------------------------------------

void xpMall::setBalance(const std::string& text) {
    if (m_pGroupColumn == nullptr || m_pGroupColumn->getBalanceLabel() == nullptr) return;
    engine::TtfLabel* label = m_pGroupColumn->getBalanceLabel();
    // update calls this again and again, so the label is set only when the text differs, which
    // spares rebuilding it for nothing.
    if (label->getString() != text) label->setString(text.c_str());
}

std::string xpMall::getBalanceText() const {
    // Without a label the text is empty, the same as for a label that holds none.
    if (m_pGroupColumn == nullptr || m_pGroupColumn->getBalanceLabel() == nullptr) return std::string();
    return m_pGroupColumn->getBalanceLabel()->getString();
}

// ---- requests -------------------------------------------------------------------------------

void xpMall::rTRADE_GetPointStoreList(int group) {
    auto* request = newRequest<TRADE_GetPointStoreList>(kTradeMainType, 54);
    if (request == nullptr) return;
    request->setStoreId(group);
    send(request);
}

void xpMall::rTRADE_BuyPointItem(int group, int item, int count) {
    auto* request = newRequest<TRADE_BuyPointItem>(kTradeMainType, 69);
    if (request == nullptr) return;
    request->setStoreGroup(group);
    request->setItemId(item);
    // The count goes out as one signed byte, so callers must stay within 127; onClickBuy passes 1.
    // The other two trade purchases have the same limit.
    request->setCount(static_cast<signed char>(count));
    send(request);
}

void xpMall::rTRADE_GetLadderStoreList(int group) {
    auto* request = newRequest<TRADE_GetLadderStoreList>(kTradeMainType, 56);
    if (request == nullptr) return;
    request->setStoreId(group);
    send(request);
}

void xpMall::rTRADE_NpcShopBuy(int group, int item, int count) {
    // The ladder store buys through this message, which is answered by subtype 5 and not by the
    // next number as the other purchases are.
    auto* request = newRequest<TRADE_NpcShopBuy>(kTradeMainType, 3);
    if (request == nullptr) return;
    request->setStoreGroupId(group);
    request->setItemId(item);
    request->setCount(static_cast<signed char>(count));
    send(request);
}

void xpMall::rTRADE_GetStoreList(int group) {
    auto* request = newRequest<TRADE_GetStoreList>(kTradeMainType, 52);
    if (request == nullptr) return;
    request->setStoreId(group);
    send(request);
}

void xpMall::rTRADE_BuyItem(int group, int item, int count) {
    auto* request = newRequest<TRADE_BuyItem>(kTradeMainType, 65);
    if (request == nullptr) return;
    request->setStoreGroup(group);
    request->setItemId(item);
    request->setCount(static_cast<signed char>(count));
    send(request);
}

void xpMall::rMAGICCOPY_GetMagicCopyStoreDetail() {
    // This request has no fields; a null from newRequest is dropped by send.
    send(newRequest<MAGICCOPY_GetMagicCopyStoreDetail>(kMagicCopyMainType, 50));
}

void xpMall::rMAGICCOPY_GetMagicCopyStoreList(int group) {
    auto* request = newRequest<MAGICCOPY_GetMagicCopyStoreList>(kMagicCopyMainType, 53);
    if (request == nullptr) return;
    request->setStoreId(group);
    send(request);
}

void xpMall::rMAGICCOPY_BuyMagicCopyItem(int group, int item, int count) {
    auto* request = newRequest<MAGICCOPY_BuyMagicCopyItem>(kMagicCopyMainType, 55);
    if (request == nullptr) return;
    request->setStoreId(group);
    request->setItemId(item);
    // The copy stores carry the count as a short, so the limit here is 32767 and not the 127 of
    // the trade purchases.
    request->setNum(static_cast<short>(count));
    send(request);
}

void xpMall::rCOMMONCOPY_GetCommonCopyStoreDetail() {
    send(newRequest<COMMONCOPY_GetCommonCopyStoreDetail>(kCommonCopyMainType, 50));
}

void xpMall::rCOMMONCOPY_GetCommonCopyStoreList(int group) {
    auto* request = newRequest<COMMONCOPY_GetCommonCopyStoreList>(kCommonCopyMainType, 53);
    if (request == nullptr) return;
    request->setStoreId(group);
    send(request);
}

void xpMall::rCOMMONCOPY_BuyCommonCopyItem(int group, int item, int count) {
    auto* request = newRequest<COMMONCOPY_BuyCommonCopyItem>(kCommonCopyMainType, 55);
    if (request == nullptr) return;
    request->setStoreId(group);
    request->setItemId(item);
    request->setNum(static_cast<short>(count));
    send(request);
}

// ---- replies --------------------------------------------------------------------------------

bool xpMall::handleSegmentFunc(AbstractData* message) {
    // A store without a parent is already closed or not yet shown, so it leaves the message to
    // others and its grid alone.
    if (message == nullptr || getParent() == nullptr) return false;
    const int sub = message->getSubType();
    switch (message->getMainType()) {
        case kTradeMainType:
            switch (sub) {
                // Replies pair with the requests above: 54 with 55, 69 with 70, 56 with 57, 3 with
                // 5, 52 with 53 and 65 with 66, while 58 brings the groups. True means the subtype
                // belongs here, even when the handler then finds another class and does nothing.
                case 55: gTRADE_SendPointStoreList(message); return true;
                case 70: gTRADE_BuyPointItemResult(message); return true;
                case 57: gTRADE_SendLadderStoreList(message); return true;
                case 5: gTRADE_NpcShopBuyResult(message); return true;
                case 53: gTRADE_SendStoreList(message); return true;
                case 66: gTRADE_BuyItemResult(message); return true;
                case 58: gTRADE_SendStoreTitle(message); return true;
                default: return false;
            }
        case kMagicCopyMainType:
            switch (sub) {
                // Both copy families use the same numbers: 50 is answered by 51, 53 by 54 and 55
                // by 56, and 52 brings the currency's name and amount.
                case 51: gMAGICCOPY_SendMagicCopyStoreDetail(message); return true;
                case 52: gMAGICCOPY_SendMagicItemNum(message); return true;
                case 54: gMAGICCOPY_SendMagicCopyStoreList(message); return true;
                case 56: gMAGICCOPY_BuyMagicCopyItemResult(message); return true;
                default: return false;
            }
        case kCommonCopyMainType:
            switch (sub) {
                case 51: gCOMMONCOPY_SendCommonCopyStoreDetail(message); return true;
                case 52: gCOMMONCOPY_SendCommonItemNum(message); return true;
                case 54: gCOMMONCOPY_SendCommonCopyStoreList(message); return true;
                case 56: gCOMMONCOPY_BuyCommonCopyItemResult(message); return true;
                default: return false;
            }
        default: return false;
    }
}

void xpMall::gTRADE_SendPointStoreList(AbstractData* message) {
    auto* list = dynamic_cast<TRADE_SendPointStoreList*>(message);
    if (list == nullptr) return;
    initMallItem(list->getItems());
    // The role keeps the points as well as the label, so the figure outlives this window.
    TOVRA::Role::shareRole()->m_nStorePoint = list->getCrystal();
    setBalance(balance("积分         ", list->getCrystal()));
}

void xpMall::gTRADE_BuyPointItemResult(AbstractData* message) {
    auto* result = dynamic_cast<TRADE_BuyPointItemResult*>(message);
    if (result == nullptr) return;
    notice(result->getMsg());
    // The server's text is shown for success and failure alike, but only code 0 goes on to take
    // over the new amount.
    if (result->getCode() != 0) return;
    TOVRA::Role::shareRole()->m_nStorePoint = result->getAmount();
    setBalance(balance("积分         ", result->getAmount()));
}

void xpMall::gTRADE_SendLadderStoreList(AbstractData* message) {
    auto* list = dynamic_cast<TRADE_SendLadderStoreList*>(message);
    if (list == nullptr) return;
    // The item that serves as currency and its name are kept because the purchase reply names
    // neither; gTRADE_NpcShopBuyResult builds its balance from these two. The amount itself is
    // counted among the role's items.
    m_nStoreItemId = list->getCrystal();
    m_strStoreItemStr = list->getName();
    initMallItem(list->getItems());
    setBalance(m_strStoreItemStr + "  " + qorUtil::intTostring(TOVRA::Role::shareRole()->getItemCount(m_nStoreItemId)));
}

void xpMall::gTRADE_NpcShopBuyResult(AbstractData* message) {
    auto* result = dynamic_cast<TRADE_NpcShopBuyResult*>(message);
    if (result == nullptr) return;
    notice(result->getMsg());
    if (result->getCode() != 0) return;
    setBalance(m_strStoreItemStr + "    " +
               qorUtil::intTostring(TOVRA::Role::shareRole()->getItemCount(m_nStoreItemId)));
}

void xpMall::gTRADE_SendStoreList(AbstractData* message) {
    auto* list = dynamic_cast<TRADE_SendStoreList*>(message);
    if (list == nullptr) return;
    initMallItem(list->getItems());
    setBalance(balance("钻石         ", list->getCrystal()));
}

void xpMall::gTRADE_BuyItemResult(AbstractData* message) {
    auto* result = dynamic_cast<TRADE_BuyItemResult*>(message);
    if (result == nullptr) return;
    setBalance(balance("钻石         ", result->getAmount()));
}

void xpMall::gTRADE_SendStoreTitle(AbstractData* message) {
    auto* title = dynamic_cast<TRADE_SendStoreTitle*>(message);
    if (title == nullptr) return;
    // Here the server names the selected group itself; the copy stores' messages do not and pass
    // -1.
    initLeftList(title->getStoreGroupIds(), title->getStoreGroupNames(), title->getStoreGroupId());
}

void xpMall::gMAGICCOPY_SendMagicCopyStoreDetail(AbstractData* message) {
    auto* detail = dynamic_cast<MAGICCOPY_SendMagicCopyStoreDetail*>(message);
    if (detail == nullptr) return;
    // With -1 the choice of the first selected group is left to xpMallList.
    initLeftList(detail->getStroeIds(), detail->getNames(), -1);
}

void xpMall::gMAGICCOPY_SendMagicItemNum(AbstractData* message) {
    auto* number = dynamic_cast<MAGICCOPY_SendMagicItemNum*>(message);
    if (number == nullptr) return;
    // The name is kept for the goods list, whose records have a price but no currency. It is
    // handed to the cells while they are laid out, so it has to arrive before the list to appear
    // beside the prices.
    m_strCopyCurrency = number->getName();
    setBalance(m_strCopyCurrency + "  " + qorUtil::intTostring(number->getNum()));
}

void xpMall::gMAGICCOPY_SendMagicCopyStoreList(AbstractData* message) {
    auto* list = dynamic_cast<MAGICCOPY_SendMagicCopyStoreList*>(message);
    if (list == nullptr) return;
    // Both copy stores send the same record layout and share this path, down to the currency name.
    initHuanXiangItem(list->getStoreBytes());
}

void xpMall::gMAGICCOPY_BuyMagicCopyItemResult(AbstractData* message) {
    auto* result = dynamic_cast<MAGICCOPY_BuyMagicCopyItemResult*>(message);
    if (result != nullptr) notice(result->getMsg());
}

void xpMall::gCOMMONCOPY_SendCommonCopyStoreDetail(AbstractData* message) {
    auto* detail = dynamic_cast<COMMONCOPY_SendCommonCopyStoreDetail*>(message);
    if (detail == nullptr) return;
    initLeftList(detail->getStoreIds(), detail->getNames(), -1);
}

void xpMall::gCOMMONCOPY_SendCommonItemNum(AbstractData* message) {
    auto* number = dynamic_cast<COMMONCOPY_SendCommonItemNum*>(message);
    if (number == nullptr) return;
    m_strCopyCurrency = number->getName();
    // Amount and name arrive together here, so the label never mixes one store's name with
    // another's number.
    setBalance(m_strCopyCurrency + "  " + qorUtil::intTostring(number->getNum()));
}

void xpMall::gCOMMONCOPY_SendCommonCopyStoreList(AbstractData* message) {
    auto* list = dynamic_cast<COMMONCOPY_SendCommonCopyStoreList*>(message);
    if (list == nullptr) return;
    initHuanXiangItem(list->getStoreBytes());
}

void xpMall::gCOMMONCOPY_BuyCommonCopyItemResult(AbstractData* message) {
    auto* result = dynamic_cast<COMMONCOPY_BuyCommonCopyItemResult*>(message);
    if (result != nullptr) notice(result->getMsg());
}

// ---- payloads -------------------------------------------------------------------------------

bool xpMall::readStoreItems(const DynArray<signed char>& bytes, engine::Array* out) {
    if (out == nullptr) return false;
    // Declared outside both lambdas because the header reader fills it and the record reader uses
    // it for every item.
    signed char priceType = 0;
    return xpShopUi::readCountedRecords(
        bytes, "xpMall",
        [&](DataInputStream& in) {
            // The first byte is read only to step past it. Bytes 1, 2, 3 give price type 2 and
            // three records to follow.
            in.readByte();
            priceType = in.readByte();
            return static_cast<int>(in.readByte());
        },
        [&](DataInputStream& in) {
            TOVRA::GameItem* item = TOVRA::GameItem::create();
            if (!item->load(&in)) {
                // The item is not added to the list and will soon be released, so the resource
                // manager has to forget it first or it could call back into a dead object.
                qorNetResMgr::sharedResMgr()->cancleCallBack(item);
                return false;
            }
            // The price type stands once in the header and not in the records, so it is copied
            // into each item.
            item->setPriceType(priceType);
            out->addObject(item);
            return true;
        });
}

bool xpMall::readCopyStoreItems(const DynArray<signed char>& bytes, std::vector<CopyStoreItem>& out) {
    // The header is just a count held in a short, without the price type of the trade lists.
    return xpShopUi::readCountedRecords(
        bytes, "xpMall", [](DataInputStream& in) { return static_cast<int>(in.readShort()); },
        [&](DataInputStream& in) {
            CopyStoreItem item;
            item.itemId = in.readInt();
            item.iconId = in.readInt();
            item.name = in.readUTF().getStlString();
            item.desc = in.readUTF().getStlString();
            item.price = in.readShort();
            // Checked after the last field and before the record is stored, so a record cut short
            // is refused whole instead of being kept with made-up values. If the bytes end within
            // the third record, out holds the first two.
            if (in.isOverRead()) return false;
            out.push_back(std::move(item));
            return true;
        });
}

// ---- grid -----------------------------------------------------------------------------------

void xpMall::initMallItem(const DynArray<signed char>& bytes) {
    engine::Array* items = engine::Array::create();
    // The result is not looked at: items read before a failure are still shown, and a list without
    // items leaves an empty grid.
    readStoreItems(bytes, items);
    std::vector<std::pair<TOVRA::GameItem*, int>> cells;
    // The plain cast holds because readStoreItems puts nothing but GameItem objects into the
    // array. The -1 fills the place where the copy stores pass a record's price.
    for (engine::Object* object : *items) cells.emplace_back(static_cast<TOVRA::GameItem*>(object), -1);
    layoutGrid(cells, std::string());
}

void xpMall::initHuanXiangItem(const DynArray<signed char>& bytes) {
    std::vector<CopyStoreItem> records;
    readCopyStoreItems(bytes, records);
    std::vector<std::pair<TOVRA::GameItem*, int>> cells;
    for (const CopyStoreItem& record : records) {
        // The pairs hold bare pointers and nothing here retains the items, so the grid has to be
        // laid out within this same call, before the autorelease pool lets them go.
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->setItemId(record.itemId);
        item->m_nIconId = record.iconId;
        item->m_strName = String(record.name);
        item->m_strExtraString = record.desc;
        cells.emplace_back(item, record.price);
    }
    layoutGrid(cells, m_strCopyCurrency);
}

void xpMall::layoutGrid(const std::vector<std::pair<TOVRA::GameItem*, int>>& items, const std::string& currency) {
    // The old cells and the menu's items go together: the cells are created with this menu, and an
    // item left in it could still be pressed after its cell is gone.
    m_pItemScroll->removeAllChildrenWithCleanup(true);
    m_pItemMenu->removeAllItem(false);
    const float clipHeight = m_pItemScroll->getClipSize().height;
    float x = 0;
    // Cells hang by their top left corner, so y starts 5 below the clip's top edge and falls from
    // row to row.
    float y = clipHeight - 5;
    const engine::ObjectCallback onBuy(this, &xpMall::onClickBuy);
    for (size_t n = 0; n < items.size(); ++n) {
        const int i = static_cast<int>(n);
        xpMallSprite* cell = xpMallSprite::create("", m_nType, m_pItemMenu);
        if (cell == nullptr) continue;
        const engine::Size size = cell->getContentSize();
        // The left edge of the cell's page. The integer division gives the page number: with 2
        // columns, 6 cells a page and cells 275 wide, cells 0 to 5 get 0 and cell 6 gets (275 + 5)
        // * 2 * 1 = 560.
        const float pageWidth = (size.width + kCellGap) * kColumns * static_cast<float>(i / kPerPage);
        // Tested before the row, because the first cell of a page can also be the first of a row
        // and must go back to the top instead of one row further down. Cell 0 needs neither, as x
        // and y already start there.
        if (i > 0 && i % kPerPage == 0) {
            x = pageWidth;
            y = clipHeight - 5;
        } else if (i > 0 && i % kColumns == 0) {
            y -= size.height + kRowGap;
            x = pageWidth;
        }
        // The cell gets the callback here; onClickBuy later reads the item's id from the tag of
        // the node that was pressed.
        cell->setBuyItemInfo(items[n].first, onBuy, items[n].second, currency);
        cell->setAnchorPoint(engine::Point(0, 1));
        cell->setPosition(engine::Point(x, y));
        m_pItemScroll->addChild(cell);
        x += size.width + kCellGap;
    }
    // Has to follow the last cell, as the scroll's extent depends on the cells it holds.
    m_pItemScroll->autoCalContentSize();
}

std::vector<xpMallSprite*> xpMall::getCells() const {
    std::vector<xpMallSprite*> cells;
    for (engine::Node* child : m_pItemScroll->getChildren()) {
        // The cast passes over children of the scroll that are not cells.
        if (auto* cell = dynamic_cast<xpMallSprite*>(child)) cells.push_back(cell);
    }
    return cells;
}

void xpMall::initLeftList(const DynArray<int>& ids, const DynArray<std::string>& names, int selected) {
    if (m_pGroupColumn == nullptr) return;
    // A server that sends the groups again with every list would otherwise ask for the list without end.
    if (m_pGroupColumn->shows(ids, names) &&
        xpMallList::selectionFor(this, ids, names, selected) == m_nStoreGroupId) {
        // The groups and the resulting selection are those already in use, so the column stays as
        // it is and no goods are asked for.
        return;
    }
    // Reached when the groups differ or when the selection resolves to another group than the
    // current one.
    m_pGroupColumn->initScrollList(this, ids, names, selected);
}

// ---- buttons --------------------------------------------------------------------------------

void xpMall::onTagMenu(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    // Stored before the request goes out, because onClickBuy sends this id along with the item's.
    // The group's id travels in the tag of the pressed node.
    m_nStoreGroupId = item->getTag();
    switch (m_nType) {
        case kPointStore: rTRADE_GetPointStoreList(m_nStoreGroupId); break;
        case kLadderStore: rTRADE_GetLadderStoreList(m_nStoreGroupId); break;
        case kNormalStore: rTRADE_GetStoreList(m_nStoreGroupId); break;
        case kIllusionStore: rMAGICCOPY_GetMagicCopyStoreList(m_nStoreGroupId); break;
        case kCommonCopyStore: rCOMMONCOPY_GetCommonCopyStoreList(m_nStoreGroupId); break;
        default: break;
    }
}

void xpMall::onClickBuy(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    // Only the id is known here; together with the group it identifies the goods to the server.
    const int itemId = item->getTag();
    // One unit; the server checks the price and the balance.
    switch (m_nType) {
        case kPointStore: rTRADE_BuyPointItem(m_nStoreGroupId, itemId, 1); break;
        case kLadderStore: rTRADE_NpcShopBuy(m_nStoreGroupId, itemId, 1); break;
        case kNormalStore: rTRADE_BuyItem(m_nStoreGroupId, itemId, 1); break;
        case kIllusionStore: rMAGICCOPY_BuyMagicCopyItem(m_nStoreGroupId, itemId, 1); break;
        case kCommonCopyStore: rCOMMONCOPY_BuyCommonCopyItem(m_nStoreGroupId, itemId, 1); break;
        default: break;
    }
}

// ---- touches --------------------------------------------------------------------------------

bool xpMall::touchBegan(engine::Touch* touch) {
    // Cleared at the start of each touch, or a drag would make the next tap count as moved.
    m_bMoved = false;
    if (touch != nullptr &&
        m_pItemScroll->getClipRect().containsPoint(m_pItemScroll->convertTouchToNodeSpace(touch))) {
        // Only a touch within the visible part of the scroll reaches the buttons, so a cell on a
        // page scrolled out of sight cannot be pressed. The touch is converted to the scroll's
        // space, the one it is compared in.
        m_pItemMenu->touchBegan(touch);
    }
    // Claims the touch even outside the goods.
    return true;
}

void xpMall::touchMoved(engine::Touch* /*touch*/) {
    // There is no threshold: a single move report is enough to make the touch a drag.
    m_bMoved = true;
}

void xpMall::touchEnded(engine::Touch* touch) {
    // A drag never presses a cell's button.
    if (m_bMoved) m_pItemMenu->touchCancelled(touch);
    // Runs after a drag too, so the cancel has to come first: by then the menu has let go of its
    // button and the end presses nothing.
    m_pItemMenu->touchEnded(touch);
}

void xpMall::touchCancelled(engine::Touch* /*touch*/) {}
