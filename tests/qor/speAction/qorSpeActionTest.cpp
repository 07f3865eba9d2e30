// The self-removing effect nodes: animation playback, the split title and the flash.
#include <gtest/gtest.h>

#include "SpeActionFixture.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "qor/speAction/qorSpeActionAniPlay.h"
#include "qor/speAction/qorSpeActionFnR.h"
#include "qor/speAction/qorSpriteSplitRows.h"
#include "qor/sptMap/AnimatePlayer.h"

namespace speactiontest {
namespace {

// Notes whether the watched node was still on its parent when it was called back.
class EndWitness : public engine::Object {
  public:
    void onEnd() {
        ++m_nCalls;
        // Without a watched node this is false, which says nothing about any parent; tests that
        // don't set one must not read it.
        m_bOnParentAtCall = m_pWatched != nullptr && m_pWatched->getParent() != nullptr;
    }
    void onEndWith(engine::Object* object) {
        m_pObject = object;
        onEnd();
    }
    // Not retained, so the watched node must still be alive when the callback comes.
    engine::Node* m_pWatched = nullptr;
    engine::Object* m_pObject = nullptr;
    int m_nCalls = 0;
    bool m_bOnParentAtCall = false;
};

using SpeActionTest = SpeActionFixture;

// The 1.25 s are 25 frames: nothing may happen in the first 24, and the 25th brings both the
// callback and the removal. The callback runs first, while the effect still has its parent.
TEST_F(SpeActionTest, AnAnimationAfterItsDelayCallsBackThenRemovesItself) {
    // The shine effect has ten frames of one unit: 0.5 + 10 x 0.075 = 1.25 s.
    EndWitness witness;
    qorSpeActionAniPlay* effect = qorSpeActionAniPlay::create();
    // The effect leaves its parent by itself, and its parent pointer is read after that, so the
    // test holds a reference.
    effect->retain();
    witness.m_pWatched = effect;
    effect->initWithAni("animate/ztdh/ztdh.ani", 0, 1, 0.5f, &witness,
                        speaction_selector(&EndWitness::onEnd));
    root()->addChild(effect);
    // The middle of the 960x640 window, set without the test giving any position.
    EXPECT_EQ(effect->getPosition(), engine::Point(480, 320));
    steps(24);
    EXPECT_EQ(witness.m_nCalls, 0);
    EXPECT_EQ(effect->getParent(), root());
    steps(1);
    EXPECT_EQ(witness.m_nCalls, 1);
    EXPECT_TRUE(witness.m_bOnParentAtCall);
    EXPECT_EQ(effect->getParent(), nullptr);
    effect->release();

    // By object: the object comes along and the player is returned.
    EndWitness byObject;
    qorSpeActionAniPlay* hit = qorSpeActionAniPlay::create();
    byObject.m_pWatched = hit;
    engine::Node* tag = engine::Node::create();
    TOVRA::AnimatePlayer* player = hit->initWithAniByObj("animate/baoji/baoji.ani", 0, 1, 0, &byObject,
                                                         speaction_objselector(&EndWitness::onEndWith), tag);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getParent(), hit);
    root()->addChild(hit);
    // The 0.6 s are 12 frames; the 13th is to spare.
    steps(13);  // 8 x 0.075 = 0.6 s
    EXPECT_EQ(byObject.m_nCalls, 1);
    EXPECT_EQ(byObject.m_pObject, tag);
}

// A missing file must not swallow the callback, or whoever waits for the effect to end would wait
// for good. The delay of 0.2 s is 4 frames, and the fifth is to spare.
TEST_F(SpeActionTest, AMissingAnimationStillCallsBackAfterTheDelay) {
    EndWitness witness;
    qorSpeActionAniPlay* effect = qorSpeActionAniPlay::create();
    effect->initWithAni("animate/none/none.ani", 0, 1, 0.2f, &witness,
                        speaction_selector(&EndWitness::onEnd));
    root()->addChild(effect);
    steps(5);
    EXPECT_EQ(witness.m_nCalls, 1);
}

TEST_F(SpeActionTest, TheSplitHalvesSlideApartAndAreGoneAtThreeSeconds) {
    engine::Texture* texture = engine::Textures::getInstance().addImage("ui/skillname/00.png");
    ASSERT_NE(texture, nullptr);
    const float w = 200;
    qorSpriteSplitRows* title = qorSpriteSplitRows::create(texture, engine::Rect(10, 0, w, 64));
    ASSERT_NE(title, nullptr);
    title->retain();
    title->setPosition(480, 400);
    engine::Sprite* up = title->getUpSprite();
    engine::Sprite* down = title->getDownSprite();
    // The 64 high area is cut in the middle: the upper half keeps y 0 and the lower one starts at
    // 32, both with the x offset of 10.
    EXPECT_TRUE(up->getTextureRect().equals(engine::Rect(10, 0, w, 32)));
    EXPECT_TRUE(down->getTextureRect().equals(engine::Rect(10, 32, w, 32)));
    // Each half is anchored at the edge where the cut runs, so the two meet exactly at the title's
    // own position.
    EXPECT_EQ(up->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(down->getAnchorPoint(), engine::Point(0.5f, 1));
    title->setColor(engine::Color3(255, 255, 0));
    EXPECT_EQ(up->getColor(), engine::Color3(255, 255, 0));
    EXPECT_EQ(down->getColor(), engine::Color3(255, 255, 0));

    root()->addChild(title);
    steps(20);  // the pause
    EXPECT_NEAR(up->getPositionX(), 0, 0.01);
    steps(20);  // half of the slide, eased out
    // Half the window plus the whole title width, 680. The centre of the upper half ends at x -200
    // and its right edge at -100, so it is completely out of the window; the lower half does the
    // same on the right.
    const float away = 480 + w;
    // The slide is fast at first: after half its time it has covered 31/32 of the way, 658.75 of
    // 680.
    EXPECT_NEAR(up->getPositionX(), -away * (1 - 1.0f / 32), 1e-2);
    EXPECT_NEAR(down->getPositionX(), away * (1 - 1.0f / 32), 1e-2);
    // That makes 59 frames, 2.95 s, with the title still in place. Frame 60 finishes the slide and
    // removes it.
    steps(19);
    EXPECT_EQ(title->getParent(), root());
    steps(1);
    EXPECT_EQ(title->getParent(), nullptr);
    EXPECT_FLOAT_EQ(up->getPositionX(), -away);
    title->release();
    EXPECT_EQ(qorSpriteSplitRows::create(nullptr, engine::Rect(0, 0, 8, 8)), nullptr);
}

TEST_F(SpeActionTest, TheFlashGrowsAtTheCentreThenCallsBackAndClearsItsFlag) {
    EndWitness witness;
    qorSpeActionFnR* flash = qorSpeActionFnR::create();
    witness.m_pWatched = flash;
    // The flag is up as soon as the node is created, before it has a callback or a parent.
    EXPECT_TRUE(qorSpeActionFnR::getIsShowing());
    flash->initWithFunc(&witness, speaction_selector(&EndWitness::onEnd));
    root()->addChild(flash);
    EXPECT_EQ(flash->getPosition(), engine::Point(480, 320));
    ASSERT_EQ(flash->getChildrenCount(), 1u);
    engine::Node* glow = flash->getChildren()[0];
    // Scale 0 keeps the glow invisible until the first frame. It reaches 4 after 8 frames (0.4 s),
    // and the callback has come after 16 (0.8 s).
    EXPECT_FLOAT_EQ(glow->getScale(), 0);
    steps(8);
    EXPECT_FLOAT_EQ(glow->getScale(), 4);
    steps(8);
    EXPECT_EQ(witness.m_nCalls, 1);
    EXPECT_TRUE(witness.m_bOnParentAtCall);
    steps(1);  // released with the frame's pool
    EXPECT_FALSE(qorSpeActionFnR::getIsShowing());
}

}  // namespace
}  // namespace speactiontest
