// The K popup fixture's game connection moved from its own peer to a local world that runs
// in the test, and stopped with it.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/TempFolder.h"
#include "peer/world/LocalWorld.h"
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

    enginetest::TempFolder m_tFolder;
    peer::world::LocalWorld m_tWorld{m_tFolder.path() + "world"};
};

}  // namespace worldtest
