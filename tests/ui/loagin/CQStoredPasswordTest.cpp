// The protected form of the remembered password: sealed under the install
// key, fresh each time, and nothing readable without that very key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/loagin/CQStoredPassword.h"

namespace {

std::vector<unsigned char> keyOf(unsigned char fill) {
    return std::vector<unsigned char>(32, fill);
}

TEST(CQStoredPassword, SealsFreshlyAndOpensOnlyUnderItsKey) {
    const std::vector<unsigned char> key = keyOf(7);
    const std::string first = CQStoredPassword::protect("abc123", key);
    const std::string second = CQStoredPassword::protect("abc123", key);
    ASSERT_TRUE(CQStoredPassword::isProtected(first));
    EXPECT_EQ(first.find("abc123"), std::string::npos);
    EXPECT_NE(first, second);
    EXPECT_EQ(CQStoredPassword::reveal(first, key), "abc123");
    EXPECT_EQ(CQStoredPassword::reveal(second, key), "abc123");
    EXPECT_EQ(CQStoredPassword::reveal(first, keyOf(8)), "");
    EXPECT_EQ(CQStoredPassword::reveal(first, {}), "");
    // No usable key: nothing is sealed, and the plain text is never the answer.
    EXPECT_EQ(CQStoredPassword::protect("abc123", {}), "");
    EXPECT_EQ(CQStoredPassword::protect("abc123", std::vector<unsigned char>(16, 1)), "");
}

TEST(CQStoredPassword, PlainValuesPassAndDamagedSealsReadEmpty) {
    const std::vector<unsigned char> key = keyOf(3);
    const std::string sealed = CQStoredPassword::protect("secret9", key);
    std::string flipped = sealed;
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    struct Case {
        std::string stored;
        std::string plain;
    };
    const Case cases[] = {
        {"secret9", "secret9"},  // an old plain password
        {"", ""},
        {flipped, ""},
        {sealed.substr(0, sealed.size() - 4), ""},  // cut short
        {"enc1:", ""},
        {"enc1:AAAA", ""},                  // shorter than nonce and tag
        {"enc1:not base64!", ""},
        {"enc1:" + std::string(40, '='), ""},
        {sealed + "AAAA", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CQStoredPassword::reveal(c.stored, key), c.plain) << c.stored;
    }
}

}  // namespace
