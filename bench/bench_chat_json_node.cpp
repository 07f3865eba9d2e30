// Rich-text chat lines: laying out 60-character mixed lines with colour tags
// at width 400 with the rich-text node (which measures every prefix of each
// piece), beside one measuring and one TTF label of the same text; and the
// prefix-by-prefix cut beside the size estimate, so the price of measuring
// each prefix reads off. Goal: 50 such lines within one 16 ms frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KTOVRAUtf8.h"

namespace {

// 60 characters: Chinese, Latin letters, digits and punctuation, two colour runs.
const char* const kLine =
    u8"队伍招募<cff0000>Level 40</c>以上的玩家一起去打副本，"
    u8"<c00ff00>boss drop</c>平分，速来报名 team ok!晚上八点集合不见不散~";
const char* const kPlain =
    u8"队伍招募Level 40以上的玩家一起去打副本，boss drop平分，速来报名 team ok!晚上八点集合不见不散~";
const int kWidth = 400;

void BM_ChatJsonNodeLine(benchmark::State& state) {
    KChatJsonNode* node = KChatJsonNode::create(kWidth, 6, 18, engine::Color3(254, 254, 254));
    node->retain();
    const std::string line = kLine;
    for (auto _ : state) {
        node->initWithString(line);
        benchmark::DoNotOptimize(node->getContentSize());
        engine::PoolManager::drainMainPool();
    }
    node->release();
    state.SetItemsProcessed(state.iterations());
}

void BM_ChatJsonNode50Lines(benchmark::State& state) {
    const std::string line = kLine;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            KChatJsonNode* node = KChatJsonNode::create(kWidth, 6, 18, engine::Color3(254, 254, 254));
            node->initWithString(line);
            benchmark::DoNotOptimize(node);
        }
        engine::PoolManager::drainMainPool();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}

void BM_MeasureLine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::measureText(kPlain, "", 18, engine::TextAlignment::Center));
    }
}

void BM_TtfLabelLine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::TtfLabel::create(kPlain, "", 18));
        engine::PoolManager::drainMainPool();
    }
}

void BM_CutByMeasuredPrefix(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(KTOVRA::getSubStrForUTF8WithWidthSlow(kPlain, "", 18, kWidth));
    }
}

void BM_CutByEstimate(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(KTOVRA::getSubStrForUTF8WithWidth(kPlain, 18, kWidth));
    }
}

}  // namespace

BENCHMARK(BM_ChatJsonNodeLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatJsonNode50Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TtfLabelLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CutByMeasuredPrefix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CutByEstimate)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
