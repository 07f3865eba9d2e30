// The simple animation from the resources: looping until its owner removes
// it, played once then gone (with the end callback first), and files that
// make no player.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/klib/KlibAniFixture.h"
#include "ui/klib/SimpleAnimation.h"

namespace {

using KTOVRA::SimpleAnimation;

const char* const kFile = "animate/sword/sword.ani";

class EndWatcher : public engine::Object {
  public:
    void onEnd() {
        ++calls;
        hadParent = animation != nullptr && animation->getParent() != nullptr;
    }
    int calls = 0;
    bool hadParent = false;
    SimpleAnimation* animation = nullptr;
};

class SimpleAnimationTest : public klibtest::KlibAniFixture {
  protected:
    // Frames until the scene has no children, at most ten seconds' worth.
    int framesUntilGone() {
        int n = 0;
        while (scene()->getChildrenCount() > 0 && n < 600) {
            frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(SimpleAnimationTest, OnceRemovesItselfAfterTheEndCallbackLoopStays) {
    SimpleAnimation* once = SimpleAnimation::create(kFile, false);
    ASSERT_NE(once, nullptr);
    ASSERT_NE(once->getAnimatePlayer(), nullptr);
    EXPECT_EQ(once->getAnimatePlayer()->getParent(), once);
    EXPECT_EQ(once->getAnimatePlayer()->getAnimationStatus(), 0);
    scene()->addChild(once);
    const int n = framesUntilGone();
    EXPECT_GT(n, 1);
    EXPECT_LT(n, 600);

    EndWatcher& watcher = *new EndWatcher();
    SimpleAnimation* called = SimpleAnimation::create(kFile, false);
    watcher.animation = called;
    scene()->addChild(called);
    frames(3);
    called->setEndCallback(&watcher, sptanicallfunc_selector(&EndWatcher::onEnd));  // starts again
    EXPECT_EQ(framesUntilGone(), n);
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_TRUE(watcher.hadParent);  // called before it leaves

    EndWatcher& loopWatcher = *new EndWatcher();
    SimpleAnimation* loop = SimpleAnimation::create(kFile, true);
    ASSERT_NE(loop, nullptr);
    loop->setEndCallback(&loopWatcher, sptanicallfunc_selector(&EndWatcher::onEnd));  // ignored
    scene()->addChild(loop);
    frames(3 * n);
    EXPECT_EQ(loop->getParent(), scene());
    EXPECT_EQ(loop->getAnimatePlayer()->getLoop(), 1);
    EXPECT_FALSE(loop->getAnimatePlayer()->isCurrentAnimationDone());
    EXPECT_EQ(loopWatcher.calls, 0);
    loop->removeFromParent();

    // Removed by its owner before the end, or never shown: no call, nothing kept alive.
    EndWatcher& early = *new EndWatcher();
    SimpleAnimation* removed = SimpleAnimation::create(kFile, false);
    removed->setEndCallback(&early, sptanicallfunc_selector(&EndWatcher::onEnd));
    scene()->addChild(removed);
    frames(1);
    removed->removeFromParent();
    SimpleAnimation::create(kFile, false);
    frames(2 * n);
    EXPECT_EQ(early.calls, 0);
    for (EndWatcher* w : {&watcher, &loopWatcher, &early}) w->release();
}

TEST_F(SimpleAnimationTest, FilesThatMakeNoPlayer) {
    for (const char* file : {"", "animate/none/none.ani", "ui/common/tmpman.png"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(SimpleAnimation::create(file, false), nullptr);
        EXPECT_EQ(SimpleAnimation::create(file, true), nullptr);
    }
    EXPECT_EQ(SimpleAnimation::create(nullptr, true), nullptr);
}
