// The one road of every COMMUNITY request the guild screens send: the
// factory's message of the sub type, its fields set by the caller, the reply
// wait when asked for, and the connection; the registration of the screens'
// handler for the replies; and the row count of a reply's parallel arrays.
#pragma once

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "AbstractData.h"
#include "ProtocolCreator.h"
#include "engine/base/Log.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "ui/guild/xpGuildShareData.h"

namespace GuildRequest {

constexpr signed char kMainCommunity = 32;

// sendRequest's answer as a number (1 when there was no connection and the
// handlers got -127/2, else 0), or -1 with nothing sent when the factory gives
// no message of that class or the role lacks the right the request needs.
template <typename Message, typename Fill>
int send(signed char subType, bool waitsForReply, Fill fill) {
    if (!xpGuildShareData::shareXpGuildShareData()->mayRequest(subType)) {
        engine::log("guild: 32/%d not sent, the role lacks its right", subType);
        return -1;
    }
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

// The rows a reply of parallel arrays can give: the length of its shortest
// array (a null array counts as empty). Unequal lengths are logged.
inline int rowCount(const char* reply, std::initializer_list<int> lengths) {
    int rows = INT_MAX;
    int longest = 0;
    for (int length : lengths) {
        rows = std::min(rows, std::max(0, length));
        longest = std::max(longest, length);
    }
    if (rows == INT_MAX) rows = 0;
    if (longest != rows) engine::log("guild: %s arrays of unequal lengths, %d rows kept", reply, rows);
    return rows;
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
