/*
 * Connects only once the server has started, since its port is asked for then, and counts as
 * connected only if the server saw the client in time.
 */
#include "support/BenchGameLink.h"

#include "net/socket/qorNetConnect.h"

namespace benchworld {

GameLink::GameLink() {
    m_bConnected = m_server.start();
    if (m_bConnected) {
        qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_server.port(), 3,
                                                           4);
        m_bConnected = m_server.waitForClients(1, 2000);
    }
}

GameLink::~GameLink() {
    qorNetConnect::sharedNetConnect()->closeConnection();
    m_server.stop();
}

}  // namespace benchworld
