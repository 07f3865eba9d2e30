/*
 * Keeps callback records in registration order and offers each reader to those whose type pair
 * matches. Registering, looking up and removing all compare the four fields through same().
 * Nothing here locks, so calls from several threads need outside protection.
 */
#include "net/socket/ProtocolDispatchProcesser.h"

#include "ProtocolReader.h"

bool ProtocolDispatchProcesser::registerProtocolProcesser(int mainType, int subType,
                                                          PFN_ProcessProtocol callback, void* user) {
    if (getIsRegisterProtocolProcesser(mainType, subType, callback, user)) {
        return false;
    }
    m_vRecords.push_back(Record{mainType, subType, callback, user});
    return true;
}

void ProtocolDispatchProcesser::unregisterProtocolProcesser(int mainType, int subType,
                                                            PFN_ProcessProtocol callback, void* user) {
    for (size_t i = 0; i < m_vRecords.size(); ++i) {
        if (m_vRecords[i].same(mainType, subType, callback, user)) {
            // Registration refuses duplicates, so there is no second match to look for after this
            // erase.
            m_vRecords.erase(m_vRecords.begin() + static_cast<long>(i));
            return;
        }
    }
}

bool ProtocolDispatchProcesser::getIsRegisterProtocolProcesser(int mainType, int subType,
                                                               PFN_ProcessProtocol callback,
                                                               void* user) const {
    for (const Record& record : m_vRecords) {
        if (record.same(mainType, subType, callback, user)) {
            return true;
        }
    }
    return false;
}

void ProtocolDispatchProcesser::clearProtocolProcesser() {
    m_vRecords.clear();
}

void ProtocolDispatchProcesser::ProcessProtocol(ProtocolReader* reader) {
    if (reader == nullptr) {
        return;
    }
    for (size_t i = 0; i < m_vRecords.size(); ++i) {
        // A copy, because the callback may register or unregister and so move or remove the
        // vector's element.
        Record record = m_vRecords[i];
        if (record.mainType != reader->getMainType() || record.subType != reader->getSubType() ||
            record.callback == nullptr || record.user == nullptr) {
            continue;
        }
        size_t before = m_vRecords.size();
        record.callback(reader, record.user);
        // Comes before the size check, so the reader is reset even when dispatch stops early.
        reader->reset();
        // The indices may have shifted. If the first of three matching records removes itself, the
        // size goes from 3 to 2 and the other two are not called for this reader.
        if (m_vRecords.size() != before) {
            return;
        }
    }
}
