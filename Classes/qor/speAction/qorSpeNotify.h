// A floating notice: a framed line of text that rises into view from a
// quarter of the window height, stays, rises further while fading out and
// removes itself. Notices are queued in the shared data and the root layer
// shows one at a time.
#pragma once

#include <string>

#include "qor/speAction/qorSpeAction.h"

class qorSpeNotify : public qorSpeAction {
  public:
    static qorSpeNotify* create();

    // The frame and a 32-point label of the text (UTF-8), which is kept; true.
    bool initWithText(const char* text);
    const std::string& getText() const { return m_strText; }
    void setTime(float startDelay, float midStay, float duration);

    // Wait before the notice comes into view.
    virtual float getStartDelayTime() const { return m_fStartDelayTime; }
    virtual void setStartDelayTime(float seconds) { m_fStartDelayTime = seconds; }
    // Time between rising in and rising out.
    virtual float getMidStayTime() const { return m_fMidStayTime; }
    virtual void setMidStayTime(float seconds) { m_fMidStayTime = seconds; }
    // Time of each rise, and of the fade in and the fade out.
    virtual float getDurationTime() const { return m_fDurationTime; }
    virtual void setDurationTime(float seconds) { m_fDurationTime = seconds; }
    // 0 may be shown on any screen, 1 only while the world scene is shown;
    // other values are never taken from the queue.
    virtual short getShowType() const { return m_sShowType; }
    virtual void setShowType(short showType) { m_sShowType = showType; }

    // True while a notice is on screen.
    static bool getIsShowing() { return s_bIsShowing; }
    static void setIsShowing(bool showing) { s_bIsShowing = showing; }

    // On screen from entering the scene to leaving it; the rise starts on the
    // first entry.
    void onEnter() override;
    void onExit() override;

    static constexpr const char* kFrameImage = "ui/common/ui_kuang25.png";
    static constexpr float kFontSize = 32;

  private:
    float m_fStartDelayTime = 0;
    float m_fMidStayTime = 1.0f;
    float m_fDurationTime = 0.3f;
    short m_sShowType = 0;
    bool m_bStarted = false;
    std::string m_strText;
    static bool s_bIsShowing;
};
