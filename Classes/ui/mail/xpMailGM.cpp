/*
 * Builds the GM tab from its own list and panel, then hands each mail reply it overrides straight
 * to a shared handler of the base class, so the class keeps no state of its own.
 */
#include "ui/mail/xpMailGM.h"

#include "MAIL.h"
#include "qor/base/qorGameMgr.h"
#include "ui/mail/xpMailGMContentNode.h"
#include "ui/mail/xpMailGMListNode.h"

xpMailGM* xpMailGM::create() {
    return qorNewInitedLayer<xpMailGM>();
}

void xpMailGM::initCommon() {
    xpMailGMListNode* list = xpMailGMListNode::create();
    // The list needs its owner to reach the panel when the write button is clicked. A list that
    // could not be created is passed on as null.
    if (list != nullptr) list->setOwner(this);
    setListAndContent(list, xpMailGMContentNode::create());
}

void xpMailGM::gMAIL_SendMailList(MAIL_SendMailList* list) {
    showMailListOrForm(list);
}

void xpMailGM::gMAIL_SendMailDetail(MAIL_SendMailDetail* detail) {
    showMailDetailToRead(detail);
}

void xpMailGM::gMAIL_SendMailResult(MAIL_SendMailResult* result) {
    freshFormAfterSend(result);
}

void xpMailGM::gMAIL_GetMailAttachmentResult(MAIL_GetMailAttachmentResult* result) {
    applyAttachmentResult(result);
}

void xpMailGM::gMAIL_DeleteMailResult(MAIL_DeleteMailResult* result) {
    applyDeleteResult(result);
}
