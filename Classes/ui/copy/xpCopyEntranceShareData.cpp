/*
 * Holds one process-wide record whose array pointer is never null once constructed: setInstanceArr
 * swaps null for an empty array, and the constructor goes through it. That is why removeArrObj and
 * addObj use the array unchecked.
 */
#include "ui/copy/xpCopyEntranceShareData.h"

#include "engine/base/Array.h"
#include "engine/base/Assert.h"

xpCopyEntranceShareData* xpCopyEntranceShareData::sharedxpCopyEntranceShareData() {
    static xpCopyEntranceShareData s_shareData;
    return &s_shareData;
}

xpCopyEntranceShareData::xpCopyEntranceShareData() {
    setInstanceArr(nullptr);
}

xpCopyEntranceShareData::~xpCopyEntranceShareData() {
    if (m_pInstanceArr != nullptr) m_pInstanceArr->release();
}

void xpCopyEntranceShareData::setInstanceArr(engine::Array* array) {
    if (array == nullptr) array = engine::Array::create();
    // Retained before the old one is released, so passing the current array is harmless.
    array->retain();
    if (m_pInstanceArr != nullptr) m_pInstanceArr->release();
    m_pInstanceArr = array;
}

void xpCopyEntranceShareData::removeArrObj() {
    m_pInstanceArr->removeAllObjects();
}

void xpCopyEntranceShareData::addObj(engine::Object* object) {
    if (ENGINE_ASSERT(object != nullptr)) m_pInstanceArr->addObject(object);
}

void xpCopyEntranceShareData::setCityMapId(int mapId) {
    m_nCityMapId = mapId;
    // A separate flag, so that map id 0 also counts as recorded.
    m_bHasCityMap = true;
}

void xpCopyEntranceShareData::forgetCityMap() {
    m_nCityMapId = 0;
    m_bHasCityMap = false;
}
