// The two records of the mail tabs: one line of a list page and one mail as
// the detail panel shows it, each read from its server message.
#pragma once

#include <string>
#include <vector>

class MAIL_SendMailDetail;
class MAIL_SendMailList;

// One title of a list page (entry i of the list reply's parallel arrays).
struct _xpMailTitleDesc {
    int mailId = -1;
    std::string title;  // UTF-8
    bool read = false;
    std::string sender;
    bool hasAttachment = false;
    bool isFee = false;

    // One record per index that all six arrays of the reply hold, in array order.
    static std::vector<_xpMailTitleDesc> listOf(const MAIL_SendMailList& reply);
};

// One mail. The empty record (a new one) names no mail (id -1) and carries no
// attachment (attachmentType -1).
struct _xpMailDetailDesc {
    int id = -1;
    int sourceId = 0;
    std::string sourceName;
    std::string title;
    std::string content;
    int attachmentType = -1;  // -1: no attachment
    int attachIconId = 0;
    int attachCount = 0;
    std::string attachmentName;
    std::string attachmentDesc;
    signed char attachmentQuality = 0;
    int auctionPay = 0;
    int auctionPrice = 0;
    int custodianFee = 0;
    int auctionCharge = 0;
    int auctionGather = 0;
    int money = 0;
    int fee = 0;
    std::string postTime;

    // Every field from the detail reply's getters, in their order.
    static _xpMailDetailDesc of(const MAIL_SendMailDetail& reply);
};
