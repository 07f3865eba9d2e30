// The account centre: its two faces from the login data, the confirmations
// with their lock, clearing the remembered login, the forms swapped in over
// it and the server switch's answers; pictures of both faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccountDlgFixture.h"
#include "LoginRoadFixture.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/KeyValueStore.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/KAccountCentreDlg.h"
#include "ui/loagin/KAccountModifyPasswordDlg.h"
#include "ui/loagin/KAccountRegisterDlg.h"
#include "ui/loagin/KServerSelectLayer.h"

namespace logintest {
namespace {

class AccountCentreTest : public AccountDlgFixture {
  protected:
    void SetUp() override {
        AccountDlgFixture::SetUp();
        m_pServer = kept(CQDataServerList::create());
        m_pServer->setName(u8"东方一区");
        m_pServer->setServiceId("11");
        data()->setCurrentServerList(m_pServer);
    }
    // The centre opened as the game opens it, its opening played out.
    KAccountCentreDlg* openCentre() {
        KAccountCentreDlg::popupDlg();
        frames(10);
        return onRoot<KAccountCentreDlg>();
    }
    // Each node of the list: its caption texts, and its top relative to the first one's.
    struct Row {
        std::string texts;
        int top;
    };
    static std::vector<Row> rows(KAccountCentreDlg* centre) {
        std::vector<Row> out;
        const std::vector<engine::Node*>* nodes = centre->getScrollLayer()->getNodes();
        if (nodes == nullptr || nodes->empty()) return out;
        const float first = nodes->front()->getPosition().y;
        for (engine::Node* node : *nodes) {
            engine::Node* shown = node;
            if (engine::MenuItemSprite* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
                shown = item->getNormalImage();
            }
            out.push_back({joined(shown), static_cast<int>(node->getPosition().y - first)});
        }
        return out;
    }
    engine::MenuItemSprite* button(KAccountCentreDlg* centre, const std::string& caption) {
        for (engine::Object* object : *centre->getMenuItems()) {
            engine::MenuItemSprite* item = static_cast<engine::MenuItemSprite*>(object);
            if (joined(item->getNormalImage()) == caption + "|") return item;
        }
        return nullptr;
    }

    CQDataServerList* m_pServer = nullptr;
};

TEST_F(AccountCentreTest, EachFaceStacksItsRowsAndButtonsDownwardsWithTheNoticeBelow) {
    struct Case {
        const char* account;
        const char* mail;
        bool server;
        std::vector<Row> expected;
        const char* picture;
    };
    const Case cases[] = {
        // Registered: header, account and server rows, then 12 between the buttons.
        {"hero01",
         "",
         true,
         {{"", 0},
          {u8"当前账号: hero01|", -76},
          {u8"当前服务器: 东方一区|", -132},
          {u8"注销|", -200},
          {u8"修改密码|", -256},
          {u8"绑定邮箱|", -312},
          {u8"清理缓存|", -368}},
         "KAccountCentreDlg_registered"},
        {"JX",
         "hero@example.test",
         true,
         {{"", 0},
          {u8"当前账号: JX|", -76},
          {u8"当前服务器: 东方一区|", -132},
          {u8"注销|", -200},
          {u8"修改密码|", -256},
          {u8"找回密码|", -312},
          {u8"清理缓存|", -368}},
         nullptr},
        // Quick-registered: header and server row, 8 above and below each button.
        {"JX1",
         "",
         true,
         {{"", 0}, {u8"当前服务器: 东方一区|", -76}, {u8"快速注册|", -140}, {u8"清理缓存|", -200}},
         "KAccountCentreDlg_default"},
        // Without a current server the face ends with the server row's picture.
        {"hero01", "", false, {{"", 0}, {u8"当前账号: hero01|", -76}, {"", -132}}, nullptr},
        {"JX1", "", false, {{"", 0}, {"", -76}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + std::string(c.server ? " on a server" : " without server"));
        data()->setAccountName(c.account);
        data()->setMail(c.mail);
        data()->setCurrentServerList(c.server ? m_pServer : nullptr);
        KAccountCentreDlg* centre = openCentre();
        ASSERT_NE(centre, nullptr);
        std::vector<Row> got = rows(centre);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].texts, c.expected[i].texts) << i;
            EXPECT_EQ(got[i].top, c.expected[i].top) << i;
        }
        // Every button is in the list's tap group.
        EXPECT_EQ(centre->getMenuItems()->count(),
                  static_cast<unsigned>(std::count_if(got.begin(), got.end(), [](const Row& row) {
                      return !row.texts.empty() && row.texts.find(u8"当前") == std::string::npos;
                  })));
        // The notice hangs below the list, which starts 82 above the window's foot.
        qorHyperTextLayer* notice = nullptr;
        for (engine::Node* child : centre->getScrollLayer()->getParent()->getChildren()) {
            if (qorHyperTextLayer* found = dynamic_cast<qorHyperTextLayer*>(child)) notice = found;
        }
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getPosition(), engine::Point(40, 64));
        EXPECT_EQ(centre->getScrollLayer()->getPosition(), engine::Point(22, 82));
        EXPECT_NE(joined(notice).find(u8"温馨提示"), std::string::npos);
        if (c.picture != nullptr) snapshot(c.picture);
        centre->removeFromParent();
    }
}

