/*
 * Draws the GM panel in one of two shapes chosen by m_nMode: a mail to read, or a report form with
 * a fixed receiver and a problem type. The type lives only in the button's tag: the picker calls
 * updateBugItemType, which stores it there, and onClickDown_Send reads it back to choose the
 * title.
 */
#include "ui/mail/xpMailGMContentNode.h"

#include "MAIL.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorUtil.h"
#include "ui/base/Input.h"
#include "ui/klib/KTOVRA.h"
#include "ui/mail/xpMailBugTypeLayer.h"
#include "ui/mail/xpMailRequest.h"

namespace {

const char* const kTypes[xpMailGMContentNode::kTypeCount] = {"问题类型", "bug类", "建议类", "疑问类"};
const char* const kReceiver = "GM";

}  // namespace

const char* xpMailGMContentNode::bugTypeText(int type) {
    // The range check keeps a tag that is no valid type, such as -1 or 4, from reading outside the
    // table; it gets the entry for no type.
    return type >= 0 && type < kTypeCount ? kTypes[type] : kTypes[kNoType];
}

xpMailGMContentNode* xpMailGMContentNode::create() {
    return xpMailNewContentNode<xpMailGMContentNode>();
}

// Clears the button pointer first because initContentTop sets it only for a writing form. After a
// switch to reading, a stale pointer would still pass the null checks in updateBugItemType and
// onClickDown_Send.
void xpMailGMContentNode::updateMailDetail(const _xpMailDetailDesc& desc) {
    // The header, with the button, is taken down and built again.
    m_pBugTypeItem = nullptr;
    drawForm(desc, true);
}

void xpMailGMContentNode::initContentTop(const _xpMailDetailDesc& desc) {
    if (m_nMode == kReading) {
        initSenderHeader(desc);
        return;
    }
    initReceiverHeader();
    if (m_pReceiverBox != nullptr) {
        m_pReceiverBox->setPlaceHolder(kReceiver);
        m_pReceiverBox->setText(kReceiver);
    }
    if (m_pHeader == nullptr) return;
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        nullptr, nullptr, nullptr, engine::ObjectCallback(this, &xpMailGMContentNode::onClickDown_BugType));
    item->setAnchorPoint(engine::Point(0, 0));
    item->setPosition(engine::Point(0, 0));
    xpMailBugTypeLayer::setBugTpyeItem(item, kButtonImage, kNoType);
    m_pBugTypeItem = item;
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(engine::Point(370, -2));
    m_pHeader->addChild(menu);
}

void xpMailGMContentNode::initContentButton(const _xpMailDetailDesc& desc) {
    if (m_nMode == kReading) {
        initPickUpAndDeleteButtons(desc);
    } else {
        initSendButton();
    }
}

void xpMailGMContentNode::onClickDown_BugType(engine::Object* /*sender*/) {
    if (m_pHeader == nullptr) return;
    xpMailBugTypeLayer* picker = xpMailBugTypeLayer::create(this, &xpMailGMContentNode::updateBugItemType);
    if (picker == nullptr) return;
    picker->setPosition(engine::Point(515, -25));
    // As a child of the header, the picker goes away together with the button it changes.
    m_pHeader->addChild(picker);
}

void xpMailGMContentNode::updateBugItemType(int type) {
    if (m_pBugTypeItem == nullptr) return;
    xpMailBugTypeLayer::setBugTpyeItem(m_pBugTypeItem, kButtonImage, type);
    m_pBugTypeItem->setTag(type);
}

void xpMailGMContentNode::onClickDown_Send(engine::Object* /*sender*/) {
    const std::string receiver = m_pReceiverBox != nullptr ? m_pReceiverBox->getText() : "";
    // The match is exact, so "gm" or "GM " is refused, and so is a missing box, which counts as
    // empty text.
    if (receiver != kReceiver) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("收件人应该为: GM"));
        return;
    }
    const std::string content = m_pInput != nullptr ? m_pInput->getString() : "";
    const int type = m_pBugTypeItem != nullptr ? m_pBugTypeItem->getTag() : kNoType;
    MAIL_SendGMMail* request = xpMailNewRequest<MAIL_SendGMMail>(17);
    if (request == nullptr) return;
    // The chosen type travels as the mail's title: tag 2 gives "建议类". A report with no type chosen
    // is still sent, under "问题类型".
    request->setTitle(qorUtil::atu_rtStr(bugTypeText(type)));
    request->setContent(content);
    xpMailSendRequest(request, true);
}
