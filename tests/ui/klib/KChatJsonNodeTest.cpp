// The rich-text node: colour-tagged text to element lists, the line layout
// (wrapping, newlines, spacing, the layout flags), the element types, the
// elements of a chat message and what a player's message may show; widths
// come from the engine's measuring, the same a TTF label gets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/KChatItemShowMenu.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KChatFixture.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KTOVRAUtf8.h"

namespace {

// Passed to create in the layout helpers, so a label without a colour of its own is expected in
// it. It differs by one per channel from the 255 that fills missing list entries, which lets the
// tests tell the two cases apart.
const engine::Color3 kDefault(254, 254, 254);

// Takes over the value: it is disposed of once its text is written, so a caller must neither use
// nor dispose of it afterwards. A value that doesn't pass through here has to be disposed of by
// the test itself.
std::string json(KSpineJson value) {
    std::string out;
    value.toString(out);
    value.dispose();
    return out;
}

// Builds the expected text of a label element with the members in the order the node writes them,
// since the tests compare whole strings. Nothing is escaped, so the text must hold no quote,
// backslash or newline; the colour is ready JSON such as "[255,0,0]".
std::string label(const std::string& text, const char* colour = nullptr) {
    std::string out = "{\"type\":\"label\",\"string\":\"" + text + "\"";
    if (colour != nullptr) out += std::string(",\"fontColor\":") + colour;
    return out + "}";
}

// Measures with the same font and, by default, the same size 18 that the layout helpers give the
// node. Positions and widths are compared exactly in the tests, so a change of size in one place
// must be made in the other as well.
float textWidth(const std::string& text, int size = 18) {
    return engine::measureText(text.c_str(), qorUtil::getFontNameChinese(), float(size),
                               engine::TextAlignment::Center)
        .width;
}

// What one laid-out piece is.
struct Piece {
    // Index among the node's children, counted from 0.
    int line;
    std::string text;  // the label's text, or "<sprite>", "<expression>", "<vip>", "<link>", "<node>"
    engine::Color3 colour;
    engine::Rect box;  // in the line
};

// Walks two levels: the node's children are its lines, and a line's children are the laid-out
// pieces. A piece that fits none of the tests below keeps the text "<node>" and a default colour,
// so an unexpected kind shows up in the compared string instead of vanishing.
std::vector<Piece> pieces(KChatJsonNode* node) {
    std::vector<Piece> out;
    for (size_t l = 0; l < node->getChildren().size(); ++l) {
        for (engine::Node* child : node->getChildren()[l]->getChildren()) {
            Piece p{int(l), "<node>", engine::Color3(), child->boundingBox()};
            // The specific types are asked for ahead of the general Sprite test, so a piece that
            // is also a Sprite still gets its own name.
            if (dynamic_cast<KChatExpression*>(child) != nullptr) {
                p.text = "<expression>";
            } else if (dynamic_cast<KChatItemShowMenu*>(child) != nullptr) {
                p.text = "<link>";
            } else if (dynamic_cast<engine::Sprite*>(child) != nullptr) {
                // The remaining kinds are plain nodes told apart by their child count: two
                // children mean a badge, made of its two images, and a single label child means
                // text. Giving either kind another child in the node's code would make this
                // misname it.
                p.text = "<sprite>";
            } else if (child->getChildren().size() == 2) {
                p.text = "<vip>";
            } else if (child->getChildren().size() == 1) {
                if (auto* text = dynamic_cast<engine::TtfLabel*>(child->getChildren()[0])) {
                    p.text = text->getString();
                    p.colour = text->getColor();
                }
            }
            out.push_back(p);
        }
    }
    return out;
}

// Flattens the layout to one string, with pieces on the same line joined directly. One "|" stands
// for a change of line however many lines are skipped, so blank lines don't show here and have to
// be checked through the height.
std::string texts(KChatJsonNode* node) {
    std::string out;
    int line = 0;
    for (const Piece& p : pieces(node)) {
        if (p.line != line) out += "|";
        line = p.line;
        out += p.text;
    }
    return out;
}

// The pieces of one label element as the node cut them when it measured each
// whole prefix: the longest prefix of what is left whose rendered width fits
// the line, one character when none does, cut at a newline; "|" between lines.
std::string cutByPrefixes(const std::string& text, int width) {
    // Serves as a slow, simple reference for the node's own cutting. For "ab\n\ncd" on a wide line
    // the first round yields "ab" and drops one newline, the second finds an empty piece and drops
    // the other, the third yields "cd": the result is "ab|cd".
    std::string out;
    std::string rest = text;
    while (!rest.empty()) {
        std::string piece;
        // Counts characters, not bytes, so a prefix never ends inside a multi-byte character.
        const int count = KTOVRA::getLengthForUTF8(rest.c_str());
        for (int n = 1; n <= count; ++n) {
            const std::string prefix = KTOVRA::getSubStrForUTF8(rest.c_str(), 0, n);
            if (textWidth(prefix) > float(width)) break;
            piece = prefix;
        }
        // Taking one character even when it is too wide also keeps the outer loop going: without
        // it nothing would be erased and the loop would not end.
        if (piece.empty()) piece = KTOVRA::getSubStrForUTF8(rest.c_str(), 0, 1);
        // The fitting prefix may reach past a newline, so it is cut back to the text before the
        // first one; the rest stays for the next round.
        const size_t newline = piece.find('\n');
        if (newline != std::string::npos) piece.resize(newline);
        if (!piece.empty()) out += (out.empty() ? "" : "|") + piece;
        // The newline is removed together with the piece before it. When the piece is empty this
        // one byte is all that is removed, which still shortens the rest.
        rest.erase(0, piece.size() + (newline != std::string::npos ? 1 : 0));
    }
    return out;
}

// Builds a message from a record that ends with this function. An item id of 0 or more makes it an
// item message of type 3, the itemType expected later; the default -1 sets both id and type to -1,
// for a message without an item.
CQChatMsg* chat(int src, const std::string& name, int dest, const std::string& text, int itemId = -1) {
    CHANNEL_Chat record;
    record.setSrc(src);
    record.setSrcName(name);
    record.setDest(dest);
    record.setMsg(text);
    record.setGameitemId(itemId);
    record.setGameitemType(itemId >= 0 ? 3 : -1);
    return CQChatMsg::create(&record);
}

class KChatJsonNodeTest : public klibtest::KChatFixture {
  protected:
    void SetUp() override {
        KChatFixture::SetUp();
        // Makes 77 the id of the local player, so a message from 77 counts as the player's own and
        // one from 78 as somebody else's. The base set-up runs first because it adds the search
        // path and loads the code list.
        TOVRA::Role::shareRole()->setRoleId(77);
    }
    KChatJsonNode* layout(const std::string& hypertext, int width = 400, int flags = 0) {
        KChatJsonNode* node = KChatJsonNode::create(width, 6, 18, kDefault);
        // The flags must be set before the text, because initWithString does the layout at once
        // and would otherwise run without them.
        node->setLayoutFlags(flags);
        node->initWithString(hypertext);
        return node;
    }
    KChatJsonNode* layoutJson(const std::string& list, int width = 400, int flags = 0) {
        KChatJsonNode* node = KChatJsonNode::create(width, 6, 18, kDefault);
        node->setLayoutFlags(flags);
        KSpineJson elements;
        // EXPECT is used because ASSERT needs a function returning void; the failing list is
        // printed with the failure.
        EXPECT_TRUE(elements.initWithString(list.c_str())) << list;
        node->initWithJson(elements);
        // The list is freed right after the layout, so whatever the tests read from the node later
        // must not depend on it.
        elements.dispose();
        return node;
    }
    // Runs the two steps a chat message takes: createDetailJson decides which elements the message
    // may show, going by its sender, and initWithJson lays them out.
    KChatJsonNode* layoutMessage(CQChatMsg* msg) {
        KChatJsonNode* node = KChatJsonNode::create(400, 6, 18, kDefault);
        KSpineJson elements = KChatJsonNode::createDetailJson(msg);
        node->initWithJson(elements);
        elements.dispose();
        return node;
    }
};

TEST_F(KChatJsonNodeTest, HypertextBecomesLabelAndExpressionRuns) {
    // Each colour run is an inner array, and an expression shares the array of the run it stands
    // in. Codes match as long as possible: "#123" gives code 12 and the text "3", although code 1
    // is listed too. Code 2 is not listed, so "#2" stays text. In "12zz99" reading stops at the z,
    // leaving hexadecimal 12, which is 18 and lands in blue.
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {"a<cFF0000>b<c00FF00>c</c>d</c>e", "[[" + label("a") + "],[" + label("b", "[255,0,0]") + "],[" +
                                                label("c", "[0,255,0]") + "],[" + label("d", "[255,0,0]") +
                                                "],[" + label("e") + "]]"},
        // A close with nothing open, a four-digit tag and any other tag stay as typed.
        {"x</c>y", "[[" + label("x</c>y") + "]]"},
        {"<cFF00>abcd", "[[" + label("<cFF00>abcd") + "]]"},
        {"<b>bold</b>", "[[" + label("<b>bold</b>") + "]]"},
        // A colour never closed: what follows its tag takes the default colour.
        {"<cFF0000>abc", "[[" + label("abc") + "]]"},
        // Six characters are read as far as they are hexadecimal digits.
        {"<c12zz99>q</c>", "[[" + label("q", "[0,0,18]") + "]]"},
        {"#123", "[[{\"type\":\"expression\",\"string\":\"12\"}," + label("3") + "]]"},
        {"#2 and #", "[[" + label("#2 and #") + "]]"},
        {"<c0000FF>hi#1</c>",
         "[[" + label("hi", "[0,0,255]") + ",{\"type\":\"expression\",\"string\":\"1\"}]]"},
        {"", "[]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json(KChatJsonNode::createJsonWithHypeText(c.text)), c.expected) << c.text;
    }
    // A null text and an unlisted code both give an empty value, not an empty array, so a caller
    // can test the result with empty().
    EXPECT_TRUE(KChatJsonNode::createJsonWithHypeText(nullptr).empty());
    EXPECT_TRUE(KChatJsonNode::createJsonWithInput(nullptr, nullptr).empty());
    EXPECT_TRUE(KChatJsonNode::checkAndCreateExpressionJson("2").empty());
}

TEST_F(KChatJsonNodeTest, ColourAndSmallElementBuilders) {
    EXPECT_EQ(json(KChatJsonNode::createVipJson(3)), "{\"type\":\"vip\",\"value\":3}");
    EXPECT_TRUE(KChatJsonNode::createVipJson(0).empty());
    EXPECT_EQ(json(KChatJsonNode::convertColor3BToJson(engine::Color3(1, 2, 3))), "[1,2,3]");
    // The name is what becomes the member's key when the colour is added to an element.
    KSpineJson named = KChatJsonNode::createColorJson(engine::Color3(4, 5, 6), "fontColor");
    EXPECT_STREQ(named.getName(), "fontColor");
    named.dispose();

    // Missing entries of a colour list count as 255: "[10]" gives 10, 255, 255 and an empty list
    // gives white.
    struct Case {
        const char* list;
        engine::Color3 colour;
    } cases[] = {{"[10, 20, 30]", {10, 20, 30}}, {"[10]", {10, 255, 255}}, {"[]", {255, 255, 255}}};
    for (const Case& c : cases) {
        KSpineJson list;
        ASSERT_TRUE(list.initWithString(c.list));
        EXPECT_EQ(KChatJsonNode::convertJsonToColor3B(list), c.colour) << c.list;
        list.dispose();
    }
    // A value that is no list at all gives 254 in each channel, unlike the empty list above.
    EXPECT_EQ(KChatJsonNode::convertJsonToColor3B(KSpineJson()), kDefault);
    EXPECT_EQ(KChatJsonNode::convertHexToColor3B("A0B1C2"), engine::Color3(0xA0, 0xB1, 0xC2));
    // The digits are read as one number whose lowest byte is blue, so a short "ff" is 0000FF. "g1"
    // has no digit at its start and counts as 0, which is black.
    EXPECT_EQ(KChatJsonNode::convertHexToColor3B("ff"), engine::Color3(0, 0, 0xFF));
    EXPECT_EQ(KChatJsonNode::convertHexToColor3B("g1"), engine::Color3(0, 0, 0));
}

TEST_F(KChatJsonNodeTest, ColoursReachTheLabels) {
    KChatJsonNode* node = layout("a<cFF0000>b<c00FF00>c</c>d</c>e");
    std::vector<Piece> laid = pieces(node);
    ASSERT_EQ(laid.size(), 5u);
    const engine::Color3 red(255, 0, 0), green(0, 255, 0);
    const engine::Color3 expected[] = {kDefault, red, green, red, kDefault};
    // The runs follow one another without a gap, so a piece starts at the sum of the widths before
    // it.
    float x = 0;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(laid[i].colour, expected[i]) << i;
        EXPECT_EQ(laid[i].line, 0);
        EXPECT_EQ(laid[i].box.origin.x, x);
        x += textWidth(laid[i].text);
    }
    // The real width is that of the text, cut to a whole number, while the content width stays the
    // line width of 400 however short the text is.
    EXPECT_EQ(node->getRealContentWidth(), int(x));
    EXPECT_EQ(node->getContentSize().width, 400);
    EXPECT_EQ(node->getContentSize().height, 18);
    // The first line starts at the node's top edge.
    EXPECT_EQ(node->getChildren()[0]->getPosition().y, 18);
}

