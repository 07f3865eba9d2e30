// The local world's instance chapters: the elite chapter that the heads-up layer's elite
// copy icon asks for (108/13 for chapter 200 of kind 1), answered with the chapter (108/14)
// and the tries of the day (108/12). Its eight cards: three cleared, one open, four locked
// with the text that tells how to open them. The cards' pictures are item icons the
// resource server serves; the first card's drops are the forge's gems.
#pragma once

#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldBattle.h"

namespace peer::world {

class WorldCopy {
  public:
    static constexpr int kEliteChapterId = 200;
    static constexpr int kEliteChapterType = 1;
    static constexpr int kTriesLeft = 3;
    static constexpr int kTriesToBuy = 2;

    struct Card {
        int copyId;
        const char* name;
        int battlePower;
        bool open;
        bool cleared;
        const char* openCondition;  // "" for an open card
    };
    static const std::vector<Card>& eliteCards();
    // The cards' item icons.
    static std::vector<WorldFile> icons();

    // 108/13 for the elite chapter: the chapter and the day's tries. Another chapter is left to
    // the caller (false), as is every other message. Stateless: safe on the game server's thread.
    static bool answer(const GameTestMessage& request, GameTestReply& reply);

    // The boss's status at rest (109/2, state 0), kBossOpensIn seconds before it comes.
    static constexpr int kBossOpensIn = 3600;
    static constexpr int kBossHp = 500000;
    static GameTestReply bossClosedReply();

    // The world boss event is up in this world, on the valley's ground as a world-boss copy:
    // its entry (109/4) takes the role there (20/40 of map type 2); the boss panel's request
    // (109/1) is answered with the boss up (109/2, state 1, kBossHpLeft of kBossHp), the role's
    // standing (109/3: not frozen, its place and share), the boss's health with the last hits
    // (109/7) and the ranking (109/8, the role among it); the exit (109/5) brings the role back
    // into the town where the valley's door leaves it (20/40 of map type 0). mapId is the map
    // the role is on, moved by the entry and the exit; the exit off the boss's ground is
    // refused (false, cause set). Every other message is left to the caller (false, no cause).
    static constexpr int kBossHpLeft = 362500;
    static constexpr int kBossLevel = 40;
    static constexpr int kRolePlace = 3;
    static constexpr int kRoleShare = 1250;  // hundredths of a percent
    static bool answerBoss(const GameTestMessage& request, int32_t& mapId, GameTestReply& reply,
                           std::string& cause);

    struct Fighter {
        const char* name;
        int id;
        int share;  // hundredths of a percent
    };
    // The ranking of the boss event, best first (the role among it at kRolePlace).
    static const std::vector<Fighter>& bossRanking();
};

}  // namespace peer::world
