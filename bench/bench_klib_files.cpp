// Counts that a layout or expression file chooses, laid out by the K kit: a
// widget tree of 30,000 panels under one parent, and an expression listing
// 20,000 frame intervals (of which it keeps its limit). Both walk their
// children along the tree's own sibling links, so the time grows with the
// count and not with its square: the items per second stay flat between the
// rows of each pair.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Files.h"
#include "support/BenchWorld.h"
#include "support/sptMap/PngPackWriter.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KSpineJson.h"

namespace {

std::string widgetTree(int children) {
    std::string text = R"({"widgetTree": {"classname": "Panel", "options": {"width": 960, "height": 640},
        "children": [)";
    for (int i = 0; i < children; ++i) {
        text += std::string(i > 0 ? "," : "") + R"({"classname": "Panel", "options": {"x": )" +
                std::to_string(i % 960) + R"(, "tag": )" + std::to_string(i) + "}}";
    }
    return text + "]}}";
}

void BM_WidgetTreeChildren(benchmark::State& state) {
    benchworld::setUpEngine();
    const int children = int(state.range(0));
    KSpineJson file;
    if (!file.initWithString(widgetTree(children).c_str())) {
        state.SkipWithError("the tree does not parse");
        return;
    }
    KSpineJson root = file.getItem("widgetTree");
    for (auto _ : state) {
        KCCLayout layout;
        benchmark::DoNotOptimize(layout.createNode(root));
        engine::PoolManager::drainMainPool();
    }
    file.dispose();
    state.SetItemsProcessed(state.iterations() * children);
}

// An expression of that many intervals on a strip of two 24-point frames.
std::string writeExpression(int intervals) {
    const std::string code = "bench" + std::to_string(intervals);
    std::string list = R"({"frameIntervals": [)";
    for (int i = 0; i < intervals; ++i) list += std::string(i > 0 ? "," : "") + "0.1";
    benchworld::writeFile("ui/chat/expression/" + code + ".json", list + "]}");
    benchworld::writeFile("ui/chat/expression/" + code + ".png", sptmaptest::solidPng(48, 24, 250, 200, 40));
    return code;
}

void BM_ExpressionIntervals(benchmark::State& state) {
    benchworld::setUpEngine();
    engine::Files::getInstance().addSearchPath(benchworld::writablePath());
    const int intervals = int(state.range(0));
    const std::string code = writeExpression(intervals);
    for (auto _ : state) {
        KChatExpression* expression = KChatExpression::create(code.c_str());
        if (expression == nullptr) {
            state.SkipWithError("the expression does not load");
            break;
        }
        benchmark::DoNotOptimize(expression);
        engine::PoolManager::drainMainPool();
    }
    state.SetItemsProcessed(state.iterations() * intervals);
}

}  // namespace

BENCHMARK(BM_WidgetTreeChildren)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpressionIntervals)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
