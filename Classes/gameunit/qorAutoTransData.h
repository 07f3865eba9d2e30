// One automatic travel order for the world scene: the target map, the target
// position (or -1 to look the unit up by its id), the target NPC or door and
// how many checks the scene makes before it carries the order out.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"

class qorAutoTransData : public engine::Object {
  public:
    // A new order (autoreleased): map 0, position (0, 0), no unit, 30 checks.
    static qorAutoTransData* create();

    virtual int16_t getDesMapId() const { return m_sDesMapId; }
    virtual void setDesMapId(int16_t mapId) { m_sDesMapId = mapId; }
    virtual int16_t getDesX() const { return m_sDesX; }
    virtual void setDesX(int16_t x) { m_sDesX = x; }
    virtual int16_t getDesY() const { return m_sDesY; }
    virtual void setDesY(int16_t y) { m_sDesY = y; }
    // The NPC or door; its upper 16 bits are the map id.
    virtual int32_t getMapNpcID() const { return m_nMapNpcID; }
    virtual void setMapNpcID(int32_t id) { m_nMapNpcID = id; }
    virtual int16_t getTimeMax() const { return m_sTimeMax; }
    virtual void setTimeMax(int16_t checks) { m_sTimeMax = checks; }

    // Counts one check; true once TimeMax checks were made.
    bool isTimeOut();
    int16_t getCheckCount() const { return m_sCheckCount; }

  private:
    qorAutoTransData() = default;

    int16_t m_sDesMapId = 0;
    int16_t m_sDesX = 0;
    int16_t m_sDesY = 0;
    int32_t m_nMapNpcID = 0;
    int16_t m_sTimeMax = 30;
    int16_t m_sCheckCount = 0;
};
