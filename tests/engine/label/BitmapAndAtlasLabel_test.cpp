/*
 * Checks the sizes, glyph placement and loading rules of labels drawn from a bitmap font and from
 * an image cut into equal cells. The fixture writes a small font description and its page image
 * into a temporary directory and makes that directory the resource root, so the labels find them
 * by bare name. The tests then compare content sizes, quads or drawn pixels with numbers worked
 * out by hand. Textures live in a process-wide cache, which is emptied after a test so that a page
 * loaded by one is not found by the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../render/VisualTestSupport.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFont.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/texture/TextureAtlas.h"
#include "engine/texture/Textures.h"

using namespace engine;

namespace {

// The glyphs differ on purpose: '1' has its own advance (7) and x offset (1), the pair '1','2' is
// kerned by -2, and the cell of '3' ends at 30 + 8 = 38, past the page width of 32. Changing a
// number here changes the expected sizes below.
const char* kFnt =
    "info face=\"digits\" size=10\n"
    "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\n"
    "page id=0 file=\"digits.png\"\n"
    "chars count=4\n"
    "char id=48 x=0 y=0 width=8 height=10 xoffset=0 yoffset=1 xadvance=9 page=0\n"
    "char id=49 x=8 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=7 page=0\n"
    "char id=50 x=16 y=0 width=8 height=10 xoffset=0 yoffset=1 xadvance=9 page=0\n"
    "char id=51 x=30 y=0 width=8 height=10 xoffset=0 yoffset=1 xadvance=9 page=0\n"
    "kernings count=1\n"
    "kerning first=49 second=50 amount=-2\n";

// The image has the 32 x 16 size the font declares. It is solid white, so a tinted glyph shows
// exactly the tint colour.
class LabelFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Files::getInstance().setResourceRoot(m_dir.path());
        visualtest::writeSolidPng(m_dir.file("digits.png"), 32, 16, Color4(255, 255, 255, 255));
        visualtest::writeText(m_dir.file("digits.fnt"), kFnt);
    }
    void TearDown() override { Textures::getInstance().removeAllTextures(); }
    visualtest::TempDir m_dir;
};

}  // namespace

// Kerning applies to neighbours in reading order, and the extra advance goes between characters,
// so n characters get it n - 1 times. With several lines the widest counts: "0\n00" is 9 + 9 = 18
// wide and 2 x 12 = 24 high.
TEST_F(LabelFilesTest, BitmapFontWidthIsAdvancesKerningAndExtraAdvance) {
    struct Case {
        const char* text;
        int extra;
        Size size;
    };
    const Case cases[] = {
        {"00", 0, Size(18, 12)},    {"12", 0, Size(14, 12)},   // 7 + 9 − 2
        {"000", -3, Size(21, 12)},                             // 27 + 2 × (−3)
        {"0000", 5, Size(51, 12)},                             // 36 + 3 × 5
        {"0\n00", 0, Size(18, 24)}, {"0x0", 0, Size(18, 12)},  // unknown characters take no room
        {"3", 0, Size(0, 12)},                                 // a cell outside the page is dropped
    };
    for (const Case& c : cases) {
        BitmapFontLabel* l = BitmapFontLabel::create(c.text, "digits.fnt", c.extra);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getContentSize(), c.size) << c.text << " extra " << c.extra;
    }
}

// Each number of a font is read into its own range (a line height and an advance beyond a page's
// width, an offset or a kerning beyond it, a cell too far out are refused), and a label sums its
// advances without overflow whatever its length and extra advance.
TEST_F(LabelFilesTest, FontNumbersOutOfTheirRangesAreRefusedAndWidthsDoNotOverflow) {
    // The fixture is copied under the resource root because the font is then opened by its bare
    // name.
    std::vector<unsigned char> fnt;
    ASSERT_TRUE(Files::readWholeFile(std::string(TEST_FIXTURES_DIR) + "/engine/fnt/out-of-range.fnt", &fnt));
    visualtest::writeText(m_dir.file("out-of-range.fnt"), std::string(fnt.begin(), fnt.end()));
    BitmapFont* font = BitmapFont::create("out-of-range.fnt");
    ASSERT_NE(font, nullptr);
    // A refused number reads as 0 and the font still loads; only a glyph whose cell is refused,
    // '2' here, is missing altogether.
    EXPECT_EQ(0, font->getLineHeight());
    ASSERT_NE(nullptr, font->glyph('0'));
    EXPECT_EQ(0, font->glyph('0')->xAdvance);
    ASSERT_NE(nullptr, font->glyph('1'));
    // 16384 itself is still accepted, as is a kerning of -16384 below.
    EXPECT_EQ(16384, font->glyph('1')->xAdvance);
    EXPECT_EQ(0, font->glyph('1')->xOffset);
    EXPECT_EQ(nullptr, font->glyph('2'));
    EXPECT_EQ(0, font->kerning('1', '1'));
    EXPECT_EQ(-16384, font->kerning('1', '0'));
    EXPECT_EQ(Size(0, 0), BitmapFontLabel::create(std::string(600, '0').c_str(), "out-of-range.fnt")->getContentSize());
    const int extra = std::numeric_limits<int>::max();
    BitmapFontLabel* wide = BitmapFontLabel::create("111", "out-of-range.fnt", extra);
    ASSERT_NE(wide, nullptr);
    // The sum is 49152 + 4294967294 = 4295016446, more than 32 bits hold, hence the int64_t before
    // the conversion to float.
    EXPECT_EQ(float(3 * 16384 + 2 * int64_t(extra)), wide->getContentSize().width);
}

TEST_F(LabelFilesTest, AFontIsReadOnceWhileItsFileAndPageStayAsTheyWere) {
    BitmapFont* first = BitmapFont::create("digits.fnt");
    ASSERT_NE(first, nullptr);
    // Comparing pointers shows that the same font object came back, not an equal one read again.
    EXPECT_EQ(BitmapFont::create("digits.fnt"), first);
    // The file written anew (another line height, so another size too): read anew from the
    // next frame on; within the frame the file is looked at once.
    std::string taller = kFnt;
    // The 13 characters of "lineHeight=12" become 14, so the file grows by one byte.
    taller.replace(taller.find("lineHeight=12"), 13, "lineHeight=200");
    visualtest::writeText(m_dir.file("digits.fnt"), taller);
    EXPECT_EQ(BitmapFont::create("digits.fnt"), first);
    BitmapFont::nextFrame();
    BitmapFont* second = BitmapFont::create("digits.fnt");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getLineHeight(), 200);
    // Only the line height changed, so the width is still 9 + 9 = 18.
    EXPECT_EQ(BitmapFontLabel::create("00", "digits.fnt")->getContentSize(), Size(18, 200));
    // The texture cache emptied: the page is read again with the font.
    Textures::getInstance().removeAllTextures();
    // No nextFrame() comes before this call: emptying the texture cache must be enough, or the
    // font would go on using a texture the cache no longer knows.
    BitmapFont* third = BitmapFont::create("digits.fnt");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Textures::getInstance().textureForKey(m_dir.file("digits.png")), third->getTexture());
}

TEST_F(LabelFilesTest, BitmapFontGlyphsAreDrawnAndMissingFilesGiveNull) {
    visualtest::resetFrame(64, 32);
    BitmapFontLabel* l = BitmapFontLabel::create("01", "digits.fnt");
    l->setAnchorPoint(Point(0, 0));
    l->setPosition(2, 2);
    l->setColor(Color3(255, 0, 0));
    l->visit();
    // "0" at x 2..10, "1" at 2 + 9 + 1 = 12..20; cells from y 2 + 12 − 1 − 10 = 3 up to 13.
    EXPECT_EQ(visualtest::litBounds(), Rect(2, 3, 18, 10));
    // (5, 5) lies inside the "0"; white page times red tint gives pure red.
    EXPECT_EQ(Renderer::instance().readPixel(5, 5), Color4(255, 0, 0, 255));
    EXPECT_EQ(BitmapFontLabel::create("0", "absent.fnt"), nullptr);
    // A font that names no page has nothing to draw from, so no label is made.
    visualtest::writeText(m_dir.file("nopage.fnt"),
                          "common lineHeight=12\nchar id=48 x=0 y=0 width=1 height=1\n");
    EXPECT_EQ(BitmapFontLabel::create("0", "nopage.fnt"), nullptr);
    // The page name climbs out of the font's directory, which also gives no label.
    visualtest::writeText(m_dir.file("escape.fnt"),
                          "common lineHeight=12\npage id=0 file=\"../digits.png\"\n");
    EXPECT_EQ(BitmapFontLabel::create("0", "escape.fnt"), nullptr);
}

TEST_F(LabelFilesTest, AtlasCellsFollowByteMinusStartAndItemsPerRow) {
    // 32 x 16 map of 8 x 8 cells: 4 a row, 2 rows, starting at '0'.
    AtlasLabel* l = AtlasLabel::create("05/", "digits.png", 8, 8, '0');
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getAnchorPoint(), Point(0, 0));
    // A character without a cell still takes its 8 pixels here, so three characters make 24; in a
    // bitmap font an unknown character takes none.
    EXPECT_EQ(l->getContentSize(), Size(24, 8));
    TextureAtlas* atlas = l->getTextureAtlas();
    ASSERT_EQ(atlas->getTotalQuads(), 3u);
    const Quad* q = atlas->getQuads();
    // The cell index is the byte minus the start: '0' gives 0, and '5' gives 5, which is row 5 / 4
    // = 1 and column 5 % 4 = 1, so u = 8 / 32 and v = 8 / 16.
    EXPECT_FLOAT_EQ(q[0].tl.u, 0.0f);
    EXPECT_FLOAT_EQ(q[0].tl.v, 0.0f);
    EXPECT_FLOAT_EQ(q[1].tl.u, 0.25f) << "cell 5 is column 1 of row 1";
    EXPECT_FLOAT_EQ(q[1].tl.v, 0.5f);
    EXPECT_FLOAT_EQ(q[1].bl.x, 8.0f);
    EXPECT_EQ(q[2].tr.x, 0.0f) << "'/' is before the start character: an empty cell";
    l->setString("7");
    EXPECT_EQ(l->getContentSize(), Size(8, 8));
    EXPECT_EQ(AtlasLabel::create("0", "absent.png", 8, 8, '0'), nullptr);

    // The same settings can come from a property list: firstChar 48 is '0', and cells of 8 x 16
    // make "12" 16 x 16.
    visualtest::writeText(m_dir.file("digits.plist"), R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>textureFilename</key><string>digits.png</string><key>itemWidth</key><integer>8</integer>
<key>itemHeight</key><integer>16</integer><key>firstChar</key><integer>48</integer></dict></plist>)");
    AtlasLabel* fromPlist = AtlasLabel::create("12", "digits.plist");
    ASSERT_NE(fromPlist, nullptr);
    EXPECT_EQ(fromPlist->getContentSize(), Size(16, 16));
}

TEST_F(LabelFilesTest, LabelsWithoutTheirFilesDrawNothingAndInitialiseAgainCleanly) {
    // An atlas label whose map was refused keeps its text and draws nothing.
    AtlasLabel* atlas = new AtlasLabel();
    EXPECT_FALSE(atlas->initWithString("12", "digits.png", 0, 8, '0'));
    atlas->setString("34");
    EXPECT_STREQ(atlas->getString(), "34");
    EXPECT_EQ(atlas->getTextureAtlas(), nullptr);
    EXPECT_EQ(atlas->getContentSize(), Size(0, 0));
    // Drawing must cope with the null atlas left by the refused initialisation.
    atlas->draw();
    // Initialised twice, it holds only the second map (no leak of the first).
    ASSERT_TRUE(atlas->initWithString("1", "digits.png", 8, 8, '0'));
    ASSERT_TRUE(atlas->initWithString("12", "digits.png", 8, 8, '0'));
    // Quads added to those of the first text would make 1 + 2 = 3.
    EXPECT_EQ(atlas->getTextureAtlas()->getTotalQuads(), 2u);
    atlas->release();

    BitmapFontLabel* font = new BitmapFontLabel();
    ASSERT_TRUE(font->initWithString("0", "digits.fnt", 0, TextAlignment::Left, Point(), 0));
    ASSERT_TRUE(font->initWithString("01", "digits.fnt", 0, TextAlignment::Left, Point(), 0));
    // The same rule for the font label: the glyphs of the first text are replaced, not kept beside
    // the new ones.
    EXPECT_EQ(font->getGlyphQuads().size(), 2u);
    font->release();
}
