/*
 * Keeps a queue of steps and runs them one at a time. A sequence step's action ends with a call to
 * nextSequenceNode, which lets the finished step go and starts the one at the front; a parallel
 * step reaches the same method through its closing check. startRun sets this chain going, and
 * stopRun breaks it by stopping the current step and emptying the queue.
 */
#include "qor/speAction/qorActionList.h"

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorGameMgr.h"
#include "qor/speAction/qorActionNode.h"

using TOVRA::assignRetained;

qorActionList* qorActionList::create() {
    return qorNewInitedLayer<qorActionList>();
}

qorActionList::qorActionList() : m_pWaitNodes(engine::Array::createWithCapacity(10)) {
    m_pWaitNodes->retain();
}

qorActionList::~qorActionList() {
    setCurrentNode(nullptr);
    m_pWaitNodes->release();
    setEndFuncTarget(nullptr);
}

void qorActionList::setEndCBack(engine::Object* target, SEL_ActionListFunc callback) {
    setEndFuncTarget(target);
    m_pEndFunc = callback;
}

void qorActionList::setEndFuncTarget(engine::Object* target) {
    assignRetained(m_pEndTarget, target);
}

void qorActionList::addSequenceNode(engine::Node* node, engine::FiniteTimeAction* action) {
    if (!ENGINE_ASSERT(node != nullptr && action != nullptr)) return;
    engine::Sequence* wrapped =
        engine::Sequence::create(action, engine::Call::create(this, &qorActionList::nextSequenceNode));
    qorSequenceNode* step = qorSequenceNode::create();
    step->initWith(node, wrapped);
    m_pWaitNodes->addObject(step);
}

void qorActionList::addSpawnNode(engine::Node* node, engine::Array* lists) {
    if (!ENGINE_ASSERT(node != nullptr && lists != nullptr)) return;
    qorSpawnNode* spawn = qorSpawnNode::create();
    spawn->setNextCBack(this, static_cast<SEL_ActionNodeFunc>(&qorActionList::nextSequenceNode));
    for (unsigned int i = 0; i < lists->count(); ++i) {
        qorActionList* list = dynamic_cast<qorActionList*>(lists->objectAtIndex(i));
        if (!ENGINE_ASSERT(list != nullptr)) continue;
        // The check becomes the last step queued so far, so fill each inner list before passing it
        // here: a step added later would run after the check.
        list->addSequenceNode(node, engine::Call::create(spawn, &qorSpawnNode::checkFinishAndRunNext));
    }
    spawn->initWith(lists);
    m_pWaitNodes->addObject(spawn);
}

void qorActionList::startRun() {
    if (m_bIsStartRun) return;
    m_bIsStartRun = true;
    nextSequenceNode();
}

void qorActionList::stopRun() {
    m_bIsStartRun = false;
    if (m_pCurNode != nullptr) {
        qorActionNode* current = m_pCurNode;
        // Clearing the current step may drop its last reference, and it still has to be stopped.
        current->retain();
        setCurrentNode(nullptr);
        current->stopAction();
        current->release();
    }
    // A waiting parallel step is stopped as well: its lists drop their closing
    // checks, which hold the step and through it this list.
    engine::Array* dropped = engine::Array::createWithArray(m_pWaitNodes);
    // The copy keeps the steps alive after the queue has let them go.
    m_pWaitNodes->removeAllObjects();
    for (unsigned int i = 0; i < dropped->count(); ++i) {
        qorActionNode* step = static_cast<qorActionNode*>(dropped->objectAtIndex(i));
        // A waiting sequence step has not started its action, so it has nothing to stop.
        if (step->getNodeType() == qorActionNode::kSpawnNode) step->stopAction();
    }
}

void qorActionList::nextSequenceNode() {
    // The end callback or the next step may let this list go.
    retain();
    setCurrentNode(nullptr);
    if (m_pWaitNodes->count() > 0) {
        qorActionNode* next = static_cast<qorActionNode*>(m_pWaitNodes->objectAtIndex(0));
        // Made current before it leaves the queue, which may hold the only reference to it.
        setCurrentNode(next);
        m_pWaitNodes->removeObjectAtIndex(0);
        // An empty parallel step ends inside runAction and re-enters this method, which replaces
        // the current step while its own code is still running.
        next->retain();
        next->runAction();
        next->release();
    } else {
        // Cleared before the callback, so that the callback can add steps and call startRun again.
        m_bIsStartRun = false;
        if (m_pEndTarget != nullptr && m_pEndFunc != nullptr) {
            (m_pEndTarget->*m_pEndFunc)(this);
        }
    }
    release();
}

unsigned int qorActionList::getWaitingStepCount() const {
    return m_pWaitNodes->count();
}

void qorActionList::setCurrentNode(qorActionNode* node) {
    assignRetained(m_pCurNode, node);
}
