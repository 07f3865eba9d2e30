/*
 * Carries one request from construction to a single callback. The constructor copies the main and
 * sub types out of the message and starts listening, tryEnter hands the message on, and
 * onReceiveData compares incoming messages with the copied types. The object must be retained by
 * its caller before an answer can arrive, since answering gives up one reference.
 */
#include "ui/klib/KTryEnterPtl.h"

#include "AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"

KTryEnterPtl* KTryEnterPtl::create(AbstractData* data, const engine::ObjectCallback& callback) {
    KTryEnterPtl* request = new KTryEnterPtl(data, callback);
    request->autorelease();
    return request;
}

KTryEnterPtl* KTryEnterPtl::create(AbstractData* data, int answerSubType,
                                   const engine::ObjectCallback& callback) {
    KTryEnterPtl* request = new KTryEnterPtl(data, answerSubType, callback);
    request->autorelease();
    return request;
}

KTryEnterPtl::KTryEnterPtl(AbstractData* data, const engine::ObjectCallback& callback)
    : KTryEnterPtl(data, data != nullptr ? data->getSubType() : 0, callback) {}

KTryEnterPtl::KTryEnterPtl(AbstractData* data, int answerSubType, const engine::ObjectCallback& callback)
    : m_pData(data),
      m_nMainType(data != nullptr ? data->getMainType() : 0),
      m_nSubType(data != nullptr ? data->getSubType() : 0),
      m_nAnswerSubType(answerSubType),
      m_fnCallback(callback) {
    // A virtual call made in a constructor runs this class's version, even if a subclass overrides
    // it.
    registerReceiveCallback(true);
}

KTryEnterPtl::~KTryEnterPtl() {
    // Covers a request dropped before its answer, which the connection would otherwise still call.
    registerReceiveCallback(false);
    // Frees only a message that was never sent, as tryEnter leaves null here.
    delete m_pData;
}

void KTryEnterPtl::registerReceiveCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        if (m_pData != nullptr) {
            net->registerHandleSegment(handlesegment_selector(&KTryEnterPtl::onReceiveData), this, m_nMainType, 0);
        }
    } else {
        net->unRegisterHandleSegment(this);
    }
}

int KTryEnterPtl::tryEnter() {
    if (m_pData == nullptr) return k_gt_InsertBreakpoint(-1);
    AbstractData* request = m_pData;
    // Cleared before sending because the message then belongs to the connection: the destructor
    // must not delete it too, and a second call ends at the null test above.
    m_pData = nullptr;
    request->setIsCheckReturnOverTime(true);
    return qorNetConnect::sharedNetConnect()->sendRequest(request) ? 1 : 0;
}

bool KTryEnterPtl::onReceiveData(AbstractData* message) {
    if (m_bDone || message == nullptr) return false;
    const bool failed = KTOVRA::isRequestFailed(message, m_nMainType, m_nSubType);
    const bool answered = message->getMainType() == m_nMainType && message->getSubType() == m_nAnswerSubType;
    // Pushes and the answers of other requests are not this request's.
    if (!failed && !answered) return false;
    // The flag, the result and the unregistering all come before the callback, so the callback can
    // read getResult, and a message arriving while it runs is not answered a second time.
    m_bDone = true;
    m_nResult = failed ? kFailed : kAnswered;
    registerReceiveCallback(false);
    m_fnCallback(this);
    // Let go at the end of the frame, never inside the dispatch that called this.
    autorelease();
    return true;
}
