/*
 * Builds a notice box with a text area and two buttons, registers for trade and error messages and
 * asks for the price at once. An answer arrives in onReceiveData, which fills the text area
 * through gTRADE_PriceResult or closes the box. Both buttons and the failures end in onClose,
 * which reports a result to the target and removes the dialog. The target stays retained from
 * setTarget until it is replaced or the dialog is destroyed; the destructor also drops the message
 * handlers.
 */
#include "ui/klib/kComFatigueDlg.h"

#include "ProtocolCreator.h"
#include "TRADE.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"

namespace {
const int kMainTrade = 28;
const int kMainError = -127;
const int kSubBuyFatigue = 105;
const int kSubPriceResult = 103;
const char* const kButtonImage = "ui/gongyong/ui_g01.png";
const char* const kButtonFont = "ui/fnt_font/dan.fnt";
const int kNoticeShowType = 1;
}  // namespace

// Follows onEnter and onExit, so a dialog that was created but has not entered the stage does not
// count as shown.
bool kComFatigueDlg::mIsPopuped = false;

kComFatigueDlg* kComFatigueDlg::create() {
    kComFatigueDlg* dialog = new kComFatigueDlg();
    if (!dialog->init()) {
        delete dialog;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

kComFatigueDlg::kComFatigueDlg() : xpNotifyBox(kWidth, kHeight) {}

kComFatigueDlg::~kComFatigueDlg() {
    registerReceiveCallback(false);
    if (engine::Object* target = m_fnResult.target()) target->release();
}

bool kComFatigueDlg::init() {
    if (!xpNotifyBox::init()) return false;
    engine::Node* box = getBoxNode();
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    m_pContentNode = engine::Node::create();
    // With the 450 by 300 box this is (225, 150); the buttons below land at (112.5, 75) and
    // (337.5, 75).
    m_pContentNode->setPosition(w / 2, h / 2);
    box->addChild(m_pContentNode);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    box->addChild(menu);
    const std::string yes = qorUtil::atu_rtStr("确定");
    const std::string cancel = qorUtil::atu_rtStr("取消");
    engine::MenuItemSprite* yesButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, yes.c_str(), kButtonFont,
        engine::ObjectCallback(this, &kComFatigueDlg::onClickYesButton), false, 0, 1);
    engine::MenuItemSprite* cancelButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, cancel.c_str(), kButtonFont,
        engine::ObjectCallback(this, &kComFatigueDlg::onClickCancelButton), false, 0, 1);
    // A button that could not be made is left out and the dialog still opens.
    if (yesButton != nullptr) {
        yesButton->setPosition(w / 4, h / 4);
        menu->addChild(yesButton);
    }
    if (cancelButton != nullptr) {
        cancelButton->setPosition(w - w / 4, h / 4);
        menu->addChild(cancelButton);
    }
    // Registered before the request goes out, so that the answer finds its handler.
    registerReceiveCallback(true);
    sTRADE_BuyFatigue(0);
    return true;
}

void kComFatigueDlg::onEnter() {
    xpNotifyBox::onEnter();
    mIsPopuped = true;
}

void kComFatigueDlg::onExit() {
    mIsPopuped = false;
    xpNotifyBox::onExit();
}

void kComFatigueDlg::setTarget(const ResultCallback& callback) {
    // Retained before the old target is released: when both are the same object, releasing first
    // could destroy it.
    if (engine::Object* target = callback.target()) target->retain();
    if (engine::Object* old = m_fnResult.target()) old->release();
    m_fnResult = callback;
}

int kComFatigueDlg::sTRADE_BuyFatigue(int type) {
    AbstractData* created = ProtocolCreator::New(kMainTrade, kSubBuyFatigue);
    TRADE_BuyFatigue* request = dynamic_cast<TRADE_BuyFatigue*>(created);
    if (request == nullptr) {
        // Reached when no message was made or it has another type; deleting null does nothing.
        delete created;
        return k_gt_InsertBreakpoint(-1);
    }
    request->setType(static_cast<signed char>(type));
    request->setIsCheckReturnOverTime(true);
    return qorNetConnect::sharedNetConnect()->sendRequest(request) ? 1 : 0;
}

void kComFatigueDlg::registerReceiveCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    SEL_HandleSegment handler = handlesegment_selector(&kComFatigueDlg::onReceiveData);
    if (on) {
        net->registerHandleSegment(handler, this, kMainTrade, 0);
        net->registerHandleSegment(handler, this, kMainError, 0);
    } else {
        net->unRegisterHandleSegment(handler, this, kMainTrade);
        net->unRegisterHandleSegment(handler, this, kMainError);
    }
}

bool kComFatigueDlg::onReceiveData(AbstractData* message) {
    if (message == nullptr) return false;
    // Closing may drop the last other holder: the dialog lives until this call is done.
    retain();
    bool consumed = false;
    if (KTOVRA::isProtocolError(message)) {
        // The null sender gives the target 3, and the message is reported as not consumed.
        onClose(nullptr);
    } else if (message->getMainType() == kMainTrade && message->getSubType() == kSubPriceResult) {
        gTRADE_PriceResult(message);
        consumed = true;
    }
    release();
    return consumed;
}

void kComFatigueDlg::gTRADE_PriceResult(AbstractData* message) {
    TRADE_PriceResult* answer = dynamic_cast<TRADE_PriceResult*>(message);
    if (answer == nullptr) return;
    if (answer->getSuccess() == 1) {
        // A later price answer replaces the text of the earlier one instead of being drawn over
        // it.
        m_pContentNode->removeAllChildrenWithCleanup(true);
        engine::TtfLabel* label =
            engine::TtfLabel::create(qorServerText::cut(answer->getDesc()).c_str(), qorUtil::getFontNameChinese(), 24);
        if (label != nullptr) {
            label->setColor(engine::Color3(0, 0, 0));
            m_pContentNode->addChild(label);
        }
        return;
    }
    NotifyManager::shareNotifyManager()->SendNotifyMsg(answer->getDesc(), kNoticeShowType);
    onClose(nullptr);
}

void kComFatigueDlg::onClickYesButton(engine::Object* sender) {
    sTRADE_BuyFatigue(1);
    // The sender is passed on because a non-null one makes the result 2; cancel passes null and
    // gives 3.
    onClose(sender);
}

void kComFatigueDlg::onClickCancelButton(engine::Object* sender) {
    (void)sender;
    onClose(nullptr);
}

void kComFatigueDlg::onClose(engine::Object* sender) {
    // Once removed, the dialog is no longer running, so a later close returns here and does not
    // call the target again.
    if (!isRunning()) return;
    // Kept to the end of the frame: a button's menu or a handler may still be running in it.
    retain();
    autorelease();
    // Called while the dialog is still on stage: mIsPopuped is still true, so
    // kCommon::popupBuyFatigueDlg called from the target opens nothing.
    m_fnResult(sender != nullptr ? kResultWithSender : kResultWithoutSender);
    removeFromParentAndCleanup(true);
}
