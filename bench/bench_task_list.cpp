// Opening the task list with 60 held tasks: the screen with its 60 entries
// (no texts yet), one frame of the lazy step (three entry texts), and the
// whole opening up to the last text, beside building all 60 texts in one
// frame. Goal: no frame of the opening above a 16.7 ms frame, where one
// frame of all 60 texts would be.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "qor/base/qorUtil.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/base/qorUiListBox.h"
#include "ui/task/qorAppTaskItem.h"
#include "ui/task/qorAppTaskLayer.h"

namespace {

constexpr int kTasks = 60;
constexpr float kDt = 1.0f / 60.0f;

engine::Scene* s_pScene = nullptr;

// The role holds 60 side tasks of two goals (one met) and a money reward each.
void setUp() {
    engine::Clock::getInstance().useManualTime();
    engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    qorUtil::setWinSize(engine::Size(960, 640));
    s_pScene = engine::Scene::create();
    director->runWithScene(s_pScene);
    director->setRenderingEnabled(false);
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->TaskArr->removeAllObjects();
    for (int id = 1; id <= kTasks; ++id) {
        records::TaskRecord record;
        record.id = id;
        record.style = 1;
        record.name = u8"猎人的委托第" + std::to_string(id) + u8"章";
        record.requirements = {
            records::requirementRecord(1, 9, 3, {records::i32(1), records::text(u8"与村长交谈")}),
            records::requirementRecord(2, 9, 0,
                                       {records::i32(99), records::text(u8"收集十张狼皮交给村东的猎人")})};
        record.rewards = {records::rewardRecord(2, {records::i32(500)})};
        records::RecordStream in(record.rows());
        TOVRA::Task* task = TOVRA::Task::create();
        task->load(in.get());
        role->TaskArr->addObject(task);
    }
}

void tearDown() {
    TOVRA::Role::shareRole()->TaskArr->removeAllObjects();
    engine::Surface::getInstance()->reset();
    engine::Director::getInstance()->reset();
    engine::PoolManager::drainMainPool();
}

qorAppTaskLayer* openScreen() {
    qorAppTaskLayer* screen = qorAppTaskLayer::create();
    s_pScene->addChild(screen);
    return screen;
}

int builtTexts(qorAppTaskLayer* screen) {
    int built = 0;
    for (engine::Node* child : screen->getHeldList()->getChildren()) {
        if (auto* item = dynamic_cast<qorAppTaskItem*>(child)) built += item->isTextBuilt() ? 1 : 0;
    }
    return built;
}

void closeScreen(qorAppTaskLayer* screen) {
    screen->removeFromParent();
    engine::PoolManager::drainMainPool();
}

// The screen with its entries, before any text.
void BM_TaskListCreate60(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        qorAppTaskLayer* screen = openScreen();
        benchmark::DoNotOptimize(screen);
        state.PauseTiming();
        closeScreen(screen);
        state.ResumeTiming();
    }
    tearDown();
}

// One frame of the opening: three entry texts.
void BM_TaskListFrameOfThreeTexts(benchmark::State& state) {
    setUp();
    engine::Director* director = engine::Director::getInstance();
    qorAppTaskLayer* screen = openScreen();
    for (auto _ : state) {
        if (builtTexts(screen) == kTasks) {
            state.PauseTiming();
            closeScreen(screen);
            screen = openScreen();
            state.ResumeTiming();
        }
        director->stepFrame(kDt);
    }
    closeScreen(screen);
    tearDown();
    state.SetItemsProcessed(state.iterations() * qorAppTaskLayer::kTextsPerFrame);
}

// The whole opening: creation and the frames up to the last text.
void BM_TaskListOpenUntilAllTexts(benchmark::State& state) {
    setUp();
    engine::Director* director = engine::Director::getInstance();
    int frames = 0;
    for (auto _ : state) {
        qorAppTaskLayer* screen = openScreen();
        while (builtTexts(screen) < kTasks) {
            director->stepFrame(kDt);
            ++frames;
        }
        state.PauseTiming();
        closeScreen(screen);
        state.ResumeTiming();
    }
    tearDown();
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

// All 60 texts built in one frame.
void BM_TaskListAllTextsInOneFrame(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        state.PauseTiming();
        qorAppTaskLayer* screen = openScreen();
        state.ResumeTiming();
        benchmark::DoNotOptimize(qorAppTaskLayer::loadText(screen->getHeldList(), kTasks));
        state.PauseTiming();
        closeScreen(screen);
        state.ResumeTiming();
    }
    tearDown();
    state.SetItemsProcessed(state.iterations() * kTasks);
}

}  // namespace

BENCHMARK(BM_TaskListCreate60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskListFrameOfThreeTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskListOpenUntilAllTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskListAllTextsInOneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
