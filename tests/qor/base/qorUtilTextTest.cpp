// Text conversion, clock texts, splitting, replacing, colours, label offsets
// and line breaking measured with the engine's font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/TextLayout.h"
#include "qor/base/qorUtil.h"

namespace {

// GBK bytes, written out: the tests are compiled as UTF-8.
const char kGbkQueDing[] = "\xC8\xB7\xB6\xA8";  // "确定"
const char kGbkHeiTi[] = "\xBA\xDA\xCC\xE5";    // "黑体"

// Drains the pool after each test, so that what the helpers autoreleased does not pile up from
// test to test.
class QorUtilTextTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::PoolManager::drainMainPool(); }
};

TEST_F(QorUtilTextTest, GbkToUtf8) {
    // Empty and null text both give an empty string.
    EXPECT_EQ(qorUtil::atu_rtStr(""), "");
    EXPECT_EQ(qorUtil::atu_rtStr(nullptr), "");
    EXPECT_EQ(qorUtil::atu_rtStr("plain ascii 123"), "plain ascii 123");
    EXPECT_EQ(qorUtil::atu_rtStr(kGbkQueDing), u8"确定");
    // 0xFF is no GBK lead byte: the text before it is kept.
    EXPECT_EQ(qorUtil::atu_rtStr("ab\xFF\xC8\xB7"), "ab");
    // A pair cut short at the end.
    EXPECT_EQ(qorUtil::atu_rtStr("ab\xC8"), "ab");
    // GBK-only characters (outside GB2312) are converted too: 0x8140 is U+4E02.
    EXPECT_EQ(qorUtil::atu_rtStr("\x81\x40"), u8"\u4e02");
    // Single GBK bytes whose UTF-8 form is three bytes long are converted whole.
    EXPECT_EQ(qorUtil::atu_rtStr("\x80\x80\x80\x80"), u8"\u20ac\u20ac\u20ac\u20ac");
    // One byte becomes three, so the four bytes above need twelve: room for twice the input would
    // be too little.
    EXPECT_EQ(qorUtil::atu_rtStr("\x80"), u8"\u20ac");
}

TEST_F(QorUtilTextTest, Utf8ToGbkRoundTrip) {
    // Empty, plain, Chinese and mixed text, and last a character that GBK has but GB2312 lacks.
    const char* texts[] = {u8"", u8"abc", u8"确定", u8"第3章：黑体 mixed 文本!", u8"\u4e02"};
    for (const char* text : texts) {
        const std::string gbk = qorUtil::uta_rtStr(text);
        EXPECT_EQ(qorUtil::atu_rtStr(gbk.c_str()), text) << text;
    }
    // The round trip would also pass if both directions shared a mistake, so the bytes themselves
    // are compared as well.
    EXPECT_EQ(qorUtil::uta_rtStr(u8"确定"), kGbkQueDing);
    // Invalid UTF-8 stops the conversion at that byte.
    EXPECT_EQ(qorUtil::uta_rtStr("ok\xFF\x41"), "ok");
}

TEST_F(QorUtilTextTest, BufferResultsAreDistinctUntilTheFrameEnds) {
    // Both pointers are fetched before either is read: the second call must not overwrite the
    // first result, as one shared buffer would.
    const char* a = qorUtil::atu_rtBuf("first");
    const char* b = qorUtil::uta_rtBuf(u8"second");
    EXPECT_STREQ(a, "first");
    EXPECT_STREQ(b, "second");
    EXPECT_STREQ(qorUtil::wta_rtBuf(L"wide \u786e"), u8"wide 确");
}

TEST_F(QorUtilTextTest, FontNameIsTheGbkBytes) {
    EXPECT_STREQ(qorUtil::getFontNameChinese(), kGbkHeiTi);
}

