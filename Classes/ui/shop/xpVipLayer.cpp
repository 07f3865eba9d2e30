/*
 * Builds the VIP screen and links it to the server: the strip and the page view start empty, and
 * the content reply fills them. onEnter registers one handler and sends the request;
 * handleSegmentFunc sorts the replies by sub type, passing the content on to both children and a
 * claim's result straight to the page view. onExit takes the registrations back, so the screen
 * listens only between those two calls. Either child may be null when its creation fails, which is
 * why they are checked before use.
 */
#include "ui/shop/xpVipLayer.h"

#include "PLAYER.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/shop/xpShopUi.h"
#include "ui/shop/xpVipGifts.h"
#include "ui/shop/xpVipPageLayer.h"
#include "ui/shop/xpVipTitleLayer.h"

namespace {

constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
constexpr int kFloatingText = 1;
// Sub types under main type 21. Each one is paired with one message class in handleSegmentFunc, so
// a new reply needs both a constant and a case there.
constexpr int kPrizeResultSubType = 105;
constexpr int kRebateResultSubType = 108;
constexpr int kContentSubType = 110;

}  // namespace

xpVipLayer* xpVipLayer::create() {
    return qorNewInitedLayer<xpVipLayer>();
}

bool xpVipLayer::rPLAYER_ReqVipContent() {
    PLAYER_ReqVipContent* request = new PLAYER_ReqVipContent();
    // The reply does not come back through this call: it arrives as 21/110 at handleSegmentFunc,
    // so the screen has to be registered before the request goes out.
    request->setIsCheckReturnOverTime(true);
    return qorNetConnect::sharedNetConnect()->sendRequest(request);
}

bool xpVipLayer::init() {
    if (!qorUiMenuScreenLayer::init()) return false;
    setTouchEnabled(true, true);

    const xpShopUi::Frame frame =
        xpShopUi::buildFrame(this, engine::Node::create(), engine::Point(0, 0), "vip");
    // The panel gives the size the close button is placed by, while the strip and the pages go
    // into the frame node.
    m_pPanel = frame.panel;
    const engine::Size panel = m_pPanel->getContentSize();

    // The strip stays empty until the content arrives.
    m_pTitle = xpVipTitleLayer::create();
    if (m_pTitle != nullptr) {
        m_pTitle->setPosition(engine::Point(10, 436));
        frame.frame->addChild(m_pTitle);
    }
    m_pPageView = xpVipPageLayer::create();
    if (m_pPageView != nullptr) {
        m_pPageView->setPosition(engine::Point(0, 0));
        frame.frame->addChild(m_pPageView);
    }

    if (engine::MenuItemSprite* close =
            xpShopUi::closeButton(kCloseImage, engine::ObjectCallback(this, &xpVipLayer::onClose))) {
        close->setAnchorPoint(engine::Point(0, 0));
        const engine::Size item = close->getContentSize();
        engine::Menu* menu = engine::Menu::createWithItem(close);
        // Lets the button stand out past the panel's right edge by a quarter of its width less 12
        // points, its top 20 below the panel's top. A panel 900 wide and a button 80 wide give x =
        // 900 - 80 + 20 - 12 = 828.
        menu->setPosition(
            engine::Point(panel.width - item.width + item.width / 4 - 12, panel.height - item.height - 20));
        m_pPanel->addChild(menu);
    }

    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void xpVipLayer::onEnter() {
    qorUiMenuScreenLayer::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&xpVipLayer::handleSegmentFunc);
    // Registered ahead of the review check, so that onExit, which unregisters without asking,
    // finds its match on the early return as well. The two main types here and in onExit have to
    // stay the same.
    net->registerHandleSegment(handler, this, kTradeMainType, 0);
    net->registerHandleSegment(handler, this, kPlayerMainType, 0);
    if (CQDataGlobal::sharedData()->isExamine()) {
        // Review builds show no VIP: the screen goes again at once.
        setVisible(false);
        setTouchEnabled(false);
        onClose(nullptr);
        return;
    }
    rPLAYER_ReqVipContent();
}

void xpVipLayer::onExit() {
    qorUiMenuScreenLayer::onExit();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&xpVipLayer::handleSegmentFunc);
    net->unRegisterHandleSegment(handler, this, kTradeMainType);
    net->unRegisterHandleSegment(handler, this, kPlayerMainType);
}

void xpVipLayer::onClose(engine::Object* /*sender*/) {
    // The screen is found by its name, not by the sender, so onEnter can call this with null.
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

bool xpVipLayer::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kPlayerMainType) return false;
    switch (message->getSubType()) {
        case kPrizeResultSubType: {
            // The cast checks that the class fits the sub type; a message of another class is
            // refused like an unknown sub type instead of being read wrongly.
            auto* result = dynamic_cast<PLAYER_GetVipPrizeResult*>(message);
            if (result == nullptr) return false;
            if (m_pPageView != nullptr) m_pPageView->gPLAYER_GetVipPrizeResult(result);
            return true;
        }
        case kRebateResultSubType: {
            auto* result = dynamic_cast<PLAYER_GetVipRebateResult*>(message);
            if (result == nullptr) return false;
            gPLAYER_GetVipRebateResult(result);
            return true;
        }
        case kContentSubType: {
            auto* content = dynamic_cast<PLAYER_VipContentDetail*>(message);
            if (content == nullptr) return false;
            gPLAYER_VipContentDetail(content);
            return true;
        }
        default:
            return false;
    }
}

void xpVipLayer::gPLAYER_VipContentDetail(PLAYER_VipContentDetail* message) {
    m_arrPrivileges = message->getVipFunction();
    m_arrPrizeTexts = message->getVipPrize();
    // This copy changes only with a new content message. A successful claim updates the page
    // view's own mask, not this one.
    m_nReceivedMask = message->getReceive();
    // The gifts live only for this call: the page view copies what it shows into its cells and
    // labels while it builds, and keeps no reference to them.
    const xpVipGifts gifts = xpVipGifts::read(message->getPrize());
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (m_pTitle != nullptr) {
        // The level and the experience reached come from the local role, the next level's text and
        // the experience needed from the message. Mode 1 tells the strip that it stands in the VIP
        // screen.
        m_pTitle->initUiData(role->m_nVipLevel, message->getToNextVipDesc(), role->m_nVipExp,
                             message->getEndVipExp(), 1);
    }
    if (m_pPageView != nullptr) m_pPageView->initUiData(m_arrPrivileges, gifts, m_nReceivedMask);
}

void xpVipLayer::gPLAYER_GetVipRebateResult(PLAYER_GetVipRebateResult* message) {
    // The text whatever the success says.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(message->getDesc(), kFloatingText);
}
