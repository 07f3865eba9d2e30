// A* search over a grid of 32-pixel cells with eight neighbours per cell and
// an integer octile estimate (32 for a straight step, 42 for a diagonal one).
// Among nodes of equal cost + estimate the one pushed last is taken first, and
// neighbours are visited row by row, so the paths are fully determined.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "lib/brewlib/qorPoint2D.h"

typedef std::vector<qorPoint2D<short> > qorPath;

class qorAStar : public engine::Object {
  public:
    // A new searcher (autoreleased) over the bit grid: bit (i & 7) of byte
    // i >> 3 set = cell i blocked; cells past the given bytes are blocked.
    static qorAStar* create(const signed char* bits, int bitBytes, int width, int height);

    qorAStar();
    ~qorAStar() override;

    void init(const signed char* bits, int bitBytes, int width, int height);
    // 1 when cell i is blocked (bit set), also for a cell past the bytes.
    static int canPass(const signed char* bits, int bitBytes, int i);
    // 32 × max + 10 × min of the cell differences.
    static int getDis(const qorPoint2D<short>& a, const qorPoint2D<short>& b);
    // Every cell counts as unseen again (done lazily: each search has its own
    // number, and a cell marked with another search's number is unseen).
    void reset();

    // The path from start to goal, both included, into out (replaced); false
    // (out unchanged) when the goal cannot be reached or either end lies
    // outside the grid.
    bool getShortestPath(const qorPoint2D<short>& start, const qorPoint2D<short>& goal, qorPath& out);

    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    bool isInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    bool isBlocked(int x, int y) const { return !isInside(x, y) || m_vBlocked[y * m_nWidth + x] != 0; }

    qorAStar(const qorAStar&) = delete;
    qorAStar& operator=(const qorAStar&) = delete;

  private:
    // What one search knows of a cell. The blocked flags stay apart, so a
    // search touches 16 bytes a cell and nothing of the map's fixed data.
    struct Cell {
        int32_t cost;      // g
        uint32_t mark;     // the search that last touched the cell (upper bits) and its state (low 2 bits)
        int32_t parent;    // row-major index of the cell it is reached from
        uint32_t heapPos;  // where its entry stands in the open heap while it is open
    };
    enum : uint32_t { kUnseen = 0, kOpen = 1, kClosed = 2, kStateMask = 3 };
    // One entry of the open heap, one per open cell: the sum in the upper half
    // of the key and the push's sequence number inverted in the lower, so the
    // smallest key is the smallest sum, latest push first. A cell reached more
    // cheaply keeps its entry and its number, with the smaller sum.
    struct OpenEntry {
        uint64_t key;
        int32_t index;
        int16_t x;
        int16_t y;
    };

    // The octile estimate from cell (x, y) to the goal of this search.
    int32_t estimate(int x, int y) const;
    // The cell's state in this search (unseen when this search has not touched it).
    uint32_t stateOf(const Cell& cell) const {
        return (cell.mark & ~kStateMask) == m_uMark ? (cell.mark & kStateMask) : kUnseen;
    }
    void setState(Cell& cell, uint32_t state) const { cell.mark = m_uMark | state; }
    // Marks the cell open and gives it its entry, with the next sequence number.
    OpenEntry openCell(int32_t index, int x, int y, int32_t sum);
    void push(const OpenEntry& entry);
    // The open cell's entry with its smaller sum, moved up to its place.
    void decreaseSum(const Cell& cell, int32_t sum);
    // The smallest entry (the cell with the smallest sum, latest push among
    // equals), its cell no longer open; it leaves a hole at the top, which
    // fillTop fills before the heap is used again.
    OpenEntry takeTop();
    void fillTop(const OpenEntry& entry);
    // Puts the entry at hole or above it, moving larger parents down.
    void siftUp(size_t hole, const OpenEntry& entry);
    void place(size_t pos, const OpenEntry& entry) {
        m_vOpen[pos] = entry;
        m_vCells[static_cast<size_t>(entry.index)].heapPos = static_cast<uint32_t>(pos);
    }
    void getPath(int32_t goal, int32_t start, qorPath& out) const;

    int m_nWidth;
    int m_nHeight;
    std::vector<unsigned char> m_vBlocked;  // 1 = blocked, row-major
    std::vector<Cell> m_vCells;
    std::vector<OpenEntry> m_vOpen;
    uint32_t m_uSeq;
    uint32_t m_uMark;  // this search's number, shifted past the state bits
    int m_nGoalX;
    int m_nGoalY;
};
