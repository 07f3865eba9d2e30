// The local world's battle: the files the battle downloads and the game server's answers to
// the battle's requests. Touching the hostile NPC sends 24/1 with its id; the server answers
// with the start record (24/3); the battle screen reports ready (24/10) and gets the whole
// battle as stored rounds (24/13) with its rewards (20/52) and the beaten monster's removal
// from the map (20/62). The role wins in two rounds.
// The world can cut the stored rounds short inside the last round (one of its faults): the
// round that ends the battle is then lost on the way, as if the link had damaged it.
#pragma once

#include <atomic>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "support/battle/BattleRecordWriter.h"
#include "support/sptAni/SptAniSetWriter.h"

namespace peer::world {

// One file the world serves: its path below the resource server's folder, and its bytes.
struct WorldFile {
    std::string path;
    std::string bytes;
};

// The monster's figure: a wolf of plain shapes facing left, with every standard animation.
sptAni::AnimationSet monsterFigure();

// The files the battle downloads: the monster's animation set
// ("imageresource/<kMonsterFigure>/<kMonsterFigure>.ani" and its parts). The role's job
// figure, the skill tables and skill-name pictures and the effect animations the battle
// plays ship with the application's resources, where the battle screen reads them.
std::vector<WorldFile> battleFiles();

class WorldRole;

class WorldBattle {
  public:
    // The level-up a won battle brings starts from the role as it stands when the battle ends.
    explicit WorldBattle(const WorldRole& role) : m_rRole(role) {}

    // The skill the role opens the battle with (a skill of the warrior jobs).
    static const char* const kRoleSkill;
    // The cause of the error answer to a battle request for anything but the hostile NPC.
    static const char* const kNoSuchMonster;

    // The experience the role needs for its next level once the battle has brought it one.
    static constexpr int kNextLevelExp = 5600;

    // The records of the battle.
    static battlerec::StartRecord startRecord();
    static std::vector<battlerec::StoredRound> rounds();
    // The stored rounds back to back, before packing; cut short, the bytes end halfway
    // through the last round.
    static std::string storedBattle(bool cutShort);

    // The answers: the start message; the stored battle, the rewards and, when the battle
    // goes out whole, the monster's removal from the map; the error
    // answer (flag -1) to the request of this main and sub type.
    static GameTestReply startReply();
    static GameTestReply battleReply(bool cutShort, const WorldRole& role);
    static GameTestReply refusal(signed char mainType, signed char subType, const std::string& cause);

    // The stance (24/15) answering 24/14: the role alone on kRoleSlot of the kStanceSlots,
    // with room for kStanceFighters fighters.
    static constexpr int kStanceSlots = 9;
    static constexpr int kRoleSlot = 4;
    static constexpr int kStanceFighters = 3;
    static GameTestReply stanceReply();

    // The world's fault switch: from now on the stored rounds go out cut short (or whole).
    void setCutShort(bool cut) { m_bCutShort = cut; }
    bool cutShort() const { return m_bCutShort; }
    // The monster was beaten (a whole battle went out): the field's NPC list leaves it out.
    bool enemyBeaten() const { return m_bEnemyBeaten; }

    // The game server's handler for the battle's requests. 24/1 for the hostile NPC
    // answers the start message and remembers the link's battle; 24/1 for any other id, or
    // one that does not decode, gets the error answer. 24/10 on a link with a battle
    // started answers the stored battle and the rewards, once; on any other link it is
    // taken and answered with nothing. 24/14 answers the stance. Every other message is left to the caller
    // (false). Runs on the game server's thread; only the fault switch may change meanwhile.
    bool answer(const GameTestMessage& request, GameTestReply& reply);

  private:
    const WorldRole& m_rRole;
    std::atomic<bool> m_bCutShort{false};
    std::atomic<bool> m_bEnemyBeaten{false};
    std::set<size_t> m_sStarted;  // links whose battle was started and not yet sent
};

}  // namespace peer::world
