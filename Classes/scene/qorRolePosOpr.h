// Reports the role's position to the server every 60th run of the map
// scene's cycle, and, while storing is on, keeps the role's point on an
// ordinary map in the shared role position first.
#pragma once

#include "engine/base/Object.h"

namespace TOVRA {

class qorRolePosOpr : public engine::Object {
  public:
    static qorRolePosOpr* create();

    // One run: a report when the countdown has run out, else one step down.
    void update();

    // Shared by every reporter; cleared by each new one.
    static void setIsSendPosChanged(bool changed) { mIsSendPosChanged = changed; }
    static bool getIsSendPosChanged() { return mIsSendPosChanged; }

  private:
    qorRolePosOpr();
    void report();

    static bool mIsSendPosChanged;
    int m_nCountdown = 3;
};

}  // namespace TOVRA
