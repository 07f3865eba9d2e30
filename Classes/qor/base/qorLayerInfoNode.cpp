#include "qor/base/qorLayerInfoNode.h"

#include "engine/base/Array.h"
#include "qor/base/qorLayerRelationNode.h"

qorLayerInfoNode* qorLayerInfoNode::create() {
    qorLayerInfoNode* node = new qorLayerInfoNode();
    node->autorelease();
    return node;
}

qorLayerInfoNode::qorLayerInfoNode() : m_pRelationNodeArr(engine::Array::createWithCapacity(4)) {
    m_pRelationNodeArr->retain();
}

qorLayerInfoNode::~qorLayerInfoNode() {
    m_pRelationNodeArr->release();
}

void qorLayerInfoNode::pushRelationLayer(int kind, const std::string& name) {
    for (engine::Object* object : *m_pRelationNodeArr) {
        if (static_cast<qorLayerRelationNode*>(object)->isEqual(kind, name)) {
            return;
        }
    }
    qorLayerRelationNode* relation = qorLayerRelationNode::create();
    relation->setRelationType(kind);
    relation->setRelationLayerName(name);
    m_pRelationNodeArr->addObject(relation);
}
