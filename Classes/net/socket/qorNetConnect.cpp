/*
 * Holds the one game connection, its two threads and the table of message handlers. Outgoing
 * messages pass through send to the connection; incoming ones are taken by handleSegment, decoded
 * by ProtocolCreator's classes and offered to the node of their main type. Failures travel the
 * same way, as qorErrProtocol messages: error answers go to the handlers of the error type itself,
 * while a request sent without a connection is reported to the handlers of its own main type. The
 * generation counter lets code that called out to handlers notice that the connection has changed
 * meanwhile.
 */
#include "net/socket/qorNetConnect.h"

#include <map>
#include <utility>

#include "AbstractData.h"
#include "ProtocolCreator.h"
#include "ProtocolMessages.h"
#include "ProtocolReader.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "gameunit/Role.h"
#include "net/socket/HeartBeatThread.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/SocketThread.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetHandleNode.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorRolePos.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorThread.h"
#include "qor/base/qorUtil.h"
#include "ui/copy/xpCopyEntranceShareData.h"

namespace {
const int kSilenceLimitSeconds = 45;
const int kFloatingTextShowType = 1;

// Heartbeats and position reports are too frequent to pass to the dump hook.
bool skipsSendDump(const AbstractData* message) {
    return message->getMainType() == 80 || message->getMainType() == 21 || message->getSubType() == 4 ||
           message->getSubType() == 92;
}

// A received message that is dropped is logged with its pair and the reason,
// at most once a second for each pair, so a flood cannot fill the log.
void logDropped(int mainType, int subType, const char* reason) {
    static std::map<std::pair<int, int>, int64_t> s_mLastLogged;
    const int64_t now = engine::Clock::getInstance().millis();
    auto it = s_mLastLogged.find({mainType, subType});
    // A pair logged at 5000 ms stays quiet at 5600 and is logged again at 6000. The last test lets
    // a message through when the clock has gone backwards, which would otherwise silence the pair
    // until the old time is reached again.
    if (it != s_mLastLogged.end() && now - it->second < 1000 && now >= it->second) return;
    s_mLastLogged[{mainType, subType}] = now;
    engine::log("received message %d/%d dropped: %s", mainType, subType, reason);
}

// Builds an error message that the caller must delete. Its own main type is the error type; the
// type pair of the request that failed travels separately in the ErrMainType and ErrSubType
// fields.
qorErrProtocol* makeError(signed char subType, signed char failedMain, signed char failedSub) {
    qorErrProtocol* error = new qorErrProtocol();
    error->setMainType(qorErrProtocol::kMainType);
    error->setSubType(subType);
    error->setErrMainType(failedMain);
    error->setErrSubType(failedSub);
    return error;
}
}  // namespace

qorNetConnect* qorNetConnect::sharedNetConnect() {
    static qorNetConnect s_netConnect;
    return &s_netConnect;
}

qorNetConnect::qorNetConnect()
    : m_bForbid(false),
      m_pHandleNodes(engine::Array::createWithCapacity(24)),
      m_pSocketDelegate(nullptr),
      m_pConnection(nullptr),
      m_pSocketThread(nullptr),
      m_pHeartBeatThread(nullptr),
      m_nGeneration(0) {
    // This reference keeps the array for the life of the manager and is given back in the
    // destructor.
    m_pHandleNodes->retain();
    // The singletons a closing connection uses are made first, so they outlive this one.
    engine::Clock::getInstance();
    NotifyManager::shareNotifyManager();
    qorSharedData::sharedData();
}

qorNetConnect::~qorNetConnect() {
    closeConnection();
    m_pHandleNodes->release();
}

void qorNetConnect::setSocketDelegate(ISocketDelegate* delegate) {
    m_pSocketDelegate = delegate;
    if (m_pConnection != nullptr) {
        m_pConnection->setSocketDelegate(delegate);
    }
}

NetSocketConnection* qorNetConnect::getNetSocketConnection() {
    return m_pConnection;
}

// ---- connection ----

void qorNetConnect::startConnection(const std::string& host, int port, int companyCode, int machineCode) {
    std::string address = host;
    startConnectSocket(address, port, companyCode, machineCode);
}

