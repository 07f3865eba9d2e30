// Opening the forging screen "xpZhuangBei" by its name through its first
// frame (the frame, the five tab pages, the equipment side panel with its
// grid of the role's worn pieces, the strengthen page), beside an empty
// screen registered for the run opened the same way. The goal: well within
// one frame of 16.7 ms. Closing a screen lets go of the textures only it used;
// the texture cache keeps the latest of them aside, so an opening after the
// first decodes nothing unless the screen's pictures outgrow that allowance
// (the first iteration, in a fresh process, does decode them). A second run
// holds another instance of the screen meanwhile, so that its pictures stay
// in use.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "gameunit/Equipment.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "support/BenchWorld.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/guide/xpGuideManagement.h"

namespace {

const char* const kEmptyName = "BenchEmptyScreen";

// A screen with nothing on it.
class EmptyScreen : public qorUiScreenLayer {
  public:
    static EmptyScreen* create() { return qorNewInitedLayer<EmptyScreen>(); }
    EmptyScreen() : qorUiScreenLayer(false) {}
};

// The role at level 35 wearing six pieces, the tutorial closed (every tab open).
void dressRole() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setLevel(35);
    role->m_nGold = 5000;
    role->m_nDiamond = 120;
    for (int slot : {0, 1, 4, 5, 6, 7}) {
        records::EquipmentRecord record;
        record.makeId = 300 + slot;
        record.itemId = 6300 + slot;
        record.slot = slot;
        record.name = "Piece" + std::to_string(slot);
        records::RecordStream in(record.rows());
        TOVRA::Equipment* piece = TOVRA::Equipment::create();
        if (piece->load(in.get())) role->m_pEquipments->setObject(piece, slot);
    }
    xpGuideManagement::sharedXpGuideManagement()->closeGuide(true);
}

// Each iteration opens the screen at once and runs its first frame; closing it is not
// measured. With keepPictures an instance of the screen, made first, holds its textures.
void openThroughFirstFrame(benchmark::State& state, const char* name, bool keepPictures) {
    benchworld::setUpEngine();
    qorGameMgr* manager = benchworld::openGameScreens();
    manager->registerLayerCreateFunc(kEmptyName, &qorCreateLayer<EmptyScreen>);
    dressRole();
    engine::Director* director = engine::Director::getInstance();
    engine::Layer* holder = keepPictures ? manager->getLayerInfo(name)->getCreateLayerFunc()() : nullptr;
    if (holder != nullptr) holder->retain();
    for (auto _ : state) {
        manager->pushLayerAtOnce(name, 0, false);
        director->stepFrame(benchworld::kFrameSeconds);
        state.PauseTiming();
        if (manager->getLayer(name) == nullptr) {
            state.SkipWithError("the screen did not open");
            break;
        }
        manager->popLayerAtOnce(name, false);
        director->stepFrame(benchworld::kFrameSeconds);
        state.ResumeTiming();
    }
    if (holder != nullptr) holder->release();
    xpGuideManagement::sharedXpGuideManagement()->closeGuide(false);
    benchworld::closeGameScreens();
}

void BM_OpenForgingScreenThroughItsFirstFrame(benchmark::State& state) {
    openThroughFirstFrame(state, "xpZhuangBei", false);
}
BENCHMARK(BM_OpenForgingScreenThroughItsFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_OpenForgingScreenWithItsPicturesLoaded(benchmark::State& state) {
    openThroughFirstFrame(state, "xpZhuangBei", true);
}
BENCHMARK(BM_OpenForgingScreenWithItsPicturesLoaded)->Unit(benchmark::kMicrosecond);

void BM_OpenEmptyScreenThroughItsFirstFrame(benchmark::State& state) {
    openThroughFirstFrame(state, kEmptyName, false);
}
BENCHMARK(BM_OpenEmptyScreenThroughItsFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
