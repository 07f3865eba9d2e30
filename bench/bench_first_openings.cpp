// The first opening of every registered screen, opened by its name through the screen manager
// on a role in the town. Each opening runs in a process of its own, forked from the runner
// (which starts no engine itself), so nothing an earlier opening read, decoded or laid out is
// still at hand. That process sets up the engine, connects to the loopback game server (which
// answers nothing, so a screen's first requests wait for their replies as in play, where a
// failed one would close some screens at once) and enters the map scene of a plain map with the
// role (level 35, four mercenaries, in a guild but for the guild list, the tutorial closed) and
// the heads-up layer above it; a screen the town already shows (the map scene, the heads-up
// layer) is closed first. Then the picture and font caches are emptied of all that no shown
// screen uses: the unused textures and sprite frames, the textures kept aside for a reopening
// (those the town had decoded ahead too, once the decoding thread is done with them) and every
// glyph (the font face itself is read again before the timing: in the game it is open before any
// screen). The screen is opened at once and its first frame runs, drawn but not
// rasterised, as the host does for a frame nobody saves (each picture is decoded all the same:
// on the picture workers from its texture's making, its pixels taken at its first draw, waited
// for there if a worker is still at it).
//
// The figures of that push and frame: its main-thread CPU time (the benchmark's time, manual, in
// ms, and opening_ms); wall_ms, the same stretch in wall time; and all_cpu_ms, the CPU of every
// thread of the process from the push until its other threads have settled after the frame (the
// picture workers done with what the opening gave them). The CPU column is the runner's own,
// which only waits. A screen that is not there after its push (its creator refuses) is skipped
// with the reason; one that closes itself in its first frame says so in its label. Each screen
// opens once per run; --benchmark_repetitions=3 gives the median of three. Last, the worst
// opening of the run (the medians of a screen's repetitions) in each figure, with the screens as
// the label, then every opening by cost. The goal: each at most 8.35 ms of main-thread CPU and of
// wall time, half a frame, and at most 16.7 ms of CPU over all threads.
//
// The pictures are those of the project's Resources/, or of another resources folder given as
// --resources=DIR (the art-like copies of tools/artset: target art_resources).
//
// To profile the openings alone, run the bench under `perf record --control=fifo:CTL,ACK` with
// BENCH_PERF_CTL=CTL and BENCH_PERF_ACK=ACK (two FIFOs): recording is on only from each opening
// process's start (so that perf knows the process) to its set-up, and over the timed stretch.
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

#include "engine/base/AutoreleasePool.h"
#include "engine/label/FontFace.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/SpriteFrames.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "support/BenchGameLink.h"
#include "support/BenchProcess.h"
#include "support/BenchResources.h"
#include "support/BenchWorld.h"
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

// One opening's figures in ms: main-thread CPU, wall time, CPU over all threads.
struct Figures {
    double cpu = 0;
    double wall = 0;
    double allCpu = 0;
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
    benchworld::MapFiles map;
    map.looseTiles = true;
    benchworld::writeMercenaryFigure();
    benchworld::setUpWithMap(map);
    engine::Renderer::instance().setRasterEnabled(false);
    // As the host does before its frame loop.
    CQStoredPassword::prepare();
    const benchworld::GameLink link;
    if (!link.connected()) return reply("failed", "no connection to the loopback game server");
    dressRole(name);
    qorGameMgr* manager = benchworld::openGameScreens();
    std::string why;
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
    const auto wallStart = std::chrono::steady_clock::now();
    const double othersStart = otherThreadsCpuMillis();
    const double cpuStart = benchworld::threadCpuMillis();
    manager->pushLayerAtOnce(name, 0, false);
    const bool made = manager->getLayer(name) != nullptr;
    director->stepFrame(benchworld::kFrameSeconds);
    const double cpuMs = benchworld::threadCpuMillis() - cpuStart;
    perfControl("disable");
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    const double allCpuMs = cpuMs + settledOtherThreadsCpuMillis() - othersStart;
    if (!made) return reply("skipped", "no screen after its push: its creator refuses");
    // A screen that closes itself in its first frame (a check that only sends its request) has
    // had its whole opening.
    const bool closedItself = manager->getLayer(name) == nullptr;
    char figures[96];
    std::snprintf(figures, sizeof figures, "%.4f %.4f %.4f %d", cpuMs, wallMs, allCpuMs, closedItself ? 1 : 0);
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
        if (std::sscanf(said.c_str(), "opened %lf %lf %lf %d", &figures.cpu, &figures.wall, &figures.allCpu,
                        &closedItself) == 4) {
            state.SetIterationTime(figures.cpu / 1000);
            state.counters["opening_ms"] = figures.cpu;
            state.counters["wall_ms"] = figures.wall;
            state.counters["all_cpu_ms"] = figures.allCpu;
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
    std::vector<double> cpu, wall, allCpu;
    for (const Figures& run : runs) {
        cpu.push_back(run.cpu);
        wall.push_back(run.wall);
        allCpu.push_back(run.allCpu);
    }
    return Figures{median(cpu), median(wall), median(allCpu)};
}

// The worst of the openings measured so far in the run, by main-thread CPU, with the worst wall
// time and CPU over all threads, and how many screens pass half a frame in each.
void BM_WorstFirstOpening(benchmark::State& state) {
    std::string worstName, worstWallName, worstAllName;
    Figures worst;
    int overCpu = 0, overWall = 0, overAll = 0;
    for (const auto& opening : openings()) {
        const Figures m = medians(opening.second);
        overCpu += m.cpu > kHalfFrameMs ? 1 : 0;
        overWall += m.wall > kHalfFrameMs ? 1 : 0;
        overAll += m.allCpu > 2 * kHalfFrameMs ? 1 : 0;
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
    state.SetLabel(worstName + ", wall " + worstWallName + ", all threads " + worstAllName);
    state.counters["worst_ms"] = worst.cpu;
    state.counters["worst_wall_ms"] = worst.wall;
    state.counters["worst_all_cpu_ms"] = worst.allCpu;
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
    std::printf("  %-26s %8s %8s %8s\n", "screen", "main", "wall", "all");
    for (const auto& opening : byCost) {
        std::printf("  %-26s %8.2f %8.2f %8.2f\n", opening.second.c_str(), opening.first.cpu, opening.first.wall,
                    opening.first.allCpu);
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
