// One step of a frame animation: the sprite frame, how many delay units it
// shows, and optional user information.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Dictionary;
class SpriteFrame;

class AnimationFrame : public Object {
  public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits, Dictionary* userInfo = nullptr);
    AnimationFrame() = default;
    ~AnimationFrame() override;
    bool initWithSpriteFrame(SpriteFrame* frame, float delayUnits, Dictionary* userInfo);

    SpriteFrame* getSpriteFrame() const { return m_pSpriteFrame; }
    float getDelayUnits() const { return m_fDelayUnits; }
    void setDelayUnits(float units) { m_fDelayUnits = units; }
    Dictionary* getUserInfo() const { return m_pUserInfo; }

  private:
    SpriteFrame* m_pSpriteFrame = nullptr;
    float m_fDelayUnits = 1;
    Dictionary* m_pUserInfo = nullptr;
};

}  // namespace engine
