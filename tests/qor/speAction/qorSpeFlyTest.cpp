// Battle skill names and flying text: their timing, movement and end.
#include <gtest/gtest.h>

#include "SpeActionFixture.h"
#include "engine/sprite/Sprite.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "qor/speAction/qorSpeSkill.h"

namespace speactiontest {
namespace {

// Where the watched node stood when the handler ran.
class FlyWitness : public engine::Object {
  public:
    void onEnd() {
        ++m_nCalls;
        if (m_pWatched != nullptr) m_tAt = m_pWatched->getPosition();
    }
    // Not retained here, so the test must keep the watched node alive. While it is null, onEnd
    // only counts calls.
    engine::Node* m_pWatched = nullptr;
    engine::Point m_tAt;
    int m_nCalls = 0;
};

using SpeFlyTest = SpeActionFixture;

TEST_F(SpeFlyTest, ASkillNameSlidesInStaysAndFadesOutWithinOnePointThreeSeconds) {
    qorSpeSkill* skill = qorSpeSkill::create();
    // The finished skill takes itself off its parent, and the test still reads it afterwards. This
    // hold keeps it alive until the release at the end.
    skill->retain();
    engine::Sprite* back = engine::Sprite::create("ui/skillname/00.png");
    engine::Sprite* name = engine::Sprite::create("ui/skillname/00.png");
    skill->initWithNode(back, name);
    EXPECT_EQ(skill->getMoveNode(), name);
    skill->setPosition(480, 640 - 96 - 64);
    root()->addChild(skill);
    // Positions of the name are relative to the skill: it starts 100 points below its resting
    // place and, at opacity 1 of 255, almost clear.
    EXPECT_EQ(name->getPosition(), engine::Point(0, -100));
    EXPECT_EQ(name->getOpacity(), 1);
    steps(6);  // 0.3 s
    EXPECT_NEAR(name->getPositionY(), 0, 1e-3);
    EXPECT_EQ(name->getOpacity(), 255);
    // 16 steps of 0.05 s make 0.8 s, when the fade has not yet lowered the opacity. Five more
    // reach 1.05 s, inside the fade, and the last five end it at 1.3 s.
    steps(10);  // the stay
    EXPECT_EQ(skill->getOpacity(), 255);
    steps(5);
    // The fade runs on the skill itself, so cascading has to be on for the back and the name to
    // fade with it.
    EXPECT_TRUE(skill->isCascadeOpacityEnabled());
    EXPECT_LT(skill->getOpacity(), 255);
    EXPECT_EQ(skill->getParent(), root());
    steps(5);  // 1.3 s
    EXPECT_EQ(skill->getParent(), nullptr);
    skill->release();
}

TEST_F(SpeFlyTest, ASkillNameWithoutAMoveNodeStays) {
    qorSpeSkill* skill = qorSpeSkill::create();
    skill->initWithNode(engine::Sprite::create("ui/skillname/00.png"), nullptr);
    root()->addChild(skill);
    // With no node to move, no action is started, so nothing ever takes the skill off its parent,
    // even after 5 s. The test removes it by hand.
    steps(100);
    EXPECT_EQ(skill->getParent(), root());
    EXPECT_EQ(skill->numberOfRunningActions(), 0u);
    skill->removeFromParent();
}

TEST_F(SpeFlyTest, FlyingTextRisesOneHundredTenPointsAndCallsItsHandlerAtOnePointOneSeconds) {
    FlyWitness witness;
    qorSpeFlySprite* fly = qorSpeFlySprite::create();
    fly->retain();
    witness.m_pWatched = fly;
    fly->initWithText("-1234", engine::Point(300, 200));
    fly->setQorSpeActionAniPlayHandler(&witness, speaction_selector(&FlyWitness::onEnd));
    ASSERT_EQ(fly->getChildrenCount(), 1u);
    root()->addChild(fly);
    EXPECT_EQ(fly->getOpacity(), 1);
    steps(6);
    // Half of the rise is done in the first 0.3 s: 200 + 55 = 255. The other half ends at 310.
    EXPECT_NEAR(fly->getPositionY(), 255, 1e-3);
    EXPECT_EQ(fly->getOpacity(), 255);
    steps(15);  // 1.05 s
    EXPECT_EQ(witness.m_nCalls, 0);
    EXPECT_EQ(fly->getParent(), root());
    steps(1);  // 1.1 s
    EXPECT_EQ(witness.m_nCalls, 1);
    EXPECT_NEAR(witness.m_tAt.x, 300, 1e-3);
    // The handler sees the full rise, 200 + 110 = 310, so it runs after the last movement.
    EXPECT_NEAR(witness.m_tAt.y, 310, 1e-3);
    EXPECT_EQ(fly->getParent(), nullptr);
    fly->release();

    // An image flies the same way, without a handler.
    qorSpeFlySprite* mark = qorSpeFlySprite::create();
    mark->retain();
    engine::Sprite* image = engine::Sprite::create("ui/skillname/00.png");
    mark->initWithNode(image, engine::Point(10, 20));
    EXPECT_EQ(image->getParent(), mark);
    root()->addChild(mark);
    // 22 steps of 0.05 s are the whole 1.1 s, and the image ends at 20 + 110 = 130.
    steps(22);
    EXPECT_EQ(mark->getParent(), nullptr);
    EXPECT_NEAR(mark->getPositionY(), 130, 1e-3);
    // Still the one call from the text's flight.
    EXPECT_EQ(witness.m_nCalls, 1);
    mark->release();
}

// Counts calls and its own end in class-wide counters, since it may be gone
// when they are read.
class GoneWitness : public engine::Object {
  public:
    ~GoneWitness() override { ++s_nGone; }
    void onEnd() { ++s_nCalls; }
    static int s_nCalls;
    static int s_nGone;
};
int GoneWitness::s_nCalls = 0;
int GoneWitness::s_nGone = 0;

TEST_F(SpeFlyTest, AHandlerLetGoOfMidFlightIsHeldUntilItIsCalledOrTheFlightIsCleanedUp) {
    for (bool cleanedUp : {false, true}) {
        SCOPED_TRACE(cleanedUp);
        // The counters outlive each pass, so they start again from zero.
        GoneWitness::s_nCalls = GoneWitness::s_nGone = 0;
        // The new object's first reference belongs to the test. The sprite has to take its own, or
        // the release in mid flight would destroy the handler.
        auto* handler = new GoneWitness();
        qorSpeFlySprite* fly = qorSpeFlySprite::create();
        fly->initWithText("-7", engine::Point(100, 100));
        fly->setQorSpeActionAniPlayHandler(handler, speaction_selector(&GoneWitness::onEnd));
        root()->addChild(fly);
        steps(6);
        handler->release();  // its owner lets go during the 1.1 s flight
        EXPECT_EQ(GoneWitness::s_nGone, 0);
        if (cleanedUp) fly->removeFromParent();
        // Together with the first six steps this is 1.3 s, past the end of the flight. Without the
        // clean-up the handler is called once and then let go; with it, it is let go uncalled.
        steps(20);
        EXPECT_EQ(GoneWitness::s_nCalls, cleanedUp ? 0 : 1);
        EXPECT_EQ(GoneWitness::s_nGone, 1);
    }
}

}  // namespace
}  // namespace speactiontest
