/*
 * Runs the first-charge reward screen, which is built in two stages. The reward list arrives first
 * and is stored, then its picture is fetched, and only the picture's callback creates the charge
 * and claim buttons and the reward cells. update swaps charge for claim once the role's diamonds
 * differ from the count at opening. A claim is marked by m_bClaimPending, which decides whether a
 * reward result belongs to this screen; a successful one updates the main scene and closes the
 * layer. The resource callback has to be cancelled when the layer leaves.
 */
#include "ui/shop/xpFirstChargeLayer.h"

#include <algorithm>

#include "REWARD.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/shop/xpShopUi.h"

namespace {

constexpr const char* kCloseImage = "ui/activity/firstcharge/ui_huodong004.png";
constexpr const char* kChargeImage = "ui/activity/firstcharge/ui_huodong002.png";
constexpr const char* kRewardImage = "ui/activity/firstcharge/ui_huodong003.png";
constexpr const char* kCellImage = "ui/beibao/n_beibao02.png";
// The list arrives as 2 and the result as 4; 3 is the claim itself and is only compared with the
// sub type that an error names.
constexpr int kListSubType = 2;
constexpr int kClaimSubType = 3;
constexpr int kResultSubType = 4;
constexpr int kItemTipType = 1;

// Visibility and enabling change together, because the charge and claim buttons lie on the same
// spot and only the shown one may take the touch.
void showButton(engine::MenuItemSprite* button, bool shown) {
    if (button == nullptr) return;
    button->setVisible(shown);
    button->setEnabled(shown);
}

// Limits before narrowing: 40000 becomes 32767, where a bare cast would give -25536.
int16_t clampToShort(int value) {
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

}  // namespace

xpFirstChargeLayer* xpFirstChargeLayer::create() {
    return qorNewInitedLayer<xpFirstChargeLayer>();
}

xpFirstChargeLayer::~xpFirstChargeLayer() {
    // The picture may still be on its way when the layer dies; without this its callback would
    // reach a dead object.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

bool xpFirstChargeLayer::init() {
    if (!qorUiMenuScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    const engine::Size win = qorUtil::getWinSize();
    // The layer's origin is moved to the window's centre, so child positions below count from
    // there.
    setPosition(engine::Point(win.width / 2, win.height / 2));

    // The way out before the list or the picture arrives: the window's top right.
    engine::MenuItemSprite* close =
        xpShopUi::closeButton(kCloseImage, engine::ObjectCallback(this, &xpFirstChargeLayer::onClose));
    if (close != nullptr) {
        close->setAnchorPoint(engine::Point(0, 0));
        const engine::Size item = close->getContentSize();
        m_pCloseMenu = engine::Menu::createWithItem(close);
        // Half the window is the distance from the origin to its edge. For a window of 960 x 640
        // and an item of 60 x 60 this gives (410, 250), which leaves 10 free at the right and the
        // top.
        m_pCloseMenu->setPosition(
            engine::Point(win.width / 2 - item.width - 10, win.height / 2 - item.height - 10));
        addChild(m_pCloseMenu, 1);
    }
    return true;
}

void xpFirstChargeLayer::onEnter() {
    qorUiMenuScreenLayer::onEnter();
    // Server errors and reply time-outs of the claim come as -127.
    for (int mainType : {kRewardMainType, static_cast<int>(qorErrProtocol::kMainType)}) {
        qorNetConnect::sharedNetConnect()->registerHandleSegment(
            handlesegment_selector(&xpFirstChargeLayer::handleSegmentFunc), this, mainType, 0);
    }
    rREWARD_GetRewardList();
    // The mark update compares with; it is taken anew each time the screen is entered.
    m_nDiamondsAtOpen = TOVRA::Role::shareRole()->m_nDiamond;
}

void xpFirstChargeLayer::onExit() {
    qorUiMenuScreenLayer::onExit();
    for (int mainType : {kRewardMainType, static_cast<int>(qorErrProtocol::kMainType)}) {
        qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
            handlesegment_selector(&xpFirstChargeLayer::handleSegmentFunc), this, mainType);
    }
    // A claim does not outlive the visit: a result arriving later is not taken for this screen's
    // own.
    m_bClaimPending = false;
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

void xpFirstChargeLayer::update(float /*dt*/) {
    // Until the picture has arrived there are no buttons to swap, and a diamond change in the
    // meantime is picked up by the first update after they exist.
    if (m_pChargeButton == nullptr || m_pRewardButton == nullptr) return;
    // Any difference counts, not only a rise. While it lasts the swap is repeated at each update
    // with the same result.
    if (TOVRA::Role::shareRole()->m_nDiamond == m_nDiamondsAtOpen) return;
    showButton(m_pChargeButton, false);
    showButton(m_pRewardButton, true);
}

void xpFirstChargeLayer::rREWARD_GetRewardList() {
    AbstractData* request = new REWARD_GetRewardList();
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void xpFirstChargeLayer::rREWARD_GetReward() {
    AbstractData* request = new REWARD_GetReward();
    request->setIsCheckReturnOverTime(true);
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // The pending flag is worked out before the request is sent, so an answer finds it already
    // set.
    NetSocketConnection* connection = net->getNetSocketConnection();
    // Without a connection, or with a link up but not live, the claim never leaves.
    m_bClaimPending = connection != nullptr && connection->getIsNetEffect();
    net->sendRequest(request);
}

// Sorts three kinds of message: failures, which are looked at and passed on; the reward list; and
// the result of a claim. True means that the message is used up here, false lets other handlers
// see it.
bool xpFirstChargeLayer::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr) return false;
    // A server error (-127/2) or the reply timer (-127/1) ends the claim; the failure goes on.
    if (message->getMainType() == qorErrProtocol::kMainType) {
        auto* failure = dynamic_cast<qorErrProtocol*>(message);
        if (failure != nullptr && failure->getErrMainType() == kRewardMainType &&
            failure->getErrSubType() == kClaimSubType)
            m_bClaimPending = false;
        return false;
    }
    if (message->getMainType() != kRewardMainType) return false;
    if (message->getSubType() == kListSubType) {
        auto* list = dynamic_cast<REWARD_GetRewardListOk*>(message);
        if (list == nullptr) return false;
        gREWARD_GetRewardListOk(list);
        return true;
    }
    // Only the answer to this screen's claim: other claims' results go on to their own handlers.
    if (message->getSubType() != kResultSubType || !m_bClaimPending) return false;
    auto* result = dynamic_cast<REWARD_RewardResult*>(message);
    if (result == nullptr) return false;
    // Cleared whether the claim succeeded or not, so one claim takes exactly one result.
    m_bClaimPending = false;
    xpCommon::gREWARD_RewardResult(result);
    // An unsuccessful result is used up as well, but the screen stays open and another claim can
    // be sent.
    if (result->getSuccess() == 0) return true;
    if (auto* hud =
            dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"))) {
        DynArray<signed char>& states = TOVRA::Role::shareRole()->m_arrRewardIconShow;
        if (states.length() > 0) states[0] = 1;
        // The main scene gets its own array with the changed first entry; std::max keeps a
        // negative length from becoming the size.
        DynArray<signed char> copy(std::max(0, states.length()));
        for (int i = 0; i < states.length(); ++i) copy[i] = states[i];
        hud->updateIconState(copy);
        if (CQMainMenuLayer* menu = hud->getMainMenuLayer())
            menu->setFuncMeunItemVisible(kFirstChargeIcon, false);
    }
    // Done last, since popping the layer ends its use.
    onClose(nullptr);
    return true;
}

void xpFirstChargeLayer::gREWARD_GetRewardListOk(REWARD_GetRewardListOk* message) {
    // One list per opening: a later one leaves what is shown or on its way.
    if (m_bListTaken) {
        engine::log("xpFirstChargeLayer: a second reward list is left alone");
        return;
    }
    // Set before the download is asked for, so a second list cannot change the rewards or the
    // picture id that the callback will need.
    m_bListTaken = true;
    m_arrRewardIds = message->getRechargeRewardId();
    m_arrRewardIcons = message->getRechargeRewardIcon();
    m_arrRewardCounts = message->getRechargeRewardNum();
    m_bCanPrize = message->getCanPrize() != 0;
    m_nPictureId = message->getIconId();
    // The picture id goes along and comes back as iconId, which lets the callback tell this
    // request from another.
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getIconPathById(m_nPictureId), this,
        rescallfunc_selector(&xpFirstChargeLayer::downloadRes_itemIcon_CB), m_nPictureId, 0);
}

void xpFirstChargeLayer::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int iconId) {
    // The content is built once: a repeated callback, or one for a different picture, changes
    // nothing.
    if (m_pPicture != nullptr || iconId != m_nPictureId) return;
    // With no picture the screen stays without buttons and rewards, and the close button remains
    // in the window's corner as the way out.
    if (fullPath == nullptr) {
        engine::log("xpFirstChargeLayer: the picture %d could not be had", iconId);
        return;
    }
    m_pPicture = engine::Sprite::create(fullPath);
    if (m_pPicture == nullptr) {
        engine::log("xpFirstChargeLayer: the picture %d does not load", iconId);
        return;
    }
    m_pPicture->setPosition(engine::Point(0, 0));
    addChild(m_pPicture);
    const engine::Size b = m_pPicture->getContentSize();

    if (m_pCloseMenu != nullptr) {
        // Removal from the layer drops the parent's reference; the extra one keeps the menu alive
        // until the picture holds it. Passing false leaves the menu's callbacks and actions in
        // place.
        m_pCloseMenu->retain();
        m_pCloseMenu->removeFromParentAndCleanup(false);
        // From here on the position counts from the picture's corner: a picture of 900 x 560 puts
        // the menu at (775, 405).
        m_pCloseMenu->setPosition(engine::Point(b.width - 125, b.height - 155));
        m_pPicture->addChild(m_pCloseMenu, 1);
        m_pCloseMenu->release();
    }

    m_pChargeButton = CQCommonClass::createMenuItemForButton(
        kChargeImage, kChargeImage, kChargeImage, nullptr,
        engine::ObjectCallback(this, &xpFirstChargeLayer::onCharge), false, 0);
    m_pRewardButton = CQCommonClass::createMenuItemForButton(
        kRewardImage, kRewardImage, kRewardImage, nullptr,
        engine::ObjectCallback(this, &xpFirstChargeLayer::onReward), false, 0);
    // Collects only the buttons that could be made, so the menu is never given a null item.
    std::vector<engine::MenuItem*> buttons;
    for (engine::MenuItemSprite* button : {m_pChargeButton, m_pRewardButton}) {
        if (button == nullptr) continue;
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(0, 0));
        showButton(button, false);
        buttons.push_back(button);
    }
    showButton(m_bCanPrize ? m_pRewardButton : m_pChargeButton, true);
    engine::Menu* menu = engine::Menu::create(buttons);
    // The charge button's width sets the menu's place, so that button ends 25 before the picture's
    // right edge: 900 - 25 - 200 = 675 for a button 200 wide. A missing button counts as 0.
    const float chargeWidth = m_pChargeButton != nullptr ? m_pChargeButton->getContentSize().width : 0;
    menu->setPosition(engine::Point(b.width - 25 - chargeWidth, 32));
    m_pPicture->addChild(menu);

    // Only rewards all three lists have an entry for.
    const int rewards = std::max(
        0, std::min({m_arrRewardIds.length(), m_arrRewardIcons.length(), m_arrRewardCounts.length()}));
    float x = 295;
    for (int i = 0; i < rewards; ++i) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
        // A cell that cannot be made is skipped without moving x, so the next one closes the gap.
        if (cell == nullptr) continue;
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->setItemId(m_arrRewardIds[i]);
        item->m_nMakeId = m_arrRewardIds[i];
        item->m_nIconId = m_arrRewardIcons[i];
        // The item's count is a 16-bit number, the message's may be larger.
        item->setCount(clampToShort(m_arrRewardCounts[i]));
        // Ties the cell to the layer's virtual menu, through which touchEnded finds the touched
        // reward.
        cell->setqorUiVirtualMenu(getVirtualMenu());
        cell->setGeZiToOwn(item, false);
        cell->setAnchorPoint(engine::Point(0, 0));
        cell->setPosition(engine::Point(x, 22));
        m_pPicture->addChild(cell);
        // The next cell starts 11 after this one, cut to a whole number: 295 + 80.5 + 11 = 386.5
        // becomes 386.
        x = static_cast<float>(static_cast<int>(x + cell->getContentSize().width + 11));
    }
}

void xpFirstChargeLayer::onClose(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

void xpFirstChargeLayer::onCharge(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->pushLayer("xpVipChongZhi", 0, false);
}

void xpFirstChargeLayer::onReward(engine::Object* /*sender*/) {
    // Only sends; closing waits for a successful result in handleSegmentFunc.
    rREWARD_GetReward();
}

void xpFirstChargeLayer::touchRewardItem(int itemId) {
    m_tItemTip.setItemId(itemId);
    m_tItemTip.setItemType(kItemTipType);
    m_tItemTip.request();
}

void xpFirstChargeLayer::touchEnded(engine::Touch* touch) {
    // The selection is read before the base class ends the touch, so nothing it does to the
    // selection can affect the lookup.
    if (engine::MenuItem* selected = getVirtualMenu()->getSelectedItem()) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(selected);
        // A selected item may belong to no cell, or to a cell without an item; neither asks for a
        // description.
        if (cell != nullptr && cell->getGameItem() != nullptr)
            touchRewardItem(cell->getGameItem()->getItemId());
    }
    qorUiMenuScreenLayer::touchEnded(touch);
}
