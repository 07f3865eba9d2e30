// One frame of the world: the map scene of a 40 x 30 tile map entered with
// 100 other players (from their players' records, in the three jobs'
// figures with name plates and shadows) walking their rounds around the
// role, the heads-up layer with its chat button, and the chat layer open
// with one chat message handed to it; the loopback game server connected;
// frames stepped on the engine clock, 1/60 s each. As the host does for a
// frame it does not save, the frame is drawn (every draw call made and
// logged) but not rasterised: the time (main-thread CPU) is the game's own work per frame,
// read against the frame budget of 16.7 ms (goal: under 5 %). The resident
// memory is read once the world is entered (goal: under 150 MB). Beside it
// the same frame rasterised, for comparison. The second argument is the number
// of other players on the map: the cost per player stays about the same from
// 100 to 2,000 (the running actions and the depth sort are linear).
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "support/BenchGameLink.h"
#include "support/BenchWorld.h"
#include "support/BenchWorldFrame.h"
#include "support/CpuTime.h"

namespace {

const double kBudgetMs = 1000.0 / 60;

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

// state.range(0): 1 rasterises every frame, 0 (the host's default) does not; state.range(1): the
// other players on the map.
void BM_WorldFrame(benchmark::State& state) {
    const int players = static_cast<int>(state.range(1));
    benchworld::WorldFrame::setUp();
    // The scene's requests go to the loopback game server, as in play.
    WorldRun run(state.range(0) != 0);
    if (!run.connected()) {
        state.SkipWithError("no connection to the loopback game server");
        return;
    }
    benchworld::openGameScreens();
    benchworld::WorldFrame world(players);
    if (!world.failure().empty()) {
        state.SkipWithError(world.failure().c_str());
        return;
    }
    const double residentMb = static_cast<double>(benchworld::residentBytes()) / (1024.0 * 1024.0);

    const engine::Renderer& renderer = engine::Renderer::instance();
    long walkingFrames = 0;
    long draws = 0;
    // The frame's CPU time: the main thread's, or the process's when rasterising spreads over
    // its threads.
    const bool raster = state.range(0) != 0;
    const double start = raster ? benchworld::processCpuMillis() : benchworld::threadCpuMillis();
    for (auto _ : state) {
        world.step();
        draws += static_cast<long>(renderer.drawLog().size());
        walkingFrames += world.walking();
    }
    const double elapsedMs =
        (raster ? benchworld::processCpuMillis() : benchworld::threadCpuMillis()) - start;
    const double frames = static_cast<double>(state.iterations());
    const double frameMs = frames > 0 ? elapsedMs / frames : 0;
    state.counters["frame_ms"] = frameMs;
    state.counters["budget_%"] = 100.0 * frameMs / kBudgetMs;
    state.counters["rss_MB"] = residentMb;
    state.counters["walking"] = frames > 0 ? static_cast<double>(walkingFrames) / frames : 0;
    state.counters["draws"] = frames > 0 ? static_cast<double>(draws) / frames : 0;
    state.counters["us_per_player"] = 1000.0 * frameMs / players;
    state.SetItemsProcessed(state.iterations() * players);
}
BENCHMARK(BM_WorldFrame)
    ->ArgNames({"raster", "players"})
    ->Args({0, 100})
    ->Args({0, 500})
    ->Args({0, 1000})
    ->Args({0, 2000})
    ->Args({1, 100})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
