#include "gameunit/qorAutoTransData.h"

qorAutoTransData* qorAutoTransData::create() {
    qorAutoTransData* data = new qorAutoTransData();
    data->autorelease();
    return data;
}

bool qorAutoTransData::isTimeOut() {
    // The count stops at the limit, so a scene that keeps asking never wraps it.
    if (m_sCheckCount < m_sTimeMax) ++m_sCheckCount;
    return m_sCheckCount >= m_sTimeMax;
}
