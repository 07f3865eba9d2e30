// Frames of a battle's skill round (drawn by the software renderer): nine
// players on each side, every one with a buff, one side's skill on all nine
// of the other with their numbers and hurts, the other side's answer, round
// after round; beside it one frame of the bare engine with 18 plain sprites
// of the same figure's picture running move actions. Rasterising runs on
// several threads: the CPU column is the process's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BATTLE.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/speAction/qorActionList.h"
#include "support/BenchWorld.h"
#include "support/battle/BattleRecordWriter.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUI.h"

namespace {

const int kSide = 9;
const int kMapId = 6;
const int kOwnBase = 1000, kFoeBase = 500;

// The engine with the backdrop's map file and its tiles in the download
// cache, so the resource manager answers them at once, and the manager
// ready without the network.
void setUp() {
    benchworld::MapFiles map;
    map.mapId = kMapId;
    map.width = 20;
    map.height = 12;
    map.images = 3;
    map.red = 70;
    map.redStep = 30;
    map.green = 110;
    map.blue = 70;
    map.looseTiles = true;
    benchworld::setUpWithMap(map);
}

// Nine own players in slots 0 to 8 against nine enemy players.
battlerec::StartRecord eighteenUnits() {
    battlerec::StartRecord r;
    r.battleId = 77;
    for (int i = 0; i < kSide; ++i) {
        battlerec::Player own;
        own.id = kOwnBase + i;
        own.name = "Own" + std::to_string(i);
        own.job = i % 3;
        own.pos = i;
        r.players.push_back(own);
        battlerec::Player foe;
        foe.id = kFoeBase + i;
        foe.name = "Foe" + std::to_string(i);
        foe.job = 8;
        foe.pos = i;
        r.enemies.push_back(foe);
    }
    return r;
}

// One side's skill on the nine of the other, with a number and a hurt each.
void skillOnAll(std::vector<std::string>& movies, int actor, int targetBase) {
    std::vector<int> targets;
    for (int i = 0; i < kSide; ++i) targets.push_back(targetBase + i);
    movies.push_back(battlerec::useSkill(actor, u8"穿云箭"));
    movies.push_back(battlerec::attack(actor, targets, 1, 0, u8"穿云箭"));
    for (int target : targets) {
        movies.push_back(battlerec::flyString(target, 1, 0, false, 1));
        movies.push_back(battlerec::hurt(target, 0));
    }
}

DynArray<signed char> skillRound() {
    std::vector<std::string> movies;
    skillOnAll(movies, kOwnBase, kFoeBase);
    skillOnAll(movies, kFoeBase, kOwnBase);
    return battlerec::toArray(battlerec::movieList(movies));
}

void deliver(AbstractData* message) {
    qorNetConnect::sharedNetConnect()->processProtocol(message);
    delete message;
}

qorBattleSucLayer* resultLayer(TOVRA::qorBattleUI* ui) {
    for (engine::Node* child : ui->getChildren())
        if (auto* layer = dynamic_cast<qorBattleSucLayer*>(child)) return layer;
    return nullptr;
}

void BM_BattleSkillRoundFrame(benchmark::State& state) {
    setUp();
    engine::Director* director = engine::Director::getInstance();
    qorGameMgr* manager = benchworld::openGameScreens();
    TOVRA::Role::shareRole()->setMapId(kMapId);

    // Opened by its start message and entered with one silent stored round.
    auto* init = new BATTLE_Init();
    init->setBytes(battlerec::toArray(battlerec::gzip(battlerec::startBytes(eighteenUnits()))));
    qorSharedData::sharedData()->setBattleInitProtocol(init);
    manager->pushLayerAtOnce("qorBattleUI", 0, false);
    qorSharedData::sharedData()->setBattleInitProtocol(nullptr);
    delete init;
    auto* ui = dynamic_cast<TOVRA::qorBattleUI*>(manager->getLayer("qorBattleUI"));
    if (ui == nullptr) {
        state.SkipWithError("no battle screen");
        return;
    }
    battlerec::StoredRound quiet;
    quiet.battleId = 77;
    quiet.movies = battlerec::movieList({battlerec::showInfo("start")});
    auto* end = new BATTLE_BattleEnd();
    end->setCount(1);
    end->setBattleBytes(battlerec::toArray(battlerec::gzip(battlerec::storedRound(quiet))));
    deliver(end);
    auto open = [&] { return manager->getLayer("qorBattleUI") == ui; };
    for (int i = 0; i < 60 * 20 && open() && resultLayer(ui) == nullptr; ++i) director->stepFrame(1.0f / 60);
    if (!open() || resultLayer(ui) == nullptr) {
        state.SkipWithError(open() ? "no result after the first round" : "the battle screen closed before it was entered");
        return;
    }
    resultLayer(ui)->removeFromParent();
    // Every unit carries a buff.
    std::vector<std::string> buffs;
    for (int i = 0; i < kSide; ++i) {
        buffs.push_back(battlerec::buffChg(kOwnBase + i, true, false, 7, "buff", 1));
        buffs.push_back(battlerec::buffChg(kFoeBase + i, true, false, 7, "buff", 1));
    }
    ui->readMovieList(battlerec::toArray(battlerec::movieList(buffs)));
    ui->qorNextCartoon();
    for (int i = 0; i < 60; ++i) director->stepFrame(1.0f / 60);

    const DynArray<signed char> round = skillRound();
    long rounds = 0;
    for (auto _ : state) {
        if (ui->getCartoonQueue()->count() == 0 && !ui->getActionList()->isStartRun()) {
            ui->readMovieList(round);
            ui->qorNextCartoon();
            ++rounds;
        }
        director->stepFrame(1.0f / 60);
    }
    state.counters["rounds"] = static_cast<double>(rounds);
    state.SetItemsProcessed(state.iterations() * 2 * kSide);
    benchworld::closeGameScreens();
}
BENCHMARK(BM_BattleSkillRoundFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_BareEngineFrameOfEighteenMovingSprites(benchmark::State& state) {
    setUp();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // The picture the figure's body is cut from.
    engine::Texture* texture = engine::Textures::getInstance().addImage("animate/sword/sword/body.png");
    if (texture == nullptr) {
        state.SkipWithError("no figure texture");
        return;
    }
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 2 * kSide; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(100 + 80 * (i % kSide)), static_cast<float>(200 + 240 * (i / kSide)));
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    for (auto _ : state) {
        for (engine::Sprite* sprite : sprites) {
            if (sprite->numberOfRunningActions() == 0) {
                sprite->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Point(120, 0)),
                                                           engine::MoveBy::create(0.5f, engine::Point(-120, 0))));
            }
        }
        director->stepFrame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kSide);
    benchworld::closeGameScreens();
}
BENCHMARK(BM_BareEngineFrameOfEighteenMovingSprites)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
