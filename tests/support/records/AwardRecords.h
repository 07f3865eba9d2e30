// Records of the award panel's tabs: the online rewards of REWARD 12/23, the
// login days of 12/43, the invite rewards of 12/46 and the sign-in's prize
// rows of SIGN 11/2, each a 16-bit count and its records, with every field
// named and a default.
#pragma once

#include <string>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

// One online-time card.
struct OnlineAwardRecord {
    std::string title = "Card";
    std::vector<std::string> lines = {"Line"};
    int state = 0;

    Rows rows() const;
};

// One reward item of a login day.
struct LoginItemRecord {
    int itemId = 1;
    int iconId = 1000;
    int count = 1;
};

// One login day.
struct LoginDayRecord {
    std::string title = "Day";
    std::string description = "Text";
    std::vector<LoginItemRecord> items;
    int state = 0;

    Rows rows() const;
};

// One invite reward row.
struct InviteAwardRecord {
    int conditionId = 1;
    int itemId = 1;
    int iconId = 1000;
    std::string title = "Title";
    std::string subtitle = "Subtitle";
    std::string description = "Text";
    int state = 0;

    Rows rows() const;
};

// One milestone row of the sign-in's prize stream (an 8-bit item count).
struct SignPrizeRecord {
    int days = 1;
    std::vector<LoginItemRecord> items;

    Rows rows() const;
};

// The count and the records; with cutAt 0 or more only that many first bytes
// (a cut inside a record, or the count alone).
DynArray<signed char> onlineAwardStream(const std::vector<OnlineAwardRecord>& records, int cutAt = -1);
DynArray<signed char> loginDayStream(const std::vector<LoginDayRecord>& records, int cutAt = -1);
DynArray<signed char> inviteAwardStream(const std::vector<InviteAwardRecord>& records, int cutAt = -1);
DynArray<signed char> signPrizeStream(const std::vector<SignPrizeRecord>& records, int cutAt = -1);
// The whole stream's length in bytes.
int onlineAwardStreamLength(const std::vector<OnlineAwardRecord>& records);
int loginDayStreamLength(const std::vector<LoginDayRecord>& records);
int inviteAwardStreamLength(const std::vector<InviteAwardRecord>& records);
int signPrizeStreamLength(const std::vector<SignPrizeRecord>& records);

}  // namespace records
