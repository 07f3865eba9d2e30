// Shared fixture of the animation tests: a temporary folder for sets, the
// game's image loader in the texture cache, a fresh animation pool, and the
// small fixture set of two parts, two frames and two groups of two equips.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "support/sptAni/SptAniSetWriter.h"

namespace sptanitest {

// Parts "body" (chunks 20 x 10 and 30 x 40) and "weapon" (8 x 50, its image
// scrambled). Frame 0 and 1 have groups "body" (equips "bare" without tiles,
// "armour") and "weapon" ("sword", "axe"). Animations: "stand_left",
// "move_right", "dance" and "stand_left" again (the later: frames 1, 0).
inline sptAni::AnimationSet fixtureSet() {
    sptAni::AnimationSet tSet;
    tSet.parts = {sptAni::SetPart{"body", {{20, 10}, {30, 40}}, false},
                  sptAni::SetPart{"weapon", {{8, 50}}, true}};
    for (int f = 0; f < 2; ++f) {
        sptAni::Frame tFrame;
        sptAni::Equip tBare{"bare", {}};
        sptAni::Equip tArmour{"armour",
                              {sptAni::Tile{0, 0, -10 + f, -60, false, false, 0, 2},
                               sptAni::Tile{0, 1, -15, -50, false, false, 0, 1}}};
        sptAni::Equip tSword{"sword", {sptAni::Tile{1, 0, 10, -70, false, false, 0, 3}}};
        sptAni::Equip tAxe{"axe", {sptAni::Tile{1, 0, 10, -70, false, false, 90, 3}}};
        tFrame.groups = {sptAni::Group{"body", {tBare, tArmour}}, sptAni::Group{"weapon", {tSword, tAxe}}};
        tSet.description.frames.push_back(tFrame);
    }
    tSet.description.animations = {
        sptAni::Animation{"stand_left", {{0, 2}, {1, 3}}},
        sptAni::Animation{"move_right", {{1, 1}}},
        sptAni::Animation{"dance", {{0, 1}, {1, 1}, {0, 1}}},
        sptAni::Animation{"stand_left", {{1, 4}, {0, 4}}},
    };
    return tSet;
}

class SptAniTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
    }
    void TearDown() override {
        engine::PoolManager::drainMainPool();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        engine::Textures::getInstance().removeUnusedTextures();
        engine::Textures::getInstance().setImageLoader(nullptr);
    }

    std::string writeFixture(const std::string& strBase = "fig") {
        return sptAni::writeSet(m_tFolder.path() + "sets", strBase, fixtureSet());
    }

    enginetest::TempFolder m_tFolder;
};

// With a running scene on a manual clock, so that actions advance, and a
// frame of the renderer to draw into.
class SptAniSceneTest : public SptAniTest {
  protected:
    void SetUp() override {
        SptAniTest::SetUp();
        engine::Clock::getInstance().useManualTime();
        director()->reset();
        director()->setRenderingEnabled(false);
        m_pScene = engine::Scene::create();
        director()->runWithScene(m_pScene);
        engine::PoolManager::drainMainPool();
    }
    void TearDown() override {
        director()->reset();
        SptAniTest::TearDown();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }
    // A fresh frame of w x h pixels at one pixel per point, cleared to black.
    static void resetFrame(int w, int h) {
        engine::Renderer& r = engine::Renderer::instance();
        r.setFrameSize(w, h);
        r.setDesignSize(float(w), float(h));
        engine::MatrixStack::getInstance().reset();
        engine::gl::disable(engine::gl::SCISSOR_TEST);
        engine::gl::invalidateStateCache();
        r.beginFrame();
    }

    engine::Scene* m_pScene = nullptr;
};

}  // namespace sptanitest
