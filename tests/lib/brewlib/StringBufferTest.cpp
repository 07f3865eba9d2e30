#include <gtest/gtest.h>

#include "StringBuffer.h"

namespace {

std::vector<short> units(const StringBuffer& b) {
    std::vector<short> out;
    for (int i = 0; i < b.length(); ++i) {
        out.push_back(b.charAt(i));
    }
    return out;
}

StringBuffer fromUnits(std::vector<short> values) {
    StringBuffer b(2);
    b.append(values.data(), 0, static_cast<int>(values.size()));
    return b;
}

}  // namespace

TEST(StringBuffer, AppendsThroughStringsCarryTheirText) {
    StringBuffer b(4);
    EXPECT_EQ(0, b.length());
    b.append(String("abc"));
    EXPECT_EQ(3, b.length());
    b.append("\xD6\xD0");
    b += String("!");
    b + String("s") + "c" + 'h' + 12 + static_cast<short>(0x7A);
    EXPECT_TRUE(b.toString() == "abc\xD6\xD0!sch12z");
    EXPECT_EQ(0xD6, b.charAt(3));
    StringBuffer other(1);
    other.append("xy");
    b + other;
    const String text = b;
    EXPECT_TRUE(text.endsWith("xy"));
    EXPECT_TRUE(StringBuffer(0).toString().isNull());
}

TEST(StringBuffer, AppendOfUnitsAndGrowth) {
    const short source[] = {1, 2, 3, 4};
    StringBuffer b(1);
    b.append(source, 0, 3);
    EXPECT_EQ(3, b.length());
    EXPECT_EQ(4, b.capacity()) << "(1 + 1) * 2 is below the 3 needed";
    b.append(source, 3, 1);
    EXPECT_EQ(4, b.capacity());
    b.append(source, 0, 1);
    EXPECT_EQ(10, b.capacity());
    b.append(nullptr, 0, 2);
    b.append(source, -1, 2);
    b.append(source, 0, 0);
    EXPECT_EQ((std::vector<short>{1, 2, 3, 4, 1}), units(b));

    StringBuffer copy(b);
    copy.setCharAt(0, 9);
    EXPECT_EQ(1, b.charAt(0));
    EXPECT_EQ(b.capacity(), copy.capacity());
    EXPECT_EQ(5, copy.length());
}

TEST(StringBuffer, Edits) {
    struct Case {
        int start, end;
        std::vector<short> expected;
    } cases[] = {
        {1, 100, {1}},
        {3, 2, {1, 2, 3, 4, 5}},
        {-1, 3, {1, 2, 3, 4, 5}},
        {1, 3, {1, 4, 5}},
    };
    for (const Case& c : cases) {
        StringBuffer b = fromUnits({1, 2, 3, 4, 5});
        b.Delete(c.start, c.end);
        EXPECT_EQ(c.expected, units(b)) << c.start << ".." << c.end;
    }

    StringBuffer b = fromUnits({1, 2, 3});
    b.deleteCharAt(3);
    b.deleteCharAt(0);
    EXPECT_EQ((std::vector<short>{2, 3}), units(b));
    b.reverse();
    EXPECT_EQ((std::vector<short>{3, 2}), units(b));
    StringBuffer one = fromUnits({7});
    one.reverse();
    EXPECT_EQ((std::vector<short>{7}), units(one));

    b.setLength(4);
    EXPECT_EQ((std::vector<short>{3, 2, 0, 0}), units(b));
    b.setLength(-1);
    b.setLength(1);
    EXPECT_EQ((std::vector<short>{3}), units(b));
    b.insert(0, String("A"));
    b.insert(2, static_cast<short>(9));
    b.insert(5, String("x"));
    EXPECT_EQ((std::vector<short>{65, 3, 9}), units(b));

    short out[3] = {0, 0, 0};
    b.getChars(1, 3, out, 1);
    EXPECT_EQ((std::vector<short>{0, 3, 9}), std::vector<short>(out, out + 3));
    b.getChars(2, 4, out, 0);
    EXPECT_EQ(0, out[0]);
}
