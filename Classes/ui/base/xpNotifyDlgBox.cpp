/*
 * Builds the question dialog in one pass and routes its buttons into a single closing sequence. A
 * captioned button goes through onClickButton, which starts the closing and then calls the target;
 * the close button goes through onClose alone. Both reach exitAction, which sets m_bClosing,
 * starts the closing animation and schedules update, and update takes the dialog off its parent
 * when the animation is done. The flag is what keeps a second press from answering or restarting
 * the animation.
 */
#include "ui/base/xpNotifyDlgBox.h"

#include "engine/actions/Action.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/xpNotifyBox.h"

namespace {

const char* const kCaptionFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kClosePicture = "ui/n_gongyong/n_jiemian07.png";
const engine::Color3 kTextColor(232, 230, 211);

}  // namespace

xpNotifyDlgBox* xpNotifyDlgBox::create(const std::string& text, const std::string& leftCaption,
                                       const std::string& rightCaption, engine::Object* target,
                                       SEL_NotifyMsg selector) {
    xpNotifyDlgBox* box = new xpNotifyDlgBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->initCommon(text, leftCaption, rightCaption, target, selector);
    box->autorelease();
    return box;
}

xpNotifyDlgBox::xpNotifyDlgBox() = default;

xpNotifyDlgBox::~xpNotifyDlgBox() {
    // runPopOut hands over a retained action, so this release balances it. The pointer is still
    // null if the dialog goes away without exitAction having run.
    if (m_pExitAction != nullptr) m_pExitAction->release();
}

void xpNotifyDlgBox::initCommon(const std::string& text, const std::string& leftCaption,
                                const std::string& rightCaption, engine::Object* target,
                                SEL_NotifyMsg selector) {
    m_pTarget = target;
    m_pSelector = selector;
    qorUiTouchLayer::init();
    setTouchEnabled(true, true);

    engine::Sprite* background = engine::Sprite::create(kBackground);
    // A plain node stands in when the background picture can't be loaded, so the message and
    // buttons still have a parent.
    m_pBoxNode = background != nullptr ? static_cast<engine::Node*>(background) : engine::Node::create();
    m_pBoxNode->setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(m_pBoxNode->getContentSize());
    addChild(m_pBoxNode);
    const engine::Size box = m_pBoxNode->getContentSize();

    qorHyperTextLayer* message = qorHyperTextLayer::create(text.c_str(), static_cast<int>(box.width - 40),
                                                           qorUtil::getFontNameChinese(), 18, true);
    message->setAnchorPoint(engine::Point(0, 0));
    message->setTextColor(kTextColor);
    // The message is anchored at its lower left corner inside a holder of exactly its size.
    // Centring the holder therefore centres the text whatever height it wraps to, 23 above the
    // middle of the box. The wrap width of box.width - 40 leaves 20 on either side.
    m_pMessageHolder = engine::Node::create();
    m_pMessageHolder->setContentSize(message->getContentSize());
    m_pMessageHolder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pMessageHolder->addChild(message);
    m_pMessageHolder->setPosition(box.width / 2, box.height / 2 + 23);
    m_pBoxNode->addChild(m_pMessageHolder);

    engine::ObjectCallback onButton(this, &xpNotifyDlgBox::onClickButton);
    m_pLeft = CQCommonClass::createMenuItemForButton(kButtonPicture, kButtonPicture, kButtonPicture,
                                                     leftCaption.c_str(), kCaptionFont, onButton, true, 1, 2);
    m_pRight =
        CQCommonClass::createMenuItemForButton(kButtonPicture, kButtonPicture, kButtonPicture,
                                               rightCaption.c_str(), kCaptionFont, onButton, true, 1, 2);
    engine::Menu* answers = engine::Menu::create();
    // The menu's x is 0, so the items' x values are box coordinates. Both items are anchored at
    // their bottom centre, which puts their centres 240 apart, symmetric about the middle of the
    // box.
    answers->setPosition(0, 20);
    if (m_pLeft != nullptr) {
        m_pLeft->setTag(1);
        m_pLeft->setAnchorPoint(engine::Point(0.5f, 0));
        m_pLeft->setPosition(box.width / 2 - 120, 0);
        answers->addChild(m_pLeft);
    }
    if (m_pRight != nullptr) {
        m_pRight->setTag(2);
        m_pRight->setAnchorPoint(engine::Point(0.5f, 0));
        m_pRight->setPosition(box.width / 2 + 120, 0);
        answers->addChild(m_pRight);
    }
    m_pBoxNode->addChild(answers);

    m_pClose = CQCommonClass::createMenuItemForButton(kClosePicture, kClosePicture, nullptr, nullptr,
                                                      engine::ObjectCallback(this, &xpNotifyDlgBox::onClose),
                                                      false, 0);
    if (m_pClose != nullptr) {
        m_pClose->setAnchorPoint(engine::Point(0, 0));
        m_pClose->setPosition(0, 0);
        const engine::Size item = m_pClose->getContentSize();
        qorUtil::setMenuItemClickSize(m_pClose, engine::Size(item.width * 2, item.height));
        // The size is read again after the click size is set, so that the placement follows the
        // item as it is now. If it comes out 80 wide, the left edge lies at box.width - 80 + 20,
        // which is 60 inside the right border, and the last 20 reach past it.
        const engine::Size wide = m_pClose->getContentSize();
        engine::Menu* closeMenu = engine::Menu::create(m_pClose, nullptr);
        closeMenu->setPosition(box.width - wide.width + wide.width / 4, box.height - wide.height - 3);
        m_pBoxNode->addChild(closeMenu);
    }

    engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
}

void xpNotifyDlgBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void xpNotifyDlgBox::onEnter() {
    qorUiTouchLayer::onEnter();
    xpNotifyBox::runPopIn(m_pBoxNode);
}

void xpNotifyDlgBox::onExit() {
    qorUiTouchLayer::onExit();
}

void xpNotifyDlgBox::disableAnswers() {
    if (m_pLeft != nullptr) m_pLeft->setEnabled(false);
    if (m_pRight != nullptr) m_pRight->setEnabled(false);
}

void xpNotifyDlgBox::onClose(engine::Object* sender) {
    (void)sender;
    exitAction();
}

// May be called repeatedly: disabling the buttons again changes nothing, and the flag stops the
// rest from running twice. A second runPopOut would overwrite the retained action pointer and lose
// its reference.
void xpNotifyDlgBox::exitAction() {
    disableAnswers();
    if (m_bClosing) return;
    m_bClosing = true;
    m_pExitAction = xpNotifyBox::runPopOut(m_pBoxNode);
    // Scheduled only once the closing has begun, because update takes a null action as finished
    // and would remove an open dialog on its first frame.
    scheduleUpdate();
}

// The closing starts before the callback, so while the target's method runs the dialog already
// counts as closing and a nested press returns at the first check. The target hears the answer at
// the press, not after the animation. A sender that isn't a node is reported as tag 0.
void xpNotifyDlgBox::onClickButton(engine::Object* sender) {
    if (m_bClosing) return;  // answered or dismissed already
    engine::Node* button = dynamic_cast<engine::Node*>(sender);
    const int tag = button != nullptr ? button->getTag() : 0;
    onClose(nullptr);
    if (m_pTarget != nullptr && m_pSelector != nullptr) (m_pTarget->*m_pSelector)(tag);
}

void xpNotifyDlgBox::update(float dt) {
    (void)dt;
    // Stays the last statement, since leaving the parent may drop the last reference to this
    // object.
    if (m_pExitAction == nullptr || m_pExitAction->isDone()) removeFromParentAndCleanup(true);
}
