// One frame of the world: the map scene of a 40 x 30 tile map entered with
// 100 other players (from their players' records, in the three jobs'
// figures with name plates and shadows) walking their rounds around the
// role, the heads-up layer with its chat button, and the chat layer open
// with one chat message handed to it; the loopback game server connected;
// frames stepped on the engine clock, 1/60 s each. As the host does for a
// frame it does not save, the frame is drawn (every draw call made and
// logged) but not rasterised: the time is the game's own work per frame,
// read against the frame budget of 16.7 ms (goal: under 5 %). The resident
// memory is read once the world is entered (goal: under 150 MB). Beside it
// the same frame rasterised, for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/base/Array.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/qorGameMgr.h"
#include "qor/sptMap/qorLineMove.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "support/BenchWorld.h"
#include "support/records/RecordWriter.h"
#include "ui/battle/qorNetPlayer.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/ChatManager.h"

namespace {

const int kWalkers = 100;
const int kMapId = 5;
const int kRoleX = 1280, kRoleY = 960;
const char* kFigure = "animate/sword/sword.ani";
// The jobs of the three packaged figures: the sword, the mage and the ranger.
const int kJobs[] = {1, 8, 12};
const double kBudgetMs = 1000.0 / 60;

void setUp() {
    benchworld::MapFiles map;
    map.mapId = kMapId;
    map.looseTiles = true;
    benchworld::setUpWithMap(map);
}

struct Walker {
    TOVRA::qorNetPlayer* player;
    int corner = 0;
};

// Another player's record as the server sends it: on the map at the pixel
// point, standing, level 30, no look parts, pet or mount.
records::Rows playerRecord(int index, int x, int y) {
    using records::i16;
    using records::i32;
    using records::i8;
    using records::text;
    const int job = kJobs[index % 3];
    // clang-format off
    return records::Rows{i8(0), i8(0), i16(kMapId), i32(0), i16(x), i16(y), i8(0), i8(30), i8(1), i8(job),
                         text("Walker" + std::to_string(index)), i8(index % 2), i8(0), text(""), i32(0), i32(0),
                         text(""), i16(900), i16(300), i16(900), i16(300), i16(-1), i8(0), i16(-1), i8(0), i16(-1),
                         i8(0), i16(-1), i8(0), i16(-1), i8(0), i8(0), i32(-1), text(""), i8(0), i8(0), i32(0),
                         i8(0), text(""), i8(-1), i32(0), i8(0), text("")};
    // clang-format on
}

// The next corner of a walker's round: a 240 x 160 rectangle, the walkers in
// ten rows of ten across the screen around the role.
void walkOn(Walker& walker, int index) {
    const int corner = walker.corner++ % 4;
    const int x = kRoleX - 440 + 70 * (index % 10) + (corner == 1 || corner == 2 ? 240 : 0);
    const int y = kRoleY - 300 + 45 * (index / 10) + (corner >= 2 ? 160 : 0);
    walker.player->lineMoveTo(x, y);
}

bool walking(const Walker& walker) {
    return walker.player->getLineMove() != nullptr && !walker.player->getLineMove()->getIsFinish();
}

// What one run holds: the loopback game server connected, the renderer's
// raster switch as the run wants it; let go of in the order of play ending.
class WorldRun {
  public:
    explicit WorldRun(bool raster) {
        engine::Renderer::instance().setRasterEnabled(raster);
        m_bConnected = m_server.start();
        if (m_bConnected) {
            qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_server.port(),
                                                               3, 4);
            m_bConnected = m_server.waitForClients(1, 2000);
        }
    }
    ~WorldRun() {
        benchworld::leaveMapScene();
        qorNetConnect::sharedNetConnect()->closeConnection();
        m_server.stop();
        engine::Renderer::instance().setRasterEnabled(true);
    }
    bool connected() const { return m_bConnected; }

