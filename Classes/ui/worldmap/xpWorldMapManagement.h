// The pending travel through the world map: the city and map the role goes
// to, where it is placed, and whether the world map was opened to load that
// map by itself. One instance for the process.
#pragma once

#include "engine/base/Object.h"

class xpWorldMapSetting;

class xpWorldMapManagement : public engine::Object {
  public:
    // Every field zero before first use.
    static xpWorldMapManagement* sharedXpWorldMapManagement();
    // Tests: every field of the shared instance back to zero.
    static void resetShared();

    ~xpWorldMapManagement() override = default;

    // The destination city, not owned.
    virtual xpWorldMapSetting* getCity() const { return m_pCity; }
    virtual void setCity(xpWorldMapSetting* city) { m_pCity = city; }
    virtual bool getBautoLoad() const { return m_bAutoLoad; }
    virtual void setBautoLoad(bool autoLoad) { m_bAutoLoad = autoLoad; }
    virtual int getMapId() const { return m_nMapId; }
    virtual void setMapId(int mapId) { m_nMapId = mapId; }
    // The destination position in map cells.
    virtual int getRoleX() const { return m_nRoleX; }
    virtual void setRoleX(int x) { m_nRoleX = x; }
    virtual int getRoleY() const { return m_nRoleY; }
    virtual void setRoleY(int y) { m_nRoleY = y; }

    // The first city of the table holding the map; null when none does.
    xpWorldMapSetting* findCityByMapId(int mapId) const;
    // True when both maps belong to cities and the cities differ.
    bool bLoadMapByWorldMap(int fromMapId, int toMapId) const;
    // Travel mode on, the destination (position in map cells) stored, and
    // the world map opened to walk there.
    void loadMapThroughWorldMap(int mapId, int x, int y);
    // From a map related to a city: the role goes to that city's main map at
    // its arrival place and the map scene opens. Nothing otherwise.
    void loadMapThroughBackMainCity();
    // True when the role's current map belongs to a city.
    bool bInMainCity() const;

  private:
    xpWorldMapManagement() = default;

    xpWorldMapSetting* m_pCity = nullptr;
    bool m_bAutoLoad = false;
    int m_nMapId = 0;
    int m_nRoleX = 0;
    int m_nRoleY = 0;
};
