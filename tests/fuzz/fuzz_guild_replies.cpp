// Feeds the guild model the three list replies of parallel arrays (the guild
// list 32/2, the member list 32/11, the offer rewards 32/62) with arrays of
// any lengths, unequal ones included. The first byte picks the reply; then,
// array by array, one byte gives its length (0 to 7) and the elements follow
// (four bytes per number, one per byte, a length byte and that many bytes per
// text; missing bytes read as 0). Every reply is taken, gives exactly one
// record per index that every array holds, each made of that index's
// elements, and the shared data is gone once its holder and the pool let go.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "COMMUNITY.h"
#include "engine/base/AutoreleasePool.h"
#include "ui/guild/KGuildData.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : m_pData(data), m_uSize(size) {}
    uint8_t byte() {
        if (m_uSize == 0) return 0;
        --m_uSize;
        return *m_pData++;
    }
    int number() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | byte();
        return static_cast<int>(value);
    }
    std::string text() {
        std::string out(byte() % 8, '\0');
        for (char& c : out) c = static_cast<char>(byte());
        return out;
    }
    int length() { return byte() % 8; }

    template <typename T, typename Read>
    DynArray<T> array(Read read) {
        DynArray<T> out(length());
        for (int i = 0; i < out.length(); ++i) out[i] = read();
        m_vLengths.push_back(out.length());
        return out;
    }
    DynArray<int> numbers() { return array<int>([this] { return number(); }); }
    DynArray<std::string> texts() { return array<std::string>([this] { return text(); }); }
    DynArray<unsigned char> flags() { return array<unsigned char>([this] { return byte(); }); }
    DynArray<signed char> smallNumbers() {
        return array<signed char>([this] { return static_cast<signed char>(byte()); });
    }
    // The length of the shortest array read so far.
    size_t shortest() const {
        return m_vLengths.empty() ? 0 : static_cast<size_t>(*std::min_element(m_vLengths.begin(), m_vLengths.end()));
    }

  private:
    const uint8_t* m_pData;
    size_t m_uSize;
    std::vector<int> m_vLengths;
};

void guildList(KGuildData* data, Bytes& in) {
    COMMUNITY_SendCommunityList reply;
    reply.setCommunityId(in.numbers());
    reply.setCommunityName(in.texts());
    reply.setLevel(in.numbers());
    reply.setPresidentName(in.texts());
    reply.setMemberCount(in.numbers());
    reply.setTotalMember(in.numbers());
    reply.setIsAcceptMember(in.flags());
    reply.setMoney(in.numbers());
    reply.setRank(in.numbers());
    reply.setPageNumber(in.number());
    reply.setTotalNumber(in.number());
    check(data->netProtocolCallback(&reply));
    check(data->m_guildList.size() == in.shortest());
    check(data->m_nGuildListPage == reply.getPageNumber());
    check(data->m_nGuildListPageCount == reply.getTotalNumber());
    for (size_t i = 0; i < data->m_guildList.size(); ++i) {
        const KGuildData::GuildItemData& row = data->m_guildList[i];
        const int at = static_cast<int>(i);
        check(row.id == reply.getCommunityId()[at] && row.name == reply.getCommunityName()[at] &&
              row.rank == reply.getRank()[at] && row.isAcceptMember == (reply.getIsAcceptMember()[at] == 1));
    }
}

void memberList(KGuildData* data, Bytes& in) {
    COMMUNITY_SendCommunityMemberList reply;
    reply.setPlayerName(in.texts());
    reply.setPosition(in.numbers());
    reply.setPlayerContribution(in.numbers());
    reply.setOnLine(in.flags());
    reply.setRank(in.numbers());
    reply.setPlayerId(in.numbers());
    reply.setLevel(in.numbers());
    reply.setOnLineState(in.texts());
    reply.setVip(in.numbers());
    reply.setJob(in.smallNumbers());
    reply.setBattlePower(in.numbers());
    reply.setTotalNumber(in.number());
    // Not read: any length.
    DynArray<int> today(in.length());
    reply.setTodayContribution(today);
    const size_t before = data->m_memberList.size();
    check(data->netProtocolCallback(&reply));
    check(data->m_memberList.size() == before + in.shortest());
    check(data->m_nMemberPageCount == reply.getTotalNumber());
    for (size_t i = before; i < data->m_memberList.size(); ++i) {
        const KGuildData::MemberItemData& member = data->m_memberList[i];
        const int at = static_cast<int>(i - before);
        check(member.playerId == reply.getPlayerId()[at] && member.playerName == reply.getPlayerName()[at] &&
              member.job == reply.getJob()[at] && member.battlePower == reply.getBattlePower()[at]);
    }
}

void rewardList(KGuildData* data, Bytes& in) {
    COMMUNITY_SendCommunityRewardList reply;
    reply.setTaskId(in.numbers());
    reply.setTaskName(in.texts());
    reply.setVitality(in.numbers());
    reply.setState(in.smallNumbers());
    reply.setAction(in.smallNumbers());
    reply.setReward(in.numbers());
    reply.setActivateToken(in.numbers());
    reply.setPropToken(in.numbers());
    reply.setRewardItems(in.texts());
    check(data->netProtocolCallback(&reply));
    check(data->m_offerRewards.size() == in.shortest());
    for (size_t i = 0; i < data->m_offerRewards.size(); ++i) {
        const KGuildData::OfferReward& task = data->m_offerRewards[i];
        const int at = static_cast<int>(i);
        check(task.taskId == reply.getTaskId()[at] && task.rewardItems == reply.getRewardItems()[at] &&
              task.action == reply.getAction()[at]);
        check(data->getOfferReward(task.taskId) != nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 12)) return 0;
    {
        engine::PoolScope pool;
        KGuildData* guild = KGuildData::retainData();
        Bytes in(data + 1, size - 1);
        // A reply may come again: the second one starts from what the first left.
        for (int round = 0; round < 2; ++round) {
            switch (data[0] % 3) {
                case 0: guildList(guild, in); break;
                case 1: memberList(guild, in); break;
                default: rewardList(guild, in); break;
            }
            in = Bytes(data + 1, size - 1);
        }
        guild->release();
    }
    check(KGuildData::mData == nullptr);
    return 0;
}
