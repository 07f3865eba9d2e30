/*
 * Counts up and down on one shared instance and logs after the step, so the line shows the new
 * value.
 */
#include "ui/base/xpRamTest.h"

#include "engine/base/Log.h"
#include "qor/base/qorUtil.h"

xpRamTest* xpRamTest::shareXpRamTest() {
    static xpRamTest s_instance;
    return &s_instance;
}

void xpRamTest::addCount() {
    ++m_nCount;
    logCount();
}

void xpRamTest::decraseCount() {
    --m_nCount;
    logCount();
}

void xpRamTest::logCount() const {
    engine::log("%s%d", qorUtil::atu_rtBuf("curCount: "), m_nCount);
}
