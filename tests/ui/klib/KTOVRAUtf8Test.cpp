// Counting, cutting and measuring UTF-8 text: the character walk, the budget
// and estimate cuts, and the measured cuts against the engine's measuring.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/label/FontFace.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "qor/base/NoticeFixture.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KTOVRAUtf8.h"

namespace {

const char* const kZhong = u8"中";

float width(const std::string& text, int size) {
    return engine::measureText(text.c_str(), qorUtil::getFontNameChinese(), float(size),
                               engine::TextAlignment::Center)
        .width;
}

TEST(KTOVRAUtf8Test, LengthCountsWholeCharactersOnly) {
    const std::string cut = std::string(u8"a中") + std::string(kZhong, 2);  // last character lacks a byte
    struct Case {
        std::string text;
        int length;
    } cases[] = {{"a", 1}, {kZhong, 1}, {"", 0}, {cut, 2}, {u8"a中b", 3}, {"\x80\x80", 2}};
    for (const Case& c : cases) {
        // Exactly the text and its terminator on the heap, so reading past it is reported.
        std::unique_ptr<char[]> heap(new char[c.text.size() + 1]);
        std::memcpy(heap.get(), c.text.c_str(), c.text.size() + 1);
        EXPECT_EQ(KTOVRA::getLengthForUTF8(heap.get()), c.length) << c.text;
        // Cutting the same text never reads past it either.
        EXPECT_EQ(KTOVRA::getSubStrForUTF8(heap.get(), 0, -1), c.text);
    }
    EXPECT_EQ(KTOVRA::getLengthForUTF8(nullptr), 0);
}

TEST(KTOVRAUtf8Test, CutsByCharactersAndByBudget) {
    const std::string three = u8"中a国";
    EXPECT_EQ(KTOVRA::getSubStrForUTF8(three.c_str(), 1, -1), u8"a国");
    EXPECT_EQ(KTOVRA::getSubStrForUTF8(three.c_str(), 0, 2), u8"中a");
    EXPECT_EQ(KTOVRA::getSubStrForUTF8(three.c_str(), 3, -1), "");
    EXPECT_EQ(KTOVRA::getSubStrForUTF8(three.c_str(), 9, 1), "");
    EXPECT_EQ(KTOVRA::getSubStrForUTF8(nullptr, 0, -1), "");

    const std::string mixed = u8"中a国人";
    struct Case {
        int start;
        int budget;
        std::string expected;
    } cases[] = {
        {0, 5, u8"中a国"}, {0, 1, ""}, {0, 3, u8"中a"}, {0, -1, mixed}, {1, 3, u8"a国"}, {4, 2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KTOVRA::getSubStrForUTF8_twoAscll_oneChinese(mixed.c_str(), c.start, c.budget), c.expected)
            << c.start << " " << c.budget;
    }
}

TEST(KTOVRAUtf8Test, EstimateCutsAtHalfTheSizePerLatinLetter) {
    struct Case {
        const char* text;
        int size;
        int maxWidth;
        std::string expected;
    } cases[] = {
        {"abc", 20, 30, "abc"}, {"abc", 20, 29, "ab"}, {u8"中国", 20, 30, u8"中"},
        {"abc", 25, 24, "ab"},  {"abc", 20, 9, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidth(c.text, c.size, c.maxWidth), c.expected)
            << c.text << " " << c.maxWidth;
    }
}

class KTOVRAMeasureTest : public noticetest::NoticeFixture {};

TEST_F(KTOVRAMeasureTest, SlowCutKeepsTheLongestPrefixThatFits) {
    const char* font = qorUtil::getFontNameChinese();
    const std::string text = u8"Hello, 世界 wide";
    const float all = width(text, 18);
    EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthSlow(text.c_str(), font, 18, int(all)), text);
    EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthSlow(text.c_str(), font, 18, int(width("H", 18)) - 1), "");
    for (size_t cut : {size_t(1), size_t(5), size_t(10)}) {
        const std::string prefix = KTOVRA::getSubStrForUTF8(text.c_str(), 0, int(cut));
        const std::string longer = KTOVRA::getSubStrForUTF8(text.c_str(), 0, int(cut) + 1);
        ASSERT_LT(width(prefix, 18), width(longer, 18));
        // Exactly the prefix's width, and one point less than the next one's.
        EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthSlow(text.c_str(), font, 18, int(width(prefix, 18))),
                  prefix);
        EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthSlow(text.c_str(), font, 18, int(width(longer, 18)) - 1),
                  prefix);
    }
    EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthSlow(nullptr, font, 18, 100), "");
}

TEST_F(KTOVRAMeasureTest, TheSlowCutMeasuresEveryLineOfAPrefix) {
    const char* font = qorUtil::getFontNameChinese();
    // A newline takes no room: the prefix is as wide as its widest line.
    struct Case {
        const char* text;
        const char* widthOf;
        const char* expected;
    } cases[] = {
        {"ab\nabcd", "ab", "ab\nab"}, {"abcd\nx", "ab", "ab"},
        {"ab\n\nc", "ab", "ab\n\nc"}, {u8"中\n中文字", u8"中文", u8"中\n中文"},
        {"\n\n", "a", "\n\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthSlow(c.text, font, 18, int(width(c.widthOf, 18))),
                  c.expected)
            << c.text;
    }
    EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthSlow("\nab", font, 18, -1), "");
}

