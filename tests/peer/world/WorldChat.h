// The local world's chat: what a role's login brings (two lines of the town
// and a history batch of earlier lines, which the world sends with its login
// answer, since it cannot push on its own), and the echo of a line the role
// sends (22/1), which comes back as the role's own, whatever sender it names;
// the chat pages' questions for the speakers' descriptions (21/45) are answered
// for the town's speakers.
#pragma once

#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "support/records/ChatLineRecords.h"

namespace peer::world {

class WorldChat {
  public:
    // The two lines that follow the login, then the batch's lines, in the order they show.
    static const std::vector<records::ChatLineRecord>& townLines();
    static const std::vector<records::ChatLineRecord>& historyLines();
    // The messages sent after the login answer: the two lines and the batch (22/10).
    static std::vector<Bytes> afterLogin();
    // A chat line the role sent, back to its link as its own, or the descriptions of
    // the asked speakers; false for anything else.
    static bool answer(const GameTestMessage& request, GameTestReply& reply);
};

}  // namespace peer::world
