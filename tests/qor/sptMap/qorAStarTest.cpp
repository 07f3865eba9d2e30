// The A* searcher: the worked examples, searches that find nothing, and random
// grids checked against Dijkstra and against the plain list rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "qor/sptMap/qorAStar.h"

namespace {

// Runs qorAStar over small grids drawn as text and checks the paths it returns. gridBits packs the
// drawing into the bytes that Searcher hands to init, and text turns a path into a string that can
// be compared and read in a failure message. The fixed cases pin exact paths, including how ties
// fall. The random test runs each grid through the searcher and through two references: dijkstra
// gives the least cost, and listSearch gives the exact cells expected among paths of equal cost.
typedef qorPoint2D<short> Cell;

// A bit grid of w x h cells with the cells of '#' blocked, rows given top down.
std::vector<signed char> gridBits(const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be at least one row and no row may be
    // shorter than the first.
    const int w = static_cast<int>(rows[0].size());
    // Rounds up to whole bytes: a 3 x 3 grid has 9 cells, and (9 + 7) / 8 gives 2 bytes.
    std::vector<signed char> bits(static_cast<size_t>((w * rows.size() + 7) / 8), 0);
    for (size_t y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < w; ++x) {
            if (rows[y][static_cast<size_t>(x)] == '#') {
                const int i = static_cast<int>(y) * w + x;
                // Cells are numbered row after row with no padding between rows, lowest bit first.
                // In a grid 3 wide, cell (2,1) is number 5, so it sets bit 5 of byte 0.
                bits[static_cast<size_t>(i >> 3)] = static_cast<signed char>(bits[static_cast<size_t>(i >> 3)] | (1 << (i & 7)));
            }
        }
    }
    return bits;
}

// Holds the reference gained by new and gives it up in the destructor. Use it in place and do not
// copy it, because an implicit copy would share the raw pointer and release it a second time.
class Searcher {
  public:
    Searcher(const std::vector<signed char>& bits, int w, int h) : m_pAStar(new qorAStar()) {
        m_pAStar->init(bits.data(), static_cast<int>(bits.size()), w, h);
    }
    // The bytes made by gridBits are gone once construction ends, so the searches that follow must
    // not depend on the pointer passed to init.
    explicit Searcher(const std::vector<std::string>& rows)
        : Searcher(gridBits(rows), static_cast<int>(rows[0].size()), static_cast<int>(rows.size())) {}
    ~Searcher() { m_pAStar->release(); }
    qorAStar* operator->() const { return m_pAStar; }

  private:
    qorAStar* m_pAStar;
};

std::string text(const qorPath& path) {
    std::string out;
    for (const Cell& c : path) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return out;
}

// Sums the steps between neighbouring entries, so an empty path or a single cell costs 0.
// (0,0)(1,1)(2,1)(3,1) costs 42 + 32 + 32 = 106.
int pathCost(const qorPath& path) {
    int cost = 0;
    for (size_t i = 1; i < path.size(); ++i) cost += qorAStar::getDis(path[i - 1], path[i]);
    return cost;
}

// A straight step counts 32 and a diagonal one 42. From (0,0) to (3,1) is one diagonal and two
// straight steps, 42 + 64 = 106, and swapping the ends changes nothing.
TEST(qorAStarTest, DistanceEstimate) {
    EXPECT_EQ(qorAStar::getDis(Cell(0, 0), Cell(1, 0)), 32);
    EXPECT_EQ(qorAStar::getDis(Cell(0, 0), Cell(1, 1)), 42);
    EXPECT_EQ(qorAStar::getDis(Cell(0, 0), Cell(3, 1)), 106);
    EXPECT_EQ(qorAStar::getDis(Cell(3, 1), Cell(0, 0)), 106);
    EXPECT_EQ(qorAStar::getDis(Cell(4, 4), Cell(4, 4)), 0);
}

