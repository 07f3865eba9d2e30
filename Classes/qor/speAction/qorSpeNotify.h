// The special notice node: a short text shown for a set time. At most one
// is on screen at a time.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class qorSpeNotify : public engine::Node {
  public:
    static qorSpeNotify* create();
    // Keeps the notice's text (UTF-8); true.
    bool initWithText(const char* text);
    const std::string& getText() const { return m_strText; }

    // 0 may be shown on any screen, 1 only while the world scene is shown.
    short getShowType() const { return m_sShowType; }
    void setShowType(short showType) { m_sShowType = showType; }

    // True while a notice is on screen.
    static bool getIsShowing() { return m_bIsShowing; }

    // A notice is on screen from entering the scene to leaving it.
    void onEnter() override;
    void onExit() override;

  private:
    short m_sShowType = 0;
    std::string m_strText;
    static bool m_bIsShowing;
};
