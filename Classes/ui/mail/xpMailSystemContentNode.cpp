#include "ui/mail/xpMailSystemContentNode.h"

#include "engine/menu/MenuItemSprite.h"

xpMailSystemContentNode* xpMailSystemContentNode::create() {
    return xpMailNewContentNode<xpMailSystemContentNode>();
}

void xpMailSystemContentNode::updateMailDetail(const _xpMailDetailDesc& desc) {
    clearForm(false);
    xpMailContentNode::updateMailDetail(desc);
    initContentTop(desc);
    initContentButton(desc);
    initFullReadingText(desc);
}

void xpMailSystemContentNode::initContentTop(const _xpMailDetailDesc& desc) {
    clearHeader();
    initSenderHeader(desc);
}

void xpMailSystemContentNode::initContentButton(const _xpMailDetailDesc& desc) {
    engine::MenuItemSprite* pickUp = nullptr;
    initButtons("提取", engine::ObjectCallback(this, &xpMailContentNode::onClickDown_PickUp), "删除",
                engine::ObjectCallback(this, &xpMailContentNode::onClickDown_Delete), &pickUp);
    if (pickUp != nullptr && desc.attachmentType == -1) {
        pickUp->setVisible(false);
        pickUp->setEnabled(false);
    }
}
