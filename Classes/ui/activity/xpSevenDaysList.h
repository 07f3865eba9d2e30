// The seven-day screen's day column: a scrolled list of the days the server
// names, today's row selected (which asks for its details); a still tap on a
// row selects it, a touch that moved selects nothing.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Node;
class Point;
class Touch;
}  // namespace engine
class REWARD_SevenDayTitle;
class qorUiScrollLayer;
class xpUiVirtualMenu;

class xpSevenDaysList : public qorUiTouchLayer {
  public:
    static constexpr float kWidth = 81;
    static constexpr float kHeight = 297;
    static constexpr float kClipHeight = 240;
    static constexpr int kRowOverlap = 20;
    // With a current day past this index the column opens at the next row.
    static constexpr int kScrolledRow = 3;

    // Autoreleased; null when the layer cannot be made.
    static xpSevenDaysList* create();
    ~xpSevenDaysList() override;

    // Rebuilds the column from the day titles and selects the current day.
    void initScrollList(REWARD_SevenDayTitle* titles);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    virtual int getcurDay() const { return m_nCurDay; }
    virtual void setcurDay(int day) { m_nCurDay = day; }
    engine::Node* getHolder() const { return m_pHolder; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }

  private:
    xpSevenDaysList() = default;
    void initComponent();

    engine::Node* m_pHolder = nullptr;             // a child
    xpUiVirtualMenu* m_pVirtualMenu = nullptr;     // retained
    qorUiScrollLayer* m_pScrollLayer = nullptr;    // a child of the holder
    int m_nCurDay = 0;
    bool m_bTouchMoved = false;
};
