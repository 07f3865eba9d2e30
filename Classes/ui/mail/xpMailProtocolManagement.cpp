/*
 * Runs one mail tab while it is shown: entering builds the two widgets, registers for MAIL
 * messages and asks for the first page, and leaving undoes this. A reply passes through a class
 * check to a virtual handler, whose override in a tab can hand it to the shared helpers that
 * update the list and the panel. Those helpers work on the two retained widget pointers, which may
 * be null and are tested before use. A deletion can lead back to a new list request.
 */
#include "ui/mail/xpMailProtocolManagement.h"

#include <cstdint>

#include "MAIL.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "ui/mail/xpMailContentNode.h"
#include "ui/mail/xpMailListNode.h"
#include "ui/mail/xpMailRecords.h"
#include "ui/mail/xpMailRequest.h"
#include "ui/mail/xpMailTitleLayer.h"

namespace {

// An empty request of that sub type, sent without waiting.
int sendEmpty(signed char subType) {
    return xpMailSendRequest(ProtocolCreator::New(xpMailProtocolManagement::kMainType, subType), false);
}

void floating(const std::string& text) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, 1, nullptr, nullptr, 0, 0);
}

}  // namespace

xpMailProtocolManagement::~xpMailProtocolManagement() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    releaseWidgets();
}

// Gives back the retains taken in setListAndContent. Clearing the pointers makes a second call
// harmless, which the destructor relies on after onExit.
void xpMailProtocolManagement::releaseWidgets() {
    if (m_pListNode != nullptr) m_pListNode->release();
    if (m_pContentNode != nullptr) m_pContentNode->release();
    m_pListNode = nullptr;
    m_pContentNode = nullptr;
}

// Each widget gets a retain of its own, so the pointers stay valid until releaseWidgets even when
// the widget leaves the child list. Either argument may be null.
void xpMailProtocolManagement::setListAndContent(xpMailListNode* list, xpMailContentNode* content) {
    releaseWidgets();
    m_pListNode = list;
    m_pContentNode = content;
    if (list != nullptr) {
        list->retain();
        list->setMailType(getMailType());
        addChild(list);
    }
    if (content != nullptr) {
        content->retain();
        addChild(content);
    }
}

void xpMailProtocolManagement::onEnter() {
    // The widgets must exist before the two init steps below work on them, and the handler is
    // registered before the list request so that the reply finds it.
    initCommon();
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpMailProtocolManagement::handleSegmentFunc), this, kMainType, 0);
    engine::Node::onEnter();
    initTitleList();
    initContentUI();
    rMAIL_GetMailList(0, getMailType());
}

// Unregistering first keeps replies away while the widgets are taken down; the retains are dropped
// last, so both widgets stay alive until they are detached.
void xpMailProtocolManagement::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpMailProtocolManagement::handleSegmentFunc), this, kMainType);
    engine::Node::onExit();
    removeAllChildrenWithCleanup(true);
    releaseWidgets();
}

void xpMailProtocolManagement::initTitleList() {
    if (m_pListNode == nullptr) return;
    m_pListNode->initListButton();
    m_pListNode->setListUIPostion(engine::Point(-445, -226));
}

void xpMailProtocolManagement::initContentUI() {
    if (m_pContentNode != nullptr) m_pContentNode->setContentUIPostion(engine::Point(-80, -289));
}

// ---- requests ----

int xpMailProtocolManagement::rMAIL_SendMail() {
    return sendEmpty(5);
}

int xpMailProtocolManagement::rMAIL_GetMailDetail() {
    return sendEmpty(7);
}

int xpMailProtocolManagement::rMAIL_GetMailAttachment() {
    return sendEmpty(9);
}

int xpMailProtocolManagement::rMAIL_DeleteMail() {
    return sendEmpty(11);
}

// Pages count from 0. The type travels as a signed char, which holds the tab values 0, -1 and -2.
// If no request object can be made, nothing is sent and the result is -1.
int xpMailProtocolManagement::rMAIL_GetMailList(int page, int type) {
    MAIL_GetMailList* request = xpMailNewRequest<MAIL_GetMailList>(15);
    if (request == nullptr) return -1;
    request->setPageNo(page);
    request->setType(static_cast<signed char>(type));
    return xpMailSendRequest(request, true);
}

int xpMailProtocolManagement::rMAIL_SendGMMail() {
    return sendEmpty(17);
}

int xpMailProtocolManagement::rMAIL_DeletePageMail() {
    return sendEmpty(18);
}

// ---- replies ----

template <typename T>
bool xpMailProtocolManagement::handleAs(AbstractData* message,
                                        void (xpMailProtocolManagement::*handler)(T*)) {
    // A message with a known sub type but another class fails the cast and stays unhandled. The
    // call through the member pointer is virtual, so for sub type 16 a system tab runs its own
    // gMAIL_SendMailList, not the empty base one.
    T* typed = dynamic_cast<T*>(message);
    if (typed == nullptr) return false;
    (this->*handler)(typed);
    return true;
}