TEST(qorAStarTest, WorkedExamples) {
    struct Case {
        std::vector<std::string> grid;
        Cell start, goal;
        const char* path;
    };
    // When start and goal are the same cell, the path still names both ends, so the cell appears
    // twice. In the last case the ways above and below the wall both cost 42 + 32 + 32 + 42 = 148,
    // and the tie falls to the lower one.
    const Case cases[] = {
        {{"...", "...", "..."}, Cell(0, 0), Cell(2, 2), "(0,0)(1,1)(2,2)"},
        // Three paths cost 106; the tie-breaks pick this one.
        {{"....", "....", "....", "...."}, Cell(0, 0), Cell(3, 1), "(0,0)(1,1)(2,1)(3,1)"},
        // A diagonal step between two blocked cells is taken.
        {{".#", "#."}, Cell(0, 0), Cell(1, 1), "(0,0)(1,1)"},
        {{"...", "...", "..."}, Cell(1, 1), Cell(1, 1), "(1,1)(1,1)"},
        // A blocked start is still used.
        {{"#..", "...", "..."}, Cell(0, 0), Cell(2, 0), "(0,0)(1,0)(2,0)"},
        {{".....", ".###.", "....."}, Cell(0, 1), Cell(4, 1), "(0,1)(1,2)(2,2)(3,2)(4,1)"},
    };
    for (const Case& c : cases) {
        Searcher s(c.grid);
        qorPath out;
        ASSERT_TRUE(s->getShortestPath(c.start, c.goal, out)) << c.path;
        EXPECT_EQ(text(out), c.path);
    }
}

TEST(qorAStarTest, NoPathLeavesTheOutputAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::string> grid;
        Cell start, goal;
    };
    // The last three cases need a range check before a cell becomes an index: in the 3 x 2 grid
    // (-1,0) would be index -1, while (3,1) and (0,2) would both be 6, one past the last cell.
    const Case cases[] = {
        {"walled-off goal", {".....", ".###.", ".#.#.", ".###.", "....."}, Cell(0, 0), Cell(2, 2)},
        {"blocked goal", {"...", ".#.", "..."}, Cell(0, 0), Cell(1, 1)},
        {"all blocked", {"###", "###"}, Cell(0, 0), Cell(2, 1)},
        {"start outside", {"...", "..."}, Cell(-1, 0), Cell(2, 1)},
        {"goal outside", {"...", "..."}, Cell(0, 0), Cell(3, 1)},
        {"goal below", {"...", "..."}, Cell(0, 0), Cell(0, 2)},
    };
    for (const Case& c : cases) {
        Searcher s(c.grid);
        // Cell (9,9) lies outside every grid above, so a failed search that cleared or filled the
        // output would show.
        qorPath out{Cell(9, 9)};
        EXPECT_FALSE(s->getShortestPath(c.start, c.goal, out)) << c.what;
        EXPECT_EQ(text(out), "(9,9)") << c.what;
    }
}

TEST(qorAStarTest, BitsPastTheGivenBytesAreBlocked) {
    const std::vector<signed char> bits(1, 0);  // cells 0 to 7 of a 4 x 3 grid
    Searcher s(bits, 4, 3);
    // Cell (3,1) is number 7, the last one the byte covers; (0,2) is number 8, the first without a
    // bit.
    EXPECT_FALSE(s->isBlocked(3, 1));
    EXPECT_TRUE(s->isBlocked(0, 2));
    qorPath out;
    EXPECT_FALSE(s->getShortestPath(Cell(0, 0), Cell(1, 2), out));
}

TEST(qorAStarTest, LongStraightRowKeepsItsCost) {
    const std::vector<signed char> bits(1200 * 3 / 8, 0);
    Searcher s(bits, 1200, 3);
    qorPath out;
    ASSERT_TRUE(s->getShortestPath(Cell(0, 1), Cell(1199, 1), out));
    ASSERT_EQ(out.size(), 1200u);
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(out[i].x, static_cast<short>(i));
        ASSERT_EQ(out[i].y, 1);
    }
    // 1199 straight steps of 32 make 38368, which is more than a 16-bit short can hold, so costs
    // need a wider type than coordinates.
    EXPECT_EQ(pathCost(out), 38368);
}

