// Hands out the ids 1, 2, 3 and so on.
#pragma once

class qorSptAniGenID {
  public:
    qorSptAniGenID() : m_uNext(1) {}

    // The next id; the counter then moves on.
    unsigned int genID() { return m_uNext++; }
    // The id genID() would hand out, without taking it.
    unsigned int peekID() const { return m_uNext; }

  private:
    unsigned int m_uNext;
};
