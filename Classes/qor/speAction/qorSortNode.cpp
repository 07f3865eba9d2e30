/*
 * Holds two node references, each retained until its setter replaces it; the destructor passes
 * null through the same setters to let both go.
 */
#include "qor/speAction/qorSortNode.h"

#include "engine/scene/Node.h"
#include "gameunit/assignRetained.h"

using TOVRA::assignRetained;

qorSortNode* qorSortNode::create() {
    qorSortNode* node = new qorSortNode();
    node->autorelease();
    return node;
}

qorSortNode::~qorSortNode() {
    setAttackNode(nullptr);
    setMyselfNode(nullptr);
}

void qorSortNode::setAttackNode(engine::Node* node) {
    assignRetained(m_pAttackNode, node);
}

void qorSortNode::setMyselfNode(engine::Node* node) {
    assignRetained(m_pMyselfNode, node);
}
