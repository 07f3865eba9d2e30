// Builders of two common movements: a horizontal shake that swings about its
// start with decaying amplitude and ends where it started, and a sideways
// dodge that steps away and back.
#pragma once

namespace engine {
class Sequence;
}

class qorComAction {
  public:
    // Waits delay (when not 0), then moves by -strength, then swings back and
    // forth, each move taking time, the amplitude shrinking by (1 - decay) a
    // swing until it is 1 or less, after 256 swings at most. Strength and
    // time must be above 0 and decay inside (0, 1) and large enough to
    // shrink a float; otherwise the fault is reported and the action has no
    // length and moves nothing.
    static engine::Sequence* createShakeAction(float delay, float strength, float time, float decay);
    // Steps |distance| right when toRight is not 0, else left, and back; each step takes time.
    static engine::Sequence* createEvasionAction(float distance, float toRight, float time);
};
