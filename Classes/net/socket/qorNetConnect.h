// The network manager: opens and closes the game connection with its sending and
// heartbeat threads, sends requests, and dispatches one received message per frame
// to the handlers registered for its main type, in priority order.
#pragma once

#include <string>

#include "engine/base/Object.h"

class AbstractData;
class ISocketDelegate;
class NetSocketConnection;
class ProtocolReader;
class qorNetHandleNode;
class qorThread;
namespace engine {
class Array;
}
namespace TOVRA {
class Segment;
}
template <typename T>
class SmartPointer;

// A handler: a member function of an engine object that returns true when it
// consumed the message.
typedef bool (engine::Object::*SEL_HandleSegment)(AbstractData*);

// Turns &Screen::onMessage into a SEL_HandleSegment.
template <typename T>
SEL_HandleSegment handlesegment_selector(bool (T::*fn)(AbstractData*)) {
    return static_cast<SEL_HandleSegment>(fn);
}

class qorNetConnect {
  public:
    static qorNetConnect* sharedNetConnect();

    // Stored and handed to the current and every later connection; not owned.
    virtual void setSocketDelegate(ISocketDelegate* delegate);
    // The connection facade, or null while closed.
    virtual NetSocketConnection* getNetSocketConnection();
    // Moves whenever the connection is replaced or closed: what waits for an
    // answer of an earlier connection waits in vain.
    unsigned int getGeneration() const { return m_nGeneration; }

    // Connection (main thread). Connecting blocks for as long as the TCP connect takes.
    void startConnection(const std::string& host, int port, int companyCode, int machineCode);
    void startConnectSocket(const std::string& host, int port, int companyCode, int machineCode);
    // Stops the heartbeat, then the sending thread, then deletes the connection.
    void closeConnection();
    void stopThread();

    // The sending thread's step: writes the waiting message, if any.
    void sendNetData();
    // Between two frames: the sending thread's step, and the heartbeat's while the frame loop
    // steps the connection (WNetSocketConnection::setSteppedByFrames).
    void stepBetweenFrames();
    // The per-frame receive step: poll, one received message to its handlers, the
    // expired reply watches, the silence check.
    void handleSegment();

    // Takes ownership of the message in every case. Returns true only when no
    // connection existed (the request's handlers got the -127/2 message).
    bool sendRequest(AbstractData* message);
    // Typed-parameter segments are not sent.
    bool sendRequest(SmartPointer<TOVRA::Segment>& segment);
    // Reports the role's map position (nothing while going into a copy).
    void requestSendPosition();

    // Handlers. Registering a present (target, handler) pair again changes nothing.
    bool registerHandleSegment(SEL_HandleSegment handler, engine::Object* target, int mainType,
                               int priority = 0);
    void unRegisterHandleSegment(SEL_HandleSegment handler, engine::Object* target, int mainType);
    // Every handler of the target, in every node.
    void unRegisterHandleSegment(engine::Object* target);
    qorNetHandleNode* getHandleNodeFromMainType(int mainType);

    // Dispatch steps: a received reader (error answers become -127/2 for the -127
    // handlers), and a message the caller keeps.
    void processProtocol(ProtocolReader* reader);
    void processProtocol(AbstractData* message);
    bool handleProtocol(qorNetHandleNode* node, ProtocolReader* reader);
    bool handleProtocol(qorNetHandleNode* node, AbstractData* message);
    // Shows the error answer's cause as a floating notice and counts the spinner down.
    void handleErrorProtocol(ProtocolReader* reader);
    void forbitNet();

    // Process totals in kilobytes of 1000 bytes.
    static float getReceiveTotal();
    static float getSendTotal();

    qorNetConnect();
    virtual ~qorNetConnect();
    qorNetConnect(const qorNetConnect&) = delete;
    qorNetConnect& operator=(const qorNetConnect&) = delete;

  private:
    bool m_bForbid;
    engine::Array* m_pHandleNodes;  // of qorNetHandleNode, retained
    ISocketDelegate* m_pSocketDelegate;
    NetSocketConnection* m_pConnection;  // owned
    qorThread* m_pSocketThread;          // owned
    qorThread* m_pHeartBeatThread;       // owned
    unsigned int m_nGeneration;          // moves whenever the connection is replaced
};
