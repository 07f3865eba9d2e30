/*
 * Gives the GM list its write and delete-page buttons, and answers the write button by opening the
 * owner's form.
 */
#include "ui/mail/xpMailGMListNode.h"

#include "ui/mail/xpMailProtocolManagement.h"

xpMailGMListNode* xpMailGMListNode::create() {
    return xpMailNewListNode<xpMailGMListNode>();
}

void xpMailGMListNode::initListButton() {
    addWriteAndDeletePageButtons("留言", xpMailProtocolManagement::kGMMail);
}

void xpMailGMListNode::onClickDown_Write(engine::Object* /*sender*/) {
    openOwnersWritingForm();
}
