/*
 * Draws the money tree's figures and runs its exchanges over a single request and a single answer.
 * onEnter registers the handler and asks; the 28/112 answer is copied into m_tResult, from which
 * initUiAskResult and initUiUseResult redraw the screen. The use button sends the same request
 * with another ask value, so its outcome comes back by the same path. m_tTouchLock holds off a
 * second exchange until an answer, a failure of that request or the countdown in update ends it.
 */
#include "ui/shop/KMoneyTreeLayer.h"

#include <cstdio>
#include <string>

#include "ProtocolCreator.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRALayoutButton.h"

namespace {

const engine::Color3 kFigureColour(223, 221, 204);
constexpr float kFigureSize = 20;

// The text (currency words as their icons) at the centre of the area, which is emptied first.
engine::Node* centred(engine::Node* area, const std::string& text) {
    // Emptying comes before the label is made, so each answer replaces the last drawing; when no
    // label can be made the area stays empty.
    area->removeAllChildrenWithCleanup(true);
    engine::Node* shown = KTOVRA::createLabelForDefaultIcon(text.c_str(), kFigureSize, kFigureColour);
    if (shown == nullptr) return nullptr;
    shown->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // With the label's anchor in its middle, half the area's size centres it: an area of 200 x 40
    // puts it at (100, 20).
    const engine::Size size = area->getContentSize();
    shown->setPosition(engine::Point(size.width / 2, size.height / 2));
    area->addChild(shown);
    return shown;
}

// The currency word with the number directly after it, as in 金币500; snprintf keeps at most 63
// bytes of it and the closing null.
std::string figure(const char* gbkFormat, int value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%d", qorUtil::atu_rtBuf(gbkFormat), value);
    return text;
}

}  // namespace

KMoneyTreeLayer* KMoneyTreeLayer::create() {
    return qorNewInitedLayer<KMoneyTreeLayer>();
}

KMoneyTreeLayer::KMoneyTreeLayer() = default;

KMoneyTreeLayer::~KMoneyTreeLayer() {
    // Covers a layer destroyed without onExit, so the connection keeps no handler of a dead
    // object.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

bool KMoneyTreeLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    // The layer is passed twice: as the parent of the layout and as the delegate whose
    // createNodeWithJson supplies the buttons.
    m_pRoot = KCCLayout::addCentredLayout(this, kLayoutFile, this);
    return m_pRoot != nullptr;
}

void KMoneyTreeLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // The handler must stand before the request goes out, or an answer would have nobody to take
    // it.
    setNetProtocolCallback(true);
    sTRADE_BuyMoney(1);
    qorUtil::addBgMask(this);
}

void KMoneyTreeLayer::onExit() {
    setNetProtocolCallback(false);
    qorUiScreenLayer::onExit();
}

void KMoneyTreeLayer::update(float dt) {
    m_tTouchLock.runtime(dt);
}

engine::Node* KMoneyTreeLayer::createNodeWithJson(KSpineJson& widget, bool& /*descend*/) {
    const std::string name = widget.getItem("options").getItemString("name", "");
    if (name == "exitBn") {
        engine::Node* item =
            KTOVRA::createButtonForKCCLayout(widget, engine::ObjectCallback(this, &KMoneyTreeLayer::onClose));
        if (item != nullptr) KTOVRA::setMenuItemSpriteSizeScale(item, 2);
        return item;
    }
    // The button starts disabled because the number of exchanges left is unknown until the first
    // answer; initUiAskResult then decides.
    if (name == "useBn") {
        engine::MenuItem* item =
            KTOVRA::createButtonForKCCLayout(widget, engine::ObjectCallback(this, &KMoneyTreeLayer::onUse));
        if (item != nullptr) item->setEnabled(false);
        return item;
    }
    return nullptr;
}

engine::Node* KMoneyTreeLayer::findNode(const char* name) const {
    return KCCLayout::findNodeByName(m_pRoot, name);
}

