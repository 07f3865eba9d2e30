// Eases: wrap an interval action, keep its duration and reshape its time.
// Every ease maps 1 to exactly 1.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class EaseAction : public IntervalAction {
public:
    ~EaseAction() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    IntervalAction* getInnerAction() const { return m_pInner; }
    // The eased time for t in [0, 1].
    virtual float ease(float t) const = 0;

protected:
    bool initWithAction(IntervalAction* action);

    IntervalAction* m_pInner = nullptr;
};

// t = 1 ? 1 : 1 − 2^(−10t)
class EaseExponentialOut : public EaseAction {
public:
    static EaseExponentialOut* create(IntervalAction* action);
    EaseExponentialOut* clone() const override;
    float ease(float t) const override;
};

// t = 0 ? 0 : 2^(10(t − 1))
class EaseExponentialIn : public EaseAction {
public:
    static EaseExponentialIn* create(IntervalAction* action);
    EaseExponentialIn* clone() const override;
    float ease(float t) const override;
};

// The in curve on the first half, the out curve on the second.
class EaseExponentialInOut : public EaseAction {
public:
    static EaseExponentialInOut* create(IntervalAction* action);
    EaseExponentialInOut* clone() const override;
    float ease(float t) const override;
};

// u = t − 1; u²(2.70158u + 1.70158) + 1
class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(IntervalAction* action);
    EaseBackOut* clone() const override;
    float ease(float t) const override;
};

// t^(1/rate)
class EaseOut : public EaseAction {
public:
    static EaseOut* create(IntervalAction* action, float rate);
    EaseOut* clone() const override;
    float ease(float t) const override;
    float getRate() const { return m_fRate; }

private:
    float m_fRate = 1.0f;
};

// 2^(−10t)·sin((t − period/4)·2π/period) + 1, exact at 0 and 1.
class EaseElasticOut : public EaseAction {
public:
    static EaseElasticOut* create(IntervalAction* action, float period = 0.3f);
    EaseElasticOut* clone() const override;
    float ease(float t) const override;
    float getPeriod() const { return m_fPeriod; }

private:
    float m_fPeriod = 0.3f;
};

}  // namespace engine
