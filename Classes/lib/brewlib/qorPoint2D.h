// Two coordinates, (0, 0) when default-constructed.
#pragma once

template <typename T>
class qorPoint2D {
  public:
    // T must accept the literal 0 as an initial value.
    qorPoint2D() : x(0), y(0) {}
    qorPoint2D(T px, T py) : x(px), y(py) {}
    ~qorPoint2D() {}

    T x;
    T y;
};
