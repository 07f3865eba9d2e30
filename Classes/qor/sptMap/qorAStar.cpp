/*
 * Finds the cheapest path on a grid of free and blocked cells with A*, moving in eight directions.
 * init unpacks the bit map once; getShortestPath can then run many times, with reset outdating the
 * cell states of the search before. Open cells sit in a heap ordered by cost so far plus estimate,
 * while costs, parents and states live in m_vCells. Each open cell's heapPos must match its
 * entry's place in m_vOpen. All of this is member state, so a searcher can run only one search at
 * a time.
 */
#include "qor/sptMap/qorAStar.h"

#include <algorithm>
#include <cstdlib>

qorAStar* qorAStar::create(const signed char* bits, int bitBytes, int width, int height) {
    qorAStar* searcher = new qorAStar();
    searcher->init(bits, bitBytes, width, height);
    searcher->autorelease();
    return searcher;
}

qorAStar::qorAStar() : m_nWidth(0), m_nHeight(0), m_uSeq(0), m_uMark(0), m_nGoalX(0), m_nGoalY(0) {}

qorAStar::~qorAStar() {}

void qorAStar::init(const signed char* bits, int bitBytes, int width, int height) {
    m_vOpen.clear();
    // One bad dimension empties the whole grid, so the cell count cannot come from a negative
    // number.
    m_nWidth = width > 0 && height > 0 ? width : 0;
    m_nHeight = width > 0 && height > 0 ? height : 0;
    const size_t cells = static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight);
    m_vBlocked.assign(cells, 0);
    for (size_t i = 0; i < cells; ++i) {
        m_vBlocked[i] = static_cast<unsigned char>(canPass(bits, bitBytes, static_cast<int>(i)));
    }
    m_vCells.assign(cells, Cell{0, 0, 0, 0});
    m_uMark = 0;
}

// Returns 1 for a blocked cell and 0 for a free one. Cell 10 is bit 2 of byte 1, counted from the
// lowest bit; a cell past the end of the data counts as blocked.
int qorAStar::canPass(const signed char* bits, int bitBytes, int i) {
    if (bits == nullptr || i < 0 || (i >> 3) >= bitBytes) {
        return 1;
    }
    return (static_cast<unsigned char>(bits[i >> 3]) >> (i & 7)) & 1;
}

int qorAStar::getDis(const qorPoint2D<short>& a, const qorPoint2D<short>& b) {
    const int dx = std::abs(a.x - b.x) * 32;
    const int dy = std::abs(a.y - b.y) * 32;
    const int m = std::min(dx, dy);
    // Approximates the distance with shifts: one diagonal step has dx = dy = 32, giving 64 - 16 -
    // 8 + 2 = 42.
    return dx + dy - (m >> 1) - (m >> 2) + (m >> 4);
}

int32_t qorAStar::estimate(int x, int y) const {
    // getDis on whole cells: 32 per straight and 42 per diagonal step.
    const int dx = std::abs(x - m_nGoalX);
    const int dy = std::abs(y - m_nGoalY);
    // For dx 3 and dy 1 this is 96 + 10 = 106, two straight steps and one diagonal. Blocked cells
    // can only make the real way longer, so the estimate never exceeds it and the goal is cheapest
    // when it comes off the heap.
    return dx < dy ? 32 * dy + 10 * dx : 32 * dx + 10 * dy;
}

void qorAStar::reset() {
    // The low bits of a mark are left for the state and the rest count searches, so one addition
    // outdates every cell without a pass over the grid.
    m_uMark += kStateMask + 1;
    if (m_uMark == 0) {
        // The search numbers went round: nothing may look touched by the next one.
        for (Cell& cell : m_vCells) {
            cell.mark = 0;
        }
        m_uMark = kStateMask + 1;
    }
    m_vOpen.clear();
    m_uSeq = 0;
}

// The open set is a four-way heap: the children of entry i are 4i + 1 to 4i + 4.
void qorAStar::siftUp(size_t hole, const OpenEntry& entry) {
    while (hole > 0) {
        const size_t parent = (hole - 1) >> 2;
        if (m_vOpen[parent].key <= entry.key) {
            break;
        }
        place(hole, m_vOpen[parent]);
        hole = parent;
    }
    place(hole, entry);
}

