// The speech bubble: its size from the text and its random blinking.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Random.h"
#include "qor/base/qorUtil.h"
#include "qor/shell/ShellFixture.h"
#include "scene/qorBriefDes.h"
#include "ui/base/WidgetPictureFixture.h"

namespace shelltest {
namespace {

class qorBriefDesTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);
        engine::random::srand48(7);
    }
};

TEST_F(qorBriefDesTest, WidthIsTheTextWidthBetween120And240) {
    std::string wide;
    while (qorUtil::calcStringSize(wide.c_str(), qorUtil::getFontNameChinese(), 24).width < 500) wide += "m";
    struct {
        const char* text;
        float width;
    } cases[] = {{"", 120}, {"ab", 120}, {wide.c_str(), 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        qorBriefDes* bubble = qorBriefDes::create(c.text);
        ASSERT_NE(nullptr, bubble);
        EXPECT_FALSE(bubble->isVisible());
        EXPECT_STREQ(c.text, bubble->getText());
        EXPECT_FLOAT_EQ(c.width, bubble->getBubbleSize().width);
        EXPECT_GE(bubble->getBubbleSize().height, 32);
    }
    // The wide text wraps: its height grows with the number of frame widths it spans.
    const engine::Size line = qorUtil::calcStringSize(wide.c_str(), qorUtil::getFontNameChinese(), 24);
    EXPECT_FLOAT_EQ((line.width / 224 + 2) * line.height, qorBriefDes::create(wide.c_str())->getBubbleSize().height);
}

TEST_F(qorBriefDesTest, EachPhaseLastsOneToTwoSecondsAndDisappearFreezesIt) {
    qorBriefDes* bubble = qorBriefDes::create("hello");
    ASSERT_NE(nullptr, bubble);
    root()->addChild(bubble);
    // Record the frames at which the visibility flips, at 100 frames a second.
    std::vector<int> flips;
    bool shown = bubble->isVisible();
    for (int frame = 1; frame <= 1200; ++frame) {
        frames(1, 0.01f);
        if (bubble->isVisible() != shown) {
            shown = bubble->isVisible();
            flips.push_back(frame);
        }
    }
    ASSERT_GE(flips.size(), 6u);
    EXPECT_GE(flips[0], 100);
    EXPECT_LE(flips[0], 201);
    for (size_t i = 1; i < flips.size(); ++i) {
        EXPECT_GE(flips[i] - flips[i - 1], 99) << i;
        EXPECT_LE(flips[i] - flips[i - 1], 201) << i;
    }
    // The phases are not all alike.
    EXPECT_NE(flips[1] - flips[0], flips[2] - flips[1]);

    bubble->setIsDisappear(true);
    const bool frozen = bubble->isVisible();
    const bool blink = bubble->getBlinkFlag();
    frames(600, 0.01f);
    EXPECT_EQ(frozen, bubble->isVisible());
    EXPECT_EQ(blink, bubble->getBlinkFlag());
    bubble->setIsDisappear(false);
    frames(201, 0.01f);
    EXPECT_NE(blink, bubble->getBlinkFlag());
}

}  // namespace
}  // namespace shelltest

namespace widgettest {
namespace {

class qorBriefDesPictureTest : public WidgetPictureFixture {};

TEST_F(qorBriefDesPictureTest, TheFrameStandsCentredOnTheTailAboveTheBubblesPoint) {
    qorBriefDes* bubble = qorBriefDes::create(u8"勇士，前面的森林里有狼群出没，小心！");
    ASSERT_NE(nullptr, bubble);
    bubble->setPosition(480, 300);
    bubble->setVisible(true);
    scene()->addChild(bubble);
    bubble->stopAllActions();
    director()->setRenderingEnabled(true);
    snapshot("brief_bubble");
    const engine::Size size = bubble->getBubbleSize();
    EXPECT_FLOAT_EQ(240, size.width);
    // Inside the frame on both sides of the middle, clear outside it.
    const int top = 300 + 13 + static_cast<int>(size.height) - 4;
    // The screen is black where nothing is drawn.
    EXPECT_GT(pixel(480 - 110, top - 10).r, 40);
    EXPECT_GT(pixel(480 + 110, top - 10).r, 40);
    EXPECT_LT(pixel(480 - 130, top - 10).r, 10);
    EXPECT_LT(pixel(480 + 130, top - 10).r, 10);
    // The tail under the frame.
    EXPECT_GT(pixel(480, 305).r, 40);
    EXPECT_LT(pixel(480, 295).r, 10);
}

}  // namespace
}  // namespace widgettest
