/*
 * Answers the client's mail requests from a fixed table of mails. The answer method picks a case
 * by the message's subtype, casts the request to the class that case expects, finds the mails
 * through mailsOf or find, and copies their fields into the reply. The unread notice counts the
 * same table, so it agrees with the lists. Nothing is written once the table is built, so calls
 * can come in any order.
 */
#include "peer/world/WorldMail.h"

#include <algorithm>
#include <cmath>

#include "MAIL.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/sptMap/PngPackWriter.h"

namespace peer::world {

namespace {

// Copies a vector into a DynArray for the message setters: the size is fixed at construction and
// the slots are filled by index, so an empty vector gives an array of length 0.
template <typename T>
DynArray<T> arrayOf(const std::vector<T>& values) {
    DynArray<T> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

constexpr int kPlayerSenderId = 10002;

}  // namespace

const char* const WorldMail::kSent = u8"邮件已发送";
const char* const WorldMail::kReported = u8"感谢您的反馈，我们会尽快处理";
const char* const WorldMail::kNoReceiver = u8"请填写收件人";

const std::vector<WorldMail::Mail>& WorldMail::mailbox() {
    // Built on the first call and const from then on, so the pointers find hands out stay valid
    // while the program runs. Ids must be unique because find stops at the first match, and title
    // and sender must not be null because the list answer turns them into std::string.
    static const std::vector<Mail> mails = {
        {9001, -1, u8"开服奖励", u8"系统", u8"欢迎来到晨曦一区！\\n这是开服奖励，请在附件中提取。", false, 1, kGoldBagIcon, 2,
         u8"金币袋", "2024-05-01 10:00"},
        {9002, -1, u8"维护公告", u8"系统", u8"今晚零点停机维护一小时，\\n请各位勇士提前下线。", true, -1, 0, 0, "",
         "2024-05-02 18:30"},
        {9011, 0, u8"明天一起去", u8"青岚", u8"明天一起去山谷打狼王吧！", false, -1, 0, 0, "", "2024-05-03 20:15"},
        {9021, -2, u8"反馈已处理", u8"GM", u8"您反馈的问题已经修复，感谢您的支持。", true, -1, 0, 0, "",
         "2024-05-04 09:00"},
    };
    return mails;
}

// Returns copies in table order: type 0 gives mail 9011 alone, -1 gives 9001 and 9002, and a type
// no mail has gives an empty vector.
std::vector<WorldMail::Mail> WorldMail::mailsOf(int type) {
    std::vector<Mail> out;
    for (const Mail& mail : mailbox()) {
        if (mail.type == type) out.push_back(mail);
    }
    return out;
}

const WorldMail::Mail* WorldMail::find(int id) {
    for (const Mail& mail : mailbox()) {
        if (mail.id == id) return &mail;
    }
    return nullptr;
}

int WorldMail::unreadCount() {
    return static_cast<int>(std::count_if(mailbox().begin(), mailbox().end(), [](const Mail& m) { return !m.read; }));
}

std::string WorldMail::iconPath() {
    return "itemimage/itemImage_" + std::to_string(kIconId) + ".png";
}

std::string WorldMail::iconBytes() {
    // A gold coin with a dark rim on a clear ground, up and to the left of the picture's middle: the
    // lower right corner, where a cell writes the attachment's count, stays clear.
    const int size = 62;
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 0);
    const float centre = 24.0f, radius = 22.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The circle spans 2 to 46 on both axes, and pixels outside it keep their zero alpha.
            // The rim is the ring where d is over 18; the mark covers x 22 to 26 and y 15 to 33,
            // at most about 9.2 from the centre, so the two never overlap.
            const float d = std::hypot(x - centre, y - centre);
            uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            if (d > radius) continue;
            const bool rim = d > radius - 4;
            const bool mark = std::abs(x - centre) < 3 && std::abs(y - centre) < 10;
            p[0] = rim ? 150 : mark ? 200 : 245;
            p[1] = rim ? 100 : mark ? 140 : 200;
            p[2] = rim ? 20 : mark ? 30 : 60;
            p[3] = 255;
        }
    }
    return sptmaptest::pngBytes(size, size, rgba);
}

Bytes WorldMail::newMailNotify() {
    MAIL_NewMailNotify notify;
    notify.setCount(unreadCount());
    return GamePacketWriter::messageBytes(notify);
}

// A false return leaves reply untouched, since each case assigns it only after its checks have
// passed.
bool WorldMail::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (request.mainType != 38) return false;
    switch (request.subType) {
        case 15: {
            auto* asked = request.as<MAIL_GetMailList>();
            if (asked == nullptr) return false;
            // A page other than 0 is not refused: it gets a list whose arrays are all empty, still
            // with a page count of 1.
            std::vector<Mail> mails = asked->getPageNo() == 0 ? mailsOf(asked->getType()) : std::vector<Mail>();
            // Six parallel arrays describe the mails, one index to a mail, so every pass of the
            // loop must push to each of them.
            std::vector<int> ids;
            std::vector<std::string> titles;
            std::vector<unsigned char> read;
            std::vector<std::string> senders;
            std::vector<unsigned char> attachments;
            std::vector<unsigned char> fees;
            for (const Mail& mail : mails) {
                ids.push_back(mail.id);
                titles.push_back(mail.title);
                read.push_back(mail.read ? 1 : 0);
                senders.push_back(mail.sender);
                attachments.push_back(mail.attachmentType != -1 ? 1 : 0);
                fees.push_back(0);
            }
            MAIL_SendMailList list;
            list.setPageNo(asked->getPageNo());
            list.setPageCount(1);
            list.setMailId(arrayOf(ids));
            list.setMailTitle(arrayOf(titles));
            list.setRead(arrayOf(read));
            list.setSender(arrayOf(senders));
            list.setHasAttachment(arrayOf(attachments));
            list.setIsFee(arrayOf(fees));
            reply = GameTestReply::of(list);
            return true;
        }
        case 7: {
            auto* asked = request.as<MAIL_GetMailDetail>();
            if (asked == nullptr) return false;
            const Mail* mail = find(asked->getMailId());
            if (mail == nullptr) return false;
            MAIL_SendMailDetail detail;
            detail.setId(mail->id);
            detail.setSourceId(mail->type == 0 ? kPlayerSenderId : 0);
            detail.setSourceName(mail->sender);
            detail.setTitle(mail->title);
            detail.setContent(mail->content);
            detail.setAttachmentType(mail->attachmentType);
            detail.setAttachIconId(mail->attachIconId);
            detail.setAttachCount(mail->attachCount);
            detail.setAttachmentName(mail->attachmentName);
            detail.setPostTime(mail->postTime);
            reply = GameTestReply::of(detail);
            return true;
        }
        case 5: {
            auto* sent = request.as<MAIL_SendMail>();
            if (sent == nullptr) return false;
            MAIL_SendMailResult result;
            // Code and text hang on the same test: an empty receiver gives 1 with kNoReceiver, any
            // other gives 0 with kSent.
            result.setCode(sent->getSendTo().empty() ? 1 : 0);
            result.setMsg(sent->getSendTo().empty() ? kNoReceiver : kSent);
            reply = GameTestReply::of(result);
            return true;
        }
        case 17: {
            // Only the request's class is checked; the report's contents are not read.
            if (request.as<MAIL_SendGMMail>() == nullptr) return false;
            MAIL_SendMailResult result;
            result.setCode(0);
            result.setMsg(kReported);
            reply = GameTestReply::of(result);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace peer::world
