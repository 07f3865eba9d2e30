// Shared fixture of the effect-node tests: the shell fixture (the game's
// scene and root layer on a manual clock, a 960x640 window, the project's
// resources), frames of 0.05 s, the game's image loader, and a fresh
// animation pool afterwards.
#pragma once

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/texture/Textures.h"
#include "qor/shell/ShellFixture.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"

namespace speactiontest {

// Records which callbacks ran, with what object, in order.
class Recorder : public engine::Object {
  public:
    void first() { m_vCalls.push_back("first"); }
    void second() { m_vCalls.push_back("second"); }
    void withObject(engine::Object* object) {
        m_vCalls.push_back("object");
        m_pLastObject = object;
    }
    std::vector<std::string> m_vCalls;
    engine::Object* m_pLastObject = nullptr;
};

class SpeActionFixture : public shelltest::ShellFixture {
  protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        engine::PoolManager::drainMainPool();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        engine::Textures::getInstance().removeUnusedTextures();
        engine::Textures::getInstance().setImageLoader(nullptr);
    }
    // Frames of 0.05 s.
    void steps(int n) { frames(n, kDt); }
    Recorder m_tRecorder;
};

}  // namespace speactiontest
