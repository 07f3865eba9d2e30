// The donation dialog: the amount typed against the role's diamonds, the OK
// button and the balance line that follow it, the donation it sends, closing,
// and how it looks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "COMMUNITY.h"
#include "GuildFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/ui/EditBox.h"
#include "ui/guild/xpGuildJiSiDonate.h"

namespace guildtest {
namespace {

// Drives the dialog through typed text and taps at fixed window positions, then reads back the
// amount, the OK button, the balance line and the messages sent. A change of the text sets the
// amount and the button at once, while the line's colour follows in the next frame, so the tests
// run a frame before they read it. The balance comes from the shared role, which each test sets
// before it opens the dialog.
class xpGuildJiSiDonateTest : public GuildFixture {
  protected:
    xpGuildJiSiDonate* open() {
        xpGuildJiSiDonate* dialog = xpGuildJiSiDonate::create();
        root()->addChild(dialog);
        frames(1);
        return dialog;
    }
    // A tap goes through the touch handling, so a disabled button ignores it, which a direct call
    // of the handler would not show. The points depend on the dialog's layout and must move with
    // its buttons.
    static void pressOk() { tap(390, 218); }
    static void pressClose() { tap(695, 442); }
    static std::string balanceLine(int diamonds) { return u8"拥有钻石:" + std::to_string(diamonds); }
};

TEST_F(xpGuildJiSiDonateTest, OkFollowsTheAmountAgainstTheBalance) {
    TOVRA::Role::shareRole()->m_nDiamond = 500;
    xpGuildJiSiDonate* dialog = open();
    EXPECT_EQ(dialog->getPosition(), engine::Point(480, 320));
    EXPECT_FALSE(dialog->getOkItem()->isEnabled()) << "disabled at opening";
    EXPECT_EQ(dialog->getDonateNum(), 0);
    EXPECT_EQ(std::string(dialog->getDiamondLabel()->getString()), balanceLine(500));
    EXPECT_EQ(dialog->getDiamondLabel()->getColor(), xpGuildJiSiDonate::kTextColour);

    // With 500 diamonds, an amount up to and including 500 enables OK. Zero disables it without
    // marking the balance as short. Digits beyond the int range stop at 2147483647, text after
    // leading digits is dropped, and a negative number counts as 0.
    const struct {
        const char* typed;
        int amount;
        bool enabled;
        bool short_;
    } cases[] = {
        {"600", 600, false, true},
        {"500", 500, true, false},
        {"499", 499, true, false},
        {"", 0, false, false},
        {"0", 0, false, false},
        {"99999999999", 2147483647, false, true},
        {"2147483648", 2147483647, false, true},
        {"12abc", 12, true, false},
        {"-5", 0, false, false},
    };
    // The cases share one dialog, so each also checks the way out of the state before it, as from
    // short at 600 back to the normal colour at 500.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->getEditBox()->typeText(c.typed);
        EXPECT_EQ(dialog->getDonateNum(), c.amount);
        EXPECT_EQ(dialog->getOkItem()->isEnabled(), c.enabled);
        frames(1);
        EXPECT_EQ(dialog->getDiamondLabel()->getColor(),
                  c.short_ ? xpGuildJiSiDonate::kShortColour : xpGuildJiSiDonate::kTextColour);
    }

    // The line follows the balance each frame; OK waits for the next change of the text.
    dialog->getEditBox()->typeText("400");
    TOVRA::Role::shareRole()->m_nDiamond = 300;
    frames(1);
    EXPECT_EQ(std::string(dialog->getDiamondLabel()->getString()), balanceLine(300));
    EXPECT_EQ(dialog->getDiamondLabel()->getColor(), xpGuildJiSiDonate::kShortColour);
    EXPECT_TRUE(dialog->getOkItem()->isEnabled());
    // Typing the same 400 again is enough of a change to have it checked against the new balance
    // of 300.
    dialog->getEditBox()->typeText("400");
    EXPECT_FALSE(dialog->getOkItem()->isEnabled());
    pressClose();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(nothingSent(32, 72));
}

TEST_F(xpGuildJiSiDonateTest, OkSendsOneDonationOfTheAmountAndCloses) {
    TOVRA::Role::shareRole()->m_nDiamond = 500;
    xpGuildJiSiDonate* dialog = open();
    // Closing takes the dialog off its parent, and the test still reads it afterwards, so it holds
    // a reference until the end.
    dialog->retain();
    pressOk();  // disabled: nothing
    EXPECT_EQ(dialog->getParent(), root());
    dialog->getEditBox()->typeText("120");
    pressOk();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(xpGuildShareData::shareXpGuildShareData()->m_nContributeNum, 120);
    std::optional<peer::GameTestMessage> donation = sent(32, 72);
    ASSERT_TRUE(donation.has_value());
    EXPECT_EQ(donation->as<COMMUNITY_Contribute>()->getToken(), 120);
    EXPECT_TRUE(nothingSent(32, 72)) << "exactly one";
    dialog->release();
}

TEST_F(xpGuildJiSiDonateTest, TheDialogAsDrawn) {
    TOVRA::Role::shareRole()->m_nDiamond = 880;
    xpGuildJiSiDonate* dialog = open();
    // 1000 is more than the balance of 880, which turns the line red for the pixel count below.
    dialog->getEditBox()->typeText("1000");
    snapshot("guild_donation_dialog");
    // The balance line in red, 145 points below the background's top edge.
    int red = 0;
    for (int y = 325; y < 345; ++y)
        for (int x = 247; x < 400; ++x) {
            const engine::Color4 p = director()->frame().readPixel(x, y);
            red += (p.r > 180 && p.g < 90 && p.b < 90) ? 1 : 0;
        }
    EXPECT_GT(red, 30);
    dialog->removeFromParent();
}

}  // namespace
}  // namespace guildtest
