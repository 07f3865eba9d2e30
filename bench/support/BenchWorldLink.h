// The game connection of a benchmark to a world that answers: the small local world
// (peer/world/LocalWorld) serving in a process of its own, so that its threads and their CPU
// are not the measured process's, and the game's connection logged in to it as the world's
// role, so that the requests a screen sends get the world's answers as in play.
//
// The world's process is forked when the link is made, which must come before the measured
// process starts any thread of its own (the engine's); the login (logIn) comes once the engine
// is set up, before the screens are: it steps the director's frames until the world has the
// role in the town.
#pragma once

#include <string>
#include <sys/types.h>

namespace benchworld {

class WorldLink {
  public:
    // Starts the world with its files in folder (made afresh), waiting up to two seconds for
    // its game server.
    explicit WorldLink(const std::string& folder);
    // Closes the connection, then ends the world's process.
    ~WorldLink();
    bool started() const { return m_nPort != 0; }

    // Connects the game's connection and logs the account and its role in; false, with the
    // reason, when the world does not take them within two seconds each.
    bool logIn(std::string* why);

    WorldLink(const WorldLink&) = delete;
    WorldLink& operator=(const WorldLink&) = delete;

  private:
    // The world's next word ('c': the link is there; 'i': the role is in), waited for up to
    // timeoutMs while the director steps frames; 0 when none came.
    char awaitWord(int timeoutMs, bool stepFrames);

    pid_t m_nWorld = -1;
    int m_nFromWorld = -1;  // what the world says
    int m_nToWorld = -1;    // closed: the world ends
    int m_nPort = 0;
    bool m_bConnected = false;
};

}  // namespace benchworld
