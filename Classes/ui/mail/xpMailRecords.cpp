/*
 * Turns mail replies into plain records that the widgets can copy and keep without holding on to
 * the message. The list reply arrives as parallel arrays and is zipped by index, while the detail
 * reply is copied field by field.
 */
#include "ui/mail/xpMailRecords.h"

#include <algorithm>

#include "MAIL.h"

namespace {

// Raises a negative length to 0, so the count below can be cast to size_t without becoming huge.
template <typename T>
int lengthOf(const DynArray<T>& array) {
    return std::max(0, array.length());
}

}  // namespace

std::vector<_xpMailTitleDesc> _xpMailTitleDesc::listOf(const MAIL_SendMailList& reply) {
    const DynArray<int>& ids = reply.getMailId();
    const DynArray<std::string>& titles = reply.getMailTitle();
    const DynArray<unsigned char>& read = reply.getRead();
    const DynArray<std::string>& senders = reply.getSender();
    const DynArray<unsigned char>& attachments = reply.getHasAttachment();
    const DynArray<unsigned char>& fees = reply.getIsFee();
    // The shortest array sets the count, so no index runs past the end of another. With 10 ids but
    // 9 senders, 9 records result and the last id is dropped; one empty array gives an empty list.
    const int count = std::min({lengthOf(ids), lengthOf(titles), lengthOf(read), lengthOf(senders),
                                lengthOf(attachments), lengthOf(fees)});
    std::vector<_xpMailTitleDesc> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        _xpMailTitleDesc desc;
        desc.mailId = ids[i];
        desc.title = titles[i];
        desc.read = read[i] != 0;
        desc.sender = senders[i];
        desc.hasAttachment = attachments[i] != 0;
        desc.isFee = fees[i] != 0;
        list.push_back(desc);
    }
    return list;
}

_xpMailDetailDesc _xpMailDetailDesc::of(const MAIL_SendMailDetail& reply) {
    _xpMailDetailDesc desc;
    desc.id = reply.getId();
    desc.sourceId = reply.getSourceId();
    desc.sourceName = reply.getSourceName();
    desc.title = reply.getTitle();
    desc.content = reply.getContent();
    // A value of -1 means the mail has no attachment, the same mark dropAttachment later writes
    // into its copy.
    desc.attachmentType = reply.getAttachmentType();
    desc.attachIconId = reply.getAttachIconId();
    desc.attachCount = reply.getAttachCount();
    desc.attachmentName = reply.getAttachmentName();
    desc.attachmentDesc = reply.getAttachmentDesc();
    desc.attachmentQuality = reply.getAttachmentQuanlity();
    desc.auctionPay = reply.getAuctionPay();
    desc.auctionPrice = reply.getAuctinoPrice();
    desc.custodianFee = reply.getCustodianFee();
    desc.auctionCharge = reply.getAuctionCharge();
    desc.auctionGather = reply.getAuctionGather();
    desc.money = reply.getMoney();
    desc.fee = reply.getFee();
    desc.postTime = reply.getPostTime();
    return desc;
}
