// A scope guard for the handlers a test registers with the network manager.
#pragma once

#include "engine/base/Object.h"
#include "net/socket/qorNetConnect.h"

namespace nettest {

// Takes every handler of the target out of the network manager when the
// scope ends, also when a failed assertion ends the test early: a handler
// left behind points at a dead object in the next test of the process.
class HandlersOf {
  public:
    explicit HandlersOf(engine::Object* target) : m_pTarget(target) {}
    ~HandlersOf() { qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(m_pTarget); }
    HandlersOf(const HandlersOf&) = delete;
    HandlersOf& operator=(const HandlersOf&) = delete;

  private:
    engine::Object* m_pTarget;
};

}  // namespace nettest
