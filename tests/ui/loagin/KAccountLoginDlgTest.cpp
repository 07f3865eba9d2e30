// The account login dialog: its input check and what reaches the owner, the
// logout of an account still logged in, the masked password, its modal touch,
// and a picture of it, and the dialog over the login screen's role page.
#include <gtest/gtest.h>

#include <string>

#include "LoginFixture.h"
#include "LoginRoadFixture.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Surface.h"
#include "engine/ui/EditBox.h"
#include "ui/loagin/CQCreatePlayerLayer.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQLoginListener.h"
#include "ui/loagin/KAccountLoginDlg.h"

namespace logintest {
namespace {

// Records what the dialog hands over, and the login state at that moment.
class Recorder : public CLoginListener {
  public:
    void onLoginClose() override { ++closes; }
    void onLoginOk(const std::string& account, const std::string& password) override {
        ++oks;
        lastAccount = account;
        lastPassword = password;
        // Read inside the callback, because a read after the click could not tell a logout made
        // before the hand-over from one made after it.
        loginState = CQDataGlobal::sharedData()->getLoginState();
    }
    void onRegister() override {}
    int closes = 0;
    int oks = 0;
    // Starts at -1, which is neither of the two values the logout test expects (0 and 1), so a
    // hand-over that never came fails its first round.
    int loginState = -1;
    std::string lastAccount;
    std::string lastPassword;
};

class AccountLoginDlgTest : public LoginFixture {
  protected:
    // Takes the dialog off the root, which is shared, before the base fixture cleans up. A test
    // that removes the dialog itself must set m_pDialog to null, or this would call through a
    // stale pointer.
    void TearDown() override {
        if (m_pDialog != nullptr) m_pDialog->removeFromParent();
        m_pDialog = nullptr;
        LoginFixture::TearDown();
    }
    // Returns null and adds nothing when the dialog cannot be made, so callers assert on the
    // result before they use m_pDialog. The dialog gets the address of m_tOwner and reports to it.
    KAccountLoginDlg* openDialog() {
        m_pDialog = KAccountLoginDlg::create(&m_tOwner);
        if (m_pDialog != nullptr) root()->addChild(m_pDialog, 100);
        return m_pDialog;
    }
    // The length test types one case after another into the same boxes and expects just the newest
    // text, so it relies on typeText replacing what was there.
    void type(const char* account, const char* password) {
        m_pDialog->getUserNameBox()->typeText(account);
        m_pDialog->getPasswordBox()->typeText(password);
    }
    // Takes y counted from the bottom of the 640-point screen and passes it on counted from the
    // top: tap(480, 44) sends y = 596. Begin and end share one touch id and one place, which makes
    // a click.
    static void tap(float x, float y) {
        engine::Surface::getInstance()->handleTouchesBegin(1, x, 640 - y);
        engine::Surface::getInstance()->handleTouchesEnd(1, x, 640 - y);
    }

