// A chat flood with the chat window open: every frame ten ordinary lines from
// many players, two hostile GM lines of 65,535 bytes (for all four pages), a
// private line of 800 short lines and a broadcast line reach the window as
// received messages; the first frame also brings a history batch of 3,200
// records (near the packet limit). Four windows take it:
//   0 the world page shown, no friends;
//   1 the world page shown over 127 friends, each frame 100 lines from them
//     (the friend page, hidden behind the world tab, lays out nothing);
//   2 the world page shown, each frame five strangers writing and their
//     descriptions arriving with names of 65,000 bytes;
//   3 the friend page opened (in the second frame) on a partner of 127 friends
//     whose history holds 100 lines, each frame ten more lines from him.
// Each frame is the delivery, the window's frame step (the manager's update)
// and the engine's step, timed as the main thread's processor time. Goal:
// every frame of the flood, the first one included, under 4 ms (max_frame_ms
// under 4); max_later_frame_ms is the most of the frames after the first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorUtil.h"
#include "support/BenchWorld.h"
#include "support/records/ChatLineRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatData.h"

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

enum Window { kWorld = 0, kWorldOverFriends = 1, kLongNamedStrangers = 2, kFriendPageOpen = 3 };
constexpr int kFriends = 127;
constexpr int kFirstFriend = 6000;
constexpr int kHistoryLines = 100;
constexpr int kStrangersPerFrame = 5;

// The engine and the running scene, made once; the chat's own work: nothing is drawn.
void setUpEngine() {
    static const bool s_bReady = [] {
        benchworld::setUpEngine();
        engine::Director* director = engine::Director::getInstance();
        qorUtil::setWinSize(engine::Size(benchworld::kWidth, benchworld::kHeight));
        director->runWithScene(engine::Scene::create());
        director->setRenderingEnabled(false);
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setRoleId(kOwnId);
        role->m_strName = String(std::string("Me"));
        return true;
    }();
    (void)s_bReady;
}

void stepOneFrame() {
    engine::Director::getInstance()->stepFrame(kFrameSeconds);
    engine::PoolManager::drainMainPool();
}

// The role's friends and the partner's history as the window needs them; none for the world.
void setUpRole(int window) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_pFriends->removeAllObjects();
    KChatData::shareChatData()->reset();
    if (window != kWorldOverFriends && window != kFriendPageOpen) return;
    for (int i = 0; i < kFriends; ++i) {
        TOVRA::Friend* entry = TOVRA::Friend::create();
        entry->m_nId = kFirstFriend + i;
        entry->m_strName = String(u8"好友" + std::to_string(i));
        entry->m_nRelation = 2;
        entry->m_nLevel = i == 0 ? 99 : 20 + i % 40;  // the partner first
        entry->m_nState = 1;
        role->m_pFriends->addObject(entry);
    }
    if (window != kFriendPageOpen) return;
    for (int i = 0; i < kHistoryLines; ++i) {
        records::ChatLineRecord line;
        line.src = i % 2 == 0 ? kFirstFriend : kOwnId;
        line.srcName = i % 2 == 0 ? u8"好友0" : "Me";
        line.dest = i % 2 == 0 ? kOwnId : kFirstFriend;
        line.msg = u8"上次说好的副本，今晚八点集合，别迟到了! " + std::to_string(i);
        CHANNEL_Chat chat = records::chatOf(line);
        if (CQChatMsg* msg = CQChatMsg::create(&chat)) KChatData::shareChatData()->addFriendMsgRecord(msg);
    }
}

