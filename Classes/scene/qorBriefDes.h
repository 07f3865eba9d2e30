// The speech bubble over an NPC: a frame sized to the NPC's brief line with a
// tail under it, blinking on and off at random intervals of 1 to 2 s while it
// is on the stage.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class TtfLabel;
}

class qorBriefDes : public engine::Layer {
  public:
    // Autoreleased, hidden; null when the layer or its parts cannot be made.
    static qorBriefDes* create(const char* pText);
    ~qorBriefDes() override = default;

    bool initComponent(const char* pText);

    void onEnter() override;
    void onExit() override;

    // Arms the next blink step after a fresh random delay.
    void newRoundAction();
    // One blink step: the blink flag's visibility, then the flag inverted;
    // nothing while the bubble is set to disappear.
    void showFunc();

    bool getIsDisappear() const { return m_bIsDisappear; }
    void setIsDisappear(bool bIsDisappear) { m_bIsDisappear = bIsDisappear; }
    bool getBlinkFlag() const { return m_bBlink; }

    const char* getText() const;
    // The frame's size (width, height).
    engine::Size getBubbleSize() const;

    static constexpr float kFontSize = 24;

  private:
    qorBriefDes() = default;

    bool m_bBlink = true;
    bool m_bIsDisappear = false;
    engine::TtfLabel* m_pLabel = nullptr;
    engine::Node* m_pFrame = nullptr;
};