TEST_F(KChatJsonNodeTest, LongTextWrapsAtTheMeasuredWidth) {
    const std::string text = u8"abcdef中文字";
    // The conversion to int drops a fraction, so "abcd" fits its own width only if the font
    // measures it as a whole number.
    const int width = int(textWidth("abcd"));
    KChatJsonNode* node = layout(text, width);
    std::vector<Piece> laid = pieces(node);
    ASSERT_GE(laid.size(), 2u);
    EXPECT_EQ(laid[0].text, "abcd");
    std::string joined;
    for (const Piece& p : laid) {
        EXPECT_LE(textWidth(p.text), float(width)) << p.text;
        // The difference of addresses is the piece's index in the vector; being equal to the line
        // number, it shows that a line holds exactly one piece.
        EXPECT_EQ(p.line, int(&p - &laid[0]));
        joined += p.text;
    }
    EXPECT_EQ(joined, text);
    // Each line 18 high, 6 between them.
    const float lines = float(laid.size());
    // Spacing lies between lines and not after the last one: three lines would be 3 * 18 + 2 * 6 =
    // 66 high.
    EXPECT_EQ(node->getContentSize().height, lines * 18 + (lines - 1) * 6);
}

TEST_F(KChatJsonNodeTest, OrdinaryTextBreaksWhereTheWholePrefixMeasuringBrokeIt) {
    const char* samples[] = {
        "Hello, world! This is one chat line with some words in it.",
        u8"今天晚上八点一起去打副本，不见不散，记得带上药水和卷轴。",
        u8"队伍招募Level 40以上的玩家，boss drop平分，速来报名 team ok!",
        "a\nbb\n\nccc\n",
        u8"第一行\n第二行比第一行长一些\n\n最后",
        "Wide WWWW and narrow iiii, dots...... and 1234567890.",
    };
    // Width 1 forces one character per line, while kNoWrap leaves the newlines as the breaks; the
    // widths between them cut inside words and between Chinese characters. The samples include
    // doubled and trailing newlines, where the two ways of cutting could most easily differ.
    const int widths[] = {1, 37, 100, 250, 400, KChatJsonNode::kNoWrap};
    for (const char* text : samples) {
        for (int width : widths) {
            EXPECT_EQ(texts(layout(text, width)), cutByPrefixes(text, width)) << text << " at " << width;
        }
    }
}

