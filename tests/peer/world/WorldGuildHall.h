// The hall of the guild the role founds in the local world: its members (the role, who
// presides, then whoever the role lets in) and the players of the area who asked to join it;
// and the game server's answers to the hall's lists: a page of the members (32/56 answered
// with 32/11), the applicants (32/12 with 32/13) and the answer to an application (32/14,
// answered with 32/15: an approved applicant joins as an ordinary member, a refused one is
// gone; the list is not sent again).
#pragma once

#include <cstdint>
#include <vector>

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldGuildHall {
  public:
    static constexpr int kMembersPerPage = 10;
    static constexpr int32_t kPresident = 0;
    static constexpr int32_t kOrdinaryMember = 4;

    // One player of the hall, as its lists show it.
    struct Player {
        int32_t id;
        const char* name;
        int32_t level;
        signed char job;
        int32_t vip;
        int32_t battlePower;
        int32_t position;
        int32_t contribution;
        bool online;
        const char* lastSeen;  // the member list's login column
    };

    // The role alone, presiding, with the area's applicants waiting.
    WorldGuildHall();

    // The role's row as the role stands now.
    void follow(int32_t level, int32_t power);

    int32_t memberCount() const { return static_cast<int32_t>(m_vMembers.size()); }
    const std::vector<Player>& members() const { return m_vMembers; }
    const std::vector<Player>& applicants() const { return m_vApplicants; }

    // Answers 32/56, 32/12 and 32/14 for the founded guild; false for any other request.
    // Runs on the game server's thread, under the caller's lock.
    bool answer(const GameTestMessage& request, GameTestReply& reply);

  private:
    GameTestReply memberPage(int asked) const;
    GameTestReply applicantList() const;

    std::vector<Player> m_vMembers;
    std::vector<Player> m_vApplicants;
};

}  // namespace peer::world
