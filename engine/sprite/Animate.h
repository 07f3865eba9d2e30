// Plays a frame animation on a sprite: frame i shows from its cumulative
// start (frame 0 at the first step), the last frame stays at the end; the
// duration is the animation's times its loops.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Animation;
class Sprite;

class Animate : public IntervalAction {
  public:
    static Animate* create(Animation* animation);
    Animate() = default;
    ~Animate() override;
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return m_pAnimation; }
    Animate* clone() const override;
    // Plays the frames backwards.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void prefetchStep(int depth) const override;
    // The index shown last, -1 before the first step.
    int getShownFrame() const { return m_nShown; }

  private:
    Animation* m_pAnimation = nullptr;
    Sprite* m_pSprite = nullptr;   // the target, when it is a sprite
    std::vector<float> m_vStarts;  // each frame's start as a fraction of one loop
    int m_nShown = -1;
};

}  // namespace engine
