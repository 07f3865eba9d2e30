/*
 * Holds the end callback of an effect and balances the retain on its target, whether the effect
 * ends normally, is cleaned up or is destroyed.
 */
#include "qor/speAction/qorSpeAction.h"

#include "gameunit/assignRetained.h"

qorSpeAction::~qorSpeAction() {
    TOVRA::assignRetained(m_pEndTarget, static_cast<engine::Object*>(nullptr));
}

void qorSpeAction::setEndCallBack(engine::Object* target, SEL_SpeActionFunc callback) {
    TOVRA::assignRetained(m_pEndTarget, target);
    m_pEndFunc = callback;
}

void qorSpeAction::onActionEnd() {
    // Taken first: the call may set a new callback or end the node.
    engine::Object* target = m_pEndTarget;
    SEL_SpeActionFunc callback = m_pEndFunc;
    // Emptied without a release: the reference passes to the local, so the clean-up during removal
    // cannot release it a second time.
    m_pEndTarget = nullptr;
    m_pEndFunc = nullptr;
    if (target != nullptr && callback != nullptr) {
        (target->*callback)();
    }
    if (target != nullptr) target->release();
    removeFromParentAndCleanup(true);
}

void qorSpeAction::cleanup() {
    TOVRA::assignRetained(m_pEndTarget, static_cast<engine::Object*>(nullptr));
    m_pEndFunc = nullptr;
    engine::TintNode::cleanup();
}
