/*
 * Builds the system tab's list widget with a single delete-page button.
 */
#include "ui/mail/xpMailSystemListNode.h"

#include "engine/menu/MenuItemSprite.h"
#include "ui/mail/xpMailProtocolManagement.h"

xpMailSystemListNode* xpMailSystemListNode::create() {
    return xpMailNewListNode<xpMailSystemListNode>();
}

void xpMailSystemListNode::initListButton() {
    engine::MenuItemSprite* button = addListButton(
        "全部删除", engine::ObjectCallback(this, &xpMailListNode::onClickDown_DeletePageAll), -33, 26);
    // The tag carries the mail type to the shared click handler, which receives the button as
    // sender.
    if (button != nullptr) button->setTag(xpMailProtocolManagement::kSystemMail);
}