    WorldRun(const WorldRun&) = delete;
    WorldRun& operator=(const WorldRun&) = delete;

  private:
    peer::GameTestServer m_server;
    bool m_bConnected = false;
};

// state.range(0): 1 rasterises every frame, 0 (the host's default) does not.
void BM_WorldFrame(benchmark::State& state) {
    setUp();
    engine::random::srand48(62);
    // The scene's requests go to the loopback game server, as in play.
    WorldRun run(state.range(0) != 0);
    if (!run.connected()) {
        state.SkipWithError("no connection to the loopback game server");
        return;
    }
    qorGameMgr* manager = benchworld::openGameScreens();
    // A role that has played before: no first-time guide over the world.
    TOVRA::Role::shareRole()->m_bFirstGuideDone = true;
    std::vector<Walker> walkers;
    std::string why;
    TOVRA::SceneLoader* scene = benchworld::enterMapScene(
        kMapId, kRoleX, kRoleY, kFigure,
        [&](TOVRA::SceneLoader* map) {
            for (int i = 0; i < kWalkers; ++i) {
                records::RecordStream record(
                    playerRecord(i, kRoleX - 440 + 70 * (i % 10), kRoleY - 300 + 45 * (i / 10)));
                TOVRA::qorNetPlayer* player = map->loadNetPlayer(3000 + i, record.get());
                if (player != nullptr)
                    walkers.push_back(Walker{player, static_cast<int>(engine::random::lrand48() % 4)});
            }
        },
        &why);
    auto* hud = dynamic_cast<CQMainSceneLayer*>(manager->getLayer("CQMainSceneLayer"));
    if (scene == nullptr || hud == nullptr || !hud->isVisible() ||
        walkers.size() != static_cast<size_t>(kWalkers)) {
        state.SkipWithError(scene == nullptr                      ? why.c_str()
                            : hud == nullptr || !hud->isVisible() ? "no heads-up layer over the map scene"
                                                                  : "a player's record was refused");
        return;
    }
    // The chat line: the heads-up layer's chat button opens the chat layer,
    // which is handed one message.
    hud->openChatLayer();
    CHANNEL_Chat chat;
    chat.setSrcName("Walker7");
    chat.setMsg("Team up at the east gate, level 40 and above!");
    ChatManager::shareChatManager()->getChat()->addChat4Test(&chat);
    if (!ChatManager::shareChatManager()->isChatLayerShow()) {
        state.SkipWithError("the chat layer is not shown");
        return;
    }
    for (size_t i = 0; i < walkers.size(); ++i) walkOn(walkers[i], static_cast<int>(i));
    benchworld::stepFrames(30);
    const double residentMb = static_cast<double>(benchworld::residentBytes()) / (1024.0 * 1024.0);

    engine::Director* director = engine::Director::getInstance();
    const engine::Renderer& renderer = engine::Renderer::instance();
    long walkingFrames = 0;
    long draws = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (size_t i = 0; i < walkers.size(); ++i) {
            if (!walking(walkers[i])) walkOn(walkers[i], static_cast<int>(i));
        }
        director->stepFrame(benchworld::kFrameSeconds);
        draws += static_cast<long>(renderer.drawLog().size());
        for (const Walker& walker : walkers) walkingFrames += walking(walker) ? 1 : 0;
    }
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    const double frameMs = frames > 0 ? elapsedMs / frames : 0;
    state.counters["frame_ms"] = frameMs;
    state.counters["budget_%"] = 100.0 * frameMs / kBudgetMs;
    state.counters["rss_MB"] = residentMb;
    state.counters["walking"] = frames > 0 ? static_cast<double>(walkingFrames) / frames : 0;
    state.counters["draws"] = frames > 0 ? static_cast<double>(draws) / frames : 0;
    state.SetItemsProcessed(state.iterations() * kWalkers);
}
BENCHMARK(BM_WorldFrame)->ArgName("raster")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
