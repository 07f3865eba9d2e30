// Plays an animation file from the resources in a loop, or once and then
// takes itself off its parent, calling an optional end callback first.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "qor/sptMap/qorSptAniSprite.h"

namespace TOVRA {
class AnimatePlayer;
}

namespace KTOVRA {

class SimpleAnimation : public engine::Node {
  public:
    // Null when the file cannot be turned into a player.
    static SimpleAnimation* create(const char* file, bool loop);
    ~SimpleAnimation() override;

    // Finds the file, builds the player, starts animation 0 (looping or once).
    virtual bool initWithFile(const char* file, bool loop);

    // Ignored without a player or when looping; otherwise the animation
    // starts again, plays once, calls target's selector (not retained) and
    // the node leaves its parent.
    void setEndCallback(engine::Object* target, SEL_SptAniCallFunc selector);
    TOVRA::AnimatePlayer* getAnimatePlayer() const { return m_pAnimatePlayer; }
    const std::string& getFile() const { return m_strFile; }
    bool getLoop() const { return m_bLoop; }

  private:
    SimpleAnimation() = default;

    class PlayedRelay;
    void playOnceThenLeave();
    void onPlayed();

    TOVRA::AnimatePlayer* m_pAnimatePlayer = nullptr;  // a child
    std::string m_strFile;
    bool m_bLoop = false;
    engine::Object* m_pEndTarget = nullptr;
    SEL_SptAniCallFunc m_pEndSelector = nullptr;
    // The one-time play's action holds this relay, not the node, so the node
    // and its player never keep each other alive.
    PlayedRelay* m_pRelay = nullptr;  // retained
};

}  // namespace KTOVRA
