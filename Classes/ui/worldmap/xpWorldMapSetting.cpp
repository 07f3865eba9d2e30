/*
 * Makes autoreleased cities and answers which maps belong or relate to them by scanning the two id
 * lists from the front.
 */
#include "ui/worldmap/xpWorldMapSetting.h"

namespace {

// A list of length zero is swapped for a default-made array, so callers meet a single form of "no
// maps".
DynArray<int> nonEmptyOrNull(const DynArray<int>& ids) {
    return ids.length() > 0 ? ids : DynArray<int>();
}

bool holds(const DynArray<int>& ids, int id) {
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i] == id) return true;
    }
    return false;
}

}  // namespace

xpWorldMapSetting* xpWorldMapSetting::create() {
    xpWorldMapSetting* city = new xpWorldMapSetting();
    // The pool holds the first reference: a caller that keeps the city has to retain it.
    city->autorelease();
    return city;
}

DynArray<int> xpWorldMapSetting::getMapIdArr() const {
    return nonEmptyOrNull(m_arrMapIdArr);
}

DynArray<int> xpWorldMapSetting::getRelationMapIdArr() const {
    return nonEmptyOrNull(m_arrRelationMapIdArr);
}

int xpWorldMapSetting::getCityMainMapId() const {
    return m_arrMapIdArr.length() > 0 ? m_arrMapIdArr[0] : -1;
}

bool xpWorldMapSetting::bMapIdInCity(int mapId) const {
    return holds(m_arrMapIdArr, mapId);
}

bool xpWorldMapSetting::bMapIdRelationCity(int mapId) const {
    return holds(m_arrRelationMapIdArr, mapId);
}
