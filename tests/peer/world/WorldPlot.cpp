#include "peer/world/WorldPlot.h"

#include "TASK.h"
#include "peer/world/WorldIds.h"
#include "support/records/GameRecords.h"

namespace peer::world {

records::Rows WorldPlot::mainTaskPlot() {
    using records::i32;
    // The village head speaks from the right, the role (figure -1) answers from the left.
    const std::vector<records::Rows> lines = {
        records::plotLine(1, u8"山谷深处的狼王又在作乱，镇上的人都不敢出门了。", kFriendNpcFigure, kFriendNpcName),
        records::plotLine(0, u8"村长放心，我这就去山谷走一趟。", -1, ""),
        records::plotLine(1, u8"狼王凶猛，带上药水，小心行事。", kFriendNpcFigure, kFriendNpcName),
    };
    // Condition 3: an area of the field map, in tiles.
    const records::Rows area = {i32(kFieldMap), i32(kAreaTileX), i32(kAreaTileY), i32(kAreaTiles), i32(kAreaTiles)};
    return records::plotBlock({records::plotSection(kPlotId, lines, 3, area)});
}

bool WorldPlot::answer(const GameTestMessage& request, GameTestReply& reply) {
    auto* state = request.as<TASK_SendTaskPlotState>();
    if (state == nullptr) return false;
    TASK_TaskPlotStateResult result;
    const bool known = state->getTaskId() == kTaskId && state->getPlotId() == kPlotId;
    result.setResult(known);
    result.setMsg(known ? "" : u8"没有这段剧情");
    reply = GameTestReply::of(result);
    return true;
}

}  // namespace peer::world
