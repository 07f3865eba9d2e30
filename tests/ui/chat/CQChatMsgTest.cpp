// The chat message: the channel and page code it is translated to, the pages
// it is routed to, its channel badge text and colour, its coloured and plain
// line forms, and the text helpers of the chat lines.
#include <gtest/gtest.h>

#include <string>

#include "CHANNEL.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/Role.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/klib/KChatFixture.h"

namespace {

const int kOwnId = 9001;

// Builds a message from a record that dies when this function returns, which works because create
// copies it. The result belongs to the autorelease pool and must not be released by the caller. A
// taskId of -1 leaves no badge room in the line.
CQChatMsg* chat(int src, int dest, const std::string& srcName, const std::string& destName = "Bob",
                int taskId = -1) {
    CHANNEL_Chat record;
    record.setSrc(src);
    record.setSrcName(srcName);
    record.setDest(dest);
    record.setDestName(destName);
    record.setMsg("hi");
    record.setTaskId(taskId);
    return CQChatMsg::create(&record);
}

class CQChatMsgTest : public ::testing::Test {
  protected:
    // Private lines are worded by comparing the sender with the role's id, so the shared role gets
    // a known id here and goes back to 0 afterwards. Draining the pool frees the messages the test
    // made.
    void SetUp() override { TOVRA::Role::shareRole()->setRoleId(kOwnId); }
    void TearDown() override {
        TOVRA::Role::shareRole()->setRoleId(0);
        engine::PoolManager::drainMainPool();
    }
};

TEST_F(CQChatMsgTest, ChannelPageRoutingAndTextsFollowSenderAndReceiver) {
    const std::string sys = u8"系统";
    const struct {
        int src, dest;
        std::string srcName;
        // The mask has one bit per page: 1 world, 2 friend, 4 area, 8 guild. So 5 is world and
        // area, and 15 is all four. It does not simply follow the channel: a guild line from
        // player 45 has mask 8, but one from sender 0 has mask 1. A page of -1 means the channel
        // has no page code.
        int channel, page, mask;
        const char* channelText;
        const char* channelName;
        // The plain form with its channel prefix. On channel -7 the sender's name is also set in
        // red inside the prefix, so an empty name leaves an empty colour pair there.
        const char* plain;
        engine::Color3 colour;
    } cases[] = {
        {45, 123, "Ann", -8, 6, 2, u8"<cffd200>【好友】</c>", u8"【密】", u8"【密】Ann 悄悄的说：hi",
         engine::Color3(170, 32, 203)},
        {-1, -1, "", -7, 0, 1, u8"<cffffff>【世界】</c>", u8"【系】", u8"【<cff0000></c>系】hi",
         engine::Color3(200, 0, 0)},
        {-1, -1, sys, -7, 0, 1, u8"<cff0000>【系统】</c>", u8"【系】", u8"【<cff0000>系统</c>系】hi",
         engine::Color3(200, 0, 0)},
        {-1, -9, sys, -9, -1, 1, u8"<cff0000>【系统】</c>", u8"【系】", u8"【系】hi", engine::Color3(255, 255, 255)},
        {0, -3, "Guide", -3, 4, 1, u8"<cffffff>【世界】</c>", u8"【团】", u8"【团】Guide 说：hi",
         engine::Color3(254, 177, 0)},
        {45, -12, "Ann", -12, -1, 15, u8"<cff0000>【系统】</c>", u8"【GM】", u8"【GM】Ann 说：hi",
         engine::Color3(255, 255, 255)},
        {45, -7, "Ann", -7, 0, 5, u8"<cff0000>【系统】</c>", u8"【系】", u8"【<cff0000>Ann</c>系】Ann 说：hi",
         engine::Color3(200, 0, 0)},
        {45, -2, "Ann", -2, 2, 4, u8"<ced76ff>【区域】</c>", u8"【区】", u8"【区】Ann 说：hi",
         engine::Color3(255, 255, 255)},
        {45, -3, "Ann", -3, 4, 8, u8"<c00ffff>【公会】</c>", u8"【团】", u8"【团】Ann 说：hi",
         engine::Color3(254, 177, 0)},
        {45, -1, "Ann", -1, 1, 1, u8"<cffffff>【世界】</c>", u8"【世】", u8"【世】Ann 说：hi",
         engine::Color3(0, 173, 252)},
        {45, -5, "Ann", -5, 5, 1, u8"<cffffff>【世界】</c>", u8"【队】", u8"【队】Ann 说：hi",
         engine::Color3(255, 255, 255)},
        {45, -13, "Ann", -13, -1, 1, u8"<cffffff>【世界】</c>", "", u8"【】Ann 说：hi",
         engine::Color3(255, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.src) + " -> " + std::to_string(c.dest) + " " + c.srcName);
        CQChatMsg* msg = chat(c.src, c.dest, c.srcName);
        EXPECT_EQ(c.channel, msg->getChannel());
        EXPECT_EQ(c.page, msg->getWGChatChannel());
        EXPECT_EQ(0, msg->getClientChannel());
        EXPECT_EQ(c.mask, msg->getDispatchChannel());
        EXPECT_STREQ(c.channelText, msg->getChannelHyperText());
        EXPECT_STREQ(c.channelName, msg->getChannelName());
        EXPECT_STREQ(c.plain, msg->chatToUtf8(true));
        EXPECT_EQ(c.colour, msg->getChannelColor());
    }
}

// A private line from the role itself names the receiver, and one from somebody else names the
// sender. The argument of chatToUtf8 decides whether the channel prefix is put in front.
TEST_F(CQChatMsgTest, PrivateLinesNameTheOtherSide) {
    CQChatMsg* own = chat(kOwnId, 123, "Me", "Bob");
    EXPECT_STREQ(u8"【密】密 Bob：hi", own->chatToUtf8(true));
    EXPECT_STREQ(u8"密 Bob：hi", own->chatToUtf8(false));
    CQChatMsg* other = chat(123, kOwnId, "Bob", "Me");
    EXPECT_STREQ(u8"Bob 悄悄的说：hi", other->chatToUtf8(false));
    EXPECT_STREQ(u8"hi", chat(-1, -9, "")->chatToUtf8(false));
    EXPECT_STREQ(u8"Ann 说：hi", chat(45, -1, "Ann")->chatToUtf8(false));
}

// The role's own name has a different colour from other players' names, and senders of 0 or below
// get no sender text. With a taskId of 3, three full-width spaces are left for the badge between
// channel and sender; a taskId of 0 leaves none.
TEST_F(CQChatMsgTest, SenderTextAndWholeLine) {
    EXPECT_STREQ(u8"<cfbcb78>Me：</c>", chat(kOwnId, -1, "Me")->getSenderHyperText());
    EXPECT_STREQ(u8"<c02f202>Ann：</c>", chat(45, -1, "Ann")->getSenderHyperText());
    EXPECT_STREQ("", chat(0, -1, "Guide")->getSenderHyperText());
    EXPECT_STREQ("", CQChatMsg::makeSenderHyperText(-7, "x"));
    EXPECT_STREQ(u8"<c02f202>Zed：</c>", CQChatMsg::makeSenderHyperText(5, "Zed"));
    EXPECT_STREQ(u8"<cffffff>【世界】</c><c02f202>Ann：</c>hi", chat(45, -1, "Ann", "", 0)->getHyperText());
    EXPECT_STREQ(u8"<cffffff>【世界】</c>　　　<c02f202>Ann：</c>hi", chat(45, -1, "Ann", "", 3)->getHyperText());
    // A system line has no sender and no badge room.
    EXPECT_STREQ(u8"<cffffff>【世界】</c>hi", chat(-1, -1, "", "", 3)->getHyperText());
}

TEST_F(CQChatMsgTest, ACopyIsItsOwnAndNoMessageGivesNone) {
    EXPECT_EQ(nullptr, CQChatMsg::create(nullptr));
    CHANNEL_Chat record;
    record.setSrc(45);
    record.setDest(-2);
    record.setMsg("first");
    CQChatMsg* msg = CQChatMsg::create(&record);
    record.setMsg("changed");
    EXPECT_EQ("first", msg->getMsg());
    // Setting the channel alone does not change the page code; addToChatChannel looks it up again.
    // Channel -3 gives 4, and -6 has no entry, so the 4 stays.
    msg->setChannel(-3);
    msg->addToChatChannel();
    EXPECT_EQ(4, msg->getWGChatChannel());
    msg->setChannel(-6);
    msg->addToChatChannel();
    EXPECT_EQ(4, msg->getWGChatChannel()) << "a channel outside the table keeps the page code";
}

TEST_F(CQChatMsgTest, LineCountOfAGbkText) {
    const struct {
        const char* text;
        int width;
        // Counts breaks, not lines, so text that fits on one line gives 0. For "abcdefgh" with a
        // newline and "ab" at width 40, the fifth letter makes one break and the newline a second;
        // the last line takes 10 + 20 = 30 and fits.
        int breaks;
    } cases[] = {
        {"abcd", 40, 0},       // 4 half-width characters of 10
        {"abcde", 40, 1},      // the fifth does not fit
        {"\xD6\xD0\xCE\xC4", 40, 0},  // two GBK characters of 20
        {"\xD6\xD0\xCE\xC4\xD6\xD0", 40, 1},
        {"ab\ncd", 100, 1},    // the newline breaks and then takes 10
        {"abcdefgh\nab", 40, 2},
        {"", 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.breaks, CQChatCountTextLines(c.text, c.width, 20));
    }
    // A lead byte at the very end stands alone instead of reading past the text.
    const char cut[] = {'a', static_cast<char>(0xD6), '\0'};
    EXPECT_EQ(0, CQChatCountTextLines(cut, 100, 20));
    // No text at all counts as no breaks, like the empty string above.
    EXPECT_EQ(0, CQChatCountTextLines(nullptr, 100, 20));
}

class Taps : public engine::Object {
  public:
    void onTap(engine::Object*) { ++m_nTaps; }
    int m_nTaps = 0;
};

using CQChatMenuItemsTest = klibtest::KChatFixture;

// With no flags the anchor is the centre. Flag 1 puts x at 0 and 4 puts it at 1; flag 8 puts y at
// 1 and 0x20 puts it at 0. The last descriptor sets all four, and its anchor (0, 1) shows that 1
// wins over 4 and 8 over 0x20.
TEST_F(CQChatMenuItemsTest, DescriptorsBecomeTaggedImageItemsAnchoredByTheirFlags) {
    engine::Menu* menu = engine::Menu::create();
    const char* image = "ui/chat/n_duihua11.png";
    Taps taps;
    const engine::ObjectCallback tap(&taps, &Taps::onTap);
    const CQChatMenuItemDesc descs[] = {
        {1, tap, image, image, nullptr, 0},     {2, tap, image, image, nullptr, 1 | 8},
        {3, tap, image, image, nullptr, 4 | 0x20}, {4, {}, image, image, nullptr, 1 | 4 | 8 | 0x20},
    };
    // A missing menu or a count of 0 is refused with false.
    EXPECT_FALSE(CQChatAddMenuItems(nullptr, descs, 4));
    EXPECT_FALSE(CQChatAddMenuItems(menu, descs, 0));
    ASSERT_TRUE(CQChatAddMenuItems(menu, descs, 4));
    const engine::Point anchors[] = {{0.5f, 0.5f}, {0, 1}, {1, 0}, {0, 1}};
    for (int tag = 1; tag <= 4; ++tag) {
        auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag));
        ASSERT_NE(nullptr, item) << tag;
        EXPECT_EQ(anchors[tag - 1], item->getAnchorPoint()) << tag;
        // Runs the item's callback without a touch. The fourth descriptor has an empty callback,
        // so activating it must do nothing, and four items give three taps.
        item->activate();
    }
    EXPECT_EQ(3, taps.m_nTaps) << "the item without a selector calls nobody";
    EXPECT_FLOAT_EQ(120, CQChatFitTextLine("text", 120, 20));
}

}  // namespace
