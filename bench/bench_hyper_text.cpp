// Laying out a 300-character help paragraph (Chinese with colour runs) at
// width 408 and size 18 with the rich-text layer, which measures each
// character once per line, beside one wrapped measuring of the same
// characters by the engine; the layout should stay well within one 16.7 ms
// frame. And a server text of 8,000 letters on one wide line, whose cost
// must grow with its length and not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "ui/base/qorHyperTextLayer.h"

namespace {

// 30 characters, two of its words in colour runs.
const char* const kSentence =
    u8"每日完成<cff0000>悬赏任务</c>可获得大量经验与<c00ff00>金币奖励</c>，请记得按时领取哦！";
const char* const kSentencePlain = u8"每日完成悬赏任务可获得大量经验与金币奖励，请记得按时领取哦！";

std::string repeat(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

void BM_HyperTextLayout300(benchmark::State& state) {
    const std::string text = repeat(kSentence, 10);
    for (auto _ : state) {
        qorHyperTextLayer* layer = qorHyperTextLayer::create(text.c_str(), 408, "", 18, false);
        benchmark::DoNotOptimize(layer);
        engine::PoolManager::drainMainPool();
    }
    state.SetItemsProcessed(state.iterations() * 300);
}

void BM_EngineWrappedMeasure300(benchmark::State& state) {
    const std::string text = repeat(kSentencePlain, 10);
    for (auto _ : state) {
        engine::Size size = engine::measureText(text.c_str(), "", 18, engine::TextAlignment::Left, 408);
        benchmark::DoNotOptimize(size);
    }
    state.SetItemsProcessed(state.iterations() * 300);
}

}  // namespace

void BM_HyperText8000LettersWide(benchmark::State& state) {
    const std::string text(8000, 'a');
    for (auto _ : state) {
        qorHyperTextLayer* layer = qorHyperTextLayer::create(text.c_str(), 1000000, "", 18, false);
        benchmark::DoNotOptimize(layer);
        engine::PoolManager::drainMainPool();
    }
    state.SetItemsProcessed(state.iterations() * 8000);
}

BENCHMARK(BM_HyperTextLayout300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HyperText8000LettersWide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineWrappedMeasure300)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
