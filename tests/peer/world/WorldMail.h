// The local world's mailbox: the role's system, personal and GM mail, one page of each, and
// the game server's answers to the mail box's requests: a list page (38/15 answered with
// 38/16), a mail (38/7 with 38/8), a mail sent to a player (38/5 with 38/6) and a problem
// report to the game masters (38/17 with 38/6). After the role's login the world tells the
// client how many of its mails are unread (38/1), which puts the mail button on the
// heads-up layer. The mailbox never changes: nothing sent arrives in it.
#pragma once

#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldMail {
  public:
    // One mail as the world keeps it. An attachment type of -1 is none.
    struct Mail {
        int id;
        int type;  // -1 system, 0 personal, -2 GM
        const char* title;
        const char* sender;
        const char* content;  // "\\n" (backslash and n) breaks a line of system and GM mail
        bool read;
        int attachmentType;
        int attachIconId;
        int attachCount;
        const char* attachmentName;
        const char* postTime;
    };

    // The mails in the order the list pages show them.
    static const std::vector<Mail>& mailbox();
    // The mails of a type, in that order.
    static std::vector<Mail> mailsOf(int type);
    // The mail of that id; null when the mailbox holds none.
    static const Mail* find(int id);
    static int unreadCount();
    // A coin icon that the resource server serves ("itemimage/itemImage_<id>.png"): the adventure
    // offers' award shows it (the mail's gold bag shows the package's own gold bag icon, as the
    // other screens do).
    static constexpr int kIconId = 9100;
    static std::string iconPath();
    static std::string iconBytes();

    // The texts of the send results.
    static const char* const kSent;
    static const char* const kReported;
    static const char* const kNoReceiver;

    // The unread count, as the push after the role's login.
    static Bytes newMailNotify();
    // The game server's handler for the mail requests: 38/15 answers the page asked for of
    // that type (every type has one page; a page beyond it holds no mail); 38/7 the mail (an id
    // the mailbox does not hold is left to the caller); 38/5 the send result (refused for
    // an empty receiver); 38/17 the report's result. Every other message is left to the
    // caller (false). Stateless: safe on the game server's thread.
    static bool answer(const GameTestMessage& request, GameTestReply& reply);
};

}  // namespace peer::world
