/*
 * Runs the recharge screen from its opening animation to its removal. init builds the frame, the
 * strip and the close button; onEnter registers for the server's messages and then asks for the
 * products, and the reply comes through handleSegmentFunc, which has the rows built. A tap on a
 * row leads through onRecharge and pay to the channel SDK. Closing takes two steps: exitAction
 * starts the animation and schedules update, which pops the screen when the animation is done.
 */
#include "ui/shop/xpVipChongZhi.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "PURCHASE.h"
#include "TRADE.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "platform/ChannelSdk.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KSpineJson.h"
#include "ui/shop/xpShopUi.h"
#include "ui/shop/xpVipTitleLayer.h"

namespace {

constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
constexpr int kFloatingText = 1;
constexpr int kErrorMainType = -127;
// Sub types 82 and 96 belong to main type 28, sub type 13 to main type 106.
constexpr int kChargeResultSubType = 82;
constexpr int kVipDetailSubType = 96;
constexpr int kProductListSubType = 13;

// The row pictures by row index.
const char* const kRowPictures[xpVipChongZhi::kMaxRows] = {
    "ui/chongzhi/nui_chongzhi10.png", "ui/chongzhi/nui_chongzhi9.png", "ui/chongzhi/nui_chongzhi8.png",
    "ui/chongzhi/nui_chongzhi7.png",  "ui/chongzhi/nui_chongzhi6.png", "ui/chongzhi/nui_chongzhi5.png",
};

// The leading number of the text as atoi reads it, kept within the int range; 0 without one.
int leadingNumber(const std::string& text) {
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // spoil the test below.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // Text past the long long range comes back as its limit with ERANGE, and the sign picks the
    // int limit. "3000000000" fits a long long but not an int and gives INT_MAX too; "12abc" gives
    // 12.
    if (errno == ERANGE || value > INT_MAX) return value < 0 ? INT_MIN : INT_MAX;
    return static_cast<int>(std::max<long long>(value, INT_MIN));
}

}  // namespace

xpVipChongZhi* xpVipChongZhi::create() {
    return qorNewInitedLayer<xpVipChongZhi>();
}

xpVipChongZhi::xpVipChongZhi() : qorUiScreenLayer(false) {}

xpVipChongZhi::~xpVipChongZhi() {
    // Balances the retain in exitAction; the pointer is still null when the screen goes away
    // without that call.
    if (m_pExitAction != nullptr) m_pExitAction->release();
}

bool xpVipChongZhi::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);

    // A colour-capable container, so that the fades reach the pictures.
    engine::TintNode* container = engine::TintNode::create();
    container->setCascadeOpacityEnabled(true);
    m_pContainer = container;
    const xpShopUi::Frame frame = xpShopUi::buildFrame(this, m_pContainer, engine::Point(7, 7), "充值");
    m_pPanel = frame.panel;
    const engine::Size panel = m_pPanel->getContentSize();

    // The strip is optional: without it the screen still opens, and refreshTitle does nothing. It
    // is filled at once from the values the role already has, and again when a VIP detail arrives.
    m_pTitle = xpVipTitleLayer::create();
    if (m_pTitle != nullptr) {
        m_pTitle->setPosition(engine::Point(10, 436));
        frame.frame->addChild(m_pTitle);
        refreshTitle();
    }

    if (engine::MenuItemSprite* close =
            xpShopUi::closeButton(kCloseImage, engine::ObjectCallback(this, &xpVipChongZhi::onClose))) {
        engine::Menu* menu = engine::Menu::createWithItem(close);
        menu->setPosition(engine::Point(panel.width - 56, panel.height - 40 - 10));
        m_pPanel->addChild(menu);
    }

    // The container's centre anchor sits on the layer's origin, so moving the layer to the middle
    // of the window centres the panel there.
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void xpVipChongZhi::onEnter() {
    qorUiScreenLayer::onEnter();
    // One handler serves all three main types. It is registered before the request at the end of
    // this method, so it is in place when the reply comes.
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&xpVipChongZhi::handleSegmentFunc);
    for (int mainType : {kTradeMainType, kPurchaseMainType, kErrorMainType}) {
        net->registerHandleSegment(handler, this, mainType, 0);
    }
    // Starting from 0, the container grows to 1.1 in 0.1 s and settles at 1.0 after 0.3 s in all;
    // the fade runs beside it and ends at 0.4 s.
    m_pContainer->setScale(0);
    m_pContainer->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)));
    m_pContainer->runAction(engine::FadeIn::create(0.4f));
    sPURCHASE_GetProductIdList();
}

