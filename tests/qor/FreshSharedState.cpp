// Every test of the program starts from the game's shared state made fresh, whatever ran before
// it in the process (tests/support/state).
#include <gtest/gtest.h>

#include "support/state/SharedState.h"

namespace {

class FreshSharedState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { testsupport::resetSharedState(); }
};

[[maybe_unused]] const bool kRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSharedState());
    return true;
}();

}  // namespace
