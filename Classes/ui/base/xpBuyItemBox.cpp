/*
 * Runs a purchase dialog by exchanging messages with the server. On entering it registers its
 * handler, asks for the details of its item id and empties itself; the detail message then builds
 * the layout. Typing a quantity updates the stored count and the total, and the buy button sends
 * that count with the item id. A successful result removes the dialog, while item messages that
 * arrive as long as it has a parent update the role's items and are passed on to the target and
 * selector given at creation. Item id, target and selector therefore have to be set before the
 * dialog is added to a running scene.
 */
#include "ui/base/xpBuyItemBox.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "AbstractData.h"
#include "OPERATION.h"
#include "ProtocolCreator.h"
#include "TRADE.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorPrice.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/klib/KTOVRA.h"

using TOVRA::GameItem;
using TOVRA::Role;

namespace {

const int kOperationMain = 20;
const int kTradeMain = 28;
const int kGetItemSub = 52;
const int kNpcShopBuyResultSub = 5;
const int kSendDetailSub = 64;
const int kBuyResultSub = 67;
const int kFloatingText = 1;
const int kFontSize = 18;
const int kStoreGroupNone = -1;

const char* const kBackground = "ui/tishixinxi/n_tishixinxi1.png";
const char* const kFrame = "ui/tishixinxi/n_tishixinxi6.png";
const char* const kTopOrnament = "ui/tishixinxi/n_tishixinxi2.png";
const char* const kBottomOrnament = "ui/tishixinxi/n_tishixinxi3.png";
const char* const kSeparator = "ui/tishixinxi/n_tishixinxi4.png";
const char* const kInputFrame = "ui/tishixinxi/n_tishixinxi5.png";
const char* const kIconFrame = "ui/beibao/n_beibao02_01.png";
const char* const kEditBoxPicture = "ui/common/qorblank.png";
const char* const kRechargeButton = "ui/n_gongyong/n_jiemian03.png";
const char* const kBuyButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kCloseButton = "ui/n_gongyong/n_jiemian07.png";
const char* const kRechargeFont = "ui/n_fnt_font/anniu2.fnt";
const char* const kBuyFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kRechargeScreen = "xpVipChongZhi";

const engine::Color3 kTextColour(232, 230, 211);
const engine::Color3 kDescColour(145, 192, 240);
const engine::Color3 kShortColour(255, 0, 0);

// The main types onEnter registers handleSegmentFunc for. A new type needs an entry here as well
// as a branch in the handler, which returns false for main types it does not know.
const int kHandledMainTypes[] = {kOperationMain, kTradeMain, qorErrProtocol::kMainType};

// GBK fixed text as UTF-8.
std::string utf8(const char* gbk) {
    return qorUtil::atu_rtStr(gbk);
}

engine::TtfLabel* label(const std::string& text, const engine::Point& anchor, float x, float y) {
    engine::TtfLabel* made = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), kFontSize);
    // Callers test for null before adding the label; height and width take null as 0, so a label
    // that could not be made costs its text but not the rest of the layout.
    if (made == nullptr) return nullptr;
    made->setColor(kTextColour);
    made->setAnchorPoint(anchor);
    made->setPosition(x, y);
    return made;
}

// The picture, or an empty sprite (logged) when it does not load, so that
// what lies on it still has its place.
engine::Sprite* picture(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite != nullptr) return sprite;
    engine::log("xpBuyItemBox: picture %s is missing", file);
    return engine::Sprite::create();
}

float height(engine::Node* node) {
    return node != nullptr ? node->getContentSize().height : 0;
}

float width(engine::Node* node) {
    return node != nullptr ? node->getContentSize().width : 0;
}

// A menu holding the item at (0, 0), anchor (0, 0), at the point.
void addButtonMenu(engine::Node* parent, engine::MenuItemSprite* item, float x, float y) {
    // Lets the caller pass on a button that could not be made: no menu is added and the other
    // buttons are unaffected.
    if (item == nullptr) return;
    item->setAnchorPoint(engine::Point(0, 0));
    item->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    menu->setPosition(x, y);
    parent->addChild(menu);
}

}  // namespace

xpBuyItemBox* xpBuyItemBox::createBuyItemBox(int itemId, engine::Object* target, SEL_BuyItemFunc selector) {
    xpBuyItemBox* box = new xpBuyItemBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    // Follows init, so a dialog that fails to initialise never takes a reference to the target.
    // The reference taken here is dropped in the destructor.
    box->initBuyInfo(itemId, target, selector);
    box->autorelease();
    return box;
}

