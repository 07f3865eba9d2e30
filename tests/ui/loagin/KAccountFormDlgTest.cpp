// The account forms against the loopback game peer: the checks of each form
// in their order and what the requests carry, the 5 s lock and the unsent
// request that releases it without being consumed, the answers applied to
// the login data and the store, the mail rule, and pictures of the forms.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ACCOUNT.h"
#include "AccountDlgFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/EditBox.h"
#include "ui/loagin/CQStoredPassword.h"
#include "ui/loagin/KAccountBindMailDlg.h"
#include "ui/loagin/KAccountModifyPasswordDlg.h"
#include "ui/loagin/KAccountRegisterDlg.h"
#include "ui/loagin/KAccountRetrievePasswordDlg.h"

namespace logintest {
namespace {

// A handler registered after the form at the same priority: what the form let pass.
class Witness : public engine::Object {
  public:
    // Notes each message as "main/sub", so a request that could not be sent appears as "-127/2".
    // The two types go through std::to_string as numbers, not as characters.
    bool onMessage(AbstractData* message) {
        seen.push_back(std::to_string(message->getMainType()) + "/" + std::to_string(message->getSubType()));
        return true;
    }
    std::vector<std::string> seen;
};

// Drives each form directly, without an account centre behind it. A test connects, opens a form,
// types and presses the button, then looks at what reached the peer or what the answer changed.
// Only one form is tracked at a time, through m_pForm.
class AccountFormTest : public AccountDlgFixture {
  protected:
    // The connection is shared and outlives the test, while the witness is a member of the
    // fixture, so its registration has to end here. The form is taken off the root before the base
    // fixture tears down. m_pForm must be null or point to a living form by then.
    void TearDown() override {
        qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(&m_tWitness);
        if (m_pForm != nullptr) m_pForm->removeFromParent();
        AccountDlgFixture::TearDown();
    }
    // The form on the shared root layer, as the account centre opens it.
    template <typename T>
    T* openForm() {
        T* form = T::create();
        // The failure is recorded here without leaving the function, since gtest's ASSERT macros
        // need a void function. That is why the callers repeat the check with ASSERT_NE before
        // they use the form.
        EXPECT_NE(form, nullptr);
        if (form == nullptr) return nullptr;
        root()->addChild(form);
        // Replaces the pointer to any earlier form, so a test that opens several removes the
        // previous one first or lets it close itself.
        m_pForm = form;
        return form;
    }
    // Call this after openForm. The witness is meant to stand behind the form and see only what
    // the form did not consume.
    void watch() {
        qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&Witness::onMessage),
                                                                 &m_tWitness, 10, 0);
    }
    static void type(engine::EditBox* box, const std::string& text) {
        // Emptied first because the loops reuse one form, and the text of the previous case must
        // not mix with the new one.
        box->setText("");
        box->typeText(text.c_str());
    }
    // The request of this type once it reached the peer.
    std::optional<peer::GameTestMessage> sent(signed char sub) {
        // Pushes out what is queued before waiting, and gives an empty optional if nothing arrives
        // in time. A message once returned is not found again: the lock test calls sent(62) and
        // then nothingSent(62) after a single request, and both hold.
        qorNetConnect::sharedNetConnect()->sendNetData();
        return m_tGame.waitForMessage(10, sub, 2000);
    }
    // Flushes first as well, so a request still sitting in the queue counts as sent. The limit is
    // far shorter than in sent() because here the passing case is the one that waits it out.
    bool nothingSent(signed char sub) {
        qorNetConnect::sharedNetConnect()->sendNetData();
        return !m_tGame.waitForMessage(10, sub, 150).has_value();
    }
    void clearNotices() { NotifyManager::shareNotifyManager()->clearAllNotifyMsg(); }

    // The form opened last, which TearDown removes. A test whose form has already gone must set
    // this to null.
    engine::Node* m_pForm = nullptr;
    // Registered by address with the shared connection, so it has to be unregistered before the
    // fixture is destroyed.
    Witness m_tWitness;
};

