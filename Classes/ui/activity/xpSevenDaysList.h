// The seven-day screen's day column: a scrolled list of the days the server
// names, today's row selected (which asks for its details); a still tap on a
// row selects it, a touch that moved selects nothing.
#pragma once

#include "ui/activity/xpSevenDaysPane.h"

namespace engine {
class Touch;
}
class REWARD_SevenDayTitle;
class qorUiScrollLayer;

class xpSevenDaysList : public xpSevenDaysPane {
  public:
    static constexpr float kWidth = 81;
    static constexpr float kHeight = 297;
    static constexpr float kClipHeight = 240;
    static constexpr int kRowOverlap = 20;
    // With a current day past this index the column opens at the next row.
    static constexpr int kScrolledRow = 3;

    // Autoreleased; null when the layer cannot be made.
    static xpSevenDaysList* create();

    // Rebuilds the column from the day titles and selects the current day.
    void initScrollList(REWARD_SevenDayTitle* titles);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    virtual int getcurDay() const { return m_nCurDay; }
    virtual void setcurDay(int day) { m_nCurDay = day; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }

  private:
    xpSevenDaysList() = default;

    qorUiScrollLayer* m_pScrollLayer = nullptr;  // a child of the holder
    int m_nCurDay = 0;
    bool m_bTouchMoved = false;
};
