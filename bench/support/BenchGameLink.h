// The game connection of a benchmark: the loopback game server started and the game's
// connection made to it. The server answers no request, so the requests a screen or scene sends
// wait for their replies as in play (with no connection they would fail at once, and some
// screens close on a failed request).
#pragma once

#include "peer/game/GameTestServer.h"

namespace benchworld {

class GameLink {
  public:
    // Connects, waiting up to two seconds for the server to see the client.
    GameLink();
    // Closes the connection, then stops the server.
    ~GameLink();
    bool connected() const { return m_bConnected; }

    GameLink(const GameLink&) = delete;
    GameLink& operator=(const GameLink&) = delete;

  private:
    peer::GameTestServer m_server;
    bool m_bConnected = false;
};

}  // namespace benchworld