TEST_F(KChatJsonNodeTest, AMessageShowsAtMostItsLimitOfExpressions) {
    std::string many;
    for (int i = 0; i < 3000; ++i) many += "#1";
    auto expressions = [](KChatJsonNode* node) {
        int count = 0;
        for (const Piece& p : pieces(node)) count += p.text == "<expression>";
        return count;
    };
    EXPECT_EQ(expressions(layout(many)), KChatJsonNode::kMaxExpressions);
    // The text around the codes stays.
    EXPECT_EQ(texts(layout("a#1b" + many + "c")).back(), 'c');
    // A list of expression elements is held to the same count when laid out.
    std::string list = "[";
    for (int i = 0; i < 100; ++i)
        list += std::string(i > 0 ? "," : "") + R"({"type":"expression","string":"12"})";
    EXPECT_EQ(expressions(layoutJson(list + "]")), KChatJsonNode::kMaxExpressions);
    // A layout starts its count afresh.
    KChatJsonNode* node = layout(many);
    // The layout before this one used up the limit; were its count kept, neither of these two
    // codes would show.
    node->initWithString("#1#12");
    EXPECT_EQ(expressions(node), 2);
}

TEST_F(KChatJsonNodeTest, ALabelsFontSizeStaysInsideTheSizesTheFontDraws) {
    // The size is pasted into the JSON as a bare number, so "1e30" reaches the node as a number
    // far beyond the range of int. Sizes of 0 and below leave the line at the node's own 18, and
    // the box checks below hold the label itself between the smallest and largest font size.
    struct Case {
        const char* size;
        float height;
    } cases[] = {{"1000000000", float(engine::kMaxFontSize)},
                 {"1e30", float(engine::kMaxFontSize)},
                 {"-5", 18},
                 {"0", 18},
                 {"30", 30}};
    for (const Case& c : cases) {
        const std::string list = std::string(R"([{"type":"label","string":"a","fontSize":)") + c.size + "}]";
        KChatJsonNode* node = layoutJson(list);
        EXPECT_EQ(node->getContentSize().height, c.height) << c.size;
        std::vector<Piece> laid = pieces(node);
        ASSERT_EQ(laid.size(), 1u) << c.size;
        EXPECT_LE(laid[0].box.size.height, float(engine::kMaxFontSize)) << c.size;
        EXPECT_GE(laid[0].box.size.height, float(engine::kMinFontSize)) << c.size;
    }
}

