/*
 * Finds which city a map belongs to by scanning the shared city table, and starts the two kinds of
 * travel built on that answer. Travel through the world map stores the destination in the shared
 * object and opens the map layer; travel back to the main city moves the role at once and opens
 * the scene loader. The table is scanned in file order, so a map listed by two cities belongs to
 * the first.
 */
#include "ui/worldmap/xpWorldMapManagement.h"

#include "engine/base/Array.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "ui/worldmap/xpWorldMapJsonPool.h"
#include "ui/worldmap/xpWorldMapSetting.h"

namespace {

// Pixels along one side of a map cell, used to turn a city's arrival cell into the role's pixel
// position.
constexpr float kCellPixels = 64.0f;

template <typename Test>
xpWorldMapSetting* firstCity(Test test) {
    engine::Array* cities = xpWorldMapJsonPool::sharedWorldMapSettingPool()->getWorldMapArr();
    if (cities == nullptr) return nullptr;
    for (unsigned int i = 0; i < cities->count(); ++i) {
        auto* city = dynamic_cast<xpWorldMapSetting*>(cities->objectAtIndex(i));
        if (city != nullptr && test(city)) return city;
    }
    return nullptr;
}

}  // namespace

xpWorldMapManagement* xpWorldMapManagement::sharedXpWorldMapManagement() {
    static xpWorldMapManagement s_instance;
    return &s_instance;
}

void xpWorldMapManagement::resetShared() {
    xpWorldMapManagement* travel = sharedXpWorldMapManagement();
    travel->m_pCity = nullptr;
    travel->m_bAutoLoad = false;
    travel->m_nMapId = 0;
    travel->m_nRoleX = 0;
    travel->m_nRoleY = 0;
}

xpWorldMapSetting* xpWorldMapManagement::findCityByMapId(int mapId) const {
    return firstCity([mapId](xpWorldMapSetting* city) { return city->bMapIdInCity(mapId); });
}

// City ids are compared, not pointers. A map that belongs to no city gives false on either side.
bool xpWorldMapManagement::bLoadMapByWorldMap(int fromMapId, int toMapId) const {
    xpWorldMapSetting* from = findCityByMapId(fromMapId);
    xpWorldMapSetting* to = findCityByMapId(toMapId);
    return from != nullptr && to != nullptr && from->getCityId() != to->getCityId();
}

void xpWorldMapManagement::loadMapThroughWorldMap(int mapId, int x, int y) {
    // The destination is complete before the layer is pushed, so it can be read from the moment
    // the layer is made.
    setBautoLoad(true);
    setCity(findCityByMapId(mapId));
    setMapId(mapId);
    setRoleX(x);
    setRoleY(y);
    qorGameMgr::sharedGameMgr()->pushLayer("xpWorldMap", 0, true);
}

void xpWorldMapManagement::loadMapThroughBackMainCity() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const int current = role->getMapId();
    xpWorldMapSetting* city =
        firstCity([current](xpWorldMapSetting* c) { return c->bMapIdRelationCity(current); });
    if (city == nullptr) return;
    role->setMapId(static_cast<short>(city->getCityMainMapId()));
    const engine::Point at = city->getRolePosition();
    // Cells become pixels: an arrival place of (10, 5) puts the role at (640, 320).
    role->setPixelPosition(at.x * kCellPixels, at.y * kCellPixels);
    qorSharedData::sharedData()->setIsNeedReflashNpc(true);
    qorGameMgr::sharedGameMgr()->pushLayer("SceneLoader", 0, false);
}

bool xpWorldMapManagement::bInMainCity() const {
    return findCityByMapId(TOVRA::Role::shareRole()->getMapId()) != nullptr;
}