void KMoneyTreeLayer::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Unregistering first, even when switching on, keeps repeated calls from stacking handlers.
    net->unRegisterHandleSegment(this);
    if (!on) return;
    const SEL_HandleSegment handler = handlesegment_selector(&KMoneyTreeLayer::netProtocolCallback);
    net->registerHandleSegment(handler, this, kTradeMainType, 0);
    net->registerHandleSegment(handler, this, qorErrProtocol::kMainType, 0);
}

bool KMoneyTreeLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kTradeMainType && message->getSubType() == 112) {
        return gTRADE_AskBuyMoneyResult(message);
    }
    // Only a failure of the tree's own request lifts the lock; others' failures are theirs.
    if (KTOVRA::isRequestFailed(message, kTradeMainType, 111)) m_tTouchLock.setDisable(0);
    return false;
}

void KMoneyTreeLayer::sTRADE_BuyMoney(int ask) {
    // The cast gives null when nothing, or another type, was created for 28/111; nothing is sent
    // then.
    auto* request = dynamic_cast<TRADE_BuyMoney*>(ProtocolCreator::New(kTradeMainType, 111));
    if (request == nullptr) return;
    request->setIsCheckReturnOverTime(true);
    request->setAsk(static_cast<signed char>(ask));
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

bool KMoneyTreeLayer::gTRADE_AskBuyMoneyResult(AbstractData* message) {
    auto* result = dynamic_cast<TRADE_AskBuyMoneyResult*>(message);
    if (result == nullptr) return false;
    // A copy, because the draw methods and getLastResult read it after the message has been
    // handled.
    m_tResult = *result;
    initUiAskResult();
    initUiUseResult();
    m_tTouchLock.setDisable(0);
    return true;
}

void KMoneyTreeLayer::gOPERATION_Message(AbstractData* message) {
    auto* operation = dynamic_cast<OPERATION_Message*>(message);
    if (operation == nullptr) return;
    m_tOperation = *operation;
    initUiUseResult();
}

// The widgets are filled in a fixed order and a missing one ends the method, leaving those after
// it as they were. The use button comes last, so it is enabled only once everything before it was
// found.
void KMoneyTreeLayer::initUiAskResult() {
    engine::Node* diamonds = findNode("diamondArea");
    if (diamonds == nullptr) return;
    centred(diamonds, figure("钻石", m_tResult.getNeedToken()));
    engine::Node* money = findNode("moneyArea");
    if (money == nullptr) return;
    centred(money, figure("金币", m_tResult.getGetMoney()));
    auto* remain = dynamic_cast<engine::TtfLabel*>(findNode("remainTimes"));
    if (remain == nullptr) return;
    remain->setString(qorServerText::cut(m_tResult.getTimes()).c_str());
    auto* use = dynamic_cast<engine::MenuItem*>(findNode("useBn"));
    if (use == nullptr) return;
    // The server's remaining count alone decides: 3 enables the button, 0 disables it.
    use->setEnabled(m_tResult.getRemainTimes() > 0);
}

void KMoneyTreeLayer::initUiUseResult() {
    engine::Node* area = findNode("resultDesc");
    if (area == nullptr) return;
    engine::Node* shown = centred(area, qorServerText::cut(m_tResult.getMsg()));
    if (shown == nullptr) return;
    // The text starts at a tenth of its size and grows to full size in half a second, running
    // slightly past it before settling because of the back easing.
    shown->setScale(0.1f);
    shown->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1.0f)));
}

void KMoneyTreeLayer::onUse(engine::Object* /*sender*/) {
    if (m_tTouchLock.isDisable()) return;
    sTRADE_BuyMoney(0);
    // Ends early when the 28/112 answer or a failure of 28/111 arrives; otherwise it runs out in
    // update.
    m_tTouchLock.setDisable(kLockSeconds);
}

void KMoneyTreeLayer::onClose(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Under the manager the layer has to leave through popLayer; added to a plain parent instead,
    // it removes itself.
    if (manager->getLayer(kName) != nullptr) {
        manager->popLayer(kName, true);
        return;
    }
    removeFromParentAndCleanup(true);
}
