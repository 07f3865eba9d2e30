/*
 * Shows the shop's offers and keeps them in step with the server through one answer, 28/107.
 * Opening, buying and refreshing each send a request; gTRADE_SendSecretShop takes the answer,
 * replaces the stored offers, refresh cost and time, and only then rebuilds the three areas from
 * those members. Button tags carry the ids from the offers to the click handlers. m_tTouchLock is
 * shared by buying and refreshing, so one of them holds off the other until the answer, a failure
 * or the countdown releases it. The handler has to be registered before the first request.
 */
#include "ui/shop/KMysteryShop.h"

#include <cstdio>

#include "DataInputStream.h"
#include "ProtocolCreator.h"
#include "TRADE.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/FontDefinition.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorPrice.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRALayoutButton.h"
#include "ui/shop/xpShopUi.h"

namespace {

constexpr const char* kDiamondIcon = "ui/n_gongyong/diamond_icon.png";
constexpr const char* kGoldIcon = "ui/n_gongyong/gold_icon.png";
constexpr const char* kAmountFrame = "ui/checkin/n_qiandao3.png";
constexpr const char* kBuyImage = "ui/n_gongyong/n_jiemian27.png";
constexpr const char* kBuyFont = "ui/n_fnt_font/anniu1.fnt";
const engine::Color3 kAmountColour(51, 12, 6);
const engine::Color3 kNameColour(239, 19, 255);
const engine::Color3 kPriceColour(255, 217, 64);
const engine::Color3 kCaptionColour(234, 198, 60);
const engine::Color3 kTimeColour(2, 242, 2);
constexpr int kConfirmed = 2;
// A confirmation box of 450 x 300 with OK, cancel and "do not ask again".
constexpr int kConfirmBox = 0x10003;

// Null when the label cannot be made, so callers test the result before placing it.
engine::TtfLabel* label(const std::string& text, float size, const engine::Color3& colour) {
    engine::TtfLabel* made = engine::TtfLabel::create(text.c_str(), KTOVRA::defaultFont(), size);
    if (made != nullptr) made->setColor(colour);
    return made;
}

// An icon and the framed amount beside it, vertically centred in the area.
void amount(engine::Node* area, const char* icon, float x, int value) {
    const float h = area->getContentSize().height;
    engine::Sprite* picture = KTOVRA::placeSprite(area, icon, engine::Point(0, 0.5f), engine::Point(x, h / 2));
    // The frame follows the icon's real width: at x 24 with an icon 30 wide, right is 54 and the
    // frame starts at 62. Without the icon it starts at x + 8.
    const float right = picture != nullptr ? x + picture->getContentSize().width : x;
    engine::Sprite* frame = KTOVRA::placeSprite(area, kAmountFrame, engine::Point(0, 0.5f), engine::Point(right + 8, h / 2));
    if (frame == nullptr) return;
    // The number is a child of the frame, so its position counts from the frame's own corner, not
    // the area's.
    if (engine::TtfLabel* shown = label(qorUtil::intTostring(value), 18, kAmountColour)) {
        shown->setAnchorPoint(engine::Point(0, 0.5f));
        shown->setPosition(engine::Point(16, frame->getContentSize().height / 2));
        frame->addChild(shown);
    }
}

}  // namespace

KMysteryShop* KMysteryShop::create() {
    return qorNewInitedLayer<KMysteryShop>();
}

KMysteryShop::KMysteryShop() = default;

KMysteryShop::~KMysteryShop() {
    // Covers a layer destroyed without onExit, so the connection is left with no handler of a dead
    // object.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

bool KMysteryShop::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    // The layer is both parent and delegate here: the layout asks createNodeWithJson for the
    // buttons, and findNode later searches the root that is returned.
    m_pRoot = KCCLayout::addCentredLayout(this, kLayoutFile, this);
    return m_pRoot != nullptr;
}

void KMysteryShop::onEnter() {
    qorUiScreenLayer::onEnter();
    // Registered before asking, so the answer to the request finds its handler.
    setNetProtocolCallback(true);
    sTRADE_GetSecretShop();
}

void KMysteryShop::onExit() {
    setNetProtocolCallback(false);
    qorUiScreenLayer::onExit();
}

void KMysteryShop::update(float dt) {
    m_tTouchLock.runtime(dt);
}

