// The one road of every COMMUNITY request the guild screens send: the
// factory's message of the sub type, its fields set by the caller, the reply
// wait when asked for, and the connection; and the registration of the
// screens' handler for the replies.
#pragma once

#include "AbstractData.h"
#include "ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"

namespace GuildRequest {

constexpr signed char kMainCommunity = 32;

// sendRequest's answer as a number (1 when there was no connection and the
// handlers got -127/2, else 0), or -1 with nothing sent when the factory gives
// no message of that class.
template <typename Message, typename Fill>
int send(signed char subType, bool waitsForReply, Fill fill) {
    AbstractData* created = ProtocolCreator::New(kMainCommunity, subType);
    Message* request = dynamic_cast<Message*>(created);
    if (request == nullptr) {
        delete created;
        return -1;
    }
    fill(*request);
    request->setIsCheckReturnOverTime(waitsForReply);
    return qorNetConnect::sharedNetConnect()->sendRequest(request) ? 1 : 0;
}

// A request without fields.
template <typename Message>
int send(signed char subType, bool waitsForReply) {
    return send<Message>(subType, waitsForReply, [](Message&) {});
}

// A guild screen's one handler for the COMMUNITY replies and the failure
// messages (-127), at priority 0; the screen removes it when it leaves.
template <typename T>
void listen(T* screen, bool (T::*handler)(AbstractData*)) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(handler), screen, kMainCommunity, 0);
    net->registerHandleSegment(handlesegment_selector(handler), screen, qorErrProtocol::kMainType, 0);
}

}  // namespace GuildRequest
