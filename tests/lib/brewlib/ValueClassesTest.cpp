/*
 * Checks the small value classes against fixed expectations: number parsing and formatting,
 * character classification, clock conversion, array copying and object identity. The Integer tests
 * mostly run from tables, so a new edge case is one more row. Parse failures come back as ordinary
 * ints (0 or -1), which callers cannot tell from a parsed value. The System time test drives the
 * engine's clock singleton with manual time, so its expected values are exact.
 */
#include <gtest/gtest.h>

#include "Character.h"
#include "Integer.h"
#include "Object.h"
#include "System.h"
#include "engine/base/Clock.h"

// Empty text or a radix such as 1 or 40 gives -1, while a bad digit, a lone minus, a leading plus
// or an overflow gives 0. "zz" in radix 36 is 35 * 36 + 35 = 1295. The smallest int is written as
// -2147483647 - 1 because the literal 2147483648 does not fit an int.
TEST(Integer, ParseInt) {
    struct Case {
        const char* text;
        int radix;
        int expected;
    } cases[] = {
        {"-2147483648", 10, -2147483647 - 1},
        {"2147483647", 10, 2147483647},
        {"2147483648", 10, 0},
        {"-2147483649", 10, 0},
        {"12a", 10, 0},
        {"", 10, -1},
        {"ff", 16, 255},
        {"FF", 16, 255},
        {"7", 40, -1},
        {"7", 1, -1},
        {"-", 10, 0},
        {"+5", 10, 0},
        {"-17", 10, -17},
        {"0042", 10, 42},
        {"zz", 36, 1295},
        {"9", 8, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Integer::parseInt(c.text, c.radix)) << c.text << " radix " << c.radix;
    }
    EXPECT_EQ(123, Integer::parseInt("123"));
    EXPECT_EQ(-5, Integer::valueOf("-5").intValue());
}

TEST(Integer, ValuesAndText) {
    const Integer i(0x12345680);
    // The low byte is 0x80, which is -128 as a signed byte; the low sixteen bits, 0x5680, stay
    // positive.
    EXPECT_EQ(-128, i.byteValue());
    EXPECT_EQ(0x5680, i.shortValue());
    EXPECT_EQ(-1LL, Integer(-1).longValue());
    EXPECT_TRUE(Integer(-42).toString() == "-42");

    // An unusable radix such as 99 falls back to decimal. The hex, octal and binary forms show the
    // two's complement bits, so -1 is eight f's. The second argument of toUnsignedString is a
    // shift: 5 bits per digit means base 32, where 31 is "v".
    struct Case {
        String got;
        const char* expected;
    } cases[] = {
        {Integer::toString(255, 16), "ff"},
        {Integer::toString(-255, 16), "-ff"},
        {Integer::toString(-2147483647 - 1, 10), "-2147483648"},
        {Integer::toString(0), "0"},
        {Integer::toString(35, 36), "z"},
        {Integer::toString(10, 99), "10"},
        {Integer::toHexString(-1), "ffffffff"},
        {Integer::toHexString(0), "0"},
        {Integer::toOctalString(8), "10"},
        {Integer::toBinaryString(5), "101"},
        {Integer::toBinaryString(-2147483647 - 1), "10000000000000000000000000000000"},
        {Integer::toUnsignedString(31, 5), "v"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(c.expected), c.got.getStlString());
    }
}

TEST(Character, LetterAndDigitTests) {
    EXPECT_EQ(35, Character::digit('Z', 36));
    EXPECT_EQ(35, Character::digit('z', 36));
    EXPECT_EQ(10, Character::digit('a', 11));
    EXPECT_EQ(-1, Character::digit('a', 10));
    EXPECT_EQ(-1, Character::digit('9', 8));
    EXPECT_EQ(7, Character::digit('7', 8));
    EXPECT_EQ(-1, Character::digit('7', 37));
    EXPECT_EQ(-1, Character::digit('-', 10));
    EXPECT_EQ(9, Character::digit(192, 36));
    EXPECT_EQ(-1, Character::digit(223, 36));  // maps to 40

    EXPECT_EQ(223, Character::toUpperCase(255));
    EXPECT_EQ(224, Character::toLowerCase(192));
    EXPECT_EQ('a', Character::toLowerCase('A'));
    EXPECT_EQ('[', Character::toLowerCase('['));
    EXPECT_TRUE(Character::isUpperCase(222));
    EXPECT_FALSE(Character::isUpperCase(223));
    EXPECT_TRUE(Character::isLowerCase(223));
    EXPECT_TRUE(Character::isDigit('0'));
    EXPECT_FALSE(Character::isDigit('/'));
    EXPECT_TRUE(Character(static_cast<short>('q')).toString() == "q");
    EXPECT_EQ('q', Character(static_cast<short>('q')).charValue());
}

TEST(System, MillisecondsFromTheEngineClock) {
    engine::Clock& clock = engine::Clock::getInstance();
    // Manual time is in microseconds. Dividing 1700000000123456 by 1000 drops the last 456, and
    // the later advance of 1000000 is 1000 ms.
    clock.useManualTime(1700000000LL * 1000000 + 123456);
    const int64_t before = System::currentTimeMillis();
    EXPECT_EQ(1700000000123LL, before);
    EXPECT_EQ(1700000000LL, System::currentSecondMillis());
    clock.advance(1000000);
    EXPECT_EQ(1000, System::currentTimeMillis() - before);
}

TEST(System, ArraycopyOfUnitsAllowsOverlap) {
    short units[] = {1, 2, 3, 4, 5};
    // Source and destination share index 2. A plain forward copy would overwrite the 3 before
    // reading it and end in 1, 2, 1; the second call needs the opposite direction.
    System::arraycopy<short>(units, 0, units, 2, 3);
    EXPECT_EQ((std::vector<short>{1, 2, 1, 2, 3}), std::vector<short>(units, units + 5));
    System::arraycopy<short>(units, 2, units, 0, 3);
    EXPECT_EQ((std::vector<short>{1, 2, 3, 2, 3}), std::vector<short>(units, units + 5));

    DynArray<signed char> src(2);
    src[0] = 1;
    src[1] = 2;
    DynArray<signed char> dst(2);
    System::arraycopy<signed char>(src, 0, dst, 0, 2);
    EXPECT_TRUE(src == dst);
}

TEST(Object, IdentityAndClassId) {
    struct Tagged : Object {
        // instanceof compares against the id that the constructor stores.
        Tagged() { m_nClassId = 1; }
    };
    Object plain;
    Tagged tagged;
    EXPECT_TRUE(tagged.instanceof (1));
    EXPECT_FALSE(plain.instanceof (1));
    EXPECT_TRUE(plain.equals(&plain));
    EXPECT_FALSE(plain.equals(&tagged));
    EXPECT_EQ(plain.hashCode(), plain.hashCode());
    EXPECT_NE(plain.hashCode(), tagged.hashCode());
}
