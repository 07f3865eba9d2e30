// Paths in map pixels: the moved target of a blocked cell, the ring order,
// searches that find nothing, and the straight line of cells.
#include <string>
#include <vector>

#include "qor/sptMap/SptMapFixture.h"

namespace sptmaptest {
namespace {

// A map of 32-pixel tiles, one passability cell each, '#' blocked.
MapDescription gridMap(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and the others must not be
    // shorter.
    const int w = static_cast<int>(rows[0].size());
    const int h = static_cast<int>(rows.size());
    MapDescription map = plainMap(w, h, 1);
    map.tileWidth = 32;
    map.tileHeight = 32;
    std::vector<std::pair<int, int> > blocked;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A 32-pixel cell spans two file cells each way, so x and y are doubled. Marking its
            // top left quarter is enough to block it: '#' at (2, 1) sets file cell (4, 2).
            if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') blocked.push_back({2 * x, 2 * y});
        }
    }
    map.passability = passabilityBits(2 * w, 2 * h, blocked);
    return map;
}

std::string text(const qorPath& path) {
    std::string out;
    for (const qorPoint2D<short>& c : path) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return out;
}

class SptMapPathTest : public SptMapFixture {
  protected:
    qorSptMap* mapOf(const std::vector<std::string>& rows) {
        qorSptMap* map = load(gridMap(rows));
        // pathFind yields an empty path until pathInit has run, so tests that want a path load
        // their map through here.
        if (map != nullptr) map->pathInit();
        return map;
    }
};

TEST_F(SptMapPathTest, PixelPathsKeepTheExactEnds) {
    struct Case {
        const char* what;
        std::vector<std::string> grid;
        int sx, sy, tx, ty;
        const char* path;
        const char* cells;
    };
    // The first point is the start pixel as given, and points between are the top left corners of
    // their cells: (1,1) becomes (32,32). The last point is the target pixel itself, unless the
    // target was blocked or outside; then it is the corner of the cell chosen instead, as 500 ends
    // at 64.
    const Case cases[] = {
        {"open ground", {"...", "...", "..."}, 5, 7, 70, 90, "(5,7)(32,32)(70,90)", "(0,0)(1,1)(2,2)"},
        {"start equals goal", {"...", "...", "..."}, 40, 41, 60, 50, "(40,41)(60,50)", "(1,1)(1,1)"},
        // Ring 1 holds (2, 3) and (3, 2) at one sum: the bottom row comes before the right column.
        {"tie in ring order", {"....", "####", "###.", "##.#"}, 70, 70, 80, 80, "(70,70)(64,96)", "(2,2)(2,3)"},
        {"negative pixels fall in cell 0", {"..", ".."}, -31, -1, 40, 40, "(-31,-1)(40,40)", "(0,0)(1,1)"},
        {"target outside the grid", {"...", "..."}, 0, 0, 500, 10, "(0,0)(32,0)(64,0)", "(0,0)(1,0)(2,0)"},
    };
    for (const Case& c : cases) {
        qorSptMap* map = mapOf(c.grid);
        ASSERT_NE(map, nullptr) << c.what;
        qorPath out;
        map->pathFind(c.sx, c.sy, c.tx, c.ty, out);
        EXPECT_EQ(text(out), c.path) << c.what;
        EXPECT_EQ(text(map->getLastPath()), c.cells) << c.what;
    }
}

TEST_F(SptMapPathTest, BlockedTargetMovesToTheTopLeftOfItsOnlyPassableNeighbour) {
    // Pixel (72, 70) lies in blocked cell (2, 2). Of the eight cells around it only (3, 2) is
    // free, so the choice does not depend on the ring order.
    qorSptMap* map = mapOf({".....", ".###.", ".##..", ".###."});
    ASSERT_NE(map, nullptr);
    qorPath out;
    map->pathFind(0, 0, 72, 70, out);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(text({out.front(), out.back()}), "(0,0)(96,64)");
    EXPECT_EQ(text({map->getLastPath().back()}), "(3,2)");
    // pathFindRound answers in cells, unlike pathFind, whose points are pixels: (3,2) here is the
    // (96,64) above.
    const qorPoint2D<short> moved = map->pathFindRound(0, 0, 72, 70);
    EXPECT_EQ(text({moved}), "(3,2)");
}

