#include "qor/speAction/qorComAction.h"

#include <cmath>
#include <vector>

#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Assert.h"

engine::Sequence* qorComAction::createShakeAction(float delay, float strength, float time, float decay) {
    if (!ENGINE_ASSERT(strength > 0 && time > 0 && decay > 0 && decay < 1)) {
        return engine::Sequence::create(engine::Delay::create(0));
    }
    std::vector<engine::FiniteTimeAction*> moves;
    moves.reserve(64);
    if (delay != 0) moves.push_back(engine::Delay::create(delay));
    moves.push_back(engine::MoveBy::create(time, engine::Point(-strength, 0)));
    const float keep = 1 - decay;
    float swing = strength;
    float sign = 1;
    float next = 0;
    for (;;) {
        next = swing * keep;
        moves.push_back(engine::MoveBy::create(time, engine::Point(sign * (next + swing), 0)));
        sign = -sign;
        if (next <= 1) break;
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
