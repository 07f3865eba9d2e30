// Fixture for the K widgets that play animation sets: the K download
// fixture plus the game's image loader in the texture cache and a fresh
// animation pool, both put back afterwards.
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "ui/klib/KlibResFixture.h"

namespace klibtest {

class KlibAniFixture : public KlibResFixture {
  protected:
    void SetUp() override {
        KlibResFixture::SetUp();
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
    }
    void TearDown() override {
        scene()->removeAllChildren();
        engine::PoolManager::drainMainPool();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        engine::Textures::getInstance().setImageLoader(nullptr);
        KlibResFixture::TearDown();
    }
};

}  // namespace klibtest
