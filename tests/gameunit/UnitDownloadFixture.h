// Fixture of the unit tests that fetch figures: the resource manager's
// fixture with the shared manager made ready on the loopback resource
// server, the game's image loader and a fresh animation pool, and a target
// that counts its notifications.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Scene.h"
#include "qor/res/ResFixture.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "support/sptAni/SptAniSetWriter.h"

namespace unittest {

class NotifyCounter : public engine::Object {
  public:
    void onReady() { ++m_nCalls; }
    int m_nCalls = 0;
};

class UnitDownloadFixture : public restest::ResFixture {
  protected:
    void SetUp() override {
        restest::ResFixture::SetUp();
        m_strOldResources = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
        m_pScene = engine::Scene::create();
        director()->runWithScene(m_pScene);
        startSharedReady();
    }
    void TearDown() override {
        engine::PoolManager::drainMainPool();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        engine::Textures::getInstance().removeUnusedTextures();
        engine::Textures::getInstance().setImageLoader(nullptr);
        restest::ResFixture::TearDown();
        // Nothing of the test is drawn any more: no picture stays cached behind it.
        engine::Textures::getInstance().removeAllTextures();
        engine::Files::getInstance().setResourceRoot(m_strOldResources);
    }
    // Frames, each waiting for the HTTP worker, until done() or n have passed.
    template <typename Done>
    void runUntil(Done done, int n = 60) {
        for (int i = 0; i < n && !done(); ++i) {
            sharedFrame();
            ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        }
    }
    // Serves "imageresource/<id>/<id>.ani" with the set; its store path.
    std::string serveFigure(int nId, const sptAni::AnimationSet& tSet) {
        const std::string strId = std::to_string(nId);
        EXPECT_FALSE(sptAni::writeSet(m_tServed.path() + "imageresource/" + strId, strId, tSet).empty());
        return "imageresource/" + strId + "/" + strId + ".ani";
    }

    engine::Scene* m_pScene = nullptr;
    std::string m_strOldResources;
};

}  // namespace unittest
