// The first opening of every registered screen, opened by its name through the screen manager
// on a role in the town. Each opening runs in a process of its own, forked from the runner
// (which starts no engine itself), so nothing an earlier opening read, decoded or laid out is
// still at hand. That process starts the small local world in a process of its own, logs its
// game connection in to it as the world's role (so that a screen's requests get the world's
// answers, as in play), sets up the engine and enters the map scene of a plain map with the
// role (level 35, four mercenaries, in a guild but for the guild list, the tutorial closed) and
// the heads-up layer above it; a screen the town already shows (the map scene, the heads-up
// layer) is closed first. Then the picture and font caches are emptied of all that no shown
// screen uses: the unused textures and sprite frames, the textures kept aside for a reopening
// (those the town had decoded ahead too, once the decoding thread is done with them) and every
// glyph (the font face itself is read again before the timing: in the game it is open before any
// screen). The screen is opened at once and its first frame runs, drawn but not
// rasterised, as the host does for a frame nobody saves (each picture it draws is decoded all the
// same: on the picture workers from its first draw, its pixels taken at the frame's end, where
// the main thread decodes those no worker has begun and waits for those under way).
//
// The figures of that push and frame: its main-thread CPU time (the benchmark's time, manual, in
// ms, and opening_ms); wall_ms, the same stretch in wall time; and all_cpu_ms, the CPU of every
// thread of the process from the push until its other threads have settled after the frame (the
// picture workers done with what the opening gave them); pictures, decoded_mpx and
// decode_cpu_ms, the pictures decoded in that stretch, their megapixels and the CPU their decodes
// took on all threads (what the pixels alone cost). Then the frames that fill the screen:
// kFillFrames more, kFillGapMs of wall time apart, in which the world's answers to the
// screen's requests arrive and are shown; fill_ms and fill_wall_ms are the slowest of them in
// main-thread CPU and in wall time (none rasterised, as the first). The CPU column is the
// runner's own, which only waits. A screen that is not there after its push (its creator refuses) is skipped
// with the reason; one that closes itself in its first frame says so in its label. Each screen
// opens once per run; --benchmark_repetitions=3 gives the median of three. Last, the worst
// opening of the run (the medians of a screen's repetitions) in each figure, with the screens as
// the label, then every opening by cost. The goal: each at most 8.35 ms of main-thread CPU and of
// wall time, half a frame, and at most 16.7 ms of CPU over all threads; each frame that fills
// it at most 8.35 ms of main-thread CPU and of wall time.
//
// The pictures are those of the project's Resources/, or of another resources folder given as
// --resources=DIR (the art-like copies of tools/artset: target art_resources).
//
// To profile the openings alone, run the bench under `perf record --control=fifo:CTL,ACK` with
// BENCH_PERF_CTL=CTL and BENCH_PERF_ACK=ACK (two FIFOs): recording is on only from each opening
// process's start (so that perf knows the process) to its set-up, and over the timed stretch.
// Under callgrind, run with --collect-atstart=no: events are collected over the timed stretch
// alone (the push and the first frame), on every thread (--separate-threads=yes splits them).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_CALLGRIND_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define BENCH_CALLGRIND_TOGGLE() ((void)0)
#endif

#include "engine/base/AutoreleasePool.h"
#include "engine/label/FontFace.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/SpriteFrames.h"
#include "engine/texture/PngDecodeJobs.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "support/BenchProcess.h"
#include "support/BenchResources.h"
#include "support/BenchWorld.h"
#include "support/BenchWorldLink.h"
#include "support/CpuTime.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/loagin/CQStoredPassword.h"

namespace {

const char* const kFigure = "animate/sword/sword.ani";
const char* const kHud = "CQMainSceneLayer";
const int kRoleX = 1280, kRoleY = 960;
const double kHalfFrameMs = 1000.0 / 60 / 2;
// An opening process that has not answered by then is ended.
const int kGiveUpMs = 180000;

// How long the other threads may take to settle after the first frame (the picture workers
// finishing what the opening gave them), and how often they are looked at meanwhile.
const int kSettleGiveUpMs = 2000;
const int kSettleStepMs = 5;

// The frames after the first in which the screen fills with the world's answers, and the wall
// time between them.
const int kFillFrames = 30;
const int kFillGapMs = 2;

// One opening's figures in ms: main-thread CPU, wall time, CPU over all threads; and the
// pictures it had decoded, their megapixels and the CPU of their decodes on all threads; the
// slowest of the frames that fill it, in main-thread CPU and wall time.
struct Figures {
    double cpu = 0;
    double wall = 0;
    double allCpu = 0;
    double pictures = 0;
    double megapixels = 0;
    double decodeCpu = 0;
    double fillCpu = 0;
    double fillWall = 0;
};

// Each screen's openings, one per repetition.
std::map<std::string, std::vector<Figures>>& openings() {
    static std::map<std::string, std::vector<Figures>> s_openings;
    return s_openings;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// ---- In the opening process ----

// The CPU the process's other threads have used so far.
double otherThreadsCpuMillis() {
    return benchworld::processCpuMillis() - benchworld::threadCpuMillis();
}

// The other threads' CPU once they have settled: the figure no longer grows from one look to the
// next (the picture workers are done with what the opening gave them).
double settledOtherThreadsCpuMillis() {
    double before = otherThreadsCpuMillis();
    for (int waited = 0; waited < kSettleGiveUpMs; waited += kSettleStepMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleStepMs));
        const double now = otherThreadsCpuMillis();
        if (now - before < 0.01) return now;
        before = now;
    }
    return before;
}