bool xpMailProtocolManagement::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 1:
            return handleAs(message, &xpMailProtocolManagement::gMAIL_NewMailNotify);
        case 6:
            return handleAs(message, &xpMailProtocolManagement::gMAIL_SendMailResult);
        case 8:
            return handleAs(message, &xpMailProtocolManagement::gMAIL_SendMailDetail);
        case 10:
            return handleAs(message, &xpMailProtocolManagement::gMAIL_GetMailAttachmentResult);
        case 12:
            return handleAs(message, &xpMailProtocolManagement::gMAIL_DeleteMailResult);
        case 16:
            return handleAs(message, &xpMailProtocolManagement::gMAIL_SendMailList);
        // A page deletion's outcome comes as 12 with option 18.
        case 19:
            return true;
        default:
            return false;
    }
}

void xpMailProtocolManagement::gMAIL_SendMailResult(MAIL_SendMailResult* result) {
    floating(result->getMsg());
}

void xpMailProtocolManagement::gMAIL_NewMailNotify(MAIL_NewMailNotify* notify) {
    xpCommon::gMAIL_NewMailNotify(notify);
}

void xpMailProtocolManagement::gMAIL_GetMailAttachmentResult(MAIL_GetMailAttachmentResult* result) {
    floating(result->getMsg());
}

void xpMailProtocolManagement::gMAIL_DeleteMailResult(MAIL_DeleteMailResult* result) {
    floating(result->getMsg());
}

// ---- what the tabs share ----

void xpMailProtocolManagement::showMailList(MAIL_SendMailList* list) {
    if (m_pListNode == nullptr) return;
    m_pListNode->createListScrollLayer(list->getPageNo(), list->getPageCount(),
                                       _xpMailTitleDesc::listOf(*list));
}

void xpMailProtocolManagement::showMailDetail(MAIL_SendMailDetail* detail) {
    if (m_pContentNode != nullptr) m_pContentNode->updateMailDetail(_xpMailDetailDesc::of(*detail));
}

void xpMailProtocolManagement::showMailListOrForm(MAIL_SendMailList* list) {
    const std::vector<_xpMailTitleDesc> titles = _xpMailTitleDesc::listOf(*list);
    if (m_pContentNode != nullptr && titles.empty()) m_pContentNode->setContentToNull(xpMailContentNode::kWriting);
    if (m_pListNode != nullptr) m_pListNode->createListScrollLayer(list->getPageNo(), list->getPageCount(), titles);
}

void xpMailProtocolManagement::showMailDetailToRead(MAIL_SendMailDetail* detail) {
    if (m_pContentNode != nullptr) m_pContentNode->setMode(xpMailContentNode::kReading);
    showMailDetail(detail);
}

void xpMailProtocolManagement::freshFormAfterSend(MAIL_SendMailResult* result) {
    // The qualified name bypasses virtual dispatch; otherwise an override that delegates to this
    // helper would call itself without end.
    xpMailProtocolManagement::gMAIL_SendMailResult(result);
    if (result->getCode() == 0 && m_pContentNode != nullptr) {
        m_pContentNode->setContentToNull(xpMailContentNode::kWriting);
    }
}

// Redraws the panel from a copy of its record whose attachmentType is -1; the other attachment
// fields keep their values and no request is sent.
void xpMailProtocolManagement::dropAttachment() {
    if (m_pContentNode == nullptr || m_pContentNode->isEmpty()) return;
    _xpMailDetailDesc shown = m_pContentNode->getDetail();
    shown.attachmentType = -1;
    m_pContentNode->updateMailDetail(shown);
}

void xpMailProtocolManagement::applyAttachmentResult(MAIL_GetMailAttachmentResult* result) {
    // Qualified because xpMailSystem overrides this handler and calls applyAttachmentResult from
    // it.
    xpMailProtocolManagement::gMAIL_GetMailAttachmentResult(result);
    if (result->getCode() == 0) dropAttachment();
}

// The current page is read before the scroll layer is dropped. With a page count of 5, page 2 is
// asked for again (5 > 3), while page 4 falls back to page 3 (5 > 5 fails). Page 0 of 1 asks for
// nothing.
void xpMailProtocolManagement::refetch() {
    if (m_pListNode == nullptr) return;
    const int64_t page = m_pListNode->getCurPage();
    m_pListNode->dropScrollLayer();
    if (m_pListNode->getPageCount() > page + 1) {
        rMAIL_GetMailList(static_cast<int>(page), getMailType());
    } else if (page - 1 >= 0) {
        rMAIL_GetMailList(static_cast<int>(page - 1), getMailType());
    }
}

// The option tells which deletion is answered, 18 for a page and 11 for one mail, the same numbers
// as the request sub types. A code other than 0 leaves the list and panel alone after the notice.
void xpMailProtocolManagement::applyDeleteResult(MAIL_DeleteMailResult* result) {
    floating(result->getMsg());
    if (result->getCode() != 0 || m_pListNode == nullptr) return;
    if (result->getOption() == 18) refetch();
    if (result->getOption() == 11 && m_pContentNode != nullptr) {
        // Only the mail this panel asked to delete leaves the page.
        const int deleted = m_pContentNode->takeDeletingMailId();
        xpMailTitleLayer* page = m_pListNode->getPage(m_pListNode->getCurPage());
        // The title has to be off the page before getItemCount can show that none are left. A
        // negative id, an absent page or a title not on it leads to no new request.
        if (deleted >= 0 && page != nullptr && page->removeItemsByMailId(deleted, true) &&
            page->getItemCount() < 1) {
            refetch();
        }
    }
    if (m_pContentNode != nullptr) m_pContentNode->setContentToNull(0);
}
