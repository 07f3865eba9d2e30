// Rich-text chat lines: laying out 60-character mixed lines with colour tags
// at width 400 with the rich-text node (which measures each character once
// per line), beside one measuring and one TTF label of the same text; and the
// measured cut beside the size estimate. Goals: one node of 50 such lines
// within one 16 ms frame; a player's message of 800 lines in under 5 ms; 40
// short lines of a task dialog at width 600 well within a frame. Text from
// players and servers must not choose a cost that grows faster than its
// length: the hostile rows (800 newlines, a list as long as a message) read off that.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "CHANNEL.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "ui/chat/CQChatMsg.h"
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

// Lays the text out in one node of that width and flags, again and again.
void layOutAgain(benchmark::State& state, const std::string& text, int width, int flags, int lines) {
    KChatJsonNode* node = KChatJsonNode::create(width, 6, 18, engine::Color3(254, 254, 254));
    node->setLayoutFlags(flags);
    node->retain();
    for (auto _ : state) {
        node->initWithString(text);
        benchmark::DoNotOptimize(node->getContentSize());
        engine::PoolManager::drainMainPool();
    }
    node->release();
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_ChatJsonNodeLine(benchmark::State& state) {
    layOutAgain(state, kLine, kWidth, 0, 1);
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

// One node holding 50 of the lines, as the chat window shows them.
void BM_ChatJsonNodeOneNode50Lines(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 50; ++i) text += std::string(i > 0 ? "\n" : "") + kLine;
    layOutAgain(state, text, kWidth, 0, 50);
}

// A player's message of 800 short lines, as the chat list lays it out.
void BM_ChatMessage800Lines(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 800; ++i) text += "ok\n";
    CHANNEL_Chat record;
    record.setSrc(1234);
    record.setSrcName("sender");
    record.setDest(-1);
    record.setMsg(text);
    CQChatMsg* msg = CQChatMsg::create(&record);
    msg->retain();
    KChatJsonNode* node = KChatJsonNode::create(kWidth, 6, 18, engine::Color3(254, 254, 254));
    node->retain();
    for (auto _ : state) {
        KSpineJson elements = KChatJsonNode::createDetailJson(msg);
        node->initWithJson(elements);
        elements.dispose();
        benchmark::DoNotOptimize(node->getContentSize());
        engine::PoolManager::drainMainPool();
    }
    node->release();
    msg->release();
    state.SetItemsProcessed(state.iterations() * 800);
}

// A task dialog's text: 40 short lines at width 600, both layout flags on.
void BM_TaskDialog40Lines(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += u8"<cFFCC00>任务目标</c>：击败山贼 3/10\n";
    layOutAgain(state, text, 600, KChatJsonNode::kFixLineHeight | KChatJsonNode::kCenterImages, 40);
}

// A player's JSON list as long as a message holds (its text is counted in
// 16 bits), checked element by element for what a player may show (no
// layout): half of it, the images, is dropped.
void BM_PlayerJsonListFullMessage(benchmark::State& state) {
    std::string text = R"(["json")";
    int elements = 0;
    for (;; ++elements) {
        const char* element = elements % 2 == 0 ? R"(,{"type":"label","string":"a"})"
                                                : R"(,{"type":"sprite","string":"x.png"})";
        if (text.size() + std::strlen(element) + 1 > 65535) break;
        text += element;
    }
    text += "]";
    CHANNEL_Chat record;
    record.setSrc(1234);
    record.setDest(-1);
    record.setMsg(text);
    CQChatMsg* msg = CQChatMsg::create(&record);
    msg->retain();
    for (auto _ : state) {
        KSpineJson elements = KChatJsonNode::createDetailJson(msg);
        benchmark::DoNotOptimize(elements.getJson());
        elements.dispose();
    }
    msg->release();
    state.SetItemsProcessed(state.iterations() * elements);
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
BENCHMARK(BM_ChatJsonNodeOneNode50Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatMessage800Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskDialog40Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerJsonListFullMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TtfLabelLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CutByMeasuredPrefix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CutByEstimate)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
