// One frame of the map scene in play (drawn by the software renderer): a 40 x
// 30 tile map, 60 NPCs standing and 20 other players walking, the role in the
// middle and the heads-up layer above; beside it one frame of the bare
// engine with as many plain sprites of the figure's picture, 20 of them moving.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "platform/IFileManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorLineMove.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "scene/SceneLoader.h"
#include "support/sptMap/MapFileWriter.h"
#include "support/sptMap/PngPackWriter.h"
#include "ui/battle/qorNetPlayer.h"

namespace {

const int kNpcs = 60;
const int kPlayers = 20;
const int kMapId = 5;
const char* kFigure = "animate/sword/sword.ani";

void writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The engine and the game's screens on a 960 x 640 window, with a writable
// folder holding the map file and the image pack of its tiles.
void setUpEngine() {
    static bool s_done = false;
    if (s_done) return;
    s_done = true;
    engine::Clock::getInstance().useManualTime();
    char folder[] = "/tmp/bench_scene_loader_XXXXXX";
    const std::string root = std::string(mkdtemp(folder)) + "/";
    engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
    engine::Files::getInstance().setWritablePath(root);
    IFileManager::m_strWriteablePath = root;
    std::system(("mkdir -p " + root + "cache/export").c_str());
    writeFile(root + "cache/export/map5.m", sptmaptest::writeMapFile(sptmaptest::plainMap(40, 30, 4), true));
    std::vector<sptmaptest::PackImage> pack;
    for (int i = 0; i < 4; ++i) {
        pack.push_back(sptmaptest::PackImage{1000 + i, sptmaptest::solidPng(64, 64, 60 + 20 * i, 140, 70)});
    }
    writeFile(root + "cache/qorPngFilePool.bin", sptmaptest::writePack(pack));
    qorPngResPool::sharedPngResPool()->initWithFile((root + "cache/qorPngFilePool.bin").c_str());
    qorSptMapPool::sharedQorSptMapPool()->createMapPngPool(64);
    qorCryptFileData::installTextureLoader();

    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Surface::getInstance()->setFrameSize(960, 640);
    engine::Surface::getInstance()->setDesignResolutionSize(960, 640);
    director->setOpenSurface(engine::Surface::getInstance());
    qorUtil::setWinSize(engine::Size(960, 640));
    engine::Renderer::instance().installIntoDirector();
    director->setRenderingEnabled(true);
}

struct Walker {
    TOVRA::qorNetPlayer* player;
    int target = 0;
};

// The next point of a walker's round between four corners of a square.
void walkOn(Walker& walker, int index) {
    const int corner = walker.target++ % 4;
    const int x = 300 + 60 * (index % 10) + (corner == 1 || corner == 2 ? 200 : 0);
    const int y = 300 + 80 * (index / 10) + (corner >= 2 ? 200 : 0);
    walker.player->lineMoveTo(x, y);
}

void BM_MapSceneFrameInPlay(benchmark::State& state) {
    setUpEngine();
    engine::Director* director = engine::Director::getInstance();
    engine::random::srand48(5);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->reset();
    qorScreenRegistry::registerInto(manager, qorScreenRegistry::screens());
    director->runWithScene(manager->getSharedScene());

    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(kMapId);
    role->setPixelPosition(1280, 960);
    role->setIwcoFullPath(kFigure);
    role->createAnimatePlayer();
    manager->pushLayerAtOnce("SceneLoader", 0, false);
    auto* scene = dynamic_cast<TOVRA::SceneLoader*>(manager->getLayer("SceneLoader"));
    if (scene == nullptr) {
        state.SkipWithError("no map scene");
        return;
    }
    for (int i = 0; i < kNpcs; ++i) {
        TOVRA::Npc* npc = TOVRA::Npc::create();
        npc->setID(100 + i);
        npc->setIwcoFullPath(kFigure);
        npc->createAnimatePlayer();
        npc->setPixelX(static_cast<short>(900 + engine::random::lrand48() % 760));
        npc->setPixelY(static_cast<short>(700 + engine::random::lrand48() % 520));
        scene->getNpcArr()->addObject(npc);
    }
    std::vector<Walker> walkers;
    for (int i = 0; i < kPlayers; ++i) {
        TOVRA::qorNetPlayer* player = TOVRA::qorNetPlayer::create();
        player->setID(3000 + i);
        player->setIwcoFullPath(kFigure);
        player->createAnimatePlayer();
        player->setPixelX(static_cast<short>(1000 + 20 * i));
        player->setPixelY(900);
        scene->getNetPlayerArr()->addObject(player);
        walkers.push_back(Walker{player});
    }
    // The map file is in the cache: the tiles' group is complete at once.
    scene->beforeEnterScene();
    for (int i = 0; i < 600 && scene->getGameState() != 3; ++i) director->stepFrame(1.0f / 60);
    if (scene->getGameState() != 3) {
        state.SkipWithError("the scene did not reach play");
        return;
    }
    for (int i = 0; i < 10; ++i) director->stepFrame(1.0f / 60);
    for (auto _ : state) {
        for (size_t i = 0; i < walkers.size(); ++i) {
            if (walkers[i].player->getLineMove() == nullptr || walkers[i].player->getLineMove()->getIsFinish()) {
                walkOn(walkers[i], static_cast<int>(i));
            }
        }
        director->stepFrame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * (kNpcs + kPlayers));
    manager->reset();
    role->removeFromParent();
    role->safeDeleteAnimatePlayer(role->m_pCartoonPlayer);
    director->reset();
    engine::PoolManager::drainMainPool();
}
BENCHMARK(BM_MapSceneFrameInPlay)->Unit(benchmark::kMicrosecond);

void BM_BareEngineFrameOfAsManySprites(benchmark::State& state) {
    setUpEngine();
    engine::Director* director = engine::Director::getInstance();
    engine::random::srand48(5);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // The picture the figure's body is cut from.
    engine::Texture* texture = engine::Textures::getInstance().addImage("animate/sword/sword/body.png");
    if (texture == nullptr) {
        state.SkipWithError("no figure texture");
        return;
    }
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < kNpcs + kPlayers; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(engine::random::lrand48() % 960),
                            static_cast<float>(engine::random::lrand48() % 640));
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < kPlayers; ++i) {
            engine::Sprite* sprite = sprites[static_cast<size_t>(i)];
            sprite->setPosition(static_cast<float>((i * 40 + step) % 960), sprite->getPositionY());
        }
        director->stepFrame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * (kNpcs + kPlayers));
    director->reset();
    engine::PoolManager::drainMainPool();
}
BENCHMARK(BM_BareEngineFrameOfAsManySprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
