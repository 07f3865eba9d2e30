// The account manager screen opened by name against the loopback game peer:
// the panel each kind of account gets, binding and password change with
// their requests and stored answers, the logout back to the login screen,
// and the network errors it takes while open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACCOUNT.h"
#include "AccountPanelFixture.h"
#include "LoginRoadFixture.h"
#include "OPERATION.h"
#include "engine/base/Log.h"
#include "engine/ui/EditBox.h"
#include "net/socket/HandlersOf.h"
#include "qor/base/qorErrProtocol.h"
#include "ui/base/xpOperLog.h"
#include "ui/loagin/CQAccountConnected.h"
#include "ui/loagin/CQAccountManage.h"
#include "ui/loagin/CQAccountModifyPassword.h"
#include "ui/loagin/CQAccountRegister.h"
#include "ui/loagin/CQActor.h"
#include "ui/loagin/CQStoredPassword.h"
#include "qor/base/qorBgMask.h"

namespace logintest {
namespace {

// Sees what the screen passes on, at the same priority after it.
class Witness : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        // The types are written as numbers, so a negative main type stays readable, as in
        // "-127/1".
        seen.push_back(std::to_string(message->getMainType()) + "/" + std::to_string(message->getSubType()));
        return false;
    }
    std::vector<std::string> seen;
};

// Fixture that opens the account manager by name over a live loopback connection. Tests press
// panel buttons by tag, then check three things: the request the peer received, the panel now
// under the screen, and what the account store holds.
class AccountManageTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        // Later tests wait for the 20/120 operation message, so the log's close flag is set to 0
        // before each of them.
        xpOperLog::sharedXpOperLog()->setClose(0);
    }
    // Connected to the peer, the account named, the screen opened by name.
    CQAccountManage* open(const std::string& account) {
        // The account name is stored before the screen is pushed, because the panel shown depends
        // on it: "JX4711" gets the register panel, "000255_77" the connected one. Returns null if
        // the peer sees no client within 2 s, so callers assert on the result.
        qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tGame.port(), 3,
                                                           4);
        if (!m_tGame.waitForClients(1, 2000)) return nullptr;
        data()->setAccountName(account);
        manager()->pushLayerAtOnce("CQAccountManage", 0, false);
        return screen();
    }
    CQAccountManage* screen() const {
        // Looked up by name on every call instead of being remembered, so it turns null once the
        // manager no longer has the layer; closed() relies on that.
        return dynamic_cast<CQAccountManage*>(manager()->getLayer("CQAccountManage"));
    }
    static void press(engine::Node* panel, int tag) {
        engine::MenuItem* item = findItem(panel, tag);
        // A fatal assertion in a helper returns from the helper only. The test is marked failed
        // but carries on after the press.
        ASSERT_NE(item, nullptr) << "tag " << tag;
        // Activates the item directly, with no touch involved, so what lies above the button makes
        // no difference.
        item->activate();
    }
    bool closed() {
        return runUntil([&] { return screen() == nullptr; });
    }
    // Gives an empty string when no box is on screen.
    static std::string shownBoxText() { return shownBox() != nullptr ? shownBox()->getMsg() : ""; }
};

TEST_F(AccountManageTest, AQuickAccountBindsANameAndTheStoreKeepsThePasswordSealed) {
    // Capturing starts before the screen opens, so the checks at the end cover everything logged
    // during the flow.
    engine::LogCapture log;
    CQAccountManage* manage = open("JX4711");
    ASSERT_NE(manage, nullptr);
    int masks = 0;
    for (engine::Node* child : manage->getChildren()) masks += dynamic_cast<qorUtil::qorBgMask*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(masks, 1) << "its panels take every touch: the town under them is dimmed";
    EXPECT_EQ(manage->getChildByTag(CQAccountManage::kConnectedTag), nullptr);
    CQAccountRegister* panel =
        dynamic_cast<CQAccountRegister*>(manage->getChildByTag(CQAccountManage::kRegisterTag));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getZOrder(), 3);
    EXPECT_EQ(findItem(panel, 17), nullptr);  // no back button
    EXPECT_EQ(panel->getPosition(), engine::Point((manage->getContentSize().width - 640) / 2,
                                                  (manage->getContentSize().height - 480) / 2));
    snapshot("AccountManage");
    // The register panel's amber OK button at the centre of the window, 96 points down.
    const engine::Color4 face =
        director()->frame().readPixel(static_cast<int>(manage->getContentSize().width / 2 - 65),
                                      static_cast<int>(manage->getContentSize().height / 2 - 96));
    // Amber has far more red than blue, so a margin of 60 tells the button's face from a grey or
    // blue background.
    EXPECT_GT(face.r, face.b + 60);

    ACCOUNT_BindAccountOk ok;
    ok.setAccountName("mira2024");
    ok.setPassword("bound77pw");
    // The answer is scripted before the button is pressed, so the peer already has it when the
    // request arrives.
    m_tGame.script(10, 55, peer::GameTestReply::of(ok));
    panel->getUserNameBox()->typeText("Mira2024");
    panel->getPasswordBox()->typeText("Bound77pw");
    // The confirmation differs from the password in case only. The panel accepts it, and the
    // request carries name and password in lower case.
    panel->getConfirmBox()->typeText("bound77PW");
    press(panel, 16);
    ASSERT_TRUE(awaitSent(10, 55));
    ACCOUNT_BindAccount* bind = m_tGame.waitForMessage(10, 55, 0)->as<ACCOUNT_BindAccount>();
    EXPECT_EQ(bind->getAccountName(), "mira2024");
    EXPECT_EQ(bind->getPassword(), "bound77pw");
    EXPECT_EQ(bind->getAccountId(), 0);
    EXPECT_EQ(bind->getEmail(), "");

    ASSERT_TRUE(boxShown(u8"账号：mira2024注册成功，请妥善保管！"));
    ASSERT_TRUE(closed());
    EXPECT_EQ(data()->getAccountName(), "mira2024");
    store().waitForWrites();  // the frame handed its changes to the store's writer
    const std::string file = fileText(store().getFilePath());
    EXPECT_NE(file.find("mira2024"), std::string::npos);
    // The name may stand in the file as plain text, the password may not.
    EXPECT_EQ(file.find("bound77pw"), std::string::npos);
    EXPECT_TRUE(CQStoredPassword::isProtected(store().getStringForKey("password")));
    // Reading through a reopened store shows that the sealed value can be turned back into the
    // password, not merely that memory still holds it.
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "bound77pw");
    EXPECT_FALSE(log.contains("bound77pw"));
    // Both spellings are searched, since the typed text and the lowered one could each reach the
    // log.
    EXPECT_FALSE(log.contains("Bound77pw"));
}

