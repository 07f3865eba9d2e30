/*
 * Checks how text is decoded, broken into lines, measured and turned into a texture. Glyph metrics
 * depend on the font that is loaded, so sizes are mostly compared with other measurements rather
 * than with fixed pixel numbers. The drawing tests look either at the frame after visit() or at
 * the pixels the gl layer holds for the label's texture. The font face is one instance for the
 * whole process, so the test that replaces its file must leave a usable font behind.
 */
#include "engine/label/TtfLabel.h"

#include <gtest/gtest.h>

#include "../render/VisualTestSupport.h"
#include "engine/base/Log.h"
#include "engine/label/FontFace.h"
#include "engine/label/TextLayout.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

using namespace engine;

namespace {

// "中文字" in UTF-8.
const char* kCjk = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";

}  // namespace

// A broken sequence gives one U+FFFD for each of its bytes, not one for the whole sequence, and
// decoding goes on with the next byte. A valid one is joined from its payload bits: E4 B8 AD gives
// 0x4000 + 0xE00 + 0x2D = 0x4E2D.
TEST(TextLayout, BadBytesDecodeAsReplacementCharacters) {
    struct Case {
        std::string text;
        std::vector<uint32_t> expect;
    };
    // "\xFF" and "b" are separate literals because a hex escape takes in as many hex digits as
    // follow, and 'b' is one.
    const Case cases[] = {
        {"a\xE4\xB8\xAD", {'a', 0x4E2D}},
        {"\xFF"
         "b",
         {0xFFFD, 'b'}},
        {"\xE4\xB8", {0xFFFD, 0xFFFD}},              // cut short
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},              // over-long form
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::decodeUtf8(c.text), c.expect) << c.text;
}

TEST(TextLayout, MeasuresLinesAndWrapsAtSpacesBetweenCjkAndInsideLongWords) {
    // Without a font the widths below would be 0, so the test stops here and names the file it
    // looked for.
    ASSERT_TRUE(FontFace::instance().isLoaded()) << FontFace::fontFile();
    const int px = 20;
    int lh = FontFace::instance().lineHeight(px);
    ASSERT_GT(lh, 0);
    int wHello = TextLayout("hello", px).getWidth();
    int wCjk = FontFace::instance().advance(0x4E2D, px);
    ASSERT_GT(wHello, 0);

    Size two = measureText("hello\nhi", "Helvetica", px, TextAlignment::Left);
    // The width is that of the widest line, the height one line height for each line.
    EXPECT_EQ(two, Size(float(wHello), float(2 * lh)));

    // The limit has room for one word and two spare pixels, so the break must fall at the space.
    TextLayout words("hello hello", px, wHello + 2);
    ASSERT_EQ(words.lines().size(), 2u);
    EXPECT_EQ(words.lines()[0].width, wHello) << "the breaking space is dropped";

    // There are no spaces here; a line may end between two CJK characters, so three characters
    // split into two and one.
    TextLayout cjk(kCjk, px, 2 * wCjk);
    ASSERT_EQ(cjk.lines().size(), 2u);
    EXPECT_EQ(cjk.lines()[0].chars.size(), 2u);

    // A word wider than the limit is broken inside, so that no line exceeds it.
    TextLayout longWord("abcdefghijklmnop", px, wHello);
    EXPECT_GT(longWord.lines().size(), 1u);
    for (const TextLayout::Line& l : longWord.lines()) EXPECT_LE(l.width, wHello);

    // Empty text has no size at all, not the height of one empty line.
    EXPECT_EQ(measureText("", "x", px, TextAlignment::Left), Size());
    // The last argument limits the height: three lines are cut to the height of one.
    EXPECT_EQ(measureText("a\nb\nc", "x", px, TextAlignment::Left, 0, float(lh)).height, float(lh));
}

