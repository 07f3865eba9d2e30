/*
 * Counts seconds down from a stored start value and prices what is left of a cool-down. runtime()
 * works out the rest from the start time instead of subtracting per call, so irregular calls add
 * no drift. Getters and prices go by the value of the last runtime().
 */
#include "ui/klib/CD.h"

#include <cstdint>

#include "qor/base/qorPrice.h"
#include "qor/base/qorUtil.h"

namespace KTOVRA {

namespace {

// The start value less the whole seconds since the start, not below 0.
int leftSince(int startValue, double startMs) {
    // Part seconds are cut off: from 10, after 3900 ms, 3 have elapsed and 7 are left.
    const int elapsed = static_cast<int>((qorUtil::getCurrentTime() - startMs) / 1000.0);
    const int left = startValue - elapsed;
    return left < 0 ? 0 : left;
}

}  // namespace

void CD::initWithVal(int cdTime, unsigned char cdCold, int coldTime, int clearFeeUnit, int clearFee) {
    m_nCdTime = cdTime;
    m_cCdCold = cdCold;
    m_nColdTime = coldTime;
    m_nClearFeeUnit = clearFeeUnit;
    m_nClearFee = clearFee;
    m_dStartTime = qorUtil::getCurrentTime();
    m_nStartCdTime = cdTime;
}

void CD::runtime() {
    if (m_nCdTime <= 0) return;
    m_nCdTime = leftSince(m_nStartCdTime, m_dStartTime);
    if (m_nCdTime == 0) m_cCdCold = 0;
}

int CD::computeToken() const {
    if (m_nClearFeeUnit <= 0) return 0;
    long long steps = m_nCdTime / m_nClearFeeUnit;
    // A begun step counts in full: 125 seconds with a unit of 60 make 2 steps plus 1, so a fee of
    // 2 gives 6.
    if (m_nCdTime % m_nClearFeeUnit != 0) ++steps;
    // The server's values: the product is clamped to the int range.
    const long long price = steps * m_nClearFee;
    if (price > INT32_MAX) return INT32_MAX;
    if (price < INT32_MIN) return INT32_MIN;
    return static_cast<int>(price);
}

std::optional<int32_t> CD::clearPrice() const {
    return qorPrice::perStartedStep(m_nCdTime, m_nClearFeeUnit, m_nClearFee);
}

void CountDown::initWithVal(int seconds) {
    m_nCurCountDown = seconds;
    m_nStartCountDown = seconds;
    m_dStartTime = qorUtil::getCurrentTime();
}

void CountDown::runtime() {
    if (m_nCurCountDown <= 0) return;
    m_nCurCountDown = leftSince(m_nStartCountDown, m_dStartTime);
}

}  // namespace KTOVRA
