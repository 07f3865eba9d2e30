/*
 * Builds a popup around a content node and runs it until it is removed from its parent. Entering
 * the scene registers it for touches and starts the pop-in. There are two ways out: the close
 * button removes the box at once, while fadeOutClose starts a shrink that update polls, removing
 * the box when it ends.
 */
#include "ui/base/qorUiMessageBox.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Assert.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiButton.h"

qorUiMessageBox* qorUiMessageBox::createMessageBox(engine::Node* content) {
    if (!ENGINE_ASSERT_IN("Classes/ui/base/qorUiMessageBox", content != nullptr)) return nullptr;
    qorUiMessageBox* box = new qorUiMessageBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->setButton(content);
    box->autorelease();
    engine::Size win = qorUtil::getWinSize();
    box->setPosition(win.width / 2, win.height / 2);
    box->addChild(content);
    return box;
}

qorUiMessageBox::~qorUiMessageBox() {
    if (m_pCloseAction != nullptr) m_pCloseAction->release();
}

void qorUiMessageBox::setButton(engine::Node* content) {
    if (content == nullptr) return;
    qorUiButton* close = qorUiButton::create(kClosePicture, nullptr, nullptr,
                                             engine::ObjectCallback(this, &qorUiMessageBox::onClose));
    if (close == nullptr) return;
    close->setAnchorPoint(engine::Point(1, 1));
    const engine::Size& size = content->getContentSize();
    // The anchor is the button's own top-right corner, so on a 300 by 200 content that corner
    // lands at (295, 195).
    close->setPosition(size.width - 5, size.height - 5);
    content->addChild(close);
}

void qorUiMessageBox::onEnter() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
    engine::Sprite::onEnter();
    fadeInAction();
}

void qorUiMessageBox::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Sprite::onExit();
}

bool qorUiMessageBox::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}

void qorUiMessageBox::fadeInAction() {
    // Starts from nothing, overshoots to 1.1 and settles at 1.0 after 0.3 seconds, while the fade
    // runs alongside for 0.4.
    setScale(0);
    runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)));
    setOpacity(40);
    runAction(engine::FadeIn::create(0.4f));
}

void qorUiMessageBox::fadeOutClose() {
    // A repeated call drops the reference to the earlier shrink before keeping the new one.
    if (m_pCloseAction != nullptr) m_pCloseAction->release();
    m_pCloseAction = engine::ScaleTo::create(0.2f, 0);
    // Held so that update can still ask isDone after the action has finished running; the
    // destructor releases it.
    m_pCloseAction->retain();
    runAction(m_pCloseAction);
    runAction(engine::FadeOut::create(0.4f));
    scheduleUpdate();
}

void qorUiMessageBox::update(float dt) {
    (void)dt;
    // The 0.2 second shrink decides the removal, not the 0.4 second fade.
    if (m_pCloseAction == nullptr || m_pCloseAction->isDone()) removeFromParentAndCleanup(true);
}

void qorUiMessageBox::directClose() {
    removeFromParentAndCleanup(true);
}

void qorUiMessageBox::onClose(engine::Object* sender) {
    (void)sender;
    directClose();
}
