// A chat flood with the chat window open on the world page: every frame ten
// ordinary lines from many players, two hostile GM lines of 65,535 bytes (for
// all four pages), a private line of 800 short lines and a broadcast line
// reach the window as received messages; the first frame also brings a
// history batch of 3,200 records (near the packet limit). Each frame is the
// delivery, the window's frame step (the manager's update) and the engine's
// step, timed as the main thread's processor time. Goal: every frame of the flood, the first one included, under 4 ms
// (max_frame_ms under 4).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "support/BenchWorld.h"
#include "support/records/ChatLineRecords.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/ChatManager.h"

namespace {

constexpr int kOwnId = 77000;
constexpr int kFloodFrames = 120;
constexpr int kBatchRecords = 3200;
constexpr float kFrameSeconds = 1.0f / 60;

std::string repeat(const std::string& piece, size_t bytes) {
    std::string out;
    while (out.size() + piece.size() <= bytes) out += piece;
    return out;
}

// The window made once, on the running scene, its world page shown.
CQChatLayer* setUp() {
    static CQChatLayer* s_pWindow = [] {
        benchworld::setUpEngine();
        engine::Director* director = engine::Director::getInstance();
        qorUtil::setWinSize(engine::Size(benchworld::kWidth, benchworld::kHeight));
        director->runWithScene(engine::Scene::create());
        // The chat's own work: nothing is drawn.
        director->setRenderingEnabled(false);
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setRoleId(kOwnId);
        role->m_strName = String(std::string("Me"));
        CQChatLayer* window = ChatManager::shareChatManager()->getChat();
        director->getRunningScene()->addChild(window, 5);
        window->setSelectedChannel(CQChatLayer::kWorldPage);
        director->stepFrame(kFrameSeconds);
        engine::PoolManager::drainMainPool();
        return window;
    }();
    return s_pWindow;
}

// One frame's lines: ordinary, hostile GM, a private one of 800 lines and one for the bar.
std::vector<CHANNEL_Chat> frameLines(int frame) {
    static const std::string kHostile = repeat(u8"全服公告：", 65535);
    static const std::string kManyLines = repeat("ok\n", 2400);
    std::vector<CHANNEL_Chat> chats;
    for (int i = 0; i < 10; ++i) {
        records::ChatLineRecord line;
        line.src = 2000 + (frame * 10 + i) % 500;
        line.srcName = u8"玩家" + std::to_string(line.src);
        line.dest = i % 3 == 0 ? -2 : -1;
        line.msg = u8"队伍招募<cff0000>40级</c>以上一起去打副本，速来! team ok";
        chats.push_back(records::chatOf(line));
    }
    for (int i = 0; i < 2; ++i) {
        records::ChatLineRecord gm;
        gm.src = -1;
        gm.srcName = "GM";
        gm.dest = -12;
        gm.msg = kHostile;
        chats.push_back(records::chatOf(gm));
    }
    records::ChatLineRecord whisper;
    whisper.src = 3000 + frame;
    whisper.srcName = u8"陌生人";
    whisper.dest = kOwnId;
    whisper.destName = "Me";
    whisper.msg = kManyLines;
    chats.push_back(records::chatOf(whisper));
    records::ChatLineRecord bar;
    bar.src = -1;
    bar.srcName = u8"系统";
    bar.dest = -7;
    bar.msg = u8"恭喜玩家获得传说装备！";
    bar.speedType = 1;
    chats.push_back(records::chatOf(bar));
    return chats;
}

std::unique_ptr<CHANNEL_ChatSync> historyBatch() {
    std::vector<records::ChatLineRecord> lines;
    for (int i = 0; i < kBatchRecords; ++i) {
        records::ChatLineRecord line;
        line.src = 4000 + i % 300;
        line.srcName = u8"旧人" + std::to_string(i % 300);
        line.dest = i % 4 == 0 ? kOwnId : -1;
        line.msg = u8"昨天的聊天记录，第" + std::to_string(i) + u8"条";
        lines.push_back(line);
    }
    return records::newChatSync(kBatchRecords, lines);
}

// The main thread's processor time in ms: the work of a frame, whatever else the machine runs.
double threadMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_ChatFloodFrame(benchmark::State& state) {
    CQChatLayer* window = setUp();
    engine::Director* director = engine::Director::getInstance();
    std::vector<std::vector<CHANNEL_Chat>> flood;
    for (int frame = 0; frame < kFloodFrames; ++frame) flood.push_back(frameLines(frame));
    std::unique_ptr<CHANNEL_ChatSync> batch = historyBatch();
    double maxMs = 0;
    double firstMs = 0;
    double sumMs = 0;
    long frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFloodFrames; ++frame) {
            const double start = threadMillis();
            if (frame == 0) window->handleNetProtocol(batch.get());
            for (CHANNEL_Chat& chat : flood[static_cast<size_t>(frame)]) window->handleNetProtocol(&chat);
            window->onUpdate(kFrameSeconds);
            director->stepFrame(kFrameSeconds);
            const double ms = threadMillis() - start;
            maxMs = std::max(maxMs, ms);
            if (frame == 0) firstMs = std::max(firstMs, ms);
            sumMs += ms;
            ++frames;
        }
        state.PauseTiming();
        // Between floods: what waits is let go, as after a quiet while.
        while (window->getWaitingLineCount() > 0) {
            window->onUpdate(kFrameSeconds);
            director->stepFrame(kFrameSeconds);
        }
        ChatManager::shareChatManager()->getCurMessageList()->removeAllObjects();
        ChatManager::shareChatManager()->getWorldMessageList()->removeAllObjects();
        engine::PoolManager::drainMainPool();
        state.ResumeTiming();
    }
    state.counters["max_frame_ms"] = maxMs;
    state.counters["first_frame_ms"] = firstMs;
    state.counters["mean_frame_ms"] = frames > 0 ? sumMs / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_ChatFloodFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