void xpVipChongZhi::onExit() {
    // The connection was given a pointer to this screen, so it has to be taken back before the
    // screen is gone.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiScreenLayer::onExit();
}

void xpVipChongZhi::update(float /*dt*/) {
    // exitAction schedules this method, and m_bPopQueued lets the pop happen once even if another
    // call comes after it.
    if (!m_bClosing || m_bPopQueued) return;
    // A missing exit action counts as finished; otherwise a failed ScaleTo would keep the screen
    // open for good.
    if (m_pExitAction != nullptr && !m_pExitAction->isDone()) return;
    m_bPopQueued = true;
    unscheduleUpdate();
    qorGameMgr::sharedGameMgr()->popLayer(kName, false);
}

void xpVipChongZhi::onClose(engine::Object* sender) {
    // A sender that is no menu item still closes the screen; there is just nothing to disable.
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) item->setEnabled(false);
    exitAction();
}

void xpVipChongZhi::exitAction() {
    // Guards against a second call from elsewhere, which would overwrite m_pExitAction and lose
    // the reference retained for the first action.
    if (m_bClosing) return;
    m_bClosing = true;
    engine::ScaleTo* scale = engine::ScaleTo::create(0.2f, 1.2f);
    if (scale != nullptr) {
        m_pExitAction = scale;
        // update asks this action isDone in later frames, so it must stay alive even after the
        // container has let go of it.
        m_pExitAction->retain();
        m_pContainer->runAction(scale);
    }
    // The fade takes the same 0.2 s as the scaling, so update needs to watch just one of the two.
    m_pContainer->runAction(engine::FadeOut::create(0.2f));
    scheduleUpdate();
}

void xpVipChongZhi::sPURCHASE_GetProductIdList() {
    auto* request = new PURCHASE_GetProductIdList();
    request->setChannelId(leadingNumber(ChannelSdk::getInstance()->getChannelId()));
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// True means the message was taken here. An unknown type, an unknown sub type or an object of
// another class than its numbers promise gives false.
bool xpVipChongZhi::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kTradeMainType) {
        if (message->getSubType() == kChargeResultSubType) {
            auto* result = dynamic_cast<TRADE_ChargeResult*>(message);
            if (result == nullptr) return false;
            gTRADE_ChargeResult(result);
            return true;
        }
        if (message->getSubType() == kVipDetailSubType) {
            auto* detail = dynamic_cast<TRADE_VipDetail*>(message);
            if (detail == nullptr) return false;
            // The order matters: the detail is first handed on to update the role, and
            // refreshTitle then reads the role, not the message.
            xpCommon::gTRADE_VipDetail(detail);
            refreshTitle();
            return true;
        }
        return false;
    }
    if (message->getMainType() == kPurchaseMainType && message->getSubType() == kProductListSubType) {
        return gPURCHASE_SendProductIdList(message);
    }
    return false;
}

void xpVipChongZhi::gTRADE_ChargeResult(TRADE_ChargeResult* message) {
    // The server's text, whatever the state says.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(message->getDesc(), kFloatingText);
}