TEST_F(AccountCentreTest, TheConfirmationLocksTheButtonsUntilItIsAnsweredAndOnlyOkActs) {
    data()->setAccountName("hero01");
    data()->setPassword("secret1");
    KAccountCentreDlg* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    NotifyManager* notes = NotifyManager::shareNotifyManager();
    centre->onClickClearRecordButton(nullptr);
    CQNotifyMsg* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"确定要清除缓存吗?\n您的角色将会被注销!");
    EXPECT_EQ(box->getShowType(), 3);
    EXPECT_EQ(box->getListener(), centre);
    // While it waits, neither confirmation comes again.
    centre->onClickClearRecordButton(nullptr);
    centre->onClickLogoutButton(nullptr);
    EXPECT_EQ(notes->getNotifyMsgCount(), 0u);
    // Cancel releases the lock at once and changes nothing.
    answerBox(3);
    EXPECT_FALSE(centre->getDisableTouch().isDisable());
    EXPECT_EQ(data()->getAccountName(), "hero01");
    centre->onClickLogoutButton(nullptr);
    box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"确定要退出本次登录吗?");
    answerBox(4);
    EXPECT_FALSE(centre->getDisableTouch().isDisable());
    EXPECT_EQ(data()->getAccountName(), "hero01");
    // Unanswered, the lock runs out after 5 s of frames.
    centre->onClickLogoutButton(nullptr);
    EXPECT_TRUE(centre->getDisableTouch().isDisable());
    frames(301);
    EXPECT_FALSE(centre->getDisableTouch().isDisable());
}

TEST_F(AccountCentreTest, ClearingTheCacheKeepsOnlyTheGuideAreaAndMachineCodes) {
    data()->setAccountName("hero01");
    data()->setPassword("secret1");
    data()->setLastPlayerName("Mira");
    data()->setLastGroupName("Alpha");
    data()->setLastServerId("s7");
    data()->setLastServerAreaId(4);
    data()->setLastLoginServiceId("11");
    data()->addLastLoginServiceId("11");
    data()->setDispatchIP("10.0.0.1");
    data()->setGuideProcess(12);
    data()->setAreaCode("cn1");
    data()->setMachineCode(6);
    data()->save();

    KAccountCentreDlg* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    centre->onClickClearRecordButton(nullptr);
    ASSERT_NE(shownBox(), nullptr);
    answerBox(2);
    EXPECT_TRUE(floats(u8"已成功清除缓存!"));
    EXPECT_EQ(data()->getCurrLoginPath(), 2);
    EXPECT_EQ(data()->getLoginState(), 1);

    engine::KeyValueStore::destroyInstance();  // read the file afresh
    engine::KeyValueStore& file = store();
    for (const char* key : {"accountname", "password", "playername", "groupname", "serverid",
                            "lastLoginServiceId", "lastLoginServiceIds", "dispatchip"}) {
        EXPECT_EQ(file.getStringForKey(key, "?"), "") << key;
    }
    EXPECT_EQ(file.getIntegerForKey("areaid", -1), 0);
    EXPECT_EQ(file.getIntegerForKey("guideprocess", 0), 12);
    EXPECT_EQ(file.getStringForKey("areacode", ""), "cn1");
    EXPECT_EQ(file.getIntegerForKey("servermachinecode", 0), 6);
    frames(2);
    EXPECT_EQ(order(), std::vector<std::string>{"CQLoginLayer"});
    EXPECT_EQ(onRoot<KAccountCentreDlg>(), nullptr);
}

