// One floating text: a label in the Chinese font on a window-wide strip that
// pops in, stays half a second and fades out, then tells its listener (1) and
// its owner, and removes itself.
#pragma once

#include "engine/base/Callback.h"
#include "engine/label/TtfLabel.h"

class CQNotifyMsg;
namespace engine {
class Action;
}

class FadeOutNotifyLabel : public engine::TtfLabel {
  public:
    // Null when the label cannot be initialised.
    static FadeOutNotifyLabel* create(const engine::Point& position, const char* text, CQNotifyMsg* msg,
                                      const engine::VoidCallback& done);
    FadeOutNotifyLabel() = default;
    ~FadeOutNotifyLabel() override;

    // Scale 0, then scale to 1 in 0.1 s, wait 0.5 s, fade out in 1 s.
    void onEnter() override;
    void onExit() override;
    // Once the sequence is done: listener (1), remove self, then the owner.
    void update(float dt) override;

    static constexpr float kFontSize = 40.0f;

  private:
    bool initStrip();

    engine::Action* m_pSequence = nullptr;  // retained while on the scene
    CQNotifyMsg* m_pMsg = nullptr;          // retained
    engine::VoidCallback m_fnDone;
};
