#include <gtest/gtest.h>

#include "engine/sprite/Sprite.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiProgessBar.h"

namespace {

class Owner : public engine::Object {
  public:
    void onDone() { ++m_nCalls; }
    int m_nCalls = 0;
};

class qorUiProgessBarTest : public widgettest::WidgetPictureFixture {
  protected:
    void SetUp() override {
        WidgetPictureFixture::SetUp();
        m_pOwner = new Owner();
    }
    void TearDown() override {
        m_pOwner->release();
        WidgetPictureFixture::TearDown();
    }
    // The loading screen's bar: a 282 frame with a 280 filling 1 px in.
    static qorUiProgessBar* loadingBar() {
        qorUiProgessBar* bar = qorUiProgessBar::create();
        if (bar == nullptr) return nullptr;
        if (!bar->initWith("ui/loading/ui_loading03_282x27.png", 282, "ui/loading/ui_loading01_280x25.png",
                           280, engine::Point(1, 0)))
            return nullptr;
        return bar;
    }
    float barLength(qorUiProgessBar* bar) const { return bar->getBar()->getContentSize().width; }

    Owner* m_pOwner = nullptr;
};

}  // namespace

TEST_F(qorUiProgessBarTest, PercentSetsTheFillingAndMovesTheEndEffect) {
    qorUiProgessBar* bar = loadingBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 100.0f);
    EXPECT_EQ(barLength(bar), 280.0f) << "fresh bars are full";
    EXPECT_EQ(bar->getBackground()->getPosition(), engine::Point(-141, 0));
    EXPECT_EQ(bar->getBar()->getPosition(), engine::Point(-140, 0));
    EXPECT_EQ(bar->getBarBoundingBox(), engine::Rect(-141, -13.5f, 282, 27));
    EXPECT_EQ(bar->getRunMode(), qorUiProgessBar::kRunNone);

    bar->setEndEffect(fixture("ui/bar_end_12x30.png").c_str());
    ASSERT_NE(bar->getEndEffect(), nullptr);
    EXPECT_EQ(bar->getEndEffect()->getPosition(), engine::Point(140, 0));
    bar->setPercent(50);
    EXPECT_EQ(barLength(bar), 140.0f);
    EXPECT_EQ(bar->getEndEffect()->getPosition(), engine::Point(0, 0)) << "the filling's right end";
    bar->setPercent(104);
    EXPECT_EQ(bar->getPercent(), 104.0f) << "not clamped";
    EXPECT_FLOAT_EQ(barLength(bar), 291.2f);

    engine::Sprite* old = bar->getEndEffect();
    bar->setEndEffect(nullptr);
    EXPECT_EQ(bar->getEndEffect(), nullptr);
    EXPECT_EQ(old->getParent(), nullptr) << "the old effect left the bar";
    bar->setEndEffect("ui/none.png");
    EXPECT_EQ(bar->getEndEffect(), nullptr);

    qorUiProgessBar* broken = qorUiProgessBar::create();
    EXPECT_FALSE(
        broken->initWith("ui/none.png", 10, "ui/loading/ui_loading01_280x25.png", 10, engine::Point()));
    broken->setPercent(30);  // no bar: stored only
    EXPECT_EQ(broken->getPercent(), 30.0f);
}

TEST_F(qorUiProgessBarTest, PictureOfAHalfFullLoadingBar) {
    qorUiProgessBar* bar = loadingBar();
    ASSERT_NE(bar, nullptr);
    bar->setEndEffect(fixture("ui/bar_end_12x30.png").c_str());
    bar->setPercent(50);
    bar->setPosition(480, 320);
    scene()->addChild(bar);
    snapshot("progress_bar_half");
    // Filling from 340 to 480 over the trough, which runs on to 621.
    const engine::Color4 trough(30, 24, 20, 255);
    EXPECT_EQ(pixel(400, 320).r, 250) << "filling";
    EXPECT_EQ(pixel(560, 320), trough) << "empty trough";
    EXPECT_EQ(pixel(340, 320), engine::Color4(150, 60, 0, 255)) << "the filling's dark left end, squeezed";
    EXPECT_EQ(pixel(341, 320).r, 250);
    EXPECT_EQ(pixel(339, 320), engine::Color4(170, 150, 110, 255)) << "the frame's left border";
    EXPECT_EQ(pixel(620, 320), engine::Color4(170, 150, 110, 255)) << "the frame's mirrored right border";
    EXPECT_GT(pixel(480, 320).g, 200) << "the end effect over the filling's end";
}

