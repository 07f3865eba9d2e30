// One game server as the client knows it. Only the state the root layer's
// re-login reads is here so far.
#pragma once

#include "engine/base/Object.h"

class CQDataServerList : public engine::Object {
  public:
    // Autoreleased; state 0.
    static CQDataServerList* create();

    int getServerState() const { return m_nServerState; }
    void setServerState(int state) { m_nServerState = state; }

  private:
    int m_nServerState = 0;
};