void qorNetConnect::startConnectSocket(const std::string& host, int port, int companyCode, int machineCode) {
    if (m_pConnection != nullptr) {
        // Callers close first; a connection left open still loses its threads before it goes.
        closeConnection();
    }
    m_pConnection = new NetSocketConnection(host, port, companyCode, machineCode, m_pSocketDelegate);
    // The first connection makes this 1, closing it 2 and the next start 3. Starting over an open
    // connection moves it by two, once in closeConnection and once here.
    ++m_nGeneration;
    m_pConnection->setTimeoutSecond(kSilenceLimitSeconds);
    m_pConnection->setCheckOvertiemFlag(true);

    m_pSocketThread = new qorThread(m_pConnection->getSocketThread());
    // The end flags are static and stopThread leaves them true, so each is cleared before its
    // thread starts; otherwise the new thread would begin with the order to end already given.
    SocketThread::setIsEnd(false);
    m_pSocketThread->start();
    m_pHeartBeatThread = new qorThread(m_pConnection->getHeartBeatThread());
    HeartBeatThread::setIsEnd(false);
    HeartBeatThread::setCode(1);
    m_pHeartBeatThread->start();
}

// For each thread the end flag is set first, then the thread is stopped, joined and deleted. The
// null checks allow a call with no threads running, which happens whenever closeConnection runs on
// an already closed manager.
void qorNetConnect::stopThread() {
    HeartBeatThread::setIsEnd(true);
    if (m_pHeartBeatThread != nullptr) {
        m_pHeartBeatThread->stop();
        m_pHeartBeatThread->join();
        delete m_pHeartBeatThread;
        m_pHeartBeatThread = nullptr;
    }
    SocketThread::setIsEnd(true);
    if (m_pSocketThread != nullptr) {
        m_pSocketThread->stop();
        m_pSocketThread->join();
        delete m_pSocketThread;
        m_pSocketThread = nullptr;
    }
}

void qorNetConnect::closeConnection() {
    if (m_pConnection != nullptr) {
        // A sending thread waiting for a slow peer wakes at once, so the join is short.
        m_pConnection->closeSocket();
    }
    // The threads run objects obtained from the connection, so both must be joined before the
    // connection is released below.
    stopThread();
    if (m_pConnection != nullptr) {
        NetSocketConnection* connection = m_pConnection;
        // Cleared before the release, so code reached while the connection is torn down finds no
        // connection instead of a half-destroyed one.
        m_pConnection = nullptr;
        ++m_nGeneration;
        connection->release();
    }
}

void qorNetConnect::sendNetData() {
    if (m_pConnection != nullptr) {
        m_pConnection->sendListener();
    }
}

void qorNetConnect::stepBetweenFrames() {
    if (m_pConnection == nullptr) {
        return;
    }
    if (WNetSocketConnection::isSteppedByFrames()) {
        m_pConnection->getHeartBeatThread()->beatWhenDue();
    }
    m_pConnection->sendListener();
}

void qorNetConnect::handleSegment() {
    NetSocketConnection* connection = m_pConnection;
    if (connection == nullptr) {
        return;
    }
    const unsigned int generation = m_nGeneration;
    WNetSocketConnection* packets = connection->getConnection();
    packets->receiveListener();
    ProtocolReader* reader = packets->popDispatchProtocol();
    // The expired watches are taken before any handler runs and belong to this method from then
    // on, so they are still delivered and deleted if a handler closes the connection.
    std::deque<AbstractData*> expired = packets->takeExpiredWatches();
    // A handler may close the connection: from here on only the locals are used.
    if (reader != nullptr) {
        processProtocol(reader);
        delete reader;
    }
    for (AbstractData* watch : expired) {
        // The cast is unchecked: it relies on each watch handed out by takeExpiredWatches being a
        // qorErrProtocol.
        static_cast<qorErrProtocol*>(watch)->setCause(u8"网络繁忙，协议超时！");
        processProtocol(watch);
        delete watch;
    }
    // A null check alone would miss a handler that closes and reconnects. If the generation was 3
    // on entry it is then 5, and the silence check is left to the new connection's own next step.
    if (generation == m_nGeneration && m_pConnection != nullptr) {
        m_pConnection->getConnection()->checkOverTime();
    }
}

