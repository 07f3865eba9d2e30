// The bag screen "xpBeiBao" with 120 items in the bag and four mercenaries:
// opening it by its name through its first frame, and one frame of the open
// screen drawn without rasterising (the game's own work per frame), beside
// one frame of an empty screen drawn the same way, and last, in the same run, the
// world frame of bench_world_frame drawn the same way. The goals: opening under
// 16.7 ms, and the open bag adding under 10 % of a world frame (bag_added_%: the
// open bag's frame less the empty screen's, against the world frame; main-thread CPU time).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "support/BenchWorld.h"
#include "support/BenchWorldFrame.h"
#include "support/CpuTime.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/guide/xpGuideManagement.h"

namespace {

const char* const kBagName = "xpBeiBao";
const char* const kEmptyName = "BenchEmptyScreen";
const int kItems = 120;
const int kMercenaries = 4;
// The mean frames of the open bag and of the empty screen, in ms, for the world frame's
// comparison.
double g_dBagFrameMs = 0;
double g_dEmptyFrameMs = 0;

// The mean main-thread CPU time of a frame since start (threadCpuMillis()), whatever else the
// machine runs.
double meanMs(double start, benchmark::State& state) {
    const double elapsed = benchworld::threadCpuMillis() - start;
    return state.iterations() > 0 ? elapsed / static_cast<double>(state.iterations()) : 0;
}

class EmptyScreen : public qorUiScreenLayer {
  public:
    static EmptyScreen* create() { return qorNewInitedLayer<EmptyScreen>(); }
    EmptyScreen() : qorUiScreenLayer(false) {}
};

// The role with a full bag of stacks and four mercenaries, the tutorial closed.
void stockRole() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_nBagCapacity = kItems;
    engine::Array* bag = engine::Array::create();
    for (int i = 0; i < kItems; ++i) {
        records::ItemRecord record;
        record.makeId = 1000 + i;
        record.itemId = 5000 + i;
        record.count = static_cast<int>(i % 5 + 1);
        records::RecordStream in(record.rows());
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        if (item->load(in.get())) bag->addObject(item);
    }
    role->setBagItemList(bag);
    benchworld::giveMercenaries(kMercenaries);
    xpGuideManagement::sharedXpGuideManagement()->closeGuide(true);
}

qorGameMgr* setUp() {
    benchworld::setUpEngine();
    // The resource manager ready as in the game: without it every icon the bag asks for would
    // wait in its queue for good, and each close would walk the whole queue. The mercenaries'
    // figure lies in the cache, as after its first download: offline, its download would fail
    // until the reconnect prompt is answered, and meanwhile every opening would leave its
    // requests waiting, each frame walking them.
    static const bool s_bResources = [] {
        benchworld::writeMercenaryFigure();
        benchworld::startResourcesOffline();
        return true;
    }();
    (void)s_bResources;
    qorGameMgr* manager = benchworld::openGameScreens();
    manager->registerLayerCreateFunc(kEmptyName, &qorCreateLayer<EmptyScreen>);
    stockRole();
    return manager;
}

void tearDown() {
    TOVRA::Role::shareRole()->m_pMercenaries->removeAllObjects();
    TOVRA::Role::shareRole()->setBagItemList(engine::Array::create());
    xpGuideManagement::sharedXpGuideManagement()->closeGuide(false);
    benchworld::closeGameScreens();
}

void BM_OpenBagThroughItsFirstFrame(benchmark::State& state) {
    qorGameMgr* manager = setUp();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        manager->pushLayerAtOnce(kBagName, 0, false);
        director->stepFrame(benchworld::kFrameSeconds);
        state.PauseTiming();
        if (manager->getLayer(kBagName) == nullptr) {
            state.SkipWithError("the bag did not open");
            break;
        }
        manager->popLayerAtOnce(kBagName, false);
        director->stepFrame(benchworld::kFrameSeconds);
        state.ResumeTiming();
    }
    tearDown();
}
BENCHMARK(BM_OpenBagThroughItsFirstFrame)->Unit(benchmark::kMicrosecond);

// One frame while the screen is open, drawn but not rasterised.
void openFrame(benchmark::State& state, const char* name, double& frameMs) {
    qorGameMgr* manager = setUp();
    engine::Director* director = engine::Director::getInstance();
    manager->pushLayerAtOnce(name, 0, false);
    benchworld::stepFrames(30);
    if (manager->getLayer(name) == nullptr) state.SkipWithError("the screen did not open");
    engine::Renderer::instance().setRasterEnabled(false);
    const engine::Renderer& renderer = engine::Renderer::instance();
    long draws = 0;
    const double start = benchworld::threadCpuMillis();
    for (auto _ : state) {
        director->stepFrame(benchworld::kFrameSeconds);
        draws += static_cast<long>(renderer.drawLog().size());
    }
    frameMs = meanMs(start, state);
    state.counters["frame_ms"] = frameMs;
    state.counters["draws"] =
        state.iterations() > 0 ? static_cast<double>(draws) / static_cast<double>(state.iterations()) : 0;
    engine::Renderer::instance().setRasterEnabled(true);
    tearDown();
}

void BM_OpenBagFrame(benchmark::State& state) {
    openFrame(state, kBagName, g_dBagFrameMs);
}
BENCHMARK(BM_OpenBagFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyScreenFrame(benchmark::State& state) {
    openFrame(state, kEmptyName, g_dEmptyFrameMs);
}
BENCHMARK(BM_EmptyScreenFrame)->Unit(benchmark::kMicrosecond);

// Last: the world frame, not rasterised, without the loopback game server (the frame's own
// work does not wait for it).
void BM_WorldFrame(benchmark::State& state) {
    benchworld::WorldFrame::setUp();
    benchworld::openGameScreens();
    {
        benchworld::WorldFrame world;
        if (!world.failure().empty()) {
            state.SkipWithError(world.failure().c_str());
        } else {
            engine::Renderer::instance().setRasterEnabled(false);
            const double start = benchworld::threadCpuMillis();
            for (auto _ : state) world.step();
            const double frameMs = meanMs(start, state);
            engine::Renderer::instance().setRasterEnabled(true);
            state.counters["frame_ms"] = frameMs;
            if (frameMs > 0 && g_dBagFrameMs > 0) {
                state.counters["bag_added_%"] = 100.0 * (g_dBagFrameMs - g_dEmptyFrameMs) / frameMs;
            }
        }
    }
    benchworld::leaveMapScene();
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
