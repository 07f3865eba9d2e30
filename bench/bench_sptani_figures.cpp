// One frame of 100 animate players of ten tiles each, composed and drawn,
// beside the same 1,000 tiles drawn as plain engine sprites, at 960 x 640:
// the figures' own share of a 16.7 ms frame is the difference. Rasterising
// runs on several threads: the CPU column is the process's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "support/sptAni/SptAniSetWriter.h"

namespace {

const int kFigures = 100;
const int kTiles = 10;

// Ten 16 x 24 chunks of one part, tiled two across and five up, two frames.
sptAni::AnimationSet figureSet() {
    // The part's chunks are listed in the order of c, and each tile below picks its chunk by the
    // same c, so both loops must run to kTiles.
    sptAni::AnimationSet tSet;
    sptAni::SetPart tPart;
    tPart.name = "p";
    for (int c = 0; c < kTiles; ++c) tPart.chunkSizes.push_back({16, 24});
    tSet.parts = {tPart};
    for (int f = 0; f < 2; ++f) {
        sptAni::Equip tEquip{"e", {}};
        for (int c = 0; c < kTiles; ++c) {
            // Columns start at -16 and 0, and rows go up in steps of -24. Tile 5 of frame 0 is in
            // the right column of the third row, at (0, -72). Adding f moves the whole second
            // frame one pixel to the right, so the two frames differ.
            tEquip.tiles.push_back(
                sptAni::Tile{0, c, (c % 2) * 16 - 16 + f, -24 * (c / 2 + 1), false, false, 0, short(c)});
        }
        sptAni::Frame tFrame;
        tFrame.groups = {sptAni::Group{"g", {tEquip}}};
        tSet.description.frames.push_back(tFrame);
    }
    tSet.description.animations = {sptAni::Animation{"stand_left", {{0, 2}, {1, 2}}}};
    return tSet;
}

// Holds what one benchmark needs for its whole run: a temporary folder for the written set and the
// root node that is drawn. It must be declared before anything that uses either.
struct Scene {
    engine::Node* pRoot = nullptr;
    std::string strFolder;

    Scene() {
        std::string strPattern = (std::filesystem::temp_directory_path() / "bench-sptani-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer of a local
        // string and not a constant.
        const char* pMade = ::mkdtemp(&strPattern[0]);
        strFolder = pMade != nullptr ? pMade : "/tmp";
        pRoot = engine::Node::create();
        // This reference keeps the root alive when the benchmarks drain the main pool before
        // drawing. The destructor's release balances it.
        pRoot->retain();
    }
    ~Scene() {
        pRoot->release();
        engine::PoolManager::drainMainPool();
        // The overload that takes an error code does not throw on a file system error, and an
        // exception leaving a destructor would end the process.
        std::error_code tIgnored;
        std::filesystem::remove_all(strFolder, tIgnored);
    }
    engine::Point place(int i) const {
        // Twenty figures to a row, 45 pixels apart, in rows 120 apart, which is the height of five
        // 24-pixel tiles. Figure 27 is column 7 of row 1, at (355, 140); the last one, 99, is at
        // (895, 500).
        return engine::Point(float(40 + (i % 20) * 45), float(20 + (i / 20) * 120));
    }
};

void drawFrames(benchmark::State& state, engine::Node* pRoot) {
    engine::Renderer& tRenderer = engine::Renderer::instance();
    tRenderer.setFrameSize(960, 640);
    tRenderer.setDesignSize(960, 640);
    for (auto _ : state) {
        tRenderer.beginFrame();
        // Reset before each visit, so no transform carries over from the iteration before.
        engine::MatrixStack::getInstance().reset();
        pRoot->visit();
        tRenderer.endFrame();
        benchmark::DoNotOptimize(tRenderer.frame().getPixels());
    }
    // Read once after the loop, so the counter adds nothing to the timed frames.
    state.counters["draws"] = double(tRenderer.drawLog().size());
}

void BM_AnimatePlayers(benchmark::State& state) {
    Scene tScene;
    const std::string strPath = sptAni::writeSet(tScene.strFolder, "fig", figureSet());
    for (int i = 0; i < kFigures; ++i) {
        TOVRA::AnimatePlayer* pPlayer = TOVRA::AnimatePlayer::create(strPath);
        pPlayer->setAnimateIndexOnly(0);
        pPlayer->setPosition(tScene.place(i));
        tScene.pRoot->addChild(pPlayer);
    }
    // The root holds the players by now. Draining here clears the temporary references of the
    // set-up before the clock starts.
    engine::PoolManager::drainMainPool();
    drawFrames(state, tScene.pRoot);
    tScene.pRoot->removeAllChildren();
    engine::PoolManager::drainMainPool();
}

void BM_PlainSprites(benchmark::State& state) {
    Scene tScene;
    const std::string strPath = sptAni::writeSet(tScene.strFolder, "fig", figureSet());
    engine::Texture* pTexture = engine::Textures::getInstance().addImage(tScene.strFolder + "/fig/p.png");
    if (pTexture == nullptr) {
        state.SkipWithError("no texture");
        return;
    }
    for (int i = 0; i < kFigures; ++i) {
        for (int c = 0; c < kTiles; ++c) {
            // The chunks lie side by side in the part's picture, so chunk 3 is cut from x 48.
            engine::Sprite* pSprite =
                engine::Sprite::createWithTexture(pTexture, engine::Rect(float(16 * c), 0, 16, 24));
            pSprite->setAnchorPoint(engine::Point(0, 0));
            const engine::Point tAt = tScene.place(i);
            // The same layout as frame 0 of figureSet with the vertical axis turned over: tile 5
            // spans -72 to -48 there and 48 to 72 here, so the sprite's lower left corner goes to
            // 48. The zero anchor above makes the position mean that corner.
            pSprite->setPosition(
                engine::Point(tAt.x + float((c % 2) * 16 - 16), tAt.y + float(24 * (c / 2))));
            tScene.pRoot->addChild(pSprite, c);
        }
    }
    engine::PoolManager::drainMainPool();
    drawFrames(state, tScene.pRoot);
    tScene.pRoot->removeAllChildren();
    engine::PoolManager::drainMainPool();
}

}  // namespace

BENCHMARK(BM_AnimatePlayers)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSprites)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
