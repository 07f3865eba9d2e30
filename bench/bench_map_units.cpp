// One frame of map units: 500 units walking way-point paths (their step
// walks the path, then the body animation is chosen), beside 500 standing
// units, each stepped with doCycle; a unit's cost is the time over 500.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "gameunit/BaseUnit.h"
#include "qor/sptMap/qorCryptFileData.h"

namespace {

// Sets both how many units are built and the divisor behind per_unit, so the reported cost stays
// per unit when the count changes.
const int kUnits = 500;

class WalkingUnit : public TOVRA::BaseUnit {
  public:
    explicit WalkingUnit(int i) {
        m_cClassType = kOtherPlayer;
        // Lays the units out in rows of 40, 16 apart: unit 41 gets (16, 16) and the last one, 499,
        // gets (304, 192).
        setPosition(short(16 * (i % 40)), short(16 * (i / 40)), engine::Size(16, 16));
        setIwcoFullPath("animate/sword/sword.ani");
        createAnimatePlayer();
        m_bActive = true;
    }
    // Walks only in the way-point state, so a unit that was given no path skips the walking step.
    void cycle() override {
        if (getState() == kWayPoint) goWithWayPoint();
    }
};

struct Units {
    std::vector<WalkingUnit*> vUnits;

    explicit Units(bool bWalking) {
        engine::Clock::getInstance().useManualTime();
        engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
        qorCryptFileData::installTextureLoader();
        // Every Units reseeds with the same number, so both benchmarks start from the same random
        // sequence.
        engine::random::srand48(5);
        for (int i = 0; i < kUnits; ++i) {
            auto* pUnit = new WalkingUnit(i);
            if (bWalking) {
                // A patrol of three points turning back at the ends.
                pUnit->setWayPointMode(1);
                pUnit->addWayPoint(short(pUnit->getPixelX() + 60), pUnit->getPixelY());
                pUnit->addWayPointDirectly(short(pUnit->getPixelX() + 60), short(pUnit->getPixelY() + 40));
            }
            vUnits.push_back(pUnit);
        }
        // Clears what building the units left in the pool before timing starts. The units survive,
        // held by the reference from new that the destructor gives back.
        engine::PoolManager::drainMainPool();
    }
    ~Units() {
        for (WalkingUnit* pUnit : vUnits) pUnit->release();
        engine::PoolManager::drainMainPool();
    }
};

void runFrames(benchmark::State& state, bool bWalking) {
    Units tUnits(bWalking);
    for (auto _ : state) {
        for (WalkingUnit* pUnit : tUnits.vUnits) pUnit->doCycle();
        benchmark::DoNotOptimize(tUnits.vUnits.front()->getPixelX());
    }
    // The rate is units per second, and inverting it gives seconds per unit: a frame of 1 ms over
    // 500 units shows as 2 microseconds.
    state.counters["per_unit"] =
        benchmark::Counter(double(kUnits) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameOf500WalkingUnits(benchmark::State& state) {
    runFrames(state, true);
}
void BM_FrameOf500StandingUnits(benchmark::State& state) {
    runFrames(state, false);
}

}  // namespace

BENCHMARK(BM_FrameOf500WalkingUnits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOf500StandingUnits)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
