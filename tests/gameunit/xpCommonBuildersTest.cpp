// The small builders of xpCommon: the cool-down fee, the count badge, the
// battle-ring animation and the flying notice.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/xpCommon.h"
#include "qor/shell/ShellFixture.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "qor/sptMap/AnimatePlayer.h"

namespace {

class xpCommonBuildersTest : public shelltest::ShellFixture {
  protected:
    // With rendering off, frames still advance the actions, which the flight test needs, but
    // nothing is drawn.
    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);
    }
};

// The length is tested first because the subtraction is unsigned: with a tail longer than the text
// it would wrap, and compare() would throw out_of_range.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(xpCommonBuildersTest, ClearFeeChargesEveryStartedUnit) {
    struct Case {
        int remaining, unit, fee, expected;
    };
    // The time is rounded up to whole units and then multiplied by the fee: 61 over 60 is 2 units,
    // times 5 is 10, and 250 over 60 is 5 units, times 2 is 10. INT_MIN over -1 doesn't fit an
    // int, so the unit has to be tested before dividing. INT_MAX times 3 is held at INT_MAX.
    const Case cases[] = {
        {0, 60, 5, 0}, {61, 60, 5, 10}, {120, 60, 5, 10}, {250, 60, 2, 10}, {59, 60, 7, 7},
        // A unit of 0 or below gives no price, never a negative one.
        {100, 0, 5, xpCommon::kNoClearFee}, {360, -60, 1, xpCommon::kNoClearFee},
        {INT_MIN, -1, 1, xpCommon::kNoClearFee},
        // A negative time or fee costs nothing.
        {-61, 60, 5, 0}, {120, 60, -5, 0},
        // A product that leaves int32 stays within it.
        {INT_MAX, 1, 3, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remaining) + " / " + std::to_string(c.unit) + " x " + std::to_string(c.fee));
        EXPECT_EQ(xpCommon::getClearFee(c.remaining, c.unit, c.fee), c.expected);
    }
}

TEST_F(xpCommonBuildersTest, CountBadgeShowsTheCountUpToNine) {
    for (int count : {1, 9, 10, 300}) {
        SCOPED_TRACE(count);
        // The cast tells the two results apart: a count above 0 gives a sprite, 0 or below a plain
        // node.
        engine::Sprite* badge = dynamic_cast<engine::Sprite*>(xpCommon::createItemMarkNumNode(count));
        ASSERT_NE(badge, nullptr);
        ASSERT_EQ(badge->getChildrenCount(), 1u);
        engine::TtfLabel* label = dynamic_cast<engine::TtfLabel*>(badge->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        // From 10 on the label shows the letter "n" instead of digits, so the text stays one
        // character wide.
        EXPECT_EQ(std::string(label->getString()), count > 9 ? std::string("n") : std::to_string(count));
        EXPECT_EQ(label->getFontSize(), 18);
        const engine::Size size = badge->getContentSize();
        EXPECT_EQ(label->getPosition(), engine::Point(size.width / 2, size.height / 2 + 3));
    }
    for (int count : {0, -4}) {
        engine::Node* empty = xpCommon::createItemMarkNumNode(count);
        // No count gives an empty node rather than null, so callers can add the result without a
        // test.
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(empty), nullptr);
        EXPECT_EQ(empty->getChildrenCount(), 0u);
    }
}

TEST_F(xpCommonBuildersTest, BattleRingFileByState) {
    struct Case {
        int state;
        bool ring;
        const char* file;
    };
    // States 5 and 0 have files of their own, 02 and 03; the others tried here, 7, 3 and -1, fall
    // back to 01. The flag picks the family of files, zhanquan or zhanwei.
    const Case cases[] = {
        {7, true, "animate/zhanquan01/zhanquan01.ani"},  {5, true, "animate/zhanquan02/zhanquan02.ani"},
        {0, true, "animate/zhanquan03/zhanquan03.ani"},  {3, true, "animate/zhanquan01/zhanquan01.ani"},
        {5, false, "animate/zhanwei02/zhanwei02.ani"},   {0, false, "animate/zhanwei03/zhanwei03.ani"},
        {-1, false, "animate/zhanwei01/zhanwei01.ani"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        TOVRA::AnimatePlayer* player = xpCommon::createBattleCyleAni(c.state, c.ring);
        ASSERT_NE(player, nullptr);
        // Only the ending is compared, so the path may have a resource folder in front.
        EXPECT_TRUE(endsWith(player->getPath(), c.file)) << player->getPath();
        EXPECT_EQ(player->getAnimateIndex(), 0);
    }
}

// Derives from engine::Object because the callback is a member function pointer cast to
// SEL_SpeActionFunc, called on an object of that base.
class FlightEnd : public engine::Object {
  public:
    void onEnd() { ++m_nEnds; }
    int m_nEnds = 0;
};

TEST_F(xpCommonBuildersTest, AFlyingNoticeStartsAtTheWindowCentreOnTheRootLayer) {
    engine::Node* content = engine::Node::create();
    // Lives on the stack, so the flight has to end before the test returns; otherwise the callback
    // would reach a dead object.
    FlightEnd end;
    xpCommon::addMutilDisplayNode(content, &end, static_cast<SEL_SpeActionFunc>(&FlightEnd::onEnd));
    // The content is not put on the root layer itself: a fly sprite is made around it, and that
    // sprite is what moves.
    qorSpeFlySprite* fly = dynamic_cast<qorSpeFlySprite*>(content->getParent());
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->getParent(), root());
    EXPECT_EQ(fly->getPosition(), engine::Point(480, 320));
    // Stops at the first call of onEnd(), with 600 frames as the limit for a flight that never
    // ends.
    for (int i = 0; i < 600 && end.m_nEnds == 0; ++i) frames(1);
    EXPECT_EQ(end.m_nEnds, 1);
    // The fly sprite has to remove itself by the time it reports its end, or notices would pile up
    // on the root layer.
    for (engine::Node* child : root()->getChildren()) EXPECT_EQ(dynamic_cast<qorSpeFlySprite*>(child), nullptr);
    xpCommon::addMutilDisplayNode(nullptr, &end, nullptr);  // nothing to fly
}

}  // namespace
