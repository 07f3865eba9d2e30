// The cost of the frame loop itself: 10,000 nodes, each running an action,
// stepped one frame at a time with drawing off (and, separately, with the
// scene walk on but no renderer hooks).
#include <benchmark/benchmark.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kNodes = 10000;

void buildScene() {
    Clock::getInstance().useManualTime();
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 100), static_cast<float>(i / 100));
        scene->addChild(node, i % 7);
        // Each node goes 10 units right in half a second and then back, so after one second it is
        // where it began. Repeating the pair keeps all 10,000 actions running and the positions
        // bounded, however many frames are stepped.
        MoveBy* move = MoveBy::create(0.5f, Point(10, 0));
        node->runAction(RepeatForever::create(Sequence::create(move, move->reverse())));
    }
    // Drained before the timed loop, so that releasing the temporaries of the setup cannot fall
    // inside the first measured frame.
    PoolManager::drainMainPool();
}

void runFrames(benchmark::State& state, bool rendering) {
    buildScene();
    Director* director = Director::getInstance();
    director->setRenderingEnabled(rendering);
    for (auto _ : state) {
        director->stepFrame(1.0f / 60.0f);
    }
    // An item is one node in one frame: 100 iterations count as 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * kNodes);
    // The director is shared by both benchmarks, so the scene is given up here and the next run
    // builds its own.
    director->reset();
    PoolManager::drainMainPool();
}

void BM_FrameActionsOnly(benchmark::State& state) {
    runFrames(state, false);
}
void BM_FrameActionsAndSceneWalk(benchmark::State& state) {
    runFrames(state, true);
}

}  // namespace

BENCHMARK(BM_FrameActionsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameActionsAndSceneWalk)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
