// Integer line stepper over the pixels of one path segment: a straight pixel
// step counts 1, a diagonal one 1.414.
#pragma once

#include "lib/brewlib/qorPoint2D.h"

struct qorLineInfo {
    // Starts the segment from -> to, both ends included.
    void init(const qorPoint2D<short>& from, const qorPoint2D<short>& to);
    // Walks on until at least distance is covered (true, stopped inside the
    // segment) or the segment ends (false; outPoint is its end point).
    bool suggestMove(float distance, float& outDistance, qorPoint2D<short>& outPoint);

    int yMajor = 0;
    qorPoint2D<short> current;
    qorPoint2D<short> previous;
    short pointCount = 0;
    short steps = 0;
    short dx = 0;
    short dy = 0;
    short twiceAbsDx = 0;
    short twiceAbsDy = 0;
    short error = 0;
};