TEST_F(KTOVRAMeasureTest, ALineFitEndsAtTheFirstNewlineOrTheFirstCharacterThatDoesNotFit) {
    const char* font = qorUtil::getFontNameChinese();
    const int ab = int(width("ab", 18));
    struct Case {
        const char* text;
        int maxWidth;
        bool takeOne;
        size_t bytes;
    } cases[] = {
        {"abc", ab, false, 2},   {"ab\ncd", ab, false, 3}, {"a\nbcdef", 1000, false, 2},
        {"abc", 1000, false, 3}, {"abc", 1, false, 0},     {"abc", 1, true, 1},
        {u8"中文", 1, true, 3},  {"\nab", -1, false, 0},   {"\nab", 0, false, 1},
        {"", 100, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KTOVRA::getLineBytesForUTF8(c.text, std::strlen(c.text), font, 18, c.maxWidth, c.takeOne),
                  c.bytes)
            << c.text << " " << c.maxWidth;
    }
    // Only the given length is looked at: a fit never runs into what follows.
    EXPECT_EQ(KTOVRA::getLineBytesForUTF8("abcdef", 2, font, 18, 1000, false), 2u);
    EXPECT_EQ(KTOVRA::getLineBytesForUTF8(u8"中", 2, font, 18, 1000, false), 2u);
}

TEST_F(KTOVRAMeasureTest, PerCharacterCutAndCharacterSizes) {
    const char* font = qorUtil::getFontNameChinese();
    const float zhong = width(kZhong, 20);
    ASSERT_GT(zhong, 0);
    EXPECT_EQ(KTOVRA::getCharSize(font, 20), zhong);
    EXPECT_EQ(KTOVRA::getCharSize(font, 20),
              engine::TtfLabel::create(kZhong, font, 20)->getContentSize().width);

    engine::Size size;
    EXPECT_EQ(KTOVRA::getCharSizeEx(font, 20, u8"中a", size), 3);
    EXPECT_EQ(size.width, zhong);
    EXPECT_EQ(KTOVRA::getCharSizeEx(font, 20, "ab", size), 1);
    EXPECT_EQ(size.width, width("a", 20));
    EXPECT_EQ(KTOVRA::getCharSizeEx(font, 20, nullptr, size), 0);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);

    // The sum of the first two widths, exactly, takes two characters.
    const std::string text = u8"中a中";
    const int two = int(zhong + width("a", 20));
    EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthEx(text.c_str(), font, 20, two), u8"中a");
    EXPECT_EQ(KTOVRA::getSubStrForUTF8WithWidthEx(text.c_str(), font, 20, two - 1), u8"中");
}

TEST_F(KTOVRAMeasureTest, QuickSizeReusesTheLastWideCharacterOfTheSameSize) {
    const char* font = qorUtil::getFontNameChinese();
    engine::Size size;
    EXPECT_EQ(KTOVRA::getCharSizeQuick(font, 22, u8"中", size), 3);
    EXPECT_EQ(size.width, width(kZhong, 22));
    // Another wide character of the same size answers the cached size...
    const std::string narrowWide = u8"一";
    EXPECT_EQ(KTOVRA::getCharSizeQuick(font, 22, narrowWide.c_str(), size), 3);
    EXPECT_EQ(size.width, width(kZhong, 22));
    // ...one-byte characters and other sizes are measured.
    EXPECT_EQ(KTOVRA::getCharSizeQuick(font, 22, "i", size), 1);
    EXPECT_EQ(size.width, width("i", 22));
    EXPECT_EQ(KTOVRA::getCharSizeQuick(font, 30, narrowWide.c_str(), size), 3);
    EXPECT_EQ(size.width, width(narrowWide, 30));
}

TEST_F(KTOVRAMeasureTest, QuickSizeKeysItsCacheByFontAndSize) {
    engine::Size size;
    const float zhong = width(kZhong, 26);
    ASSERT_GT(zhong, 0);
    KTOVRA::getCharSizeQuick("FontA", 26, kZhong, size);
    EXPECT_EQ(size.width, zhong);
    // Every font name draws with the one font file, so a font that measures
    // otherwise is shown by changing that file: without a font nothing has a
    // width, and only a cached size keeps one.
    engine::FontFace::setFontFile("/nonexistent/font.ttf");
    KTOVRA::getCharSizeQuick("FontA", 26, kZhong, size);
    EXPECT_EQ(size.width, zhong);
    KTOVRA::getCharSizeQuick("FontB", 26, kZhong, size);
    EXPECT_EQ(size.width, 0);
    engine::FontFace::setFontFile("");
    KTOVRA::getCharSizeQuick("FontA", 26, kZhong, size);
    EXPECT_EQ(size.width, zhong);
}

}  // namespace
