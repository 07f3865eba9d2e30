// The option store and the soft keyboard through the Java bridge.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "platform/GameOption.h"
#include "platform/Ime.h"

namespace {

using engine::JavaBridge;
using engine::JavaShell;
using engine::JavaValue;

class GameOptionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        JavaBridge::getInstance().clearHandlers();
        JavaBridge::getInstance().clearCallLog();
        JavaShell::getInstance().reset();
        JavaShell::getInstance().install();
    }
    void TearDown() override {
        JavaShell::getInstance().uninstall();
        JavaShell::getInstance().reset();
    }
    static size_t bridgeCalls() { return JavaBridge::getInstance().callLog().size(); }
};

TEST_F(GameOptionTest, EachTypeRoundTripsThroughItsJavaMethod) {
    GameOption::setBool("sound", true);
    GameOption::setInt("level", -7);
    GameOption::setLong("gold", -123456);
    GameOption::setFloat("volume", 0.25f);
    GameOption::setString("name", u8"勇者");
    EXPECT_TRUE(GameOption::getBool("sound", false));
    EXPECT_EQ(GameOption::getInt("level", 0), -7);
    EXPECT_EQ(GameOption::getLong("gold", 0), -123456);
    EXPECT_FLOAT_EQ(GameOption::getFloat("volume", 1.0f), 0.25f);
    char szName[32];
    GameOption::getString("name", "", szName, sizeof(szName));
    EXPECT_STREQ(szName, u8"勇者");

    // The widened long reaches Java with its sign; the methods and signatures are the shell's.
    EXPECT_EQ(JavaShell::getInstance().option("gold").asLong(), -123456);
    const auto vCalls = JavaBridge::getInstance().callLog();
    ASSERT_EQ(vCalls.size(), 10u);
    EXPECT_EQ(vCalls[2].method, "setLong");
    EXPECT_EQ(vCalls[2].signature, "(Ljava/lang/String;J)V");
    EXPECT_EQ(vCalls[9].method, "getString");
}

TEST_F(GameOptionTest, UnknownKeysGiveTheDefaultsFromJava) {
    EXPECT_FALSE(GameOption::getBool("none", false));
    EXPECT_EQ(GameOption::getInt("none", 42), 42);
    EXPECT_EQ(GameOption::getLong("none", -5), -5);
    EXPECT_FLOAT_EQ(GameOption::getFloat("none", 1.5f), 1.5f);
    char szText[8];
    GameOption::getString("none", "dflt", szText, sizeof(szText));
    EXPECT_STREQ(szText, "dflt");
}

TEST_F(GameOptionTest, LongKeepsTheLowThirtyTwoBits) {
    JavaShell::getInstance().setOption("big", JavaValue::int64((int64_t(5) << 32) | 0x80000001LL));
    EXPECT_EQ(GameOption::getLong("big", 0), static_cast<int32_t>(0x80000001u));
}

TEST_F(GameOptionTest, NullKeyNeverCallsJava) {
    EXPECT_EQ(GameOption::getInt(nullptr, 9), 9);
    EXPECT_TRUE(GameOption::getBool(nullptr, true));
    GameOption::setInt(nullptr, 3);
    GameOption::setString(nullptr, "x");
    char szText[4] = "abc";
    GameOption::getString(nullptr, "d", szText, sizeof(szText));
    EXPECT_STREQ(szText, "d");
    EXPECT_EQ(bridgeCalls(), 0u);
}

TEST_F(GameOptionTest, StringCopiesAreBoundedAndTerminated) {
    GameOption::setString("long", "abcdefghij");
    char szOne[1] = {'x'};
    GameOption::getString("long", "", szOne, sizeof(szOne));
    EXPECT_EQ(szOne[0], '\0');
    char szFour[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    GameOption::getString("long", "", szFour, 4);
    EXPECT_STREQ(szFour, "abc");
    EXPECT_EQ(szFour[4], 'x');                       // nothing written past the given size
    GameOption::getString("long", "", nullptr, 10);  // a null buffer: nothing happens
}

TEST_F(GameOptionTest, MissingJavaClassGivesDefaults) {
    JavaShell::getInstance().uninstall();
    EXPECT_EQ(GameOption::getInt("level", 11), 11);
    GameOption::setInt("level", 3);
    EXPECT_FALSE(JavaShell::getInstance().hasOption("level"));
}

TEST_F(GameOptionTest, SoftKeyboardOpensAndCloses) {
    Ime::openSoftKeyboard();
    EXPECT_TRUE(JavaShell::getInstance().isKeyboardOpen());
    Ime::closeSoftKeyboard();
    EXPECT_FALSE(JavaShell::getInstance().isKeyboardOpen());
    JavaShell::getInstance().uninstall();
    Ime::openSoftKeyboard();  // no method: nothing happens
    EXPECT_FALSE(JavaShell::getInstance().isKeyboardOpen());
}

}  // namespace
