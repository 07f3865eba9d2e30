// The one player role, a map unit of class type 3; so far its accepted main
// task, its current map, its position, its level, its gold and its bag.
#pragma once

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

    static Task* s_pAcceptMainTask;  // retained
};

}  // namespace TOVRA
