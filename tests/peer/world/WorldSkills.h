// The local world's skills: the skill lists of the role and of its three mercenaries (the
// role's player data holds mercenaries 77, 78 and 79), their icons on the resource server, and
// the game server's answers to the skill window's requests: an owner's lists (42/1 answered
// with 42/2), its battle-skill bar (42/20 with 42/21), a new bar (42/22 with 42/23: kept
// for that link when every slot holds a skill of its kind the owner has, else refused) and the
// skills an owner may learn into a passive slot (42/8 with 42/9).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "support/records/GameRecords.h"

namespace peer::world {

class WorldSkills {
  public:
    static constexpr int kMainType = 42;
    static constexpr int kSlots = 4;

    // One list entry: a skill (state 0) or, in the passive list, a free (-1) or locked (-2)
    // position.
    struct Entry {
        int state;
        int id;
        int iconId;
        const char* name;
        int kind;   // 0 active, 1 passive
        int level;  // 0: not learned yet
        int needLevel;
        int cost;
        const char* effect;
        const char* nextEffect;
    };
    struct Owner {
        int id;  // -1 the role
        std::vector<Entry> active;
        std::vector<Entry> passive;
        int bar[kSlots];  // skill ids, -1 empty
    };

    // An entry's skill as its lists and its owner's skill slots carry it.
    static records::SkillRecord recordOf(const Entry& entry);

    // The owners in the order the owner list shows them: the role, then mercenaries 77, 78, 79.
    static const std::vector<Owner>& owners();
    // One skill an owner may learn: the skill, the slot it belongs to, its cost item.
    struct Learnable {
        int id;
        int iconId;
        const char* name;
        int level;  // 0 learnable, above 0 held, below 0 not yet open
        const char* effect;
        const char* nextEffect;
        int slot;
    };
    static constexpr int kLearnItemId = 7001;
    static constexpr int kLearnItemIconId = 69;
    // The skills the owner may learn (an unknown owner: none).
    static std::vector<Learnable> learnables(int ownerId);

    // The skill icons the resource server serves (WorldFiles draws them): an icon id, its colour
    // and the sign drawn on it, so that no two skills look alike.
    enum class Sign { Sword, Shard, Heart, Arrow, Shield, Rock, Streaks, Star, Book, Hammer, Cross, Drop, Wing, Eye,
                      Quake, Arrows, Flame };
    struct IconLook {
        int id;
        unsigned char r, g, b;
        Sign sign;
    };
    static std::vector<IconLook> icons();

    // Answers 42/1, 42/8, 42/20 and 42/22 of the link; false for the rest, which get no answer.
    // An owner the world does not know gets empty lists and an empty bar. Runs on the game
    // server's thread, under the caller's lock.
    bool answer(const GameTestMessage& request, GameTestReply& reply);

  private:
    static const Owner* find(int ownerId);

    // (link, owner) -> the bar it set.
    std::map<std::pair<size_t, int>, std::vector<int>> m_mBars;
};

}  // namespace peer::world