TEST_F(KChatJsonNodeTest, ANewlineAlwaysBreaks) {
    EXPECT_EQ(texts(layout("ab\ncd")), "ab|cd");
    EXPECT_EQ(layout("ab\ncd")->getContentSize().height, 18 + 6 + 18);
    EXPECT_EQ(texts(layout("ab\n\ncd")), "ab|cd");
    // The blank line adds a spacing of 6 but no text height, giving 48 instead of the 42 of a
    // single newline. The string check above can't tell the two apart.
    EXPECT_EQ(layout("ab\n\ncd")->getContentSize().height, 18 + 6 + 6 + 18);
    // A text ending in a newline ends its line: the next element starts below.
    KChatJsonNode* node = layoutJson(R"([{"type":"label","string":"ab\n"},{"type":"label","string":"cd"}])");
    EXPECT_EQ(texts(node), "ab|cd");
}

TEST_F(KChatJsonNodeTest, TenTimesTheLinesCostAboutTenTimesTheMeasuring) {
    // A player's message of many short lines, laid out as the chat list does:
    // the characters measured grow with the lines, not with their square.
    auto measuredFor = [](int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "ok\n";
        CHANNEL_Chat record;
        record.setSrc(1234);
        record.setSrcName("sender");
        record.setDest(-1);
        record.setMsg(text);
        CQChatMsg* msg = CQChatMsg::create(&record);
        KChatJsonNode* node = KChatJsonNode::create(400, 6, 18, engine::Color3(254, 254, 254));
        KSpineJson elements = KChatJsonNode::createDetailJson(msg);
        // The counter is a running total, so the work is the difference around initWithJson alone;
        // building the message and its element list is left out.
        const uint64_t before = engine::TextLayout::laidOutCharacters();
        node->initWithJson(elements);
        const uint64_t work = engine::TextLayout::laidOutCharacters() - before;
        elements.dispose();
        // The text ends in a newline, and this shows that the last newline opens no further line.
        EXPECT_EQ(static_cast<int>(node->getChildren().size()), lines) << "one line each";
        return work;
    };
    const uint64_t eighty = measuredFor(80);
    const uint64_t eightHundred = measuredFor(800);
    // With a count of 0 for both texts the comparison below would pass without showing anything.
    ASSERT_GT(eighty, 0u);
    // Ten times the lines may cost up to twelve times the measuring, which leaves some room above
    // exact proportion. Work growing with the square of the lines would come to about a hundred
    // times and fail clearly.
    EXPECT_LE(eightHundred, 12 * eighty) << eighty << " characters measured for 80 lines";
}

