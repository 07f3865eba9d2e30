// The older account panels: their input checks in order, what each button
// reports, the slide-out that tells the owner, the fade-out before the owner
// hears of a close, what they look like, and that a typed password shows up
// in no log line, notice or box text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACCOUNT.h"
#include "AccountPanelFixture.h"
#include "LoginFixture.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/ui/EditBox.h"
#include "ui/loagin/CQAccountConnected.h"
#include "ui/loagin/CQAccountLogin.h"
#include "ui/loagin/CQAccountModifyPassword.h"
#include "ui/loagin/CQAccountRegister.h"

namespace logintest {
namespace {

// The refusal cases compare these texts whole against what refusal() returns, so a changed word or
// punctuation mark in a panel's notice fails them. The u8 literals fill plain char arrays, which
// C++20's char8_t would no longer allow.
const char kShortAccount[] = u8"用户名至少为6个字母或数字";
const char kShortPassword[] = u8"密码至少为6个字母或数字";
const char kNotRepeated[] = u8"重复密码必须与密码一致";
const char kAccountLetters[] = u8"用户名必须为字母或数字";
const char kPasswordLetters[] = u8"密码必须为字母或数字";

// Records what the password and account panels hand their owner.
class PanelOwner : public engine::Object {
  public:
    // Runs while the button's press is still being handled, so it can see whether the panel's fade
    // has already started. Without a panel set, or with an item that has no parent, the answer is
    // false.
    void onPanel(engine::Node* item) {
        tags.push_back(item->getTag());
        fadingWhenTold =
            item->getParent() != nullptr && panel != nullptr && panel->numberOfRunningActions() > 0;
    }
    // Takes ownership of data, which must be null or a new ACCOUNT_ModifyPassword, since the cast
    // from void* checks nothing. The former request is freed first, so a call with null leaves
    // request null, and that is how the tests see that nothing was handed over.
    void onPasswordPanel(engine::Node* item, void* data) {
        onPanel(item);
        delete request;
        request = static_cast<ACCOUNT_ModifyPassword*>(data);
    }
    ~PanelOwner() override { delete request; }
    // Not owned. It has to be set before the first press, or fadingWhenTold stays false whatever
    // the panel does.
    engine::Node* panel = nullptr;
    std::vector<int> tags;
    // Overwritten by each call, so it describes the latest one only.
    bool fadingWhenTold = false;
    ACCOUNT_ModifyPassword* request = nullptr;
};

class AccountPanelsTest : public LoginFixture {
  protected:
    // Hands back the concrete type so that a test can create and show a panel in one expression. A
    // null panel passes through and is left for the caller's ASSERT_NE to report.
    template <typename T>
    T* show(T* panel) {
        if (panel != nullptr) root()->addChild(panel);
        return panel;
    }
    // Empties both queues, first the floating notices and then the boxes, so the result does not
    // give the order of arrival between the two kinds. Each text is copied before the next message
    // is popped.
    static std::vector<std::string> drainNotices() {
        std::vector<std::string> texts;
        NotifyManager* notices = NotifyManager::shareNotifyManager();
        while (CQNotifyMsg* m = notices->popNotifyMsgStringOnly()) texts.push_back(m->getMsg());
        while (CQNotifyMsg* m = notices->popNotifyMsgBox()) texts.push_back(m->getMsg());
        return texts;
    }
    // The only floating notice since the last look ("" when none).
    static std::string refusal() {
        // Looking uses the notices up: a second call straight after the first returns "". Box
        // texts count here too, since drainNotices() reads both queues.
        const std::vector<std::string> texts = drainNotices();
        // The word "several" matches no expected text, so a panel that gives two refusals for one
        // press fails instead of passing on its first.
        return texts.size() == 1 ? texts[0] : (texts.empty() ? "" : "several");
    }
    // Returns void because ASSERT_NE needs that. A missing button therefore ends only this helper,
    // with a failure recorded, and the calling test goes on.
    static void press(engine::Node* panel, int tag) {
        engine::MenuItem* item = findItem(panel, tag);
        ASSERT_NE(item, nullptr) << "tag " << tag;
        item->activate();
    }
};

TEST_F(AccountPanelsTest, RegisterChecksTheLowerCasedTextsInOrder) {
    PanelListener listener;
    CQAccountRegister* panel = show(CQAccountRegister::create(&listener, 0));
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* account;
        const char* password;
        const char* repeated;
        const char* refused;  // "" passes
    };
    // The third row settles the order: its account is empty and its password too short, yet the
    // mismatch is what gets reported. In the first row both passwords become secret1 before they
    // are compared, so they match. In the fifth row one three-byte character and three letters
    // reach the minimum of six bytes, and the letter check is what refuses them.
    const Case cases[] = {
        {"Player1", "Secret1", "sEcReT1", ""},            // the repetition differs only in case
        {"player1", "secret1", "secret2", kNotRepeated},  // checked before the account
        {"", "x", "y", kNotRepeated},
        {"abcde", "secret1", "secret1", kShortAccount},
        {u8"中abc", "secret1", "secret1", kAccountLetters},  // six bytes, not letters
        {"player1", "", "", kShortPassword},                 // equal and empty
        {"player1", "abc!ef", "abc!ef", kPasswordLetters},
        {"pla yer", "secret1", "secret1", kAccountLetters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        // The listener and the notice queues are shared by all rows, so leftovers from the row
        // before would be counted as this row's result.
        listener.calls.clear();
        drainNotices();
        panel->getUserNameBox()->setText(c.account);
        panel->getPasswordBox()->setText(c.password);
        panel->getConfirmBox()->setText(c.repeated);
        press(panel, 16);
        EXPECT_EQ(refusal(), c.refused);
        if (*c.refused == '\0') {
            // The whole list is compared, so one press must report exactly once, with the account
            // and the password both in lower case.
            EXPECT_EQ(listener.calls, (std::vector<std::string>{"registerOk player1 secret1"}));
        } else {
            EXPECT_TRUE(listener.calls.empty());
            EXPECT_EQ(std::string(panel->getUserNameBox()->getText()),
                      c.account);  // the fields keep the text
        }
    }
    EXPECT_EQ(panel->getPasswordBox()->getInputFlag(), engine::EditBox::kInputFlagPassword);
    EXPECT_EQ(panel->getConfirmBox()->getInputFlag(), engine::EditBox::kInputFlagPassword);
    EXPECT_NE(panel->getUserNameBox()->getInputFlag(), engine::EditBox::kInputFlagPassword);
    EXPECT_EQ(panel->getUserNameBox()->getMaxLength(), 16);
}

TEST_F(AccountPanelsTest, LoginChecksOnlyTheLengthsAndButtonsReportToTheOwner) {
    PanelListener listener;
    CQAccountLogin* login = show(CQAccountLogin::create(&listener));
    ASSERT_NE(login, nullptr);
    struct Case {
        const char* account;
        const char* password;
        const char* refused;
        const char* reported;
    };
    // The first account is six bytes with its closing blank, hence the two blanks in the report:
    // one typed, one the separator. In the last row three characters pass a minimum of six, so the
    // length is not counted in characters; they take nine bytes in UTF-8.
    const Case cases[] = {
        {"a b c ", "PassWd", "", "loginOk a b c  passwd"},  // blanks kept, any bytes
        {"abcde", "passwd", kShortAccount, nullptr},
        {"abcdef", "pass", kShortPassword, nullptr},
        {u8"中文字", "p!p!p!", "", u8"loginOk 中文字 p!p!p!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        listener.calls.clear();
        drainNotices();
        login->setUserName(c.account);
        login->setPassword(c.password);
        press(login, 16);
        EXPECT_EQ(refusal(), c.refused);
        // A null reported stands for no call at all. It needs its own branch because a std::string
        // cannot be built from a null pointer.
        EXPECT_EQ(listener.calls,
                  c.reported != nullptr ? std::vector<std::string>{c.reported} : std::vector<std::string>{});
    }
    listener.calls.clear();
    press(login, 15);
    EXPECT_EQ(findItem(login, 17), nullptr);  // the login panel has no back button
    // Calls the handler directly with the same item, so the two equal entries below stand for one
    // press and one direct call.
    login->onMenuItemClick(findItem(login, 15));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"loginClose", "loginClose"}));

