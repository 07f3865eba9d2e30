/*
 * Draws a system mail by clearing the form, letting the base class take the record, then
 * rebuilding header, buttons and text.
 */
#include "ui/mail/xpMailSystemContentNode.h"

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
    // Clearing first keeps a redraw from stacking a second header on the old one.
    clearHeader();
    initSenderHeader(desc);
}

void xpMailSystemContentNode::initContentButton(const _xpMailDetailDesc& desc) {
    initPickUpAndDeleteButtons(desc);
}