TEST_F(qorUiProgessBarTest, FakeAutoRunSlowsDownAndNeverCallsBack) {
    qorUiProgessBar* bar = loadingBar();
    ASSERT_NE(bar, nullptr);
    bar->setIsAutoRun(true);
    bar->setTarget(m_pOwner);
    bar->setSelector(progressbar_selector(&Owner::onDone));
    bar->setPercent(0);
    scene()->addChild(bar);
    struct Step {
        int update;
        float percent;
    };
    const Step steps[] = {{1, 1},        {51, 51},      {52, 51.5f},   {100, 75.5f},
                          {101, 75.75f}, {197, 99.75f}, {198, 100.0f}, {260, 100.0f}};
    int done = 0;
    for (const Step& s : steps) {
        frames(s.update - done);
        done = s.update;
        EXPECT_EQ(bar->getPercent(), s.percent) << "update " << s.update;
    }
    EXPECT_EQ(barLength(bar), 280.0f);
    EXPECT_EQ(m_pOwner->m_nCalls, 0);
}

TEST_F(qorUiProgessBarTest, RunTo100AddsEightAFrameAndCallsBackOnce) {
    qorUiProgessBar* bar = loadingBar();
    ASSERT_NE(bar, nullptr);
    bar->setIsAutoRun(true);  // chosen before entering, as loading screens do
    bar->setPercent(0);
    scene()->addChild(bar);
    frames(10);
    EXPECT_EQ(bar->getPercent(), 10.0f);
    bar->setAutoRunTo100(m_pOwner, progressbar_selector(&Owner::onDone));
    EXPECT_EQ(m_pOwner->m_nCalls, 0);
    frames(1);
    EXPECT_EQ(bar->getPercent(), 18.0f);
    frames(10);
    EXPECT_EQ(bar->getPercent(), 98.0f);
    EXPECT_EQ(m_pOwner->m_nCalls, 0);
    frames(1);
    EXPECT_EQ(bar->getPercent(), 100.0f);
    EXPECT_EQ(m_pOwner->m_nCalls, 1);
    EXPECT_EQ(bar->getTarget(), nullptr) << "the target is let go";
    bar->setPercent(90);
    frames(3);
    EXPECT_EQ(bar->getPercent(), 100.0f);
    EXPECT_EQ(m_pOwner->m_nCalls, 1) << "a second completion calls nothing";

    // Already full: at once, and only once.
    qorUiProgessBar* full = loadingBar();
    ASSERT_NE(full, nullptr);
    full->setAutoRunTo100(m_pOwner, progressbar_selector(&Owner::onDone));
    EXPECT_EQ(m_pOwner->m_nCalls, 2);
    full->doCallBackFunc();
    EXPECT_EQ(m_pOwner->m_nCalls, 2);
}

TEST_F(qorUiProgessBarTest, DurationRunFillsOverTimeAndDestroyDropsTheCallback) {
    qorUiProgessBar* bar = loadingBar();
    ASSERT_NE(bar, nullptr);
    bar->setPercent(0);
    bar->setIsDurationRun(1.0f, m_pOwner, progressbar_selector(&Owner::onDone));
    scene()->addChild(bar);
    seconds(0.5f);
    EXPECT_NEAR(bar->getPercent(), 50.0f, 0.01f);
    EXPECT_NEAR(barLength(bar), 140.0f, 0.1f);
    seconds(0.5f);
    EXPECT_NEAR(bar->getPercent(), 100.0f, 0.01f);
    EXPECT_EQ(m_pOwner->m_nCalls, 1);
    seconds(1.0f);
    EXPECT_EQ(m_pOwner->m_nCalls, 1);

    qorUiProgessBar* left = loadingBar();
    ASSERT_NE(left, nullptr);
    left->setPercent(0);
    left->setIsDurationRun(0.5f, m_pOwner, progressbar_selector(&Owner::onDone));
    scene()->addChild(left);
    seconds(0.25f);
    left->destroy();
    seconds(0.5f);
    EXPECT_NEAR(left->getPercent(), 100.0f, 0.01f) << "the bar still fills";
    EXPECT_EQ(m_pOwner->m_nCalls, 1) << "but calls nobody";

    // A zero duration is over at the first update, not a percent of 0 / 0.
    qorUiProgessBar* instant = loadingBar();
    ASSERT_NE(instant, nullptr);
    instant->setPercent(0);
    instant->setIsDurationRun(0, m_pOwner, progressbar_selector(&Owner::onDone));
    scene()->addChild(instant);
    frames(1);
    EXPECT_EQ(instant->getPercent(), 100.0f);
    EXPECT_EQ(m_pOwner->m_nCalls, 2);
}

TEST_F(qorUiProgessBarTest, ModeChosenInTheSceneWaitsForTheNextEntry) {
    qorUiProgessBar* bar = loadingBar();
    ASSERT_NE(bar, nullptr);
    bar->setPercent(0);
    scene()->addChild(bar);
    bar->setIsAutoRun(true);
    frames(5);
    EXPECT_EQ(bar->getPercent(), 0.0f);
    bar->retain();
    bar->removeFromParentAndCleanup(false);
    scene()->addChild(bar);
    bar->release();
    frames(5);
    EXPECT_EQ(bar->getPercent(), 5.0f);
}