TEST(TtfLabel, ContentSizeEqualsMeasuredSizeAndDimensionsWin) {
    struct Case {
        const char* text;
        float size;
        Size dims;
    };
    const Case cases[] = {{"Score 12", 18, Size()},
                          {kCjk, 24, Size()},
                          {"a b c d e f g", 16, Size(40, 0)},
                          {"fixed", 16, Size(100, 50)}};
    for (const Case& c : cases) {
        TtfLabel* l = TtfLabel::create(c.text, "\xBA\xDA\xCC\xE5", c.size, c.dims, TextAlignment::Left);
        ASSERT_NE(l, nullptr);
        // The label and the measurement are given different font names and must still agree, so
        // the name has no say in the size.
        Size m = measureText(c.text, "any", c.size, TextAlignment::Left, c.dims.width, c.dims.height);
        // A width that is set wins, and a height of 0 means as high as the wrapped text: (40, 0)
        // keeps 40 and takes the measured height, while (100, 50) is used as it is.
        Size expect = c.dims.width > 0 ? Size(c.dims.width, c.dims.height > 0 ? c.dims.height : m.height) : m;
        EXPECT_EQ(l->getContentSize(), expect) << c.text;
        EXPECT_EQ(l->getAnchorPoint(), Point(0.5f, 0.5f));
    }
    TtfLabel* empty = TtfLabel::create("", "Helvetica", 20);
    EXPECT_EQ(empty->getContentSize(), Size());
    // A label created empty stays usable and gets its size with its first text.
    empty->setString("x");
    EXPECT_GT(empty->getContentSize().width, 0);

    // Setters lay the text out again with the new values.
    TtfLabel* l = TtfLabel::create("a b c d e f g", "Helvetica", 16);
    l->setFontSize(30);
    EXPECT_EQ(l->getContentSize(), measureText("a b c d e f g", "any", 30, TextAlignment::Left));
    l->setDimensions(Size(60, 0));
    // The expected height is measured at size 30 with width 60, so it fails if either setter's
    // value was not used.
    EXPECT_EQ(l->getContentSize(),
              Size(60, measureText("a b c d e f g", "any", 30, TextAlignment::Left, 60, 0).height));
}

TEST(TtfLabel, GlyphsAppearInsideTheMeasuredBox) {
    visualtest::resetFrame(200, 80);
    TtfLabel* l = TtfLabel::create("Hg\xE4\xB8\xAD", "Helvetica", 32);
    l->setAnchorPoint(Point(0, 0));
    l->setPosition(30, 20);
    l->visit();
    Size size = l->getContentSize();
    Rect lit = visualtest::litBounds();
    ASSERT_GT(lit.size.width, 0);
    // With the anchor at the corner, the box runs from (30, 20) to (30 + width, 20 + height), and
    // no ink may fall outside it.
    EXPECT_GE(lit.getMinX(), 30);
    EXPECT_GE(lit.getMinY(), 20);
    EXPECT_LE(lit.getMaxX(), 30 + size.width);
    EXPECT_LE(lit.getMaxY(), 20 + size.height);
    // The ink fills most of the box: the first glyph starts near its left edge, and the
    // descender of "g" reaches near its bottom.
    EXPECT_LT(lit.getMinX(), 30 + 6);
    EXPECT_GT(lit.size.width, size.width * 0.8f);
    EXPECT_LT(lit.getMinY(), 20 + size.height * 0.35f);
}

TEST(TtfLabel, ALineWiderThanATextureIsCutToTheLimitAndDrawsItsStart) {
    std::string line;
    for (int i = 0; i < 900; ++i) line += "\xE4\xB8\xAD";  // 900 CJK characters at 20 px: 18000 wide
    // Centring is tried too because half the space left over is negative for a line wider than the
    // image, which could push its first characters off the left edge.
    for (TextAlignment align : {TextAlignment::Left, TextAlignment::Center}) {
        TtfLabel* l =
            TtfLabel::create(line.c_str(), "Helvetica", 20, Size(), align, VerticalTextAlignment::Top);
        ASSERT_NE(l->getTexture(), nullptr);
        EXPECT_EQ(l->getTexture()->getPixelsWide(), gl::kMaxTextureSize);
        // The content size follows the cut texture, not the 18000 pixels of the full line.
        EXPECT_EQ(l->getContentSize().width, float(gl::kMaxTextureSize));
        const gl::TextureImage* img = gl::textureImage(l->getTexture()->getName());
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->width, gl::kMaxTextureSize);
        // Its first characters: ink in the frame, but not a solid box.
        visualtest::resetFrame(64, 32);
        l->setAnchorPoint(Point(0, 0));
        l->setPosition(0, 0);
        l->visit();
        int white = 0;
        const Frame& f = Renderer::instance().frame();
        for (int y = 0; y < f.getHeight(); ++y)
            for (int x = 0; x < f.getWidth(); ++x) white += f.readPixel(x, y) == Color4(255, 255, 255, 255);
        // More than 40 lit pixels means something was drawn; fewer than 1024 of the 2048 being
        // pure white means it is text and not a filled box.
        EXPECT_GT(visualtest::countLit(), 40);
        EXPECT_LT(white, 64 * 32 / 2);
    }
}

