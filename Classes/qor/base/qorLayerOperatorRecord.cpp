#include "qor/base/qorLayerOperatorRecord.h"

qorLayerOperatorRecord* qorLayerOperatorRecord::create() {
    qorLayerOperatorRecord* record = new qorLayerOperatorRecord();
    record->autorelease();
    return record;
}
