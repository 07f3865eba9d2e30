/*
 * Shows a framed box with a close button and animates it in and out. init builds the box, onEnter
 * pops it in, and onClose leads to exitAction, which starts the closing animation and turns on
 * update. From then on update looks at the closing action each frame and removes the dialog when
 * it is done.
 */
#include "ui/base/xpNotifyBox.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"

xpNotifyBox* xpNotifyBox::create(int width, int height) {
    xpNotifyBox* box = new xpNotifyBox(width, height);
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

xpNotifyBox::xpNotifyBox(int width, int height) : m_nWidth(width), m_nHeight(height) {}

xpNotifyBox::~xpNotifyBox() {
    if (m_pExitAction != nullptr) m_pExitAction->release();
}

bool xpNotifyBox::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pBoxNode = qorUtil::createMessageBoxBg(m_nWidth, m_nHeight);
    m_pBoxNode->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The layer takes the size of the box before the close button is placed, because the button's
    // position is worked out from it. At a size of 500 by 400 its upper right corner lies at (492,
    // 392).
    setContentSize(m_pBoxNode->getContentSize());
    addChild(m_pBoxNode);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    m_pBoxNode->addChild(menu);
    engine::MenuItemSprite* close =
        CQCommonClass::createMenuItemForButton(kClosePicture, kClosePicture, nullptr, nullptr,
                                               engine::ObjectCallback(this, &xpNotifyBox::onClose), false, 0);
    if (close != nullptr) {
        close->setAnchorPoint(engine::Point(1, 1));
        close->setPosition(getContentSize().width - 8, getContentSize().height - 8);
        menu->addChild(close, 0);
    }
    return true;
}

void xpNotifyBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void xpNotifyBox::runPopIn(engine::Node* boxNode) {
    if (boxNode == nullptr) return;
    boxNode->setScale(0);
    // The box overshoots to 1.1 in 0.1 seconds and settles at 1.0 after 0.3 in all. The fade runs
    // beside it and ends at 0.4.
    boxNode->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)));
    boxNode->runAction(engine::FadeIn::create(0.4f));
}

engine::Action* xpNotifyBox::runPopOut(engine::Node* boxNode) {
    if (boxNode == nullptr) return nullptr;
    engine::Action* scale = engine::ScaleTo::create(0.2f, 1.2f);
    // The caller receives this reference and has to release it. It keeps the action valid for
    // isDone after the node has finished with it. Here the destructor gives it back.
    scale->retain();
    boxNode->runAction(scale);
    boxNode->runAction(engine::FadeOut::create(0.2f));
    return scale;
}

void xpNotifyBox::onEnter() {
    qorUiTouchLayer::onEnter();
    runPopIn(m_pBoxNode);
}

void xpNotifyBox::onExit() {
    qorUiTouchLayer::onExit();
}

void xpNotifyBox::onClose(engine::Object* sender) {
    (void)sender;
    exitAction();
}

void xpNotifyBox::exitAction() {
    // A second click during the animation stops here. It would otherwise start another action and
    // overwrite the retained pointer, losing that reference.
    if (m_bClosing) return;
    m_bClosing = true;
    m_pExitAction = runPopOut(m_pBoxNode);
    scheduleUpdate();
}

void xpNotifyBox::update(float dt) {
    (void)dt;
    // Kept alive to the end of the frame, so that the flag below is still ours to read.
    retain();
    autorelease();
    // The action is null when there was no box to animate, and the dialog then goes at the first
    // update.
    if (m_pExitAction == nullptr || m_pExitAction->isDone()) removeFromParentAndCleanup(true);
    if (m_bLoginFailErr) engine::Director::getInstance()->end();
}
