// The login screen against the area server, the loopback game peer and the
// channel stand-in: the road to the world scene with every request decoded at
// the peer, the failures with their texts, role lists of odd shapes, the
// update notice's address, a second road after a dropped link, SDK events
// after the screen is gone and the handler order around the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "LoginRoadFixture.h"
#include "OPERATION.h"
#include "SERVER.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogSink.h"
#include "gameunit/Role.h"
#include "net/socket/HandlersOf.h"
#include "qor/base/qorErrProtocol.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"
#include "ui/loagin/CQActor.h"
#include "ui/loagin/CQCreatePlayerInfo.h"
#include "ui/loagin/CQCreatePlayerLayer.h"
#include "ui/loagin/KAccountLoginDlg.h"

namespace logintest {
namespace {

// The role list test waits for this text when a list yields no actor, because no role login goes
// out then that could end the wait.
const char kLoggedIn[] = u8"恭喜您，登录成功";

// Sees what the login screen passes on, at a lower priority.
class Witness : public engine::Object {
  public:
    // Keeps each message as main/sub text in the order of arrival, for example "10/29". The whole
    // list is compared later, so an extra, repeated or reordered message fails the test as surely
    // as a lost one.
    bool onMessage(AbstractData* message) {
        seen.push_back(std::to_string(message->getMainType()) + "/" + std::to_string(message->getSubType()));
        return false;
    }
    std::vector<std::string> seen;
};

using LoginLayerTest = LoginRoadFixture;

TEST_F(LoginLayerTest, TheRoadRunsFromTheSdkLoginToTheWorldSceneWithEveryRequestAsSent) {
    // The name has to be in place before the road starts, since the role login is expected to pick
    // the actor that carries it.
    data()->setLastPlayerName("Oren");
    scriptRoad();
    // What the store holds when the world scene opens.
    std::string storedService, storedGroup, storedPlayer;
    // These copies are filled inside the waiting condition, in the very poll that first sees the
    // world scene, so a value written some frames later would not be mistaken for one stored in
    // time.
    std::vector<std::string> storedRecent;
    ASSERT_TRUE(openToPanel());
    EXPECT_EQ(data()->getLoginState(), 4);
    ASSERT_TRUE(choose("12"));
    ASSERT_TRUE(runUntil([&] {
        // The condition is polled again and again; the test for an empty service id keeps the
        // store from being reopened once a copy has been taken.
        if (worldOpened() && storedService.empty()) {
            reopenStore();
            storedService = data()->getLastLoginServiceId();
            storedGroup = data()->getLastGroupName();
            storedPlayer = data()->getLastPlayerName();
            storedRecent = data()->getLastLoginServiceIds();
        }
        return worldOpened();
    }));

    std::optional<peer::GameTestMessage> login = request(10, 20);
    ASSERT_TRUE(login.has_value());
    ACCOUNT_Login* sent = login->as<ACCOUNT_Login>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->getUdid(), "udid-1");
    EXPECT_EQ(sent->getAccountName(), "000255_12345");
    EXPECT_EQ(sent->getPassword(), "12345");
    EXPECT_EQ(sent->getVersion(), "2.1.0");
    EXPECT_EQ(sent->getChannel(), 7);
    EXPECT_EQ(sent->getIsChannelLogon(), 1);
    EXPECT_EQ(sent->getOldUdid(), "");
    ASSERT_TRUE(request(10, 12).has_value());
    std::optional<peer::GameTestMessage> role = request(10, 22);
    ASSERT_TRUE(role.has_value());
    EXPECT_EQ(role->as<ACCOUNT_RoleActorLogin>()->getPlayerName(), "Oren");  // the last player's actor
    EXPECT_EQ(role->as<ACCOUNT_RoleActorLogin>()->getMapTopoVersion(), 0);

