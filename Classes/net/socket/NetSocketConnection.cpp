/*
 * Wraps the packet connection, forwards most calls to it, and adds a switch that stops sending
 * after the link is lost. The constructor gives the connection two static callbacks with this
 * object as their user pointer. Either one leads to showNotice, which turns sending off and
 * requests a message box; its answer asks the game manager for the first layer. Sending then stays
 * off until setIsNetEffect(true) is called.
 */
#include "net/socket/NetSocketConnection.h"

#include "AbstractData.h"
#include "net/socket/HeartBeatThread.h"
#include "net/socket/SocketThread.h"
#include "net/socket/WNetSocketConnection.h"
#include "qor/base/MessageNotify.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"

namespace {
// The two link-loss notices differ only in the text code passed to GetNotifyString.
const int kDisconnectedText = 0;
const int kUnavailableText = 2;
const int kMessageBoxShowType = 2;
}  // namespace

NetSocketConnection::NetSocketConnection(const std::string& host, int port, int companyCode, int machineCode,
                                         ISocketDelegate* delegate)
    : m_pHeartBeatThread(nullptr), m_pSocketThread(nullptr), m_bIsNetEffect(true), m_pConnection(nullptr) {
    // The initializer list has set every field by now, so a callback that came while the
    // connection is being made would already find the sending switch in place.
    m_pConnection = new WNetSocketConnection(host, port, companyCode, machineCode, delegate,
                                             &NetSocketConnection::netWorkUnavailabledCallback, this,
                                             &NetSocketConnection::netWorkDisconnectedCallback, this);
    m_pHeartBeatThread = new HeartBeatThread();
    m_pSocketThread = new SocketThread();
}

NetSocketConnection::~NetSocketConnection() {
    // The notice box was given this object as its listener; an answer after deletion would call
    // reconnectCallback on freed memory.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    // Must come before the deletes, since it forwards to m_pConnection.
    closeSocket();
    delete m_pConnection;
    // Whoever runs these two objects must have finished with them by now. The pointers may also
    // hold objects given through the setters, which are deleted here just the same.
    delete m_pSocketThread;
    delete m_pHeartBeatThread;
}

int32_t NetSocketConnection::send(AbstractData* message, bool waitFlag) {
    // The caller gives the message up in either case and must not use it afterwards: here it is
    // already deleted.
    if (!getIsNetEffect()) {
        delete message;
        return -1;
    }
    return m_pConnection->send(message, waitFlag);
}

void NetSocketConnection::connectError() {
    m_pConnection->connectError();
}
void NetSocketConnection::sendListener() {
    m_pConnection->sendListener();
}
void NetSocketConnection::receiveListener() {
    m_pConnection->receiveListener();
}
void NetSocketConnection::closeSocket() {
    m_pConnection->closeSocket();
}
int NetSocketConnection::getDelayTime() const {
    return m_pConnection->getDelayTime();
}
void NetSocketConnection::setMaxReconnectTimes(int times) {
    m_pConnection->setMaxReconnectTimes(times);
}
void NetSocketConnection::setCheckOvertiemFlag(bool check) {
    m_pConnection->setCheckOvertiemFlag(check);
}
bool NetSocketConnection::getIsConnectionEnable() const {
    return m_pConnection->getIsConnectionEnable();
}
int64_t NetSocketConnection::getBackGroundTime() const {
    return m_pConnection->getBackGroundTime();
}
void NetSocketConnection::setBackGroundTime(int64_t seconds) {
    m_pConnection->setBackGroundTime(seconds);
}
void NetSocketConnection::setLastSendTime(int64_t seconds) {
    m_pConnection->setLastSendTime(seconds);
}
void NetSocketConnection::setLastReceiveTime(int64_t seconds) {
    m_pConnection->setLastReceiveTime(seconds);
}
void NetSocketConnection::setTimeoutSecond(int seconds) {
    m_pConnection->setTimeoutSecond(seconds);
}
void NetSocketConnection::setSocketDelegate(ISocketDelegate* delegate) {
    m_pConnection->setSocketDelegate(delegate);
}
float NetSocketConnection::getReceiveTotal() const {
    // Asked of the class and not of m_pConnection, so the figure is not tied to this one
    // connection.
    return WNetSocketConnection::getReceiveTotal();
}
float NetSocketConnection::getSendTotal() const {
    return WNetSocketConnection::getSendTotal();
}

// A record is identified by all four values, so unregistering has to repeat the same callback and
// user pointer.
bool NetSocketConnection::registerProtocolProcesser(int mainType, int subType, PFN_ProcessProtocol callback,
                                                    void* user) {
    return m_pConnection->registerProtocolProcesser(mainType, subType, callback, user);
}
void NetSocketConnection::unregisterProtocolProcesser(int mainType, int subType, PFN_ProcessProtocol callback,
                                                      void* user) {
    m_pConnection->unregisterProtocolProcesser(mainType, subType, callback, user);
}
bool NetSocketConnection::getIsRegisterProtocolProcesser(int mainType, int subType,
                                                         PFN_ProcessProtocol callback, void* user) const {
    return m_pConnection->getIsRegisterProtocolProcesser(mainType, subType, callback, user);
}
void NetSocketConnection::clearProtocolProcesser() {
    m_pConnection->clearProtocolProcesser();
}

void NetSocketConnection::showNotice(int code) {
    // Switched off before the box is requested, so that messages sent while it is showing are
    // dropped by send and do not pile up for a lost link.
    setIsNetEffect(false);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        MessageNotify::GetNotifyString(code), kMessageBoxShowType, this,
        notifymsg_selector(&NetSocketConnection::reconnectCallback));
}

// A static function can be passed as a plain function pointer; the cast is right only because the
// constructor passes this as user.
void NetSocketConnection::netWorkUnavailabledCallback(void* user) {
    if (user != nullptr) {
        static_cast<NetSocketConnection*>(user)->showNotice(kUnavailableText);
    }
}

void NetSocketConnection::netWorkDisconnectedCallback(void* user) {
    if (user != nullptr) {
        static_cast<NetSocketConnection*>(user)->showNotice(kDisconnectedText);
    }
}

// The answer's value is ignored, and no new connection is made here: only the game manager's flag
// is set.
void NetSocketConnection::reconnectCallback(int) {
    qorGameMgr::sharedGameMgr()->setIsGotoFirstLayer(true);
}
