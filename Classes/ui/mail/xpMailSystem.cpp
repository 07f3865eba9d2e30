#include "ui/mail/xpMailSystem.h"

#include "MAIL.h"
#include "ui/mail/xpMailSystemContentNode.h"
#include "ui/mail/xpMailSystemListNode.h"

xpMailSystem* xpMailSystem::create() {
    xpMailSystem* tab = new xpMailSystem();
    if (!tab->init()) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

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
    xpMailProtocolManagement::gMAIL_GetMailAttachmentResult(result);
    if (result->getCode() == 0) dropAttachment();
}

void xpMailSystem::gMAIL_DeleteMailResult(MAIL_DeleteMailResult* result) {
    applyDeleteResult(result);
}