bool xpVipChongZhi::gPURCHASE_SendProductIdList(AbstractData* message) {
    auto* list = dynamic_cast<PURCHASE_SendProductIdList*>(message);
    if (list == nullptr) return false;
    const DynArray<std::string>& ids = list->getIds();
    const DynArray<std::string>& icons = list->getIcons();
    const DynArray<int>& prices = list->getPices();
    const DynArray<int>& rewards = list->getReward();
    // Only products every array has an entry for.
    const int products = std::min({ids.length(), icons.length(), prices.length(), rewards.length()});
    if (products != ids.length()) {
        engine::log("xpVipChongZhi: %d of %d products have no icon, price or reward entry",
                    ids.length() - products, ids.length());
    }
    if (products > kMaxRows) {
        engine::log("xpVipChongZhi: %d products, only the first %d have a place", products, kMaxRows);
    }
    // A new list replaces the rows shown.
    for (xpVipChongZhiDesc* row : m_vRows) row->removeFromParentAndCleanup(true);
    m_vRows.clear();

    // The places form two lines of three, filled from the left. For cards of 150 x 120 the x
    // values are 90, 380 and 670, and the second line has y = 230 - 50 - 120 = 60.
    int x = 90;
    int y = 230;
    for (int i = 0; i < std::min(products, kMaxRows); ++i) {
        _PurchaseDesc product;
        product.productId = ids[i];
        product.price = prices[i];
        product.icon = icons[i];
        product.reward = rewards[i];
        product.priceText = std::to_string(product.price) + qorUtil::atu_rtStr("元");
        product.priceUnit = list->getPriceunit();
        xpVipChongZhiDesc* row = xpVipChongZhiDesc::create();
        if (row == nullptr) continue;
        // setInfo has to run before the size is read below, because it gives the row the size of
        // its background.
        row->setInfo(product, engine::ObjectCallback(this, &xpVipChongZhi::onRecharge), kRowPictures[i]);
        row->setAnchorPoint(engine::Point(0, 0));
        row->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
        m_pPanel->addChild(row);
        m_vRows.push_back(row);
        const engine::Size size = row->getContentSize();
        x = static_cast<int>(static_cast<float>(x) + 140 + size.width);
        if (i == 2) {
            x = 90;
            y = static_cast<int>(static_cast<float>(y) - 50 - size.height);
        }
    }
    return true;
}

void xpVipChongZhi::refreshTitle() {
    if (m_pTitle == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    m_pTitle->initUiData(role->m_nVipLevel, role->m_strNextVipDesc, role->m_nVipExp, role->m_nVipLevelupExp,
                         0);
}

void xpVipChongZhi::onRecharge(engine::Object* sender) {
    // rowOf gives null for a sender that is not a row's own buy button, and then nothing is paid.
    if (xpVipChongZhiDesc* row = xpVipChongZhiDesc::rowOf(sender)) pay(row->getProduct());
}

// Numbers are passed as text, and the name repeats the price: a product at 30 has "30" as both
// Product_Name and Product_Price. The role's values are read at the moment of the tap.
std::string xpVipChongZhi::paymentJson(const _PurchaseDesc& product) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const std::string price = std::to_string(product.price);
    const std::pair<const char*, std::string> members[] = {
        {"Product_Id", product.productId},
        {"Product_Name", price},
        {"Product_Price", price},
        {"Product_Count", "1"},
        {"Role_Id", std::to_string(role->getID())},
        {"Role_Name", role->m_strName.getStlString()},
        {"Role_Grade", std::to_string(role->getLevel())},
        {"Role_Balance", std::to_string(role->m_nDiamond)},
        {"Server_Id", "0"},
        {"EXT", ""},
    };
    KSpineJson object = KSpineJson::createObject();
    for (const auto& member : members)
        object.addItem(KSpineJson::createValue(member.second.c_str(), member.first));
    std::string text;
    // The text is written out before dispose gives up the JSON tree.
    object.toString(text);
    object.dispose();
    return text;
}

void xpVipChongZhi::pay(const _PurchaseDesc& product) {
    ChannelSdk::getInstance()->pay(paymentJson(product));
}