TEST_F(AccountFormTest, RegistrationChecksInOrderAndSendsTheLowerCasedNameWithoutBlanks) {
    connect();
    KAccountRegisterDlg* form = openForm<KAccountRegisterDlg>();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* name;
        const char* password;
        const char* confirm;
        const char* mail;
        const char* notice;  // null: sent
        const char* sentName;
    };
    // The name loses its blanks before it is measured: "ab cde" is six characters typed but five
    // letters left, so it is too short, while "Ab Cd\t12" becomes "abcd12" and just passes.
    // "PassWord1" and "passWORD1" count as equal because case is ignored. The three Chinese
    // characters take nine bytes in UTF-8 and get the notice about letters, not the one about
    // length.
    const Case cases[] = {
        {"Ab Cd\t12", "PassWord1", "passWORD1", "", nullptr, "abcd12"},
        {"Hero02", "secret1", "secret1", "hero@mail.cn", nullptr, "hero02"},
        // The confirmation is checked before the name's length.
        {"abc", "secret1", "secret2", "", u8"重复密码必须与密码一致", nullptr},
        {"ab cde", "secret1", "secret1", "", u8"用户名至少为6个字母或数字", nullptr},
        {u8"勇者王", "secret1", "secret1", "", u8"用户名必须为字母或数字", nullptr},
        {"hero01", "12345", "12345", "", u8"密码至少为6个字母或数字", nullptr},
        {"hero01", "secret!", "secret!", "", u8"密码必须为字母或数字", nullptr},
        {"hero01", "secret1", "secret1", "hero@mail", u8"邮箱帐号格式无效, 请重新输入", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearNotices();
        // A case that sends leaves the 5 s lock on, and this loop runs no frames that would let it
        // expire. Without the release the second case would send nothing.
        form->getDisableTouch().setDisable(0);
        type(form->getUserNameBox(), c.name);
        type(form->getPasswordBox(), c.password);
        type(form->getConfirmBox(), c.confirm);
        type(form->getMailBox(), c.mail);
        form->onClickOkButton(nullptr);
        if (c.notice != nullptr) {
            EXPECT_TRUE(floats(c.notice));
            EXPECT_TRUE(nothingSent(55));
            continue;
        }
        std::optional<peer::GameTestMessage> message = sent(55);
        ASSERT_TRUE(message.has_value());
        ACCOUNT_BindAccount* request = message->as<ACCOUNT_BindAccount>();
        ASSERT_NE(request, nullptr) << message->decodeProblem;
        EXPECT_EQ(request->getAccountId(), 0);
        EXPECT_EQ(request->getAccountName(), c.sentName);
        // The password is lower-cased like the name, so "PassWord1" travels as "password1". The
        // mail address below is compared exactly as typed.
        EXPECT_EQ(request->getPassword(), qorUtil::toLowerCase(c.password));
        EXPECT_EQ(request->getEmail(), c.mail);
        EXPECT_EQ(spinnerCount(), 1);  // the reply is awaited
        // No answer is scripted here, so the circle is closed by hand. Otherwise the next sent
        // case could not count on finding exactly one.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    }
    EXPECT_EQ(data()->getAccountName(), "");  // nothing is kept before the answer
}

TEST_F(AccountFormTest, PasswordChangeChecksInOrderAndKeepsTheNewPasswordForTheAnswer) {
    connect();
    KAccountModifyPasswordDlg* form = openForm<KAccountModifyPasswordDlg>();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* old;
        const char* fresh;
        const char* confirm;
        const char* notice;  // null: sent
    };
    // Each rejected case breaks a single rule, so the notice shows which check caught it.
    // "Secret1" and "sECRET1" are the same password once case is ignored. Blanks are not dropped
    // as they are in a registration name: "new pw1" is refused for its blank, and "old pw!" is
    // sent with both its blank and its mark.
    const Case cases[] = {
        {"12345", "secret2", "secret2", u8"原密码至少为6个字母或数字"},
        {"Secret1", "sECRET1", "secret1", u8"新密码不可与原密码一致"},
        {"secret1", "12345", "12345", u8"密码至少为6个字母或数字"},
        {"secret1", "new pw1", "new pw1", u8"密码必须为字母或数字"},
        {"secret1", "secret2", "secret3", u8"重复密码必须与新密码一致"},
        {"old pw!", "NewPass2", "newpass2", nullptr},  // the old one is not tested for letters
    };
    // The lock needs no release between these cases, because only the last one sends a request.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fresh);
        clearNotices();
        type(form->getOldPasswordBox(), c.old);
        type(form->getNewPasswordBox(), c.fresh);
        type(form->getNewConfirmBox(), c.confirm);
        form->onClickOkButton(nullptr);
        if (c.notice != nullptr) {
            EXPECT_TRUE(floats(c.notice));
            EXPECT_TRUE(nothingSent(50));
            continue;
        }
        std::optional<peer::GameTestMessage> message = sent(50);
        ASSERT_TRUE(message.has_value());
        ACCOUNT_ModifyPassword* request = message->as<ACCOUNT_ModifyPassword>();
        ASSERT_NE(request, nullptr) << message->decodeProblem;
        EXPECT_EQ(request->getOldPassword(), "old pw!");
        EXPECT_EQ(request->getPassword(), "newpass2");
        // The new password is put aside at sending time. It becomes the current one only when the
        // server agrees, which the tests with a scripted answer follow further.
        EXPECT_EQ(data()->getNewPassword(), "newpass2");
    }
}