    // The server's detail named its service and group.
    CQDataServerList* current = data()->getCurrentServerList();
    ASSERT_NE(current, nullptr);
    // Has to be checked apart from the comparison that follows, which two empty ids would also
    // satisfy.
    EXPECT_FALSE(storedService.empty());
    EXPECT_EQ(storedService, current->getServiceId());
    EXPECT_EQ(storedGroup, "Alpha");
    EXPECT_EQ(storedPlayer, "Oren");
    // Exactly one entry: the service just used is listed once and nothing else has come along with
    // it.
    EXPECT_EQ(storedRecent, (std::vector<std::string>{storedService}));
    EXPECT_EQ(data()->getMail(), "mira@example.test");
    EXPECT_EQ(data()->getCurrentServerList()->getServerState(), 5);
    EXPECT_EQ(TOVRA::Role::shareRole()->m_nGuildId, 77);
    frames(2);
    EXPECT_EQ(manager()->getLayer("CQLoginLayer"), nullptr);
    EXPECT_EQ(spinnerCount(), 0);
}

// Two failures on one screen: first the server refuses the login, then it accepts a login but
// leaves the role list request open. Both times the role page must be on the screen afterwards.
TEST_F(LoginLayerTest, FailuresEndWhereTheyShouldWithTheirTexts) {
    // 10/28: the page and the server's text.
    ACCOUNT_LoginFail fail;
    fail.setErrorType(3);
    fail.setErrorMessage(u8"账号或密码错误");
    m_tGame.script(10, 20, peer::GameTestReply::of(fail));
    // Created before the road starts and kept to the end of the test, so it holds the warnings of
    // both failures.
    engine::LogCapture log;
    ASSERT_TRUE(openToPanel());
    ASSERT_TRUE(choose("11"));
    ASSERT_TRUE(runUntil([&] { return floats(u8"账号或密码错误"); }));
    // The log says why the login did not go on, as a warning the console shows.
    auto warned = [&log](const std::string& why) {
        const std::vector<engine::LogLine> lines = log.lines();
        return std::any_of(lines.begin(), lines.end(), [&why](const engine::LogLine& line) {
            return line.tag == engine::kWarningTag && line.text.find(why) != std::string::npos;
        });
    };
    EXPECT_TRUE(warned(u8"账号或密码错误"));
    CQLoginLayer* screen = loginLayer();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getCreatePlayerLayer(), nullptr);
    EXPECT_EQ(screen->getCreatePlayerLayer()->getParent(), screen);
    // A refused login must not go on to the role list; the short wait gives a stray request time
    // to arrive.
    EXPECT_FALSE(m_tGame.waitForMessage(10, 12, 100).has_value());

    // 10/12 unanswered: its reply timer fires after 15 s, the -127 text shows.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    // Takes away the scripted refusal so that the next 10/20 is accepted. No reply is scripted for
    // 10/12, which is what leaves its reply timer running.
    m_tGame.clearScript();
    m_tGame.script(10, 20, loginOk());
    screen->requestLogin("a", "b", "u");
    ASSERT_TRUE(awaitSent(10, 12));
    const char kTimedOut[] = u8"网络繁忙，协议超时！";
    // The condition never holds, so this call uses up its whole span and its result is of no
    // interest. At 13 s the 15 s timer must still be silent and the spinner up; the next call goes
    // on in half-second steps until the timer is due.
    runUntil([] { return false; }, 1.0f, 13);  // whole seconds: the watch may round the send time down
    EXPECT_FALSE(floats(kTimedOut));
    EXPECT_GE(spinnerCount(), 1);
    ASSERT_TRUE(runUntil([&] { return floats(kTimedOut); }, 0.5f, 8));
    EXPECT_TRUE(warned(kTimedOut));
    EXPECT_EQ(screen->getCreatePlayerLayer()->getParent(), screen);
    // The timeout must not have started the way into the world either.
    EXPECT_EQ(manager()->getLayer("SceneLoader"), nullptr);
}