xpBuyItemBox::xpBuyItemBox() : xpNotifyBox(kWidth, kHeight) {}

xpBuyItemBox::~xpBuyItemBox() {
    // The pending icon request names this object as its receiver, so it is cancelled before the
    // object goes, also when the dialog was never entered and onExit did not run.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    setTarget(nullptr);
}

void xpBuyItemBox::initBuyInfo(int itemId, engine::Object* target, SEL_BuyItemFunc selector) {
    setItemid(itemId);
    setTarget(target);
    setSelector(selector);
}

void xpBuyItemBox::setTarget(engine::Object* target) {
    // Setting the same target again must not add a reference, since the destructor gives back just
    // one. For a new target, retain comes before release, so the new object survives even if the
    // old one held the last reference to it.
    if (target == m_pTarget) return;
    if (target != nullptr) target->retain();
    if (m_pTarget != nullptr) m_pTarget->release();
    m_pTarget = target;
}

void xpBuyItemBox::onEnter() {
    xpNotifyBox::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int mainType : kHandledMainTypes) {
        net->registerHandleSegment(handlesegment_selector(&xpBuyItemBox::handleSegmentFunc), this, mainType, 0);
    }
    // Sent after the handlers are registered, so that the reply finds one. The item id must
    // already be set by initBuyInfo.
    rTRADE_GetBuyItemDetail(m_nItemId);
    // The inherited frame and close button go: nothing shows until the details come.
    removeAllChildrenWithCleanup(true);
    setBoxNode(nullptr);
    // These pointed at children and are not retained, so they are cleared along with them. The
    // icon callback and changeTotalPrice test for null and do nothing to the display until the
    // layout exists.
    m_pEditBox = nullptr;
    m_pIconFrame = nullptr;
    m_pTotalLabel = nullptr;
}

