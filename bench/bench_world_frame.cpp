// One frame of the world: the map scene of a 40 x 30 tile map entered with
// 100 other players (from their players' records, in the three jobs'
// figures with name plates and shadows) walking their rounds around the
// role, the heads-up layer with its chat button, and the chat layer open
// with one chat message handed to it; the loopback game server connected;
// frames stepped on the engine clock, 1/60 s each. As the host does for a
// frame it does not save, the frame is drawn (every draw call made and
// logged) but not rasterised: the time is the game's own work per frame in
// main-thread CPU, read against the frame budget of 16.7 ms (goal: under
// 5 %). Beside it the same frame rasterised, for comparison, in CPU over all
// threads (rasterising spreads over them). The second argument is the number
// of other players on the map: the goal is a cost per player at 2,000 at most
// 1.5 x the cost at 100 (BM_CostPerPlayerGrowth, from the medians).
//
// Each case runs in a process of its own, forked from the runner, so its
// figures are its own: the resident memory, read once the world is entered
// (goal: under 150 MB), is what that case's world holds. One run of a case is
// kWarmFrames frames, then kTimedFrames timed ones; the time column (manual)
// and frame_ms are both that CPU clock per frame. --benchmark_repetitions=7
// gives medians of seven.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "support/BenchGameLink.h"
#include "support/BenchProcess.h"
#include "support/BenchWorld.h"
#include "support/BenchWorldFrame.h"
#include "support/CpuTime.h"

namespace {

const double kBudgetMs = 1000.0 / 60;
const int kWarmFrames = 30;
const int kTimedFrames = 240;
const int kGiveUpMs = 300000;

// What one run holds: the loopback game server connected, the renderer's
// raster switch as the run wants it; let go of in the order of play ending.
class WorldRun {
  public:
    explicit WorldRun(bool raster) { engine::Renderer::instance().setRasterEnabled(raster); }
    ~WorldRun() {
        benchworld::leaveMapScene();
        engine::Renderer::instance().setRasterEnabled(true);
    }
    bool connected() const { return m_link.connected(); }

    WorldRun(const WorldRun&) = delete;
    WorldRun& operator=(const WorldRun&) = delete;

  private:
    benchworld::GameLink m_link;
};

// In the case's own process: "ran FRAME_MS RSS_MB WALKING DRAWS" or "failed REASON".
std::string runCase(bool raster, int players) {
    benchworld::WorldFrame::setUp();
    // The scene's requests go to the loopback game server, as in play.
    WorldRun run(raster);
    if (!run.connected()) return "failed no connection to the loopback game server\n";
    benchworld::openGameScreens();
    benchworld::WorldFrame world(players);
    if (!world.failure().empty()) return "failed " + world.failure() + "\n";
    const double residentMb = static_cast<double>(benchworld::residentBytes()) / (1024.0 * 1024.0);
    for (int i = 0; i < kWarmFrames; ++i) world.step();
    const engine::Renderer& renderer = engine::Renderer::instance();
    long walkingFrames = 0;
    long draws = 0;
    auto clock = [raster] { return raster ? benchworld::processCpuMillis() : benchworld::threadCpuMillis(); };
    const double start = clock();
    for (int i = 0; i < kTimedFrames; ++i) {
        world.step();
        draws += static_cast<long>(renderer.drawLog().size());
        walkingFrames += world.walking();
    }
    const double frameMs = (clock() - start) / kTimedFrames;
    char said[128];
    std::snprintf(said, sizeof said, "ran %.5f %.3f %.2f %.2f\n", frameMs, residentMb,
                  static_cast<double>(walkingFrames) / kTimedFrames, static_cast<double>(draws) / kTimedFrames);
    return said;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The not rasterised runs' cost per player in µs, by the number of players.
std::map<int, std::vector<double>>& perPlayer() {
    static std::map<int, std::vector<double>> s_perPlayer;
    return s_perPlayer;
}

// state.range(0): 1 rasterises every frame, 0 (the host's default) does not; state.range(1): the
// other players on the map.
void BM_WorldFrame(benchmark::State& state) {
    const bool raster = state.range(0) != 0;
    const int players = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const std::string said =
            benchworld::answerFromOwnProcess([raster, players] { return runCase(raster, players); }, kGiveUpMs);
        double frameMs = 0, residentMb = 0, walking = 0, draws = 0;
        if (std::sscanf(said.c_str(), "ran %lf %lf %lf %lf", &frameMs, &residentMb, &walking, &draws) != 4) {
            state.SkipWithError(said.substr(0, said.find('\n')).c_str());
            break;
        }
        state.SetIterationTime(frameMs / 1000);
        state.counters["frame_ms"] = frameMs;
        state.counters["budget_%"] = 100.0 * frameMs / kBudgetMs;
        state.counters["rss_MB"] = residentMb;
        state.counters["walking"] = walking;
        state.counters["draws"] = draws;
        state.counters["us_per_player"] = 1000.0 * frameMs / players;
        if (!raster) perPlayer()[players].push_back(1000.0 * frameMs / players);
    }
}
BENCHMARK(BM_WorldFrame)
    ->ArgNames({"raster", "players"})
    ->Args({0, 100})
    ->Args({0, 500})
    ->Args({0, 1000})
    ->Args({0, 2000})
    ->Args({1, 100})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

// The cost per player at 2,000 players over the cost at 100, from the medians so far.
void BM_CostPerPlayerGrowth(benchmark::State& state) {
    const auto few = perPlayer().find(100), many = perPlayer().find(2000);
    if (few == perPlayer().end() || many == perPlayer().end()) {
        state.SkipWithError("the 100 and 2,000 player cases have not run");
        return;
    }
    const double fewUs = median(few->second), manyUs = median(many->second);
    for (auto _ : state) state.SetIterationTime(manyUs / 1e6);
    state.counters["us_per_player_100"] = fewUs;
    state.counters["us_per_player_2000"] = manyUs;
    state.counters["growth"] = fewUs > 0 ? manyUs / fewUs : 0;
}
BENCHMARK(BM_CostPerPlayerGrowth)->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
