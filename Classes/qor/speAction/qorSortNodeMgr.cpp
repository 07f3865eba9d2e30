/*
 * Keeps one array of depth records and edits them by comparing node pointers. Removal takes two
 * steps: the two remove calls only mark records, and removeAllUnused later takes the marked ones
 * out, so the array keeps its length while effects and units are being dropped. Callers share a
 * single instance, built on first use.
 */
#include "qor/speAction/qorSortNodeMgr.h"

#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "qor/speAction/qorSortNode.h"

qorSortNodeMgr* qorSortNodeMgr::sharedSortNodeMgr() {
    static qorSortNodeMgr s_tInstance;
    return &s_tInstance;
}

qorSortNodeMgr::qorSortNodeMgr() : m_pSortNodeArr(engine::Array::createWithCapacity(32)) {
    // This reference is the manager's own; the destructor gives it back.
    m_pSortNodeArr->retain();
}

qorSortNodeMgr::~qorSortNodeMgr() {
    m_pSortNodeArr->release();
}

void qorSortNodeMgr::addNode(engine::Node* attackNode, engine::Node* myselfNode, int sortAdd) {
    qorSortNode* record = qorSortNode::create();
    record->setAttackNode(attackNode);
    record->setMyselfNode(myselfNode);
    record->setSortAdd(sortAdd);
    // Without an effect node the record keeps its default point.
    if (myselfNode != nullptr) record->setMySelPt(myselfNode->getPosition());
    m_pSortNodeArr->addObject(record);
}

// Changes the record only; the node itself is not moved here.
void qorSortNodeMgr::moveTo(engine::Node* myselfNode, const engine::Point& point) {
    for (engine::Object* object : *m_pSortNodeArr) {
        qorSortNode* record = static_cast<qorSortNode*>(object);
        if (record->getMyselfNode() == myselfNode) record->setMySelPt(point);
    }
}

void qorSortNodeMgr::removeByMyselfNode(engine::Node* node) {
    if (node == nullptr) return;
    for (engine::Object* object : *m_pSortNodeArr) {
        qorSortNode* record = static_cast<qorSortNode*>(object);
        if (record->getMyselfNode() == node) record->setIsUnuse(true);
    }
}

void qorSortNodeMgr::removeByAttackNode(engine::Node* node) {
    if (node == nullptr) return;
    for (engine::Object* object : *m_pSortNodeArr) {
        qorSortNode* record = static_cast<qorSortNode*>(object);
        if (record->getAttackNode() == node) record->setIsUnuse(true);
    }
}

void qorSortNodeMgr::removeAllUnused() {
    // Collected first, because taking elements out of the array inside the range loop would shift
    // it under the iterator.
    engine::Array* unused = engine::Array::createWithCapacity(m_pSortNodeArr->count());
    for (engine::Object* object : *m_pSortNodeArr) {
        if (static_cast<qorSortNode*>(object)->getIsUnuse()) unused->addObject(object);
    }
    if (unused->count() > 0) m_pSortNodeArr->removeObjectsInArray(unused);
}

void qorSortNodeMgr::destroy() {
    m_pSortNodeArr->removeAllObjects();
}