void xpBuyItemBox::onExit() {
    xpNotifyBox::onExit();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->unRegisterHandleSegment(handlesegment_selector(&xpBuyItemBox::handleSegmentFunc), this, kOperationMain);
    net->unRegisterHandleSegment(handlesegment_selector(&xpBuyItemBox::handleSegmentFunc), this, kTradeMain);
    // The icon request holds the dialog: a closed dialog lets it go.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

void xpBuyItemBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void xpBuyItemBox::onClose(engine::Object* sender) {
    (void)sender;
    removeFromParentAndCleanup(true);
}

void xpBuyItemBox::downloadRes_itemIcon_CB(const char* fullPath, const char* name, int userData) {
    (void)name;
    (void)userData;
    // Without a path, a frame or a loadable picture the icon frame simply stays empty. The
    // sprite's position is in the frame's own space, so half the frame's size is its middle.
    if (fullPath == nullptr || m_pIconFrame == nullptr) return;
    engine::Sprite* icon = engine::Sprite::create(fullPath);
    if (icon == nullptr) return;
    const engine::Size& frame = m_pIconFrame->getContentSize();
    icon->setPosition(frame.width / 2, frame.height / 2);
    m_pIconFrame->addChild(icon);
}

void xpBuyItemBox::editingDidBegin(engine::EditBox* box) {
    engine::log("editBox %p DidBegin !", static_cast<void*>(box));
}

void xpBuyItemBox::editingDidEnd(engine::EditBox* box) {
    engine::log("editBox %p DidEnd !", static_cast<void*>(box));
}

void xpBuyItemBox::textChanged(engine::EditBox* box, const std::string& text) {
    // An emptied field parses as 0: the total becomes 0 and rTRADE_BuyItem sends nothing. "12"
    // stores 12 and shows twelve times the price.
    changeTotalPrice(std::atoi(text.c_str()));
    engine::log("editBox %p TextChanged, text: %s ", static_cast<void*>(box), text.c_str());
}

void xpBuyItemBox::returned(engine::EditBox* box) {
    engine::log("editBox %p was returned !", static_cast<void*>(box));
}

// ---- messages ----

bool xpBuyItemBox::handleSegmentFunc(AbstractData* message) {
    // A dialog already taken off its parent leaves messages alone. Returning true below stands for
    // a message dealt with here.
    if (message == nullptr || getParent() == nullptr) return false;
    // Kept to the end of the frame: removing itself below may drop the last reference.
    retain();
    autorelease();
    if (KTOVRA::isProtocolError(message)) {
        // No children means the details have not been laid out, so an error leaves nothing to show
        // and the dialog goes. Once the layout is up it stays, and the player can try again.
        if (getChildrenCount() == 0) removeFromParentAndCleanup(true);
        return false;
    }
    const int mainType = message->getMainType();
    const int subType = message->getSubType();
    if (mainType == kOperationMain) {
        if (subType != kGetItemSub) return false;
        OPERATION_GetItem* items = dynamic_cast<OPERATION_GetItem*>(message);
        // Items from a battle are the processor's.
        if (items == nullptr || items->getFromBattle() == 1) return false;
        getItemResult(items);
        return true;
    }
    if (mainType != kTradeMain) return false;
    switch (subType) {
        case kNpcShopBuyResultSub: {
            TRADE_NpcShopBuyResult* result = dynamic_cast<TRADE_NpcShopBuyResult*>(message);
            if (result == nullptr) return false;
            // Shows the text and leaves the dialog open, unlike the buy result below.
            NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
            return true;
        }
        case kSendDetailSub: {
            TRADE_SendBuyItemDetail* detail = dynamic_cast<TRADE_SendBuyItemDetail*>(message);
            if (detail == nullptr) return false;
            setBuyItemBoxInfo(detail->getItemIconId(), detail->getName(), detail->getPrice(), detail->getDesc(), -1);
            return true;
        }
        case kBuyResultSub: {
            TRADE_BuyResult* result = dynamic_cast<TRADE_BuyResult*>(message);
            // A code other than 0 is left unhandled here and the dialog stays open. On 0 the
            // dialog removes itself first and then still reads the message; the retain at the top
            // keeps the object valid until the function is through.
            if (result == nullptr || result->getCode() != 0) return false;
            removeFromParentAndCleanup(true);
            NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
            return true;
        }
        default:
            return false;
    }
}

void xpBuyItemBox::getItemResult(OPERATION_GetItem* message) {
    if (message == nullptr || message->getFromBattle() == 1) return;
    // A copy of the list: it shares the message's elements.
    DynArray<DynArray<signed char> > elements = message->getItems();
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char>& element = elements[i];
        // The first byte picks the reader, so an empty element has to be skipped before it is
        // looked at.
        if (element.length() <= 0) continue;
        // 1 carries properties, 2 items to add and 4 new counts for items already held. Kinds 2
        // and 4 are read here rather than by the processor because the caller has to be told of
        // each item; other kinds go to the processor's general routine.
        switch (element[0]) {
            case 1:
                xpCommon::getProperty(element);
                break;
            case 2:
                getItem(element);
                break;
            case 4:
                getItemUpdate(element);
                break;
            default:
                CQProtocolProcessor::applyItemElement(element);
                break;
        }
    }
}

void xpBuyItemBox::getItem(DynArray<signed char>& element) {
    Role* role = Role::shareRole();
    xpCommon::readIndexedItems(element, [this, role](GameItem* item, int index) {
        // The caller is handed the record the bag keeps (equipment is kept in
        // a form of its own).
        GameItem* entry = role->addItem(item, index);
        // If the role returns no record, the item as read is passed on, so the caller still hears
        // of it.
        callBack(entry != nullptr ? entry : item);
    });
}

void xpBuyItemBox::getItemUpdate(DynArray<signed char>& element) {
    Role* role = Role::shareRole();
    xpCommon::readItemUpdates(element, [this, role](const xpCommon::ItemCountChange& change) {
        // A store other than 0 means the index counts in the bank, otherwise in the bag; the same
        // index can name a different item in each.
        GameItem* item = change.store != 0 ? role->findItemInBankByIndex(change.index)
                                           : role->findItemByIndex(change.index);
        if (item == nullptr) return;
        // The count is written only if the slot still holds the same type and id, so a slot with
        // other contents keeps its count. The caller is given the slot's item in both cases.
        if (item->getItemType() == change.kind && item->getItemId() == change.itemId) item->setCount(change.count);
        callBack(item);
    });
}

