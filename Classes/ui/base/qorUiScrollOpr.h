// The touch sampler of the scroll layer and the list box: keeps the last three
// positions of a touch with their times and turns them into a fling when the
// finger lifts. Positions are in view coordinates (y grows downward).
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {
class Array;
class FiniteTimeAction;
class Touch;
}

class qorUiScrollOpr {
  public:
    // Axis 0 vertical, 1 horizontal.
    qorUiScrollOpr();
    explicit qorUiScrollOpr(int axis);
    ~qorUiScrollOpr();
    qorUiScrollOpr(const qorUiScrollOpr&) = delete;
    qorUiScrollOpr& operator=(const qorUiScrollOpr&) = delete;

    void setScrollType(int axis) { m_nScrollType = axis; }
    int getScrollType() const { return m_nScrollType; }

    // The touch's place in view coordinates.
    static engine::Point getTouchPt(engine::Touch* touch);
    // Forgets the samples, samples the touch and makes it the start and last point.
    void tagStart(engine::Touch* touch);
    // Samples the touch (a pause of 150 ms or more forgets the earlier samples;
    // only the three newest are kept) and makes it the last point.
    void tagPush(engine::Touch* touch);
    // The fling the samples give (an eased move along the axis, autoreleased), or null.
    engine::FiniteTimeAction* tagEnd(float maxPositive, float maxNegative);
    // |distance| / 120 seconds, raised to shortest, then lowered to longest.
    static float disNeedTime(float distance, float shortest, float longest);
    // 0 none; vertical: 3 down, 4 up; horizontal: 2 right, 1 left.
    int getScrollOprDirection() const;

    unsigned int getTagCount() const;

    static constexpr double kPauseMillis = 150;

  private:
    void addTag(const engine::Point& pt);

    engine::Array* m_pTags;  // of qorUiScrollTag, retained
    int m_nCapacity = 3;
    int m_nScrollType = 0;
    engine::Point m_tStart;
    engine::Point m_tLast;
};