    // Sliding out tells the owner once the move has ended, and only once.
    listener.calls.clear();
    login->setPosition(engine::Point(100, 50));
    login->moveClose();
    // Six frames for 0.1 s means 1/60 s a frame. The owner must still be waiting here and be told
    // by frame 18, so the move has to end between 0.1 s and 0.3 s.
    frames(6);  // 0.1 s
    EXPECT_TRUE(listener.calls.empty());
    frames(12);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"register"}));
    // The panel stops exactly its own width to the left of its parent's origin, at -640 for a 640
    // wide panel, and the finished move is no longer held.
    EXPECT_EQ(login->getPositionX(), -login->getContentSize().width);
    EXPECT_EQ(login->getMoveAction(), nullptr);
    // Five more frames give a repeated report the chance to show up.
    frames(5);
    EXPECT_EQ(listener.calls.size(), 1u);

    // The second argument decides about the back button: 0 gives the panel item 17, 1 leaves it
    // out.
    CQAccountRegister* withBack = show(CQAccountRegister::create(&listener, 0));
    CQAccountRegister* withoutBack = show(CQAccountRegister::create(&listener, 1));
    ASSERT_NE(withBack, nullptr);
    ASSERT_NE(withoutBack, nullptr);
    EXPECT_EQ(findItem(withoutBack, 17), nullptr);
    listener.calls.clear();
    press(withBack, 17);
    press(withBack, 15);
    withBack->handleReturnLogin();
    // The calls are read after a quarter of a second, so a report that waits for a slide-out is
    // counted along with the immediate ones.
    frames(15);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"returnLogin", "registerClose", "returnLogin"}));
    // Sliding in from the right edge comes back to where it stood.
    withoutBack->setPosition(engine::Point(40, 30));
    // moveOpen() takes the present position as its goal and then jumps off to the right, so the
    // position must be set before the call.
    withoutBack->moveOpen();
    EXPECT_GT(withoutBack->getPositionX(), 900);
    frames(15);
    EXPECT_EQ(withoutBack->getPosition(), engine::Point(40, 30));
}