TEST_F(KChatJsonNodeTest, ALineNarrowerThanOneCharacterTakesOneCharacterEach) {
    KChatJsonNode* node = layout(u8"ab中", 3);
    // None of the characters fits a width of 3, but each is still placed, so the layout can't
    // stall. The height of 84 is three lines of 6 + 18 and two spacings of 6 between them.
    EXPECT_EQ(texts(node), u8"a|b|中");
    // Each forced character also starts one spacing lower.
    EXPECT_EQ(node->getContentSize().height, 3 * (6 + 18) + 2 * 6);
}

TEST_F(KChatJsonNodeTest, LineHeightImagesAndTheLayoutFlags) {
    const std::string list =
        R"([{"type":"label","string":"hi"},{"type":"sprite","string":"ui/solid_green_40x40.png"}])";
    // Without flags the line grows to its tallest piece, here the image of 40; with kFixLineHeight
    // it keeps the text height and the image reaches beyond the line.
    EXPECT_EQ(layoutJson(list)->getContentSize().height, 40);
    KChatJsonNode* fixed = layoutJson(list, 400, KChatJsonNode::kFixLineHeight);
    EXPECT_EQ(fixed->getContentSize().height, 18);
    // Centred on the 18-point text line: 9 - 20 lower.
    KChatJsonNode* centred =
        layoutJson(list, 400, KChatJsonNode::kFixLineHeight | KChatJsonNode::kCenterImages);
    std::vector<Piece> laid = pieces(centred);
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_EQ(laid[1].text, "<sprite>");
    EXPECT_EQ(laid[1].box.origin.y, -11);
    EXPECT_EQ(laid[1].box.origin.x, textWidth("hi"));
    // Offsets move an image.
    laid = pieces(
        layoutJson(R"([{"type":"sprite","string":"ui/solid_green_40x40.png","offsetX":5,"offsetY":3}])"));
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0].box.origin, engine::Point(5, 3));
}

TEST_F(KChatJsonNodeTest, AnElementWiderThanTheLineStartsOneSpacingLower) {
    KChatJsonNode* node = KChatJsonNode::create(100, 6, 18, kDefault);
    // An array without elements starts the layout with nothing in it, so the piece added by hand
    // below is the first.
    KSpineJson empty = KSpineJson::createArray();
    node->initWithJson(empty);
    engine::Node* wide = engine::Node::create();
    wide->setContentSize(engine::Size(120, 10));
    // The result is 0 when the piece was added and -1 for a null node, which leaves the layout as
    // it was: one line is counted afterwards.
    EXPECT_EQ(node->addChildWithNode(wide, engine::Point(0, 0)), 0);
    EXPECT_EQ(node->addChildWithNode(nullptr, engine::Point(0, 0)), -1);
    ASSERT_EQ(node->getChildren().size(), 1u);
    // The first line would start at 0, but 120 exceeds the width of 100, so the element moves down
    // by the spacing of 6. It is placed at its full width, and both the line and the real width
    // grow to 120.
    EXPECT_EQ(node->getChildren()[0]->getPosition().y, -6);
    EXPECT_EQ(node->getChildren()[0]->getContentSize().width, 120);
    EXPECT_EQ(node->getRealContentWidth(), 120);
    empty.dispose();
}

TEST_F(KChatJsonNodeTest, LayoutStartsAfreshAndAnEmptyListChangesNothing) {
    KChatJsonNode* node = layout("first text");
    node->initWithString("second");
    EXPECT_EQ(texts(node), "second");
    EXPECT_EQ(node->getRealContentWidth(), int(textWidth("second")));
    // The refusal comes before the old layout is removed, so the node still shows its earlier
    // text.
    EXPECT_FALSE(node->initWithJson(KSpineJson()));
    EXPECT_EQ(texts(node), "second");

    // A negative width does not wrap; fitting shrinks the node to its text.
    KChatJsonNode* open = KChatJsonNode::create(-1, 6, 18, kDefault);
    open->initWithString("short text");
    EXPECT_EQ(open->getLineWidth(), KChatJsonNode::kNoWrap);
    open->fitContentSize();
    // After fitting, the width is the measured one with any fraction kept, unlike
    // getRealContentWidth, which is a whole number.
    EXPECT_EQ(open->getContentSize().width, textWidth("short text"));
    EXPECT_EQ(open->getContentSize().height, 18);
}

