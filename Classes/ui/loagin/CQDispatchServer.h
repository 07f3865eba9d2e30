// A dispatch server's state (0 when made).
#pragma once

#include "engine/base/Object.h"

class CQDispatchServer : public engine::Object {
  public:
    // Autoreleased.
    static CQDispatchServer* create();

    virtual int getServerState() const { return m_nServerState; }
    virtual void setServerState(int state) { m_nServerState = state; }

  private:
    int m_nServerState = 0;
};
