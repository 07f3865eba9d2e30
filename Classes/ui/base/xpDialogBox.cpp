/*
 * Keeps one dialog object and swaps the frame inside it for each text. The caller gives the object
 * a parent, initData builds the frame and starts its growth, and touchEnded shrinks it. The
 * showing flag and the frame pointer carry the state between these steps. After closing, the frame
 * stays a child at scale 0 until initData or resetShared removes it.
 */
#include "ui/base/xpDialogBox.h"

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"

namespace {

// Kept to the end of the process and not destroyed at exit: its labels would
// outlive the engine's own statics then.
xpDialogBox* s_pSharedDialog = nullptr;

}  // namespace

xpDialogBox* xpDialogBox::sharDialogBox() {
    if (s_pSharedDialog == nullptr) {
        s_pSharedDialog = new xpDialogBox();
        s_pSharedDialog->init();
        s_pSharedDialog->setTouchEnabled(true, true);
    }
    return s_pSharedDialog;
}

void xpDialogBox::resetShared() {
    xpDialogBox* dialog = s_pSharedDialog;
    if (dialog == nullptr) return;
    dialog->removeFromParentAndCleanup(true);
    if (dialog->m_pFrame != nullptr) {
        dialog->m_pFrame->removeFromParentAndCleanup(true);
        dialog->m_pFrame = nullptr;
    }
    dialog->m_bShowing = false;
}

xpDialogBox::~xpDialogBox() = default;

void xpDialogBox::update(float dt) {
    (void)dt;
}

void xpDialogBox::onEnter() {
    qorUiTouchLayer::onEnter();
}

void xpDialogBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

void xpDialogBox::initData(const std::string& text, const engine::Size& size) {
    m_bShowing = true;
    // The pointer is cleared together with the removal because the dialog holds no reference of
    // its own to the frame. Without this step a second text would be stacked on the first.
    if (m_pFrame != nullptr) {
        m_pFrame->removeFromParentAndCleanup(true);
        m_pFrame = nullptr;
    }
    m_pFrame = qorUtil::create9Sprite(kFramePicture);
    engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
    // Without a frame the showing flag is already true, which is why touchEnded tests the pointer
    // as well.
    if (m_pFrame == nullptr) return;
    m_pFrame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pFrame->setContentSize(size);
    // The dialog's own origin is at the window centre, so a frame anchored at its middle and
    // placed at (0, 0) surrounds that centre.
    m_pFrame->setPosition(0, 0);
    addChild(m_pFrame);

    engine::Node* holder = engine::Node::create();
    qorHyperTextLayer* rich = qorHyperTextLayer::create(text.c_str(), static_cast<int>(size.width),
                                                        qorUtil::getFontNameChinese(), 20, true);
    holder->addChild(rich);
    holder->setContentSize(rich->getContentSize());
    // The block starts at the frame's centre (see the dungeon screen that shows it).
    holder->setPosition(size.width / 2, size.height / 2);
    m_pFrame->addChild(holder);

    m_pFrame->setScale(0);
    m_pFrame->runAction(engine::EaseExponentialOut::create(engine::ScaleTo::create(0.6f, 1.0f)));
}

bool xpDialogBox::touchBegan(engine::Touch* touch) {
    (void)touch;
    // Claiming the touch is what brings its release to touchEnded.
    return true;
}

void xpDialogBox::touchMoved(engine::Touch* touch) {
    (void)touch;
}

void xpDialogBox::touchEnded(engine::Touch* touch) {
    (void)touch;
    if (m_bShowing && m_pFrame != nullptr) {
        // A growth still running would keep setting the scale against the shrink. A release 0.3
        // seconds into the 0.6 second growth shrinks the frame from the size it has reached.
        m_pFrame->stopAllActions();
        m_pFrame->runAction(engine::ScaleTo::create(0.1f, 0));
    }
    m_bShowing = false;
}