TEST_F(AccountCentreTest, AFormSwappedInTakesEveryTouchAndItsExitShowsTheMainScreenAgain) {
    MenuWitness screen;
    engine::Layer* main = openWithMenu("CQMainSceneLayer", screen);
    data()->setAccountName("hero01");
    KAccountCentreDlg* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    EXPECT_FALSE(main->isVisible());
    engine::MenuItemSprite* modify = button(centre, u8"修改密码");
    engine::MenuItemSprite* logout = button(centre, u8"注销");
    ASSERT_NE(modify, nullptr);
    ASSERT_NE(logout, nullptr);
    tapOn(modify);  // the centre's list button opens the form in its place
    KAccountModifyPasswordDlg* form = onRoot<KAccountModifyPasswordDlg>();
    ASSERT_NE(form, nullptr);
    frames(1);
    // The centre still fades out beneath: its buttons get nothing, nor the screen.
    ASSERT_EQ(centre->getParent(), root());
    tapOn(logout);
    tap(20, 20);
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 0u);
    EXPECT_EQ(screen.taps, 0);
    frames(30);
    EXPECT_EQ(onRoot<KAccountCentreDlg>(), nullptr);
    tap(480, 320);
    tap(20, 620);
    EXPECT_EQ(screen.taps, 0);
    EXPECT_FALSE(main->isVisible());

    // The back button brings a new centre; its quick registration a form again.
    form->onClickBackButton(nullptr);
    frames(30);
    EXPECT_EQ(onRoot<KAccountModifyPasswordDlg>(), nullptr);
    centre = onRoot<KAccountCentreDlg>();
    ASSERT_NE(centre, nullptr);
    data()->setAccountName("JX77");
    centre->onClickQuickRegisterButton(nullptr);
    frames(30);
    KAccountRegisterDlg* registerForm = onRoot<KAccountRegisterDlg>();
    ASSERT_NE(registerForm, nullptr);
    EXPECT_EQ(onRoot<KAccountCentreDlg>(), nullptr);
    registerForm->onClickExitButton(nullptr);
    frames(30);
    EXPECT_EQ(onRoot<KAccountRegisterDlg>(), nullptr);
    EXPECT_TRUE(main->isVisible());
    tap(20, 20);
    EXPECT_EQ(screen.taps, 1);
}

TEST_F(AccountCentreTest, TheServerSwitchLogsOutOnlyForAnotherServer) {
    data()->setAccountName("hero01");
    KAccountCentreDlg* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    centre->onClickSwitchServerButton(nullptr);
    KServerSelectLayer* dialog = onRoot<KServerSelectLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(centre->getSelectServerLayer(), dialog);

    // The same server again: a notice, the dialog fades out, nobody logs out.
    CQDataServerList* same = kept(CQDataServerList::create());
    same->setServiceId("11");
    centre->onResumeFromSwitchServer(same);
    EXPECT_TRUE(floats(u8"选中的服务器为当前服务器!"));
    EXPECT_EQ(centre->getSelectServerLayer(), nullptr);
    frames(30);
    EXPECT_EQ(onRoot<KServerSelectLayer>(), nullptr);
    EXPECT_EQ(data()->getAccountName(), "hero01");

    // Left without a choice: only the dialog goes.
    centre->onClickSwitchServerButton(nullptr);
    centre->onResumeFromSwitchServer(nullptr);
    frames(30);
    EXPECT_EQ(onRoot<KServerSelectLayer>(), nullptr);
    EXPECT_EQ(onRoot<KAccountCentreDlg>(), centre);

    // Another server: logged out, every screen closed, the path of a switch.
    centre->onClickSwitchServerButton(nullptr);
    CQDataServerList* other = kept(CQDataServerList::create());
    other->setServiceId("12");
    centre->onResumeFromSwitchServer(other);
    EXPECT_EQ(data()->getAccountName(), "");
    EXPECT_EQ(data()->getCurrLoginPath(), 3);
    EXPECT_EQ(data()->getLoginState(), 1);
    frames(2);
    EXPECT_EQ(onRoot<KAccountCentreDlg>(), nullptr);
    EXPECT_EQ(onRoot<KServerSelectLayer>(), nullptr);
    EXPECT_EQ(order(), std::vector<std::string>{"CQLoginLayer"});
}

