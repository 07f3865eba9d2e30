// One frame of the map scene in play (drawn by the software renderer): a 40 x
// 30 tile map, 60 NPCs standing and 20 other players walking, the role in the
// middle and the heads-up layer above; beside it one frame of the bare
// engine with as many plain sprites of the figure's picture, 20 of them moving.
// Rasterising runs on several threads: the CPU column is the process's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/Npc.h"
#include "qor/sptMap/qorLineMove.h"
#include "scene/SceneLoader.h"
#include "support/BenchWorld.h"
#include "ui/battle/qorNetPlayer.h"

namespace {

const int kNpcs = 60;
const int kPlayers = 20;
const int kMapId = 5;
const char* kFigure = "animate/sword/sword.ani";

// The engine with the map file and the image pack of its tiles in the
// cache, and the resource manager that finds the map file there.
void setUp() {
    benchworld::MapFiles map;
    map.mapId = kMapId;
    map.looseTiles = true;
    benchworld::setUpWithMap(map);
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
    setUp();
    engine::random::srand48(5);
    benchworld::openGameScreens();
    std::vector<Walker> walkers;
    std::string why;
    TOVRA::SceneLoader* scene = benchworld::enterMapScene(
        kMapId, 1280, 960, kFigure,
        [&](TOVRA::SceneLoader* map) {
            for (int i = 0; i < kNpcs; ++i) {
                TOVRA::Npc* npc = TOVRA::Npc::create();
                npc->setID(100 + i);
                npc->setIwcoFullPath(kFigure);
                npc->createAnimatePlayer();
                npc->setPixelX(static_cast<short>(900 + engine::random::lrand48() % 760));
                npc->setPixelY(static_cast<short>(700 + engine::random::lrand48() % 520));
                map->getNpcArr()->addObject(npc);
            }
            for (int i = 0; i < kPlayers; ++i) {
                TOVRA::qorNetPlayer* player = TOVRA::qorNetPlayer::create();
                player->setID(3000 + i);
                player->setIwcoFullPath(kFigure);
                player->createAnimatePlayer();
                player->setPixelX(static_cast<short>(1000 + 20 * i));
                player->setPixelY(900);
                map->getNetPlayerArr()->addObject(player);
                walkers.push_back(Walker{player});
            }
        },
        &why);
    if (scene == nullptr) {
        state.SkipWithError(why.c_str());
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        for (size_t i = 0; i < walkers.size(); ++i) {
            if (walkers[i].player->getLineMove() == nullptr ||
                walkers[i].player->getLineMove()->getIsFinish()) {
                walkOn(walkers[i], static_cast<int>(i));
            }
        }
        director->stepFrame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * (kNpcs + kPlayers));
    benchworld::leaveMapScene();
}
BENCHMARK(BM_MapSceneFrameInPlay)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_BareEngineFrameOfAsManySprites(benchmark::State& state) {
    setUp();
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
    benchworld::closeGameScreens();
}
BENCHMARK(BM_BareEngineFrameOfAsManySprites)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
