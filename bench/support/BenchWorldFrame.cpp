#include "support/BenchWorldFrame.h"

#include "CHANNEL.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/sptMap/qorLineMove.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "support/BenchWorld.h"
#include "support/records/RecordWriter.h"
#include "ui/battle/qorNetPlayer.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/ChatManager.h"

namespace benchworld {
namespace {

const int kRoleX = 1280, kRoleY = 960;
const char* kFigure = "animate/sword/sword.ani";
// The jobs of the three packaged figures: the sword, the mage and the ranger.
const int kJobs[] = {1, 8, 12};

// Another player's record as the server sends it: on the map at the pixel
// point, standing, level 30, no look parts, pet or mount.
records::Rows playerRecord(int index, int x, int y) {
    using records::i16;
    using records::i32;
    using records::i8;
    using records::text;
    const int job = kJobs[index % 3];
    // clang-format off
    return records::Rows{i8(0), i8(0), i16(WorldFrame::kMapId), i32(0), i16(x), i16(y), i8(0), i8(30), i8(1),
                         i8(job), text("Walker" + std::to_string(index)), i8(index % 2), i8(0), text(""), i32(0),
                         i32(0), text(""), i16(900), i16(300), i16(900), i16(300), i16(-1), i8(0), i16(-1), i8(0),
                         i16(-1), i8(0), i16(-1), i8(0), i16(-1), i8(0), i8(0), i32(-1), text(""), i8(0), i8(0),
                         i32(0), i8(0), text(""), i8(-1), i32(0), i8(0), text("")};
    // clang-format on
}

bool isWalking(TOVRA::qorNetPlayer* player) {
    return player->getLineMove() != nullptr && !player->getLineMove()->getIsFinish();
}

}  // namespace

void WorldFrame::setUp() {
    MapFiles map;
    map.mapId = kMapId;
    map.looseTiles = true;
    setUpWithMap(map);
}

// The next corner of a walker's round: a 240 x 160 rectangle, the walkers in
// ten rows of ten across the screen around the role (more than a hundred share the places).
void WorldFrame::walkOn(Walker& walker, int index) {
    index %= 100;
    const int corner = walker.corner++ % 4;
    const int x = kRoleX - 440 + 70 * (index % 10) + (corner == 1 || corner == 2 ? 240 : 0);
    const int y = kRoleY - 300 + 45 * (index / 10) + (corner >= 2 ? 160 : 0);
    walker.player->lineMoveTo(x, y);
}

WorldFrame::WorldFrame(int walkers) : m_nWalkers(walkers) {
    engine::random::srand48(62);
    // A role that has played before: no first-time guide over the world.
    TOVRA::Role::shareRole()->m_bFirstGuideDone = true;
    TOVRA::SceneLoader* scene = enterMapScene(
        kMapId, kRoleX, kRoleY, kFigure,
        [&](TOVRA::SceneLoader* map) {
            for (int i = 0; i < m_nWalkers; ++i) {
                const int place = i % 100;
                records::RecordStream record(
                    playerRecord(i, kRoleX - 440 + 70 * (place % 10), kRoleY - 300 + 45 * (place / 10)));
                TOVRA::qorNetPlayer* player = map->loadNetPlayer(3000 + i, record.get());
                if (player != nullptr)
                    m_vWalkers.push_back(Walker{player, static_cast<int>(engine::random::lrand48() % 4)});
            }
        },
        &m_sFailure);
    auto* hud = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
    if (scene == nullptr) return;
    if (hud == nullptr || !hud->isVisible()) {
        m_sFailure = "no heads-up layer over the map scene";
        return;
    }
    if (m_vWalkers.size() != static_cast<size_t>(m_nWalkers)) {
        m_sFailure = "a player's record was refused";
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
        m_sFailure = "the chat layer is not shown";
        return;
    }
    for (size_t i = 0; i < m_vWalkers.size(); ++i) walkOn(m_vWalkers[i], static_cast<int>(i));
    stepFrames(30);
}

void WorldFrame::step() {
    for (size_t i = 0; i < m_vWalkers.size(); ++i) {
        if (!isWalking(m_vWalkers[i].player)) walkOn(m_vWalkers[i], static_cast<int>(i));
    }
    engine::Director::getInstance()->stepFrame(kFrameSeconds);
}

int WorldFrame::walking() const {
    int count = 0;
    for (const Walker& walker : m_vWalkers) count += isWalking(walker.player) ? 1 : 0;
    return count;
}

}  // namespace benchworld
