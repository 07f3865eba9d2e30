#include "ui/yongbing/xpYongBingDisplayNode.h"

xpYongBingDisplayNode* xpYongBingDisplayNode::create() {
    xpYongBingDisplayNode* node = new xpYongBingDisplayNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}
