/*
 * Bresenham stepping along the longer axis, with the state kept between calls so that a segment
 * can be walked piecemeal. From (0,0) to (4,2) the error starts at -4 and gains 4 a step; reaching
 * 0 it moves y and drops by 8, which gives (1,1), (2,1), (3,2) and (4,2).
 */
#include "qor/sptMap/qorLineInfo.h"

#include <cstdlib>

void qorLineInfo::init(const qorPoint2D<short>& from, const qorPoint2D<short>& to) {
    current = from;
    previous = from;
    dx = static_cast<short>(to.x - from.x);
    dy = static_cast<short>(to.y - from.y);
    twiceAbsDx = static_cast<short>(2 * std::abs(dx));
    twiceAbsDy = static_cast<short>(2 * std::abs(dy));
    steps = 0;
    yMajor = std::abs(dx) >= std::abs(dy) ? 0 : 1;
    const int major = yMajor ? std::abs(dy) : std::abs(dx);
    // Counts both ends, so a segment of length zero still has one point.
    pointCount = static_cast<short>(major + 1);
    error = static_cast<short>(-major);
}

bool qorLineInfo::suggestMove(float distance, float& outDistance, qorPoint2D<short>& outPoint) {
    float covered = 0;
    while (steps < pointCount) {
        const bool xMoved = current.x != previous.x;
        const bool yMoved = current.y != previous.y;
        if (xMoved && yMoved) {
            covered += 1.414f;
        } else if (xMoved || yMoved) {
            covered += 1;
        }
        if (covered >= distance) {
            outDistance = covered;
            outPoint = current;
            return true;
        }
        previous = current;
        if (yMajor) {
            current.y = static_cast<short>(current.y + (dy > 0 ? 1 : -1));
            error = static_cast<short>(error + twiceAbsDx);
            if (error >= 0) {
                current.x = static_cast<short>(current.x + (dx > 0 ? 1 : -1));
                error = static_cast<short>(error - twiceAbsDy);
            }
        } else {
            current.x = static_cast<short>(current.x + (dx > 0 ? 1 : -1));
            error = static_cast<short>(error + twiceAbsDy);
            if (error >= 0) {
                current.y = static_cast<short>(current.y + (dy > 0 ? 1 : -1));
                error = static_cast<short>(error - twiceAbsDx);
            }
        }
        ++steps;
    }
    outDistance = covered;
    // The loop takes one step more than the segment has, leaving current beyond the end and
    // previous on the end point. A zero-length segment arrives here with nothing covered for any
    // positive distance.
    outPoint = previous;
    return false;
}
