/*
 * Pairs the personal tab's list with its panel and passes the list, detail, send and delete
 * replies to the shared handlers of the base class.
 */
#include "ui/mail/xpMailPersonal.h"

#include "MAIL.h"
#include "qor/base/qorGameMgr.h"
#include "ui/mail/xpMailPersonalContentNode.h"
#include "ui/mail/xpMailPersonalListNode.h"

xpMailPersonal* xpMailPersonal::create() {
    return qorNewInitedLayer<xpMailPersonal>();
}

void xpMailPersonal::initCommon() {
    xpMailPersonalListNode* list = xpMailPersonalListNode::create();
    // The owner link is how the list's write button reaches this tab's panel; it is skipped when
    // no list was created.
    if (list != nullptr) list->setOwner(this);
    setListAndContent(list, xpMailPersonalContentNode::create());
}

void xpMailPersonal::gMAIL_SendMailList(MAIL_SendMailList* list) {
    showMailListOrForm(list);
}

void xpMailPersonal::gMAIL_SendMailDetail(MAIL_SendMailDetail* detail) {
    showMailDetailToRead(detail);
}

void xpMailPersonal::gMAIL_SendMailResult(MAIL_SendMailResult* result) {
    freshFormAfterSend(result);
}

void xpMailPersonal::gMAIL_DeleteMailResult(MAIL_DeleteMailResult* result) {
    applyDeleteResult(result);
}