TEST_F(AccountManageTest, ThePasswordChangeSendsItsRequestsAndKeepsTheNewPasswordOutOfSight) {
    engine::LogCapture log;
    data()->setPassword("oldpass1");
    CQAccountManage* manage = open("000255_77");
    ASSERT_NE(manage, nullptr);
    EXPECT_EQ(manage->getChildByTag(CQAccountManage::kRegisterTag), nullptr);
    engine::Node* account = manage->getChildByTag(CQAccountManage::kConnectedTag);
    ASSERT_NE(dynamic_cast<CQAccountConnected*>(account), nullptr);
    EXPECT_EQ(account->getZOrder(), 1);

    press(account, 16);  // "修改密码"
    ASSERT_TRUE(awaitSent(20, 120));
    OPERATION_ClientOperLog* oper = m_tGame.waitForMessage(20, 120, 0)->as<OPERATION_ClientOperLog>();
    EXPECT_EQ(oper->getOperId(), 0x01030800);
    // The panels are swapped by the next frame, so one is run before the children are looked up.
    frames(1);
    EXPECT_EQ(manage->getChildByTag(CQAccountManage::kConnectedTag), nullptr);
    CQAccountModifyPassword* change =
        dynamic_cast<CQAccountModifyPassword*>(manage->getChildByTag(CQAccountManage::kModifyPasswordTag));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->getZOrder(), 2);
    // Back returns to the account panel, whose button leads here again.
    press(change, 17);
    frames(1);
    EXPECT_EQ(manage->getChildByTag(CQAccountManage::kModifyPasswordTag), nullptr);
    // The panel was taken away and made anew, so the earlier pointer must not be used again; the
    // same goes for the password panel fetched below.
    account = manage->getChildByTag(CQAccountManage::kConnectedTag);
    ASSERT_NE(account, nullptr);
    press(account, 16);
    frames(1);
    change =
        dynamic_cast<CQAccountModifyPassword*>(manage->getChildByTag(CQAccountManage::kModifyPasswordTag));
    ASSERT_NE(change, nullptr);

    // A failed check sends nothing and keeps the panel.
    change->getNewPasswordBox()->typeText("short");
    change->getConfirmBox()->typeText("short");
    press(change, 16);
    EXPECT_NE(manage->getChildByTag(CQAccountManage::kModifyPasswordTag), nullptr);

    ACCOUNT_ModifyPasswordOk changed;
    // Scripted only now: the rejected attempt above must not reach the peer, and the count of one
    // request further down confirms it.
    m_tGame.script(10, 50, peer::GameTestReply::of(changed));
    change->getOldPasswordBox()->typeText("OldPass1");
    // The request is expected to carry just this password in lower case, so nothing of the
    // rejected "short" may remain in the box.
    change->getNewPasswordBox()->typeText("Fresh2026");
    change->getConfirmBox()->typeText("fresh2026");
    press(change, 16);
    frames(1);
    // The panel goes a frame after the press, without waiting for the peer's answer.
    EXPECT_EQ(manage->getChildByTag(CQAccountManage::kModifyPasswordTag), nullptr);
    ASSERT_TRUE(awaitSent(10, 50));
    ACCOUNT_ModifyPassword* sent = m_tGame.waitForMessage(10, 50, 0)->as<ACCOUNT_ModifyPassword>();
    EXPECT_EQ(sent->getOldPassword(), "oldpass1");
    EXPECT_EQ(sent->getPassword(), "fresh2026");
    EXPECT_EQ(sentCount(10, 50), 1u);  // the panel's own request is not sent

    ASSERT_TRUE(runUntil([&] { return shownBox() != nullptr; }));
    // The box confirms the change but must not show the new password.
    EXPECT_EQ(shownBoxText().find("fresh2026"), std::string::npos);
    ASSERT_TRUE(closed());
    EXPECT_EQ(data()->getPassword(), "fresh2026");
    // The store writes on its own thread, so reading the file earlier could pass merely because
    // the new value had not arrived yet.
    store().waitForWrites();
    EXPECT_EQ(fileText(store().getFilePath()).find("fresh2026"), std::string::npos);
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "fresh2026");
    EXPECT_FALSE(log.contains("fresh2026"));
    EXPECT_FALSE(log.contains("Fresh2026"));
    EXPECT_FALSE(log.contains("oldpass1"));
}