TEST_F(AccountFormTest, TheMailFormsWantAValidAddressAndRememberItWhenSending) {
    connect();
    struct Case {
        bool bind;
        const char* mail;
        const char* notice;  // null: sent
    };
    const Case cases[] = {
        {true, "", u8"请输入绑定的邮箱账号"},  {true, "no-at.cn", u8"邮箱账号格式无效, 请重新输入"},
        {true, "Mira@Mail.cn", nullptr},  // as typed
        {false, "", u8"请输入绑定的邮箱账号"}, {false, "a@b.c", u8"邮箱帐号格式无效, 请重新输入"},
        {false, "mira@mail.com", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bind ? "bind " : "retrieve ") + c.mail);
        clearNotices();
        // Cleared so that the address read back at the end can only come from this case.
        data()->setMail("");
        // Every case gets a new form, whose own lock is still open, so none has to be released by
        // hand.
        if (m_pForm != nullptr) m_pForm->removeFromParent();
        // The cast gives both branches the common base type. Pointers to two sibling classes have
        // no common type of their own, and the conditional would not compile.
        KAccountMailFormDlg* form = c.bind
                                        ? static_cast<KAccountMailFormDlg*>(openForm<KAccountBindMailDlg>())
                                        : openForm<KAccountRetrievePasswordDlg>();
        ASSERT_NE(form, nullptr);
        type(form->getMailBox(), c.mail);
        form->onClickOkButton(nullptr);
        const signed char sub = c.bind ? 62 : 60;
        if (c.notice != nullptr) {
            EXPECT_TRUE(floats(c.notice));
            EXPECT_TRUE(nothingSent(sub));
            continue;
        }
        std::optional<peer::GameTestMessage> message = sent(sub);
        ASSERT_TRUE(message.has_value());
        const std::string carried = c.bind ? message->as<ACCOUNT_BindEmail>()->getEmail()
                                           : message->as<ACCOUNT_FindPassword>()->getEmail();
        EXPECT_EQ(carried, c.mail);
        // The address is already in the login data although no answer has been scripted. It is
        // stored on sending, not on success.
        EXPECT_EQ(data()->getMail(), c.mail);
    }
}

