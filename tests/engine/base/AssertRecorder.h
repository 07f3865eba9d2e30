// Counts assertion reports while it exists (engine base tests).
#pragma once

#include "engine/base/Assert.h"

namespace enginetest {

class AssertRecorder {
  public:
    AssertRecorder() : m_pOld(engine::setAssertHandler(&AssertRecorder::record)) { s_nCount = 0; }
    ~AssertRecorder() { engine::setAssertHandler(m_pOld); }
    int count() const { return s_nCount; }

  private:
    static void record(const engine::AssertReport&) { ++s_nCount; }
    static inline int s_nCount = 0;
    engine::AssertHandler m_pOld;
};

}  // namespace enginetest
