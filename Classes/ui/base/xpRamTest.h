// A process-wide debug counter that logs its value on every change.
#pragma once

class xpRamTest {
  public:
    static xpRamTest* shareXpRamTest();

    // count + 1, then the log line "curCount: <count>".
    void addCount();
    // count - 1, then the same line.
    void decraseCount();
    int getCount() const { return m_nCount; }

  private:
    xpRamTest() = default;
    void logCount() const;

    int m_nCount = 0;
};
