// A frame animation: frames with delay units, the delay of one unit and the
// number of loops. Its duration is the sum of units × the delay per unit.
#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace engine {

class AnimationFrame;
class Array;
class SpriteFrame;

class Animation : public Object {
  public:
    static Animation* create();
    // frames: AnimationFrame objects, or SpriteFrame objects (one unit each).
    static Animation* create(Array* frames, float delayPerUnit, unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);
    Animation() = default;
    ~Animation() override;

    void addFrame(AnimationFrame* frame);
    // One delay unit.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<AnimationFrame*>& getFrames() const { return m_vFrames; }
    void setDelayPerUnit(float delay) { m_fDelayPerUnit = delay; }
    float getDelayPerUnit() const { return m_fDelayPerUnit; }
    void setLoops(unsigned int loops) { m_uLoops = loops; }
    unsigned int getLoops() const { return m_uLoops; }
    float getTotalDelayUnits() const;
    // One loop.
    float getDuration() const { return getTotalDelayUnits() * m_fDelayPerUnit; }

  private:
    std::vector<AnimationFrame*> m_vFrames;  // retained
    float m_fDelayPerUnit = 0;
    unsigned int m_uLoops = 1;
};

}  // namespace engine
