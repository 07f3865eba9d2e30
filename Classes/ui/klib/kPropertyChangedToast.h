// A rising, fading line such as a gain of gold. A text "~RRGGBBrest" shows
// rest in the colour RRGGBB; any other text is shown whole in the toast's
// colour. On stage it waits its delay, rises and fades in, rises again and
// fades out, then removes itself.
#pragma once

#include <string>

#include "engine/scene/TintNode.h"

class kPropertyChangedToast : public engine::TintNode {
  public:
    static constexpr int kDefaultFontSize = 32;
    static constexpr float kRiseSeconds = 1.5f;
    static const char* const kFrameImage;

    // Built with the defaults; null when that fails.
    static kPropertyChangedToast* create(const char* text);
    bool initWithText(const char* text, int fontSize, const engine::Color3& colour);

    virtual float getDelay() const { return m_fDelay; }
    virtual void setDelay(float delay) { m_fDelay = delay; }
    void onEnter() override;
    void onExit() override;

    // The text shown and its colour after the colour prefix was taken off.
    const std::string& getDisplayText() const { return m_strDisplay; }
    const engine::Color3& getTextColour() const { return m_tTextColour; }
    // Splits a toast text into what is shown and its colour (fallback when it has no prefix).
    static void splitColour(const std::string& text, const engine::Color3& fallback, std::string& shown,
                            engine::Color3& colour);

  private:
    void removeSelf();

    std::string m_strText;
    int m_nFontSize = kDefaultFontSize;
    engine::Color3 m_tColour{255, 255, 0};
    std::string m_strFontName;
    float m_fDelay = 0;
    std::string m_strDisplay;
    engine::Color3 m_tTextColour{255, 255, 0};
};
