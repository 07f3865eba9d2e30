// One city of the world map: its id, icon, name and place on the map
// picture, the maps that belong to it (the first is its main map), where the
// role is put on arrival, its progress and the maps from which the way back
// to the main city leads into it.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"
#include "lib/brewlib/DynArray.h"

class xpWorldMapSetting : public engine::Object {
  public:
    // A city with every field zero: id and progress 0, empty texts, points
    // (0, 0), no maps.
    static xpWorldMapSetting* create();

    xpWorldMapSetting() = default;
    ~xpWorldMapSetting() override = default;

    virtual int getCityId() const { return m_nCityId; }
    virtual void setCityId(int id) { m_nCityId = id; }
    virtual std::string getCityIconId() const { return m_strCityIconId; }
    virtual void setCityIconId(const std::string& iconId) { m_strCityIconId = iconId; }
    virtual std::string getCityName() const { return m_strCityName; }
    virtual void setCityName(const std::string& name) { m_strCityName = name; }
    // The icon's place on the world map.
    virtual engine::Point getCityPosition() const { return m_tCityPosition; }
    virtual void setCityPosition(const engine::Point& position) { m_tCityPosition = position; }
    // Where the role is put on arrival, in map cells.
    virtual engine::Point getRolePosition() const { return m_tRolePosition; }
    virtual void setRolePosition(const engine::Point& position) { m_tRolePosition = position; }
    virtual int getProgress() const { return m_nProgress; }
    virtual void setProgress(int progress) { m_nProgress = progress; }

    // The map ids (sharing the buffer), or the null array when there are none.
    DynArray<int> getMapIdArr() const;
    DynArray<int> getRelationMapIdArr() const;

    // The first map id; -1 when the city has none.
    int getCityMainMapId() const;
    bool bMapIdInCity(int mapId) const;
    bool bMapIdRelationCity(int mapId) const;

  private:
    friend class xpWorldMapJsonPool;  // fills the city from the world-map file

    int m_nCityId = 0;
    std::string m_strCityIconId;
    std::string m_strCityName;
    engine::Point m_tCityPosition;
    DynArray<int> m_arrMapIdArr;
    engine::Point m_tRolePosition;
    int m_nProgress = 0;
    DynArray<int> m_arrRelationMapIdArr;
};