// ---- references ------------------------------------------------------------------------

// Cheapest cost over the same eight-neighbour steps; -1 when unreachable.
int dijkstra(const std::vector<std::string>& grid, Cell start, Cell goal) {
    const int w = static_cast<int>(grid[0].size());
    const int h = static_cast<int>(grid.size());
    // -1 marks a cell that is not settled yet, and is also the answer for a goal that never gets
    // settled.
    std::vector<int> best(static_cast<size_t>(w * h), -1);
    typedef std::pair<int, int> Entry;  // cost, index
    // std::greater turns the queue into a min-heap, and the cost comes first in the pair so that
    // it decides the order.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry> > open;
    open.push(Entry(0, start.y * w + start.x));
    while (!open.empty()) {
        const Entry e = open.top();
        open.pop();
        // A cell can be queued several times before it is settled. Its first pop carries the least
        // cost, and later ones are skipped here.
        if (best[static_cast<size_t>(e.second)] >= 0) continue;
        best[static_cast<size_t>(e.second)] = e.first;
        const int x = e.second % w;
        const int y = e.second / w;
        for (int ny = y - 1; ny <= y + 1; ++ny) {
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || (nx == x && ny == y)) continue;
                // Only cells being entered are tested, so a blocked start is still expanded, as in
                // the searcher.
                if (grid[static_cast<size_t>(ny)][static_cast<size_t>(nx)] == '#') continue;
                if (best[static_cast<size_t>(ny * w + nx)] >= 0) continue;
                open.push(Entry(e.first + (nx != x && ny != y ? 42 : 32), ny * w + nx));
            }
        }
    }
    return best[static_cast<size_t>(goal.y * w + goal.x)];
}

// The search written with linked open and closed lists, exactly as its rules
// read: pushes at the front, the first strictly smallest sum from the front,
// neighbours row by row, a cheaper closed node reopened at the front.
bool listSearch(const std::vector<std::string>& grid, Cell start, Cell goal, qorPath& out) {
    struct Node {
        int cost = 0, estimate = 0;
        Cell position, parent;
    };
    const int w = static_cast<int>(grid[0].size());
    const int h = static_cast<int>(grid.size());
    std::vector<Node> nodes(static_cast<size_t>(w * h));
    for (int i = 0; i < w * h; ++i) nodes[static_cast<size_t>(i)].position = Cell(static_cast<short>(i % w), static_cast<short>(i / w));
    std::list<Node*> open, closed;
    Node* first = &nodes[static_cast<size_t>(start.y * w + start.x)];
    first->estimate = qorAStar::getDis(start, goal);
    // The start is its own parent. This ends the walk back at once when start and goal are the
    // same cell, and gives that cell twice.
    first->parent = start;
    open.push_front(first);
    auto in = [](std::list<Node*>& l, Node* n) { return std::find(l.begin(), l.end(), n) != l.end(); };
    while (!open.empty()) {
        auto bestIt = open.end();
        int bestSum = 0x40000000;
        for (auto it = open.begin(); it != open.end(); ++it) {
            // The strict comparison keeps the first of equal sums. As pushes go to the front, the
            // node pushed last wins a tie; using <= here would pick other paths of the same cost.
            if ((*it)->cost + (*it)->estimate < bestSum) {
                bestSum = (*it)->cost + (*it)->estimate;
                bestIt = it;
            }
        }
        if (bestIt == open.end()) return false;
        Node* node = *bestIt;
        open.erase(bestIt);
        if (node->position.x == goal.x && node->position.y == goal.y) {
            qorPath path;
            const Node* n = node;
            path.insert(path.begin(), n->position);
            // Stops at the node whose parent is the start; the start itself is put in front after
            // the loop.
            while (!(n->parent.x == start.x && n->parent.y == start.y)) {
                n = &nodes[static_cast<size_t>(n->parent.y * w + n->parent.x)];
                path.insert(path.begin(), n->position);
            }
            path.insert(path.begin(), start);
            out = path;
            return true;
        }
        const int x = node->position.x, y = node->position.y;
        // The row by row order decides which neighbour ends up nearest the front, and so how ties
        // fall. Changing it changes the expected paths.
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny) {
            for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx) {
                if ((nx == x && ny == y) || grid[static_cast<size_t>(ny)][static_cast<size_t>(nx)] == '#') continue;
                Node* next = &nodes[static_cast<size_t>(ny * w + nx)];
                // An estimate of 0 stands for not computed yet. The goal's real estimate is 0 as
                // well, so it is merely computed again.
                if (next->estimate == 0) next->estimate = qorAStar::getDis(next->position, goal);
                const int newCost = node->cost + qorAStar::getDis(next->position, node->position);
                if (in(open, next)) {
                    // At equal cost the node keeps its earlier parent and its place in the list.
                    if (newCost < next->cost) {
                        next->cost = newCost;
                        next->parent = node->position;
                    }
                } else if (in(closed, next)) {
                    if (newCost < next->cost) {
                        next->cost = newCost;
                        closed.remove(next);
                        next->parent = node->position;
                        open.push_front(next);
                    }
                } else {
                    next->parent = node->position;
                    next->cost = newCost;
                    open.push_front(next);
                }
            }
        }
        closed.push_front(node);
    }
    return false;
}

