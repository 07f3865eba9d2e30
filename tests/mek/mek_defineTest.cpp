/*
 * Checks the wide-string helpers: UTF-8 conversion both ways, bounded copies and small string
 * functions. Output buffers are prefilled with a marker where the tests must show that nothing was
 * written past the limit. Conversions report trouble through their bool result but still leave a
 * terminated string, so the tests check both. Code points above 0xFFFF are expected in a single
 * wchar_t, which needs a 32-bit type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/brewlib/AssertCapture.h"
#include "mek_define.h"

namespace {

struct Decoded {
    bool ok;
    std::wstring text;
};

Decoded decode(std::vector<unsigned char> bytes, size_t dstMax = 16) {
    std::vector<wchar_t> dst(dstMax + 1, L'#');  // one guard unit past the destination
    Decoded out;
    out.ok = UTF8TOWCS(bytes.data(), bytes.size(), dst.data(), dstMax);
    EXPECT_EQ(L'#', dst[dstMax]) << "wrote past the destination";
    // Reads up to the first terminator, so bytes after an embedded zero do not show in the text.
    out.text = dst.data();
    return out;
}

}  // namespace

// A leading EF BB BF is dropped, but later in the text it is kept as 65279. A malformed or cut-off
// sequence becomes one '?' and makes the result false, while decoding goes on with the next byte.
// C3 A9 decodes as 3 * 64 + 41 = 233.
TEST(mek_define, Utf8Decoding) {
    struct Case {
        std::vector<unsigned char> bytes;
        bool ok;
        std::wstring text;
    } cases[] = {
        {{0xEF, 0xBB, 0xBF, 0x41}, true, L"A"},
        {{0x41, 0xEF, 0xBB, 0xBF}, true, std::wstring(L"A") + wchar_t(65279)},
        {{0xC3}, false, L"?"},
        {{0x80, 0x41}, false, L"?A"},
        {{0xF8, 0x41}, false, L"?A"},
        {{0xC3, 0xA9, 0xE4, 0xB8, 0xAD}, true, std::wstring{wchar_t(233), wchar_t(20013)}},
        {{0xF0, 0x9F, 0x98, 0x80}, true, std::wstring(1, wchar_t(0x1F600))},
        {{0xE4, 0xB8}, false, L"?"},
        {{0x41, 0x00, 0x42}, true, L"A"},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.bytes);
        EXPECT_EQ(c.ok, d.ok);
        EXPECT_EQ(c.text, d.text);
    }
    wchar_t untouched[2] = {L'x', 0};
    // A null source counts as success and leaves the destination as it was.
    EXPECT_TRUE(UTF8TOWCS(nullptr, 3, untouched, 2));
    EXPECT_EQ(L'x', untouched[0]);
}

TEST(mek_define, Utf8DecodingStaysInsideTheDestination) {
    // The limit of 3 includes the terminator, so only two of the four letters fit.
    const Decoded d = decode({0x41, 0x42, 0x43, 0x44}, 3);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(L"AB", d.text);
}

TEST(mek_define, Utf8Encoding) {
    const wchar_t text[] = {65, 233, 20013, 0x1F600};
    unsigned char out[16];
    EXPECT_TRUE(WSTRTOUTF8(text, 4, out, sizeof out));
    // The four characters take 1, 2, 3 and 4 bytes, and the terminator makes 11.
    EXPECT_EQ((std::vector<unsigned char>{0x41, 0xC3, 0xA9, 0xE4, 0xB8, 0xAD, 0xF0, 0x9F, 0x98, 0x80, 0}),
              std::vector<unsigned char>(out, out + 11));

    // 0x200000 needs 22 bits, one more than a four-byte sequence carries. It is left out without a
    // '?', and the next character is still written.
    const wchar_t tooLarge[] = {static_cast<wchar_t>(0x200000), 66};
    EXPECT_FALSE(WSTRTOUTF8(tooLarge, 2, out, sizeof out));
    EXPECT_STREQ("B", reinterpret_cast<char*>(out));
}

TEST(mek_define, Utf8EncodingStaysInsideTheDestination) {
    AssertCapture capture;
    const wchar_t text[] = {20013, 20013};
    unsigned char out[6];
    std::fill(out, out + 6, 0xEE);
    // The second character would need 3 + 3 + 1 = 7 bytes. Running out of room here is an ordinary
    // false result, with no assertion reported.
    EXPECT_FALSE(WSTRTOUTF8(text, 2, out, 5));  // room for one character and the terminator
    EXPECT_EQ((std::vector<unsigned char>{0xE4, 0xB8, 0xAD, 0, 0xEE, 0xEE}),
              std::vector<unsigned char>(out, out + 6));
    EXPECT_TRUE(AssertCapture::reports().empty());

    std::fill(out, out + 6, 0xEE);
    // With room for the terminator alone, an assertion is reported too, yet the output is still
    // terminated.
    EXPECT_FALSE(WSTRTOUTF8(text, 2, out, 1));
    EXPECT_EQ(std::vector<std::string>{"outlength >= length"}, AssertCapture::expressions());
    EXPECT_EQ("jni/../../Classes/mek/mek_define", AssertCapture::reports().at(0).file);
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(0xEE, out[1]);
}

TEST(mek_define, BoundedCopies) {
    wchar_t dst[6];
    std::fill(dst, dst + 6, L'#');
    // With -1 as the count, the result includes the terminator: "ab" gives 3. With the explicit
    // count of 2 below, the same text gives 2.
    EXPECT_EQ(3, WSTRNCOPYN(dst, 3, L"abcde", -1));
    EXPECT_EQ(std::wstring(L"ab"), std::wstring(dst));
    EXPECT_EQ(L'#', dst[3]);

    std::fill(dst, dst + 6, L'#');
    EXPECT_EQ(4, WSTRNCOPYN(dst, 5, L"abc", -1));
    EXPECT_EQ(std::wstring(L"abc"), std::wstring(dst));
    EXPECT_EQ(L'#', dst[4]);

    std::fill(dst, dst + 6, L'#');
    EXPECT_EQ(2, WSTRNCOPYN(dst, 5, L"abcde", 2));
    EXPECT_EQ(std::wstring(L"ab"), std::wstring(dst));
    EXPECT_EQ(0, WSTRNCOPYN(dst, 0, L"abc", -1));

    std::fill(dst, dst + 6, L'#');
    // Returns the full source length, not the copied one, so a result of at least the size (5
    // against 3) means the text was cut.
    EXPECT_EQ(5, WSTRLCPY(dst, L"hello", 3));
    EXPECT_EQ(std::wstring(L"he"), std::wstring(dst));
    EXPECT_EQ(L'#', dst[3]);
    EXPECT_EQ(2, WSTRLCPY(dst, L"hi", 6));
    EXPECT_EQ(std::wstring(L"hi"), std::wstring(dst));
    EXPECT_EQ(L"hi", std::wstring(WSTRCPY(dst, L"hi")));
}

TEST(mek_define, SmallWideFunctions) {
    wchar_t text[] = L"MiXed";
    EXPECT_EQ(5, WSTRLEN(text));
    EXPECT_EQ(0, WSTRCMP(L"abc", L"abc"));
    EXPECT_LT(WSTRCMP(L"abc", L"abd"), 0);
    EXPECT_EQ(-1, WSTRICMP(L"abc", L"abc"));
    EXPECT_EQ(text + 2, WSTRCHR(text, L'X'));
    EXPECT_EQ(nullptr, WSTRCHR(text, L'q'));
    EXPECT_EQ(text, WSTRLOWER(text));
    EXPECT_EQ(text, WSTRUPPER(text));
    EXPECT_EQ(std::wstring(L"MiXed"), std::wstring(text));

    wchar_t wide[8];
    EXPECT_EQ(wide, STRTOWSTR("abc", wide, 8));
    EXPECT_EQ(std::wstring(L"abc"), std::wstring(wide));
    char narrow[8];
    EXPECT_EQ(narrow, WSTRTOSTR(L"xyz", narrow, 8));
    EXPECT_STREQ("xyz", narrow);
}
