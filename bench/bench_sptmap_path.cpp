// Corner-to-corner path search on the passability grid of a 100 x 100 tile
// map of 64-pixel tiles (200 x 200 cells of 32 pixels) with scattered
// obstacles: the map's searcher, the map's pixel path on top of it, and a
// textbook binary-heap A* over the same grid and step costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "qor/sptMap/qorAStar.h"
#include "qor/sptMap/qorSptMap.h"
#include "support/sptMap/MapFileWriter.h"

namespace {

const int kTiles = 100;
const int kCells = 2 * kTiles;  // 32-pixel cells a side

// Obstacles of one to three 32-pixel cells on about a fifth of the map,
// the two corners kept free.
std::vector<bool> obstacles() {
    std::vector<bool> blocked(static_cast<size_t>(kCells * kCells), false);
    // A fixed seed gives the same obstacles in every run, so times can be compared between runs.
    uint64_t state = 20261227;
    auto next = [&state]() {
        // The 64-bit product wraps round on purpose. The low bits of such a generator repeat after
        // short periods, so the shift keeps the top 31, which also fit an int without turning
        // negative.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    };
    // 4,000 strips of two cells on average cover 8,000 of the 40,000 cells, a fifth, before
    // overlaps and cut ends take a little off.
    for (int i = 0; i < kCells * kCells / 10; ++i) {
        const int x = static_cast<int>(next() % kCells);
        const int y = static_cast<int>(next() % kCells);
        const int len = 1 + static_cast<int>(next() % 3);
        const bool across = (next() & 1) != 0;
        for (int k = 0; k < len; ++k) {
            const int bx = across ? x + k : x;
            const int by = across ? y : y + k;
            // A strip that runs over the edge is cut short. Without the test on bx, a strip going
            // right from x 199 would carry on at the start of the next row.
            if (bx < kCells && by < kCells) blocked[static_cast<size_t>(by * kCells + bx)] = true;
        }
    }
    // These are the start and the goal of the searches. This has to come after the strips are
    // laid, as any of them may cover a corner.
    blocked[0] = false;
    blocked.back() = false;
    return blocked;
}

// The map file's 16-pixel grid: every 32-pixel obstacle blocks its four quarters.
qorSptMap* buildMap(const std::vector<bool>& blocked) {
    sptmaptest::MapDescription desc = sptmaptest::plainMap(kTiles, kTiles, 16);
    std::vector<std::pair<int, int> > quarters;
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            if (!blocked[static_cast<size_t>(y * kCells + x)]) continue;
            // The low bit of q picks the column and the high bit the row: cell (3, 5) gives (6,
            // 10), (7, 10), (6, 11) and (7, 11).
            for (int q = 0; q < 4; ++q) quarters.push_back({2 * x + (q & 1), 2 * y + (q >> 1)});
        }
    }
    desc.passability = sptmaptest::passabilityBits(2 * kCells, 2 * kCells, quarters);
    const std::string path = "/tmp/bench_sptmap_path.m";
    FILE* f = std::fopen(path.c_str(), "wb");
    const std::string file = sptmaptest::writeMapFile(desc, true);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    qorSptMap* map = qorSptMap::create(path.c_str());
    // Removed before the null test, so the file goes whether or not the map was made.
    std::remove(path.c_str());
    if (map == nullptr) std::abort();
    // The map is shared by all the benchmarks through the static fixture, so it needs a reference
    // of its own that outlasts any pool.
    map->retain();
    // Done once here, which keeps its cost out of the timed loops.
    map->pathInit();
    return map;
}

int octile(int ax, int ay, int bx, int by) {
    const int dx = std::abs(ax - bx) * 32;
    const int dy = std::abs(ay - by) * 32;
    const int m = dx < dy ? dx : dy;
    // The shifts take 22 off for every 32 in the shorter distance, so a diagonal cell costs 64 -
    // 16 - 8 + 2 = 42, the same as a diagonal step in the search. Three cells across and one down
    // give 128 - 22 = 106, or two straight steps and one diagonal. The estimate therefore never
    // exceeds the true cost, which the search needs to find the cheapest path.
    return dx + dy - (m >> 1) - (m >> 2) + (m >> 4);
}

