#include "ui/role/xpBeiBaoItemAction.h"

#include <climits>

#include "AbstractData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorOverTimeProcess.h"

namespace {

// The answers that end an action, besides a failure naming its request.
struct ActionReply {
    int main, sub;
    int replyMain, replySub;
};
const ActionReply kActionReplies[] = {
    {28, 4, 28, 6},    // the sale: its result
    {28, 7, 28, 6},    // the bulk sale: the sale result
    {21, 50, 21, 51},  // use or discard: the use reply
    {60, 51, 21, 51},  // a mercenary's use: the use reply or the operation result
    {60, 51, 60, 5},
};
const int kWatchedMainTypes[] = {28, 21, 60, qorErrProtocol::kMainType};

int64_t nowMillis() {
    return engine::Clock::getInstance().millis();
}

}  // namespace

static_assert(xpBeiBaoItemAction::kTimeOutMillis == qorOverTimeProcess::kTimeOutSeconds * 1000,
              "the action waits as long as its reply timer");

xpBeiBaoItemAction* xpBeiBaoItemAction::shared() {
    // Lives as long as the process, as the connection manager it registers with.
    static xpBeiBaoItemAction* action = new xpBeiBaoItemAction();
    return action;
}

bool xpBeiBaoItemAction::isPending() {
    if (m_nMain == 0) return false;
    const int64_t waited = nowMillis() - m_nSentAt;
    if (m_nGeneration != qorNetConnect::sharedNetConnect()->getGeneration()) {
        engine::log("xpBeiBaoItemAction: the connection of %d/%d is gone; the action ends", m_nMain, m_nSub);
        end();
    } else if (waited < 0 || waited >= kTimeOutMillis) {
        engine::log("xpBeiBaoItemAction: %d/%d had no answer in time; the action ends", m_nMain, m_nSub);
        end();
    }
    return m_nMain != 0;
}

bool xpBeiBaoItemAction::send(AbstractData* request) {
    if (request == nullptr) return false;
    if (isPending()) {
        engine::log("xpBeiBaoItemAction: %d/%d waits for %d/%d; not sent", request->getMainType(),
                    request->getSubType(), m_nMain, m_nSub);
        delete request;
        return false;
    }
    request->setIsCheckReturnOverTime(true);
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    NetSocketConnection* connection = net->getNetSocketConnection();
    // A link that is up but not live drops the request unsent: nothing is waited for then.
    const bool queued = connection != nullptr && connection->getIsNetEffect();
    if (queued) {
        m_nMain = request->getMainType();
        m_nSub = request->getSubType();
        m_nSentAt = nowMillis();
        m_nGeneration = net->getGeneration();
        // Ahead of every screen, so that no handler that consumes the answer hides it.
        for (int main : kWatchedMainTypes) {
            net->registerHandleSegment(handlesegment_selector(&xpBeiBaoItemAction::handleSegmentFunc), this,
                                       main, INT_MAX);
        }
    }
    net->sendRequest(request);
    return true;
}

bool xpBeiBaoItemAction::handleSegmentFunc(AbstractData* message) {
    if (m_nMain == 0 || message == nullptr) return false;
    // A failure: a server error (-127/2) or the reply timer running out (-127/1).
    auto* failure = message->getMainType() == qorErrProtocol::kMainType
                        ? dynamic_cast<qorErrProtocol*>(message)
                        : nullptr;
    bool answered =
        failure != nullptr && failure->getErrMainType() == m_nMain && failure->getErrSubType() == m_nSub;
    for (const ActionReply& reply : kActionReplies) {
        if (reply.main == m_nMain && reply.sub == m_nSub && reply.replyMain == message->getMainType() &&
            reply.replySub == message->getSubType()) {
            answered = true;
        }
    }
    if (answered) end();
    return false;
}

void xpBeiBaoItemAction::end() {
    m_nMain = 0;
    m_nSub = 0;
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int main : kWatchedMainTypes) {
        net->unRegisterHandleSegment(handlesegment_selector(&xpBeiBaoItemAction::handleSegmentFunc), this, main);
    }
}
