#include "ui/guide/xpEquipmentTipsNode.h"

#include "engine/base/Array.h"
#include "gameunit/GameItem.h"

xpEquipmentTipsNode::xpEquipmentTipsNode() : m_pQueue(new engine::Array()) {}

xpEquipmentTipsNode::~xpEquipmentTipsNode() {
    m_pQueue->release();
}

xpEquipmentTipsNode* xpEquipmentTipsNode::create() {
    xpEquipmentTipsNode* node = new xpEquipmentTipsNode();
    node->autorelease();
    return node;
}

void xpEquipmentTipsNode::addEquip(TOVRA::GameItem* equipment) {
    if (equipment != nullptr) m_pQueue->addObject(equipment);
}