// The delay is counted in frames, 60 to the second: after 59 frames the box must still be missing,
// and after 62 it must be there. The margin of a few frames keeps the test from depending on the
// exact frame.
TEST_F(LoginLayerTest, AFailedSdkLoginShowsItsBoxASecondLaterAndOkAsksTheSdkAgain) {
    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    CQLoginLayer* screen = loginLayer();
    ASSERT_NE(screen, nullptr);
    screen->OnSDKLogoneFail(nullptr);
    frames(59);
    EXPECT_EQ(shownBox(), nullptr);
    frames(3);
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->getMsg(), u8"尚未完成登录!");
    // A value other than 1 is set on purpose, so the 1 read after the answer can only come from
    // the OK button and was not simply left over.
    data()->setLoginState(2);
    answerBox(uiMessageBox::kButtonOk);
    EXPECT_EQ(data()->getLoginState(), 1);
    frames(1);
    EXPECT_EQ(data()->getLoginState(), 2);  // the next frame asked the SDK
}

// Both cases walk the same way to the server choice and differ in what the area server answers.
// Without a detail OK leads back to the start of the road; under maintenance it leads only to
// another choice of server.
TEST_F(LoginLayerTest, DispatchFailuresOfferTheFirstScreenOrTheServerList) {
    struct Case {
        const char* name;
        // Empty selects a 404 reply for the area requests instead of a server detail.
        std::string detail;
        const char* text;
        bool firstScreen;
    };
    const Case cases[] = {
        {"no detail", "", u8"未能获取服务器信息, 确认后重试", true},
        {"maintenance", "0,closed for the night", u8"上次登录的服务器正在维护中, 按【确定】选择其它服务器", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        // Both cases share one fixture, so the layers and screens of the case before are dropped
        // and set up anew here.
        manager()->reset();
        qorScreenRegistry::registerInto(manager(), shelltest::testScreens());
        for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
            // The name is freed before it is registered again, so that the registry's own create
            // function is the one in force for it.
            manager()->unRegisterLayerCeateFunc(screen.name);
            manager()->registerLayerCreateFunc(screen.name, screen.create);
        }
        // The login state outlives the screen, so the value the previous case ended with has to be
        // put back before a new screen opens.
        data()->setLoginState(0);
        if (c.detail.empty()) {
            server().setReply("/area/", peer::HttpTestReply::withBody(404, "missing"));
        } else {
            replyDetail(c.detail);
        }
        manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
        // Set after the screen is pushed, in place of an SDK callback; the server panel is then
        // awaited as on the normal road.
        data()->setLoginState(3);  // the SDK login succeeded
        ASSERT_TRUE(runUntil([&] { return panel() != nullptr; }));
        ASSERT_TRUE(choose("11"));
        ASSERT_TRUE(boxShown(c.text));
        EXPECT_EQ(data()->getCurrentServerList()->getServerState(), -1);
        answerBox(uiMessageBox::kButtonOk);
        frames(2);
        if (c.firstScreen) {
            // The development settings open the chooser first.
            EXPECT_NE(manager()->getLayer("CQSelectServerLayer"), nullptr);
            EXPECT_EQ(data()->getDnsState(), 0);
        } else {
            EXPECT_NE(panel(), nullptr);
            // The failed choice is dropped with the box, so the server in maintenance is not still
            // the current one when the player picks again.
            EXPECT_EQ(data()->getCurrentServerList(), nullptr);
        }
        // Works on a copy of the child list because removeFromParent changes the list a direct
        // loop would be walking. Taking the panels off the root leaves none from this case for the
        // next one to find.
        for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren().begin(),
                                                              root()->getChildren().end())) {
            if (dynamic_cast<KServerSelectPanel*>(child) != nullptr) child->removeFromParent();
        }
    }
}

