// The rolling battle-power number: which columns roll, when, and what the
// window of a column lets through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "WidgetDrawFixture.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "ui/base/xpBattlePowerFontNode.h"
#include "ui/base/xpBattlePowerFontSingle.h"

namespace {

const char* const kFont = "ui/fnt_font/shuzi08.fnt";

// The fixture puts rows into a drawn scene and reads them back as container offsets and as pixels
// of the last frame. Time moves only through frames(), sixty to the second, so the frame counts in
// the tests are exact times: 18 frames are 0.3 s. Index 0 is the leftmost column, the highest
// digit or the minus sign.
class xpBattlePowerFontNodeTest : public widgettest::WidgetDrawFixture {
  protected:
    xpBattlePowerFontNode* row(int number) {
        xpBattlePowerFontNode* node = xpBattlePowerFontNode::create(number, kFont);
        EXPECT_NE(node, nullptr);
        node->setPosition(100, 100);
        scene()->addChild(node);
        return node;
    }
    static xpBattlePowerFontSingle* column(xpBattlePowerFontNode* node, int i) {
        return static_cast<xpBattlePowerFontSingle*>(node->getColumns()->objectAtIndex(i));
    }
    static int columns(xpBattlePowerFontNode* node) { return static_cast<int>(node->getColumns()->count()); }
    static float containerY(xpBattlePowerFontNode* node, int i) {
        return column(node, i)->getContainer()->getPositionY();
    }
    // Where the container rests when the window shows the second copy of digit.
    static float restY(xpBattlePowerFontNode* node, int i, int digit) {
        // The labels carry tags 0 to 19, two runs of 0 to 9, so digit + 10 picks the copy in the
        // second run. The container moves opposite to the label it shows: if that label sits at y
        // 221, the container must stand at -221 to bring it to the window's origin.
        return -column(node, i)->getContainer()->getChildByTag(digit + 10)->getPositionY();
    }
    // A running action on the container is the sign of a roll. The check reads no position, so it
    // already holds right after setNum, before a frame has passed.
    static bool rolling(xpBattlePowerFontNode* node, int i) {
        return column(node, i)->getContainer()->numberOfRunningActions() > 0;
    }
    // Every column resting on the digits of the text (a minus sign on 0).
    void expectResting(xpBattlePowerFontNode* node, const std::string& digits) {
        // A failed ASSERT leaves this helper, not the calling test. It stands first so that the
        // loop below cannot index past the end of the text when the column count is wrong.
        ASSERT_EQ(columns(node), static_cast<int>(digits.size()));
        for (int i = 0; i < columns(node); ++i) {
            const int digit = digits[i] == '-' ? 0 : digits[i] - '0';
            EXPECT_FLOAT_EQ(containerY(node, i), restY(node, i, digit)) << "column " << i;
        }
    }
    // Pixels drawn outside the row's box (and the extra point of the last window).
    int litPixelsOutside(xpBattlePowerFontNode* node) {
        // This is the frame drawn last, so callers must run frames() after a change before they
        // count pixels.
        const engine::Frame& frame = engine::Renderer::instance().frame();
        const engine::Rect box = node->boundingBox();
        int lit = 0;
        for (int y = 0; y < frame.getHeight(); ++y)
            for (int x = 0; x < frame.getWidth(); ++x) {
                const float sceneY = static_cast<float>(y);
                // With a box from x 100 to 150, columns 100 up to and including 150 count as
                // inside: the + 1 admits the extra point that a window gains on its far sides.
                const bool inside = x >= box.getMinX() && x < box.getMaxX() + 1 && sceneY >= box.getMinY() &&
                                    sceneY < box.getMaxY() + 1;
                if (!inside && !(frame.readPixel(x, y) == kBlack)) ++lit;
            }
        return lit;
    }
    // Pictures are written only when the environment variable is set; no expectation depends on
    // them.
    void savePicture(const std::string& name) {
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
    }
};

TEST_F(xpBattlePowerFontNodeTest, ColumnStacksTwoCopiesOfTheDigitsAndShowsZeroUntilPlaced) {
    xpBattlePowerFontSingle* single = xpBattlePowerFontSingle::create("7", kFont);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getCurrentDigit(), 7);
    engine::Node* container = single->getContainer();
    ASSERT_EQ(container->getChildrenCount(), 20u);
    float y = 0;
    for (int i = 0; i < 20; ++i) {
        engine::Node* label = container->getChildByTag(i);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::string(dynamic_cast<engine::BitmapFontLabel*>(label)->getString()),
                  std::to_string(i % 10));
        EXPECT_FLOAT_EQ(label->getPositionY(), y) << i;
        // The running offset is cut to a whole number after each label, not once at the end. With
        // labels 20.5 high it goes 0, 25, 50, while multiplying 25.5 by the index would give 51
        // for the third and miss the real position.
        y = static_cast<float>(static_cast<int>(y + label->getContentSize().height + 5));
    }
    // The column was created for 7 and reports 7, yet its container is still at the origin where
    // the first "0" lies. Knowing the digit and showing it are separate steps; the roll does the
    // second.
    EXPECT_FLOAT_EQ(container->getPositionY(), 0);
    const engine::Size seven = container->getChildByTag(7)->getContentSize();
    EXPECT_FLOAT_EQ(single->getClipSize().width, seven.width);
    EXPECT_FLOAT_EQ(single->getContentSize().height, seven.height);
    single->setNumSize("3");  // the window grows by a point each way; nothing moves
    EXPECT_FLOAT_EQ(single->getClipSize().height, container->getChildByTag(3)->getContentSize().height + 1);
    EXPECT_FLOAT_EQ(container->getPositionY(), 0);
    EXPECT_EQ(xpBattlePowerFontSingle::create("1", "ui/fnt_font/missing.fnt"), nullptr);
}