    Recorder m_tOwner;
    KAccountLoginDlg* m_pDialog = nullptr;
};

// Blanks and tabs leave the account before it is counted: "ab cde" has six characters but five
// letters, so it is refused. The password is counted as typed, so "12 345" passes with six.
TEST_F(AccountLoginDlgTest, OkChecksTheLengthsAfterStrippingAndHandsOverLowerCase) {
    struct Case {
        const char* account;
        const char* password;
        const char* notice;  // null: handed over
        const char* account_out;
        const char* password_out;
    };
    const Case cases[] = {
        {"a b c\td e f", "secret", nullptr, "abcdef", "secret"},
        {"PlayerOne", "PassWord9", nullptr, "playerone", "password9"},
        {"ab cde", "secret", u8"用户名至少为6个字母或数字", "", ""},
        {"player1", "12345", u8"密码至少为6个字母或数字", "", ""},
        {"player1", "12 345", nullptr, "player1", "12 345"},  // the password keeps its blanks
    };
    ASSERT_NE(openDialog(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        // Without this a notice left by the case before could satisfy the check for this one.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        // Assigning in place zeroes the counters while the address the dialog holds stays valid.
        m_tOwner = Recorder();
        type(c.account, c.password);
        m_pDialog->onClickOkButton(nullptr);
        if (c.notice != nullptr) {
            EXPECT_EQ(m_tOwner.oks, 0);
            EXPECT_TRUE(floats(c.notice));
            EXPECT_EQ(m_pDialog->getUserName(), c.account);  // the fields stay as typed
        } else {
            EXPECT_EQ(m_tOwner.oks, 1);
            EXPECT_EQ(m_tOwner.lastAccount, c.account_out);
            EXPECT_EQ(m_tOwner.lastPassword, c.password_out);
        }
    }
}

// States 4 and 5 count as still logged in: by the time the owner hears of the OK the login state
// is 1, and the server record ends at 2. State 3 is the boundary, where both stay as they were.
TEST_F(AccountLoginDlgTest, AnAccountStillLoggedInOnTheServerIsLoggedOutFirst) {
    ASSERT_NE(openDialog(), nullptr);
    CQDataServerList* server = kept(CQDataServerList::create());
    data()->setCurrentServerList(server);
    type("player1", "secret");
    for (int state : {3, 4, 5}) {
        SCOPED_TRACE(state);
        server->setServerState(state);
        // Back to 0 in each round, so that the 1 left by state 4 cannot pass for the result of
        // state 5.
        data()->setLoginState(0);
        m_pDialog->onClickOkButton(nullptr);
        EXPECT_EQ(m_tOwner.loginState, state > 3 ? 1 : 0);
        EXPECT_EQ(server->getServerState(), state > 3 ? 2 : state);
    }
}

TEST_F(AccountLoginDlgTest, ThePasswordIsMaskedAndTheDialogTakesEveryTouch) {
    MenuWitness witness;
    engine::Layer* beneath = open("KGuildListLayer");
    engine::MenuItem* button =
        engine::MenuItem::create(engine::ObjectCallback(&witness, &MenuWitness::onTap));
    // The button fills the screen from its lower left corner, so a touch the dialog let through
    // would be counted wherever it fell.
    button->setContentSize(engine::Size(960, 640));
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    engine::Menu* menu = engine::Menu::create(button, nullptr);
    menu->setPosition(engine::Point(0, 0));
    beneath->addChild(menu);

    ASSERT_NE(openDialog(), nullptr);
    m_pDialog->setUserName("player1");
    m_pDialog->setPassword("secret7");
    EXPECT_TRUE(m_pDialog->hasPassword());
    EXPECT_EQ(m_pDialog->getPasswordBox()->getMaxLength(), 16);
    EXPECT_EQ(std::string(m_pDialog->getPasswordBox()->getDisplayedText()).find("secret7"),
              std::string::npos);
    EXPECT_STREQ(m_pDialog->getUserNameBox()->getDisplayedText(), "player1");
    snapshot("KAccountLoginDlg");

    tap(40, 40);    // outside the window
    tap(480, 320);  // on the window
    EXPECT_EQ(witness.taps, 0);
    EXPECT_EQ(m_tOwner.closes, 0);
    // The window (426 x 636) is centred on the 960 x 640 screen: the close
    // button at (370, 586) of it, OK at (213, 42).
    tap(267 + 213, 2 + 42);
    EXPECT_EQ(m_tOwner.oks, 1);
    EXPECT_EQ(m_tOwner.lastPassword, "secret7");
    // The window's lower left corner is at ((960 - 426) / 2, (640 - 636) / 2) = (267, 2), which
    // puts the close button at (637, 588) on the screen.
    tap(267 + 370, 2 + 586);
    EXPECT_EQ(m_tOwner.closes, 1);
    // The recorder merely counts the close, so the test takes the dialog away itself.
    m_pDialog->removeFromParent();
    m_pDialog = nullptr;
    tap(40, 40);
    // The same point now reaches the button, which shows that the zero above came from the dialog
    // and not from a dead button.
    EXPECT_EQ(witness.taps, 1);
}

using AccountLoginOverRolePageTest = LoginRoadFixture;

TEST_F(AccountLoginOverRolePageTest, OpenedByTheLoginScreenOverTheRolePageItTakesThePagesTouches) {
    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    CQLoginLayer* screen = loginLayer();
    ASSERT_NE(screen, nullptr);
    screen->enterCreatePlayerLayer();
    CQCreatePlayerLayer* page = screen->getCreatePlayerLayer();
    ASSERT_NE(page, nullptr);
    // A menu over the whole page at the page's priority.
    MenuWitness witness;
    engine::MenuItem* button =
        engine::MenuItem::create(engine::ObjectCallback(&witness, &MenuWitness::onTap));
    button->setContentSize(engine::Size(960, 640));
    button->setAnchorPoint(engine::Point(0, 0));
    engine::Menu* menu = engine::Menu::create(button, nullptr);
    // The menu is a child of the page, so the screen's origin is converted into the page's
    // coordinates; the button then covers the screen wherever the page stands.
    menu->setPosition(page->convertToNodeSpace(engine::Point(0, 0)));
    page->addChild(menu, 1000);
    const auto tap = [](float x, float y) {
        engine::Surface::getInstance()->handleTouchesBegin(1, x, 640 - y);
        engine::Surface::getInstance()->handleTouchesEnd(1, x, 640 - y);
    };
    tap(40, 40);
    // Proves that the menu takes taps before the dialog opens; the later checks count on from this
    // 1.
    EXPECT_EQ(witness.taps, 1);

    screen->enterAccounLoginLayer();
    KAccountLoginDlg* dialog = screen->getAccountLoginLayer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), screen);
    frames(10);
    // The middle point lies on the dialog's window, the other two outside it.
    for (const engine::Point& p : {engine::Point(40, 40), engine::Point(480, 320), engine::Point(900, 600)}) {
        tap(p.x, p.y);
    }
    EXPECT_EQ(witness.taps, 1);
    // Called directly, as the dialog would call its owner. The screen must then drop its dialog
    // within the frames that follow, and the page's menu gets its touches back.
    screen->onLoginClose();
    frames(30);
    EXPECT_EQ(screen->getAccountLoginLayer(), nullptr);
    tap(40, 40);
    EXPECT_EQ(witness.taps, 2);
}

}  // namespace
}  // namespace logintest
