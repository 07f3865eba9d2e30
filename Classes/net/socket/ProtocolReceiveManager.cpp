/*
 * Hands readers on in arrival order and owns each one only while it is queued; a popped reader is
 * the caller's to delete.
 */
#include "net/socket/ProtocolReceiveManager.h"

#include "ProtocolReader.h"
#include "engine/base/Assert.h"

ProtocolReceiveManager::~ProtocolReceiveManager() {
    for (ProtocolReader* protocol : m_dqProtocols) {
        delete protocol;
    }
}

void ProtocolReceiveManager::pushProtocol(ProtocolReader* pProtocol) {
    // A queued null would look like popProtocol's answer for an empty queue.
    if (!ENGINE_ASSERT(pProtocol != NULL)) {
        return;
    }
    m_dqProtocols.push_back(pProtocol);
}

ProtocolReader* ProtocolReceiveManager::popProtocol() {
    if (m_dqProtocols.empty()) {
        return nullptr;
    }
    ProtocolReader* protocol = m_dqProtocols.front();
    m_dqProtocols.pop_front();
    return protocol;
}
