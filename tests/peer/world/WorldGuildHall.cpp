/*
 * Keeps two lists of players, members and applicants, and turns them into the replies of the guild
 * hall's screens. A request is picked by its subtype; one that does not decode is left to the
 * caller by returning false, before anything has changed. Approving moves a row from the
 * applicants to the members, so the next member page and applicant list show the result without
 * further bookkeeping. The lists travel as parallel columns, one array per field, built from the
 * same vector.
 */
#include "peer/world/WorldGuildHall.h"

#include <algorithm>
#include <string>

#include "COMMUNITY.h"
#include "peer/world/WorldIds.h"
#include "support/records/PlayerDataWriter.h"

namespace peer::world {

namespace {

// Takes one field of every player into an array of the same length and order. Index i must mean
// the same player in all columns of a message, so each column has to be built from the same list.
// No players give an array of length zero.
template <typename T, typename Field>
DynArray<T> column(const std::vector<WorldGuildHall::Player>& players, Field field) {
    DynArray<T> out(static_cast<int>(players.size()));
    for (size_t i = 0; i < players.size(); ++i) out[static_cast<int>(i)] = static_cast<T>(field(players[i]));
    return out;
}

}  // namespace

WorldGuildHall::WorldGuildHall() {
    // The power is the default of a fresh login block, so the row starts from the same figure as
    // that block; follow() replaces it later.
    m_vMembers.push_back({kRoleId, kRoleName, kRoleLevel, static_cast<signed char>(kRoleJob), kRoleVipLevel,
                          records::PlayerDataBlock().power, kPresident, 0, true, u8"\u5728\u7ebf"});  // online
    // The role's two friends, as its friend list has them (id, level, job, VIP).
    m_vApplicants.push_back(
        {41, u8"\u58a8\u7fbd", 30, 4, 2, 3420, kOrdinaryMember, 0, true, u8"\u5728\u7ebf"});
    m_vApplicants.push_back(
        {42, u8"\u9752\u79be", 12, 8, 0, 1580, kOrdinaryMember, 0, false, u8"1\u5929\u524d"});  // a day ago
}

// Touches only the level and power of the role's own row, found by id; members who joined from the
// applicants keep the figures they came with.
void WorldGuildHall::follow(int32_t level, int32_t power) {
    for (Player& member : m_vMembers) {
        if (member.id != kRoleId) continue;
        member.level = level;
        member.battlePower = power;
    }
}

bool WorldGuildHall::answer(const GameTestMessage& request, GameTestReply& reply) {
    switch (request.subType) {
        case 56: {
            auto* asked = request.as<COMMUNITY_GetCommunityMemberListNew>();
            if (asked == nullptr) return false;
            reply = memberPage(asked->getPageNumber());
            return true;
        }
        case 12:
            if (request.as<COMMUNITY_GetApprovingMemberList>() == nullptr) return false;
            reply = applicantList();
            return true;
        case 14: {
            auto* answered = request.as<COMMUNITY_ApproveMember>();
            if (answered == nullptr) return false;
            const DynArray<int>& ids = answered->getPlayerId();
            // Each id is looked up afresh because erase() invalidates iterators into the list. An
            // id that is not waiting is skipped, and so is the second of a duplicate, since the
            // first has already removed the row.
            for (int i = 0; i < ids.length(); ++i) {
                auto found = std::find_if(m_vApplicants.begin(), m_vApplicants.end(),
                                          [&](const Player& player) { return player.id == ids[i]; });
                if (found == m_vApplicants.end()) continue;
                // Only the value 1 lets the player in; with any other the row is just erased
                // below.
                if (answered->getIsApproved() == 1) {
                    // A copy is taken since the applicant's row is erased afterwards. New members
                    // go to the end, so the role stays first on page one.
                    Player joined = *found;
                    joined.position = kOrdinaryMember;
                    joined.contribution = 0;
                    m_vMembers.push_back(joined);
                }
                m_vApplicants.erase(found);
            }
            COMMUNITY_ApproveMemberOk done;
            reply = GameTestReply::of(done);
            return true;
        }
        default:
            return false;
    }
}

GameTestReply WorldGuildHall::memberPage(int asked) const {
    const int count = static_cast<int>(m_vMembers.size());
    // Rounds up: 11 members give (11 + 9) / 10 = 2 pages. The page asked for is then brought into
    // 1 to pages, so 0 becomes 1 and 9 becomes 2, and the reply carries the page really shown.
    const int pages = std::max(1, (count + kMembersPerPage - 1) / kMembersPerPage);
    const int page = std::max(1, std::min(pages, asked));
    const int first = (page - 1) * kMembersPerPage;
    // The end is cut at the member count, as the last page may be short: page 2 of 11 members
    // takes rows 10 to 11, the end excluded, which is one row.
    const std::vector<Player> shown(m_vMembers.begin() + first,
                                    m_vMembers.begin() + std::min(count, first + kMembersPerPage));
    COMMUNITY_SendCommunityMemberList list;
    list.setPlayerName(column<std::string>(shown, [](const Player& p) { return std::string(p.name); }));
    list.setPosition(column<int>(shown, [](const Player& p) { return p.position; }));
    list.setPlayerContribution(column<int>(shown, [](const Player& p) { return p.contribution; }));
    list.setOnLine(column<unsigned char>(shown, [](const Player& p) { return p.online ? 1 : 0; }));
    list.setRank(column<int>(shown, [](const Player& p) { return p.position; }));
    list.setPlayerId(column<int>(shown, [](const Player& p) { return p.id; }));
    list.setLevel(column<int>(shown, [](const Player& p) { return p.level; }));
    list.setOnLineState(column<std::string>(shown, [](const Player& p) { return std::string(p.lastSeen); }));
    list.setPageNumber(page);
    list.setTotalNumber(pages);
    // Nothing is counted per day, but the column still needs one zero per row shown to stay in
    // step with the others.
    list.setTodayContribution(column<int>(shown, [](const Player&) { return 0; }));
    list.setVip(column<int>(shown, [](const Player& p) { return p.vip; }));
    list.setJob(column<signed char>(shown, [](const Player& p) { return p.job; }));
    list.setBattlePower(column<int>(shown, [](const Player& p) { return p.battlePower; }));
    return GameTestReply::of(list);
}

// Sends the whole waiting list without pages, so it takes its columns straight from the
// applicants.
GameTestReply WorldGuildHall::applicantList() const {
    COMMUNITY_SendApprovingMemberList list;
    list.setPlayerId(column<int>(m_vApplicants, [](const Player& p) { return p.id; }));
    list.setPlayerName(
        column<std::string>(m_vApplicants, [](const Player& p) { return std::string(p.name); }));
    list.setPlayerLevel(column<int>(m_vApplicants, [](const Player& p) { return p.level; }));
    list.setAcceptMemberOr(1);
    list.setJob(column<signed char>(m_vApplicants, [](const Player& p) { return p.job; }));
    list.setVip(column<int>(m_vApplicants, [](const Player& p) { return p.vip; }));
    list.setBattlePower(column<int>(m_vApplicants, [](const Player& p) { return p.battlePower; }));
    return GameTestReply::of(list);
}

}  // namespace peer::world
