#include <gtest/gtest.h>

#include "String.h"

namespace {

std::vector<std::string> pieces(const DynArray<String>& parts) {
    std::vector<std::string> out;
    for (int i = 0; i < parts.length(); ++i) {
        out.push_back(parts[i].getStlString());
    }
    return out;
}

}  // namespace

TEST(String, NullAndEmptyAreOneState) {
    EXPECT_TRUE(String('\0').isNull());
    EXPECT_TRUE(String().isNull());
    EXPECT_TRUE(String(NullObjectType()) == NullObjectType());
    EXPECT_TRUE(String() == String('\0'));
    EXPECT_TRUE(String("") == String(NullObjectType()));
    EXPECT_FALSE(String('a').isNull());
    EXPECT_TRUE(String('a') != NullObjectType());
    EXPECT_TRUE(String(static_cast<const char*>(nullptr)).isNull());
    EXPECT_TRUE(String(static_cast<const char*>(nullptr), 0, 3).isNull());
    EXPECT_TRUE(String("abcdef", 2, 3) == "cde");
}

TEST(String, NumbersAsDecimalText) {
    EXPECT_TRUE(String(-42) == "-42");
    EXPECT_TRUE(String(4294967295u) == "4294967295");
    EXPECT_TRUE(String(-9223372036854775807LL - 1) == "-9223372036854775808");
    EXPECT_TRUE(String(18446744073709551615ULL) == "18446744073709551615");
    EXPECT_TRUE(String::valueOf<int>(7) == "7");
    EXPECT_TRUE(String("a") + 12 == "a12");
}

TEST(String, ComparisonIsByUnsignedBytes) {
    const String high("\xC0");
    EXPECT_TRUE(String("a") < high);
    EXPECT_TRUE(String("ab") < "abc");
    EXPECT_TRUE(String("abc") > "ab");
    EXPECT_TRUE(String("abc") <= "abc");
    EXPECT_TRUE(String("abc") >= "abc");
    EXPECT_GT(high.compareTo("a"), 0);
    EXPECT_EQ(0xC0, high.charAt(0));
    EXPECT_EQ(0, String("ABC").compareToIgnoreCase("abc"));
    EXPECT_TRUE(String("ABC").equalsIgnoreCase("abc"));
    EXPECT_LT(String("_").compareToIgnoreCase("A"), 0);
    EXPECT_EQ(3105, String("ab").hashCode());
    EXPECT_EQ(31 * 0xC0 + 0xFF, String("\xC0\xFF").hashCode());
    EXPECT_EQ(-1910022912, String("zzzzzzzz").hashCode()) << "wraps at 32 bits";
    EXPECT_EQ(-330977408, String("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF").hashCode());
}

TEST(String, Search) {
    const String abc("abc");
    struct Case {
        int got, expected;
    } cases[] = {
        {abc.indexOf(String(), 3), 3},     {abc.indexOf(String(), 4), -1},
        {abc.indexOf(String("bc")), 1},    {abc.indexOf(String("c"), 3), -1},
        {abc.indexOf(String("b"), -5), 1}, {abc.indexOf('c'), 2},
        {abc.indexOf('a', 1), -1},         {abc.indexOf('a', 3), -1},
        {abc.lastIndexOf('c', 99), 2},     {abc.lastIndexOf('c', 1), -1},
        {abc.lastIndexOf('a', -1), -1},    {String("abca").lastIndexOf('a'), 3},
        {String().lastIndexOf('a'), -1},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        EXPECT_EQ(cases[i].expected, cases[i].got) << "case " << i;
    }
    EXPECT_TRUE(abc.startsWith("bc", 1));
    EXPECT_TRUE(abc.startsWith(String()));
    EXPECT_FALSE(abc.startsWith("abcd"));
    EXPECT_FALSE(abc.startsWith("a", -1));
    EXPECT_TRUE(abc.endsWith("bc"));
    EXPECT_TRUE(abc.endsWith(String()));
    EXPECT_FALSE(abc.endsWith("xabc"));
}

TEST(String, SubstringAndTrim) {
    const String abc("abc");
    EXPECT_TRUE(abc.substring(2, 1).isNull());
    EXPECT_TRUE(abc.substring(-1, 0).isNull());
    EXPECT_TRUE(abc.substring(0, 4).isNull());
    EXPECT_TRUE(abc.substring(0, 3) == abc);
    EXPECT_TRUE(abc.substring(1) == "bc");
    EXPECT_TRUE(abc.substring(3).isNull());

    EXPECT_TRUE(String(" \ta b \n").trim() == "a b");
    EXPECT_TRUE(String("   ").trim().isNull());
    EXPECT_TRUE(String("\xD6\xD0 ").trim() == "\xD6\xD0");
    EXPECT_TRUE(String(" \xE4\xB8\xAD").trim() == "\xE4\xB8\xAD");
}

