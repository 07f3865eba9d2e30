/*
 * Refuses to build the layer, logging the request and returning null.
 */
#include "ui/battle/qorBattlePrewarLayer.h"

#include "engine/base/Log.h"

qorBattlePrewarLayer* qorBattlePrewarLayer::create() {
    engine::log("qorBattlePrewarLayer: the screen has no content; nothing opens");
    return nullptr;
}