float qorNetConnect::getReceiveTotal() {
    return WNetSocketConnection::getReceiveTotal();
}

float qorNetConnect::getSendTotal() {
    return WNetSocketConnection::getSendTotal();
}

// ---- requests ----

bool qorNetConnect::sendRequest(AbstractData* message) {
    int32_t serial = kNoSerial;
    return send(message, serial);
}

// Returns kNoSerial when the message was null, no connection existed or the connection was not
// effective. Ownership passes as in sendRequest.
int32_t qorNetConnect::sendRequestForReply(AbstractData* message) {
    int32_t serial = kNoSerial;
    send(message, serial);
    return serial;
}

// The return value does not tell whether the message was sent: false covers a null message, an
// ineffective connection and a message handed to the connection. Only the serial can tell these
// apart.
bool qorNetConnect::send(AbstractData* message, int32_t& serial) {
    serial = kNoSerial;
    if (message == nullptr) {
        return false;
    }
    if (!skipsSendDump(message)) {
        message->dump("SEND PROTOCOL: ");
    }
    NetSocketConnection* connection = m_pConnection;
    if (connection != nullptr) {
        if (!connection->getIsNetEffect()) {
            delete message;
            return false;
        }
        // Asked before connection->send, which takes over the message; it must not be touched
        // after that call.
        if (message->getIsCheckReturnOverTime()) {
            NotifyManager::shareNotifyManager()->showCircleLoading();
        }
        serial = connection->send(message, true);
        return false;
    }
    // The lookup uses the main type of the failed request, so the screen that asked hears of the
    // failure. Its handlers run before this method returns, and with no node for that type nobody
    // is told.
    qorNetHandleNode* node = getHandleNodeFromMainType(message->getMainType());
    if (node != nullptr) {
        qorErrProtocol* error =
            makeError(qorErrProtocol::kSubError, message->getMainType(), message->getSubType());
        error->setSerial(kNoSerial);
        error->setCause(qorUtil::atu_rtStr("网络连接超时，协议发送失败"));
        handleProtocol(node, error);
        delete error;
    }
    delete message;
    return true;
}

bool qorNetConnect::sendRequest(SmartPointer<TOVRA::Segment>&) {
    return false;
}

void qorNetConnect::requestSendPosition() {
    xpCopyEntranceShareData* copyEntrance = xpCopyEntranceShareData::sharedxpCopyEntranceShareData();
    if (copyEntrance->getGoInCopy()) {
        return;
    }
    PLAYER_SendPosition* position = new PLAYER_SendPosition();
    qorRolePos* rolePos = qorSharedData::sharedData()->getRolePos();
    // A negative map id means no position has been recorded yet, so the record is filled from the
    // role's map and pixel position. Once it is filled, later reports use the record.
    if (rolePos->getMapId() < 0) {
        TOVRA::Role* role = TOVRA::Role::shareRole();
        rolePos->setMapId(role->getMapId());
        rolePos->setMapPt(engine::Point(role->getPixelX(), role->getPixelY()));
    }
    const engine::Point point = rolePos->getMapPt();
    position->setMapId(static_cast<short>(rolePos->getMapId()));
    // The inner cast drops a fraction, so 812.7 is sent as 812; the outer one narrows the whole
    // number to the message's field.
    position->setX(static_cast<short>(static_cast<int>(point.x)));
    position->setY(static_cast<short>(static_cast<int>(point.y)));
    position->setActionState(0);
    copyEntrance->setRolePoint(point);
    sendRequest(position);
}

// ---- handlers ----

bool qorNetConnect::registerHandleSegment(SEL_HandleSegment handler, engine::Object* target, int mainType,
                                          int priority) {
    // A node is made at the first registration for a main type and stays in the table after its
    // last handler is gone. Since one is created only when the lookup fails, a main type has at
    // most one node.
    qorNetHandleNode* node = getHandleNodeFromMainType(mainType);
    if (node == nullptr) {
        node = qorNetHandleNode::create(mainType);
        m_pHandleNodes->addObject(node);
    }
    node->addTargetHandle(target, handler, priority);
    return true;
}