TEST_F(xpBattlePowerFontNodeTest, FirstNumberRollsEveryColumnToItsSecondCopy) {
    struct Case {
        int number;
        const char* digits;
    };
    // Zero must still give one column, and the minus sign takes a column of its own, so -5 has
    // two.
    const Case cases[] = {{0, "0"}, {7, "7"}, {1234, "1234"}, {-5, "-5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        xpBattlePowerFontNode* node = row(c.number);
        // Checked before any frame has run: a new row counts as moving from its creation, the
        // number 0 included.
        EXPECT_FALSE(node->getMoveDone());
        frames(60 * 3);
        EXPECT_TRUE(node->getMoveDone());
        expectResting(node, c.digits);
        float width = 0;
        for (int i = 0; i < columns(node); ++i) {
            EXPECT_FLOAT_EQ(column(node, i)->getPositionX(), width);
            // Positions add up the whole-number part of the widths. Columns 14.6 and 12.2 wide
            // would stand at 0 and 14 and give a row width of 26, so summing the floats first
            // would not match.
            width += static_cast<int>(column(node, i)->getContentSize().width);
        }
        EXPECT_FLOAT_EQ(node->getContentSize().width, width);
        node->removeFromParent();
    }
}

TEST_F(xpBattlePowerFontNodeTest, SameLengthChangeRollsFromTheFirstDifferentDigit) {
    xpBattlePowerFontNode* node = row(1234);
    frames(60 * 3);
    const float tensBefore = containerY(node, 2);
    node->setNum(1299);
    // 1234 and 1299 agree in their first two digits, so the tens at index 2 are the leftmost
    // column to change. The lead column starts last and therefore ends last, which makes it the
    // one that decides when the whole move is done.
    EXPECT_EQ(node->getLeadColumn(), column(node, 2));
    EXPECT_FALSE(rolling(node, 0));
    EXPECT_FALSE(rolling(node, 1));
    EXPECT_FLOAT_EQ(containerY(node, 0), restY(node, 0, 1));
    EXPECT_FLOAT_EQ(containerY(node, 1), restY(node, 1, 2));
    frames(1);
    // One frame after the change the units have left the "4" they rested on and are between the
    // start of the stack at 0 and the second "9", which lies at a negative offset.
    EXPECT_GT(containerY(node, 3), restY(node, 3, 9));  // the units are on their way
    EXPECT_LT(containerY(node, 3), 0);
    // 17 frames are 0.283 s, just short of the 0.3 s by which the tens start after the units. Two
    // more make 0.317 s, just past it.
    frames(16);  // 17 frames: the tens still wait
    EXPECT_FLOAT_EQ(containerY(node, 2), tensBefore);
    frames(2);  // 0.3 s passed: they jumped to "0" and roll
    EXPECT_GT(containerY(node, 2), tensBefore);
    // 1 + 16 + 2 frames are behind, so this reaches frame 89. Frame 90 is 1.5 s: the wait of 0.3 s
    // and a roll of 1.2 s.
    frames(89 - 19);
    EXPECT_FALSE(node->getMoveDone());
    frames(1);  // 1.5 s
    EXPECT_TRUE(node->getMoveDone());
    expectResting(node, "1299");
}

TEST_F(xpBattlePowerFontNodeTest, LengthChangeAddsOrRemovesColumnsAndRollsThemAll) {
    xpBattlePowerFontNode* node = row(999);
    frames(60 * 3);
    node->setNum(1000);
    ASSERT_EQ(columns(node), 4);
    EXPECT_EQ(node->getLeadColumn(), column(node, 0));
    // The three old columns still rest on 9; the new units column is the last.
    const float nine = containerY(node, 0);
    // Waiting times grow from right to left in steps of 0.3 s: none for the units, then 0.3, 0.6
    // and 0.9 s for the leftmost of four columns. The units therefore start at once.
    EXPECT_TRUE(rolling(node, 3));
    // 35 frames are 0.583 s, the last stretch before column 1 may start. The later stops at 53 and
    // 55 frames enclose 0.9 s in the same way.
    frames(35);
    EXPECT_FLOAT_EQ(containerY(node, 1), nine);  // waits 0.6 s
    frames(53 - 35);
    EXPECT_FLOAT_EQ(containerY(node, 0), nine);  // the leftmost waits 0.9 s
    frames(2);
    EXPECT_GT(containerY(node, 0), nine);
    EXPECT_LT(containerY(node, 0), 0);
    // Frame 125 is 2.083 s; the next one reaches 2.1 s, when the leftmost column ends its roll.
    frames(125 - 55);
    EXPECT_FALSE(node->getMoveDone());
    frames(1);  // 0.9 s + 1.2 s
    EXPECT_TRUE(node->getMoveDone());
    expectResting(node, "1000");

    node->setNum(999);
    ASSERT_EQ(columns(node), 3);
    // The dropped column has to leave the node's children as well as the column array, otherwise
    // it would go on being drawn beside the shorter number.
    EXPECT_EQ(node->getChildrenCount(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rolling(node, i)) << i;
    frames(60 * 2);
    EXPECT_TRUE(node->getMoveDone());
    expectResting(node, "999");
    EXPECT_FLOAT_EQ(
        node->getContentSize().width,
        column(node, 2)->getPositionX() + static_cast<int>(column(node, 2)->getContentSize().width));
}

TEST_F(xpBattlePowerFontNodeTest, TheCurrentNumberAgainChangesNothing) {
    xpBattlePowerFontNode* node = row(42);
    // Half a second in, the two-digit number has not finished, so the call below meets running
    // actions.
    frames(30);
    const float tens = containerY(node, 0);
    node->setNum(42);  // mid-roll: nothing restarts
    EXPECT_FALSE(node->getMoveDone());
    frames(1);
    // The wheel goes on a whole digit at a time: never back towards "0".
    EXPECT_LE(containerY(node, 0), tens);
    // Still rolling after the repeated call: setNum with the current number neither stops the
    // actions nor marks the move as done.
    EXPECT_TRUE(rolling(node, 0));
    frames(60 * 2);
    node->setNum(42);
    EXPECT_TRUE(node->getMoveDone());
    EXPECT_FALSE(rolling(node, 0));
    EXPECT_FALSE(rolling(node, 1));
}

TEST_F(xpBattlePowerFontNodeTest, ColumnsDrawOnlyInsideTheirWindows) {
    xpBattlePowerFontNode* node = row(8);
    frames(60 * 2);
    node->setNum(90517);
    // 40 frames are 0.667 s. With steps of 0.3 s the units, tens and hundreds have started, while
    // the two leftmost columns still wait.
    frames(40);  // some columns mid-roll, labels passing through the windows
    savePicture("battle_power_rolling");
    // Mid-roll every column shows one whole digit in its window.
    for (int i = 0; i < columns(node); ++i) {
        xpBattlePowerFontSingle* single = column(node, i);
        const float y = containerY(node, i);
        bool whole = false;
        // The comparison is exact on purpose: the container has to stand at the negated position
        // of one of the twenty labels, and any place between two labels fails.
        for (int label = 0; label < xpBattlePowerFontSingle::kLabelCount; ++label) {
            whole = whole || y == -single->getContainer()->getChildByTag(label)->getPositionY();
        }
        EXPECT_TRUE(whole) << "column " << i << " at " << y;
    }
    // Finding black at all shows that the background really is kBlack, which the count of lit
    // pixels outside the box relies on.
    EXPECT_GT(countColourIn(kBlack, 0, 0, 960, 640), 0);
    EXPECT_EQ(litPixelsOutside(node), 0);
    frames(60 * 3);
    savePicture("battle_power_90517");
    EXPECT_EQ(litPixelsOutside(node), 0);
    // Some pixels in the box must differ from black. Without this an empty picture would satisfy
    // the check that nothing is drawn outside.
    EXPECT_LT(countColourIn(kBlack, 100, 100, static_cast<int>(node->getContentSize().width),
                            static_cast<int>(node->getContentSize().height)),
              static_cast<int>(node->getContentSize().width * node->getContentSize().height));
}

// The pixels of each column's window, leftmost column first.
std::vector<std::vector<engine::Color4>> windows(xpBattlePowerFontNode* node) {
    const engine::Frame& frame = engine::Renderer::instance().frame();
    std::vector<std::vector<engine::Color4>> out;
    for (unsigned int i = 0; i < node->getColumns()->count(); ++i) {
        auto* single = static_cast<xpBattlePowerFontSingle*>(node->getColumns()->objectAtIndex(i));
        // The content size is used rather than the clip size, so the extra point of the window
        // stays out of the comparison.
        const engine::Size size = single->getContentSize();
        // The sum gives frame pixels as long as the row hangs directly on a scene that is not
        // moved or scaled.
        const int left = static_cast<int>(node->getPositionX() + single->getPositionX());
        const int bottom = static_cast<int>(node->getPositionY() + single->getPositionY());
        // Pixels are stored line by line. Comparing two such lists also compares their lengths, so
        // windows of different size count as different.
        std::vector<engine::Color4> pixels;
        for (int y = bottom; y < bottom + static_cast<int>(size.height); ++y)
            for (int x = left; x < left + static_cast<int>(size.width); ++x) pixels.push_back(frame.readPixel(x, y));
        out.push_back(pixels);
    }
    return out;
}

TEST_F(xpBattlePowerFontNodeTest, ANumberCaughtMidRollShowsWholeDigitsOnOneBaseline) {
    // Every digit at rest, to compare with.
    xpBattlePowerFontNode* digits = row(1234567890);
    digits->setPosition(100, 400);
    // Ten columns need the longest time: 9 waits of 0.3 s and a roll of 1.2 s are 3.9 s, just
    // within these 4 s.
    frames(60 * 4);
    const std::vector<std::vector<engine::Color4>> resting = windows(digits);
    ASSERT_EQ(resting.size(), 10u);
    // The pixels were copied above, so the row can go and leaves the next one alone in the
    // picture.
    digits->removeFromParent();

    xpBattlePowerFontNode* node = row(8);
    frames(60 * 2);
    node->setNum(90517);
    // Twelve steps of 7 frames cover 1.4 s, less than the 2.4 s that five columns need. As 7 does
    // not divide the 18 frames between two starts, the samples fall at different points of the
    // rolls.
    for (int step = 0; step < 12; ++step) {
        frames(7);  // columns at many points of their rolls
        const std::vector<std::vector<engine::Color4>> shown = windows(node);
        for (size_t i = 0; i < shown.size(); ++i) {
            bool whole = false;
            for (const auto& digit : resting) whole = whole || digit == shown[i];
            EXPECT_TRUE(whole) << "column " << i << " after " << (step + 1) * 7 << " frames";
        }
    }
    // The drawn position is only borrowed: the roll itself still ends on the digits.
    frames(60 * 3);
    expectResting(node, "90517");
}

TEST_F(xpBattlePowerFontNodeTest, KeepsItsOwnCopyOfTheFontName) {
    auto name = std::make_unique<std::string>(std::string("ui/fnt_font/") + "shuzi08.fnt");
    xpBattlePowerFontNode* node = xpBattlePowerFontNode::create(5, name->c_str());
    ASSERT_NE(node, nullptr);
    // Overwriting with the same length changes the characters in place before the string is freed.
    // A row that had kept the pointer would now ask for a font named with x's.
    name->assign(name->size(), 'x');
    name.reset();
    scene()->addChild(node);
    node->setNum(12345);  // four new columns with the kept name
    ASSERT_EQ(columns(node), 5);
    frames(60 * 3);
    expectResting(node, "12345");

    // A font that cannot be read gives a row without columns, which has nothing to wait for.
    xpBattlePowerFontNode* none = xpBattlePowerFontNode::create(77, "ui/fnt_font/missing.fnt");
    // A column cannot be created without its font, but the row can: it exists with an empty column
    // array, and setNum and getMoveDone must cope with that.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(columns(none), 0);
    none->setNum(8);
    EXPECT_TRUE(none->getMoveDone());
}

}  // namespace
