// Fireworks around a point: after a delay five bursts of the firework
// animation half a second apart at fixed places about the node, then the
// node leaves its parent, 4 s after the delay.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Action;
}

class KPrayFireworks : public engine::Node {
  public:
    static constexpr const char* kAnimationFile = "animate/yanhua/yanhua.ani";
    static constexpr int kBursts = 5;
    static constexpr float kBurstGap = 0.5f;

    // Null when the node cannot be made.
    static KPrayFireworks* create();
    ~KPrayFireworks() override;

    bool init() override;
    // Starts the delay, the bursts and the leaving.
    void onEnter() override;
    // Stops them.
    void onExit() override;

    virtual engine::Action* getAction() const { return m_pAction; }
    // Retains the new action and releases the old one.
    virtual void setAction(engine::Action* action);
    virtual float getDelay() const { return m_fDelay; }
    virtual void setDelay(float delay) { m_fDelay = delay; }

    // The next burst: the animation played once at the burst's place and scale.
    void initFireworks();
    int getBurstCount() const { return m_nBursts; }

  private:
    KPrayFireworks() = default;

    int m_nBursts = 0;
    engine::Action* m_pAction = nullptr;  // retained
    float m_fDelay = 0;
};
