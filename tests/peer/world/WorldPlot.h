// The story plot of the local world's main task (the hunt for the valley's wolf king): one
// section to play, the old village head sending the role into the valley and the role's answer,
// due when the role stands in the valley's top left corner, away from its door and the wolf king,
// where the road through the world does not go (the plot screen opened by name shows it); and the plot's state once played (19/20), confirmed (19/21)
// for the main task's section. The plot is the same in every player data the world sends.
#pragma once

#include "peer/game/GameTestRecords.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

class WorldPlot {
  public:
    static constexpr int kTaskId = 1001;  // the main task
    static constexpr int kPlotId = 1;
    static constexpr int kMainType = 19;
    static constexpr int kSubType = 20;
    // The valley's top left corner, in tiles.
    static constexpr int kAreaTileX = 0, kAreaTileY = 0, kAreaTiles = 2;

    // The main task's plot block.
    static records::Rows mainTaskPlot();
    static bool handles(int mainType, int subType) { return mainType == kMainType && subType == kSubType; }
    // The result of a report of the plot's state: done for the main task's section, refused for
    // another; false when the request does not decode.
    static bool answer(const GameTestMessage& request, GameTestReply& reply);
};

}  // namespace peer::world