TEST_F(SptMapPathTest, NoPathGivesAnEmptyPathAndReturns) {
    struct Case {
        const char* what;
        std::vector<std::string> grid;
        int sx, sy, tx, ty;
    };
    // In the walled-off case the goal, cell (2, 2), is itself free, so the target is not moved and
    // the search has to run out of cells. A start of -40 falls in cell -1, outside the grid, while
    // -31 would still count as cell 0.
    const Case cases[] = {
        {"walled-off goal", {".....", ".###.", ".#.#.", ".###.", "....."}, 0, 0, 80, 80},
        {"all blocked", {"###", "###", "###"}, 0, 0, 64, 64},
        {"all blocked, target far outside", {"##", "##"}, 0, 0, 32000, -32000},
        {"start outside", {"...", "..."}, -40, 0, 64, 0},
        {"start far outside", {"...", "..."}, 5000, 5000, 64, 0},
    };
    for (const Case& c : cases) {
        qorSptMap* map = mapOf(c.grid);
        ASSERT_NE(map, nullptr) << c.what;
        // Starts with a point in it, so an empty result shows that the search clears what the
        // caller passed in.
        qorPath out{qorPoint2D<short>(1, 1)};
        map->pathFind(0, 0, 0, 0, out);  // leaves a last path behind
        map->pathFind(c.sx, c.sy, c.tx, c.ty, out);
        EXPECT_TRUE(out.empty()) << c.what;
        EXPECT_TRUE(map->getLastPath().empty()) << c.what;
    }
}

TEST_F(SptMapPathTest, WithoutTheSearcherThereIsNoPath) {
    // Loaded directly and not through mapOf, so pathInit has not run.
    qorSptMap* map = load(gridMap({"...", "..."}));
    ASSERT_NE(map, nullptr);
    qorPath out;
    map->pathFind(0, 0, 64, 32, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(SptMapPathTest, StraightLineStopsBeforeTheFirstBlockedCell) {
    qorSptMap* map = mapOf({"......", "....#.", "......", "......"});
    ASSERT_NE(map, nullptr);
    struct Case {
        int sx, sy, tx, ty;
        int x, y;
    };
    // Starts and targets are pixels, results are cells. The line takes one cell per column and
    // rounds the row: going 2 down over 5 columns, the rows are 0.4, 0.8, 1.2, 1.6 and 2, rounded
    // to 0, 1, 1, 2, 2. At column 4 it is in row 2 and passes below the blocked cell (4, 1).
    const Case cases[] = {
        {0, 0, 5 * 32, 0, 5, 0},        // clear row to the end
        {0, 32, 5 * 32, 32, 3, 1},      // stops before (4, 1)
        {0, 0, 5 * 32, 32, 3, 1},       // (0,0) (1,0) (2,0) (3,1), then (4,1) is blocked
        {0, 0, 5 * 32, 2 * 32, 5, 2},   // (0,0) (1,0) (2,1) (3,1) (4,2) (5,2) miss it
        {4 * 32, 32, 0, 0, 4, 1},       // a blocked start is the result
        {0, 3 * 32, 0, 0, 0, 0},        // along y
    };
    for (const Case& c : cases) {
        const qorPoint2D<short> got = map->pathFindLine(c.sx, c.sy, c.tx, c.ty);
        EXPECT_EQ(got.x, c.x) << c.sx << "," << c.sy << " -> " << c.tx << "," << c.ty;
        EXPECT_EQ(got.y, c.y) << c.sx << "," << c.sy << " -> " << c.tx << "," << c.ty;
    }
}

}  // namespace
}  // namespace sptmaptest
