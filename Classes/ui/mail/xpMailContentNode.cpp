#include "ui/mail/xpMailContentNode.h"

xpMailContentNode* xpMailContentNode::create() {
    xpMailContentNode* node = new xpMailContentNode();
    node->init();
    node->autorelease();
    return node;
}

void xpMailContentNode::setContentToNull(int mode) {
    m_nMode = mode;
    m_bEmpty = true;
}