TEST(TtfLabel, StrokeDrawsAroundTheFill) {
    TtfLabel* plain = TtfLabel::create("O", "Helvetica", 30);
    FontDefinition def;
    def.fontSize = 30;
    def.fillColor = Color3(255, 255, 255);
    def.strokeEnabled = true;
    def.strokeColor = Color3(255, 0, 0);
    def.strokeSize = 2;
    TtfLabel* stroked = TtfLabel::createWithFontDefinition("O", def);
    // Counts pixels whose red exceeds their green by more than 60. The white fill and its soft
    // edges have equal red and green, so only the stroke is counted.
    auto redInk = [](TtfLabel* l) {
        const gl::TextureImage* img = gl::textureImage(l->getTexture()->getName());
        int n = 0;
        for (size_t i = 0; i < img->rgba.size(); i += 4) n += img->rgba[i] > img->rgba[i + 1] + 60;
        return n;
    };
    EXPECT_EQ(redInk(plain), 0);
    EXPECT_GT(redInk(stroked), 20);
}

// A stroke of a pixel and a half is drawn as one: wider than a pixel's, narrower than two
// pixels', and its outer edge soft (part-covered pixels of the stroke's colour).
TEST(TtfLabel, AFractionalStrokeIsAsWideAsItsSize) {
    // Adds up red minus green over the texture. A white fill contributes nothing and a
    // part-covered stroke pixel contributes its part, so the sum grows with the stroke's real
    // width. The soft count takes pixels with no fill in them and an alpha from 1 to 199, which
    // lie on the stroke's outer edge.
    auto strokeInk = [](float size, int* soft) {
        FontDefinition def;
        def.fontSize = 30;
        def.fillColor = Color3(255, 255, 255);
        def.strokeEnabled = true;
        def.strokeColor = Color3(255, 0, 0);
        def.strokeSize = size;
        TtfLabel* l = TtfLabel::createWithFontDefinition("O", def);
        const gl::TextureImage* img = gl::textureImage(l->getTexture()->getName());
        int ink = 0;
        *soft = 0;
        for (size_t i = 0; i < img->rgba.size(); i += 4) {
            const int red = img->rgba[i] - img->rgba[i + 1];  // the stroke's share, premultiplied
            if (red <= 0) continue;
            ink += red;
            *soft += img->rgba[i + 1] == 0 && img->rgba[i + 3] > 0 && img->rgba[i + 3] < 200;
        }
        return ink;
    };
    int soft1 = 0, soft15 = 0, soft2 = 0;
    const int one = strokeInk(1, &soft1), oneAndAHalf = strokeInk(1.5f, &soft15), two = strokeInk(2, &soft2);
    // Rounding 1.5 to 1 or to 2 would make two of the sums equal and fail one of these checks.
    EXPECT_GT(oneAndAHalf, one);
    EXPECT_LT(oneAndAHalf, two);
    EXPECT_GT(soft15, 20);
}

TEST(TtfLabel, LabelsAreRenderedAgainAfterAContextReload) {
    TtfLabel* l = TtfLabel::create("again", "Helvetica", 20);
    // The Texture object survives the loss but its pixels do not. They came from text and not from
    // an image file, so the reload has to produce them from the text again.
    gl::loseContext();
    EXPECT_EQ(gl::textureImage(l->getTexture()->getName()), nullptr);
    Textures::getInstance().reloadAllTextures();
    ASSERT_NE(gl::textureImage(l->getTexture()->getName()), nullptr);
}

TEST(FontFace, MissingFontFileIsLoggedClearly) {
    // The capture must exist before the font file is changed, or the message could be missed.
    LogCapture log;
    FontFace::setFontFile("/nonexistent/font.ttc");
    EXPECT_FALSE(FontFace::instance().isLoaded());
    // Measuring without a font gives no width instead of failing.
    EXPECT_EQ(measureText("abc", "x", 20, TextAlignment::Left).width, 0);
    EXPECT_TRUE(log.contains("/nonexistent/font.ttc"));
    // Later tests in the same process measure with this shared face, so a font must be loaded
    // again before the test ends.
    FontFace::setFontFile("");
    EXPECT_TRUE(FontFace::instance().isLoaded());
}
