// The K popup fixture's game connection moved from its own peer to a local world that runs
// in the test, and stopped with it; the world's account and role logged in on request.
#pragma once

#include <gtest/gtest.h>

#include "ACCOUNT.h"
#include "engine/platform/TempFolder.h"
#include "peer/world/LocalWorld.h"
#include "peer/world/WorldIds.h"
#include "ui/klib/KNetPopupFixture.h"

namespace worldtest {

class WorldLinkFixture : public klibtest::KNetPopupFixture {
  protected:
    void SetUp() override {
        KNetPopupFixture::SetUp();
        net()->closeConnection();
        ASSERT_TRUE(m_tWorld.start());
        net()->startConnection(peer::GameTestServer::host(), m_tWorld.gamePort(), 3, 4);
        ASSERT_TRUE(m_tWorld.game().waitForClients(1, 2000));
    }
    void TearDown() override {
        KNetPopupFixture::TearDown();
        m_tWorld.stop();
    }
    // The account, then the role: true once the role stands in the town.
    bool logIn() {
        auto* login = new ACCOUNT_Login();
        login->setAccountName(peer::world::kAccount);
        login->setPassword(peer::world::kPassword);
        login->setUdid("udid");
        net()->sendRequest(login);
        net()->sendNetData();
        if (!m_tWorld.game().waitForMessage(10, 20, 2000)) return false;
        auto* role = new ACCOUNT_RoleActorLogin();
        role->setPlayerName(peer::world::kRoleName);
        net()->sendRequest(role);
        net()->sendNetData();
        return framesUntil([&] { return m_tWorld.mapOf(0) == peer::world::kTownMap; });
    }

    enginetest::TempFolder m_tFolder;
    peer::world::LocalWorld m_tWorld{m_tFolder.path() + "world"};
};

}  // namespace worldtest
