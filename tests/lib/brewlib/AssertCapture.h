// Records the precondition reports made while it lives, so tests can check
// which check failed, in which file and operation.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Assert.h"

struct CapturedAssert {
    std::string file;
    std::string function;
    std::string expression;
};

class AssertCapture {
  public:
    AssertCapture() {
        m_previous = engine::setAssertHandler(&AssertCapture::record);
        reports().clear();
    }
    ~AssertCapture() { engine::setAssertHandler(m_previous); }

    static std::vector<CapturedAssert>& reports() {
        static std::vector<CapturedAssert> s_reports;
        return s_reports;
    }
    // The expressions reported so far, in order.
    static std::vector<std::string> expressions() {
        std::vector<std::string> out;
        for (const CapturedAssert& r : reports()) {
            out.push_back(r.expression);
        }
        return out;
    }

  private:
    static void record(const engine::AssertReport& r) {
        reports().push_back({r.file, r.function, r.expression});
    }

    engine::AssertHandler m_previous;
};