TEST_F(LoginLayerTest, RoleListsOfUnevenArraysMakeOnlyWholeActors) {
    struct Case {
        const char* name;
        peer::GameTestReply reply;
        // The shortest array decides, not the count sent along. Lengths 3, 1 and 2 give one actor,
        // "A"; lengths 0, 2 and 2 give none, even though the count says 2.
        size_t actors;
    };
    const Case cases[] = {
        {"3, 1 and 2 entries", actorList({"A", "B", "C"}, {8}, {1, 2}), 1},
        {"a count of 2 without names", actorList({}, {8, 12}, {1, 2}, 2), 0},
    };
    // Only the login is scripted. The role list request stays open, and each case pushes its own
    // list over the same connection.
    m_tGame.script(10, 20, loginOk());
    ASSERT_TRUE(openToPanel());
    ASSERT_TRUE(choose("11"));
    ASSERT_TRUE(awaitSent(10, 12));
    CQLoginLayer* screen = loginLayer();
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        // The number of role logins only grows during the test, so each case measures from its own
        // starting value.
        const size_t roleLogins = sentCount(10, 22);
        ASSERT_TRUE(m_tGame.push(0, c.reply));
        CQDataServerList* current = data()->getCurrentServerList();
        // Either outcome ends the wait: a usable actor sends a role login, an empty list shows the
        // text instead. The checks below then tell which of the two was right.
        ASSERT_TRUE(runUntil([&] { return sentCount(10, 22) > roleLogins || floats(kLoggedIn); }));
        // The second case expects 0 after the first left 1, so a new list must replace the old
        // actors and not add to them.
        EXPECT_EQ(current->getActorList()->count(), c.actors);
        if (c.actors == 1) {
            EXPECT_EQ(current->getCurrentActor()->getName(), "A");
        } else {
            EXPECT_TRUE(floats(kLoggedIn));
            EXPECT_EQ(screen->getCreatePlayerLayer()->getParent(), screen);
            EXPECT_EQ(data()->getLastPlayerName(), "");
        }
    }
}

// Four addresses with two buttons each make eight notices on one connection. Only the https
// address may open, and it opens with the close button just as with OK.
TEST_F(LoginLayerTest, TheUpdateAddressOpensOnlyWhenItIsAWebAddress) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://update.example.test/app", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    m_tGame.script(10, 20, loginOk());
    ASSERT_TRUE(openToPanel());
    ASSERT_TRUE(choose("11"));
    ASSERT_TRUE(awaitSent(10, 12));
    for (const Case& c : cases) {
        for (int button : {uiMessageBox::kButtonOk, uiMessageBox::kButtonClose}) {
            SCOPED_TRACE(c.url + " button " + std::to_string(button));
            // All rounds use the same message text, so a box left from the round before would
            // satisfy the wait for the new one.
            NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
            // The shell is shared by all rounds and remembers what was opened; after the reset the
            // list holds this round's addresses only.
            engine::JavaShell::getInstance().reset();
            OPERATION_Update update;
            update.setUrl(c.url);
            update.setMessage(u8"有新版本");
            ASSERT_TRUE(m_tGame.push(0, peer::GameTestReply::of(update)));
            ASSERT_TRUE(boxShown(u8"有新版本"));
            // The address is kept as it was sent, even one that must not open. The decision falls
            // when the box is answered.
            EXPECT_EQ(loginLayer()->getUpdateAppUrl(), c.url);
            answerBox(button);
            const std::vector<std::string> opened = engine::JavaShell::getInstance().openedUrls();
            // Compares the whole list, so opening the address twice fails as well.
            EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        }
    }
}

// The second road picks another server than the first and must again reach the same end state,
// with nothing from the first road in its way.
TEST_F(LoginLayerTest, AfterADroppedLinkThatCannotComeBackTheRoadRunsASecondTime) {
    scriptRoad();
    ASSERT_TRUE(openToPanel());
    walkRoad("11");
    frames(2);
    // The link drops and every reconnect is refused.
    manager()->popAllLayer();
    frames(1);
    data()->gotoLoginLayer();
    ASSERT_TRUE(runUntil([&] { return loginLayer() != nullptr; }));
    // The screen of the failed reconnect finds the road at the server list.
    data()->setLoginState(6);
    manager()->popLayerAtOnce("CQLoginLayer", false);
    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    ASSERT_TRUE(runUntil([&] { return panel() != nullptr; }));
    // Clears what the first road may have left in the script, so that the second starts from a
    // full set of replies.
    m_tGame.clearScript();
    scriptRoad();
    walkRoad("12");
    EXPECT_EQ(data()->getCurrentServerList()->getServerState(), 5);
    // The second road has to open a connection of its own and not go on with the first.
    EXPECT_EQ(m_tGame.clientCount(), 2u);
}