engine::Node* KMysteryShop::createNodeWithJson(KSpineJson& widget, bool& /*descend*/) {
    const std::string name = widget.getItem("options").getItemString("name", "");
    struct Button {
        const char* name;
        void (KMysteryShop::*action)(engine::Object*);
        float scale;
    };
    // One row per button the layer builds itself. The name must match the widget's name in the
    // layout file; a scale other than 1 resizes the item's sprites.
    static const Button kButtons[] = {
        {"exitBn", &KMysteryShop::onClickExitBn, 1.5f},
        {"refreshBn", &KMysteryShop::onClickRefreshBn, 1},
        {"rechargeBn", &KMysteryShop::onClickRechargeBn, 1},
    };
    for (const Button& button : kButtons) {
        if (name != button.name) continue;
        engine::Node* item = KTOVRA::createButtonForKCCLayout(widget, engine::ObjectCallback(this, button.action));
        if (item != nullptr && button.scale != 1) KTOVRA::setMenuItemSpriteSizeScale(item, button.scale);
        return item;
    }
    return nullptr;
}

engine::Node* KMysteryShop::findNode(const char* name) const {
    return KCCLayout::findNodeByName(m_pRoot, name);
}

// ---- network ------------------------------------------------------------------------------

void KMysteryShop::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Runs for both values of on, so switching on twice still leaves one registration for each
    // main type.
    net->unRegisterHandleSegment(this);
    if (!on) return;
    const SEL_HandleSegment handler = handlesegment_selector(&KMysteryShop::netProtocolCallback);
    net->registerHandleSegment(handler, this, kTradeMainType, 0);
    net->registerHandleSegment(handler, this, qorErrProtocol::kMainType, 0);
}

bool KMysteryShop::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kTradeMainType && message->getSubType() == 107) {
        return gTRADE_SendSecretShop(message);
    }
    // Only a failure of the shop's own requests lifts the lock; others' failures are theirs.
    for (int subType : {106, 108, 109}) {
        // A match only releases the lock. The loop goes on and the method returns false, so the
        // failure still reaches other handlers.
        if (KTOVRA::isRequestFailed(message, kTradeMainType, subType)) m_tTouchLock.setDisable(0);
    }
    return false;
}

