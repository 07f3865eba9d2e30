// Building and sending the MAIL requests (main type 38) of the mail tabs.
#pragma once

#include "AbstractData.h"
#include "net/protocol/ProtocolCreator.h"

// The request of that sub type as its class; null when the factory has none.
template <typename T>
T* xpMailNewRequest(signed char subType) {
    AbstractData* message = ProtocolCreator::New(38, subType);
    T* request = dynamic_cast<T*>(message);
    if (request == nullptr) delete message;
    return request;
}

// Marks the request to wait for its reply when asked and sends it; the
// connection's answer (1 when there was no connection), or -1 for no request.
int xpMailSendRequest(AbstractData* request, bool wait);
