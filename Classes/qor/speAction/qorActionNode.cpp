/*
 * Implements the two kinds of step that an action list queues. A sequence step hands its action to
 * its node, while a parallel step starts its inner lists and, as each one closes, counts those
 * still flagged as running. Once only the closing list is left, the stored callback moves the
 * owning list on.
 */
#include "qor/speAction/qorActionNode.h"

#include "engine/actions/Action.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "gameunit/assignRetained.h"
#include "qor/speAction/qorActionList.h"

using TOVRA::assignRetained;

qorSequenceNode* qorSequenceNode::create() {
    qorSequenceNode* node = new qorSequenceNode();
    // The pool takes over the reference from new, so a caller that keeps the step must retain it.
    node->autorelease();
    return node;
}

qorSequenceNode::~qorSequenceNode() {
    assignRetained(m_pTargetAction, static_cast<engine::FiniteTimeAction*>(nullptr));
    assignRetained(m_pTargetNode, static_cast<engine::Node*>(nullptr));
}

void qorSequenceNode::initWith(engine::Node* node, engine::FiniteTimeAction* action) {
    setTargetNode(node);
    setTargetAction(action);
}

void qorSequenceNode::setTargetNode(engine::Node* node) {
    assignRetained(m_pTargetNode, node);
}

void qorSequenceNode::setTargetAction(engine::FiniteTimeAction* action) {
    assignRetained(m_pTargetAction, action);
}

void qorSequenceNode::runAction() {
    // Both are needed to get past this step: the call that moves the list on sits at the end of
    // the action.
    if (m_pTargetNode != nullptr && m_pTargetAction != nullptr) {
        m_pTargetNode->runAction(m_pTargetAction);
    }
}

void qorSequenceNode::stopAction() {
    if (m_pTargetNode != nullptr && m_pTargetAction != nullptr) {
        // This also cancels the call at the end of the action, so the list does not move on.
        m_pTargetNode->stopAction(m_pTargetAction);
    }
}

qorSpawnNode* qorSpawnNode::create() {
    qorSpawnNode* node = new qorSpawnNode();
    node->autorelease();
    return node;
}

qorSpawnNode::~qorSpawnNode() {
    stopAction();
    assignRetained(m_pActionListArr, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pNextTarget, static_cast<engine::Object*>(nullptr));
}

void qorSpawnNode::setNextCBack(engine::Object* target, SEL_ActionNodeFunc callback) {
    setNextTarget(target);
    m_pNextFunc = callback;
}

void qorSpawnNode::setActionListArr(engine::Array* lists) {
    assignRetained(m_pActionListArr, lists);
}

void qorSpawnNode::setNextTarget(engine::Object* target) {
    assignRetained(m_pNextTarget, target);
}

void qorSpawnNode::runAction() {
    if (m_pActionListArr == nullptr || m_pActionListArr->count() == 0) {
        // Nothing runs side by side, so nothing would ever call the check.
        runNext();
        return;
    }
    for (unsigned int i = 0; i < m_pActionListArr->count(); ++i) {
        static_cast<qorActionList*>(m_pActionListArr->objectAtIndex(i))->startRun();
    }
}

void qorSpawnNode::stopAction() {
    if (m_pActionListArr == nullptr) return;
    for (unsigned int i = 0; i < m_pActionListArr->count(); ++i) {
        // stopRun drops the list's closing check too, so stopping does not lead to runNext.
        static_cast<qorActionList*>(m_pActionListArr->objectAtIndex(i))->stopRun();
    }
}

void qorSpawnNode::checkFinishAndRunNext() {
    // The calling list has not cleared its own flag yet.
    int running = 0;
    if (m_pActionListArr != nullptr) {
        for (engine::Object* object : *m_pActionListArr) {
            // With three lists running, the first to close brings the count to 2 and returns here;
            // the last finds only itself, 1, and goes on.
            if (static_cast<qorActionList*>(object)->isStartRun() && ++running > 1) return;
        }
    }
    runNext();
}

void qorSpawnNode::runNext() {
    if (m_pNextTarget == nullptr || m_pNextFunc == nullptr) return;
    // The owning list lets this step go inside the call.
    retain();
    // The local pointer keeps the release below on the same object even if the callback sets
    // another target.
    engine::Object* target = m_pNextTarget;
    target->retain();
    (target->*m_pNextFunc)();
    target->release();
    release();
}