// What one opening says: "opened CPU_MS WALL_MS ALL_CPU_MS CLOSED_ITSELF", "skipped REASON" or
// "failed REASON".
std::string reply(const char* word, const std::string& rest) {
    return std::string(word) + " " + rest + "\n";
}

// Level 35 (every tab open), some money, four mercenaries, a member of a guild except for the
// guild list, which the heads-up layer opens only for a role without one.
void dressRole(const std::string& screen) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setLevel(35);
    role->m_nGold = 5000;
    role->m_nDiamond = 120;
    role->m_nGuildId = screen == "KGuildListLayer" ? 0 : 7;
    benchworld::giveMercenaries(4);
    role->m_bFirstGuideDone = true;
    xpGuideManagement::sharedXpGuideManagement()->closeGuide(true);
}

void emptyPictureAndFontCaches() {
    // The pictures the town asked for ahead are done with before the caches are emptied: the
    // opening is timed alone.
    engine::Textures::getInstance().finishDecodingAhead();
    engine::PoolManager::drainMainPool();
    engine::SpriteFrames::getInstance().removeUnusedSpriteFrames();
    engine::Textures::getInstance().removeUnusedTextures();
    // A loader set again lets go of the textures kept aside for a reopening.
    qorCryptFileData::installTextureLoader();
    // The same font file set again drops the face with every glyph made so far.
    engine::FontFace::setFontFile(engine::FontFace::fontFile());
    engine::FontFace::instance().isLoaded();
}

// "enable" or "disable" to perf's control FIFO, then its answer awaited; nothing without them.
void perfControl(const char* what) {
    static const char* const s_control = std::getenv("BENCH_PERF_CTL");
    static const char* const s_answer = std::getenv("BENCH_PERF_ACK");
    if (s_control == nullptr || s_answer == nullptr) return;
    // Opened once, in the runner: the opening processes write through the same ends.
    static const int s_controlFd = open(s_control, O_WRONLY | O_CLOEXEC);
    static const int s_answerFd = open(s_answer, O_RDONLY | O_CLOEXEC);
    if (s_controlFd < 0 || s_answerFd < 0) return;
    const std::string line = std::string(what) + "\n";
    if (write(s_controlFd, line.data(), line.size()) != ssize_t(line.size())) return;
    char answer[16];
    ssize_t got = read(s_answerFd, answer, sizeof answer);
    (void)got;
}

