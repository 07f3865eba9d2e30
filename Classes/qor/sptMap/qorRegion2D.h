// Four corners of a placed quad, named after the texture corners they carry.
#pragma once

#include "lib/brewlib/qorPoint2D.h"

template <typename T>
class qorRegion2D {
  public:
    qorPoint2D<T> topLeft;
    qorPoint2D<T> topRight;
    qorPoint2D<T> bottomLeft;
    qorPoint2D<T> bottomRight;
};