void xpBuyItemBox::callBack(GameItem* item) {
    // Either half may be missing: a dialog made without a target or selector still updates the
    // role's items and just tells nobody.
    if (m_pTarget != nullptr && m_pSelector != nullptr) (m_pTarget->*m_pSelector)(item);
}

// ---- layout ----

void xpBuyItemBox::setBuyItemBoxInfo(int iconId, const std::string& name, int price, const std::string& desc,
                                     int unused) {
    (void)unused;
    // Made before anything is removed: if it does not load, the function returns with the earlier
    // contents, and their pointers, untouched.
    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (background == nullptr) {
        engine::log("xpBuyItemBox: picture %s is missing; no layout", kBackground);
        return;
    }
    // Details that come again replace what was shown.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    removeAllChildrenWithCleanup(true);
    // The field was among the children just removed. It stays null if the caption or the new field
    // cannot be made further down.
    m_pEditBox = nullptr;

    // Frame below the background, ornaments on the frame, all centred on the dialog's origin.
    engine::Node* root = engine::Node::create();
    root->setContentSize(background->getContentSize());
    const engine::Size rootSize = root->getContentSize();
    engine::NineSliceSprite* frame = qorUtil::create9Sprite(kFrame);
    if (frame != nullptr) {
        frame->setPosition(rootSize.width / 2, rootSize.height / 2);
        // The size has to be set before the ornaments are placed, since their positions are taken
        // from it.
        frame->setContentSize(engine::Size(489, 380));
        root->addChild(frame);
        const engine::Size& frameSize = frame->getContentSize();
        engine::Sprite* top = picture(kTopOrnament);
        top->setAnchorPoint(engine::Point(0.5f, 1));
        top->setPosition(frameSize.width / 2, frameSize.height);
        frame->addChild(top);
        engine::Sprite* bottom = picture(kBottomOrnament);
        bottom->setAnchorPoint(engine::Point(0.5f, 0));
        bottom->setPosition(frameSize.width / 2, 0);
        frame->addChild(bottom);
    }
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    root->addChild(background);
    // Puts the background's middle on the dialog's origin. With a background 400 wide, x 30 on it
    // is -170 in the dialog's space, which is the shift the quantity field applies below.
    root->setPosition(-rootSize.width / 2, -rootSize.height / 2);
    addChild(root);
    // Stored before the total is worked out at the end of the layout, as both changeTotalPrice and
    // rTRADE_BuyItem multiply this value.
    setItemPrice(price);

    const float bgWidth = background->getContentSize().width;
    const float bgHeight = background->getContentSize().height;
    const float left = 30;
    const float gap = 10;
    // From here y runs down from the background's top edge, measured from its bottom. The casts
    // cut it to whole points.
    float y = static_cast<int>(bgHeight - 60);

    // Icon frame with the name, price and description beside the icon.
    m_pIconFrame = picture(kIconFrame);
    m_pIconFrame->setAnchorPoint(engine::Point(0, 1));
    m_pIconFrame->setPosition(left, y);
    background->addChild(m_pIconFrame);
    // Registered once the new frame is in place, because the callback drops an icon that arrives
    // without a frame.
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(iconId), this,
                                                     rescallfunc_selector(&xpBuyItemBox::downloadRes_itemIcon_CB),
                                                     m_nItemId, 0);
    const float textX = 90;
    // The texts are children of the icon frame and hang from their top edge, starting level with
    // the frame's top. With a frame 80 high and a name 20 high, the price starts at 80 - 20 - 10 =
    // 50.
    float textY = static_cast<int>(height(m_pIconFrame));
    engine::TtfLabel* nameLabel = label(name, engine::Point(0, 1), textX, textY);
    if (nameLabel != nullptr) m_pIconFrame->addChild(nameLabel);
    textY = static_cast<int>(textY - height(nameLabel) - gap);
    // A price that is no price (0 or below) shows none; nothing is bought at it.
    const std::optional<int32_t> priced = qorPrice::of(price);
    engine::TtfLabel* priceLabel =
        label(priced ? utf8("价格: ") + qorUtil::intTostring(*priced) + utf8("钻石") : utf8("价格: "),
              engine::Point(0, 1), textX, textY);
    if (priceLabel != nullptr) m_pIconFrame->addChild(priceLabel);
    textY = static_cast<int>(textY - height(priceLabel) - gap);
    const std::string descText = utf8("描述: ") + desc;
    qorHyperTextLayer* descLayer =
        qorHyperTextLayer::create(descText.c_str(), 350, qorUtil::getFontNameChinese(), kFontSize, false);
    descLayer->setTextColor(kDescColour);
    descLayer->setPosition(textX, textY);
    m_pIconFrame->addChild(descLayer);

    // Separator and the quantity row.
    y -= 110;
    engine::Sprite* separator = picture(kSeparator);
    separator->setAnchorPoint(engine::Point(0.5f, 1));
    separator->setPosition(bgWidth / 2, y);
    background->addChild(separator);
    y = static_cast<int>(y - height(separator) - gap);

    // Made at y 0 first, because its real place depends on its own height.
    engine::TtfLabel* caption = label(utf8("购买数量:"), engine::Point(0, 1), left, 0);
    if (caption != nullptr) {
        caption->setPosition(left, y - height(caption));
        background->addChild(caption);
        // The field sits 10 pixels right of the caption, centred on its middle,
        // in the dialog's space (the background lies centred on its origin).
        const float fieldX = caption->getPositionX() - bgWidth / 2 + width(caption) + gap;
        // The caption is anchored at its top, so half its height further down is its middle. On a
        // background 300 high, a caption 20 high at y 150 gives 150 - 150 - 10 = -10.
        const float fieldY = caption->getPositionY() - bgHeight / 2 - height(caption) / 2;
        engine::Sprite* inputFrame = picture(kInputFrame);
        inputFrame->setAnchorPoint(engine::Point(0, 0.5f));
        inputFrame->setPosition(fieldX, fieldY);
        // Added to the dialog itself, not to the background, which is why its position was
        // converted. The edit box goes in at the same point after it, with the same size and
        // anchor, and so covers it exactly.
        addChild(inputFrame);
        m_pEditBox = engine::EditBox::create(inputFrame->getContentSize(), engine::NineSliceSprite::create(kEditBoxPicture));
        if (m_pEditBox != nullptr) {
            m_pEditBox->setAnchorPoint(engine::Point(0, 0.5f));
            m_pEditBox->setPosition(fieldX, fieldY);
            m_pEditBox->setInputMode(engine::EditBox::kInputModeNumeric);
            m_pEditBox->setFont(qorUtil::getFontNameChinese(), kFontSize);
            m_pEditBox->setFontColor(kTextColour);
            m_pEditBox->setPlaceholderFontColor(kTextColour);
            m_pEditBox->setPlaceHolder("1");
            // Two digits keep typed counts at 99 or below, well within the signed char the buy
            // request carries.
            m_pEditBox->setMaxLength(2);
            m_pEditBox->setReturnType(engine::EditBox::kReturnTypeDone);
            m_pEditBox->setDelegate(this);
            // The same priority the dialog registers its own touch handler with.
            m_pEditBox->setTouchPriority(kTouchPriority);
            addChild(m_pEditBox);
        }
    }
    // Matches the placeholder: pressing buy without typing anything orders one.
    setItemCount(1);

    // Total and owned diamonds.
    y = y - gap - 48;
    m_pTotalLabel = label(utf8("总计花费:"), engine::Point(0, 1), left, y);
    if (m_pTotalLabel != nullptr) {
        m_pTotalLabel->setTag(kTotalTag);
        background->addChild(m_pTotalLabel);
        m_pTotalLabel->setString((utf8("总计花费: ") + qorUtil::intTostring(price) + utf8("钻石")).c_str());
    }
    y = static_cast<int>(y - height(m_pTotalLabel) - gap);
    y -= 5;
    // The diamond count is read once, while the layout is being built.
    engine::TtfLabel* owned = label(
        utf8("现在拥有: ") + qorUtil::intTostring(Role::shareRole()->m_nDiamond) + utf8("钻石"), engine::Point(0, 1),
        left, y);
    if (owned != nullptr) {
        owned->setTag(kOwnedTag);
        background->addChild(owned);
    }

    // Recharge, buy and close.
    engine::MenuItemSprite* recharge = CQCommonClass::createMenuItemForButton(
        kRechargeButton, kRechargeButton, kRechargeButton, qorUtil::atu_rtBuf("充值"), kRechargeFont,
        engine::ObjectCallback(this, &xpBuyItemBox::onReChange), true, 0, 2);
    // Leaves 45 between the button and the right edge: on a background 400 wide, a button 100 wide
    // starts at 255 and ends at 355.
    addButtonMenu(background, recharge, bgWidth - width(recharge) - 45, y - 35);
    y = static_cast<int>(y - height(owned) - gap);

    engine::MenuItemSprite* buy = CQCommonClass::createMenuItemForButton(
        kBuyButton, kBuyButton, kBuyButton, qorUtil::atu_rtBuf("购买"), kBuyFont,
        engine::ObjectCallback(this, &xpBuyItemBox::onBuy), true, 1, 2);
    addButtonMenu(background, buy, bgWidth / 2 - width(buy) / 2, 20);

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseButton, kCloseButton, nullptr, nullptr, engine::ObjectCallback(this, &xpBuyItemBox::onClose), false,
        0);
    if (close != nullptr) {
        // The menu sits at (0, 0), so this position is directly in the background's space, unlike
        // the buttons above, whose menus carry the position.
        close->setPosition(bgWidth - 45, bgHeight - 28);
        KTOVRA::setMenuItemSpriteSizeScale(close, 2);
        close->setScale(0.6f);
        engine::Menu* menu = engine::Menu::create(close, nullptr);
        menu->setPosition(0, 0);
        background->addChild(menu);
    }
    // Comes last because it needs the price and the total label. It also sets the colour at once,
    // so a player who cannot afford even one sees the total in red from the start.
    changeTotalPrice(1);
}