std::string openInTheTown(const std::string& name) {
    perfControl("disable");
    // Before this process has threads of its own: the world's process is forked.
    benchworld::WorldLink world(benchworld::writablePath() + "world");
    benchworld::MapFiles map;
    map.looseTiles = true;
    benchworld::writeMercenaryFigure();
    benchworld::setUpWithMap(map);
    engine::Renderer::instance().setRasterEnabled(false);
    // As the host does before its frame loop.
    CQStoredPassword::prepare();
    std::string why;
    if (!world.logIn(&why)) return reply("failed", why);
    dressRole(name);
    qorGameMgr* manager = benchworld::openGameScreens();
    if (benchworld::enterMapScene(map.mapId, kRoleX, kRoleY, kFigure, nullptr, &why) == nullptr) {
        return reply("failed", "the town: " + why);
    }
    engine::Layer* hud = manager->getLayer(kHud);
    if (hud == nullptr || !hud->isVisible()) return reply("failed", "no heads-up layer over the town");
    if (manager->getLayer(name) != nullptr) {
        manager->popLayerAtOnce(name, false);
        benchworld::stepFrames(10);
        if (manager->getLayer(name) != nullptr) return reply("failed", "the town's own screen did not close");
    }
    emptyPictureAndFontCaches();
    engine::Director* director = engine::Director::getInstance();
    perfControl("enable");
    BENCH_CALLGRIND_TOGGLE();
    const auto wallStart = std::chrono::steady_clock::now();
    const double othersStart = otherThreadsCpuMillis();
    const engine::PngDecodeJobs::Totals decodesStart = engine::PngDecodeJobs::totals();
    const double cpuStart = benchworld::threadCpuMillis();
    manager->pushLayerAtOnce(name, 0, false);
    const bool made = manager->getLayer(name) != nullptr;
    director->stepFrame(benchworld::kFrameSeconds);
    const double cpuMs = benchworld::threadCpuMillis() - cpuStart;
    BENCH_CALLGRIND_TOGGLE();
    perfControl("disable");
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    const double allCpuMs = cpuMs + settledOtherThreadsCpuMillis() - othersStart;
    const engine::PngDecodeJobs::Totals decodes = engine::PngDecodeJobs::totals();
    if (!made) return reply("skipped", "no screen after its push: its creator refuses");
    // A screen that closes itself in its first frame (a check that only sends its request) has
    // had its whole opening.
    const bool closedItself = manager->getLayer(name) == nullptr;
    double fillCpuMs = 0, fillWallMs = 0;
    for (int frame = 0; frame < kFillFrames; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kFillGapMs));
        perfControl("enable");
        const auto frameWallStart = std::chrono::steady_clock::now();
        const double frameCpuStart = benchworld::threadCpuMillis();
        director->stepFrame(benchworld::kFrameSeconds);
        const double frameCpuMs = benchworld::threadCpuMillis() - frameCpuStart;
        const double frameWallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameWallStart).count();
        perfControl("disable");
        fillCpuMs = std::max(fillCpuMs, frameCpuMs);
        fillWallMs = std::max(fillWallMs, frameWallMs);
    }
    char figures[200];
    std::snprintf(figures, sizeof figures, "%.4f %.4f %.4f %d %ld %.4f %.4f %.4f %.4f", cpuMs, wallMs, allCpuMs,
                  closedItself ? 1 : 0, decodes.decoded - decodesStart.decoded,
                  (decodes.pixels - decodesStart.pixels) / 1e6, decodes.cpuMillis - decodesStart.cpuMillis,
                  fillCpuMs, fillWallMs);
    benchworld::leaveMapScene();
    return reply("opened", figures);
}

// The opening's answer from a process of its own.
std::string openInOwnProcess(const std::string& name) {
    return benchworld::answerFromOwnProcess([&name] { return openInTheTown(name); }, kGiveUpMs,
                                            [] { perfControl("enable"); });
}

void BM_FirstOpening(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        const std::string said = openInOwnProcess(name);
        Figures figures;
        int closedItself = 0;
        long pictures = 0;
        if (std::sscanf(said.c_str(), "opened %lf %lf %lf %d %ld %lf %lf %lf %lf", &figures.cpu, &figures.wall,
                        &figures.allCpu, &closedItself, &pictures, &figures.megapixels, &figures.decodeCpu,
                        &figures.fillCpu, &figures.fillWall) == 9) {
            figures.pictures = double(pictures);
            state.SetIterationTime(figures.cpu / 1000);
            state.counters["opening_ms"] = figures.cpu;
            state.counters["wall_ms"] = figures.wall;
            state.counters["all_cpu_ms"] = figures.allCpu;
            state.counters["pictures"] = figures.pictures;
            state.counters["decoded_mpx"] = figures.megapixels;
            state.counters["decode_cpu_ms"] = figures.decodeCpu;
            state.counters["fill_ms"] = figures.fillCpu;
            state.counters["fill_wall_ms"] = figures.fillWall;
            if (closedItself != 0) state.SetLabel("closed itself in its first frame");
            openings()[name].push_back(figures);
        } else {
            // "skipped: ..." or "failed: ...".
            std::string line = said.substr(0, said.find('\n'));
            const size_t space = line.find(' ');
            if (space != std::string::npos) line.insert(space, ":");
            state.SkipWithError(line.c_str());
            break;
        }
    }
}

// A screen's medians over its repetitions, figure by figure.
Figures medians(const std::vector<Figures>& runs) {
    std::vector<double> cpu, wall, allCpu, pictures, megapixels, decodeCpu, fillCpu, fillWall;
    for (const Figures& run : runs) {
        fillCpu.push_back(run.fillCpu);
        fillWall.push_back(run.fillWall);
        cpu.push_back(run.cpu);
        wall.push_back(run.wall);
        allCpu.push_back(run.allCpu);
        pictures.push_back(run.pictures);
        megapixels.push_back(run.megapixels);
        decodeCpu.push_back(run.decodeCpu);
    }
    return Figures{median(cpu),        median(wall),      median(allCpu),  median(pictures),
                   median(megapixels), median(decodeCpu), median(fillCpu), median(fillWall)};
}

