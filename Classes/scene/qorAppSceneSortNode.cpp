/*
 * Pairs a node with its depth offset and holds a reference to the node until it is replaced or the
 * entry is destroyed.
 */
#include "scene/qorAppSceneSortNode.h"

#include "engine/scene/Node.h"

qorAppSceneSortNode* qorAppSceneSortNode::create() {
    qorAppSceneSortNode* entry = new qorAppSceneSortNode();
    entry->autorelease();
    return entry;
}

qorAppSceneSortNode::~qorAppSceneSortNode() {
    if (m_pAttachNode != nullptr) m_pAttachNode->release();
}

bool qorAppSceneSortNode::initWithNode(engine::Node* node, float ySortAdd) {
    setAttachNode(node);
    setYSortAdd(ySortAdd);
    return true;
}

void qorAppSceneSortNode::setAttachNode(engine::Node* node) {
    if (node == m_pAttachNode) return;
    // The new node is retained first, because releasing the old one could otherwise free it too.
    if (node != nullptr) node->retain();
    if (m_pAttachNode != nullptr) m_pAttachNode->release();
    m_pAttachNode = node;
}
