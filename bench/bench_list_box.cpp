// One frame (drawing off) of a list box of 200 rows and of a scroll layer of
// 200 rows, each in the middle of a fling, beside one frame of the same 200
// rows in a plain engine menu and in a plain layer. The differences are the
// widgets' own per-frame work: the ordering pass, the child offsets, the
// range checks and the bar. Goal: under 1 % of the 16.7 ms frame.
//
// A flick starts the fling; every 40 frames, outside the timing, a new flick
// the other way keeps the rows in the middle of one.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiListBox.h"
#include "ui/base/qorUiScrollLayer.h"

namespace {

constexpr int kRows = 200;
constexpr float kRowHeight = 50;
constexpr int kFramesPerFlick = 40;
constexpr float kDt = 1.0f / 60.0f;

engine::Scene* freshScene() {
    engine::Clock::getInstance().useManualTime();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    qorUtil::setWinSize(engine::Size(960, 640));
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->setRenderingEnabled(false);
    return scene;
}

void tearDown() {
    engine::Surface::getInstance()->reset();
    engine::Director::getInstance()->reset();
    engine::PoolManager::drainMainPool();
}

// Three 30-point moves inside the 200-point clip at (100, 100): a fling of 300 points.
void flick(bool up) {
    engine::Director* director = engine::Director::getInstance();
    engine::Surface* surface = engine::Surface::getInstance();
    const float ys[] = {150, 180, 210, 240};
    auto viewY = [&](int i) { return 640 - (up ? ys[i] : ys[3 - i]); };
    surface->handleTouchesBegin(1, 200, viewY(0));
    for (int i = 1; i < 4; ++i) {
        director->stepFrame(kDt);
        surface->handleTouchesMove(1, 200, viewY(i));
    }
    surface->handleTouchesEnd(1, 200, viewY(3));
    director->stepFrame(kDt);
}

// Frames, with a new flick (untimed) every kFramesPerFlick frames; the
// counter "flinging" is the share of flicks after which the fling ran.
void flingFrames(benchmark::State& state, const std::function<bool()>& flinging) {
    engine::Director* director = engine::Director::getInstance();
    bool up = true;
    int frame = 0;
    int flicks = 0, flings = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerFlick == 0) {
            state.PauseTiming();
            flick(up);
            up = !up;
            ++flicks;
            flings += flinging() ? 1 : 0;
            state.ResumeTiming();
        }
        director->stepFrame(kDt);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["flinging"] = flicks > 0 ? static_cast<double>(flings) / flicks : 0;
}

void plainFrames(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->stepFrame(kDt);
    state.SetItemsProcessed(state.iterations() * kRows);
}

engine::MenuItem* makeRow() {
    engine::MenuItem* item = engine::MenuItem::create();
    item->setContentSize(engine::Size(150, kRowHeight));
    return item;
}

void BM_ListBoxFlingFrame(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    qorUiListBox* list = qorUiListBox::create();
    list->setPosition(100, 100);
    list->setClipContentSize(engine::Size(200, 200));
    for (int i = 0; i < kRows; ++i) list->addItem(makeRow());
    list->alignItemsVerticallyWithPadding(0, true);
    list->openScrollBar("com/com_scrollbar_top.png", "com/com_scrollbar_mid.png", "com/com_scrollbar_end.png");
    scene->addChild(list);
    // Far enough from the top that flicks either way stay in range.
    list->setReorder();
    engine::Director::getInstance()->stepFrame(kDt);
    for (engine::Node* row : list->getChildren()) row->setPositionY(row->getPositionY() + 4000);
    engine::Node* first = list->getChildren().front();
    flingFrames(state, [first] { return first->getActionByTag(qorUiListBox::kMoveActionTag) != nullptr; });
    tearDown();
}

void BM_PlainMenuFrame(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(100, 100);
    float y = 200;
    for (int i = 0; i < kRows; ++i, y -= kRowHeight) {
        engine::MenuItem* row = makeRow();
        row->setPosition(100, y);
        menu->addChild(row);
    }
    scene->addChild(menu);
    plainFrames(state);
    tearDown();
}

void addColourRows(engine::Layer* layer) {
    for (int i = 0; i < kRows; ++i) {
        engine::ColorLayer* row = engine::ColorLayer::create(engine::Color4(40, 80, 160, 255), 150, kRowHeight);
        row->setPosition(0, -kRowHeight * i + 4000);
        layer->addChild(row, 0, i);
    }
}

void BM_ScrollLayerFlingFrame(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    qorUiScrollLayer* layer = qorUiScrollLayer::create();
    layer->setAnchorPoint(engine::Point(0, 0));
    layer->setTouchEnabled(true, false);
    layer->setPosition(100, 100);
    layer->setClipContentSize(engine::Size(200, 200));
    addColourRows(layer);
    layer->setScrollType(0);
    layer->autoCalContentSize();
    scene->addChild(layer);
    // Into the middle of the content, so that flicks either way stay in range.
    layer->setChildOffset(engine::Point(0, 4000));
    engine::Node* mover = layer->getMover();
    flingFrames(state, [mover] { return mover->numberOfRunningActions() > 0; });
    tearDown();
}

void BM_PlainLayerFrame(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    engine::Layer* layer = engine::Layer::create();
    layer->setPosition(100, 100);
    addColourRows(layer);
    scene->addChild(layer);
    plainFrames(state);
    tearDown();
}

}  // namespace

BENCHMARK(BM_ListBoxFlingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainMenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollLayerFlingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLayerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
