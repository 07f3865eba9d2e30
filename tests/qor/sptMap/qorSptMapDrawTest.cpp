// Drawing the ground tiles: one draw per visible ground value with its slot's
// texture coordinates, a bind only when the texture changes, and the colours
// of the tiles at their places in the frame once decoding has caught up.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "qor/sptMap/SptMapFixture.h"
#include "qor/sptMap/TileFixture.h"

namespace sptmaptest {
namespace {

namespace gl = engine::gl;

class SptMapDrawTest : public TileFixture {
  protected:
    void SetUp() override {
        TileFixture::SetUp();
        engine::Renderer::instance().installIntoDirector();
        director()->setRenderingEnabled(true);
    }
    void TearDown() override {
        director()->setRenderingEnabled(false);
        TileFixture::TearDown();
    }
};

TEST_F(SptMapDrawTest, GroundTilesDrawnFromTheirSlots) {
    std::vector<PackImage> images = solidImages(100, 6);
    const Rgb small = colour(5);
    images[5].bytes = solidPng(32, 48, small.r, small.g, small.b);
    openPack(images);
    MapDescription desc = plainMap(3, 2, 6);
    for (int i = 0; i < 6; ++i) desc.images[static_cast<size_t>(i)] = tileName(100 + i);
    // Drawn last value first: textures 1 0 | 0 | 2 / 3 | 3 | 5.
    desc.cells = {{tileValue(0), tileValue(1)}, {tileValue(0)}, {tileValue(2)},
                  {tileValue(3)},               {tileValue(3)}, {tileValue(5), tileValue(4, 1)}};
    desc.passability = passabilityBits(12, 8, {{0, 0}, {11, 7}});  // 32-pixel cells (0, 0) and (5, 3)
    const int blockedCells = 2;
    const std::string path = m_tFolder.write("m.m", writeMapFile(desc, true));
    qorSptMap* map = qorSptMap::create(path.c_str());
    ASSERT_NE(map, nullptr);
    map->setPosition(0, map->getMapSizeByPixel().height);
    m_pScene->addChild(map);
    map->moveMapTo(0, 0);
    frames(2);  // four images a frame
    ASSERT_EQ(qorAsyncDecodePng::getDecodeQueueCount(), 0);

    engine::Renderer::instance().clearDrawLog();
    const int bindsBefore = gl::bindCount();
    frame();
    std::vector<engine::DrawRecord> draws;
    for (const engine::DrawRecord& r : engine::Renderer::instance().drawLog()) {
        if (r.texture != 0) draws.push_back(r);
    }
    ASSERT_EQ(draws.size(), 7u);  // the object value of the last cell is not the map's to draw
    EXPECT_EQ(gl::bindCount() - bindsBefore, 5);
    const std::vector<int> order = {1, 0, 0, 2, 3, 3, 5};
    for (size_t i = 0; i < draws.size(); ++i) {
        qorSptMapPng* slot = pool()->getUsedMapPng(tileName(100 + order[i]));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(draws[i].texture, slot->getTexture()->getName()) << i;
    }
    const engine::DrawRecord& last = draws.back();
    EXPECT_EQ(last.quadTexCoords[0], engine::Point(0, 0));
    EXPECT_EQ(last.quadTexCoords[1], engine::Point(0, 0.75f));
    EXPECT_EQ(last.quadTexCoords[2], engine::Point(0.5f, 0));
    EXPECT_EQ(last.quadTexCoords[3], engine::Point(0.5f, 0.75f));

    // Each cell shows its first value's colour at its place (the frame's y axis points up).
    const int top[6] = {0, 0, 2, 3, 3, 5};
    for (int cell = 0; cell < 6; ++cell) {
        const int x = (cell % 3) * 64 + 32;
        const int y = 128 - ((cell / 3) * 64 + 32);
        const engine::Color4 got = engine::Renderer::instance().readPixel(x, y);
        const Rgb want = colour(top[cell]);
        EXPECT_LE(std::abs(got.r - want.r), 17) << cell;
        EXPECT_LE(std::abs(got.g - want.g), 17) << cell;
        EXPECT_LE(std::abs(got.b - want.b), 17) << cell;
    }

    // The collision overlay crosses each blocked 32-pixel cell of the drawn window.
    map->setShowColInfo(true);
    engine::Renderer::instance().clearDrawLog();
    frame();
    size_t lines = 0;
    for (const engine::DrawRecord& r : engine::Renderer::instance().drawLog()) lines += r.texture == 0 ? 1 : 0;
    EXPECT_EQ(lines, 2u * static_cast<size_t>(blockedCells));
    map->removeFromParent();
}

}  // namespace
}  // namespace sptmaptest