TEST_F(AccountManageTest, LoggingOutClearsTheAccountAndQueuesTheLoginScreen) {
    // Gives the logout something to undo: a server in state 5 with a chosen actor. Afterwards the
    // actor must be null and the state 2.
    CQDataServerList* server = kept(CQDataServerList::create());
    server->setServerState(5);
    server->getActorList()->addObject(CQActor::create("Oren", 12, 20));
    server->setCurrentActor(server->getActorByIndex(0));
    data()->setCurrentServerList(server);
    data()->setPassword("pw123456");
    CQAccountManage* manage = open("000255_77");
    ASSERT_NE(manage, nullptr);
    press(manage->getChildByTag(CQAccountManage::kConnectedTag), 17);  // "注销账号"
    EXPECT_EQ(qorNetConnect::sharedNetConnect()->getNetSocketConnection(), nullptr)
        << "the game link closes, its logout sent first";
    // The link is already gone at this point, so the message can only arrive if it was sent before
    // closing.
    ASSERT_TRUE(awaitSent(10, 27));
    ACCOUNT_Logout* logout = m_tGame.waitForMessage(10, 27, 0)->as<ACCOUNT_Logout>();
    EXPECT_EQ(logout->getAccountId(), 0);
    EXPECT_EQ(logout->getKey(), "");
    EXPECT_EQ(server->getCurrentActor(), nullptr);
    EXPECT_EQ(server->getServerState(), 2);
    EXPECT_EQ(data()->getAccountName(), "");
    EXPECT_EQ(data()->getPassword(), "");
    EXPECT_EQ(data()->getCurrLoginPath(), 2);
    ASSERT_TRUE(runUntil([&] { return loginLayer() != nullptr; }, 1.0f / 60.0f, 20));
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(AccountManageTest, WhileOpenItTakesEveryNetworkErrorAndAfterwardsLowerHandlersDo) {
    CQAccountManage* manage = open("000255_77");
    ASSERT_NE(manage, nullptr);
    Witness witness;
    nettest::HandlersOf registered(&witness);
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Registered after the screen is open, at the same priority, so the witness comes behind it.
    // It listens to two main types: the network errors and 10, the account messages.
    net->registerHandleSegment(handlesegment_selector(&Witness::onMessage), &witness,
                               qorErrProtocol::kMainType, 0);
    net->registerHandleSegment(handlesegment_selector(&Witness::onMessage), &witness, 10, 0);
    qorErrProtocol error;
    error.setMainType(qorErrProtocol::kMainType);
    error.setSubType(qorErrProtocol::kSubOverTime);
    error.setErrMainType(28);  // another screen's request
    error.setCause(u8"网络繁忙，协议超时！");
    // The error is handed straight to the dispatcher, so no timeout has to be waited for and the
    // peer plays no part.
    net->processProtocol(&error);
    EXPECT_TRUE(floats(u8"网络繁忙，协议超时！"));
    // An empty list shows that the screen kept the error to itself, although it named another
    // screen's request.
    EXPECT_TRUE(witness.seen.empty());
    ACCOUNT_RepeatLogin repeat;  // not the screen's
    net->processProtocol(&repeat);
    // The screen takes some messages of main type 10 but not this one, so it travels on to the
    // witness.
    EXPECT_EQ(witness.seen, (std::vector<std::string>{"10/29"}));

    press(manage->getChildByTag(CQAccountManage::kConnectedTag), 15);  // close
    ASSERT_TRUE(awaitSent(20, 120));
    // Closing reports its own operation id, different from the 0x01030800 of the password button.
    EXPECT_EQ(m_tGame.waitForMessage(20, 120, 0)->as<OPERATION_ClientOperLog>()->getOperId(), 0x01030900);
    ASSERT_TRUE(closed());
    net->processProtocol(&error);
    // The same error object now gets through as a second entry, which shows that the closed screen
    // no longer handles errors.
    EXPECT_EQ(witness.seen, (std::vector<std::string>{"10/29", "-127/1"}));
    // The witness lives on the stack, so its handlers are taken out before it goes out of scope.
    net->unRegisterHandleSegment(&witness);
}

}  // namespace
}  // namespace logintest
