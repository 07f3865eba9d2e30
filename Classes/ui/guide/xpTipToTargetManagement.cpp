#include "ui/guide/xpTipToTargetManagement.h"

#include "engine/scene/Node.h"

xpTipToTargetManagement* xpTipToTargetManagement::sharexpTipToTargetManagement() {
    static xpTipToTargetManagement s_manager;
    return &s_manager;
}

void xpTipToTargetManagement::setTargetTipToNode(engine::Node* node) {
    if (node == m_pTipToNode) return;
    if (node != nullptr) node->retain();
    if (m_pTipToNode != nullptr) m_pTipToNode->release();
    m_pTipToNode = node;
}