TEST_F(KChatJsonNodeTest, ElementTypesAndWhatAddsNothing) {
    // An element that can't be shown is skipped and the rest go on: an unlisted code, a missing or
    // unnamed image, a badge value of 0 or 99, a button that is no item link. Type names are
    // case-sensitive, so "Label" adds nothing. Bare strings and numbers are passed over, while
    // nested arrays are searched to any depth used here.
    struct Case {
        const char* list;
        std::string shown;
    } cases[] = {
        {R"([{"type":"label","string":"a","fontSize":30,"fontColor":[1,2,3]}])", "a"},
        {R"([{"type":"expression","string":"12"},{"type":"expression","string":"2"}])", "<expression>"},
        {R"([{"type":"sprite","string":"ui/missing.png"},{"type":"sprite"}])", ""},
        {R"([{"type":"vip","value":3},{"type":"vip","value":0},{"type":"vip","value":99}])", "<vip>"},
        {R"([{"type":"button","string":"caption"},{"type":"button","buttonType":"text"}])", ""},
        {R"([{"type":"Label","string":"a"},{"string":"b"},"json",7,[[{"type":"label","string":"deep"}]]])",
         "deep"},
        {R"([{"type":"label","string":"a"},{"type":"lineBreak"},{"type":"label","string":"b"}])", "a|b"},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(layoutJson(c.list)), c.shown) << c.list;

    std::vector<Piece> laid =
        pieces(layoutJson(R"([{"type":"label","string":"a","fontSize":30,"fontColor":[1,2,3]}])"));
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0].colour, engine::Color3(1, 2, 3));
    EXPECT_EQ(laid[0].box.size.height, 30);
    // The badge: the number 10 points into the first image, never raising the line.
    laid = pieces(layoutJson(R"([{"type":"vip","value":3}])"));
    ASSERT_EQ(laid.size(), 1u);
    // The badge reports a height of 1 instead of that of its images, which is why it can't make
    // the line taller.
    EXPECT_EQ(laid[0].box.size, engine::Size(30 - 10 + 14, 1));
}

TEST_F(KChatJsonNodeTest, AnItemShowButtonBecomesTheItemLink) {
    // The "string" member is itself JSON text carrying the item's name and colour, hence the
    // escaped quotes: it is parsed a second time when the link is made.
    const char* good = R"([{"type":"button","buttonType":"itemShow","itemId":5,"itemType":0,"ownerId":9,)"
                       R"("string":"{\"itemName\":\"Sword\",\"color3BStr\":\"{255, 0, 0}\"}"}])";
    KChatJsonNode* node = layoutJson(good);
    ASSERT_EQ(node->getChildren().size(), 1u);
    auto* link = dynamic_cast<KChatItemShowMenu*>(node->getChildren()[0]->getChildren()[0]);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getItemId(), 5);
    EXPECT_EQ(link->getItemType(), 0);
    EXPECT_EQ(link->getOwnerId(), 9);
    EXPECT_EQ(link->getItemName(), "Sword");
    auto* item = dynamic_cast<engine::MenuItemSprite*>(link->getChildren()[0]);
    ASSERT_NE(item, nullptr);
    auto* shown = dynamic_cast<engine::TtfLabel*>(item->getNormalImage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), std::string(u8"【") + "Sword" + std::string(u8"】"));
    EXPECT_EQ(shown->getColor(), engine::Color3(255, 0, 0));
    // The pressed look has a fixed grey, whatever colour the item's text asks for.
    EXPECT_EQ(dynamic_cast<engine::TtfLabel*>(item->getSelectedImage())->getColor(),
              engine::Color3(166, 166, 166));
    EXPECT_EQ(link->boundingBox().size.width, shown->getContentSize().width);

    // A link needs an item id of 0 or more and a text. An id of -1, a missing id and a missing
    // text each leave the line without a link.
    const char* refused[] = {
        R"([{"type":"button","buttonType":"itemShow","itemId":-1,"itemType":0,"ownerId":9,"string":"{}"}])",
        R"([{"type":"button","buttonType":"itemShow","itemType":0,"ownerId":9,"string":"{}"}])",
        R"([{"type":"button","buttonType":"itemShow","itemId":1,"itemType":0,"ownerId":9}])",
    };
    for (const char* list : refused) EXPECT_EQ(texts(layoutJson(list)), "") << list;

    // A link of a text that is no JSON shows empty brackets in black; without a name the default one.
    KChatItemShowMenu* plain = KChatItemShowMenu::create(chat(3, "p", -1, "not json", 1));
    EXPECT_EQ(plain->getItemName(), "");
    // "{}" does parse, so the defaults for the name and the colour apply here, whereas the
    // unparsable text above leaves the name empty.
    KChatItemShowMenu* unnamed = KChatItemShowMenu::create(chat(3, "p", -1, "{}", 1));
    EXPECT_EQ(unnamed->getItemName(), std::string(u8"物品展示"));
    EXPECT_EQ(unnamed->getShowColor(), "{255, 255, 255}");
}

