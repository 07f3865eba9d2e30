// The first opening of every registered screen, by its name, on a role in the
// town (the map scene with the heads-up and chat layers): before each one the
// picture cache and the font's glyphs are dropped, so the opening decodes its
// pictures and draws its glyphs as the first time in play. The figure is the
// main-thread CPU time of the push and the frame that follows it, one counter
// per screen (in ms), the worst as worst_ms, and the count over half a frame
// (8.35 ms) as over_half_frame. A screen that does not open from its name
// alone is counted in not_opened.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/label/FontFace.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/texture/Textures.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorScreenRegistry.h"
#include "support/BenchWorld.h"
#include "support/BenchWorldFrame.h"
#include "support/CpuTime.h"

namespace {

const double kHalfFrameMs = 1000.0 / 60 / 2;

void coldCaches() {
    engine::Textures::getInstance().removeAllTextures();
    engine::FontFace::setFontFile(engine::FontFace::fontFile());
}

void BM_FirstOpenings(benchmark::State& state) {
    benchworld::WorldFrame::setUp();
    qorGameMgr* manager = benchworld::openGameScreens();
    {
        benchworld::WorldFrame town(0);
        if (!town.failure().empty()) {
            state.SkipWithError(town.failure().c_str());
            benchworld::leaveMapScene();
            return;
        }
        engine::Renderer::instance().setRasterEnabled(false);
        engine::Director* director = engine::Director::getInstance();
        for (auto _ : state) {
            double worst = 0;
            std::string worstName;
            int over = 0;
            int notOpened = 0;
            for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
                if (manager->getLayer(screen.name) != nullptr) continue;  // open with the town
                coldCaches();
                const double start = benchworld::threadCpuMillis();
                manager->pushLayerAtOnce(screen.name, 0, false);
                director->stepFrame(benchworld::kFrameSeconds);
                const double ms = benchworld::threadCpuMillis() - start;
                if (manager->getLayer(screen.name) == nullptr) {
                    ++notOpened;
                } else {
                    state.counters[screen.name] = ms;
                    if (ms > worst) {
                        worst = ms;
                        worstName = screen.name;
                    }
                    if (ms > kHalfFrameMs) ++over;
                    manager->popLayerAtOnce(screen.name, false);
                }
                // Whatever the screen opened on its way goes too, and the town settles.
                benchworld::stepFrames(5);
            }
            state.counters["worst_ms"] = worst;
            state.counters["over_half_frame"] = over;
            state.counters["not_opened"] = notOpened;
            std::fprintf(stderr, "the slowest first opening: %s, %.1f ms\n", worstName.c_str(), worst);
        }
        engine::Renderer::instance().setRasterEnabled(true);
    }
    benchworld::leaveMapScene();
}
BENCHMARK(BM_FirstOpenings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
