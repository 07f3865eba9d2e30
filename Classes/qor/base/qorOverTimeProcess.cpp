/*
 * Tracks requests awaiting an answer, matched by packet serial. A watch is registered with the
 * not-sent mark, gets its real time through setSendTimeOf, and then leaves by an answer, by expiry
 * or, if the write failed, through removeUnsent.
 */
#include "qor/base/qorOverTimeProcess.h"

#include "ProtocolReader.h"
#include "engine/base/Clock.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"

qorOverTimeProcess* qorOverTimeProcess::create() {
    qorOverTimeProcess* process = new qorOverTimeProcess();
    process->autorelease();
    return process;
}

qorOverTimeProcess::qorOverTimeProcess() : m_nTimeOutValue(kTimeOutSeconds) {}

qorOverTimeProcess::~qorOverTimeProcess() {
    for (qorErrProtocol* watch : m_vWatches) {
        delete watch;
    }
}

void qorOverTimeProcess::registerProtocol(qorErrProtocol* watch) {
    if (watch != nullptr) {
        m_vWatches.push_back(watch);
    }
}

void qorOverTimeProcess::checkOverTime(ProtocolReader* reader) {
    if (reader == nullptr) {
        return;
    }
    for (size_t i = 0; i < m_vWatches.size();) {
        if (m_vWatches[i]->getSerial() == reader->getSerial()) {
            delete m_vWatches[i];
            // The index stays put after an erase, since the next watch has moved into this slot.
            m_vWatches.erase(m_vWatches.begin() + static_cast<long>(i));
            NotifyManager::shareNotifyManager()->closeCircleLoading();
        } else {
            ++i;
        }
    }
}

std::vector<qorErrProtocol*> qorOverTimeProcess::pumpList() {
    std::vector<qorErrProtocol*> expired;
    // Whole seconds of the engine clock; send times must be given on the same scale.
    const int64_t now = engine::Clock::getInstance().micros() / 1000000;
    for (size_t i = 0; i < m_vWatches.size();) {
        // Sent at 100 with a limit of 15, a watch expires at 115. The not-sent mark, INT32_MAX,
        // makes the difference negative, so it stays listed.
        if (now - m_vWatches[i]->getSendTime() >= m_nTimeOutValue) {
            // Ownership passes to the caller here, so the watch is not deleted.
            expired.push_back(m_vWatches[i]);
            m_vWatches.erase(m_vWatches.begin() + static_cast<long>(i));
            NotifyManager::shareNotifyManager()->closeCircleLoading();
        } else {
            ++i;
        }
    }
    return expired;
}

void qorOverTimeProcess::setSendTimeOf(int32_t serial, int32_t seconds) {
    for (qorErrProtocol* watch : m_vWatches) {
        // A watch that already has a send time keeps it, so its wait is not restarted.
        if (watch->getSerial() == serial && watch->getSendTime() == kNotSentYet) {
            watch->setSendTime(seconds);
        }
    }
}

// Unlike an answer or expiry, this leaves the spinner count alone.
void qorOverTimeProcess::removeUnsent(int32_t serial) {
    for (size_t i = 0; i < m_vWatches.size();) {
        if (m_vWatches[i]->getSerial() == serial && m_vWatches[i]->getSendTime() == kNotSentYet) {
            delete m_vWatches[i];
            m_vWatches.erase(m_vWatches.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}