// The login object is a singleton that outlives the screens and points to one as its delegate. A
// screen that goes away must take itself out, or a late event would reach a destroyed object.
TEST_F(LoginLayerTest, AnSdkEventAfterTheScreenIsGoneReachesOnlyTheNewScreen) {
    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    CQLoginLayer* first = loginLayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoginObjAny::getInstance()->getDelegate(), first);
    manager()->popLayerAtOnce("CQLoginLayer", false);
    // The pool may still hold a reference to the popped screen. Draining it lets the screen really
    // go before the delegate is checked.
    engine::PoolManager::drainMainPool();
    frames(1);
    EXPECT_EQ(LoginObjAny::getInstance()->getDelegate(), nullptr);
    LoginObjAny::getInstance()->OnLogoneFail("late");  // reaches nothing
    // Twice the one-second delay of the failure box, so a box that was merely late would show up
    // here.
    frames(120);
    EXPECT_EQ(shownBox(), nullptr);

    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    CQLoginLayer* second = loginLayer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LoginObjAny::getInstance()->getDelegate(), second);
    LoginObjAny::getInstance()->OnLogoneFail("now");
    frames(62);
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->getListener(), second);
}

// Runs in one sequence in which later steps build on earlier ones: the account of the last dialog
// case is the one logged in, and the single login sent there is the count the end of the test
// compares with.
TEST_F(LoginLayerTest, TheAccountDialogThePendingRoleAndTheSuppressedAutomaticLogin) {
    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    CQLoginLayer* screen = loginLayer();
    ASSERT_NE(screen, nullptr);
    qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tGame.port(), 3, 4);
    ASSERT_TRUE(m_tGame.waitForClients(1, 2000));
    CQDataServerList* server = kept(CQDataServerList::create());
    server->setServerState(4);
    data()->setCurrentServerList(server);
    data()->setPassword("pw1234");

    // A quick-registered account is not written into the dialog.
    struct Case {
        const char* account;
        const char* shown;
    };
    const Case cases[] = {{"JX1234", ""}, {"000255_1", "000255_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        data()->setAccountName(c.account);
        screen->enterAccounLoginLayer();
        KAccountLoginDlg* dialog = screen->getAccountLoginLayer();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParent(), screen);
        EXPECT_EQ(dialog->getUserName(), c.shown);
        // The password goes with the name: where the account is left out of the dialog, no
        // password may be filled in either.
        EXPECT_EQ(dialog->hasPassword(), *c.shown != '\0');
        screen->onLoginClose();
        EXPECT_EQ(screen->getAccountLoginLayer(), nullptr);
    }
    screen->enterAccounLoginLayer();
    screen->getAccountLoginLayer()->onClickOkButton(nullptr);  // logs the preset account in
    ASSERT_TRUE(awaitSent(10, 20));
    // The message has already been seen by the wait above, so a timeout of 0 is enough.
    ACCOUNT_Login* login = m_tGame.waitForMessage(10, 20, 0)->as<ACCOUNT_Login>();
    EXPECT_EQ(login->getAccountName(), "000255_1");
    EXPECT_EQ(login->getPassword(), "pw1234");
    EXPECT_NE(screen->getAccountLoginLayer(), nullptr);  // the dialog stays open

    // A role wanted before the login is created once the account is in.
    screen->enterCreatePlayerLayer();
    EXPECT_EQ(screen->getAccountLoginLayer(), nullptr);
    CQCreatePlayerLayer* page = screen->getCreatePlayerLayer();
    ASSERT_NE(page, nullptr);
    // Placed on the page before the login is accepted. The acceptance then leads to 10/10 with
    // this role in place of the role list request.
    page->setCreatePlayerInfo(CQCreatePlayerInfo::create("Neo", 12));
    ASSERT_TRUE(m_tGame.push(0, loginOk()));
    ASSERT_TRUE(awaitSent(10, 10));
    ACCOUNT_CreateRoleActor* create = m_tGame.waitForMessage(10, 10, 0)->as<ACCOUNT_CreateRoleActor>();
    EXPECT_EQ(create->getName(), "Neo");
    EXPECT_EQ(create->getJob(), 12);
    EXPECT_EQ(create->getSex(), 0);
    EXPECT_EQ(create->getAlignment(), 0);
    // The wish is used up by the request, so a further login would not create the role a second
    // time.
    EXPECT_EQ(page->getCreatePlayerInfo(), nullptr);
    EXPECT_EQ(sentCount(10, 12), 0u);

    // After a logout from the account panel the SDK's success logs nobody in.
    data()->setCurrLoginPath(2);
    screen->OnSDKLogonSuccess(nullptr);
    frames(5);
    EXPECT_EQ(sentCount(10, 20), 1u);
    // With the path back at 0 that reason no longer applies, and the empty password alone must now
    // hold the login back. The count stays at the one login sent from the dialog.
    data()->setCurrLoginPath(0);
    data()->setPassword("");
    screen->OnSDKLogonSuccess(nullptr);
    frames(5);
    EXPECT_EQ(sentCount(10, 20), 1u);
}

