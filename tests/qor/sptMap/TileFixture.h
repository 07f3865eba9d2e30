// Tile images on engine frames: a manual clock, a fresh director with a
// running scene, an image pack of the test's own, a fresh slot pool and the
// decoder at capacity 4. Tile "tile<n>.png" is image n of the pack.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptMapPng.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "qor/sptMap/qorTexture2D.h"
#include "support/sptMap/PngPackWriter.h"

namespace sptmaptest {

class TileFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::getInstance().useManualTime();
        director()->reset();
        director()->setRenderingEnabled(false);
        m_pScene = engine::Scene::create();
        director()->runWithScene(m_pScene);
        director()->stepFrame(1.0f / 60);
        qorAsyncDecodePng::purgeSharedAsyncDecodePng();
        decoder()->setProcessCapacity(4);
        pool()->createMapPngPool(kSlots);
    }
    void TearDown() override {
        qorAsyncDecodePng::purgeSharedAsyncDecodePng();
        director()->reset();
        engine::PoolManager::drainMainPool();
        pool()->createMapPngPool(0);
        qorPngResPool::sharedPngResPool()->initWithFile("");
        engine::PoolManager::drainMainPool();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static qorSptMapPool* pool() { return qorSptMapPool::sharedQorSptMapPool(); }
    static qorAsyncDecodePng* decoder() { return qorAsyncDecodePng::sharedAsyncDecodePng(); }
    void frame() { director()->stepFrame(1.0f / 60); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Opens a pack of these images.
    void openPack(const std::vector<PackImage>& images) {
        ASSERT_TRUE(qorPngResPool::sharedPngResPool()->initWithFile(m_tFolder.write("pack.bin", writePack(images))));
    }
    // Images id, id + 1, ... of distinct solid colours, w x h pixels.
    static std::vector<PackImage> solidImages(int firstId, int count, int w = 64, int h = 64) {
        std::vector<PackImage> images;
        for (int i = 0; i < count; ++i) {
            const Rgb c = colour(i);
            images.push_back(PackImage{firstId + i, solidPng(w, h, c.r, c.g, c.b)});
        }
        return images;
    }
    struct Rgb {
        uint8_t r, g, b;
    };
    // Colours far apart even after 4-bit rounding.
    static Rgb colour(int i) {
        return Rgb{static_cast<uint8_t>(32 + (i * 67) % 224), static_cast<uint8_t>(240 - (i * 41) % 208),
                   static_cast<uint8_t>((i * 97) % 256)};
    }
    static std::string tileName(int id) { return "tile" + std::to_string(id) + ".png"; }

    static const int kSlots = 8;
    enginetest::TempFolder m_tFolder;
    engine::Scene* m_pScene = nullptr;
};

}  // namespace sptmaptest
