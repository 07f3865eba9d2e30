/*
 * Answers questions about the role's rights by comparing one number, the position in its own
 * member record, with a list of allowed positions. Each right is such a list, and mayRequest maps
 * the sub type of an outgoing request to one of them. Nothing is cached, so a changed position
 * counts from the next call on.
 */
#include "ui/guild/xpGuildShareData.h"

#include <initializer_list>

#include "ui/guild/KGuildData.h"

namespace {

// The values are the position numbers of the member records, so they must not be renumbered.
enum Position { kPresident = 0, kVicePresident = 1, kElder = 2, kElite = 3, kMember = 4 };

int rolePosition() {
    return KGuildData::getRoleMemberItemData().position;
}

// Position 2 against {0, 1, 2} gives true; a position missing from the list gives false.
bool roleIsOneOf(std::initializer_list<int> positions) {
    const int position = rolePosition();
    for (int allowed : positions) {
        if (position == allowed) return true;
    }
    return false;
}

}  // namespace

// Made on the first call and kept until the program ends; callers must not delete it.
xpGuildShareData* xpGuildShareData::shareXpGuildShareData() {
    static xpGuildShareData s_data;
    return &s_data;
}

bool xpGuildShareData::canModifyGuildNotice() const {
    return roleIsOneOf({kPresident, kVicePresident});
}

bool xpGuildShareData::canMailGuild() const {
    return roleIsOneOf({kPresident});
}

bool xpGuildShareData::canQuitGuild() const {
    // Written as a list and not as "not the president", so that an unknown position gets no right.
    return roleIsOneOf({kVicePresident, kElder, kElite, kMember});
}

bool xpGuildShareData::canOperJob() const {
    return roleIsOneOf({kPresident, kVicePresident, kElder});
}

bool xpGuildShareData::canFireMember() const {
    return roleIsOneOf({kPresident, kVicePresident});
}

bool xpGuildShareData::bZhangLaoMember() const {
    return roleIsOneOf({kElder});
}

bool xpGuildShareData::canOperRegister() const {
    return roleIsOneOf({kPresident, kVicePresident, kElder});
}

// An elder, position 2, passes for 33 and fails for 24.
bool xpGuildShareData::mayRequest(int subType) const {
    switch (subType) {
        case 20:  // the declaration
        case 37:  // the group mail: both behind the declaration page's buttons
            return canModifyGuildNotice();
        case 24:  // the presidency handed over
            return roleIsOneOf({kPresident});
        case 26:  // quitting
            return canQuitGuild();
        case 33:  // a position raised or lowered
        case 57:  // a member expelled
            return canOperJob();
        case 14:  // an applicant approved or refused
            return canOperRegister();
        default:
            return true;
    }
}

std::string xpGuildShareData::getGuildJob(int position) const {
    // A null name must be caught here, because std::string cannot be built from null.
    const char* name = KGuildData::getPositionName(position);
    return name != nullptr ? std::string(name) : std::string();
}
