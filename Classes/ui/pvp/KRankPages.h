// The rows of one paged ranking, kept by their 0-based index (rank - 1): the
// pages asked for as ranges, each answer taken by the range it answers and
// merged where its rows fall (rows it does not cover stay), the rows from the
// first shown in the list as far as they go without a gap, and a range still
// missing asked for again once the player scrolls near it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class KUiListBox;

namespace engine {
class MenuItem;
}  // namespace engine

class KRankPages {
  public:
    // How long a range out blocks asking for it again: the reply time-out.
    static constexpr int64_t kLostMillis = 15000;

    struct Range {
        int start = 0;
        int count = 0;
        int64_t end() const { return int64_t(start) + count; }
        bool contains(int64_t index) const { return index >= start && index < end(); }
    };

    KRankPages() = default;
    ~KRankPages();
    KRankPages(const KRankPages&) = delete;
    KRankPages& operator=(const KRankPages&) = delete;

    // A new list: the rows, the ranges out and the end are forgotten. The
    // rows on show stay until the first answer taken after this.
    void reset();

    // The page of `pageRows` to ask for next: from the first row neither kept
    // nor out, once the last visible row (-1 for none) is within `near` rows
    // of it; cut at the end of the list. count 0: nothing to ask.
    Range next(int lastVisible, int pageRows, int near) const;
    // The rows missing from the first missing one up to `reach`: from the
    // first row neither kept nor out. count 0: nothing to ask.
    Range through(int64_t reach) const;
    // Notes a range as out; an earlier range out that was lost there is dropped.
    void asked(const Range& range);

    // The oldest range out that starts at `start`, or that holds `index`,
    // taken off the ranges out into `answered`; false when none does (the
    // page was not asked for).
    bool takeStarting(int start, Range& answered);
    bool takeHolding(int64_t index, Range& answered);
    // The oldest range out, for an answer that names no row.
    bool takeOldest(Range& answered);

    // Keeps the row at `index` when it lies inside the answered range and
    // before the end (a row kept there is replaced); false otherwise.
    bool put(const Range& answered, int64_t index, engine::MenuItem* row);
    // The list ends before `index`: rows from there on are dropped and
    // nothing from there is asked for.
    void endAt(int64_t index);

    // The list's rows become the kept rows from the first to the first gap.
    void show(KUiListBox* list);

    // Rows kept from the first without a gap.
    int getShownRows() const { return m_nPrefix; }
    // The end of the furthest range asked for since the reset.
    int getRequestedRows() const { return m_nFrontier; }
    // Every row up to the known end is kept.
    bool isComplete() const { return m_nEnd >= 0 && m_nPrefix >= m_nEnd; }
    int getRangesOut() const { return static_cast<int>(m_vOut.size()); }

  private:
    struct Out {
        Range range;
        int64_t askedAt = 0;
    };
    // The first index from the prefix on that is neither kept nor covered
    // by a range out that is not lost.
    int64_t firstWanted() const;
    bool covered(int64_t index, int64_t now) const;
    void advancePrefix();

    std::map<int, engine::MenuItem*> m_mRows;  // retained
    std::vector<Out> m_vOut;                   // in the order asked
    int m_nPrefix = 0;
    int m_nEnd = -1;  // -1: not known
    int m_nFrontier = 0;
    bool m_bStale = false;  // the list still shows the rows of before the reset
};
