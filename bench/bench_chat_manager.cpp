// Chat traffic through the chat manager with the chat window closed: 200
// mixed lines (world, area, guild and private; a third from players no page
// lists yet, whose descriptions the pages ask for) pushed one by one, beside
// the same 200 lines laid out by the rich-text node alone, in one run; and 20
// lines arriving in one frame, then the frame itself (the manager's update
// and the engine's step). Goals: routing and the upkeep of the pages' lists
// and the manager's queues add under half the layout's cost (overhead_%
// under 50); 20 lines in one frame within the 16.7 ms frame (budget_% under
// 100).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "support/records/ChatLineRecords.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/chat/KChatData.h"
#include "ui/chat/KChatPlayerList.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KSpineJson.h"

namespace {

constexpr int kOwnId = 77000;
constexpr int kLines = 200;
constexpr int kSenders = 30;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr double kBudgetMs = 1000.0 / 60;

const char* const kTexts[] = {
    u8"队伍招募<cff0000>40级</c>以上一起去打副本，速来!",
    u8"东门集合，不见不散~ team ok",
    u8"有人卖铁矿吗？高价收",
    u8"公会今晚八点开会，大家准时上线",
};

// Senders 1000 + i: the first two thirds listed on the world and area pages and
// on the role's friend list, the last third unknown everywhere.
bool listed(int sender) {
    return sender < kSenders * 2 / 3;
}

std::vector<records::ChatLineRecord> mixedLines() {
    static const int kDests[] = {-1, -2, -3, kOwnId};
    std::vector<records::ChatLineRecord> lines;
    for (int i = 0; i < kLines; ++i) {
        records::ChatLineRecord line;
        const int sender = (i * 7) % kSenders;
        line.src = 1000 + sender;
        line.srcName = u8"玩家" + std::to_string(sender);
        line.dest = kDests[i % 4];
        line.msg = kTexts[i % 4];
        line.taskId = i % 5 == 0 ? 3 : -1;
        lines.push_back(line);
    }
    return lines;
}

// The scene, the role and its friends, the chat window made once and its pages' player lists filled.
CQChatLayer* setUp() {
    static CQChatLayer* s_pWindow = [] {
        engine::Clock::getInstance().useManualTime();
        engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        qorUtil::setWinSize(engine::Size(960, 640));
        director->runWithScene(engine::Scene::create());
        director->setRenderingEnabled(false);
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setRoleId(kOwnId);
        role->m_strName = String(std::string("Me"));
        CQChatLayer* window = ChatManager::shareChatManager()->getChat();
        for (int sender = 0; sender < kSenders; ++sender) {
            if (!listed(sender)) continue;
            KChatData::PlayerInfo info;
            info.id = 1000 + sender;
            info.name = u8"玩家" + std::to_string(sender);
            info.relation = 2;
            for (int page : {CQChatLayer::kWorldPage, CQChatLayer::kAreaPage}) {
                window->getPage(page)->getPlayerList()->addPlayer(info, false);
            }
            TOVRA::Friend* entry = TOVRA::Friend::create();
            entry->m_nId = info.id;
            entry->m_strName = String(info.name);
            entry->m_nRelation = 2;
            role->m_pFriends->addObject(entry);
        }
        engine::PoolManager::drainMainPool();
        return window;
    }();
    return s_pWindow;
}

void pushAll(const std::vector<CHANNEL_Chat>& chats) {
    ChatManager* manager = ChatManager::shareChatManager();
    for (const CHANNEL_Chat& chat : chats) manager->pushChatMessage(&chat);
}

// Each line laid out once, as the world layout of a page builds it.
void layOutAll(const std::vector<CQChatMsg*>& msgs) {
    for (CQChatMsg* msg : msgs) {
        KSpineJson elements = KSpineJson::createArray();
        if (msg->getSrc() > 0 && msg->getTaskId() > 0)
            elements.addItem(KChatJsonNode::createVipJson(msg->getTaskId()));
        KSpineJson sender = KChatJsonNode::createSenderJson(msg);
        if (!sender.empty()) elements.addItem(sender);
        elements.addItem(KChatJsonNode::createDetailJson(msg));
        KChatJsonNode* node = KChatJsonNode::create(498, 6, 18, engine::Color3(254, 254, 254));
        node->initWithJson(elements);
        elements.dispose();
        benchmark::DoNotOptimize(node->getContentSize());
    }
}

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<CHANNEL_Chat> chatsOf(const std::vector<records::ChatLineRecord>& lines) {
    std::vector<CHANNEL_Chat> chats;
    for (const records::ChatLineRecord& line : lines) chats.push_back(records::chatOf(line));
    return chats;
}

// 200 lines through the manager beside the layouts of the same lines alone, in each iteration.
void BM_PushChatMessage200(benchmark::State& state) {
    setUp();
    const std::vector<CHANNEL_Chat> chats = chatsOf(mixedLines());
    // The layouts the pages make: one per line of the world, area and guild pages; a private
    // line goes to the friend history only while no friend is selected (the window never shown).
    std::vector<CQChatMsg*> msgs;
    for (const CHANNEL_Chat& chat : chats) {
        if (chat.getDest() > 0) continue;
        CQChatMsg* msg = CQChatMsg::create(&chat);
        msg->retain();
        msgs.push_back(msg);
    }
    // The pages' lists and the queues full once, as after a while of play.
    pushAll(chats);
    engine::PoolManager::drainMainPool();
    double pushMs = 0, layoutMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pushAll(chats);
        engine::PoolManager::drainMainPool();
        pushMs += millisSince(start);
        start = std::chrono::steady_clock::now();
        layOutAll(msgs);
        engine::PoolManager::drainMainPool();
        layoutMs += millisSince(start);
    }
    for (CQChatMsg* msg : msgs) msg->release();
    const double n = static_cast<double>(state.iterations());
    state.counters["push_ms"] = pushMs / n;
    state.counters["layout_ms"] = layoutMs / n;
    state.counters["overhead_%"] = layoutMs > 0 ? 100.0 * (pushMs - layoutMs) / layoutMs : 0;
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PushChatMessage200)->Unit(benchmark::kMillisecond);

// 20 lines arrive in one frame, then the frame runs.
void BM_TwentyLinesInOneFrame(benchmark::State& state) {
    CQChatLayer* window = setUp();
    std::vector<records::ChatLineRecord> lines = mixedLines();
    lines.resize(20);
    lines[3].speedType = 1;  // one for the bar too
    const std::vector<CHANNEL_Chat> chats = chatsOf(lines);
    engine::Director* director = engine::Director::getInstance();
    double frameMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pushAll(chats);
        window->onUpdate(kFrameSeconds);
        director->stepFrame(kFrameSeconds);
        frameMs += millisSince(start);
        ChatManager::shareChatManager()->getCurMessageList()->removeAllObjects();
    }
    const double frame = frameMs / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frame;
    state.counters["budget_%"] = 100.0 * frame / kBudgetMs;
}
BENCHMARK(BM_TwentyLinesInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