void xpBuyItemBox::changeTotalPrice(int count) {
    // Stored before the label is checked, so the count to buy is right even when there is no label
    // to show a total.
    setItemCount(count);
    if (m_pTotalLabel == nullptr) return;
    // No count yet costs nothing; a count at no price, or a total past what diamonds hold, shows no total.
    const std::optional<int32_t> total = count < 1 ? std::optional<int32_t>(0) : qorPrice::times(m_nItemPrice, count);
    // Exactly enough is not short: at a price of 30, a count of 4 costs 120, which is red with 119
    // diamonds and normal with 120. Without a total the colour is the normal one and no amount
    // follows the caption.
    const bool shortOfDiamonds = total && Role::shareRole()->m_nDiamond < *total;
    m_pTotalLabel->setColor(shortOfDiamonds ? kShortColour : kTextColour);
    m_pTotalLabel->setString((utf8("总计花费: ") + (total ? std::to_string(*total) : std::string())).c_str());
}

// ---- requests and buttons ----

void xpBuyItemBox::rTRADE_GetBuyItemDetail(int itemId) {
    // The type in this cast has to match the main and sub type asked for, as nothing checks it at
    // run time. If no message can be made, nothing is sent and the dialog stays empty.
    TRADE_GetBuyItemDetail* request = static_cast<TRADE_GetBuyItemDetail*>(ProtocolCreator::New(kTradeMain, 63));
    if (request == nullptr) return;
    request->setItemId(itemId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void xpBuyItemBox::rTRADE_BuyItem() {
    // A count of 0, as left by an emptied field, or one above the limit sends nothing and gives no
    // message.
    if (m_nItemCount < 1 || m_nItemCount > kMaxCount) return;
    // The same calculation as the displayed total, so whatever shows no total for a count of 1 or
    // more is not bought either. The player's diamonds are not compared here: being short reddens
    // the total but does not hold back the request.
    if (!qorPrice::times(m_nItemPrice, m_nItemCount)) {
        engine::log("xpBuyItemBox: %d at a price of %d is no price; nothing is bought", m_nItemCount, m_nItemPrice);
        return;
    }
    TRADE_BuyItem* request = static_cast<TRADE_BuyItem*>(ProtocolCreator::New(kTradeMain, 65));
    if (request == nullptr) return;
    request->setStoreGroup(kStoreGroupNone);
    request->setItemId(m_nItemId);
    // The message holds the count in one signed byte, so the range check above has to come before
    // this cast.
    request->setCount(static_cast<signed char>(m_nItemCount));
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void xpBuyItemBox::onBuy(engine::Object* sender) {
    (void)sender;
    // The dialog stays open after sending; it is the buy result with code 0 that closes it.
    rTRADE_BuyItem();
}

void xpBuyItemBox::onReChange(engine::Object* sender) {
    (void)sender;
    // Puts the recharge screen up without removing this dialog.
    qorGameMgr::sharedGameMgr()->pushLayer(kRechargeScreen, 0, false);
}
