/*
 * Moves the target along a smooth curve through a list of points, giving each segment an equal
 * share of the duration whatever its length. The positions are absolute, so the node jumps to the
 * first point when the curve begins.
 */
#include "engine/actions/SplineTo.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

namespace engine {

SplineTo* SplineTo::create(float duration, const std::vector<Point>& points, float tension) {
    SplineTo* a = new SplineTo();
    a->initWithDuration(duration, points, tension);
    return autoreleased(a);
}

bool SplineTo::initWithDuration(float duration, const std::vector<Point>& points, float tension) {
    IntervalAction::initWithDuration(duration);
    ENGINE_ASSERT(!points.empty());
    m_vPoints = points;
    m_fTension = tension;
    return true;
}

SplineTo* SplineTo::clone() const {
    return create(getDuration(), m_vPoints, m_fTension);
}

Point SplineTo::pointAt(float t) const {
    const size_t n = m_vPoints.size();
    if (n == 0) return Point();
    if (n == 1) return m_vPoints[0];
    const size_t segments = n - 1;
    size_t index;
    float local;
    if (t >= 1.0f) {
        index = segments - 1;
        local = 1.0f;
    } else {
        // With 5 points there are 4 segments, so t = 0.375 scales to 1.5: segment 1, halfway
        // along.
        float scaled = std::max(0.0f, t) * static_cast<float>(segments);
        index = std::min(static_cast<size_t>(scaled), segments - 1);
        local = scaled - static_cast<float>(index);
    }
    // Indices beyond either end repeat the end point, so the first and last segments also have
    // four control points.
    auto at = [&](long i) {
        if (i < 0) i = 0;
        if (i > static_cast<long>(n) - 1) i = static_cast<long>(n) - 1;
        return m_vPoints[static_cast<size_t>(i)];
    };
    const long i = static_cast<long>(index);
    const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Cardinal spline basis; tension 0 is the Catmull-Rom curve.
    const float s = (1.0f - m_fTension) / 2.0f;
    const float t2 = local * local;
    const float t3 = t2 * local;
    // The four weights add up to 1. At tension 1, s is 0 and the outer points p0 and p3 have no
    // influence.
    const float b1 = s * (-t3 + 2 * t2 - local);
    const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const float b3 = s * (t3 - 2 * t2 + local) + (-2 * t3 + 3 * t2);
    const float b4 = s * (t3 - t2);
    // Returning the stored points at the segment ends makes the curve hit them without rounding
    // error.
    if (local >= 1.0f) return p2;
    if (local <= 0.0f) return p1;
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

void SplineTo::update(float t) {
    if (!m_pTarget) return;
    m_pTarget->setPosition(pointAt(t));
}

}  // namespace engine
