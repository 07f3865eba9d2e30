// Actions on a progress node's percentage: ProgressTo (from the percentage
// at start) and ProgressFromTo (between two given values).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ProgressTo : public IntervalAction {
public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_fTo = 0;
    float m_fFrom = 0;
};

class ProgressFromTo : public IntervalAction {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

private:
    float m_fFrom = 0;
    float m_fTo = 0;
};

}  // namespace engine
