#include "gameunit/qorAutoTransData.h"

qorAutoTransData* qorAutoTransData::create() {
    qorAutoTransData* data = new qorAutoTransData();
    data->autorelease();
    return data;
}
