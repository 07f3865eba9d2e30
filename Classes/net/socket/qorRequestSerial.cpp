/*
 * Ties a request to its answer by two values, the packet's serial and the connection's generation.
 */
#include "net/socket/qorRequestSerial.h"

#include "AbstractData.h"
#include "net/socket/qorNetConnect.h"

bool qorRequestSerial::send(AbstractData* request) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    m_nSerial = -1;
    m_nGeneration = net->getGeneration();
    m_nSerial = net->sendRequestForReply(request);
    // isOut() takes serials from 0 up, so kNoSerial has to stay negative to count as nothing out.
    static_assert(qorNetConnect::kNoSerial < 0, "no serial is out");
    return isOut();
}

bool qorRequestSerial::isAnsweredBy(const AbstractData* message) const {
    return message != nullptr && isOut() && message->getSerial() == m_nSerial &&
           qorNetConnect::sharedNetConnect()->getGeneration() == m_nGeneration;
}