namespace {

// Creates the request registered for a sub type of 28. The cast gives null when nothing, or a
// different type, comes back, and callers or send must allow for that.
template <typename T>
T* newTradeRequest(int subType) {
    return dynamic_cast<T*>(ProtocolCreator::New(KMysteryShop::kTradeMainType, static_cast<signed char>(subType)));
}

// Accepts null, which lets the requests without fields pass the result of newTradeRequest straight
// in.
void send(AbstractData* request) {
    if (request == nullptr) return;
    // Asks for the reply to be timed, so a missing answer can be reported as a failure; it has to
    // be set before sending.
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

}  // namespace

void KMysteryShop::sTRADE_GetSecretShop() {
    send(newTradeRequest<TRADE_GetSecretShop>(106));
}

void KMysteryShop::sTRADE_BuySecretShopItem(int id) {
    auto* request = newTradeRequest<TRADE_BuySecretShopItem>(108);
    // Checked here as well as in send, because the id is written in between.
    if (request == nullptr) return;
    request->setId(id);
    send(request);
}

void KMysteryShop::sTRADE_RefreshSecretShop() {
    send(newTradeRequest<TRADE_RefreshSecretShop>(109));
}

bool KMysteryShop::gTRADE_SendSecretShop(AbstractData* message) {
    auto* shop = dynamic_cast<TRADE_SendSecretShop*>(message);
    if (shop == nullptr) return false;
    // readGoods appends, so the old offers must go first or they would be shown again beside the
    // new ones.
    m_vGoods.clear();
    // The result is not needed: when the content is cut, the whole offers read before the cut are
    // still shown.
    readGoods(shop->getShopContent(), m_vGoods);
    m_strNextRefreshTime = shop->getNextSysUpdateTime();
    m_nRefreshCost = shop->getRefreshShop();
    // The three build methods read the members and not the message, so they run after all of these
    // are set.
    initUiInfo();
    initUiItemList();
    initUiTime();
    // Released last, once the new offers and their buttons are in place.
    m_tTouchLock.setDisable(0);
    return true;
}

// Hands the counting to readCountedRecords and supplies two readers: one for the int16 count, one
// for a record. A false from the record reader marks a cut record, which is never added to out.
bool KMysteryShop::readGoods(const DynArray<signed char>& bytes, std::vector<KMysteryShopItemInfo>& out) {
    return xpShopUi::readCountedRecords(
        bytes, "KMysteryShop", [](DataInputStream& in) { return static_cast<int>(in.readShort()); },
        [&](DataInputStream& in) {
            KMysteryShopItemInfo offer;
            if (!offer.load(in)) return false;
            out.push_back(offer);
            return true;
        });
}

// ---- building -----------------------------------------------------------------------------

void KMysteryShop::initUiInfo() {
    engine::Node* area = findNode("infoArea");
    if (area == nullptr) return;
    area->removeAllChildrenWithCleanup(true);
    // The balances come from the role and not from the shop message; they are drawn anew with each
    // shop answer.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    amount(area, kDiamondIcon, 24, role->m_nDiamond);
    amount(area, kGoldIcon, area->getContentSize().width / 2 + 24, role->m_nGold);
}

// Lays the offers out three to a row, left to right and top down, each cell with its name, icon,
// price and buy button. Removing the old children first also removes the buttons whose tags belong
// to earlier offers.
void KMysteryShop::initUiItemList() {
    engine::Node* area = findNode("itemArea");
    if (area == nullptr) return;
    area->removeAllChildrenWithCleanup(true);
    const engine::Size areaSize = area->getContentSize();
    const engine::Size cellSize = KTOVRA::getImageSize(kCellImage);
    // What is left of the width after margins of 18 on both sides and three cells is split into
    // two gaps. With an area 800 wide and cells of 240, (800 - 36 - 720) / 2 gives 22, so cells
    // start at 18, 280 and 542 and the last ends at 782.
    const float gapX = (areaSize.width - 36 - 3 * cellSize.width) / 2;
    // The same for two rows with margins of 23: an area 500 high and cells of 200 leave 54. The
    // first row's top is then at 477 and the second's at 223, which ends at 23.
    const float gapY = (areaSize.height - 46) - 2 * cellSize.height;
    float x = 18;
    float y = areaSize.height - 23;
    for (size_t n = 0; n < m_vGoods.size(); ++n) {
        const KMysteryShopItemInfo& offer = m_vGoods[n];
        // Offers 0 to 2 fill the first row; n = 3 moves down by a cell and a gap and back to the
        // left margin.
        if (n > 0 && n % 3 == 0) {
            y -= gapY + cellSize.height;
            x = 18;
        }
        engine::Sprite* cell = KTOVRA::placeSprite(area, kCellImage, engine::Point(0, 1), engine::Point(x, y));
        // Moved on before the null check, so a cell that cannot be made leaves its place empty and
        // the next offer keeps its own.
        x += gapX + cellSize.width;
        if (cell == nullptr) continue;

        if (engine::TtfLabel* name = label(offer.name, 18, kNameColour)) {
            name->setAnchorPoint(engine::Point(0, 0.5f));
            name->setPosition(engine::Point(30, 140));
            cell->addChild(name);
        }
        engine::Menu* menu = engine::Menu::create();
        // At the cell's origin, so positions inside the menu and inside the cell are the same; the
        // sold picture below relies on this.
        menu->setPosition(engine::Point(0, 0));
        cell->addChild(menu);
        if (KTOVRA::CIconButton* icon = KTOVRA::CIconButton::create(
                offer.iconId, engine::ObjectCallback(this, &KMysteryShop::onClickItemIcon))) {
            // The icon carries the item's id for the description, while the buy button carries the
            // offer's id. The two click handlers read different numbers, so the tags must not be
            // swapped.
            icon->setTag(offer.itemId);
            icon->setPosition(engine::Point(68, 84));
            menu->addChild(icon);
            // A single piece shows no number.
            if (offer.count > 1) {
                if (engine::BitmapFontLabel* count = engine::BitmapFontLabel::create(
                        qorUtil::intTostring(offer.count).c_str(), KTOVRA::getResIconLevel())) {
                    count->setAnchorPoint(engine::Point(1, 0));
                    // Anchored at its lower right corner, so longer numbers grow to the left and
                    // stay on the icon.
                    count->setPosition(engine::Point(icon->getContentSize().width - 12 + 3, 9));
                    icon->addChild(count, 1);
                }
            }
        }
        // An offer whose price is no price shows none and cannot be bought.
        const std::optional<int32_t> priced = qorPrice::of(offer.price);
        char text[64];
        // The 0 only gives the format a value; without a price the text is never made into a
        // label.
        std::snprintf(text, sizeof text, "价格: %d", priced.value_or(0));
        engine::TtfLabel* price = priced ? label(qorUtil::atu_rtStr(text), 18, kPriceColour) : nullptr;
        if (price != nullptr) {
            price->setAnchorPoint(engine::Point(0.5f, 0.5f));
            price->setPosition(engine::Point(180, 96));
            cell->addChild(price);
            // The price is centred on 180, so its right edge lies half its width further on: a
            // label 80 wide puts the currency icon at 220.
            const float right = 180 + price->getContentSize().width / 2;
            KTOVRA::placeSprite(cell, offer.currency != 0 ? kDiamondIcon : kGoldIcon, engine::Point(0, 0.5f),
                                engine::Point(right, 96));
        }
        engine::MenuItemSprite* buy = CQCommonClass::createMenuItemForButton(
            kBuyImage, kBuyImage, kBuyImage, qorUtil::atu_rtBuf("购买"), kBuyFont,
            engine::ObjectCallback(this, &KMysteryShop::onClickItemBuyBn), false, 0, 1);
        if (buy == nullptr) continue;
        buy->setTag(offer.id);
        buy->setPosition(engine::Point(191, 43));
        menu->addChild(buy);
        // Tested apart from buyable, so an offer without a price is disabled but does not get the
        // sold picture.
        if (!priced) buy->setEnabled(false);
        if (offer.buyable == 0) {
            buy->setEnabled(false);
            const engine::Size size = buy->getContentSize();
            // Finds the button's middle whatever its anchor is. With anchor (0, 0) and size 100 x
            // 40 at (191, 43) the result is (241, 63); with a centred anchor the shift is zero.
            const engine::Point at = buy->getPosition() +
                                     engine::Point((0.5f - buy->getAnchorPoint().x) * size.width,
                                                   (0.5f - buy->getAnchorPoint().y) * size.height);
            KTOVRA::placeSprite(cell, kSoldImage, engine::Point(0.5f, 0.5f), at);
        }
    }
}

void KMysteryShop::initUiTime() {
    engine::Node* area = findNode("timeArea");
    if (area == nullptr) return;
    area->removeAllChildrenWithCleanup(true);
    const engine::Size size = area->getContentSize();
    engine::FontDefinition caption;
    caption.fontName = KTOVRA::defaultFont();
    caption.fontSize = 24;
    caption.fillColor = kCaptionColour;
    // The stroke has the same colour as the fill, so it thickens the letters and does not outline
    // them.
    caption.strokeEnabled = true;
    caption.strokeColor = kCaptionColour;
    caption.strokeSize = 1.5f;
    if (engine::TtfLabel* shown =
            engine::TtfLabel::createWithFontDefinition(qorUtil::atu_rtBuf("下次刷新时间:"), caption)) {
        shown->setAnchorPoint(engine::Point(0, 0.5f));
        shown->setPosition(engine::Point(122, size.height / 2));
        area->addChild(shown);
    }
    // The time is shown as the text the server sent; nothing here parses it or counts it down.
    if (engine::TtfLabel* time = label(m_strNextRefreshTime, 24, kTimeColour)) {
        time->setAnchorPoint(engine::Point(0.5f, 0.5f));
        time->setPosition(engine::Point(size.width / 2, size.height / 2));
        area->addChild(time);
    }
}

// ---- buttons ------------------------------------------------------------------------------

void KMysteryShop::onClickItemBuyBn(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr || m_tTouchLock.isDisable()) return;
    // The price is checked again at the click, by looking up the offer whose id is in the tag. A
    // match without a price sends nothing and leaves the lock open.
    for (const KMysteryShopItemInfo& offer : m_vGoods) {
        if (offer.id == button->getTag() && !qorPrice::of(offer.price)) {
            engine::log("KMysteryShop: offer %d has no price; it is not bought", offer.id);
            return;
        }
    }
    sTRADE_BuySecretShopItem(button->getTag());
    m_tTouchLock.setDisable(kLockSeconds);
}

