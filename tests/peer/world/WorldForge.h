// The local world's forge: the role's five worn pieces with their names, icons and strengthen
// levels, the gold strengthening takes, and the game server's answers to the strengthen
// requests of the forging screen: the detail of a worn piece (70/3 answered with 70/4) and
// its strengthening (70/5 answered with 70/6 and, when it succeeds, the changed piece and
// the gold it took as one item message 20/52). A piece strengthens once per request, or at one
// stroke as far as the gold and the role's level allow; it cannot pass the role's level. The
// helmet has three open holes with a gem in the first and the bag holds two more gems; the forge
// also answers the promote detail (70/21 with 70/22) and the refine detail (70/15 with 70/16) of
// a worn piece. The bag's first item is seven iron ores, the one compound material, and the
// forge answers its recipe (21/76 with 21/77).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldBattle.h"
#include "peer/world/WorldRole.h"
#include "support/records/GameRecords.h"

namespace records {
struct PlayerDataBlock;
}

namespace peer::world {

// The pictures of the worn pieces ("itemimage/itemImage_<id>.png").
std::vector<WorldFile> forgeFiles();

class WorldForge {
  public:
    static const char* const kDone;
    static const char* const kNoGold;
    static const char* const kTooHigh;
    // The iron ore's item id.
    static constexpr int kOreItem = 7201;
    // The bag's three short swords, and its two stacks: the temple's holy water and the
    // recruiter's tokens.
    static constexpr int kBagSwordItem = 6101;
    static constexpr int kHolyWaterItem = 5011;
    static constexpr int kRecruitTokenItem = 5001;
    // The promote stone (none in the bag) and its icon, and the bag's green gem.
    static constexpr int kPromoteStoneItem = 7101;
    static constexpr int kPromoteStoneIcon = 9320;
    static constexpr int kGreenGemItem = 8103;
    static constexpr int kGreenGemIcon = 9313;

    // Strengthening is paid from the role's gold as the world keeps it.
    explicit WorldForge(const WorldRole& role);

    // The worn pieces as they stand now and the gems in the bag: what the role's data holds at a
    // login.
    void dress(records::PlayerDataBlock& block) const;
    // The bag at a login, in bag order.
    static std::vector<records::ItemRecord> bagItems();
    // The worn piece of the make id taken off into out; false when the role wears none.
    bool takeOff(int makeId, records::EquipmentRecord& out);
    // The piece worn in its slot, in place of what was there.
    void putOn(const records::EquipmentRecord& piece);
    int levelOf(int makeId) const;
    // The gold one more level of a piece at that level costs.
    static int costOf(int level);

    // The game server's handler of a logged-in link for 70/3, 70/5, 70/15, 70/21 and 21/76. A request that does
    // not decode or names no worn piece of the role (mercenaries wear none here) is taken
    // with the cause of its refusal in refusal, for the caller to send. Every other message
    // is left to the caller (false). Runs on the game server's thread with the world's lock
    // held.
    bool answer(const GameTestMessage& request, GameTestReply& reply, std::string& refusal);

  private:
    records::EquipmentRecord* find(int makeId);
    Bytes detailBytes(const records::EquipmentRecord& piece) const;
    static Bytes promoteBytes(const records::EquipmentRecord& piece);
    static Bytes refineBytes(const records::EquipmentRecord& piece);
    static Bytes recipeBytes();

    std::vector<records::EquipmentRecord> m_vPieces;
    const WorldRole& m_rRole;
};

}  // namespace peer::world
