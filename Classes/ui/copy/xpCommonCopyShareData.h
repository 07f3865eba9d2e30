// What the common copy screen and its sweep dialog keep between messages and
// between openings: the day's run count, whether a sweep is under way, and the
// figures of the sweep (runs, stamina, times, the fee of finishing early). One
// object for the whole process; its users read and write the fields directly,
// and each message overwrites what it carries.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"

class xpCommonCopyShareData : public engine::Object {
  public:
    // The one object, made on the first call and kept until exit.
    static xpCommonCopyShareData* sharedXpCommonCopyShareData();
    // Every field back to its first value (the tests' fresh start).
    void clear();

    uint8_t m_bGoInCopy = 0;
    // A sweep is under way or waits for its reward.
    uint8_t m_bHangGame = 0;
    int8_t m_cFreeCount = 0;
    // Runs today and the stamina one run costs.
    int16_t m_sCurCount = 0;
    int16_t m_sNeedFatigue = 0;
    // The runs and the stamina of the sweep.
    int16_t m_sHangNum = 0;
    int16_t m_sHangFatigue = 0;
    // Seconds the sweep takes, seconds per run.
    int32_t m_nHangTime = 0;
    int32_t m_nPerNeedTime = 0;
    // The sweep is finished.
    uint8_t m_bHangOver = 0;
    // Finishing early costs m_nClearFee diamonds per started m_nClearUnit seconds.
    int32_t m_nClearUnit = 0;
    int32_t m_nClearFee = 0;
    // When the start was asked for (seconds).
    int32_t m_nBeginTime = 0;
    // The packed id of the copy whose sweep figures came last.
    int32_t m_nHangCopyId = 0;
    uint8_t m_cFlag = 1;

  private:
    xpCommonCopyShareData() = default;
};