// Does not look at the touch lock, so descriptions can be opened while a purchase or refresh is
// under way.
void KMysteryShop::onClickItemIcon(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    m_tItemShow.setItemId(button->getTag());
    m_tItemShow.setItemType(1);
    m_tItemShow.request();
}

// Sends nothing itself: it checks the cost, asks the player and leaves the request to
// onEndRefreshConfirm. The lock set at the end keeps a second box or a purchase away while the
// question is open, for kLockSeconds at most.
void KMysteryShop::onClickRefreshBn(engine::Object* /*sender*/) {
    if (m_tTouchLock.isDisable()) return;
    const std::optional<int32_t> cost = qorPrice::of(m_nRefreshCost);
    if (!cost) {
        engine::log("KMysteryShop: a refresh cost of %d is no price; no refresh is offered", m_nRefreshCost);
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text, "花费%d钻石立即刷新商品", *cost);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr(text), kConfirmBox, this,
                                                       notifymsg_selector(&KMysteryShop::onEndRefreshConfirm), 450,
                                                       300);
    m_tTouchLock.setDisable(kLockSeconds);
}

void KMysteryShop::onEndRefreshConfirm(int result) {
    // Opened for both answers: a cancel leaves the buttons free at once, and a confirmation
    // replaces the longer lock with the shorter one below.
    m_tTouchLock.setDisable(0);
    if (result != kConfirmed) return;
    sTRADE_RefreshSecretShop();
    m_tTouchLock.setDisable(kRefreshLockSeconds);
}

void KMysteryShop::onClickRechargeBn(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->pushLayer("xpVipChongZhi", 0, false);
}

void KMysteryShop::onClickExitBn(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}