TEST_F(QorUtilTextTest, ClockTexts) {
    // The seconds, the text with plain colons, and the text whose colons are the two GBK bytes A3
    // BA.
    struct Case {
        int seconds;
        const char* clock;
        const char* fnt;
    };
    // 3725 s is 1 * 3600 + 2 * 60 + 5. Negative times show as zero, and hours do not wrap at 24
    // but grow a third digit: 360000 / 3600 = 100. The byte strings are written in pieces because
    // a hex escape would otherwise swallow the digits after it.
    const Case cases[] = {
        {-5, "00:00:00",
         "00\xA3\xBA"
         "00\xA3\xBA"
         "00"},
        {0, "00:00:00",
         "00\xA3\xBA"
         "00\xA3\xBA"
         "00"},
        {59, "00:00:59",
         "00\xA3\xBA"
         "00\xA3\xBA"
         "59"},
        {60, "00:01:00",
         "00\xA3\xBA"
         "01\xA3\xBA"
         "00"},
        {3725, "01:02:05",
         "01\xA3\xBA"
         "02\xA3\xBA"
         "05"},
        {36000, "10:00:00",
         "10\xA3\xBA"
         "00\xA3\xBA"
         "00"},
        {360000, "100:00:00",
         "100\xA3\xBA"
         "00\xA3\xBA"
         "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qorUtil::formatTime(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(qorUtil::formatTimeByFnt(c.seconds), c.fnt) << c.seconds;
    }
    EXPECT_EQ(qorUtil::intTostring(-42), "-42");
}

TEST_F(QorUtilTextTest, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    // There is always one piece more than separators found, so empty text gives one empty piece.
    // An empty separator splits nothing.
    const Case cases[] = {
        {"", ",", {""}},
        {"1,2,3", ",", {"1", "2", "3"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b", ""}},
        {"a||b", "||", {"a", "b"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qorUtil::splitString(c.text, c.separator), c.pieces) << c.text;
    }
    // The old entry has to disappear: the list is replaced, not added to.
    std::list<std::string> out = {"stale"};
    qorUtil::splitStringList("x;y", ";", out);
    EXPECT_EQ(out, (std::list<std::string>{"x", "y"}));
}

TEST_F(QorUtilTextTest, ReplaceAllNeverRescansWhatItInserted) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        int count;
        const char* result;
    };
    // Rescanning would shrink "aaaa" to a single "a", and would never end for "a" replaced by
    // "aa". An empty search text matches nothing and leaves the text alone.
    const Case cases[] = {
        {"aaaa", "aa", "a", 2, "aa"}, {"abab", "a", "aa", 2, "aabaab"},    {"none", "x", "y", 0, "none"},
        {"keep", "", "y", 0, "keep"}, {"%s and %s", "%s", "", 2, " and "},
    };
    for (const Case& c : cases) {
        // The text is changed in place, so each case works on a copy; the call returns the number
        // of replacements.
        std::string text = c.text;
        EXPECT_EQ(qorUtil::replace_all(text, c.from, c.to), c.count) << c.text;
        EXPECT_EQ(text, c.result);
    }
}

TEST_F(QorUtilTextTest, LowerCaseTouchesAsciiOnly) {
    // The two bytes of the Chinese character pass unchanged, while the Z after them is lowered.
    EXPECT_EQ(qorUtil::toLowerCase("AbC\xC8\xB7Z9"), "abc\xC8\xB7z9");
    EXPECT_EQ(qorUtil::toLowerCase(nullptr), "");
}

TEST_F(QorUtilTextTest, ColourFromText) {
    struct Case {
        const char* text;
        engine::Color3 colour;
    };
    // Exactly one pair of braces and three filled parts are needed; anything else gives black,
    // which looks the same as a valid "{0,0,0}". Fractions are cut, so 1.9 is 1. Too large values
    // keep their low eight bits, 256 giving 0 and 511 giving 255, but -4 gives 0 and not 252.
    const Case cases[] = {
        {"{12,34,56}", {12, 34, 56}},
        {"{255,128,0}", {255, 128, 0}},
        {"  {1.9, 2 ,3}", {1, 2, 3}},
        {"{256,-4,511}", {0, 0, 255}},
        {"{12,34}", {0, 0, 0}},
        {"12,34,56", {0, 0, 0}},
        {"{1,,3}", {0, 0, 0}},
        {"{1,2,3,4}", {0, 0, 0}},
        {"}1,2,3{", {0, 0, 0}},
        {"{{1,2,3}", {0, 0, 0}},
        {"{}", {0, 0, 0}},
        {"", {0, 0, 0}},
        {nullptr, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const engine::Color3 got = qorUtil::CCColorFromString(c.text);
        // A null pointer must not be streamed as text, hence the replacement in the message.
        EXPECT_EQ(got, c.colour) << (c.text ? c.text : "(null)");
    }
    // Red is the high byte and blue the low one.
    EXPECT_EQ(qorUtil::intToColor3B(0x12AB34), engine::Color3(0x12, 0xAB, 0x34));
}

TEST_F(QorUtilTextTest, LabelOffsetTables) {
    EXPECT_EQ(qorUtil::getFntOffsetX("ui/n_fnt_font/anniu2.fnt"), -11);
    EXPECT_EQ(qorUtil::getFntOffsetX("a/b/xinxi8.fnt"), -7);
    // The font is looked up by the name after a slash, so a bare name finds nothing, and neither
    // does one with an ending added.
    EXPECT_EQ(qorUtil::getFntOffsetX("anniu2.fnt"), 0);
    EXPECT_EQ(qorUtil::getFntOffsetX("ui/anniu2.fnt.bak"), 0);
    EXPECT_EQ(qorUtil::getFntOffsetX(nullptr), 0);
    EXPECT_EQ(qorUtil::getButtonLabelOffsetY("ui/btn/n_jiemian23.png"), 2);
    // The button lookup is looser: the name counts without a folder and with more text behind it.
    EXPECT_EQ(qorUtil::getButtonLabelOffsetY("n_jiemian20.png.old"), 2);
    EXPECT_EQ(qorUtil::getButtonLabelOffsetY("ui/btn/n_jiemian21.png"), 0);
    EXPECT_EQ(qorUtil::getButtonLabelOffsetY(nullptr), 0);
}

// Line breaking against the real glyph advances of the packaged font.
class QorUtilLineTest : public QorUtilTextTest {
  protected:
    // Measures with the same font and size as lines(), so its result can serve as an exact line
    // width there.
    static int width(const std::string& text) {
        return static_cast<int>(qorUtil::calcStringSize(text.c_str(), "Arial", 20).width);
    }
    std::vector<std::string> lines(const char* text, float lineWidth) {
        return qorUtil::calcStringLine(text, "Arial", 20, lineWidth);
    }
};

TEST_F(QorUtilLineTest, MeasuresWithTheEngineFont) {
    // The font size is cut to a whole number: 20.9 measures like the 20 given to the engine below.
    const engine::Size size = qorUtil::calcStringSize(u8"确定abc", "Arial", 20.9f);
    const engine::Size engineSize =
        engine::measureText(u8"确定abc", "Arial", 20, engine::TextAlignment::Center);
    EXPECT_EQ(size, engineSize);
    EXPECT_GT(size.width, 0);
    EXPECT_GT(width(u8"确定确定"), width(u8"确定"));
}

TEST_F(QorUtilLineTest, BreaksAtLineFeedsAndWidth) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(lines("ab\ncd", 1000), (Lines{"ab", "cd"}));
    EXPECT_EQ(lines("a\n\nb", 1000), (Lines{"a", "", "b"}));
    // A line feed at the end closes its line and does not open an empty one, yet a lone line feed
    // gives one empty line.
    EXPECT_EQ(lines("ab\n", 1000), (Lines{"ab"}));
    EXPECT_EQ(lines("\n", 1000), (Lines{""}));
    EXPECT_EQ(lines(u8"一行文字", 1000), (Lines{u8"一行文字"}));

    // Exactly the width of two characters: a line that wide stays whole.
    const int two = width(u8"确定");
    // Five characters at the width of two make lines of 2, 2 and 1. One pixel less and only one
    // fits on each line.
    EXPECT_EQ(lines(u8"确定确定确", static_cast<float>(two)), (Lines{u8"确定", u8"确定", u8"确"}));
    EXPECT_EQ(lines(u8"确定确定确", static_cast<float>(two - 1)),
              (Lines{u8"确", u8"定", u8"确", u8"定", u8"确"}));
}

TEST_F(QorUtilLineTest, OverWideCharacterStillAdvances) {
    using Lines = std::vector<std::string>;
    // Nothing fits into a width of 1, so each line takes one character anyway; otherwise the
    // breaking would never move on.
    EXPECT_EQ(lines(u8"确a定", 1), (Lines{u8"确", "a", u8"定"}));
}

TEST_F(QorUtilLineTest, RefusesMissingInput) {
    EXPECT_TRUE(qorUtil::calcStringLine(nullptr, "Arial", 20, 100).empty());
    EXPECT_TRUE(qorUtil::calcStringLine("a", nullptr, 20, 100).empty());
    EXPECT_TRUE(qorUtil::calcStringLine("a", "Arial", 0, 100).empty());
    EXPECT_TRUE(qorUtil::calcStringLine("a", "Arial", 20, 0).empty());
    // Empty text gives no lines at all, unlike a lone line feed.
    EXPECT_TRUE(qorUtil::calcStringLine("", "Arial", 20, 100).empty());
}

TEST_F(QorUtilLineTest, TruncatedCharacterAtTheEndIsKept) {
    // A lead byte of three with only one continuation byte left.
    const std::vector<std::string> got = lines("ab\xE7\xA1", 1000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "ab\xE7\xA1");
}

}  // namespace
