// The one player role, a map unit of class type 3; so far its identity (id,
// job, level), its accepted main task, its current map and position, its gold,
// its bag and its mercenary list.
#pragma once

#include <cstdint>

#include "gameunit/BaseUnit.h"

namespace engine {
class Array;
}

namespace TOVRA {

class Task;

class Role : public BaseUnit {
  public:
    static Role* shareRole();

    // The accepted main task, or null.
    static Task* getAcceptMainTask();
    // Retains the new task and releases the old one.
    static void setAcceptMainTask(Task* task);

    int32_t getRoleId() const { return m_nRoleId; }
    void setRoleId(int32_t roleId) { m_nRoleId = roleId; }
    // 0, 4, 8 or 12.
    signed char getJob() const { return m_cJob; }
    void setJob(signed char job) { m_cJob = job; }
    // The unit's level.
    int16_t getLevel() const { return static_cast<int16_t>(m_nLevel); }
    void setLevel(int16_t level) { m_nLevel = level; }
    // The bag's items (TOVRA::GameItem), never null, and the mercenaries
    // (xpYongBingDes), null until filled, in arrival order. The setters retain
    // the new array and release the old one; a null bag becomes an empty one.
    engine::Array* getBagItemList() const { return m_pBagItems; }
    void setBagItemList(engine::Array* items);
    engine::Array* getMercenaryList() const { return m_pMercenaryList; }
    void setMercenaryList(engine::Array* mercenaries);

    short getMapId() const { return m_sMapId; }
    void setMapId(short mapId) { m_sMapId = mapId; }
    // Sets the unit's pixel position (whole pixels).
    void setPixelPosition(float x, float y) {
        setPixelX(static_cast<short>(x));
        setPixelY(static_cast<short>(y));
    }
    // The role's own steps do not grow the touch boxes of other units.
    int getMoveSpeed() const { return 0; }

    // Gold coins (attribute 65).
    int m_nGold = 0;
    // The bag: TOVRA::GameItem objects (retained), empty at first.
    engine::Array* m_pBagItems;

  private:
    Role();
    ~Role() override;

    static void replaceArray(engine::Array*& slot, engine::Array* array);

    int32_t m_nRoleId = 0;
    signed char m_cJob = 0;
    engine::Array* m_pMercenaryList = nullptr;  // retained
    static Task* s_pAcceptMainTask;  // retained
};

}  // namespace TOVRA
