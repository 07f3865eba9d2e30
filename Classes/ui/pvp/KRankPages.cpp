/*
 * Works out which rows of a long ranking to ask for next and merges the answers by index, in
 * whatever order they come. A caller gets a range from next or through, notes it with asked, and
 * takes it back with one of the take functions when the answer arrives; put then accepts rows
 * inside that range. m_nPrefix counts the rows from index 0 without a gap and is what show puts in
 * the list, while m_nEnd caps requests and rows once it is known. The map holds a reference to
 * each kept row.
 */
#include "ui/pvp/KRankPages.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/menu/MenuItem.h"
#include "ui/klib/KUiListBox.h"

namespace {

int64_t nowMillis() {
    return engine::Clock::getInstance().millis();
}

// Ranges are reckoned in 64 bits but the map's keys are ints, so an index past INT32_MAX saturates
// and a negative one becomes 0.
int clampIndex(int64_t index) {
    return static_cast<int>(std::clamp<int64_t>(index, 0, INT32_MAX));
}

}  // namespace

KRankPages::~KRankPages() {
    for (auto& kept : m_mRows) kept.second->release();
}

void KRankPages::reset() {
    for (auto& kept : m_mRows) kept.second->release();
    m_mRows.clear();
    m_vOut.clear();
    m_nPrefix = 0;
    m_nEnd = -1;
    m_nFrontier = 0;
    m_bStale = true;
}

bool KRankPages::covered(int64_t index, int64_t now) const {
    for (const Out& out : m_vOut) {
        if (now - out.askedAt < kLostMillis && out.range.contains(index)) return true;
    }
    return false;
}

int64_t KRankPages::firstWanted() const {
    const int64_t now = nowMillis();
    int64_t index = m_nPrefix;
    // Each step passes a kept row or a range out, so the walk is bounded by them.
    for (;;) {
        if (m_mRows.count(clampIndex(index)) != 0 && index <= INT32_MAX) {
            ++index;
            continue;
        }
        // With rows 0 to 19 kept the walk starts at 20. A range of 20 to 39 still out carries it
        // to 40; after 15000 ms without an answer that range no longer counts and the walk stops
        // at 20 again.
        int64_t furthest = index;
        for (const Out& out : m_vOut) {
            if (now - out.askedAt < kLostMillis && out.range.contains(index))
                furthest = std::max(furthest, out.range.end());
        }
        if (furthest == index) return index;
        index = furthest;
    }
}

KRankPages::Range KRankPages::next(int lastVisible, int pageRows, int near) const {
    Range range;
    const int64_t wanted = firstWanted();
    if (m_nEnd >= 0 && wanted >= m_nEnd) return range;
    if (wanted > INT32_MAX - int64_t(pageRows)) return range;
    // With wanted at 20 and near at 5, a last visible row of 15 asks for the page and row 14 does
    // not yet.
    if (wanted - lastVisible > near) return range;
    range.start = static_cast<int>(wanted);
    range.count = pageRows;
    // With the end at 45 and wanted at 40, a page of 20 shrinks to 5.
    if (m_nEnd >= 0) range.count = static_cast<int>(std::min<int64_t>(pageRows, m_nEnd - wanted));
    return range;
}

KRankPages::Range KRankPages::through(int64_t reach) const {
    Range range;
    const int64_t wanted = firstWanted();
    int64_t until = std::min<int64_t>(reach, INT32_MAX);
    if (m_nEnd >= 0) until = std::min<int64_t>(until, m_nEnd);
    if (wanted >= until) return range;
    range.start = static_cast<int>(wanted);
    // The range is one piece and may run over rows kept beyond the gap; put replaces those.
    range.count = static_cast<int>(until - wanted);
    return range;
}

void KRankPages::asked(const Range& range) {
    if (range.count <= 0) return;
    const int64_t now = nowMillis();
    // Half-open ranges overlap when each starts before the other ends. Lost ones that do are
    // dropped, or the take functions, which scan from the oldest, would hand back the stale range.
    m_vOut.erase(std::remove_if(m_vOut.begin(), m_vOut.end(),
                                [&](const Out& out) {
                                    return now - out.askedAt >= kLostMillis &&
                                           out.range.start < range.end() && range.start < out.range.end();
                                }),
                 m_vOut.end());
    m_vOut.push_back(Out{range, now});
    m_nFrontier = static_cast<int>(std::max<int64_t>(m_nFrontier, std::min<int64_t>(range.end(), INT32_MAX)));
}

bool KRankPages::takeStarting(int start, Range& answered) {
    for (auto it = m_vOut.begin(); it != m_vOut.end(); ++it) {
        if (it->range.start == start) {
            answered = it->range;
            m_vOut.erase(it);
            return true;
        }
    }
    return false;
}

bool KRankPages::takeHolding(int64_t index, Range& answered) {
    for (auto it = m_vOut.begin(); it != m_vOut.end(); ++it) {
        if (it->range.contains(index)) {
            answered = it->range;
            m_vOut.erase(it);
            return true;
        }
    }
    return false;
}

bool KRankPages::takeOldest(Range& answered) {
    if (m_vOut.empty()) return false;
    answered = m_vOut.front().range;
    m_vOut.erase(m_vOut.begin());
    return true;
}

bool KRankPages::put(const Range& answered, int64_t index, engine::MenuItem* row) {
    if (row == nullptr || !answered.contains(index)) return false;
    if (m_nEnd >= 0 && index >= m_nEnd) return false;
    // Retained before the old row is released: if the same row is put again, releasing first could
    // destroy it.
    row->retain();
    auto kept = m_mRows.find(static_cast<int>(index));
    if (kept != m_mRows.end()) {
        kept->second->release();
        kept->second = row;
    } else {
        m_mRows.emplace(static_cast<int>(index), row);
    }
    advancePrefix();
    return true;
}

void KRankPages::endAt(int64_t index) {
    const int end = clampIndex(index);
    if (m_nEnd >= 0 && m_nEnd <= end) return;
    m_nEnd = end;
    for (auto kept = m_mRows.lower_bound(end); kept != m_mRows.end();) {
        kept->second->release();
        kept = m_mRows.erase(kept);
    }
    // The rows past the end have left the map, and show would index missing keys if the prefix
    // still counted them.
    m_nPrefix = std::min(m_nPrefix, m_nEnd);
}

void KRankPages::advancePrefix() {
    while (m_nPrefix < INT32_MAX && m_mRows.count(m_nPrefix) != 0) ++m_nPrefix;
}

void KRankPages::show(KUiListBox* list) {
    if (list == nullptr) return;
    if (m_bStale) {
        list->removeAllItems();
        m_bStale = false;
    }
    const std::vector<engine::Node*>* items = list->getItems();
    int shown = items != nullptr ? static_cast<int>(items->size()) : 0;
    while (shown > m_nPrefix) list->removeItemByIndex(--shown);
    for (int index = 0; index < m_nPrefix; ++index) {
        engine::MenuItem* row = m_mRows[index];
        if (index < shown) {
            // Compared by pointer, so a row already in place is left alone and a replaced one is
            // swapped at its index.
            if ((*list->getItems())[static_cast<size_t>(index)] == row) continue;
            list->removeItemByIndex(index);
            if (index < list->getItemCount()) {
                list->insertItem(row, index);
            } else {
                list->addItem(row);
            }
        } else {
            list->addItem(row);
        }
    }
}