TEST_F(AccountPanelsTest, PasswordAndAccountPanelsCallTheOwnerBackAndFadeOutOnClose) {
    PanelOwner owner;
    // The test still asks this panel for its parent after the fade-out has taken it off the
    // screen, so it is held through kept().
    CQAccountModifyPassword* panel = show(kept(CQAccountModifyPassword::create()));
    ASSERT_NE(panel, nullptr);
    // The cast turns a PanelOwner member into a member of the base class, which is valid only
    // because PanelOwner derives from engine::Object and the object registered with it really is a
    // PanelOwner.
    panel->registerCallback(&owner, static_cast<SEL_AccountPanelDataFunc>(&PanelOwner::onPasswordPanel));
    owner.panel = panel;
    struct Case {
        const char* newPassword;
        const char* repeated;
        const char* refused;
    };
    // The accepted row comes first on purpose of the check below: it leaves a request behind, and
    // the next row's null request shows that a refused press still calls the owner, with null
    // data.
    const Case cases[] = {
        {"NewPass9", "newpass9", ""},
        {"newpass9", "newpass8", kNotRepeated},
        {"abc12", "abc12", kShortPassword},
        {"abc 123", "abc 123", kPasswordLetters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newPassword);
        drainNotices();
        panel->getOldPasswordBox()->setText("");  // the old one is not checked
        panel->getNewPasswordBox()->setText(c.newPassword);
        panel->getConfirmBox()->setText(c.repeated);
        press(panel, 16);
        EXPECT_EQ(refusal(), c.refused);
        EXPECT_EQ(owner.tags.back(), 16);
        if (*c.refused == '\0') {
            ASSERT_NE(owner.request, nullptr);
            EXPECT_EQ(owner.request->getMainType(), 10);
            EXPECT_EQ(owner.request->getSubType(), 50);
            // The empty old password travels as it was typed, while NewPass9 arrives in lower
            // case.
            EXPECT_EQ(owner.request->getOldPassword(), "");
            EXPECT_EQ(owner.request->getPassword(), "newpass9");
        } else {
            EXPECT_EQ(owner.request, nullptr);
        }
    }
    // Button 17 also reports without a request, and no fade is running at that moment, unlike with
    // button 15.
    press(panel, 17);
    EXPECT_EQ(owner.tags.back(), 17);
    EXPECT_EQ(owner.request, nullptr);
    EXPECT_FALSE(owner.fadingWhenTold);
    press(panel, 15);
    EXPECT_EQ(owner.tags.back(), 15);
    EXPECT_TRUE(owner.fadingWhenTold);  // the fade-out runs before the owner is told
    frames(30);
    EXPECT_EQ(panel->getParent(), nullptr);

    // Set before the panel is created, because its welcome text is compared straight after
    // creation.
    data()->setAccountName("mira2024");
    CQAccountConnected* account = show(kept(CQAccountConnected::create()));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(std::string(account->getWelcomeLabel()->getString()), u8"欢迎您回来，mira2024");
    // A fresh owner starts with no tags, so the whole list can be compared at the end.
    PanelOwner accountOwner;
    accountOwner.panel = account;
    account->registerCallback(&accountOwner, static_cast<SEL_AccountPanelFunc>(&PanelOwner::onPanel));
    press(account, 16);
    press(account, 17);
    EXPECT_FALSE(accountOwner.fadingWhenTold);
    press(account, 15);
    EXPECT_TRUE(accountOwner.fadingWhenTold);
    EXPECT_EQ(accountOwner.tags, (std::vector<int>{16, 17, 15}));
    frames(30);
    EXPECT_EQ(account->getParent(), nullptr);
}

