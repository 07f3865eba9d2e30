// How the divination and prayer data make and send their requests: a new
// message of the class that has the pair, marked to wait for its reply; and
// how their screens tell a request that failed.
#pragma once

#include "AbstractData.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "ui/klib/KTOVRA.h"

namespace KRequest {

// The request of that pair as its class, or null (nothing made is left behind).
template <typename T>
T* make(int mainType, int subType) {
    AbstractData* message = ProtocolCreator::New(static_cast<signed char>(mainType), static_cast<signed char>(subType));
    T* typed = dynamic_cast<T*>(message);
    if (typed == nullptr) delete message;
    return typed;
}

// Marks the request to wait for its reply and hands it to the connection:
// -1 for none, else what sendRequest answered (1: no connection).
inline int sendWaiting(AbstractData* message) {
    if (message == nullptr) return -1;
    message->setIsCheckReturnOverTime(true);
    return qorNetConnect::sharedNetConnect()->sendRequest(message) ? 1 : 0;
}

// The network layer's failure message for a request that failed (an error
// answer, or one the connection could not send), or for a request of that
// main type left unanswered.
inline bool isFailed(AbstractData* message, int mainType) {
    if (message == nullptr || message->getMainType() != qorErrProtocol::kMainType) return false;
    if (KTOVRA::isProtocolError(message)) return true;
    auto* error = dynamic_cast<qorErrProtocol*>(message);
    return error != nullptr && message->getSubType() == qorErrProtocol::kSubOverTime &&
           error->getErrMainType() == mainType;
}

}  // namespace KRequest
