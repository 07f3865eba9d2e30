// Test fixture for the scene tests: a manual clock, a fresh director with a
// running scene, and frame stepping at 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace enginetest {

constexpr float kFrameDt = 1.0f / 60.0f;

class FrameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::getInstance().useManualTime();
        director()->reset();
        m_pScene = engine::Scene::create();
        director()->runWithScene(m_pScene);
        engine::PoolManager::drainMainPool();
    }
    void TearDown() override {
        director()->reset();
        engine::PoolManager::drainMainPool();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::Scene* scene() const { return m_pScene; }
    void frames(int n, float dt = kFrameDt) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }

    // What the test's hooks did, in order.
    std::vector<std::string> m_vLog;

  private:
    engine::Scene* m_pScene = nullptr;
};

}  // namespace enginetest
