// Fixture of the map unit tests: the shell's scene and root layer over the
// project's resources, the game's image loader, a fresh animation pool, a
// seeded random source, and a unit class whose class type a test chooses.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "gameunit/BaseUnit.h"
#include "gameunit/Role.h"
#include "qor/shell/ShellFixture.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"

namespace unittest {

class TestUnit : public TOVRA::BaseUnit {
  public:
    explicit TestUnit(signed char cClassType) { m_cClassType = cClassType; }
    // Counts the calls of the per-frame hook.
    void cycle() override { ++m_nCycles; }
    int m_nCycles = 0;
};

class UnitFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        shelltest::ShellFixture::SetUp();
        director()->setRenderingEnabled(false);
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
        engine::random::srand48(20);
    }
    void TearDown() override {
        for (TestUnit* pUnit : m_vUnits) pUnit->release();
        m_vUnits.clear();
        engine::PoolManager::drainMainPool();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        engine::Textures::getInstance().setImageLoader(nullptr);
        shelltest::ShellFixture::TearDown();
    }
    // A unit released by the fixture.
    TestUnit* unit(signed char cClassType = TOVRA::BaseUnit::kBattleUnit) {
        m_vUnits.push_back(new TestUnit(cClassType));
        return m_vUnits.back();
    }
    // A unit with the packaged sword figure as its body.
    TestUnit* figure(signed char cClassType = TOVRA::BaseUnit::kBattleUnit) {
        TestUnit* pUnit = unit(cClassType);
        pUnit->setIwcoFullPath("animate/sword/sword.ani");
        pUnit->createAnimatePlayer();
        return pUnit;
    }
    static void advanceMs(int64_t nMs) { engine::Clock::getInstance().advance(nMs * 1000); }

    std::vector<TestUnit*> m_vUnits;
};

}  // namespace unittest
