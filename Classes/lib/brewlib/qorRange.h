// A lower and an upper bound; the lower bound belongs to the range, the upper does not.
#pragma once

template <typename T>
class qorRange {
  public:
    qorRange() {}
    qorRange(T min, T max) : m_min(min), m_max(max) {}

    bool isInRange(T x) const { return m_min <= x && x < m_max; }

    T m_min;
    T m_max;
};
