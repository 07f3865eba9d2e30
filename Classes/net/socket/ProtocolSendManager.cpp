/*
 * Owns outgoing messages from push to pop, after which the caller must delete them. pushProtocol
 * does not consult isFull, so keeping to one waiting message is the caller's part.
 */
#include "net/socket/ProtocolSendManager.h"

#include "AbstractData.h"
#include "engine/base/Assert.h"

ProtocolSendManager::~ProtocolSendManager() {
    for (AbstractData* protocol : m_dqProtocols) {
        delete protocol;
    }
}

void ProtocolSendManager::pushProtocol(AbstractData* pProtocol) {
    if (!ENGINE_ASSERT(pProtocol != NULL)) {
        return;
    }
    m_dqProtocols.push_back(pProtocol);
}

AbstractData* ProtocolSendManager::popProtocol() {
    if (m_dqProtocols.empty()) {
        return nullptr;
    }
    AbstractData* protocol = m_dqProtocols.front();
    m_dqProtocols.pop_front();
    return protocol;
}
