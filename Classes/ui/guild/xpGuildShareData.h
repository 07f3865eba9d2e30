// The guild hall's small shared state: the tab chosen last, the member-list
// page shown and the diamonds of the last donation request, kept from one
// opening of the hall to the next. It also answers what the role may do in
// the hall, worked out afresh on each call from the position in the role's
// own member record, and names the positions.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"

class xpGuildShareData : public engine::Object {
  public:
    static xpGuildShareData* shareXpGuildShareData();

    // The rights are granted to the positions listed; a role whose position
    // is not known yet (or lies outside 0 to 4) has none. The server decides
    // in the end.
    // President and vice president.
    bool canModifyGuildNotice() const;
    // The president.
    bool canMailGuild() const;
    // Everybody but the president.
    bool canQuitGuild() const;
    // President, vice president and elder.
    bool canOperJob() const;
    // President and vice president.
    bool canFireMember() const;
    // An elder.
    bool bZhangLaoMember() const;
    // President, vice president and elder.
    bool canOperRegister() const;

    // Whether the role holds the right a hall request of that COMMUNITY sub
    // type needs, read now (a request that needs none: true). Every guild
    // request is checked here when it is sent.
    bool mayRequest(int subType) const;

    // The GBK name of positions 0 to 4, "" for any other value.
    std::string getGuildJob(int position) const;

    int32_t m_nCurTab = 0;          // 0 declaration, 1 members, 2 positions, 3 approvals
    int32_t m_nCurPage = 0;         // the member-list page shown, from 1
    int32_t m_nContributeNum = 0;   // diamonds of the last donation request
};
