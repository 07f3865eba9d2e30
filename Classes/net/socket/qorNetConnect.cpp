#include "net/socket/qorNetConnect.h"

#include "engine/base/Array.h"
#include "net/socket/qorNetHandleNode.h"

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
      m_pHeartBeatThread(nullptr) {
    m_pHandleNodes->retain();
}

qorNetConnect::~qorNetConnect() { m_pHandleNodes->release(); }

void qorNetConnect::setSocketDelegate(ISocketDelegate* delegate) { m_pSocketDelegate = delegate; }
NetSocketConnection* qorNetConnect::getNetSocketConnection() { return m_pConnection; }
void qorNetConnect::startConnection(const std::string&, int, int, int) {}
void qorNetConnect::startConnectSocket(const std::string&, int, int, int) {}
void qorNetConnect::closeConnection() {}
void qorNetConnect::stopThread() {}
void qorNetConnect::sendNetData() {}
void qorNetConnect::handleSegment() {}
bool qorNetConnect::sendRequest(AbstractData*) { return false; }
bool qorNetConnect::sendRequest(SmartPointer<TOVRA::Segment>&) { return false; }
void qorNetConnect::requestSendPosition() {}
bool qorNetConnect::registerHandleSegment(SEL_HandleSegment, engine::Object*, int, int) { return true; }
void qorNetConnect::unRegisterHandleSegment(SEL_HandleSegment, engine::Object*, int) {}
void qorNetConnect::unRegisterHandleSegment(engine::Object*) {}
qorNetHandleNode* qorNetConnect::getHandleNodeFromMainType(int) { return nullptr; }
void qorNetConnect::processProtocol(ProtocolReader*) {}
void qorNetConnect::processProtocol(AbstractData*) {}
bool qorNetConnect::handleProtocol(qorNetHandleNode*, ProtocolReader*) { return false; }
bool qorNetConnect::handleProtocol(qorNetHandleNode*, AbstractData*) { return false; }
void qorNetConnect::handleErrorProtocol(ProtocolReader*) {}
void qorNetConnect::forbitNet() { m_bForbid = true; }
float qorNetConnect::getReceiveTotal() { return 0; }
float qorNetConnect::getSendTotal() { return 0; }
