// The one player role; so far its accepted main task, its current map, its
// level, its gold and its bag.
#pragma once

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

    short m_sMapId = -1;
    float m_fPixelX = 0.0f;
    float m_fPixelY = 0.0f;
    static Task* s_pAcceptMainTask;  // retained
};

}  // namespace TOVRA
