/*
 * Binds the system tab to its own list and panel, and routes four kinds of reply to the shared
 * helpers of the base class.
 */
#include "ui/mail/xpMailSystem.h"

#include "MAIL.h"
#include "qor/base/qorGameMgr.h"
#include "ui/mail/xpMailSystemContentNode.h"
#include "ui/mail/xpMailSystemListNode.h"

xpMailSystem* xpMailSystem::create() {
    return qorNewInitedLayer<xpMailSystem>();
}

// Runs at the start of each onEnter, so the tab gets new widgets every time it is shown.
void xpMailSystem::initCommon() {
    setListAndContent(xpMailSystemListNode::create(), xpMailSystemContentNode::create());
}

void xpMailSystem::gMAIL_SendMailList(MAIL_SendMailList* list) {
    showMailList(list);
}

void xpMailSystem::gMAIL_SendMailDetail(MAIL_SendMailDetail* detail) {
    showMailDetail(detail);
}

void xpMailSystem::gMAIL_GetMailAttachmentResult(MAIL_GetMailAttachmentResult* result) {
    applyAttachmentResult(result);
}

void xpMailSystem::gMAIL_DeleteMailResult(MAIL_DeleteMailResult* result) {
    applyDeleteResult(result);
}
