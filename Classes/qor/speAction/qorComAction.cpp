#include "qor/speAction/qorComAction.h"

#include <cmath>
#include <vector>

#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Assert.h"

namespace {

// Swings of a shake at most: a decay close to 0 with a great strength would
// make millions.
const int kMaxSwings = 256;

}  // namespace

engine::Sequence* qorComAction::createShakeAction(float delay, float strength, float time, float decay) {
    // A decay too small to shrink the swing in float (1 - 1e-8 is 1) never ends.
    const float keep = 1 - decay;
    if (!ENGINE_ASSERT(strength > 0 && time > 0 && decay > 0 && decay < 1 && keep < 1)) {
        return engine::Sequence::create(engine::Delay::create(0));
    }
    std::vector<engine::FiniteTimeAction*> moves;
    moves.reserve(64);
    if (delay != 0) moves.push_back(engine::Delay::create(delay));
    moves.push_back(engine::MoveBy::create(time, engine::Point(-strength, 0)));
    float swing = strength;
    float sign = 1;
    float next = 0;
    for (int swings = 1;; ++swings) {
        next = swing * keep;
        moves.push_back(engine::MoveBy::create(time, engine::Point(sign * (next + swing), 0)));
        sign = -sign;
        // Stopping after any swing still ends where the shake started.
        if (next <= 1 || swings >= kMaxSwings) break;
        swing = next;
    }
    moves.push_back(engine::MoveBy::create(time, engine::Point(sign * next, 0)));
    return engine::Sequence::createWithArray(moves);
}

engine::Sequence* qorComAction::createEvasionAction(float distance, float toRight, float time) {
    const float step = toRight != 0 ? std::fabs(distance) : -std::fabs(distance);
    return engine::Sequence::create(engine::MoveBy::create(time, engine::Point(step, 0)),
                                    engine::MoveBy::create(time, engine::Point(-step, 0)));
}
