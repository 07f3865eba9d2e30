// The rain preset: its parameters, and an emitter that stays where the window
// put it when it was made.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Surface.h"
#include "qor/base/NoticeFixture.h"
#include "ui/guild/XPParticleRain.h"

namespace {

// Creates the rain emitter against a known design size and reads its parameters back through the
// getters. The size lives in the surface singleton, so the first test sets it before create(),
// which derives the position and spread from it. The second test sets no size, since it checks
// only the count and the speed.
class XPParticleRainTest : public noticetest::NoticeFixture {};

TEST_F(XPParticleRainTest, FiveHundredLightBlueDropsFromTheTopCentreForEver) {
    director()->setOpenSurface(engine::Surface::getInstance());
    engine::Surface::getInstance()->setDesignResolutionSize(960, 640);
    XPParticleRain* rain = XPParticleRain::create();
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->getTotalParticles(), 500u);
    // Twenty drops a second, each living 4.5 seconds, keep about 90 in the air, well below the 500
    // the emitter has room for.
    EXPECT_FLOAT_EQ(rain->getEmissionRate(), 20);
    EXPECT_FLOAT_EQ(rain->getDuration(), -1);
    EXPECT_TRUE(rain->isActive());
    EXPECT_EQ(rain->getEmitterMode(), engine::Particles::EmitterMode::Gravity);
    EXPECT_EQ(rain->getGravity(), engine::Point(10, -10));
    EXPECT_FLOAT_EQ(rain->getRadialAccel(), 0);
    EXPECT_FLOAT_EQ(rain->getRadialAccelVar(), 1);
    EXPECT_FLOAT_EQ(rain->getTangentialAccel(), 0);
    EXPECT_FLOAT_EQ(rain->getTangentialAccelVar(), 1);
    EXPECT_FLOAT_EQ(rain->getSpeed(), 130);
    EXPECT_FLOAT_EQ(rain->getSpeedVar(), 30);
    EXPECT_FLOAT_EQ(rain->getAngle(), -90);
    EXPECT_FLOAT_EQ(rain->getAngleVar(), 5);
    EXPECT_EQ(rain->getPosition(), engine::Point(480, 640));
    // The spread is half the width to either side: 480 plus or minus 480 covers x from 0 to 960,
    // and every drop starts at the same height.
    EXPECT_EQ(rain->getPosVar(), engine::Point(480, 0));
    EXPECT_FLOAT_EQ(rain->getLife(), 4.5f);
    EXPECT_FLOAT_EQ(rain->getLifeVar(), 0);
    EXPECT_FLOAT_EQ(rain->getStartSize(), 8);
    EXPECT_FLOAT_EQ(rain->getStartSizeVar(), 3);
    EXPECT_FLOAT_EQ(rain->getEndSize(), engine::Particles::kStartSizeEqualToEndSize);
    EXPECT_FLOAT_EQ(rain->getStartColor().b, 1.0f);
    EXPECT_FLOAT_EQ(rain->getStartColor().a, 1.0f);
    EXPECT_FLOAT_EQ(rain->getEndColor().g, 0.8f);
    EXPECT_FLOAT_EQ(rain->getEndColor().a, 0.5f);
    EXPECT_FLOAT_EQ(rain->getStartColorVar().a, 0);
    EXPECT_FALSE(rain->isBlendAdditive());
    EXPECT_EQ(rain->getTexture(), nullptr);

    // A wider window later leaves it where it was; a new one takes the new top centre.
    engine::Surface::getInstance()->setDesignResolutionSize(1136, 640);
    EXPECT_EQ(rain->getPosition(), engine::Point(480, 640));
    // Half of the new width: 1136 / 2 = 568.
    EXPECT_EQ(XPParticleRain::create()->getPosition(), engine::Point(568, 640));
}

TEST_F(XPParticleRainTest, AnotherCountKeepsTheRain) {
    // Made with new, so the test holds the reference itself and gives it up with release() at the
    // end.
    XPParticleRain* rain = new XPParticleRain();
    ASSERT_TRUE(rain->initWithTotalParticles(40));
    EXPECT_EQ(rain->getTotalParticles(), 40u);
    EXPECT_FLOAT_EQ(rain->getSpeed(), 130);
    rain->release();
}

}  // namespace
