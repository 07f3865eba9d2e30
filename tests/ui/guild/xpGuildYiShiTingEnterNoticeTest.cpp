// The hall's declaration and group-mail popup: what is typed, what goes out
// on OK, the cut of a long declaration, the refusal of an empty text, cancel,
// and how it looks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "COMMUNITY.h"
#include "GuildFixture.h"
#include "engine/ui/ImeDispatcher.h"
#include "ui/base/Input.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/xpGuildYiShiTingEnterNotice.h"

namespace guildtest {
namespace {

// Opens the popup by itself on the root layer, types into it through the input-method dispatcher
// and presses OK or cancel at fixed screen points. Its type decides the path: 0 is the
// declaration, cut to a hundred units on OK and sent as message 32/20, and 1 is the group mail,
// sent whole as 32/37. An empty text goes no further than a notice. A popup leaves its parent on
// OK or cancel, so a test that reads it afterwards has to hold a reference of its own.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class xpGuildYiShiTingEnterNoticeTest : public GuildFixture {
  protected:
    // The popup of the type on the root layer, as the declaration page adds it.
    xpGuildYiShiTingEnterNotice* open(unsigned char type) {
        // The popup is handed to the root layer and no reference is kept for the caller, so the
        // returned pointer is good only while the popup stays there, unless the caller retains it.
        xpGuildYiShiTingEnterNotice* popup = xpGuildYiShiTingEnterNotice::create(type);
        root()->addChild(popup);
        frames(1);
        return popup;
    }
    // Taps the box and types as the soft keyboard would.
    static void type(const std::string& text) {
        // The tap has to come first, as it gives the box the input focus that insertText writes
        // to. The length passed is in UTF-8 bytes, not characters.
        tap(480, 330);
        engine::ImeDispatcher::getInstance()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
    // The server answers both requests, so the busy spinner comes down again.
    void answerRequests() {
        COMMUNITY_ModifyDeclarationOk declared;
        COMMUNITY_SendGroupMailOk mailed;
        m_tServer.script(32, 20, peer::GameTestReply::of(declared));
        m_tServer.script(32, 37, peer::GameTestReply::of(mailed));
    }
    static void pressOk() { tap(330, 246); }
    static void pressCancel() { tap(630, 246); }
};

TEST_F(xpGuildYiShiTingEnterNoticeTest, OkSendsTheTextCuttingADeclarationToAHundredUnits) {
    TOVRA::Role::shareRole()->m_nGuildId = 88;
    KGuildData::getRoleMemberItemData().position = 0;  // the president, who may write both
    answerRequests();
    const std::string chinese = u8"会";
    // An ASCII letter counts one unit and a Chinese character two. "abc" with 49 characters makes
    // 3 + 98 = 101, one too many; dropping half a character is not possible, so 48 stay and 3 + 96
    // = 99 units go out.
    const struct {
        const char* name;
        unsigned char type;
        std::string typed;
        std::string expected;
        // False for text that must go out as typed: blanks count as content, and the limit does
        // not hold for a mail, whose 150 characters and 150 letters would make 450 units.
        bool cut;
    } cases[] = {
        {"50 Chinese characters", 0, repeat(chinese, 50), repeat(chinese, 50), false},
        {"100 ASCII characters", 0, std::string(100, 'a'), std::string(100, 'a'), false},
        {"101 ASCII characters", 0, std::string(101, 'a'), std::string(100, 'a'), true},
        {"three letters and 49 Chinese", 0, "abc" + repeat(chinese, 49), "abc" + repeat(chinese, 48), true},
        {"spaces", 0, "   ", "   ", false},
        {"a long group mail", 1, repeat(chinese, 150) + std::string(150, 'b'),
         repeat(chinese, 150) + std::string(150, 'b'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearNotices();
        xpGuildYiShiTingEnterNotice* popup = open(c.type);
        // OK takes the popup off the stage, and its text and box are still read after that; the
        // release at the end of the pass matches this.
        popup->retain();
        type(c.typed);
        // The box takes the whole text, even beyond the limit: the cut is made on OK, not while
        // typing.
        ASSERT_EQ(popup->getInput()->getString(), c.typed);
        pressOk();
        EXPECT_EQ(popup->getParent(), nullptr) << "closed once sent";
        EXPECT_EQ(popup->getText(), c.expected);
        EXPECT_EQ(floats(u8"不能超过50字"), c.cut);
        if (c.cut) {
            EXPECT_EQ(popup->getInput()->getString(), c.expected) << "the cut text in the box";
        }
        if (c.type == 0) {
            std::optional<peer::GameTestMessage> message = sent(32, 20);
            ASSERT_TRUE(message.has_value());
            EXPECT_EQ(message->as<COMMUNITY_ModifyDeclaration>()->getCommunityId(), 88);
            EXPECT_EQ(message->as<COMMUNITY_ModifyDeclaration>()->getDeclaration(), c.expected);
        } else {
            std::optional<peer::GameTestMessage> message = sent(32, 37);
            ASSERT_TRUE(message.has_value());
            EXPECT_EQ(message->as<COMMUNITY_SendGroupMail>()->getMailContent(), c.expected);
        }
        popup->release();
        ASSERT_TRUE(framesUntil([] { return watches() == 0; }));
    }
    // Each pass took the one request it expected, so a message left here would mean that a popup
    // sent twice or sent the wrong kind as well.
    EXPECT_EQ(m_tServer.queuedMessageCount(), 0u);
}

TEST_F(xpGuildYiShiTingEnterNoticeTest, AnEmptyTextIsRefusedAndCancelSendsNothing) {
    for (unsigned char kind : {0, 1}) {
        SCOPED_TRACE(int(kind));
        clearNotices();
        xpGuildYiShiTingEnterNotice* popup = open(kind);
        pressOk();
        EXPECT_TRUE(floats(u8"内容不能为空"));
        EXPECT_EQ(popup->getParent(), root()) << "the popup stays";
        // With something in the box, it is cancel that keeps the request from going out and not
        // the refusal of an empty text.
        type("x");
        pressCancel();
        EXPECT_EQ(popup->getParent(), nullptr);
        frames(1);
    }
    EXPECT_TRUE(nothingSent(32, 20));
    EXPECT_TRUE(nothingSent(32, 37));
}

TEST_F(xpGuildYiShiTingEnterNoticeTest, WhileOpenNothingBeneathIsTouchedAndItLetsGoOfItsBox) {
    xpGuildYiShiTingEnterNotice* popup = open(0);
    popup->retain();
    EXPECT_EQ(popup->getPosition(), engine::Point(480, 320));
    // The box points back at the popup while it is on the stage, and cancel has to clear that
    // link. The retain above keeps the popup alive so that this can be seen.
    EXPECT_EQ(popup->getInput()->getMoveNode(), popup);
    tap(50, 50);  // outside the popup: taken all the same
    EXPECT_EQ(popup->getParent(), root());
    pressCancel();
    EXPECT_EQ(popup->getInput()->getMoveNode(), nullptr) << "no hold of each other once off the stage";
    popup->release();
}

TEST_F(xpGuildYiShiTingEnterNoticeTest, ThePopupsAsDrawn) {
    const struct {
        unsigned char type;
        const char* picture;
        const char* placeholder;
    } cases[] = {{0, "guild_declaration_popup", u8"请输入公会宣言(不能超50字)"},
                 {1, "guild_group_mail_popup", u8"请输入邮件内容"}};
    for (const auto& c : cases) {
        xpGuildYiShiTingEnterNotice* popup = open(c.type);
        EXPECT_EQ(popup->getInput()->getPlaceHolder(), c.placeholder);
        snapshot(c.picture);
        int orange = 0;  // the title's pixels, orange on the frame, 10 points below its top edge
        // The window is 80 by 22, or 1760 samples, and more than 20 must be orange. This shows
        // that the title is there without relying on the stored picture.
        for (int y = 405; y < 427; ++y)
            for (int x = 440; x < 520; ++x) {
                const engine::Color4 p = director()->frame().readPixel(x, y);
                orange += (p.r > 180 && p.g > 90 && p.g < 190 && p.b < 80) ? 1 : 0;
            }
        EXPECT_GT(orange, 20) << "the title at the top of the popup";
        if (c.type == 0) {
            // 12 times 4 characters and 2 more make 50, which is 100 units: exactly the limit, so
            // the picture shows the box at its fullest.
            type(repeat(u8"同心协力", 12) + u8"团结");  // the longest declaration: 50 wide characters
            snapshot("guild_declaration_typed");
        }
        // Removed directly, with neither button pressed, so the next type is drawn without this
        // popup beneath it.
        popup->removeFromParent();
        frames(1);
    }
}

}  // namespace
}  // namespace guildtest
