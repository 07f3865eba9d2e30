#include "ui/klib/CAnimateNode.h"

#include "qor/base/qorNetResMgr.h"

namespace KTOVRA {

CAnimateNode* CAnimateNode::create() {
    CAnimateNode* node = new CAnimateNode();
    node->init();
    node->autorelease();
    return node;
}

void CAnimateNode::onScheduleResourceOk(float dt) {
    (void)dt;
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    if (m_bIsCorrectParentSize) {
        parent->setContentSize(m_tOuterRect.size);
        setPositionX(-m_tOuterRect.origin.x);
    }
    if (m_bIsSetParentVisible) parent->setVisible(true);
}

void CAnimateNode::onExit() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Node::onExit();
}

}  // namespace KTOVRA