// The witness stands behind the screen for the same messages, so its list shows exactly what the
// screen did not keep: 20/99 and, while the screen is up, the error are missing from it.
TEST_F(LoginLayerTest, LowerHandlersGetWhatTheScreenPassesOnAndTheErrorsOnlyOnceItIsGone) {
    Witness witness;
    nettest::HandlersOf registered(&witness);
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&Witness::onMessage);
    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    ASSERT_NE(loginLayer(), nullptr);
    // After the screen at its priority, still ahead of the message processor.
    for (int main : {1, 10, 20, -127}) net->registerHandleSegment(handler, &witness, main, 0);
    frames(1);
    net->startConnection(peer::GameTestServer::host(), m_tGame.port(), 3, 4);
    ASSERT_TRUE(m_tGame.waitForClients(1, 2000));
    ACCOUNT_RepeatLogin repeat;  // 10/29, not handled by the screen
    repeat.setMessage("again");
    OPERATION_Update update;     // 20/99, handled
    update.setUrl("");
    update.setMessage("m");
    SERVER_ServerLoginOk server;  // main 1
    OPERATION_Unstuck unstuck;    // 20/100, not handled
    // The handled update is sent second, ahead of two messages that are passed on. Had the screen
    // let it through, it would stand in the list by the time three entries are there.
    for (AbstractData* message : std::vector<AbstractData*>{&repeat, &update, &server, &unstuck}) {
        ASSERT_TRUE(m_tGame.push(0, peer::GameTestReply::of(*message)));
    }
    ASSERT_TRUE(runUntil([&] { return witness.seen.size() >= 3; }));
    qorErrProtocol error;
    error.setMainType(qorErrProtocol::kMainType);
    error.setSubType(qorErrProtocol::kSubOverTime);
    error.setErrMainType(10);
    error.setCause("cause");
    // The error is handed straight to the dispatcher instead of coming from the peer, so its
    // effect can be checked without waiting.
    net->processProtocol(&error);
    EXPECT_EQ(witness.seen, (std::vector<std::string>{"10/29", "1/2", "20/100"}));
    EXPECT_EQ(loginLayer()->getUpdateAppUrl(), "");

    manager()->popLayerAtOnce("CQLoginLayer", false);
    // The same error object goes through again with only the screen gone, which shows that it was
    // the screen that held it back before.
    net->processProtocol(&error);
    EXPECT_EQ(witness.seen, (std::vector<std::string>{"10/29", "1/2", "20/100", "-127/1"}));
    // The witness is a local object, so its handlers must be out of the shared connection before
    // the test returns.
    net->unRegisterHandleSegment(&witness);
}

}  // namespace
}  // namespace logintest
