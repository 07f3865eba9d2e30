// Two timer records owned by screens' data: a server-fed cool-down with the
// price of clearing it, and a plain count-down. Both move only in runtime().
#pragma once

#include <cstdint>
#include <optional>

namespace KTOVRA {

class CD {
  public:
    virtual ~CD() = default;
    // The server's cool-down values; now is the start.
    void initWithVal(int cdTime, unsigned char cdCold, int coldTime, int clearFeeUnit, int clearFee);
    // Brings the seconds left up to date (whole seconds elapsed); at 0 the
    // cold flag clears. A time already 0 is left alone.
    void runtime();
    int getCdTime() const { return m_nCdTime; }
    bool isCold() const { return m_cCdCold == 1; }
    int getColdTime() const { return m_nColdTime; }
    // The fee of every started step of the time left; 0 without a fee unit.
    int computeToken() const;
    // The price the screens offer for clearing it now (every started step of
    // the time left, in 64 bits); none when that is 0 or below or past INT32_MAX.
    std::optional<int32_t> clearPrice() const;

  private:
    int m_nCdTime = 0;
    unsigned char m_cCdCold = 0;
    int m_nColdTime = 0;
    int m_nClearFeeUnit = 0;
    int m_nClearFee = 0;
    double m_dStartTime = 0;
    int m_nStartCdTime = 0;
};

class CountDown {
  public:
    virtual ~CountDown() = default;
    void initWithVal(int seconds);
    // As the cool-down, without a flag.
    void runtime();
    int getCurCountDown() const { return m_nCurCountDown; }

  private:
    int m_nCurCountDown = 0;
    double m_dStartTime = 0;
    int m_nStartCountDown = 0;
};

}  // namespace KTOVRA