TEST_F(AccountCentreTest, ASwitchDialogLeftOpenReportsToNobodyOnceTheCentreIsGone) {
    data()->setAccountName("hero01");
    KAccountCentreDlg* centre = openCentre();
    ASSERT_NE(centre, nullptr);
    centre->onClickSwitchServerButton(nullptr);
    KServerSelectLayer* dialog = onRoot<KServerSelectLayer>();
    ASSERT_NE(dialog, nullptr);
    centre->removeFromParent();  // its last reference
    frames(1);
    dialog->onClickExitButton(nullptr);
    EXPECT_EQ(data()->getAccountName(), "hero01");
    dialog->removeFromParent();
}

using AccountCentreRoadTest = LoginRoadFixture;

TEST_F(AccountCentreRoadTest, AConfirmedLogoutClosesEveryScreenAndTheNewLoginScreenAsksTheSdkAtOnce) {
    scriptRoad();
    ASSERT_TRUE(openToPanel());
    walkRoad("12");
    KAccountCentreDlg::popupDlg();
    frames(10);
    KAccountCentreDlg* centre = nullptr;
    for (engine::Node* child : root()->getChildren()) {
        if (KAccountCentreDlg* found = dynamic_cast<KAccountCentreDlg*>(child)) centre = found;
    }
    ASSERT_NE(centre, nullptr);
    centre->onClickLogoutButton(nullptr);
    ASSERT_TRUE(boxShown(u8"确定要退出本次登录吗?"));
    engine::channel::Framework::getInstance().clearCallLog();
    answerBox(uiMessageBox::kButtonOk);
    // The game link is closed at once, its logout sent first: a later drop cannot
    // bring the root's re-login over the new login screen.
    EXPECT_EQ(qorNetConnect::sharedNetConnect()->getNetSocketConnection(), nullptr);

    std::optional<peer::GameTestMessage> sent = request(10, 27);
    ASSERT_TRUE(sent.has_value());
    ACCOUNT_Logout* logout = sent->as<ACCOUNT_Logout>();
    ASSERT_NE(logout, nullptr) << sent->decodeProblem;
    EXPECT_EQ(logout->getAccountId(), 0);
    EXPECT_EQ(logout->getKey(), "");
    EXPECT_EQ(data()->getAccountName(), "");
    EXPECT_EQ(data()->getLoginState(), 1);
    EXPECT_EQ(data()->getCurrLoginPath(), 2);
    for (engine::Node* child : root()->getChildren()) {
        EXPECT_EQ(dynamic_cast<KAccountCentreDlg*>(child), nullptr);
    }
    // The next frame closes the world and opens the login screen, which asks
    // the SDK for a login in its first update.
    frames(1);
    EXPECT_EQ(order(), std::vector<std::string>{"CQLoginLayer"});
    ASSERT_NE(loginLayer(), nullptr);
    const auto calls = [] { return engine::channel::Framework::getInstance().callLog(); };
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "user.login()"), 0);
    frames(1);
    const std::vector<std::string> log = calls();
    EXPECT_EQ(std::count(log.begin(), log.end(), "user.login()"), 1);
    EXPECT_EQ(data()->getLoginState(), 2);
}

}  // namespace
}  // namespace logintest
