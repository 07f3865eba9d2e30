/*
 * Builds the personal tab's list widget, tagging its buttons with the personal mail type and
 * passing a press on the write button to the owner's form.
 */
#include "ui/mail/xpMailPersonalListNode.h"

#include "ui/mail/xpMailProtocolManagement.h"

xpMailPersonalListNode* xpMailPersonalListNode::create() {
    return xpMailNewListNode<xpMailPersonalListNode>();
}

void xpMailPersonalListNode::initListButton() {
    addWriteAndDeletePageButtons("写信", xpMailProtocolManagement::kPersonalMail);
}

void xpMailPersonalListNode::onClickDown_Write(engine::Object* /*sender*/) {
    openOwnersWritingForm();
}
