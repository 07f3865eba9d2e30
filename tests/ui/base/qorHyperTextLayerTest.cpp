/*
 * Checks how marked-up text is parsed into plain and coloured elements and then laid out as
 * labels. elements() reads the parsed parts and texts() the labels made from them, so a fault in
 * the grammar can be told from one in the layout. Expected positions come from measure(), which
 * uses the same font and size as make(), and so do not depend on fixed glyph widths. The line fit
 * is compared with a plain reference, fitByPrefixes(), and the last test draws a frame to see
 * where red ink lands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "qor/base/qorUtil.h"
#include "ui/base/HTType.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/qorHyperTextLayer.h"

namespace {

using engine::Color3;

const Color3 kWhite(255, 255, 255), kRed(255, 0, 0), kGreen(0, 255, 0), kBlack(0, 0, 0);
constexpr float kSize = 18;

class qorHyperTextLayerTest : public widgettest::WidgetPictureFixture {
  protected:
    static const char* font() { return qorUtil::getFontNameChinese(); }
    static qorHyperTextLayer* make(const std::string& text, int width = 400, bool hang = false) {
        return qorHyperTextLayer::create(text.c_str(), width, font(), kSize, hang);
    }
    // Width and height as the engine measures them at the layer's size.
    static engine::Size measure(const std::string& text) {
        return engine::measureText(text.c_str(), font(), kSize, engine::TextAlignment::Left);
    }
    // The index must be below the label count. A pointer from here should not be used after a
    // setText() with other text, which replaces the labels.
    static engine::TtfLabel* label(qorHyperTextLayer* layer, unsigned int i) {
        return static_cast<engine::TtfLabel*>(layer->getLabels()->objectAtIndex(i));
    }
    static std::vector<std::string> texts(qorHyperTextLayer* layer) {
        std::vector<std::string> out;
        for (unsigned int i = 0; i < layer->getLabels()->count(); ++i)
            out.push_back(label(layer, i)->getString());
        return out;
    }
};

// A copy of one parsed element by value, so a whole list can be compared in a single EXPECT_EQ.
struct Element {
    int type;
    std::string text;
    Color3 colour;
    // Colour counts for coloured runs only, since plain elements have none and carry a default
    // Color3 in its place.
    bool operator==(const Element& o) const {
        return type == o.type && text == o.text && (type != HTType::kColor || colour == o.colour);
    }
};

// Lets GoogleTest print a readable list when two differ. The int casts make the channels print as
// numbers and not as characters.
std::ostream& operator<<(std::ostream& out, const Element& e) {
    return out << "{" << e.type << " \"" << e.text << "\" " << int(e.colour.r) << "," << int(e.colour.g)
               << "," << int(e.colour.b) << "}";
}

Element plain(const std::string& text) {
    return {HTType::kString, text, Color3()};
}
Element run(const std::string& text, Color3 colour) {
    return {HTType::kColor, text, colour};
}

// The dynamic_cast gives null for a plain element, and that is what selects the default colour.
std::vector<Element> elements(qorHyperTextLayer* layer) {
    std::vector<Element> out;
    for (unsigned int i = 0; i < layer->getElements()->count(); ++i) {
        auto* e = static_cast<HTType*>(layer->getElements()->objectAtIndex(i));
        auto* c = dynamic_cast<HTColor*>(e);
        out.push_back({e->getType(), e->getString(), c ? c->getColor() : Color3()});
    }
    return out;
}

}  // namespace

TEST_F(qorHyperTextLayerTest, MarkupGrammar) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Element> want;
    };
    // An opening tag without its closing tag is dropped and the text on both sides becomes one
    // plain element: "a<cff0000>b" gives "ab". If a second opening tag comes first, only the first
    // tag is dropped and the rest stays as text, so "a<c00ff00>b<cff0000>c</c>" gives
    // "ab<cff0000>c</c>".
    const Case cases[] = {
        {"plain, run, plain", "A<cff0000>B</c>C", {plain("A"), run("B", kRed), plain("C")}},
        {"unclosed run shows plain without its tag", "<c00ff00>xyz", {plain("xyz")}},
        {"second opening tag drops the first run", "a<c00ff00>b<cff0000>c</c>", {plain("ab<cff0000>c</c>")}},
        {"lone closing tag", "a</c>b", {plain("a</c>b")}},
        {"stray <", "x < y <= z", {plain("x < y <= z")}},
        {"< too near the end", "ab<c>", {plain("ab<c>")}},
        {"no > after the colour", "a<cff0000 b", {plain("a<cff0000 b")}},
        {"empty run", "<cff0000></c>", {run("", kRed)}},
        {"upper-case closing tag is text", "<cff0000>R</C>", {plain("R</C>")}},
        {"other closing tag is text", "<cff0000>R</b>x</c>y", {run("R</b>x", kRed), plain("y")}},
        {"upper-case opening tag is text", "<Cff0000>R</c>", {plain("<Cff0000>R</c>")}},
        {"empty colour is black", "<c>B</c>", {run("B", kBlack)}},
        {"0x prefix", "<c0x00ff00>G</c>", {run("G", kGreen)}},
        {"no hex digits is black", "<czz>Q</c>", {run("Q", kBlack)}},
        {"plain parts joined", "a<cff0000>b", {plain("ab")}},
        {"equal runs stay apart", "<cff0000>x</c><cff0000>y</c>", {run("x", kRed), run("y", kRed)}},
        {"newlines pass", "a\n<c00ff00>b\n</c>", {plain("a\n"), run("b\n", kGreen)}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        qorHyperTextLayer* layer = make(c.text);
        EXPECT_EQ(elements(layer), c.want) << c.what;
    }
    // Null text still gives a layer, just an empty one of size zero.
    qorHyperTextLayer* none = qorHyperTextLayer::create(nullptr, 400, font(), kSize, false);
    EXPECT_EQ(none->getElements()->count(), 0u);
    EXPECT_EQ(none->getContentSize(), engine::Size(0, 0));

    struct Colour {
        const char* spec;
        Color3 want;
    };
    // The colour is the low 24 bits of the hex number at the start of the text, with red in the
    // highest byte. "12345678" loses its 12, "-1" has all bits set and is white, and "ab12zz"
    // stops at the z and reads as 0x00ab12. Text without a number reads as 0.
    const Colour colours[] = {{"ff0000", kRed},
                              {"00FF00", kGreen},
                              {"0x0000ff", Color3(0, 0, 255)},
                              {" 123456", Color3(0x12, 0x34, 0x56)},
                              {"12345678", Color3(0x34, 0x56, 0x78)},
                              {"", kBlack},
                              {"zz", kBlack},
                              {"-1", Color3(255, 255, 255)},
                              {"ab12zz", Color3(0, 0xab, 0x12)},
                              {nullptr, kBlack}};
    for (const Colour& c : colours) {
        EXPECT_EQ(qorHyperTextLayer::str2Color3B(c.spec), c.want) << (c.spec ? c.spec : "null");
    }
}

TEST_F(qorHyperTextLayerTest, RunsSitSideBySideInTheirColours) {
    qorHyperTextLayer* layer = make("A<cff0000>B</c>C");
    ASSERT_EQ(texts(layer), (std::vector<std::string>{"A", "B", "C"}));
    const float h = measure("A").height;
    const Color3 colours[] = {kWhite, kRed, kWhite};
    // Each left edge is the sum of the widths before it: 0 for A, A's width for B, and A plus B
    // for C.
    const float xs[] = {0, measure("A").width, measure("A").width + measure("B").width};
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(label(layer, i)->getPosition(), engine::Point(xs[i], 0)) << i;
        // The anchor is the top left corner, so a label at y 0 hangs below the layer's origin.
        EXPECT_EQ(label(layer, i)->getAnchorPoint(), engine::Point(0, 1)) << i;
        EXPECT_EQ(label(layer, i)->getColor(), colours[i]) << i;
        EXPECT_EQ(label(layer, i)->getParent(), layer) << i;
    }
    // A and C. The coloured run is not in this list, which fits with setTextColor() leaving runs
    // alone.
    EXPECT_EQ(layer->getPlainLabels()->count(), 2u);
    EXPECT_EQ(layer->getContentSize(), engine::Size(xs[2] + measure("C").width, h))
        << "no spacing on one line";

    // The parser does keep an element for the empty run, as the grammar test shows. It is the
    // layout that makes no label for it.
    EXPECT_EQ(make("<cff0000></c>")->getLabels()->count(), 0u) << "an empty run makes no label";
    EXPECT_EQ(make("<cff0000></c>")->getContentSize(), engine::Size(0, 0));
}

// Line heights and the default spacing of 5 give the positions: with h = 20 the second line's top
// is at -25 and two lines are 45 high.
TEST_F(qorHyperTextLayerTest, WrapsAndBreaksLines) {
    const float h = measure("a").height;
    // A wrap inside one plain element: the sixth letter does not fit.
    const int width = int(measure("abcde").width) + 1;
    // If six letters fitted, the wrap expected below would not happen, so the test stops here.
    ASSERT_GT(measure("abcdef").width, width);
    qorHyperTextLayer* wrapped = make("abcdefgh", width);
    ASSERT_EQ(texts(wrapped), (std::vector<std::string>{"abcde", "fgh"}));
    EXPECT_EQ(label(wrapped, 1)->getPosition(), engine::Point(0, -(5 + h)));
    EXPECT_EQ(wrapped->getContentSize(), engine::Size(measure("abcdef").width, 5 + 2 * h))
        << "the first line counts the character that did not fit";

    qorHyperTextLayer* lines = make("abc\ndef", 300);
    // The newline itself goes into neither label.
    ASSERT_EQ(texts(lines), (std::vector<std::string>{"abc", "def"}));
    EXPECT_EQ(label(lines, 1)->getPositionY(), -(5 + h));
    EXPECT_EQ(lines->getContentSize(), engine::Size(300, 5 + 2 * h));

    qorHyperTextLayer* ended = make("abc\n", 300);
    ASSERT_EQ(texts(ended), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(ended->getContentSize(), engine::Size(300, h))
        << "a newline line is full width, no spacing after";

    // A piece of one element goes on right after the previous one, and a run wraps too.
    qorHyperTextLayer* mixed = make("ab<cff0000>cdefgh</c>", width);
    // The run gets only what "ab" left of the line, so three of its letters fit and the other
    // three start a new line at x 0.
    ASSERT_EQ(texts(mixed), (std::vector<std::string>{"ab", "cde", "fgh"}));
    EXPECT_EQ(label(mixed, 1)->getPositionX(), measure("ab").width);
    EXPECT_EQ(label(mixed, 2)->getColor(), kRed);

    // Chinese text never splits a character.
    const std::string chinese = u8"任务完成后请回到城里找村长领取奖励";
    // Room for three characters and a little more. At three to a line the 17 characters take six
    // lines.
    const int narrow = int(measure(u8"任务完").width) + 4;
    qorHyperTextLayer* zh = make(chinese, narrow);
    std::string joined;
    for (const std::string& t : texts(zh)) {
        // All these characters are three bytes long. Lengths that are multiples of three, together
        // with the joined text being equal to the original, prove that each cut falls between
        // characters.
        EXPECT_EQ(t.size() % 3, 0u) << t;
        EXPECT_LE(measure(t).width, narrow) << t;
        joined += t;
    }
    EXPECT_GT(texts(zh).size(), 4u);
    EXPECT_EQ(joined, chinese);

    // A larger spacing shows at the next layout.
    qorHyperTextLayer* spaced = make("abc\ndef", 300);
    spaced->setPaddingY(12);
    // setPaddingY() alone moves nothing. The labels keep the places worked out with 5.
    EXPECT_EQ(label(spaced, 1)->getPositionY(), -(5 + h));
    // New text runs the layout again, now with 12, and the second line goes from -(5 + h) to -(12
    // + h).
    spaced->setText("abc\nxyz");
    EXPECT_EQ(label(spaced, 1)->getPositionY(), -(12 + h));
}

namespace {

// Bytes of a character of valid UTF-8 from its first byte.
size_t charBytes(char first) {
    // Plain char may be signed. Without the cast a first byte such as 0xE4 would be negative and
    // count as a one-byte character.
    const unsigned char lead = static_cast<unsigned char>(first);
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The fit of one line as the layer found it when it measured each whole
// prefix: the count of bytes and the width measured last.
std::pair<int, int> fitByPrefixes(const std::string& s, int maxWidth) {
    // With no width at all nothing is measured, so the width stays 0 too.
    if (maxWidth == 0) return {0, 0};
    int width = 0;
    size_t count = 0;
    while (count < s.size()) {
        // The newline is counted as used up and the line reports the full width: "abc\ndef" at 408
        // gives 4 and 408 if "abc" is narrower than that.
        if (s[count] == '\n') return {int(count + 1), maxWidth};
        // Keeps the step inside the text if its last character is cut short.
        const size_t step = std::min(charBytes(s[count]), s.size() - count);
        count += step;
        width = int(engine::measureText(s.substr(0, count).c_str(), qorUtil::getFontNameChinese(), kSize,
                                        engine::TextAlignment::Left)
                        .width);
        // An exact fit keeps the character and ends the line. A character that goes over is left
        // out of the count but stays in the width, so a first character that is too wide gives a
        // count of 0 with a width above the limit.
        if (width < maxWidth) continue;
        if (width == maxWidth) return {int(count), width};
        return {int(count - step), width};
    }
    return {int(count), width};
}

}  // namespace

TEST_F(qorHyperTextLayerTest, OrdinaryTextFitsLinesAsTheWholePrefixMeasuringDid) {
    // The layer is empty because only its font and size matter to calcCharsOfWidth().
    qorHyperTextLayer* layer = make("");
    const char* samples[] = {
        "Every day the board shows new tasks; finish them for gold.",
        u8"每日完成悬赏任务可获得大量经验与金币奖励，请记得按时领取哦！",
        u8"队伍招募Level 40以上的玩家，boss drop平分 ok!\n第二行",
        "abc\ndef",
    };
    for (const char* sample : samples) {
        const std::string text = sample;
        const int full = int(measure(text).width);
        // For a sample without a newline, full hits the exact-fit branch at the last character,
        // and full + 1 runs to the end of the text without filling the line.
        for (int maxWidth : {1, 9, 40, 100, 160, 408, full, full + 1}) {
            // From every seventh character on.
            size_t from = 0;
            // start counts characters while from counts bytes, so s begins on a whole character.
            for (int start = 0; from < text.size(); ++start, from += charBytes(text[from])) {
                if (start % 7 != 0) continue;
                const std::string s = text.substr(from);
                // The reference gives no negative width, so a result that was left unset shows up
                // as a mismatch.
                int measured = -1;
                const int n = layer->calcCharsOfWidth(s.c_str(), maxWidth, measured);
                EXPECT_EQ(std::make_pair(n, measured), fitByPrefixes(s, maxWidth))
                    << sample << " from " << from << " at " << maxWidth;
            }
        }
    }
}

// No character fits these widths, so a layout that went on only by what fits would not move
// forward. Each line must take at least one character.
TEST_F(qorHyperTextLayerTest, WidthsTooNarrowForOneCharacterStillFinish) {
    for (int width : {0, 1}) {
        qorHyperTextLayer* layer = make(u8"ab中\nc", width);
        // 中 already fills its line, so the newline after it ends a line with nothing on it and
        // leaves an empty label.
        EXPECT_EQ(texts(layer), (std::vector<std::string>{"a", "b", u8"中", "", "c"})) << width;
    }
    qorHyperTextLayer* negative = make("xy", -10);
    EXPECT_EQ(texts(negative), (std::vector<std::string>{"x", "y"}));
}

TEST_F(qorHyperTextLayerTest, HangingPutsTheBlockAboveTheOrigin) {
    qorHyperTextLayer* layer = make("abc\ndef\nghi", 300, true);
    const float h = measure("a").height;
    const engine::Size size = layer->getContentSize();
    // Three lines with two gaps of 5. With h = 20 the height is 70 and the label tops are at 70,
    // 45 and 20, which puts the last bottom at 0.
    EXPECT_EQ(size.height, 10 + 3 * h);
    ASSERT_EQ(layer->getLabels()->count(), 3u);
    EXPECT_EQ(label(layer, 0)->getPositionY(), size.height) << "first line's top at the content height";
    EXPECT_EQ(label(layer, 2)->getPositionY() - h, 0.0f) << "last line's bottom at 0";
}

TEST_F(qorHyperTextLayerTest, TextColourAndNewText) {
    qorHyperTextLayer* layer = make("A<c00ff00>B</c>C");
    // Recolours the plain labels already on show, without a new layout.
    layer->setTextColor(kRed);
    EXPECT_EQ(label(layer, 0)->getColor(), kRed);
    EXPECT_EQ(label(layer, 1)->getColor(), kGreen) << "runs keep their colours";
    EXPECT_EQ(label(layer, 2)->getColor(), kRed);

    layer->setText("x<c0000ff>y</c>z\nw");
    // "z\nw" is one plain element but two labels, so three elements give four labels.
    ASSERT_EQ(texts(layer), (std::vector<std::string>{"x", "y", "z", "w"}));
    EXPECT_EQ(label(layer, 0)->getColor(), kRed) << "new plain parts in the stored colour";
    EXPECT_EQ(label(layer, 1)->getColor(), Color3(0, 0, 255));
    EXPECT_EQ(label(layer, 3)->getColor(), kRed);
    EXPECT_EQ(layer->getChildrenCount(), 4u) << "the old labels are gone";
    EXPECT_EQ(layer->getText(), "x<c0000ff>y</c>z\nw");

    // Kept to compare by address: a rebuild would put another label in its place even though the
    // text is equal.
    engine::TtfLabel* first = label(layer, 0);
    layer->setText("x<c0000ff>y</c>z\nw");
    EXPECT_EQ(label(layer, 0), first) << "the same text changes nothing";
    layer->setText(nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getContentSize(), engine::Size(0, 0));

    // Clearing the text a layer was created with.
    qorHyperTextLayer* created = make("abc");
    // The text passed to create() is not reported by getText(). Setting "" must still remove the
    // labels, so a test for equal strings alone would wrongly leave "abc" on show.
    EXPECT_EQ(created->getText(), "");
    created->setText("");
    EXPECT_EQ(created->getChildrenCount(), 0u);
    EXPECT_EQ(created->getContentSize(), engine::Size(0, 0));
}

TEST_F(qorHyperTextLayerTest, PictureOfAWrappedRewardText) {
    const std::string text =
        u8"完成任务可获得<cff0000>金币500</c>和<c00ff00>经验1200</c>，"
        u8"请在<cffff00>今天24点</c>前到城里找村长领取。\n第二行 plain text";
    // Hanging puts the bottom of the block at the layer's origin, so the text stands above y 200
    // in the frame.
    qorHyperTextLayer* layer = make(text, 260, true);
    layer->setPosition(40, 200);
    scene()->addChild(layer);
    snapshot("hyper_text_reward");
    // Red ink in the red run's label, none of it elsewhere.
    int redInRun = 0;
    for (unsigned int i = 0; i < layer->getLabels()->count(); ++i) {
        engine::TtfLabel* l = label(layer, i);
        const bool isRed = l->getColor() == kRed;
        // y1 is the top edge because labels are anchored at the top left, so the scan covers the
        // rows from y1 minus the height up to, but not including, y1.
        const int x0 = 40 + int(l->getPositionX()), y1 = 200 + int(l->getPositionY());
        for (int x = x0; x < x0 + int(l->getContentSize().width); ++x) {
            for (int y = y1 - int(l->getContentSize().height); y < y1; ++y) {
                const engine::Color4 p = pixel(x, y);
                // Green must be low as well, or the yellow run and the white text would pass as
                // red.
                const bool red = p.r > 128 && p.g < 60 && p.b < 60;
                if (isRed)
                    redInRun += red;
                else
                    EXPECT_FALSE(red) << "red ink outside the run at " << x << "," << y;
            }
        }
    }
    // The sum runs over every red label, so the check holds even if the run wraps. It fails if the
    // run was drawn in another colour or not at all.
    EXPECT_GT(redInRun, 20);
}
