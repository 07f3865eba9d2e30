// The arena's battle reports, oldest first and bounded: each holds both
// fighters, the result seen from the player and the stored battle that a
// replay hands to the battle screen. The list owns its entries; a copy owns
// copies of them.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "DynArray.h"

class DataInputStream;

class KPvpChallengeReport {
  public:
    struct ReportData {
        std::string text;  // UTF-8, the display line
        signed char flag = 0;
        int srcId = -1;  // the challenger
        signed char srcJob = 0;
        std::string srcName;
        int srcValue = 0;
        int dstId = 0;  // the challenged player
        signed char dstJob = 0;
        std::string dstName;
        int dstValue = 0;
        signed char result = 0;  // 1: the player won
        DynArray<signed char> battleData;

        // Fields 1 to 12 of one report; false when a field or the battle
        // runs past the end (the entry is then not to be kept).
        bool load(DataInputStream* in);
    };

    KPvpChallengeReport() = default;
    KPvpChallengeReport(const KPvpChallengeReport& other);
    KPvpChallengeReport& operator=(const KPvpChallengeReport& other);
    virtual ~KPvpChallengeReport() = default;

    // Adds a batch, its first report last (newest); a full list drops its
    // oldest entry for each report added. A report that does not read whole
    // is dropped with a log line and takes no older one with it.
    // ownId: the player's id, against which the result is turned to the player's side.
    void addWithData(const DynArray<std::string>& texts, const DynArray<DynArray<signed char> >& reports,
                     int ownId);
    // The same with the role's own id.
    void addWithData(const DynArray<std::string>& texts, const DynArray<DynArray<signed char> >& reports);

    // Clears the list, then sets the bound (0 or less: none).
    void setCountMax(int count);
    int getReportCountMax() const { return m_nReportCountMax; }
    int getReportCount() const { return static_cast<int>(m_vReports.size()); }
    // Deletes every entry; the last batch's count stays.
    void clear() { m_vReports.clear(); }
    // How many reports the last batch added.
    int getLastBatchCount() const { return m_nLastBatchCount; }

    ReportData* getReport(int index) const;
    // The entry's index in the list, or -1.
    int indexOf(const ReportData* entry) const;

  private:
    std::deque<std::unique_ptr<ReportData> > m_vReports;
    int m_nLastBatchCount = 0;
    int m_nReportCountMax = 0;
};
