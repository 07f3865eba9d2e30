/*
 * Restarts a move action on the content each time the last pass is done. onEnter() begins the
 * first pass and schedules update(), which watches for its end; onExit() drops both. visit() wraps
 * the drawing in the clipper's calls, so they have to stay paired around the base visit.
 */
#include "ui/base/qorUiRollNode.h"

#include "engine/actions/MoveTo.h"
#include "engine/base/Assert.h"

qorUiRollNode* qorUiRollNode::create(engine::Node* node, int direction, float duration) {
    qorUiRollNode* roll = new qorUiRollNode();
    roll->init();
    roll->setAnchorPoint(engine::Point(0, 0));
    roll->setRollNode(node);
    roll->m_nDirection = direction;
    roll->m_fDuration = duration;
    roll->autorelease();
    return roll;
}

qorUiRollNode::qorUiRollNode()
    : m_pRollNode(nullptr), m_nDirection(0), m_fDuration(1.0f), m_pMoveAction(nullptr) {}

qorUiRollNode::~qorUiRollNode() {
    if (m_pRollNode != nullptr) m_pRollNode->release();
    if (m_pMoveAction != nullptr) m_pMoveAction->release();
}

void qorUiRollNode::setRollNode(engine::Node* node) {
    if (!ENGINE_ASSERT(node != nullptr)) {
        return;
    }
    node->retain();  // it may be the current child, which the removal releases
    removeAllChildrenWithCleanup(true);
    if (m_pRollNode != nullptr) m_pRollNode->release();
    m_pRollNode = node;
    m_pRollNode->setAnchorPoint(engine::Point(0, 0));
    addChild(m_pRollNode);
}

void qorUiRollNode::runRollAction() {
    if (m_pRollNode == nullptr) {
        return;
    }
    // The start lies one window length from zero and the end one content length before it: a clip
    // width of 200 and a content width of 300 give a move from x 200 to x -300, 500 units in
    // m_fDuration seconds. Longer content therefore moves faster.
    const engine::Size& clip = getClipSize();
    const engine::Size& content = m_pRollNode->getContentSize();
    const bool horizontal = m_nDirection == 0;
    m_pRollNode->setPosition(horizontal ? engine::Point(clip.width, 0) : engine::Point(0, clip.height));
    if (m_pMoveAction != nullptr) {
        // A finished action has already left the node, so only a running one is stopped; the
        // reference is dropped in both cases.
        if (!m_pMoveAction->isDone()) {
            m_pRollNode->stopAction(m_pMoveAction);
        }
        m_pMoveAction->release();
        m_pMoveAction = nullptr;
    }
    const engine::Point end =
        horizontal ? engine::Point(-content.width, 0) : engine::Point(0, -content.height);
    m_pMoveAction = engine::MoveTo::create(m_fDuration, end);
    // Keeps the action alive after its end, so that update() can still ask isDone().
    m_pMoveAction->retain();
    m_pRollNode->runAction(m_pMoveAction);
}

void qorUiRollNode::update(float dt) {
    (void)dt;
    if (m_pMoveAction != nullptr && m_pMoveAction->isDone()) {
        runRollAction();
    }
}

void qorUiRollNode::onEnter() {
    engine::Node::onEnter();
    // Each entry begins a new pass at the starting edge instead of resuming the old one.
    runRollAction();
    scheduleUpdate();
}

void qorUiRollNode::onExit() {
    unscheduleUpdate();
    if (m_pMoveAction != nullptr) {
        // Stopped as well as let go, so that a paused pass cannot resume
        // beside the next one when the node enters again.
        if (m_pRollNode != nullptr && !m_pMoveAction->isDone()) {
            m_pRollNode->stopAction(m_pMoveAction);
        }
        m_pMoveAction->release();
        m_pMoveAction = nullptr;
    }
    engine::Node::onExit();
}

void qorUiRollNode::draw() {
    engine::Node::draw();
    debugDraw();
}

void qorUiRollNode::visit() {
    visitBefore(this, isTransformDirty());
    engine::Node::visit();
    visitAfter();
}
