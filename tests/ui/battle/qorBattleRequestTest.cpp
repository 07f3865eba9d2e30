// The battle requests of the map scene: each kind reaches the game server with
// the NPC's id and the NPC becomes the battle master; a null NPC, a lost link
// or no connection queues nothing and answers so.
#include <gtest/gtest.h>

#include <optional>

#include "BATTLE.h"
#include "COMMONCOPY.h"
#include "MAGICCOPY.h"
#include "gameunit/Npc.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorSharedData.h"
#include "ui/battle/BattleFixture.h"

namespace {

using battletest::BattleFixture;
using TOVRA::qorBattleUI;

class qorBattleRequestTest : public BattleFixture {
  protected:
    void TearDown() override {
        // The notify manager is shared by the whole process, so loading circles and notices raised
        // by a request here would otherwise still be there for the next test.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        BattleFixture::TearDown();
    }
};

TEST_F(qorBattleRequestTest, EachKindReachesTheServerWithTheNpcId) {
    peer::GameTestServer server;
    ASSERT_TRUE(server.start());
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    qorSharedData::sharedData()->getReConnect()->setIsConnectAreadySuccess(false);
    net->startConnection(peer::GameTestServer::host(), server.port(), 3, 4);
    ASSERT_TRUE(server.waitForClients(1, 2000));

    EXPECT_FALSE(qorBattleUI::requestBattle(nullptr));
    EXPECT_EQ(qorSharedData::sharedData()->getBattleMaster(), nullptr);
    // Flushing first makes the silence count: a request queued by mistake would go out now and be
    // caught by the 200 ms wait.
    net->sendNetData();
    EXPECT_FALSE(server.waitForMessage(24, 1, 200).has_value());

    // One row per request function, with the main and sub numbers its message must arrive under
    // and the NPC id it must carry.
    struct Case {
        bool (*request)(TOVRA::Npc*);
        int main, sub, id;
    };
    const Case cases[] = {
        {&qorBattleUI::requestBattle, 24, 1, 301},
        {&qorBattleUI::requestBattleByHuanxiangCopy, 105, 35, 302},
        {&qorBattleUI::requestBattleByCommonCopy, 107, 19, 303},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        TOVRA::Npc* npc = TOVRA::Npc::create();
        // The ids differ from row to row, so a message or battle master left by the row before
        // cannot pass for this one.
        npc->m_nId = c.id;
        EXPECT_TRUE(c.request(npc));
        EXPECT_EQ(qorSharedData::sharedData()->getBattleMaster(), npc);
        net->sendNetData();
        std::optional<peer::GameTestMessage> sent = server.waitForMessage(c.main, c.sub, 2000);
        ASSERT_TRUE(sent.has_value());
        // Only the cast matching the received type sets the id, so the 105, 35 row reads 302 from
        // the MAGICCOPY message; a message of another type leaves -1, which equals no row's id.
        int id = -1;
        if (auto* m = sent->as<BATTLE_Request>()) id = m->getMonsterId();
        if (auto* m = sent->as<MAGICCOPY_RequestCopyBattle>()) id = m->getMonsterId();
        if (auto* m = sent->as<COMMONCOPY_RequestCommonCopyBattle>()) id = m->getMonsterId();
        EXPECT_EQ(id, c.id);
    }
    // The link is lost (its notice is up): the request is dropped, not queued.
    net->getNetSocketConnection()->setIsNetEffect(false);
    TOVRA::Npc* dropped = TOVRA::Npc::create();
    dropped->m_nId = 304;
    EXPECT_FALSE(qorBattleUI::requestBattle(dropped));
    net->sendNetData();
    EXPECT_FALSE(server.waitForMessage(24, 1, 200).has_value());
    net->closeConnection();
    server.stop();

    // With the server stopped there is nothing left to receive, so only the returned answer is
    // checked here.
    TOVRA::Npc* npc = TOVRA::Npc::create();
    EXPECT_FALSE(qorBattleUI::requestBattle(npc)) << "no connection: nothing queued";
}

}  // namespace
