/*
 * Turns the byte arrays of an arena report message into entries of a bounded queue. addWithData
 * lets ReportData::load decode each array, turns the result to one player's side and takes entries
 * off the front once the bound is reached. An entry's index therefore shrinks as older ones leave,
 * and a pointer from getReport is good only while its entry is still held.
 */
#include "ui/pvp/KPvpChallengeReport.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Log.h"
#include "gameunit/Role.h"

// The reads follow the order of the fields in the bytes, so none may be moved. The fixed fields
// are checked together, once the battle's length has been read.
bool KPvpChallengeReport::ReportData::load(DataInputStream* in) {
    flag = in->readByte();
    srcId = in->readInt();
    srcJob = in->readByte();
    srcName = in->readString();
    srcValue = in->readInt();
    dstId = in->readInt();
    dstJob = in->readByte();
    dstName = in->readString();
    dstValue = in->readInt();
    result = in->readByte();
    const int length = in->readInt();
    if (in->isOverRead()) return false;
    // Tested before the array is made: a length of 500 with 120 bytes left fails here and
    // allocates nothing.
    if (length < 0 || length > in->available()) return false;
    DynArray<signed char> battle(length);
    if (length > 0 && in->readFully(battle.getPtr(), 0, length) != length) return false;
    battleData = battle;
    return !in->isOverRead();
}

KPvpChallengeReport::KPvpChallengeReport(const KPvpChallengeReport& other)
    : m_nLastBatchCount(other.m_nLastBatchCount), m_nReportCountMax(other.m_nReportCountMax) {
    for (const auto& entry : other.m_vReports) {
        auto copy = std::make_unique<ReportData>(*entry);
        // Its own battle bytes too: the arrays share storage when copied.
        const int length = entry->battleData.length();
        if (length > 0) copy->battleData = DynArray<signed char>(entry->battleData.getPtr(), length);
        else if (length == 0) copy->battleData = DynArray<signed char>(0);
        m_vReports.push_back(std::move(copy));
    }
}

KPvpChallengeReport& KPvpChallengeReport::operator=(const KPvpChallengeReport& other) {
    if (this == &other) return *this;
    // The copy is complete before this list is touched. The old entries go with it at the return,
    // so pointers taken from getReport earlier end there.
    KPvpChallengeReport copy(other);
    m_vReports.swap(copy.m_vReports);
    m_nLastBatchCount = other.m_nLastBatchCount;
    m_nReportCountMax = other.m_nReportCountMax;
    return *this;
}

void KPvpChallengeReport::addWithData(const DynArray<std::string>& texts,
                                      const DynArray<DynArray<signed char> >& reports) {
    addWithData(texts, reports, TOVRA::Role::shareRole()->getRoleId());
}

void KPvpChallengeReport::addWithData(const DynArray<std::string>& texts,
                                      const DynArray<DynArray<signed char> >& reports, int ownId) {
    m_nLastBatchCount = 0;
    // Runs backwards so that reports[0] is pushed last. With a bound of 10 and 10 held, a batch of
    // 3 pushes 2, 1, 0 and drops the three oldest.
    for (int i = reports.length() - 1; i >= 0; --i) {
        DynArray<signed char> bytes = reports[i];
        ByteArrayInputStream source(bytes);
        DataInputStream in(&source, false);
        auto entry = std::make_unique<ReportData>();
        if (!entry->load(&in)) {
            engine::log("KPvpChallengeReport: report %d of %d runs past its bytes; dropped", i, reports.length());
            continue;
        }
        // The server sends the challenger's result: turned to the player's side.
        if (entry->srcId != ownId) entry->result = static_cast<signed char>(-entry->result);
        if (i < texts.length()) entry->text = texts[i];
        if (m_nReportCountMax > 0) {
            while (static_cast<int>(m_vReports.size()) >= m_nReportCountMax) m_vReports.pop_front();
        }
        m_vReports.push_back(std::move(entry));
        ++m_nLastBatchCount;
    }
}

void KPvpChallengeReport::setCountMax(int count) {
    clear();
    m_nReportCountMax = count;
}

KPvpChallengeReport::ReportData* KPvpChallengeReport::getReport(int index) const {
    if (index < 0 || index >= getReportCount()) return nullptr;
    return m_vReports[static_cast<size_t>(index)].get();
}

int KPvpChallengeReport::indexOf(const ReportData* entry) const {
    // Compares addresses, not contents: an equal entry from a copied list gives -1.
    for (size_t i = 0; i < m_vReports.size(); ++i) {
        if (m_vReports[i].get() == entry) return static_cast<int>(i);
    }
    return -1;
}