qorAStar::OpenEntry qorAStar::openCell(int32_t index, int x, int y, int32_t sum) {
    setState(m_vCells[static_cast<size_t>(index)], kOpen);
    const uint32_t seq = ++m_uSeq;
    // The sum is the high half and decides first. The inverted sequence number settles ties in
    // favour of the cell opened last: 1 gives 0xFFFFFFFE, 2 gives 0xFFFFFFFD, and the smaller key
    // comes off first.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(sum)) << 32) | static_cast<uint32_t>(~seq);
    return OpenEntry{key, index, static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

void qorAStar::push(const OpenEntry& entry) {
    m_vOpen.push_back(entry);
    siftUp(m_vOpen.size() - 1, entry);
}

void qorAStar::decreaseSum(const Cell& cell, int32_t sum) {
    OpenEntry entry = m_vOpen[cell.heapPos];
    entry.key = (static_cast<uint64_t>(static_cast<uint32_t>(sum)) << 32) | (entry.key & 0xFFFFFFFFu);
    // The new sum is smaller, so the entry can only move up.
    siftUp(cell.heapPos, entry);
}

qorAStar::OpenEntry qorAStar::takeTop() {
    const OpenEntry smallest = m_vOpen.front();
    // The entry has left the heap, so the cell must no longer count as open; getShortestPath marks
    // it closed after visiting its neighbours.
    setState(m_vCells[static_cast<size_t>(smallest.index)], kUnseen);
    // The hole's key is below every sum, so nothing moves up into it.
    m_vOpen.front() = OpenEntry{0, -1, 0, 0};
    return smallest;
}

// Moves the hole down from the top until entry fits. The vector's size does not change, so a
// caller that takes entry from the back pops it first.
void qorAStar::fillTop(const OpenEntry& entry) {
    const size_t size = m_vOpen.size();
    size_t hole = 0;
    for (;;) {
        const size_t first = 4 * hole + 1;
        if (first >= size) {
            break;
        }
        size_t best = first;
        const size_t end = std::min(first + 4, size);
        for (size_t c = first + 1; c < end; ++c) {
            if (m_vOpen[c].key < m_vOpen[best].key) {
                best = c;
            }
        }
        if (entry.key <= m_vOpen[best].key) {
            break;
        }
        place(hole, m_vOpen[best]);
        hole = best;
    }
    place(hole, entry);
}

// Follows the parents from goal to start and reverses the list, so both ends are included. With
// goal equal to start the result is that point twice.
void qorAStar::getPath(int32_t goal, int32_t start, qorPath& out) const {
    out.clear();
    auto point = [this](int32_t index) {
        return qorPoint2D<short>(static_cast<short>(index % m_nWidth), static_cast<short>(index / m_nWidth));
    };
    int32_t index = goal;
    out.push_back(point(index));
    // A parent chain is at most one cell per cell long.
    for (size_t guard = 0; guard < m_vCells.size(); ++guard) {
        const int32_t parent = m_vCells[static_cast<size_t>(index)].parent;
        if (parent == start) {
            break;
        }
        index = parent;
        out.push_back(point(index));
    }
    out.push_back(point(start));
    std::reverse(out.begin(), out.end());
}

// When the result is false, out is untouched. A blocked start is still searched from, but a
// blocked goal is never opened, so it fails unless it is also the start.
bool qorAStar::getShortestPath(const qorPoint2D<short>& start, const qorPoint2D<short>& goal, qorPath& out) {
    if (!isInside(start.x, start.y) || !isInside(goal.x, goal.y)) {
        return false;
    }
    reset();
    m_nGoalX = goal.x;
    m_nGoalY = goal.y;
    const int width = m_nWidth;
    const int32_t startIndex = start.y * width + start.x;
    const int32_t goalIndex = goal.y * width + goal.x;
    unsigned char* const blocked = m_vBlocked.data();
    Cell* const cells = m_vCells.data();

    cells[startIndex].cost = 0;
    cells[startIndex].parent = startIndex;
    push(openCell(startIndex, start.x, start.y, estimate(start.x, start.y)));

    while (!m_vOpen.empty()) {
        // The smallest entry comes off and leaves a hole at the top, which the
        // best of the cells this step opens fills (often the next to come off,
        // so it settles at once), or else the last entry, as a plain heap pop.
        const OpenEntry smallest = takeTop();
        const int32_t index = smallest.index;
        if (index == goalIndex) {
            getPath(goalIndex, startIndex, out);
            return true;
        }
        OpenEntry opened[8];
        int openedCount = 0;
        const int x = smallest.x;
        const int y = smallest.y;
        const int32_t cost = cells[index].cost;
        const int top = std::max(y - 1, 0);
        const int bottom = std::min(y + 1, m_nHeight - 1);
        const int left = std::max(x - 1, 0);
        const int right = std::min(x + 1, width - 1);
        // Neighbours row by row, left to right.
        for (int ny = top; ny <= bottom; ++ny) {
            const int32_t row = ny * width;
            for (int nx = left; nx <= right; ++nx) {
                const int32_t n = row + nx;
                // Only the cell itself is tested, so a diagonal step may pass between two blocked
                // cells.
                if (n == index || blocked[n]) {
                    continue;
                }
                Cell& next = cells[n];
                const int32_t newCost = cost + (nx != x && ny != y ? 42 : 32);
                const uint32_t state = stateOf(next);
                // The heap's top is still a hole here; its key 0 stops decreaseSum from moving an
                // entry into it.
                if (state == kOpen) {
                    if (newCost < next.cost) {
                        next.cost = newCost;
                        next.parent = index;
                        // Same place in the order, smaller sum.
                        decreaseSum(next, newCost + estimate(nx, ny));
                    }
                    continue;
                }
                if (state == kClosed && newCost >= next.cost) {
                    continue;
                }
                // Unseen, or closed and now reached more cheaply: (re)opened.
                next.cost = newCost;
                next.parent = index;
                opened[openedCount++] = openCell(n, nx, ny, newCost + estimate(nx, ny));
            }
        }
        setState(cells[index], kClosed);
        if (openedCount > 0) {
            int best = 0;
            for (int i = 1; i < openedCount; ++i) {
                if (opened[i].key < opened[best].key) {
                    best = i;
                }
            }
            fillTop(opened[best]);
            for (int i = 0; i < openedCount; ++i) {
                if (i != best) {
                    push(opened[i]);
                }
            }
        } else if (m_vOpen.size() > 1) {
            // With more than one entry, the last one is not the hole itself.
            const OpenEntry last = m_vOpen.back();
            m_vOpen.pop_back();
            fillTop(last);
        } else {
            // Only the hole is left; removing it empties the open set and ends the search with
            // false.
            m_vOpen.pop_back();
        }
    }
    return false;
}