TEST(qorAStarTest, RandomGridsMatchDijkstraAndTheListRules) {
    // A fixed seed repeats the same grids in every run, so a reported round number can be
    // reproduced.
    std::mt19937 random(20261227);
    int found = 0;
    for (int round = 0; round < 400; ++round) {
        const int w = 2 + static_cast<int>(random() % 14);
        const int h = 2 + static_cast<int>(random() % 14);
        const int blockedPercent = static_cast<int>(random() % 45);
        std::vector<std::string> grid(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
        for (std::string& row : grid) {
            for (char& c : row) c = static_cast<int>(random() % 100) < blockedPercent ? '#' : '.';
        }
        const Cell start(static_cast<short>(random() % w), static_cast<short>(random() % h));
        const Cell goal(static_cast<short>(random() % w), static_cast<short>(random() % h));
        Searcher s(grid);
        qorPath path, expected;
        const bool ok = s->getShortestPath(start, goal, path);
        const bool expectedOk = listSearch(grid, start, goal, expected);
        const bool same = start.x == goal.x && start.y == goal.y;
        const bool goalBlocked = grid[static_cast<size_t>(goal.y)][static_cast<size_t>(goal.x)] == '#';
        // Both shortcuts spell out rules that dijkstra would answer alike: a start that is the
        // goal costs 0 even when blocked, and any other blocked goal is never entered.
        const int best = same ? 0 : goalBlocked ? -1 : dijkstra(grid, start, goal);
        ASSERT_EQ(ok, best >= 0) << "round " << round;
        ASSERT_EQ(ok, expectedOk) << "round " << round;
        if (!ok) continue;
        ++found;
        ASSERT_EQ(pathCost(path), best) << "round " << round;
        // Equal cost alone would accept any of several cheapest paths; this also pins the
        // tie-breaks.
        ASSERT_EQ(text(path), text(expected)) << "round " << round;
        // A second search on the same searcher gives the same path.
        qorPath again;
        ASSERT_TRUE(s->getShortestPath(start, goal, again));
        ASSERT_EQ(text(again), text(path));
    }
    // Rounds without a path skip the cost and path checks, so more than half of the 400 must find
    // one for the test to mean anything.
    EXPECT_GT(found, 200);
}

}  // namespace
