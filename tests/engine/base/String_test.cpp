#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

using namespace engine;

namespace {

TEST(String, IntAndFloatValuesReadTheLeadingNumber) {
    struct Case {
        const char* text;
        int intValue;
        float floatValue;
    } cases[] = {
        {"42", 42, 42.0f},
        {"-17abc", -17, -17.0f},
        {"+8", 8, 8.0f},
        {"  12", 12, 12.0f},
        {"abc", 0, 0.0f},
        {"", 0, 0.0f},
        {"3.75", 3, 3.75f},
        {"-0.5x", 0, -0.5f},
        {"99999999999", INT_MAX, 99999999999.0f},
        {"-99999999999", INT_MIN, -99999999999.0f},
    };
    for (const Case& c : cases) {
        String text(c.text);
        EXPECT_EQ(c.intValue, text.intValue()) << c.text;
        EXPECT_FLOAT_EQ(c.floatValue, text.floatValue()) << c.text;
    }
}

TEST(String, FormatHasNoLengthLimitAndDataKeepsBytes) {
    std::string longText(100000, 'x');
    String* formatted = String::createWithFormat("%s-%d", longText.c_str(), 7);
    EXPECT_EQ(100002u, formatted->length());
    EXPECT_EQ(0, std::string(formatted->getCString()).compare(100000, 2, "-7"));

    const unsigned char gbk[] = {0xC4, 0xE3, 0xBA, 0xC3, 0x80, 0xFF};
    String* bytes = String::createWithData(gbk, sizeof(gbk));
    ASSERT_EQ(sizeof(gbk), bytes->length());
    EXPECT_EQ(0, std::memcmp(gbk, bytes->getCString(), sizeof(gbk)));
    EXPECT_STREQ("", String::create(static_cast<const char*>(nullptr))->getCString());
    PoolManager::drainMainPool();
}

TEST(String, CompareAndIsEqual) {
    String a("abc");
    String same("abc");
    String other("abd");
    EXPECT_EQ(0, a.compare("abc"));
    EXPECT_LT(a.compare("abd"), 0);
    EXPECT_TRUE(a.isEqual(&same));
    EXPECT_FALSE(a.isEqual(&other));
    Object plain;
    EXPECT_FALSE(a.isEqual(&plain));
    EXPECT_FALSE(a.isEqual(nullptr));
}

}  // namespace
