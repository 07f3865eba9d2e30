// Plays one animation of an animation file a number of times after a delay
// at the window centre, then calls the caller back and removes itself.
#pragma once

#include "qor/speAction/qorSpeAction.h"

namespace engine {
class FiniteTimeAction;
}
namespace TOVRA {
class AnimatePlayer;
}

class qorSpeActionAniPlay : public qorSpeAction {
  public:
    static qorSpeActionAniPlay* create();

    // Frames take 0.075 s. The target is retained until it has been called.
    // A file without that animation calls back after the delay alone.
    void initWithAni(const char* file, int animationIndex, int times, float delay, engine::Object* target,
                     SEL_SpeActionFunc callback);
    // The same with a callback that gets the object; returns the player.
    TOVRA::AnimatePlayer* initWithAniByObj(const char* file, int animationIndex, int times, float delay,
                                           engine::Object* target, SEL_SpeActionObjFunc callback,
                                           engine::Object* object);

  private:
    // The player with the delay and the animation started on it, followed by
    // the callback and the end; also adds it and centres this node.
    TOVRA::AnimatePlayer* play(const char* file, int animationIndex, int times, float delay,
                               engine::FiniteTimeAction* callback);
};
