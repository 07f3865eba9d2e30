#include "ui/loagin/CQDataServerList.h"

CQDataServerList* CQDataServerList::create() {
    CQDataServerList* server = new CQDataServerList();
    server->autorelease();
    return server;
}
