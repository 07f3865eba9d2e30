// Plays arbitrary rounds on a battle screen entered in a running scene, with
// the cartoon queue running, for 300 frames of 0.05 s: the rest of the input,
// packed here, is the stored battle (its round count in the low six bits of
// the first byte) and, when the first byte's top bit is set, also the movie
// list of a live round that comes before playback. Whatever the records hold,
// every frame must play without a fault, the rounds shown stay within those
// stored, and the screen leaves no class-wide state behind when it goes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BATTLE.h"
#include "DynArray.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Surface.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSortNodeMgr.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "support/battle/BattleRecordWriter.h"
#include "ui/battle/qorBattleUI.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

engine::Director* director() {
    return engine::Director::getInstance();
}

// The running scene the screens play in, made once.
engine::Scene* stage() {
    static engine::Scene* s_pScene = [] {
        engine::Clock::getInstance().useManualTime();
        engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
        qorCryptFileData::installTextureLoader();
        engine::Surface* surface = engine::Surface::getInstance();
        surface->setFrameSize(960, 640);
        surface->setDesignResolutionSize(960, 640);
        director()->setOpenSurface(surface);
        director()->setRenderingEnabled(false);
        qorUtil::setWinSize(engine::Size(960, 640));
        engine::Scene* scene = engine::Scene::create();
        scene->retain();
        director()->runWithScene(scene);
        return scene;
    }();
    return s_pScene;
}

// Two player characters a side, of role jobs (their figures need no download).
const std::string& startRecord() {
    static const std::string s_strPacked = [] {
        battlerec::StartRecord r;
        r.battleId = 5;
        const int jobs[4] = {0, 4, 8, 12};
        for (int i = 0; i < 4; ++i) {
            battlerec::Player player;
            player.id = i + 1;
            player.job = jobs[i];
            player.pos = 2 + i % 2 * 3;
            (i < 2 ? r.players : r.enemies).push_back(player);
        }
        return battlerec::gzip(battlerec::startBytes(r));
    }();
    return s_strPacked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16)) return 0;
    engine::Scene* scene = stage();
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    auto* init = new BATTLE_Init();
    init->setBytes(battlerec::toArray(startRecord()));
    qorSharedData::sharedData()->setBattleInitProtocol(init);
    TOVRA::qorBattleUI* ui = TOVRA::qorBattleUI::create();
    qorSharedData::sharedData()->setBattleInitProtocol(nullptr);
    delete init;
    check(ui != nullptr && ui->ownsSharedState());
    ui->retain();
    scene->addChild(ui);

    if ((data[0] & 0x80) != 0) {
        BATTLE_RoundEnd live;
        live.setBattleId(5);
        live.setMovies(battlerec::toArray(rest));
        ui->handleBattleProtocol(&live);
    }
    BATTLE_BattleEnd end;
    end.setCount(static_cast<short>(data[0] & 0x3F));
    end.setBattleBytes(battlerec::toArray(battlerec::gzip(rest)));
    ui->handleBattleProtocol(&end);
    const int stored = static_cast<int>(ui->getRounds()->count());
    check(stored <= (data[0] & 0x3F));

    // Entered the way the screen enters once all is loaded: the loading bar
    // at 100, the backdrop built (its map file missing) and decoded. The
    // start animation's end starts playback.
    ui->loadingbarCallBack();
    ui->downloadRes_mapPngFile_CB(0);
    ui->setMapState(2);
    ui->downloadRun();
    check(ui->getIsEnterBattle() && ui->getSceneLayer() != nullptr);
    for (int i = 0; i < 300; ++i) {
        director()->stepFrame(0.05f);
        check(ui->getRoundIndex() <= stored);
    }

    ui->removeFromParent();
    ui->release();
    // The root layer is not on this stage: the sound nodes the battle left
    // there never end on their own.
    qorGameMgr::sharedGameMgr()->getSharedLayer()->removeAllChildrenWithCleanup(true);
    engine::PoolManager::drainMainPool();
    check(TOVRA::qorBattleUI::battleID == -1 && !TOVRA::qorBattleUI::mIsRunning);
    check(!TOVRA::Role::shareRole()->getFixedFacing());
    check(director()->getScheduler()->getTimeScale() == 1.0f);
    engine::Array* records = qorSortNodeMgr::sharedSortNodeMgr()->getSortNodeArr();
    check(records == nullptr || records->count() == 0);
    engine::AudioEngine::getInstance()->clearCallLog();
    return 0;
}