TEST_F(KChatJsonNodeTest, SenderOfAChatMessage) {
    // The sender id 77 is the role id from SetUp, so the name takes the player's own colour; 78
    // gets the other one. Ids of 0 and below have no sender element, whatever name the message
    // carries.
    KSpineJson sender = KChatJsonNode::createSenderJson(chat(77, "Me", -1, "hi"));
    EXPECT_EQ(json(sender), label("Me" + std::string(u8"："), "[255,153,0]"));
    EXPECT_EQ(json(KChatJsonNode::createSenderJson(chat(78, "You", -1, "hi"))),
              label("You" + std::string(u8"："), "[2,242,2]"));
    EXPECT_TRUE(KChatJsonNode::createSenderJson(chat(0, "sys", -1, "hi")).empty());
    EXPECT_TRUE(KChatJsonNode::createSenderJson(chat(-3, "sys", -1, "hi")).empty());
    EXPECT_TRUE(KChatJsonNode::createSenderJson(nullptr).empty());
}

TEST_F(KChatJsonNodeTest, ChannelBadges) {
    const std::string system = std::string(u8"系统");
    // A sender id above 0 leaves the choice to the destination, with n_duihua11 for a negative one
    // that has no badge of its own, such as -9. With a sender id of 0 or below the destination
    // plays no part: 0 to -3 gives n_duihua11, not n_duihua18. The system name comes before both
    // ids, so sender 5 to -2 gets n_duihua14 instead of n_duihua12.
    struct Case {
        int src;
        std::string name;
        int dest;
        const char* badge;
    } cases[] = {
        {5, "p", 6, "ui/chat/n_duihua13.png"},     {5, "p", -1, "ui/chat/n_duihua11.png"},
        {5, "p", -2, "ui/chat/n_duihua12.png"},    {5, "p", -3, "ui/chat/n_duihua18.png"},
        {5, "p", -12, "ui/chat/n_duihua14.png"},   {5, "p", -9, "ui/chat/n_duihua11.png"},
        {-7, "c", 5, "ui/chat/n_duihua14.png"},    {-2, "c", 5, "ui/chat/n_duihua12.png"},
        {0, "c", -3, "ui/chat/n_duihua11.png"},    {-1, system, -2, "ui/chat/n_duihua14.png"},
        {5, system, -2, "ui/chat/n_duihua14.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json(KChatJsonNode::createChannelJson(chat(c.src, c.name, c.dest, "x"))),
                  std::string("{\"type\":\"sprite\",\"string\":\"") + c.badge + "\",\"offsetY\":0}")
            << c.src << " " << c.dest;
    }
    EXPECT_TRUE(KChatJsonNode::createChannelJson(nullptr).empty());
}

TEST_F(KChatJsonNodeTest, APlayersJsonTextShowsOnlyTextAndListedExpressions) {
    // The leading "json" marks the text as an element list. For a player's message the filter also
    // goes into nested arrays, so the image in the inner one is dropped like the outer image. The
    // two expressions are in no code list and are missing from the system sender's result as well.
    const std::string list =
        R"(["json",{"type":"label","string":"hello"},{"type":"sprite","string":"ui/solid_green_40x40.png"},)"
        R"({"type":"vip","value":3},)"
        R"({"type":"button","buttonType":"itemShow","itemId":5,"itemType":0,"ownerId":1,"string":"{}"},)"
        R"({"type":"expression","string":"nocount"},{"type":"expression","string":"sub/1"},)"
        R"([{"type":"sprite","string":"ui/chat/n_duihua11.png"}]])";
    EXPECT_EQ(texts(layoutMessage(chat(5, "p", -1, list))), "hello");
    EXPECT_EQ(texts(layoutMessage(chat(5, "p", -1,
                                       R"(["json",{"type":"label","string":"a"},{"type":"lineBreak"},)"
                                       R"({"type":"expression","string":"1"}])"))),
              "a|<expression>");
    // The same list from a system sender shows every element.
    EXPECT_EQ(texts(layoutMessage(chat(-1, "s", -1, list))), "hello<sprite><vip><link><sprite>");
}

