// The local world's instance chapters: the elite chapter that the heads-up layer's elite
// copy icon asks for (108/13 for chapter 200 of kind 1), answered with the chapter (108/14)
// and the tries of the day (108/12). Its eight cards: three cleared, one open, four locked
// with the text that tells how to open them. The pictures of the cards and of the first
// card's drops are item icons the resource server serves.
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
    // The cards' and the drops' item icons.
    static std::vector<WorldFile> icons();

    // 108/13 for the elite chapter: the chapter and the day's tries. Another chapter is left to
    // the caller (false), as is every other message. Stateless: safe on the game server's thread.
    static bool answer(const GameTestMessage& request, GameTestReply& reply);

    // The world boss is not up in this world: its entry (109/4) is answered with the boss's
    // status at rest (109/2, state 0), kBossOpensIn seconds before it comes. Every other
    // message is left to the caller (false). Stateless.
    static constexpr int kBossOpensIn = 3600;
    static constexpr int kBossHp = 500000;
    static GameTestReply bossClosedReply();
    static bool answerBoss(const GameTestMessage& request, GameTestReply& reply);
};

}  // namespace peer::world