TEST(AccountMailRule, AcceptsOneAtSignAndTwoToFourCharactersAfterTheLastFullStop) {
    struct Case {
        const char* mail;
        bool valid;
    };
    // Besides the length of the ending, the refused addresses cover an empty part before the at
    // sign ("@b.cc"), nothing between it and the full stop ("a@.cc"), a second at sign, a blank, a
    // character outside ASCII, and empty or null input.
    const Case cases[] = {
        {"a@b.cc", true},     {"a@b.cccc", true},  {"first.last@mail.example.org", true},
        {"@b.cc", false},     {"a@.cc", false},    {"a@b.c", false},
        {"a@b.ccccc", false}, {"a@b@c.cc", false}, {"a b@c.cc", false},
        {u8"名@b.cc", false}, {"abc", false},      {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail != nullptr ? c.mail : "null");
        // Both forms must answer alike for every address, so a change to the rule has to hold for
        // both classes.
        EXPECT_EQ(KAccountBindMailDlg::isValidMail(c.mail), c.valid);
        EXPECT_EQ(KAccountRetrievePasswordDlg::isValidMail(c.mail), c.valid);
    }
    // 56 letters and the 8 bytes of "@mail.cn" make 64, the longest address accepted and also the
    // limit of the mail boxes. One more letter makes 65.
    const std::string local(56, 'a');
    EXPECT_TRUE(KAccountBindMailDlg::isValidMail((local + "@mail.cn").c_str()));    // 64 bytes
    EXPECT_FALSE(KAccountBindMailDlg::isValidMail((local + "a@mail.cn").c_str()));  // 65
}

TEST_F(AccountFormTest, OneRequestPerFiveSecondsAndAnUnsentOneReleasesTheLockWithoutBeingConsumed) {
    connect();
    KAccountBindMailDlg* form = openForm<KAccountBindMailDlg>();
    ASSERT_NE(form, nullptr);
    watch();
    type(form->getMailBox(), "mira@mail.cn");
    form->onClickOkButton(nullptr);
    // The second press falls within the lock, so the peer gets one request: the first wait finds
    // it and the next finds nothing.
    form->onClickOkButton(nullptr);
    ASSERT_TRUE(sent(62).has_value());
    EXPECT_TRUE(nothingSent(62));
    frames(150);  // 2.5 s
    form->onClickOkButton(nullptr);
    EXPECT_TRUE(nothingSent(62));
    // 150 and 151 frames make 301, just over 5 s at 60 frames a second. The extra frame puts the
    // lock clearly past its end.
    frames(151);
    form->onClickOkButton(nullptr);
    EXPECT_TRUE(sent(62).has_value());
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();

    // Without a connection the request comes back as -127/2 at once.
    qorNetConnect::sharedNetConnect()->closeConnection();
    // The request sent just before has locked the form again, so the lock is lifted by hand to let
    // the next press reach the connection.
    form->getDisableTouch().setDisable(0);
    form->onClickOkButton(nullptr);
    // No frame has run since the press, so the failure is delivered and the lock released within
    // the click itself.
    EXPECT_FALSE(form->getDisableTouch().isDisable());
    form->onClickOkButton(nullptr);
    // Two entries prove two things: the second press was not held back by a lock, and the form let
    // both failures pass on to the handler behind it.
    EXPECT_EQ(m_tWitness.seen, (std::vector<std::string>{"-127/2", "-127/2"}));
    // The peer's total stays at the two requests from the time it was connected.
    EXPECT_EQ(sentCount(10, 62), 2u);
}

