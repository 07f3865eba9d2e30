/*
 * Turns queued notices into floating texts and message boxes, one of each at a time. Each update
 * looks at the two kinds separately: a done flag says whether the slot is free, the notice is
 * popped into a retained field, and the display's callback answers the sender, or frees the slot,
 * when it ends. The notice manager points to the layer between onEnter and onExit, and a layer
 * that is not the registered one leaves the queue alone. The busy spinner is counted, and the
 * guide layer is disabled while waits are open.
 */
#include "qor/base/ErrShowLayer.h"

#include <vector>

#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/FadeOutNotifyLabel.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/base/uiMessageBox.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/ChatManager.h"
#include "ui/guide/xpGuideManagement.h"

namespace {

// The new notice is retained before the old one is released, and setting the same notice again
// changes nothing. Passing null just lets go of the old one.
void assignRetained(CQNotifyMsg*& field, CQNotifyMsg* value) {
    if (field == value) return;
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}

void setGuideLayerEnable(bool enable) {
    xpGuideManagement::sharedXpGuideManagement()->setGuideLayerEnable(enable);
}

}  // namespace

ErrShowLayer* ErrShowLayer::create() {
    ErrShowLayer* layer = new ErrShowLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ErrShowLayer::ErrShowLayer() = default;

ErrShowLayer::~ErrShowLayer() {
    assignRetained(m_pNotifyMsgString, nullptr);
    assignRetained(m_pNotifyMsgBox, nullptr);
    if (m_pCircleLoading != nullptr) {
        // The callback points at this layer, and another holder may keep the spinner alive after
        // the release, so it is unhooked first.
        m_pCircleLoading->setOverTimeListener(engine::VoidCallback());
        m_pCircleLoading->release();
    }
}

void ErrShowLayer::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
    NotifyManager::shareNotifyManager()->setErrShowLayer(this);
}

void ErrShowLayer::onExit() {
    unscheduleUpdate();
    NotifyManager* manager = NotifyManager::shareNotifyManager();
    // Another layer may have registered in the meantime; its registration must survive this exit.
    if (manager->getErrShowLayer() == this) manager->setErrShowLayer(nullptr);
    engine::Layer::onExit();
}

void ErrShowLayer::setNotifyMsgString(CQNotifyMsg* msg) {
    assignRetained(m_pNotifyMsgString, msg);
}

void ErrShowLayer::setNotifyMsgBox(CQNotifyMsg* msg) {
    assignRetained(m_pNotifyMsgBox, msg);
}

void ErrShowLayer::update(float dt) {
    // The chat layer gets its frame tick from here, and this call does not create one.
    CQChatLayer* chat = ChatManager::shareChatManager()->getChatNotCreate();
    if (chat != nullptr) chat->onUpdate(dt);
    updateShowTypeOnly();
    updateMessageBox();
}

void ErrShowLayer::updateShowTypeOnly() {
    NotifyManager* manager = NotifyManager::shareNotifyManager();
    if (manager->getErrShowLayer() != this) return;
    // The flag selects the step: true means the slot is free and the next text is popped, false
    // means a text is up and the queue is merely peeked at.
    if (m_bStringOnlyDoneMsg) {
        CQNotifyMsg* msg = manager->popNotifyMsgStringOnly();
        if (msg == nullptr) return;
        setNotifyMsgString(msg);
        engine::Size win = qorUtil::getWinSize();
        FadeOutNotifyLabel* label = FadeOutNotifyLabel::create(
            engine::Point(win.width / 2, win.height / 2 + 20), msg->getMsg().c_str(), msg,
            engine::VoidCallback(this, &ErrShowLayer::onMsgStringDoneCallBack));
        if (label != nullptr) addChild(label, kZOrder, kStringTag);
        m_bStringOnlyDoneMsg = false;
    } else if (manager->frontNotifyMsgStringOnly() != nullptr) {
        // A newer floating text replaces the one on screen; its listener is not told.
        removeChildByTag(kStringTag, true);
        // The removed label never runs its callback, so the slot is freed by hand. The newer text
        // stays queued and is popped on the next update.
        m_bStringOnlyDoneMsg = true;
        setNotifyMsgString(nullptr);
    }
}

