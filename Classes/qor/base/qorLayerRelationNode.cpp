#include "qor/base/qorLayerRelationNode.h"

qorLayerRelationNode* qorLayerRelationNode::create() {
    qorLayerRelationNode* node = new qorLayerRelationNode();
    node->autorelease();
    return node;
}

bool qorLayerRelationNode::isEqual(int kind, const std::string& name) const {
    return m_nRelationType == kind && m_strRelationLayerName == name;
}