TEST_F(AccountFormTest, ARegistrationAnswerAppliesTheAnswersAccountAndKeepsThePasswordOutOfSight) {
    MenuWitness screen;
    engine::Layer* main = openWithMenu("CQMainSceneLayer", screen);
    // Hidden by hand, as the form is opened here without the account centre that would have hidden
    // it. The last check needs it hidden to show that closing the form brings it back.
    main->setVisible(false);
    connect();
    // Every value differs from what is typed below, so the checks can tell the answer's account
    // from the player's input.
    ACCOUNT_BindAccountOk answer;
    answer.setAccountId(31);
    answer.setAccountName("neo001");
    answer.setPassword("answerpw9");
    answer.setEmail("neo@mail.cn");
    m_tGame.script(10, 55, peer::GameTestReply::of(answer));
    KAccountRegisterDlg* form = openForm<KAccountRegisterDlg>();
    ASSERT_NE(form, nullptr);
    watch();
    // Capturing starts before the first password is typed, so the log is watched through typing,
    // sending and the answer.
    engine::LogCapture log;
    type(form->getUserNameBox(), "typed01");
    type(form->getPasswordBox(), "typedpw1");
    type(form->getConfirmBox(), "typedpw1");
    for (engine::EditBox* box : {form->getPasswordBox(), form->getConfirmBox()}) {
        EXPECT_EQ(std::string(box->getDisplayedText()).find("typedpw1"), std::string::npos);
    }
    form->onClickOkButton(nullptr);
    ASSERT_TRUE(framesUntil([&] { return data()->getAccountName() == "neo001"; }));
    EXPECT_EQ(data()->getPassword(), "answerpw9");
    EXPECT_EQ(data()->getMail(), "neo@mail.cn");
    EXPECT_TRUE(m_tWitness.seen.empty());  // the answer was the form's
    EXPECT_EQ(spinnerCount(), 0);          // and ended the wait for it

    CQNotifyMsg* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"账号：neo001注册成功，\n请妥善保管！");
    EXPECT_EQ(box->getShowType(), 2);
    // Neither the typed password nor the one from the answer may show up in the log or in the
    // form's texts. This has to run while the form is still on the root, before the frames that
    // fade it out.
    for (const char* secret : {"answerpw9", "typedpw1"}) {
        EXPECT_FALSE(log.contains(secret)) << secret;
        EXPECT_EQ(joined(form).find(secret), std::string::npos) << secret;
    }
    // The store holds the answer's account and only a protected password.
    engine::KeyValueStore::destroyInstance();
    // The instance was dropped above, so these reads come from the saved file and not from values
    // still in memory.
    EXPECT_EQ(store().getStringForKey("accountname", ""), "neo001");
    const std::string stored = store().getStringForKey("password", "");
    EXPECT_TRUE(CQStoredPassword::isProtected(stored));
    EXPECT_EQ(stored.find("answerpw9"), std::string::npos);
    // Loading again must turn the protected text back into the usable password, so the protection
    // has to be reversible.
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "answerpw9");

    // The form fades out and the heads-up screen comes back.
    frames(30);
    EXPECT_EQ(onRoot<KAccountRegisterDlg>(), nullptr);
    // The form has removed itself, and TearDown must not touch it through the old pointer.
    m_pForm = nullptr;
    EXPECT_TRUE(main->isVisible());
}

TEST_F(AccountFormTest, ThePasswordChangeAndTheMailAnswersCloseTheirForms) {
    connect();
    data()->setPassword("oldpass1");
    // The answer is scripted without setting a password. The one applied below is therefore the
    // one the form kept when it sent the request.
    ACCOUNT_ModifyPasswordOk changed;
    m_tGame.script(10, 50, peer::GameTestReply::of(changed));
    KAccountModifyPasswordDlg* modify = openForm<KAccountModifyPasswordDlg>();
    ASSERT_NE(modify, nullptr);
    type(modify->getOldPasswordBox(), "oldpass1");
    type(modify->getNewPasswordBox(), "newpass2");
    type(modify->getNewConfirmBox(), "newpass2");
    modify->onClickOkButton(nullptr);
    ASSERT_TRUE(framesUntil([&] { return data()->getPassword() == "newpass2"; }));
    CQNotifyMsg* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getShowType(), 2);
    EXPECT_EQ(box->getMsg().find("newpass2"), std::string::npos);
    answerBox(2);
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "newpass2");
    frames(30);
    EXPECT_EQ(onRoot<KAccountModifyPasswordDlg>(), nullptr);

    struct Case {
        bool bind;
        const char* text;
    };
    for (const Case& c : {Case{true, u8"邮箱绑定成功"}, Case{false, u8"密码已发送到邮箱"}}) {
        SCOPED_TRACE(c.text);
        clearNotices();
        KAccountMailFormDlg* form = c.bind
                                        ? static_cast<KAccountMailFormDlg*>(openForm<KAccountBindMailDlg>())
                                        : openForm<KAccountRetrievePasswordDlg>();
        ASSERT_NE(form, nullptr);
        if (c.bind) {
            ACCOUNT_BindEmailOk ok;
            // The peer supplies the text and the test looks for that same text on screen, so the
            // notice follows the server's message.
            ok.setMessage(c.text);
            m_tGame.script(10, 62, peer::GameTestReply::of(ok));
        } else {
            ACCOUNT_FindPasswordOk ok;
            ok.setMessage(c.text);
            m_tGame.script(10, 60, peer::GameTestReply::of(ok));
        }
        type(form->getMailBox(), "mira@mail.cn");
        form->onClickOkButton(nullptr);
        ASSERT_TRUE(framesUntil([&] { return floats(c.text); }));
        frames(30);
        m_pForm = nullptr;
        // Looks for the common base class, so one check covers both mail forms.
        EXPECT_EQ(onRoot<KAccountMailFormDlg>(), nullptr);
    }
}

