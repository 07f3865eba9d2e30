// The new-account roads through the login screen against the loopback game
// peer: an account without roles creates one and goes into the world, a role
// wanted before the account login is created once after it, and a quick
// account registers anew, stores what the server gave and logs in with it.
#include <gtest/gtest.h>

#include <string>

#include "AccountPanelFixture.h"
#include "LoginRoadFixture.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "ui/loagin/CQActorJob.h"
#include "ui/loagin/CQCreatePlayerInfo.h"
#include "ui/loagin/CQCreatePlayerLayer.h"
#include "ui/loagin/CQStoredPassword.h"
#include "ui/loagin/xpRoleInputNameEditBox.h"

namespace logintest {
namespace {

class NewAccountRoadTest : public LoginRoadFixture {
  protected:
    static void pressEnter(CQCreatePlayerLayer* page) {
        engine::MenuItem* enter = dynamic_cast<engine::MenuItem*>(
            page->getButtonMenu()->getChildByTag(CQCreatePlayerLayer::kTagEnterGame));
        ASSERT_NE(enter, nullptr);
        enter->activate();
    }
    // The login screen connected to the peer with a current server that has
    // no account logged in yet, and the role page on it.
    CQCreatePlayerLayer* pageBeforeLogin(const std::string& account, const std::string& password) {
        manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
        CQLoginLayer* screen = loginLayer();
        if (screen == nullptr) return nullptr;
        qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tGame.port(), 3,
                                                           4);
        if (!m_tGame.waitForClients(1, 2000)) return nullptr;
        CQDataServerList* server = kept(CQDataServerList::create());
        server->setServerState(3);
        server->setGroupName("Alpha");
        data()->setCurrentServerList(server);
        data()->setAccountName(account);
        data()->setPassword(password);
        screen->enterCreatePlayerLayer();
        return screen->getCreatePlayerLayer();
    }
    static peer::GameTestReply randomName(const std::string& name) {
        ACCOUNT_SendRandomPlayerName answer;
        answer.setName(name);
        return peer::GameTestReply::of(answer);
    }
};

TEST_F(NewAccountRoadTest, AnAccountWithoutRolesCreatesOneAndGoesIntoTheWorld) {
    m_tGame.script(10, 20, loginOk());
    m_tGame.script(10, 12, actorList({}, {}, {}));
    m_tGame.script(10, 4, randomName(u8"风行者"));
    m_tGame.script(10, 10, actorList({"Nova"}, {8}, {1}));
    m_tGame.script(10, 22, roleLoginOk("Nova"));
    ASSERT_TRUE(openToPanel());
    ASSERT_TRUE(choose("12"));
    CQCreatePlayerLayer* page = nullptr;
    ASSERT_TRUE(runUntil([&] {
        page = loginLayer() != nullptr ? loginLayer()->getCreatePlayerLayer() : nullptr;
        return page != nullptr && page->getParent() != nullptr && page->getPlayerName() == u8"风行者";
    }));
    ASSERT_TRUE(request(10, 4).has_value());
    EXPECT_EQ(sentCount(10, 22), 0u);

    page->updateSelectRole(1);
    page->getNameEditBox()->typeText("Nova");
    pressEnter(page);
    ASSERT_TRUE(awaitSent(10, 10));
    ACCOUNT_CreateRoleActor* create = m_tGame.waitForMessage(10, 10, 0)->as<ACCOUNT_CreateRoleActor>();
    EXPECT_EQ(create->getName(), "Nova");
    EXPECT_EQ(create->getSex(), 0);
    EXPECT_EQ(create->getAlignment(), 0);
    EXPECT_EQ(create->getJob(), _ACTOR_JOB[1].job);  // the mage
    ASSERT_TRUE(runUntil([&] { return worldOpened(); }));
    std::optional<peer::GameTestMessage> role = request(10, 22);
    ASSERT_TRUE(role.has_value());
    EXPECT_EQ(role->as<ACCOUNT_RoleActorLogin>()->getPlayerName(), "Nova");
    EXPECT_EQ(data()->getLastPlayerName(), "Nova");
}

TEST_F(NewAccountRoadTest, ARoleWantedBeforeTheLoginIsCreatedOnceAfterIt) {
    m_tGame.script(10, 20, loginOk());
    CQCreatePlayerLayer* page = pageBeforeLogin("000255_1", "pw1234");
    ASSERT_NE(page, nullptr);
    page->updateSelectRole(2);
    page->getNameEditBox()->typeText("Neo");
    pressEnter(page);
    ASSERT_TRUE(awaitSent(10, 10));
    ACCOUNT_Login* login = m_tGame.waitForMessage(10, 20, 0)->as<ACCOUNT_Login>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getAccountName(), "000255_1");
    ACCOUNT_CreateRoleActor* create = m_tGame.waitForMessage(10, 10, 0)->as<ACCOUNT_CreateRoleActor>();
    EXPECT_EQ(create->getName(), "Neo");
    EXPECT_EQ(create->getJob(), _ACTOR_JOB[2].job);
    EXPECT_EQ(page->getCreatePlayerInfo(), nullptr);

    // A second login asks for the role list, not for the role again.
    ASSERT_TRUE(m_tGame.push(0, loginOk()));
    ASSERT_TRUE(awaitSent(10, 12));
    EXPECT_EQ(sentCount(10, 10), 1u);
}

TEST_F(NewAccountRoadTest, AQuickAccountRegistersAnewAndLogsInWithWhatTheServerGave) {
    ACCOUNT_RegisterOk registered;
    registered.setName("JX5551");
    registered.setPassword("qk8899zz");
    m_tGame.script(10, 3, peer::GameTestReply::of(registered));
    m_tGame.script(10, 20, loginOk());
    CQCreatePlayerLayer* page = pageBeforeLogin("JX1000", "old111");
    ASSERT_NE(page, nullptr);
    page->getNameEditBox()->typeText("Kira");
    pressEnter(page);
    ASSERT_TRUE(awaitSent(10, 3));
    ASSERT_TRUE(awaitSent(10, 20));
    ACCOUNT_Login* login = m_tGame.waitForMessage(10, 20, 0)->as<ACCOUNT_Login>();
    EXPECT_EQ(login->getAccountName(), "JX5551");
    EXPECT_EQ(login->getPassword(), "qk8899zz");
    EXPECT_EQ(sentCount(10, 20), 1u);  // the old quick account was not tried

    // Stored by the login's frame: the name as it is, the password sealed.
    store().waitForWrites();  // the frame handed its changes to the store's writer
    const std::string file = fileText(store().getFilePath());
    EXPECT_NE(file.find("JX5551"), std::string::npos);
    EXPECT_EQ(file.find("qk8899zz"), std::string::npos);
    EXPECT_TRUE(CQStoredPassword::isProtected(store().getStringForKey("password")));
    reopenStore();
    EXPECT_EQ(data()->getAccountName(), "JX5551");
    EXPECT_EQ(data()->getPassword(), "qk8899zz");

    // The role wanted at the press follows the login.
    ASSERT_TRUE(awaitSent(10, 10));
    EXPECT_EQ(m_tGame.waitForMessage(10, 10, 0)->as<ACCOUNT_CreateRoleActor>()->getName(), "Kira");
}

}  // namespace
}  // namespace logintest