// Textbook A*: g-values, a closed flag, a binary heap with duplicate entries.
int textbookAStar(const std::vector<bool>& blocked, int sx, int sy, int gx, int gy, std::vector<int>& g,
                  std::vector<char>& closed) {
    // Both buffers belong to the caller and are refilled for each search, so repeated searches
    // reuse their memory.
    g.assign(blocked.size(), 0x7FFFFFFF);
    closed.assign(blocked.size(), 0);
    typedef std::pair<int, int> Entry;  // f, index
    // std::greater puts the smallest f on top; equal f values are taken by the lower cell index.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry> > open;
    const int start = sy * kCells + sx;
    g[static_cast<size_t>(start)] = 0;
    open.push(Entry(octile(sx, sy, gx, gy), start));
    while (!open.empty()) {
        const int index = open.top().second;
        open.pop();
        // A cell whose cost improves is pushed again and its older entry stays in the heap. The
        // cheapest entry comes out first, so later ones for a closed cell are skipped.
        if (closed[static_cast<size_t>(index)]) continue;
        closed[static_cast<size_t>(index)] = 1;
        const int x = index % kCells;
        const int y = index / kCells;
        // The search ends when the goal is taken from the heap, not when it is first reached,
        // because until then a cheaper way to it may still be waiting.
        if (x == gx && y == gy) return g[static_cast<size_t>(index)];
        for (int ny = y - 1; ny <= y + 1; ++ny) {
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                if (nx < 0 || ny < 0 || nx >= kCells || ny >= kCells || (nx == x && ny == y)) continue;
                const int n = ny * kCells + nx;
                // Only the cell stepped into is tested, so a diagonal step may pass between two
                // blocked cells.
                if (blocked[static_cast<size_t>(n)] || closed[static_cast<size_t>(n)]) continue;
                const int cost = g[static_cast<size_t>(index)] + (nx != x && ny != y ? 42 : 32);
                if (cost < g[static_cast<size_t>(n)]) {
                    g[static_cast<size_t>(n)] = cost;
                    open.push(Entry(cost + octile(nx, ny, gx, gy), n));
                }
            }
        }
    }
    // The heap ran empty, so no path leads to the goal.
    return -1;
}

struct Fixture {
    Fixture() : blocked(obstacles()), map(buildMap(blocked)) {}
    // Must stay declared before map: members are initialised in the order of declaration, and
    // buildMap reads this grid.
    std::vector<bool> blocked;
    qorSptMap* map;
};

Fixture& fixture() {
    // Built on the first call. The benchmarks call fixture before their loops, so building the map
    // is not timed.
    static Fixture s_fixture;
    return s_fixture;
}

void BM_qorAStarCornerToCorner(benchmark::State& state) {
    qorAStar* searcher = fixture().map->getAStar();
    const qorPoint2D<short> start(0, 0);
    const qorPoint2D<short> goal(kCells - 1, kCells - 1);
    qorPath path;
    for (auto _ : state) {
        const bool found = searcher->getShortestPath(start, goal, path);
        benchmark::DoNotOptimize(found);
    }
    state.counters["points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_qorAStarCornerToCorner)->Unit(benchmark::kMicrosecond);

void BM_MapPathFindCornerToCorner(benchmark::State& state) {
    qorSptMap* map = fixture().map;
    qorPath path;
    for (auto _ : state) {
        // Pixels 5 and 6395 fall in cells 0 and 199 of 32 pixels, the same two corners the other
        // searches use.
        map->pathFind(5, 5, kTiles * 64 - 5, kTiles * 64 - 5, path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_MapPathFindCornerToCorner)->Unit(benchmark::kMicrosecond);

void BM_TextbookAStarCornerToCorner(benchmark::State& state) {
    const std::vector<bool>& blocked = fixture().blocked;
    std::vector<int> g;
    std::vector<char> closed;
    int cost = 0;
    for (auto _ : state) {
        cost = textbookAStar(blocked, 0, 0, kCells - 1, kCells - 1, g, closed);
        benchmark::DoNotOptimize(cost);
    }
    // The map's searcher runs once more, untimed, so its path can be priced against the textbook's
    // cost.
    qorPath path;
    fixture().map->getAStar()->getShortestPath(qorPoint2D<short>(0, 0), qorPoint2D<short>(kCells - 1, kCells - 1),
                                                path);
    int mapCost = 0;
    // Adds up the legs between neighbouring points. A path that is empty stays at 0, which differs
    // from the -1 of a failed textbook search, so same_cost is 1 only when both found a way at
    // equal cost.
    for (size_t i = 1; i < path.size(); ++i) mapCost += qorAStar::getDis(path[i - 1], path[i]);
    state.counters["cost"] = cost;
    state.counters["same_cost"] = cost == mapCost ? 1 : 0;
}
BENCHMARK(BM_TextbookAStarCornerToCorner)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