TEST_F(KChatJsonNodeTest, ASystemJsonTextOpensImagesInsideTheResourcesOnly) {
    const std::string good = R"(["json",{"type":"label","string":"notice"}])";
    // Text that only looks like a list is shown as typed: "[hello]" is no JSON, and a list whose
    // first entry isn't "json" is no element list.
    EXPECT_EQ(texts(layoutMessage(chat(0, "s", -1, good))), "notice");
    EXPECT_EQ(texts(layoutMessage(chat(0, "s", -1, "[hello]"))), "[hello]");
    EXPECT_EQ(texts(layoutMessage(chat(0, "s", -1, R"(["label",{"type":"label","string":"x"}])"))),
              R"(["label",{"type":"label","string":"x"}])");
    // This names the same file the relative path at the end opens, so the image is refused for the
    // form of its path and not because the file is missing.
    const std::string fixture = std::string(TEST_FIXTURES_DIR) + "/ui/solid_green_40x40.png";
    const char* paths[] = {"ui/../ui/solid_green_40x40.png", "ui\\solid_green_40x40.png", fixture.c_str(),
                           "..", "ui/.."};
    for (const char* path : paths) {
        const std::string text = std::string(R"(["json",{"type":"sprite","string":")") + path +
                                 R"("},{"type":"label","string":"t"}])";
        // A backslash is doubled so that parsing gives back a single one. The search goes on two
        // places further, past both, or it would find the moved backslash again and never end.
        std::string quoted = text;
        // Backslashes must be escaped in the JSON text.
        for (size_t at = quoted.find('\\'); at != std::string::npos; at = quoted.find('\\', at + 2))
            quoted.insert(at, "\\");
        // The "t" shows that a refused path drops its own element and not the rest of the message.
        EXPECT_EQ(texts(layoutMessage(chat(-1, "s", -1, quoted))), "t") << path;
    }
    // The counterpart to the refused paths: a plain relative path to the same image is shown.
    EXPECT_EQ(texts(layoutMessage(
                  chat(-1, "s", -1, R"(["json",{"type":"sprite","string":"ui/solid_green_40x40.png"}])"))),
              "<sprite>");
}

TEST_F(KChatJsonNodeTest, AMessageCarryingAnItemIsItsOwnersLink) {
    // The message text is passed on whole as the link's "string", and the sender's id becomes the
    // owner. Here the result is a single element, not an array of runs as for hypertext.
    KSpineJson detail = KChatJsonNode::createDetailJson(chat(5, "p", -1, R"({"itemName":"Axe"})", 42));
    EXPECT_EQ(json(detail),
              R"({"type":"button","buttonType":"itemShow","itemId":42,"itemType":3,"ownerId":5,)"
              R"("string":"{\"itemName\":\"Axe\"}"})");
    KChatJsonNode* node = layoutMessage(chat(5, "p", -1, R"({"itemName":"Axe"})", 42));
    ASSERT_EQ(texts(node), "<link>");
    auto* link = dynamic_cast<KChatItemShowMenu*>(node->getChildren()[0]->getChildren()[0]);
    EXPECT_EQ(link->getOwnerId(), 5);
    EXPECT_EQ(link->getItemName(), "Axe");
    // Hypertext of a player stays as it was.
    EXPECT_EQ(texts(layoutMessage(chat(5, "p", -1, "<cFF0000>red</c>#1"))), "red<expression>");
    EXPECT_TRUE(KChatJsonNode::createDetailJson(nullptr).empty());
}

TEST_F(KChatJsonNodeTest, PictureOfAChatLine) {
    KChatJsonNode* node = KChatJsonNode::create(360, 6, 18, kDefault);
    node->setLayoutFlags(KChatJsonNode::kCenterImages);
    KSpineJson line = KSpineJson::createArray();
    CQChatMsg* msg =
        chat(78, u8"剑客", -1, u8"今天<cFF4040>组队</c>打副本#12，来的<c40FF40>报名</c>！\n第二行#1结束");
    // The task id is what the badge is made from further down.
    msg->setTaskId(3);
    // Elements go in the order they appear on screen: channel, badge, sender, text. The detail of
    // the message is itself an array, and the layout unfolds it in place. What is added is freed
    // along with the array, so a single dispose covers it.
    line.addItem(KChatJsonNode::createChannelJson(msg));
    line.addItem(KChatJsonNode::createVipJson(msg->getTaskId()));
    line.addItem(KChatJsonNode::createSenderJson(msg));
    line.addItem(KChatJsonNode::createDetailJson(msg));
    line.addItem(KChatJsonNode::createDetailJson(
        chat(78, u8"剑客", -1, R"({"itemName":"Blade","color3BStr":"{80, 160, 255}"})", 7)));
    ASSERT_TRUE(node->initWithJson(line));
    line.dispose();
    // Puts the node's top edge at 600 whatever its height, so that the first line lies in the rows
    // searched for red below.
    node->setPosition(20, 600 - node->getContentSize().height);
    scene()->addChild(node);
    snapshot("chat_json_node");
    // The 22 are bytes: 8 for "<sprite>", 5 for "<vip>" and three for each of the three Chinese
    // characters. Cutting at another count could split a character.
    EXPECT_EQ(texts(node).substr(0, 22), "<sprite><vip>" + std::string(u8"剑客") + std::string(u8"："));
    // The red run is drawn red somewhere on the first line.
    bool red = false;
    // The run's colour is 255, 64, 64, so a fully covered pixel passes both limits. The default
    // text fails on green and the green run on red, so neither can be mistaken for it.
    for (int x = 20; x < 380 && !red; ++x)
        for (int y = 570; y < 600 && !red; ++y) red = pixel(x, y).r > 200 && pixel(x, y).g < 120;
    EXPECT_TRUE(red);
}

}  // namespace
