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

// One cell of the searcher.
struct qorAStarGrid {
    unsigned char blocked = 0;  // 1 = blocked
    unsigned char state = 0;    // 0 = not seen in this search, 1 = open, 2 = closed
    int32_t cost = 0;           // g
    int32_t estimate = 0;       // h; 0 = not yet computed in this search
    int32_t index = 0;          // row-major index
    uint32_t pushSeq = 0;       // when it was last pushed on the open set
    uint32_t search = 0;        // the search that last touched cost, estimate and state
    qorPoint2D<short> position;
    qorPoint2D<short> parent;
};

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
    // Every node's cost and estimate count as 0 again (done lazily: a node
    // is cleared when a search first touches it).
    void reset();

    // The path from start to goal, both included, into out (replaced); false
    // (out unchanged) when the goal cannot be reached or either end lies
    // outside the grid.
    bool getShortestPath(const qorPoint2D<short>& start, const qorPoint2D<short>& goal, qorPath& out);

    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    bool isInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    bool isBlocked(int x, int y) const { return !isInside(x, y) || m_vNodes[y * m_nWidth + x].blocked != 0; }

    qorAStar(const qorAStar&) = delete;
    qorAStar& operator=(const qorAStar&) = delete;

  private:
    // One entry of the open heap; stale once its node left the open set or
    // was pushed or improved since.
    struct OpenEntry {
        int32_t sum;
        uint32_t seq;
        int32_t index;
    };
    // Top = smallest sum, then latest push.
    struct OpenOrder {
        bool operator()(const OpenEntry& a, const OpenEntry& b) const {
            return a.sum != b.sum ? a.sum > b.sum : a.seq < b.seq;
        }
    };

    // The node, cleared when this search has not touched it yet.
    qorAStarGrid& touch(int index);
    void pushOpen(qorAStarGrid& node);
    // The open node with the smallest sum (latest push among equals), taken
    // off the open set; null when none.
    qorAStarGrid* getSmallNode();
    void getPath(const qorPoint2D<short>& goal, const qorPoint2D<short>& start, qorPath& out);

    int m_nWidth;
    int m_nHeight;
    std::vector<qorAStarGrid> m_vNodes;
    std::vector<OpenEntry> m_vOpen;
    uint32_t m_uSeq;
    uint32_t m_uSearch;
};
