/*
 * Draws the personal panel for reading or writing, as m_nMode says, and sends the written mail. A
 * reply goes through the same form: the mode is switched, the form redrawn empty and the receiver
 * filled in.
 */
#include "ui/mail/xpMailPersonalContentNode.h"

#include "MAIL.h"
#include "engine/base/Log.h"
#include "engine/ui/EditBox.h"
#include "ui/base/Input.h"
#include "ui/klib/KTOVRAUtf8.h"
#include "ui/mail/xpMailRequest.h"

xpMailPersonalContentNode* xpMailPersonalContentNode::create() {
    return xpMailNewContentNode<xpMailPersonalContentNode>();
}

void xpMailPersonalContentNode::updateMailDetail(const _xpMailDetailDesc& desc) {
    drawForm(desc, false);
}

void xpMailPersonalContentNode::initContentTop(const _xpMailDetailDesc& desc) {
    if (m_nMode == kReading) {
        initSenderHeader(desc);
    } else {
        initReceiverHeader();
    }
}

void xpMailPersonalContentNode::initContentButton(const _xpMailDetailDesc& /*desc*/) {
    if (m_nMode == kReading) {
        initButtons("回复", engine::ObjectCallback(this, &xpMailPersonalContentNode::onClickDown_Reply), "删除",
                    engine::ObjectCallback(this, &xpMailContentNode::onClickDown_Delete));
    } else {
        initSendButton();
    }
}

void xpMailPersonalContentNode::onClickDown_Reply(engine::Object* /*sender*/) {
    // The mode comes first because initContentTop and initContentButton choose what to build by
    // it. The sender's name is copied before the redraw replaces the shown mail with an empty one,
    // and is filled in last, once the writing form has its receiver box.
    m_nMode = kWriting;
    const std::string sender = m_detail.sourceName;
    _xpMailDetailDesc empty;
    empty.attachmentType = -1;
    updateMailDetail(empty);
    setReplyReceiveName(sender);
}

void xpMailPersonalContentNode::setReplyReceiveName(const std::string& name) {
    if (m_pReceiverBox == nullptr) return;
    m_pReceiverBox->setPlaceHolder(name.c_str());
    m_pReceiverBox->setText(name.c_str());
}

std::string xpMailPersonalContentNode::titleOf(const std::string& content) {
    // Counts characters, not bytes: "你好吗朋友们" gives "你好吗朋友", 15 bytes in UTF-8. Cutting by bytes
    // could split a character. An empty text gives an empty title.
    return KTOVRA::getSubStrForUTF8(content.c_str(), 0, 5);
}

void xpMailPersonalContentNode::onClickDown_Send(engine::Object* /*sender*/) {
    // A box that is missing counts as empty text, and the mail is still sent.
    const std::string receiver = m_pReceiverBox != nullptr ? m_pReceiverBox->getText() : "";
    const std::string content = m_pInput != nullptr ? m_pInput->getString() : "";
    const std::string title = titleOf(content);
    // A player's private mail: its lengths only go to the log.
    engine::log("xpMailPersonalContentNode: sending a mail of %zu bytes titled with %zu bytes", content.size(),
                title.size());
    MAIL_SendMail* request = xpMailNewRequest<MAIL_SendMail>(5);
    if (request == nullptr) return;
    request->setSendTo(receiver);
    request->setTitle(title);
    request->setContent(content);
    // Mail from this form carries text only, so the money, the fee and the attachment count are 0,
    // and the attachment's type and index are both -1.
    request->setMoney(0);
    request->setFee(0);
    request->setAttachType(-1);
    request->setAttachIndex(-1);
    request->setAttachCount(0);
    xpMailSendRequest(request, true);
}
