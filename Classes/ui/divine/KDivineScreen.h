// What the divination screens share: their hold of the divination data, their
// font, their place at the centre of the window, the handler that hands every
// message to the data before the screen reacts, and, for the screens that
// wait for a first reply, staying hidden (letting every touch through) until
// it comes and closing on a failure before it.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"

#include <string>

class AbstractData;
class KDivineData;

namespace engine {
class TtfLabel;
}

class KDivineScreen : public qorUiScreenLayer {
  public:
    ~KDivineScreen() override;

    // The data held, at the centre of the window (anchor (0, 0)); touches
    // claimed unless the screen waits for its first reply. False without the data.
    bool init() override;
    // The handler for main type 103 (and -127 when waiting for a first reply),
    // priority 0; hidden while waiting. A screen that does not wait keeps the
    // heads-up layer hidden when it finds it so.
    void onEnter() override;
    // Whatever closes the screen, the heads-up layer it kept hidden shows again
    // (unless another screen keeps it hidden).
    void onExit() override;

    // A failure before the first reply closes the screen; the data reads the
    // message; then the screen's own reaction says whether it is taken.
    bool onReceiveData(AbstractData* message);

    bool isWaitingFirstReply() const { return m_bFirstShow; }
    KDivineData* getDivineData() const { return m_pData; }

  protected:
    KDivineScreen(const char* name, float fontSize, const engine::Color3& fontColour, bool waitsFirstReply);
    // The screen's reaction to a message the data has read.
    virtual bool onDivineMessage(AbstractData* message) = 0;
    // The first reply: shown with the opening animation, touches claimed, the
    // heads-up layer hidden. Once.
    void showOnFirstReply();
    // Closes the screen and shows the heads-up layer again.
    void close();
    // Opens the next divination screen, then closes this one, the data held.
    void switchTo(const char* next);
    // A label of the text in the screen's font, colour and size (or the size
    // given); null when it cannot be made.
    engine::TtfLabel* label(const std::string& text, float size = 0) const;

    const char* m_pName;
    qorFontSetting m_tFontSetting;
    KDivineData* m_pData = nullptr;  // one hold
    bool m_bFirstShow;
    bool m_bHoldsHud = false;  // keeps the heads-up layer hidden while on the stage
};