void ErrShowLayer::updateMessageBox() {
    NotifyManager* manager = NotifyManager::shareNotifyManager();
    if (manager->getErrShowLayer() != this || !m_bMessageBoxDoneMsg) return;
    CQNotifyMsg* msg = manager->popNotifyMsgBox();
    if (msg == nullptr) return;
    setNotifyMsgBox(msg);
    int showType = msg->getShowType();
    int flags = (showType & kNotifyShowCheckBox) != 0 ? uiMessageBox::kFlagCheckBox : 0;
    // The low 16 bits pick the buttons and bit 0x10000 adds the check box: 0x10002 becomes OK and
    // close plus the check box.
    switch (showType & 0xFFFF) {
        case kNotifyShowBoxOk:
            flags |= uiMessageBox::kFlagOk | uiMessageBox::kFlagClose;
            break;
        case kNotifyShowBoxOkCancel:
            flags |= uiMessageBox::kFlagCancel | uiMessageBox::kFlagClose;
            break;
        default:
            // The notice has already left the queue, so one with an unknown type is dropped
            // without an answer. 0x10001 ends here, since the manager files it as a box.
            m_bMessageBoxDoneMsg = true;
            setNotifyMsgBox(nullptr);
            return;
    }
    uiMessageBox* box = uiMessageBox::createMessageBox(
        msg->getMsg(), flags, this, notifymsg_selector(&ErrShowLayer::onMsgBoxDoneCallback), msg->getWidth(),
        msg->getHeight());
    // Must come before the fallback below: when no box could be made, the handler is called
    // directly with OK and sets the flag back to true, so the queue keeps moving.
    m_bMessageBoxDoneMsg = false;
    if (box != nullptr) {
        addChild(box);
    } else {
        onMsgBoxDoneCallback(uiMessageBox::kButtonOk);
    }
    closeAllCircleLoading();
}

void ErrShowLayer::onMsgStringDoneCallBack() {
    m_bStringOnlyDoneMsg = true;
    setNotifyMsgString(nullptr);
}

void ErrShowLayer::onMsgBoxDoneCallback(int button) {
    m_bMessageBoxDoneMsg = true;
    // There is no notice left when the box was taken down earlier; the flag above is still set so
    // that the next box can show.
    if (m_pNotifyMsgBox == nullptr) return;
    // Keep the notice alive while its listener runs: the listener may send more notices.
    CQNotifyMsg* msg = m_pNotifyMsgBox;
    msg->retain();
    switch (button) {
        case uiMessageBox::kButtonOk:
            msg->answer(kNotifyAnswerOk);
            break;
        case uiMessageBox::kButtonCancel:
            msg->answer(kNotifyAnswerCancel);
            break;
        case uiMessageBox::kButtonClose:
            msg->answer(kNotifyAnswerClose);
            break;
        default:
            break;
    }
    // The listener may have changed the current notice while it ran, so the field is cleared only
    // if it still holds this one.
    if (m_pNotifyMsgBox == msg) setNotifyMsgBox(nullptr);
    msg->release();
}

void ErrShowLayer::showCircleLoading() {
    if (m_pCircleLoading == nullptr) {
        m_pCircleLoading = uiCircleLoading::create();
        if (m_pCircleLoading == nullptr) return;
        m_pCircleLoading->retain();
        m_pCircleLoading->setOverTimeListener(
            engine::VoidCallback(this, &ErrShowLayer::onCircleLoadingOverTime));
    }
    // Each new wait restarts the timeout of the one shared spinner and adds to its count.
    m_pCircleLoading->resetOverTime();
    m_pCircleLoading->addRefTimes();
    // Runs just when the spinner is off the layer; further waits merely raise the count. It is
    // added hidden, and the action shows it after one second.
    if (m_pCircleLoading->getParent() == nullptr) {
        setGuideLayerEnable(false);
        m_bErrShowLayerIng = true;
        addChild(m_pCircleLoading, 0);
        m_pCircleLoading->setVisible(false);
        m_pCircleLoading->runAction(
            engine::Sequence::create(engine::Delay::create(1.0f), engine::Show::create()));
    }
}

void ErrShowLayer::closeCircleLoading() {
    // A close without an open wait is ignored, so the count cannot go below zero here. After two
    // shows, the first close leaves 1 and the guide stays disabled; the second reaches 0 and
    // enables it.
    if (m_pCircleLoading == nullptr || m_pCircleLoading->getRefTimes() <= 0) return;
    if (m_pCircleLoading->subRefTimes() <= 0) {
        setGuideLayerEnable(true);
        m_bErrShowLayerIng = false;
    }
}

void ErrShowLayer::closeAllCircleLoading() {
    if (m_pCircleLoading == nullptr) return;
    m_pCircleLoading->cleanRefTimes();
    setGuideLayerEnable(true);
    m_bErrShowLayerIng = false;
}

void ErrShowLayer::onCircleLoadingOverTime() {
    setGuideLayerEnable(true);
    m_bErrShowLayerIng = false;
}

void ErrShowLayer::takeDownMessageBox() {
    // Works on a copy, because removing a child changes the layer's own list during the loop.
    const std::vector<engine::Node*> shown = getChildren();
    for (engine::Node* child : shown) {
        if (dynamic_cast<uiMessageBox*>(child) != nullptr) child->removeFromParent();
    }
    setNotifyMsgBox(nullptr);
    setMessageBoxDoneMsg(true);
}

// The notice stays on screen; its later answer just reaches nobody. Both slots are checked, as one
// object may have sent both.
void ErrShowLayer::cancleCurrentListen(engine::Object* listener) {
    if (m_pNotifyMsgString != nullptr && m_pNotifyMsgString->getListener() == listener)
        m_pNotifyMsgString->setListener(nullptr);
    if (m_pNotifyMsgBox != nullptr && m_pNotifyMsgBox->getListener() == listener)
        m_pNotifyMsgBox->setListener(nullptr);
}