TEST_F(AccountFormTest, AnExitWhileTheAnswerIsOutWaitsForItSoTheNewCredentialsAreKept) {
    connect();
    data()->setPassword("oldpass1");
    ACCOUNT_ModifyPasswordOk changed;
    peer::GameTestReply late = peer::GameTestReply::of(changed);
    // The delay leaves room to press the exit button while the request is still unanswered.
    late.delayMs = 300;
    m_tGame.script(10, 50, late);
    KAccountModifyPasswordDlg* modify = openForm<KAccountModifyPasswordDlg>();
    ASSERT_NE(modify, nullptr);
    type(modify->getOldPasswordBox(), "oldpass1");
    type(modify->getNewPasswordBox(), "answerpw9");
    type(modify->getNewConfirmBox(), "answerpw9");
    modify->onClickOkButton(nullptr);
    // Makes sure the request is really out before the exit. Otherwise the test would not show that
    // the form waits for its answer.
    ASSERT_TRUE(sent(50).has_value());
    modify->onClickExitButton(nullptr);  // the player leaves before the server answers
    // Thirty frames are enough for a closing form to vanish elsewhere in these tests, so finding
    // it still on the root means the exit is being held back.
    frames(30);
    EXPECT_EQ(onRoot<KAccountModifyPasswordDlg>(), modify);  // waiting behind the busy circle
    EXPECT_TRUE(modify->isAnswerPending());
    // The late answer is still applied, since the form stayed to receive it. Closing at once would
    // lose the new password on the client while the server already uses it.
    ASSERT_TRUE(framesUntil([&] { return data()->getPassword() == "answerpw9"; }));
    answerBox(2);
    frames(30);
    EXPECT_EQ(onRoot<KAccountModifyPasswordDlg>(), nullptr);
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "answerpw9");

    // An answer that never comes ends the wait too.
    data()->setPassword("answerpw9");
    m_tGame.script(10, 50, peer::GameTestReply::goSilent());
    modify = openForm<KAccountModifyPasswordDlg>();
    ASSERT_NE(modify, nullptr);
    type(modify->getOldPasswordBox(), "answerpw9");
    type(modify->getNewPasswordBox(), "third333");
    type(modify->getNewConfirmBox(), "third333");
    modify->onClickOkButton(nullptr);
    ASSERT_TRUE(sent(50).has_value());
    // The back button has to wait just like the exit button.
    modify->onClickBackButton(nullptr);
    EXPECT_EQ(onRoot<KAccountModifyPasswordDlg>(), modify);
    // Each of these frames counts as a whole second, so the wait limit is passed with two seconds
    // to spare without long real waiting. The 30 ordinary frames after it play the fade.
    frames(static_cast<int>(KAccountFormDlg::kAnswerWaitSeconds) + 2, 1.0f);
    frames(30);
    EXPECT_EQ(onRoot<KAccountModifyPasswordDlg>(), nullptr);
    // Without an answer the change is not assumed to have worked, so "third333" is dropped and the
    // old password stays.
    EXPECT_EQ(data()->getPassword(), "answerpw9");
    m_pForm = nullptr;
}

