#include "ui/loagin/CQDispatchServer.h"

CQDispatchServer* CQDispatchServer::create() {
    CQDispatchServer* server = new CQDispatchServer();
    server->autorelease();
    return server;
}
