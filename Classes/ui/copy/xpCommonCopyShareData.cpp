/*
 * Makes one object on first use that is never deleted, so figures last between screens, and sets
 * its fields back to their declared initial values.
 */
#include "ui/copy/xpCommonCopyShareData.h"

xpCommonCopyShareData* xpCommonCopyShareData::sharedXpCommonCopyShareData() {
    static xpCommonCopyShareData* s_shared = new xpCommonCopyShareData();
    return s_shared;
}

void xpCommonCopyShareData::clear() {
    m_bGoInCopy = 0;
    m_bHangGame = 0;
    m_cFreeCount = 0;
    m_sCurCount = 0;
    m_sNeedFatigue = 0;
    m_sHangNum = 0;
    m_sHangFatigue = 0;
    m_nHangTime = 0;
    m_nPerNeedTime = 0;
    m_bHangOver = 0;
    m_nClearUnit = 0;
    m_nClearFee = 0;
    m_nBeginTime = 0;
    m_nHangCopyId = 0;
    // Starts at 1, unlike the other fields.
    m_cFlag = 1;
}
