#include "net/socket/NetSocketConnection.h"

NetSocketConnection::NetSocketConnection(const std::string&, int, int, int, ISocketDelegate*)
    : m_pHeartBeatThread(nullptr), m_pSocketThread(nullptr), m_bIsNetEffect(true), m_pConnection(nullptr) {}
NetSocketConnection::~NetSocketConnection() {}
void NetSocketConnection::connectError() {}
void NetSocketConnection::reconnectCallback(int) {}
