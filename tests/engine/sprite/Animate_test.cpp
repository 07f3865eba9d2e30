/*
 * Plays frame animations on a sprite and checks which frame is visible after each step, including
 * the end of a run, looping and reversal. The fixture cuts a strip into four sprite frames, runs a
 * scene with rendering switched off and advances it by explicit time steps. Each sample is taken
 * after a step, so the first one shows the state at dt, not at 0.
 */
#include "engine/sprite/Animate.h"

#include <gtest/gtest.h>

#include "../render/VisualTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationFrame.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Textures.h"

using namespace engine;

namespace {

class AnimateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::getInstance().useManualTime();
        Director::getInstance()->reset();
        Director::getInstance()->setRenderingEnabled(false);
        m_pScene = Scene::create();
        Director::getInstance()->runWithScene(m_pScene);
        Files::getInstance().setResourceRoot(m_dir.path());
        visualtest::writeSolidPng(m_dir.file("strip.png"), 40, 10, Color4(9, 9, 9, 255));
        Texture* t = Textures::getInstance().addImage("strip.png");
        for (int i = 0; i < 4; ++i) {
            m_vFrames.push_back(SpriteFrame::create(t, Rect(float(i * 10), 0, 10, 10)));
            // The vector holds plain pointers, so the fixture takes its own references and gives
            // them back in TearDown.
            m_vFrames.back()->retain();
        }
        // Starts on frame 3, which the animation does not use, so a result of 3 means that no
        // animation frame was applied.
        m_pSprite = Sprite::createWithSpriteFrame(m_vFrames[3]);
        m_pScene->addChild(m_pSprite);
    }
    void TearDown() override {
        // The director is shared with other tests, so its scene goes and rendering is switched
        // back on. Pooled objects are drained before the frames and textures they may use.
        Director::getInstance()->reset();
        Director::getInstance()->setRenderingEnabled(true);
        PoolManager::drainMainPool();
        for (SpriteFrame* f : m_vFrames) f->release();
        Textures::getInstance().removeAllTextures();
    }
    // Units 1, 1, 2 at 0.1 s a unit: frames start at 0, 0.1 and 0.2; 0.4 s in all.
    Animation* animation(unsigned int loops = 1) {
        return Animation::create(
            {AnimationFrame::create(m_vFrames[0], 1), AnimationFrame::create(m_vFrames[1], 1),
             AnimationFrame::create(m_vFrames[2], 2)},
            0.1f, loops);
    }
    int shown() const {
        for (size_t i = 0; i < m_vFrames.size(); ++i)
            if (m_pSprite->isFrameDisplayed(m_vFrames[i])) return int(i);
        return -1;
    }
    std::vector<int> play(Action* a, int steps, float dt) {
        m_pSprite->runAction(a);
        std::vector<int> seen;
        for (int i = 0; i < steps; ++i) {
            Director::getInstance()->stepFrame(dt);
            seen.push_back(shown());
        }
        return seen;
    }

    visualtest::TempDir m_dir;
    Scene* m_pScene = nullptr;
    Sprite* m_pSprite = nullptr;
    std::vector<SpriteFrame*> m_vFrames;
};

}  // namespace

TEST_F(AnimateTest, FramesShowFromTheirCumulativeStartAndTheLastStays) {
    Animation* anim = animation();
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.4f);
    Animate* a = Animate::create(anim);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    EXPECT_EQ(play(a, 6, 0.05f), (std::vector<int>{0, 1, 1, 2, 2, 2}));
    // Keeps the action alive past its end so that isDone can still be asked. Six steps have
    // reached 0.3 s; the next two reach 0.35 s, not done, and 0.4 s, done.
    a->retain();
    Director::getInstance()->stepFrame(0.05f);
    EXPECT_FALSE(a->isDone());
    Director::getInstance()->stepFrame(0.05f);
    EXPECT_TRUE(a->isDone());
    a->release();
    EXPECT_EQ(shown(), 2);
}

TEST_F(AnimateTest, LoopsMultiplyTheDurationAndReversePlaysBackwards) {
    Animate* looped = Animate::create(animation(2));
    EXPECT_FLOAT_EQ(looped->getDuration(), 0.8f);
    // The second loop starts at 0.4 s, which shows frame 0 again. At 0.8 s the action ends and
    // holds frame 2 instead of wrapping round to 0.
    EXPECT_EQ(play(looped, 8, 0.1f), (std::vector<int>{1, 2, 2, 0, 1, 2, 2, 2}));
    // The looped action has run its full 0.8 s by now, so it no longer sets frames on the same
    // sprite.
    Animate* back = Animate::create(animation())->reverse();
    ASSERT_NE(back, nullptr);
    // Reversed: frame 2 (two units) from 0, frame 1 from 0.2 s, frame 0 from 0.3 s.
    EXPECT_EQ(play(back, 4, 0.1f), (std::vector<int>{2, 1, 0, 0}));
}