// The worst of the openings measured so far in the run, by main-thread CPU, with the worst wall
// time and CPU over all threads, and how many screens pass half a frame in each.
void BM_WorstFirstOpening(benchmark::State& state) {
    std::string worstName, worstWallName, worstAllName, worstFillName;
    Figures worst;
    int overCpu = 0, overWall = 0, overAll = 0, fillOverCpu = 0, fillOverWall = 0;
    for (const auto& opening : openings()) {
        const Figures m = medians(opening.second);
        overCpu += m.cpu > kHalfFrameMs ? 1 : 0;
        overWall += m.wall > kHalfFrameMs ? 1 : 0;
        overAll += m.allCpu > 2 * kHalfFrameMs ? 1 : 0;
        fillOverCpu += m.fillCpu > kHalfFrameMs ? 1 : 0;
        fillOverWall += m.fillWall > kHalfFrameMs ? 1 : 0;
        if (worstFillName.empty() || m.fillCpu > worst.fillCpu) {
            worstFillName = opening.first;
            worst.fillCpu = m.fillCpu;
        }
        worst.fillWall = std::max(worst.fillWall, m.fillWall);
        if (worstName.empty() || m.cpu > worst.cpu) {
            worstName = opening.first;
            worst.cpu = m.cpu;
        }
        if (worstWallName.empty() || m.wall > worst.wall) {
            worstWallName = opening.first;
            worst.wall = m.wall;
        }
        if (worstAllName.empty() || m.allCpu > worst.allCpu) {
            worstAllName = opening.first;
            worst.allCpu = m.allCpu;
        }
    }
    for (auto _ : state) {
        if (worstName.empty()) {
            state.SkipWithError("no screen opened");
            break;
        }
        state.SetIterationTime(worst.cpu / 1000);
    }
    state.SetLabel(worstName + ", wall " + worstWallName + ", all threads " + worstAllName + ", filling " +
                   worstFillName);
    state.counters["worst_ms"] = worst.cpu;
    state.counters["worst_wall_ms"] = worst.wall;
    state.counters["worst_all_cpu_ms"] = worst.allCpu;
    state.counters["worst_fill_ms"] = worst.fillCpu;
    state.counters["worst_fill_wall_ms"] = worst.fillWall;
    state.counters["fill_over_half_frame"] = fillOverCpu;
    state.counters["fill_wall_over_half_frame"] = fillOverWall;
    state.counters["screens"] = static_cast<double>(openings().size());
    state.counters["over_half_frame"] = overCpu;
    state.counters["wall_over_half_frame"] = overWall;
    state.counters["all_cpu_over_frame"] = overAll;
}

void printByCost() {
    std::vector<std::pair<Figures, std::string>> byCost;
    for (const auto& opening : openings()) byCost.emplace_back(medians(opening.second), opening.first);
    if (byCost.empty()) return;
    std::sort(byCost.begin(), byCost.end(),
              [](const auto& a, const auto& b) { return a.first.cpu > b.first.cpu; });
    std::printf("\nFirst openings by main-thread CPU (ms), %zu screens, resources %s:\n", byCost.size(),
                benchworld::resourcesFolder().c_str());
    std::printf("  %-26s %8s %8s %8s %8s %8s %8s %8s %8s\n", "screen", "main", "wall", "all", "pictures", "Mpx",
                "decode", "fill", "fillwall");
    for (const auto& opening : byCost) {
        const Figures& f = opening.first;
        std::printf("  %-26s %8.2f %8.2f %8.2f %8.0f %8.2f %8.2f %8.2f %8.2f\n", opening.second.c_str(), f.cpu,
                    f.wall, f.allCpu, f.pictures, f.megapixels, f.decodeCpu, f.fillCpu, f.fillWall);
    }
    std::printf("Worst: %s, %.2f ms\n", byCost.front().second.c_str(), byCost.front().first.cpu);
}

}  // namespace

int main(int argc, char** argv) {
    if (!benchworld::takeResourcesOption(&argc, argv)) {
        std::fprintf(stderr, "--resources names no folder\n");
        return 1;
    }
    for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
        const std::string name = screen.name;
        benchmark::RegisterBenchmark(("BM_FirstOpening/" + name).c_str(),
                                     [name](benchmark::State& state) { BM_FirstOpening(state, name); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_WorstFirstOpening", BM_WorstFirstOpening)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printByCost();
    return 0;
}
