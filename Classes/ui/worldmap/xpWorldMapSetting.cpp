#include "ui/worldmap/xpWorldMapSetting.h"

namespace {

DynArray<int> nonEmptyOrNull(const DynArray<int>& ids) {
    return ids.length() > 0 ? ids : DynArray<int>();
}

}  // namespace

xpWorldMapSetting* xpWorldMapSetting::create() {
    xpWorldMapSetting* city = new xpWorldMapSetting();
    city->autorelease();
    return city;
}

DynArray<int> xpWorldMapSetting::getMapIdArr() const {
    return nonEmptyOrNull(m_arrMapIdArr);
}

DynArray<int> xpWorldMapSetting::getRelationMapIdArr() const {
    return nonEmptyOrNull(m_arrRelationMapIdArr);
}