void qorNetConnect::unRegisterHandleSegment(SEL_HandleSegment handler, engine::Object* target, int mainType) {
    qorNetHandleNode* node = getHandleNodeFromMainType(mainType);
    if (node != nullptr) {
        node->removeTargetHandle(target, handler);
    }
}

void qorNetConnect::unRegisterHandleSegment(engine::Object* target) {
    for (engine::Object* object : *m_pHandleNodes) {
        static_cast<qorNetHandleNode*>(object)->removeTarget(target);
    }
}

qorNetHandleNode* qorNetConnect::getHandleNodeFromMainType(int mainType) {
    for (engine::Object* object : *m_pHandleNodes) {
        qorNetHandleNode* node = static_cast<qorNetHandleNode*>(object);
        if (node->isSameType(mainType)) {
            return node;
        }
    }
    return nullptr;
}

// ---- dispatch ----

void qorNetConnect::processProtocol(ProtocolReader* reader) {
    if (reader == nullptr) {
        return;
    }
    if (reader->getFlag() == -1) {
        // The server's error answer, judged by the head flag the packet layer saw.
        ERROR_ProtocolError answer;
        if (!answer.protocolReaderToAbstractData(reader)) {
            logDropped(reader->getMainType(), reader->getSubType(), "error answer does not decode");
            return;
        }
        // The answer is rebuilt as a qorErrProtocol naming the failed request, and the overload
        // for messages then looks up the node of the error type. Handlers of the failed request's
        // main type do not see it unless they also registered for errors.
        qorErrProtocol* error =
            makeError(qorErrProtocol::kSubError, answer.getMainType(), answer.getSubType());
        // The packet of the failed request's serial carried it.
        error->setSerial(reader->getSerial());
        error->setCause(answer.getCause());
        processProtocol(error);
        delete error;
        return;
    }
    // The node may be null here; the message is then still decoded and dumped, and ends as not
    // handled.
    handleProtocol(getHandleNodeFromMainType(reader->getMainType()), reader);
}

void qorNetConnect::processProtocol(AbstractData* message) {
    if (message == nullptr) {
        return;
    }
    handleProtocol(getHandleNodeFromMainType(message->getMainType()), message);
}

bool qorNetConnect::handleProtocol(qorNetHandleNode* node, ProtocolReader* reader) {
    AbstractData* message = ProtocolCreator::New(reader->getMainType(), reader->getSubType());
    if (message == nullptr) {
        logDropped(reader->getMainType(), reader->getSubType(), "no message class");
        return false;
    }
    if (!message->protocolReaderToAbstractData(reader)) {
        logDropped(reader->getMainType(), reader->getSubType(), "does not decode");
        delete message;
        return false;
    }
    // The serial of its packet: a reply names the request it answers by it.
    message->setSerial(reader->getSerial());
    message->dump("RECEIVE PROTOCOL: ");
    bool handled = handleProtocol(node, message);
    // Handlers only borrow the message. Whatever they need later has to be copied before they
    // return.
    delete message;
    return handled;
}

bool qorNetConnect::handleProtocol(qorNetHandleNode* node, AbstractData* message) {
    // A null node counts as not handled. The message is dumped again after the handlers ran, so a
    // handler must not delete it.
    bool handled = node != nullptr && node->handleSegment(message);
    message->dump(handled ? "PROTOCOL HANDLED: " : "NOT HANDLE!!!");
    return handled;
}

void qorNetConnect::handleErrorProtocol(ProtocolReader* reader) {
    if (reader == nullptr) {
        return;
    }
    ERROR_ProtocolError answer;
    if (answer.protocolReaderToAbstractData(reader)) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(answer.getCause(), kFloatingTextShowType);
    }
    // Runs even when the answer does not decode, so an unreadable answer still takes its count off
    // the spinner; only a null reader leaves it alone.
    NotifyManager::shareNotifyManager()->closeCircleLoading();
}

void qorNetConnect::forbitNet() {
    m_bForbid = true;
}
