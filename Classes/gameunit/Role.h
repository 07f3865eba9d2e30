// The one player role; so far its identity (id, job, level), its gold, its bag
// and mercenary lists, its accepted main task and its current map.
#pragma once

#include <cstdint>

namespace engine {
class Array;
}

namespace TOVRA {

class Task;

class Role {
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
    int16_t getLevel() const { return m_nLevel; }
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
    // The role's pixel position on its map (read by the network core's position report).
    float getPixelX() const { return m_fPixelX; }
    float getPixelY() const { return m_fPixelY; }
    void setPixelPosition(float x, float y) {
        m_fPixelX = x;
        m_fPixelY = y;
    }

    // Role level (attribute 48).
    short m_nLevel = 0;
    // Gold coins (attribute 65).
    int m_nGold = 0;
    // The bag: TOVRA::GameItem objects (retained), empty at first.
    engine::Array* m_pBagItems;

    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

  private:
    Role();
    ~Role();

    static void replaceArray(engine::Array*& slot, engine::Array* array);

    int32_t m_nRoleId = 0;
    signed char m_cJob = 0;
    engine::Array* m_pMercenaryList = nullptr;  // retained
    short m_sMapId = -1;
    float m_fPixelX = 0.0f;
    float m_fPixelY = 0.0f;
    static Task* s_pAcceptMainTask;  // retained
};

}  // namespace TOVRA
