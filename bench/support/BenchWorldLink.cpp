/*
 * Forks a child process that runs the local world and talks to it over two pipes. One pipe carries
 * the port and then one-letter words back to the benchmark; the other carries no data and ends the
 * world by being closed. The constructor forks and reads the port, logIn connects and waits for
 * the words in the order the child sends them, and the destructor closes the connection before it
 * ends the child. A failed start leaves m_nPort at 0, which logIn reports before it touches the
 * connection.
 */
#include "support/BenchWorldLink.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "ACCOUNT.h"
#include "net/socket/qorNetConnect.h"
#include "peer/world/LocalWorld.h"
#include "peer/world/WorldIds.h"
#include "support/BenchWorld.h"

namespace benchworld {

namespace {

const int kStartMs = 2000;
const int kStepMs = 1000;
// How long the world waits for the link and the role before it gives up on them.
const int kWorldPatienceMs = 10000;

void say(int fd, const void* bytes, size_t size) {
    ssize_t written = write(fd, bytes, size);
    (void)written;
}

// The world's process: the port (two bytes, 0 when it cannot start), 'c' once the link is
// there, 'i' once its role is in; then it serves until the other end of toWorld closes.
[[noreturn]] void serveWorld(const std::string& folder, int fromWorld, int toWorld) {
    // Ties the world to the benchmark: if that dies without running the destructor, the kernel
    // kills this process too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    {
        // The inner block lets the world's destructor run, since _exit below does not unwind
        // locals.
        peer::world::LocalWorld world(folder);
        const uint16_t port = world.start() ? world.gamePort() : 0;
        say(fromWorld, &port, sizeof port);
        if (port != 0 && world.game().waitForClients(1, kWorldPatienceMs)) {
            say(fromWorld, "c", 1);
            for (int waited = 0; waited < kWorldPatienceMs; ++waited) {
                if (world.mapOf(0) != 0) {
                    say(fromWorld, "i", 1);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            char ignored;
            // Blocks until the parent's end closes, when read returns 0.
            while (read(toWorld, &ignored, 1) > 0) {
            }
        }
        world.stop();
    }
    // Not exit: the forked copy must not run the benchmark's exit handlers or flush its buffered
    // output a second time.
    _exit(0);
}

}  // namespace

WorldLink::WorldLink(const std::string& folder) {
    int fromWorld[2], toWorld[2];
    if (pipe(fromWorld) != 0) return;
    if (pipe(toWorld) != 0) {
        close(fromWorld[0]);
        close(fromWorld[1]);
        return;
    }
    m_nWorld = fork();
    if (m_nWorld == 0) {
        // Were the child to keep its copy of toWorld[1], it would hold that pipe open itself and
        // its read would never see the end.
        close(fromWorld[0]);
        close(toWorld[1]);
        serveWorld(folder, fromWorld[1], toWorld[0]);
    }
    close(fromWorld[1]);
    close(toWorld[0]);
    m_nFromWorld = fromWorld[0];
    m_nToWorld = toWorld[1];
    if (m_nWorld < 0) return;
    pollfd wait{m_nFromWorld, POLLIN, 0};
    uint16_t port = 0;
    if (poll(&wait, 1, kStartMs) == 1 && read(m_nFromWorld, &port, sizeof port) == ssize_t(sizeof port))
        m_nPort = port;
}

WorldLink::~WorldLink() {
    if (m_bConnected) qorNetConnect::sharedNetConnect()->closeConnection();
    if (m_nToWorld >= 0) close(m_nToWorld);
    if (m_nWorld > 0) {
        // The world ends once the pipe closes; one that does not within a second is ended.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        int status = 0;
        // waitpid gives 0 while the child runs. A world still waiting for its client or role is
        // not reading the pipe yet and can miss the close for seconds; the kill covers that.
        while (waitpid(m_nWorld, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(m_nWorld, SIGKILL);
                waitpid(m_nWorld, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (m_nFromWorld >= 0) close(m_nFromWorld);
}

// Also returns 0 at once, before the timeout, when the world has exited: poll then reports the
// closed pipe and read gets no byte.
char WorldLink::awaitWord(int timeoutMs, bool stepFrames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (stepFrames) benchworld::stepFrames(1);
        pollfd wait{m_nFromWorld, POLLIN, 0};
        if (poll(&wait, 1, 1) == 1) {
            char word = 0;
            return read(m_nFromWorld, &word, 1) == 1 ? word : 0;
        }
    }
    return 0;
}

bool WorldLink::logIn(std::string* why) {
    if (!started()) {
        *why = "the local world did not start";
        return false;
    }
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->startConnection("127.0.0.1", m_nPort, 3, 4);
    // Set before the wait, so that the destructor closes the connection even when the login fails.
    m_bConnected = true;
    if (awaitWord(kStepMs, false) != 'c') {
        *why = "no connection to the local world";
        return false;
    }
    auto* login = new ACCOUNT_Login();
    login->setAccountName(peer::world::kAccount);
    login->setPassword(peer::world::kPassword);
    login->setUdid("bench");
    net->sendRequest(login);
    auto* role = new ACCOUNT_RoleActorLogin();
    role->setPlayerName(peer::world::kRoleName);
    net->sendRequest(role);
    if (awaitWord(kStepMs, true) != 'i') {
        *why = "the local world did not take the role in";
        return false;
    }
    // Their answers are taken (no screen waits for them).
    benchworld::stepFrames(5);
    return true;
}

}  // namespace benchworld