TEST(String, Split) {
    EXPECT_EQ((std::vector<std::string>{"a", "b", ""}), pieces(String("a,b,").split(",", false)));
    EXPECT_EQ((std::vector<std::string>{"", "a"}), pieces(String(",a").split(",", false)));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), pieces(String(" a , b").split(",", true)));
    EXPECT_EQ((std::vector<std::string>{"x", "y", "z"}), pieces(String("x::y::z").split("::")));
    EXPECT_EQ((std::vector<std::string>{"no separator"}), pieces(String("no separator").split(";")));
    EXPECT_EQ((std::vector<std::string>{"a,b"}), pieces(String("a,b").split(String(), false)));
    EXPECT_TRUE(String().split(",", false).isNull());
}

TEST(String, DerivedStrings) {
    EXPECT_TRUE(String("ab").concat("cd") == "abcd");
    EXPECT_TRUE(String("ab") + String("cd") == "abcd");
    EXPECT_TRUE(String("ab") + "cd" == "abcd");
    String withZero(std::string("a\0b", 3));
    EXPECT_EQ(3, withZero.length());
    EXPECT_EQ(1, withZero.concat("c").length()) << "concat stops at the first zero byte";
    String grown("a");
    grown += withZero;
    EXPECT_EQ(4, grown.length()) << "operator+= keeps every byte";

    EXPECT_TRUE(String("a.b.c").replace('.', '/') == "a/b/c");
    EXPECT_TRUE(String("abc").replace('b', '\0') == "a");
    EXPECT_TRUE(String("MiXed \xC4").toLowerCase() == "mixed \xC4");
    EXPECT_TRUE(String("MiXed").toUpperCase() == "MIXED");

    EXPECT_TRUE(String("a-b-c").replaceFirst("-", "+") == "a+b-c");
    EXPECT_TRUE(String("abc").replaceFirst("x", "+") == "abc");
    EXPECT_TRUE(String("abc").replaceFirst("b", String()) == "abc");
    EXPECT_TRUE(String("a-b-c").replaceAll("-", "+") == "a+b+c");
    EXPECT_TRUE(String("aaa").replaceAll("aa", "b") == "ba");
    EXPECT_TRUE(String("%s and %s").replace(String("%s"), String("\xD6\xD0")) == "\xD6\xD0 and \xD6\xD0");
    EXPECT_TRUE(String("abc").replaceAll("b", String()) == "abc");
    EXPECT_TRUE(String("abc").replaceAll(String(), "x") == "abc");

    DynArray<signed char> bytes = String("A\xFF").getBytes("UTF-8");
    ASSERT_EQ(2, bytes.length());
    EXPECT_EQ(65, bytes[0]);
    EXPECT_EQ(-1, bytes[1]);
    EXPECT_EQ(0, String().getBytes().length());
    EXPECT_TRUE(String::translateHanZi("\xD6\xD0") == "\xD6\xD0");
}

TEST(String, SixteenBitViewWidensEachByte) {
    const String text("A\xC4");
    const short* view = text;
    EXPECT_EQ(65, view[0]);
    EXPECT_EQ(0xC4, view[1]);
    EXPECT_EQ(0, view[2]);
    EXPECT_TRUE(String(view) == text);
    EXPECT_TRUE(text == view);
    EXPECT_FALSE(text != view);

    const short units[] = {0x41, 0x142, 0x43, 0};  // units narrow to their low byte
    EXPECT_TRUE(String(units) == "ABC");
    EXPECT_TRUE(String(units, 1, 2) == "BC");
    EXPECT_TRUE(String(static_cast<short>(0x44)) == "D");
    EXPECT_TRUE(String::valueOf<short>(0x45) == "E");
    EXPECT_TRUE(String("AB") < units);
    String assigned;
    assigned = units;
    EXPECT_TRUE(assigned == "ABC");

    DynArray<short> array = text.toCharArray();
    ASSERT_EQ(2, array.length());
    EXPECT_EQ(0xC4, array[1]);
    short out[4] = {9, 9, 9, 9};
    text.getChars(0, 2, out, 1);
    EXPECT_EQ((std::vector<short>{9, 65, 0xC4, 9}), std::vector<short>(out, out + 4));
    text.getChars(1, 3, out, 0);  // past the end: nothing
    EXPECT_EQ(9, out[0]);
}
