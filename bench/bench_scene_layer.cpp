// The scene layer's depth pass over 300 registered nodes that move a little
// every frame, beside a plain stable sort of the same children by depth, the
// least any depth ordering of them costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "scene/qorAppSceneLayer.h"
#include "support/sptMap/MapFileWriter.h"

namespace {

const int kNodes = 300;
// The 30 rows of writeMap's map at 64 pixels each, 1,920 in all. Together with the literals in
// scatter (2,560 is 40 tiles of 64) it has to change when the map's size does, or nodes start off
// the map.
const float kMapHeight = 30 * 64;

std::string writeMap() {
    const std::string path = "/tmp/bench_scene_layer_map.m";
    const std::string bytes = sptmaptest::writeMapFile(sptmaptest::plainMap(40, 30, 4), false);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// Every node steps up or down by up to 3 pixels, staying on the map.
void walk(const std::vector<engine::Node*>& nodes) {
    for (engine::Node* node : nodes) {
        // The remainder is 0 to 6, so the step is a whole number from -3 to 3. A node at 1 that
        // draws -3 lands on -2 and is put back to 0.
        float y = node->getPositionY() + static_cast<float>(engine::random::lrand48() % 7 - 3);
        node->setPositionY(std::min(std::max(y, 0.0f), kMapHeight));
    }
}

std::vector<engine::Node*> scatter(int count) {
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < count; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(static_cast<float>(engine::random::lrand48() % 2560),
                          static_cast<float>(engine::random::lrand48() % 1920));
        nodes.push_back(node);
    }
    return nodes;
}

void BM_SceneLayerUpdate(benchmark::State& state) {
    // Both benchmarks restart the random sequence from the same seed before their nodes are
    // scattered, so neither depends on which ran first.
    engine::random::srand48(3);
    engine::PoolScope pool;
    qorAppSceneLayer* layer = qorAppSceneLayer::create();
    layer->attachMap(writeMap().c_str());
    std::vector<engine::Node*> nodes = scatter(kNodes);
    for (engine::Node* node : nodes) {
        layer->addNodeByCC(node, node->getPositionX(), node->getPositionY(), 0);
    }
    for (auto _ : state) {
        // The walk is timed in both benchmarks, so it adds the same work to each figure and the
        // gap between them is the cost of ordering.
        walk(nodes);
        layer->update(1.0f / 60);
        benchmark::DoNotOptimize(layer->getChildren().data());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_SceneLayerUpdate);

void BM_PlainStableSortOfTheChildren(benchmark::State& state) {
    engine::random::srand48(3);
    engine::PoolScope pool;
    engine::Node* parent = engine::Node::create();
    std::vector<engine::Node*> nodes = scatter(kNodes);
    for (engine::Node* node : nodes) parent->addChild(node);
    std::vector<std::pair<int, engine::Node*> > order;
    order.reserve(kNodes);
    for (auto _ : state) {
        walk(nodes);
        // Clearing keeps the reserved capacity, so the loop refills 300 pairs without allocating.
        // The refill follows the order of nodes, so each sort starts from the scattered order and
        // not from the last result.
        order.clear();
        // The key grows as y falls: a node at y 1900 gets 20 and one at y 10 gets 1910, so the
        // lower node sorts later. Positions stay whole numbers here, so the cast drops nothing.
        for (engine::Node* node : nodes) order.emplace_back(static_cast<int>(kMapHeight - node->getPositionY()), node);
        // Only the key is compared. Comparing whole pairs would order nodes of equal depth by
        // their addresses, where the stable sort keeps them in their order in nodes.
        std::stable_sort(order.begin(), order.end(),
                         [](const std::pair<int, engine::Node*>& a, const std::pair<int, engine::Node*>& b) {
                             return a.first < b.first;
                         });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PlainStableSortOfTheChildren);

}  // namespace

BENCHMARK_MAIN();
