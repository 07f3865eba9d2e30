/*
 * Checks how a long string is cut into pieces and shown as a row of TTF labels that act as one.
 * The first test runs the same texts through transToArray() and labelWithString(), so the cutting
 * and the children built from it are held to one list of pieces. The second follows colour and
 * opacity through a change of text. The last puts a label in the scene, draws a frame with
 * snapshot() and looks for ink under every piece, so it has to place the label before it reads
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "qor/base/qorUtil.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/WuiMultiLabelTTF.h"

namespace {

using WuiMultiLabelTTFTest = widgettest::WidgetPictureFixture;

// Gives the empty string when n is zero or negative.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::string kZhong = u8"中";  // three bytes

}  // namespace

TEST_F(WuiMultiLabelTTFTest, PiecesAreCutBetweenWholeCharactersAndLaidSideBySide) {
    // A piece closes once it holds 40 bytes or more, and a character is kept whole even if it runs
    // past that. 14 Chinese characters are 42 bytes and stay together: 13 make 39, so one more is
    // taken. In the mixed case 39 letters and one Chinese character also reach 42, and the rest
    // starts the next piece.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> pieces;
    };
    // One byte short of 40, so the three-byte character that follows has to cross the limit.
    const std::string a39 = repeat("a", 39);
    const Case cases[] = {
        {"40 letters", repeat("a", 40), {repeat("a", 40)}},
        {"41 letters", repeat("a", 41), {repeat("a", 40), "a"}},
        {"14 Chinese", repeat(kZhong, 14), {repeat(kZhong, 14)}},
        {"15 Chinese", repeat(kZhong, 15), {repeat(kZhong, 14), kZhong}},
        {"mixed", a39 + kZhong + u8"文" + "b", {a39 + kZhong, u8"文b"}},
        {"stray continuation byte", repeat("a", 38) + "\x80xyz" + "b", {repeat("a", 38) + "\x80xyz", "b"}},
        {"character cut at the end", "ab\xE4\xB8", {"ab\xE4\xB8"}},
        {"empty", "", {""}},
    };
    const char* font = qorUtil::getFontNameChinese();
    for (const Case& c : cases) {
        // The stray byte \x80 is counted as the start of a four-byte character: 38 + 4 = 42 bytes
        // close the piece and leave "b" alone. A character cut off by the end of the text keeps
        // the bytes it has.
        engine::Array* pieces = WuiMultiLabelTTF::transToArray(c.text.c_str());
        ASSERT_NE(pieces, nullptr) << c.what;
        std::vector<std::string> got;
        for (unsigned int i = 0; i < pieces->count(); ++i)
            got.push_back(static_cast<engine::String*>(pieces->objectAtIndex(i))->getCString());
        EXPECT_EQ(got, c.pieces) << c.what;

        WuiMultiLabelTTF* label = WuiMultiLabelTTF::labelWithString(c.text.c_str(), font, 18);
        ASSERT_NE(label, nullptr) << c.what;
        // Has to stop the test on a mismatch, because the loop below indexes the children by the
        // expected pieces.
        ASSERT_EQ(label->getChildrenCount(), c.pieces.size()) << c.what;
        // x adds up the measured widths, so it is the left edge expected for the next piece and,
        // after the loop, the width of the whole label.
        float x = 0, height = 0;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            auto* piece = dynamic_cast<engine::TtfLabel*>(label->getChildren()[i]);
            ASSERT_NE(piece, nullptr) << c.what;
            EXPECT_EQ(std::string(piece->getString()), c.pieces[i]) << c.what;
            EXPECT_EQ(piece->getAnchorPoint(), engine::Point(0, 0)) << c.what;
            EXPECT_EQ(piece->getPosition(), engine::Point(x, 0)) << c.what << " piece " << i;
            const engine::Size size =
                engine::measureText(c.pieces[i].c_str(), font, 18, engine::TextAlignment::Left);
            x += size.width;
            height = size.height;
        }
        EXPECT_EQ(label->getContentSize(), engine::Size(x, height)) << c.what;
        EXPECT_STREQ(label->getString(), c.text.c_str()) << c.what;
    }
    // Null gives no array and no label, unlike the empty text above, which gives one empty piece.
    EXPECT_EQ(WuiMultiLabelTTF::transToArray(nullptr), nullptr);
    EXPECT_EQ(WuiMultiLabelTTF::labelWithString(nullptr, font, 18), nullptr);
}

TEST_F(WuiMultiLabelTTFTest, ColourAndOpacityAreStoredAndNotCarriedToNewText) {
    // 45 letters make two pieces, 40 and 5, so the colour has to reach more than the first child.
    WuiMultiLabelTTF* label = WuiMultiLabelTTF::labelWithString(repeat("a", 45).c_str(), "", 18);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), engine::Color3(255, 255, 255));
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_EQ(label->convertToLabelProtocol(), static_cast<engine::LabelProtocol*>(label));

    label->setColor(engine::Color3(255, 0, 0));
    label->setOpacity(100);
    ASSERT_EQ(label->getChildrenCount(), 2u);
    for (engine::Node* child : label->getChildren()) {
        auto* piece = dynamic_cast<engine::TtfLabel*>(child);
        EXPECT_EQ(piece->getColor(), engine::Color3(255, 0, 0));
        EXPECT_EQ(piece->getOpacity(), 100);
    }

    // 90 letters make three pieces of 40, 40 and 10. The count would be 5 if the two old children
    // stayed.
    label->setString(repeat("b", 90).c_str());
    ASSERT_EQ(label->getChildrenCount(), 3u);
    for (engine::Node* child : label->getChildren()) {
        auto* piece = dynamic_cast<engine::TtfLabel*>(child);
        EXPECT_EQ(piece->getColor(), engine::Color3(255, 255, 255)) << "new pieces take the default colour";
        EXPECT_EQ(piece->getOpacity(), 255);
    }
    EXPECT_EQ(label->getColor(), engine::Color3(255, 0, 0)) << "the stored colour stays";
    EXPECT_EQ(label->getOpacity(), 100);
    EXPECT_EQ(label->getChildrenCount(), 3u) << "the old pieces are gone";
}

TEST_F(WuiMultiLabelTTFTest, PictureOfOneLongLineReadsAsOneLabel) {
    // 118 bytes, which are cut into pieces of 41, 40 and 37.
    const std::string text = u8"Reward: " + repeat(u8"金币", 10) + u8" and 25 gems, " + repeat(u8"经验", 6);
    WuiMultiLabelTTF* label =
        WuiMultiLabelTTF::labelWithString(text.c_str(), qorUtil::getFontNameChinese(), 18);
    ASSERT_NE(label, nullptr);
    ASSERT_GE(label->getChildrenCount(), 3u);
    label->setPosition(20, 300);
    label->setColor(engine::Color3(255, 255, 0));
    scene()->addChild(label);
    snapshot("multi_piece_label");
    // Every piece draws ink in its own stretch of the row.
    for (engine::Node* child : label->getChildren()) {
        // The children's positions are relative to the label, so its own x of 20 is added to get
        // frame pixels.
        const int from = 20 + int(child->getPositionX());
        const int to = from + int(child->getContentSize().width);
        int lit = 0;
        for (int x = from; x < to; ++x)
            for (int y = 300; y < 300 + int(label->getContentSize().height); ++y) lit += pixel(x, y).r > 128;
        EXPECT_GT(lit, 20) << "piece at " << from;
    }
}
