// The login data's first screen, re-login request, version comparison,
// review mode and server lookups.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ACCOUNT.h"
#include "LoginFixture.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataServerList.h"

namespace logintest {
namespace {

using CQDataGlobalTest = LoginFixture;

// Each case names a settings fixture and what startGame must make of it. Both addresses are
// emptied before the start, so a value left by the case before cannot pass for one that came from
// the fixture; the two chooser cases expect them to stay empty.
TEST_F(CQDataGlobalTest, StartGameOpensTheScreenOfTheBuildAndKeepsItsTipLayer) {
    struct Case {
        const char* file;
        const char* screen;
        const char* gameDns;
        const char* areaServer;
    };
    const Case cases[] = {
        {"release.plist", "CQFPLayer", "http://dns.test/config", ""},
        {"skipdns.plist", "CQFPLayer", "http://dns.test/config", "http://area.test/"},
        {"chooser.plist", "CQSelectServerLayer", "", ""},
        {"missing.plist", "CQSelectServerLayer", "", ""},  // no "release": a development build
    };
    for (const Case& c : cases) {
        qorSetting settings((std::string(TEST_FIXTURES_DIR) + "/ui/loagin/" + c.file).c_str());
        // The settings object lives for one iteration, so the case takes it back with
        // useSettings(nullptr) before it is destroyed.
        data()->useSettings(&settings);
        data()->setGameDns("");
        data()->setGameAreaServer("");
        data()->startGame();
        EXPECT_NE(manager()->getLayer(c.screen), nullptr) << c.file;
        EXPECT_EQ(order().size(), 1u) << c.file;
        EXPECT_EQ(data()->getGameDns(), c.gameDns) << c.file;
        EXPECT_EQ(data()->getGameAreaServer(), c.areaServer) << c.file;
        engine::Node* tip = root()->getChildByTag(CQDataGlobal::kTipLayerTag);
        ASSERT_NE(tip, nullptr) << c.file;
        EXPECT_EQ(tip->getZOrder(), CQDataGlobal::kTipLayerZOrder);

        // Emptying the layer order must leave the tip layer alone: it hangs on the root under its
        // own tag, and the same node has to be there a frame later.
        manager()->popAllLayer();
        frames(1);
        EXPECT_TRUE(order().empty()) << c.file;
        EXPECT_EQ(root()->getChildByTag(CQDataGlobal::kTipLayerTag), tip) << c.file;
        // Off the root and out of its protection, so that it goes and hears no later messages.
        manager()->getSharedLayer()->popProtectChild(tip);
        // With the old tip gone, the lookup by tag in the next case can find only a tip that its
        // own startGame made.
        tip->removeFromParent();
        data()->useSettings(nullptr);
    }
}

TEST_F(CQDataGlobalTest, RestartsReuseTheOneTipLayer) {
    qorSetting settings(TEST_FIXTURES_DIR "/ui/loagin/chooser.plist");
    data()->useSettings(&settings);
    data()->startGame();
    engine::Node* tip = root()->getChildByTag(CQDataGlobal::kTipLayerTag);
    ASSERT_NE(tip, nullptr);
    for (int i = 0; i < 3; ++i) {
        manager()->popAllLayer();
        data()->restart();
        frames(1);
    }
    // The children are counted one by one because getChildByTag hands back a single node and would
    // hide a second one with the same tag.
    int tips = 0;
    for (engine::Node* child : root()->getChildren()) {
        tips += child->getTag() == CQDataGlobal::kTipLayerTag ? 1 : 0;
    }
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(root()->getChildByTag(CQDataGlobal::kTipLayerTag), tip);
    manager()->popAllLayer();
    manager()->getSharedLayer()->popProtectChild(tip);
    tip->removeFromParent();
    data()->useSettings(nullptr);
}

TEST_F(CQDataGlobalTest, TheAreaServerKeepsTheSchemeItNames) {
    const struct {
        const char* setting;
        const char* base;
    } cases[] = {
        {"https://area.test/x", "https://area.test/x/"},
        {"http://area.test/", "http://area.test/"},
        {"area.test", "http://area.test/"},
        {"", "http://"},
    };
    for (const auto& c : cases) {
        data()->setGameAreaServer(c.setting);
        EXPECT_EQ(data()->getAreaServerBase(), c.base) << c.setting;
    }
    data()->setGameAreaServer("");
}

TEST_F(CQDataGlobalTest, TheRoleReLoginCarriesTheLoginDataAndWaitsForItsReply) {
    peer::GameTestServer game;
    ASSERT_TRUE(game.start());
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->startConnection(peer::GameTestServer::host(), game.port(), 3, 4);
    // The peer must have taken the connection before the request is made, since the request goes
    // out on it.
    ASSERT_TRUE(game.waitForClients(1, 2000));
    data()->setUDID("device-0001");
    data()->setAccountName("hero01");
    data()->setPassword("pass42");
    data()->setLastPlayerName("Ayla");
    data()->setClientVersion("2.1.0.15");
    data()->setChannel("1105");
    data()->requestActorRelogin();
    net->sendNetData();
    std::optional<peer::GameTestMessage> sent = game.waitForMessage(10, 24, 2000);
    ASSERT_TRUE(sent.has_value());
    ACCOUNT_RoleActorReLogin* reLogin = sent->as<ACCOUNT_RoleActorReLogin>();
    // A message that cannot be read as this type gives null, and the peer's decodeProblem then
    // tells why in the failure text.
    ASSERT_NE(reLogin, nullptr) << sent->decodeProblem;
    EXPECT_EQ(reLogin->getUdid(), "device-0001");
    EXPECT_EQ(reLogin->getAccountName(), "hero01");
    EXPECT_EQ(reLogin->getPassWord(), "pass42");
    EXPECT_EQ(reLogin->getPlayerName(), "Ayla");
    EXPECT_EQ(reLogin->getVersion(), "2.1.0.15");  // whole, not cut
    EXPECT_EQ(reLogin->getChannel(), 1105);
    // One watch on the connection means that the request is registered as waiting for its reply.
    EXPECT_EQ(net->getNetSocketConnection()->getConnection()->getWatchCount(), 1u);
    net->closeConnection();
    game.stop();
}

// The cut drops the third dot and what follows it; with fewer than three dots the version stays
// whole, so 1.2.3.4.5 gives 1.2.3 and 7 stays 7.
TEST_F(CQDataGlobalTest, VersionsCompareUpToTheThirdDot) {
    const std::pair<const char*, const char*> cut[] = {
        {"1.2.3.4", "1.2.3"}, {"1.2.3.4.5", "1.2.3"}, {"1.2.3", "1.2.3"},
        {"1.2", "1.2"},       {"7", "7"},             {"2.1.0.15", "2.1.0"},
    };
    for (const auto& c : cut) {
        EXPECT_EQ(CQDataGlobal::getVersionForCompare(c.first), c.second) << c.first;
    }
    CQDataServerList* server = CQDataServerList::create();
    data()->setClientVersion("2.1.0.15");
    server->setServerVersion("2.1.0.9");
    EXPECT_TRUE(data()->isMatchServerVersion(server));
    server->setServerVersion("2.1.1");
    EXPECT_FALSE(data()->isMatchServerVersion(server));
    EXPECT_FALSE(data()->isMatchServerVersion(nullptr));

    // "matchServerVersion" 0: everything matches, an empty version too.
    qorSetting settings(TEST_FIXTURES_DIR "/ui/loagin/chooser.plist");
    data()->useSettings(&settings);
    server->setServerVersion("");
    EXPECT_TRUE(data()->isMatchServerVersion(server));
    EXPECT_TRUE(data()->isMatchServerVersion(nullptr));
}

TEST_F(CQDataGlobalTest, AccountKindsReviewModeAndServerLookups) {
    // A default account starts with upper-case JX and has something after it: JX alone, lower case
    // and a JX further in are refused.
    const std::pair<const char*, bool> accounts[] = {
        {"JX", false}, {"JX1024", true}, {"jx1024", false}, {"AJX12", false}, {"", false}};
    for (const auto& c : accounts) {
        data()->setAccountName(c.first);
        EXPECT_EQ(data()->isDefaultAccount(), c.second) << c.first;
    }

    EXPECT_FALSE(data()->isExamine());
    CQDataServerList* first = CQDataServerList::create();
    first->setGroupName("east");
    first->setServiceId("11");
    // The open UDID of "0" on the current server is what turns review mode on; the second record
    // leaves it unset, so making that one current turns it off again.
    first->setOpenUdid("0");
    CQDataServerList* second = CQDataServerList::create();
    second->setGroupName("west");
    second->setServiceId("12");
    data()->getArrServerList()->addObject(first);
    data()->getArrServerList()->addObject(second);
    data()->setCurrentServerList(first);
    EXPECT_TRUE(data()->isExamine());
    data()->setCurrentServerList(second);
    EXPECT_FALSE(data()->isExamine());

    EXPECT_EQ(data()->getDefaultServerList(), first);
    EXPECT_EQ(data()->getServerListByIndex(1), second);
    // Two servers make 0 and 1 the valid indices, so 2 is the first past the end; it and -1 give
    // null instead of reaching into the array.
    EXPECT_EQ(data()->getServerListByIndex(2), nullptr);
    EXPECT_EQ(data()->getServerListByIndex(-1), nullptr);
    EXPECT_EQ(data()->getServerListByGroupName("west"), second);
    EXPECT_EQ(data()->getServerListByGroupName("north"), nullptr);
    EXPECT_EQ(data()->getServerListByServiceId("11"), first);
    EXPECT_EQ(data()->getServerListByServiceId("13"), nullptr);
    data()->getArrServerList()->removeAllObjects();
    EXPECT_EQ(data()->getDefaultServerList(), nullptr);
}

}  // namespace
}  // namespace logintest