// A window made anew on the running scene over the role, the world page shown; the friend page
// has never shown, so opening it builds its cards and lays out the partner's history.
CQChatLayer* makeWindow(int window) {
    setUpEngine();
    ChatManager::shareChatManager()->releaseChat();
    stepOneFrame();
    setUpRole(window);
    CQChatLayer* chat = ChatManager::shareChatManager()->getChat();
    engine::Director::getInstance()->getRunningScene()->addChild(chat, 5);
    chat->setSelectedChannel(CQChatLayer::kWorldPage);
    stepOneFrame();
    return chat;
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

// What the window's kind adds to a frame: lines from friends or the partner, or strangers
// writing with their descriptions behind them.
void addWindowLines(int window, int frame, std::vector<CHANNEL_Chat>& chats,
                    std::vector<std::unique_ptr<AbstractData>>& descriptions) {
    static const std::string kLongName = repeat(u8"名", 65000);
    const int lines = window == kWorldOverFriends ? 100 : window == kFriendPageOpen ? 10 : 0;
    for (int i = 0; i < lines; ++i) {
        records::ChatLineRecord line;
        line.src = window == kFriendPageOpen ? kFirstFriend : kFirstFriend + (frame * lines + i) % kFriends;
        line.srcName = u8"好友";
        line.dest = kOwnId;
        line.destName = "Me";
        line.msg = u8"在吗？一起去打世界首领吧 " + std::to_string(i);
        chats.push_back(records::chatOf(line));
    }
    if (window != kLongNamedStrangers) return;
    for (int i = 0; i < kStrangersPerFrame; ++i) {
        const int id = 20000 + frame * kStrangersPerFrame + i;
        records::ChatLineRecord line;
        line.src = id;
        line.srcName = kLongName;
        line.dest = kOwnId;
        line.destName = "Me";
        line.msg = u8"你好";
        chats.push_back(records::chatOf(line));
        auto reply = std::make_unique<PLAYER_RequestChatPlayerDescResult>();
        using namespace records;
        reply->setChatPlayerInfos(write({i32(1), i32(id), text(kLongName), i32(30), i8(1), i8(0)}));
        descriptions.push_back(std::move(reply));
    }
}

// The main thread's processor time in ms: the work of a frame, whatever else the machine runs.
double threadMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_ChatFloodFrame(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    CQChatLayer* window = makeWindow(kind);
    engine::Director* director = engine::Director::getInstance();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    std::vector<std::vector<CHANNEL_Chat>> flood;
    std::vector<std::vector<std::unique_ptr<AbstractData>>> described(kFloodFrames);
    for (int frame = 0; frame < kFloodFrames; ++frame) {
        flood.push_back(frameLines(frame));
        addWindowLines(kind, frame, flood.back(), described[static_cast<size_t>(frame)]);
    }
    std::unique_ptr<CHANNEL_ChatSync> batch = historyBatch();
    double maxMs = 0;
    double firstMs = 0;
    double laterMs = 0;
    double sumMs = 0;
    long frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFloodFrames; ++frame) {
            const double start = threadMillis();
            if (frame == 0) window->handleNetProtocol(batch.get());
            // The friend page opens the frame after the history batch came.
            if (frame == 1 && kind == kFriendPageOpen) window->setSelectedChannel(CQChatLayer::kFriendPage);
            for (CHANNEL_Chat& chat : flood[static_cast<size_t>(frame)]) window->handleNetProtocol(&chat);
            for (auto& description : described[static_cast<size_t>(frame)]) net->processProtocol(description.get());
            window->onUpdate(kFrameSeconds);
            director->stepFrame(kFrameSeconds);
            const double ms = threadMillis() - start;
            maxMs = std::max(maxMs, ms);
            if (frame == 0) firstMs = std::max(firstMs, ms);
            if (frame > 0) laterMs = std::max(laterMs, ms);
            sumMs += ms;
            ++frames;
        }
        state.PauseTiming();
        // Between floods: what waits is let go, as after a quiet while, and the window shows
        // the world page again.
        while (window->getWaitingLineCount() > 0) {
            window->onUpdate(kFrameSeconds);
            director->stepFrame(kFrameSeconds);
        }
        window->setSelectedChannel(CQChatLayer::kWorldPage);
        for (int settle = 0; settle < 60; ++settle) stepOneFrame();
        ChatManager::shareChatManager()->getCurMessageList()->removeAllObjects();
        ChatManager::shareChatManager()->getWorldMessageList()->removeAllObjects();
        engine::PoolManager::drainMainPool();
        state.ResumeTiming();
    }
    state.counters["max_frame_ms"] = maxMs;
    state.counters["first_frame_ms"] = firstMs;
    state.counters["max_later_frame_ms"] = laterMs;
    state.counters["mean_frame_ms"] = frames > 0 ? sumMs / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_ChatFloodFrame)
    ->ArgName("window")
    ->Arg(kWorld)
    ->Arg(kWorldOverFriends)
    ->Arg(kLongNamedStrangers)
    ->Arg(kFriendPageOpen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