TEST_F(AccountFormTest, EachFormShowsItsRowsWithTheirLimitsAndMasks) {
    struct Box {
        engine::EditBox* box;
        int maxLength;
        bool masked;
    };
    KAccountRegisterDlg* registerForm = openForm<KAccountRegisterDlg>();
    ASSERT_NE(registerForm, nullptr);
    const Box registerBoxes[] = {{registerForm->getUserNameBox(), 16, false},
                                 {registerForm->getPasswordBox(), 16, true},
                                 {registerForm->getConfirmBox(), 16, true},
                                 {registerForm->getMailBox(), 64, false}};
    for (const Box& b : registerBoxes) {
        EXPECT_EQ(b.box->getMaxLength(), b.maxLength);
        // Compares in both directions: the two password boxes must be masked, and the name and
        // mail boxes must not be.
        EXPECT_EQ(b.box->getInputFlag() == engine::EditBox::kInputFlagPassword, b.masked);
    }
    EXPECT_EQ(registerForm->getMailBox()->getInputMode(), engine::EditBox::kInputModeEmailAddress);
    const std::string registerTexts = joined(registerForm);
    for (const char* text :
         {u8"注册", u8"用户名", u8"密码", u8"重复密码", u8"绑定邮箱", u8"确定", u8"可以不填写"}) {
        EXPECT_NE(registerTexts.find(text), std::string::npos) << text;
    }
    snapshot("KAccountRegisterDlg");
    // Taken down before the next form opens, since openForm forgets the earlier one.
    registerForm->removeFromParent();

    KAccountModifyPasswordDlg* modify = openForm<KAccountModifyPasswordDlg>();
    ASSERT_NE(modify, nullptr);
    for (engine::EditBox* box :
         {modify->getOldPasswordBox(), modify->getNewPasswordBox(), modify->getNewConfirmBox()}) {
        EXPECT_EQ(box->getMaxLength(), 12);
        EXPECT_EQ(box->getInputFlag(), engine::EditBox::kInputFlagPassword);
    }
    const std::string modifyTexts = joined(modify);
    // The stroke ends each caption in the joined text, so a match has to reach the end of the
    // caption and not stop inside a longer one.
    for (const char* text : {u8"修改密码|", u8"原密码|", u8"新密码|", u8"重复密码|", u8"确定|"}) {
        EXPECT_NE(modifyTexts.find(text), std::string::npos) << text;
    }
    snapshot("KAccountModifyPasswordDlg");
    modify->removeFromParent();

    for (bool bind : {true, false}) {
        KAccountMailFormDlg* form = bind ? static_cast<KAccountMailFormDlg*>(openForm<KAccountBindMailDlg>())
                                         : openForm<KAccountRetrievePasswordDlg>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getMailBox()->getMaxLength(), 64);
        EXPECT_EQ(form->getMailBox()->getInputMode(), engine::EditBox::kInputModeEmailAddress);
        const std::string texts = joined(form);
        for (const char* text : {bind ? u8"绑定邮箱|" : u8"找回密码|", u8"邮箱账号|", u8"确定|"}) {
            EXPECT_NE(texts.find(text), std::string::npos) << text;
        }
        // Filled in so that the picture shows the box with an address in it.
        type(form->getMailBox(), "mira@mail.cn");
        snapshot(bind ? "KAccountBindMailDlg" : "KAccountRetrievePasswordDlg");
        form->removeFromParent();
    }
    // The loop has already removed the last form, so nothing is left for TearDown to remove.
    m_pForm = nullptr;
}

}  // namespace
}  // namespace logintest
