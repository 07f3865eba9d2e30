// What the copy entrance shares with the rest of the game: the chapter last
// received (held so that its records live), whether the role is inside an
// instance, the chapter a door led to, and the place on the city map the role
// returns to when it leaves an instance (its map, recorded by an enter, and
// the role's map point last reported).
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Array;
}

class xpCopyEntranceShareData : public engine::Object {
  public:
    // The one instance, made on the first call and kept until exit.
    static xpCopyEntranceShareData* sharedxpCopyEntranceShareData();

    // The chapter records last received (at most one), retained.
    virtual engine::Array* getInstanceArr() const { return m_pInstanceArr; }
    // Retains the new array (null: an empty one), releases the old.
    virtual void setInstanceArr(engine::Array* array);
    // Empties the chapter records.
    void removeArrObj();
    // Appends one (a null object is refused).
    void addObj(engine::Object* object);

    virtual bool getGoInCopy() const { return m_bGoInCopy; }
    virtual void setGoInCopy(bool goIn) { m_bGoInCopy = goIn; }
    // The chapter a door led to and its kind (0 the instance chapters).
    virtual int getCurChapterId() const { return m_nCurChapterId; }
    virtual void setCurChapterId(int id) { m_nCurChapterId = id; }
    virtual int getCurChapterType() const { return m_nCurChapterType; }
    virtual void setCurChapterType(int type) { m_nCurChapterType = type; }
    // The map an enter left; setting it marks it recorded.
    virtual int getCityMapId() const { return m_nCityMapId; }
    virtual void setCityMapId(int mapId);
    // An enter has recorded the city map since the program started (or since forgetCityMap).
    bool hasCityMap() const { return m_bHasCityMap; }
    void forgetCityMap();
    virtual const engine::Point& getRolePoint() const { return m_tRolePoint; }
    virtual void setRolePoint(const engine::Point& point) { m_tRolePoint = point; }

    xpCopyEntranceShareData();
    ~xpCopyEntranceShareData() override;

  private:
    engine::Array* m_pInstanceArr = nullptr;  // retained
    bool m_bGoInCopy = false;
    int m_nCurChapterId = 0;
    int m_nCurChapterType = 0;
    int m_nCityMapId = 0;
    bool m_bHasCityMap = false;
    engine::Point m_tRolePoint;
};