TEST_F(AccountPanelsTest, TypedPasswordsReachNoLogNoticeOrBoxText) {
    // Written in lower case, so a panel that lower-cases the password before leaking it would
    // still be caught by the search.
    const char kSecret[] = "hunter2secret";
    // Starts before the panels exist, so lines written while they are created are searched as
    // well.
    engine::LogCapture log;
    PanelListener listener;
    CQAccountLogin* login = show(CQAccountLogin::create(&listener));
    CQAccountRegister* reg = show(CQAccountRegister::create(&listener, 0));
    CQAccountModifyPassword* change = show(CQAccountModifyPassword::create());
    ASSERT_NE(login, nullptr);
    ASSERT_NE(reg, nullptr);
    ASSERT_NE(change, nullptr);
    std::vector<engine::EditBox*> boxes = {login->getPasswordBox(),     reg->getPasswordBox(),
                                           reg->getConfirmBox(),        change->getOldPasswordBox(),
                                           change->getNewPasswordBox(), change->getConfirmBox()};
    // The register panel gets the same text in both password boxes, so its repetition check passes
    // and the short account is what refuses it.
    for (engine::EditBox* box : boxes) box->typeText(kSecret);
    reg->getUserNameBox()->typeText("x");  // refused: the account is short
    login->getUserNameBox()->typeText("abc");
    press(login, 16);
    press(reg, 16);
    change->getConfirmBox()->typeText("other1");
    press(change, 16);  // refused: not repeated
    for (engine::EditBox* box : boxes) {
        EXPECT_EQ(std::string(box->getDisplayedText()).find(kSecret), std::string::npos);
    }
    EXPECT_FALSE(log.contains(kSecret));
    EXPECT_TRUE(log.contains("DidBegin"));  // the delegate wrote its lines, with the address only
    // The notices of the three presses are left in their queues until here; draining them earlier
    // would leave this loop nothing to search.
    for (const std::string& text : drainNotices()) EXPECT_EQ(text.find(kSecret), std::string::npos) << text;
}

TEST_F(AccountPanelsTest, ThePanelsAsDrawn) {
    data()->setAccountName("mira2024");
    PanelListener listener;
    struct Shot {
        const char* name;
        engine::Node* panel;
        float buttonY;  // the centre of the OK (or password) button in the panel
    };
    // All four panels are created before the first is shown, so the later ones wait outside the
    // node tree, held by kept().
    const Shot shots[] = {
        {"AccountLogin", kept(CQAccountLogin::create(&listener)), 208},
        {"AccountRegister", kept(CQAccountRegister::create(&listener, 0)), 144},
        {"AccountModifyPassword", kept(CQAccountModifyPassword::create()), 144},
        {"AccountConnected", kept(CQAccountConnected::create()), 266},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        ASSERT_NE(shot.panel, nullptr);
        EXPECT_EQ(shot.panel->getContentSize(), engine::Size(640, 480));
        shot.panel->setPosition(engine::Point(160, 80));
        root()->addChild(shot.panel);
        // No other step in this loop draws a frame, so the pixel read below relies on this call.
        snapshot(shot.name);
        // The button's amber face beside its caption, where the layout puts it.
        const engine::Color4 face =
            director()->frame().readPixel(160 + 320 - 65, static_cast<int>(80 + shot.buttonY));
        // For the login panel the pixel is x 160 + 320 - 65 = 415 and y 80 + 208 = 288. Red must
        // also lead blue by more than 60, so a light grey or white pixel does not pass as the
        // button.
        EXPECT_GT(face.r, 150);
        EXPECT_GT(face.r, face.b + 60);
        // Takes the panel away so that the next picture shows its own panel alone.
        shot.panel->removeFromParent();
    }
}

}  // namespace
}  // namespace logintest
