// Fixture for the notice, spinner and widget tests: a manual clock, a fresh
// director with a running scene, the project's resources, a 960x640 design
// window, a settings store in a temporary folder and frame stepping.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/FrameFixture.h"
#include "engine/scene/Surface.h"
#include "engine/texture/Textures.h"
#include "qor/base/qorUtil.h"

namespace noticetest {

class NoticeFixture : public enginetest::FrameFixture {
  protected:
    void SetUp() override {
        enginetest::FrameFixture::SetUp();
        engine::Files& files = engine::Files::getInstance();
        m_strOldRoot = files.getResourceRoot();
        m_strOldWritable = files.getWritablePath();
        files.setResourceRoot(PROJECT_RESOURCES_DIR);
        files.setWritablePath(m_tWritable.path());
        engine::KeyValueStore::destroyInstance();
        qorUtil::setWinSize(engine::Size(960, 640));
    }
    void TearDown() override {
        engine::Surface::getInstance()->reset();
        enginetest::FrameFixture::TearDown();
        engine::Textures::getInstance().removeAllTextures();
        engine::KeyValueStore::destroyInstance();
        engine::Files& files = engine::Files::getInstance();
        files.setResourceRoot(m_strOldRoot);
        files.setWritablePath(m_strOldWritable);
    }

    // A tap in scene points (y up).
    static void tap(float x, float y, int id = 1) {
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(id, x, 640 - y);
        surface->handleTouchesEnd(id, x, 640 - y);
    }
    // Frames of 1/60 s until the given seconds have passed.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

  private:
    enginetest::TempFolder m_tWritable;
    std::string m_strOldRoot;
    std::string m_strOldWritable;
};

}  // namespace noticetest
