// Feeds arbitrary server bytes through a real loopback socket into the packet
// reader, then decodes whatever readers it cut.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "ProtocolReader.h"
#include "engine/base/AutoreleasePool.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorReConnect.h"
#include "qor/base/qorSharedData.h"

namespace {

// The whole input is sent before the loop below first polls the connection, on the same thread, so
// it has to fit in the kernel's socket buffers; otherwise send would block.
const size_t kMaxInput = 32 * 1024;
const int kMaxPolls = 4096;

// Binds to port 0, so the kernel picks a free port, which getsockname reads back. The socket is
// static and serves every later input. After a failure s_fd is -1 again, so the next input tries
// anew, and port is left unwritten.
int listener(uint16_t& port) {
    static int s_fd = -1;
    static uint16_t s_port = 0;
    if (s_fd < 0) {
        s_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        struct sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof(address);
        if (::bind(s_fd, reinterpret_cast<struct sockaddr*>(&address), size) != 0 || ::listen(s_fd, 4) != 0 ||
            ::getsockname(s_fd, reinterpret_cast<struct sockaddr*>(&address), &size) != 0) {
            ::close(s_fd);
            s_fd = -1;
            return -1;
        }
        s_port = ntohs(address.sin_port);
    }
    port = s_port;
    return s_fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) {
        return 0;
    }
    uint16_t port = 0;
    int listenFd = listener(port);
    if (listenFd < 0) {
        return 0;
    }
    engine::PoolScope pool;
    qorSharedData::sharedData()->getReConnect()->setIsConnectAreadySuccess(false);
    WNetSocketConnection* connection =
        new WNetSocketConnection("127.0.0.1", port, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    // No reconnects: the first error ends the link.
    connection->setMaxReconnectTimes(0);
    int server = ::accept(listenFd, nullptr, nullptr);
    if (server >= 0) {
        size_t sent = 0;
        while (sent < size) {
            // MSG_NOSIGNAL turns a link closed by the other end into an error return instead of a
            // SIGPIPE that would end the process.
            ssize_t done = ::send(server, data + sent, size - sent, MSG_NOSIGNAL);
            if (done <= 0) {
                break;
            }
            sent += static_cast<size_t>(done);
        }
        ::shutdown(server, SHUT_WR);
    }
    // Ends when the connection reports itself disabled, or after kMaxPolls rounds. The inner loop
    // empties the queue after each poll; a popped reader belongs to this loop, which deletes it
    // once processed.
    for (int i = 0; i < kMaxPolls && connection->getIsConnectionEnable(); ++i) {
        connection->receiveListener();
        while (ProtocolReader* reader = connection->popDispatchProtocol()) {
            qorNetConnect::sharedNetConnect()->processProtocol(reader);
            delete reader;
        }
    }
    delete connection;
    if (server >= 0) {
        ::close(server);
    }
    // These singletons outlive the run, so their state is cleared to keep one input from affecting
    // the next.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    qorSharedData::sharedData()->getReConnect()->setIsRoleReLogin(false);
    return 0;
}
