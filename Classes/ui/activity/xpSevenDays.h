// The seven-day event screen: the column of the seven days on the left and
// the chosen day's panel on the right, under the day's heading. Everything
// shown comes from the server's REWARD replies; which day may be claimed is
// the server's decision, so the claim button is always active.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class BitmapFontLabel;
class Object;
class Sprite;
}  // namespace engine
class AbstractData;
class xpSevenDaysContent;
class xpSevenDaysList;

class xpSevenDays : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpSevenDays";
    static constexpr int kRewardMainType = 12;
    static constexpr const char* kBackground = "ui/activity/sevendays/ui_qirili01.png";
    static constexpr const char* kCloseImage = "ui/activity/sevendays/ui_qirili05.png";
    static constexpr const char* kTitleFont = "ui/fnt_font/qirili.fnt";

    // Autoreleased; null when the screen cannot be made.
    static xpSevenDays* create();

    bool init() override;
    // Registers the REWARD handler and asks for the default day.
    void onEnter() override;
    void onExit() override;

    // REWARD 12/5 for a day index (-1: the server's default day), waiting for the reply.
    static void rREWARD_GetSevenDayList(int day);
    // REWARD 12/7 for the shown day's id, waiting for the reply.
    static void rREWARD_GetPrize(int day);
    // Takes the day titles (12/8), a day's details (12/6) and claim results
    // (12/4); leaves every other message to the next handler.
    bool handleSegmentFunc(AbstractData* message);
    void onClose(engine::Object* sender);

    int getCurrentDay() const { return m_nCurrentDay; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    xpSevenDaysList* getDayList() const { return m_pDayList; }
    xpSevenDaysContent* getDayContent() const { return m_pDayContent; }
    engine::BitmapFontLabel* getTitleLabel() const { return m_pTitleLabel; }

  private:
    xpSevenDays() : qorUiScreenLayer(false) {}
    void initComponent();

    engine::Sprite* m_pBackground = nullptr;      // a child; parent of the rest
    xpSevenDaysList* m_pDayList = nullptr;        // a child of the background
    xpSevenDaysContent* m_pDayContent = nullptr;  // a child of the background
    engine::BitmapFontLabel* m_pTitleLabel = nullptr;
    int m_nCurrentDay = 0;
};
