// A walk across a map of 100 x 100 tiles of 64 pixels, 6 pixels a frame, in
// a 960 x 640 window: per frame, the cost of moving the map's view window,
// of the decoder's step and of drawing the map, beside drawing the same
// visible tiles as plain engine sprites. Times are per frame, in
// microseconds, so the map's share of a 16.7 ms frame can be read off; the
// counters are wall time. Drawing rasterises on several threads and decoding
// runs on its own: the CPU column is the process's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptMap.h"
#include "qor/sptMap/qorSptMapPng.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "qor/sptMap/qorTexture2D.h"
#include "support/sptMap/MapFileWriter.h"
#include "support/sptMap/PngPackWriter.h"

namespace {

// Counted in tiles along each side: 100 tiles of 64 pixels make the map 6,400 pixels wide and
// high.
const int kTiles = 100;
const int kImages = 100;
const float kWinW = 960;
const float kWinH = 640;

typedef std::chrono::steady_clock Steady;

double microsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::micro>(Steady::now() - start).count();
}

// 7 and 13 share no factor with 100, so along a row or down a column all 100 images come up before
// one repeats. Cell (3, 2) gives 21 + 26 = 47. The map file and the plain sprites both take their
// image from here, which keeps the two benchmarks drawing the same picture.
int imageOf(int x, int y) { return (x * 7 + y * 13) % kImages; }

void writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The fixture both benchmarks share: the map under a layer that scrolls it, the plain sprites
// under a node of their own, and the position of the walk. Building it writes the tile pack and
// the map file, then loads them, so each file has to be written before the call that reads it.
struct World {
    World() {
        engine::Clock::getInstance().useManualTime();
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderingEnabled(false);
        std::vector<sptmaptest::PackImage> images;
        for (int i = 0; i < kImages; ++i) {
            // The ids run from 1000 to 1099, and the plain sprites look their tiles up by the same
            // numbers. Red and blue wrap at 256 (image 7 has red 259 - 256 = 3), while green falls
            // from 255 to 57 without wrapping, so no two images have the same colour.
            images.push_back(sptmaptest::PackImage{
                1000 + i, sptmaptest::solidPng(64, 64, static_cast<uint8_t>(i * 37), static_cast<uint8_t>(255 - i * 2),
                                               static_cast<uint8_t>(i * 11))});
        }
        writeFile("/tmp/bench_sptmap_view.bin", sptmaptest::writePack(images));
        qorPngResPool::sharedPngResPool()->initWithFile("/tmp/bench_sptmap_view.bin");
        qorSptMapPool::sharedQorSptMapPool()->createMapPngPool(450);
        qorAsyncDecodePng::sharedAsyncDecodePng()->setProcessCapacity(4);

        sptmaptest::MapDescription desc = sptmaptest::plainMap(kTiles, kTiles, kImages);
        for (int y = 0; y < kTiles; ++y) {
            for (int x = 0; x < kTiles; ++x) {
                // Cells are stored row by row: (3, 2) is at index 2 * 100 + 3 = 203.
                desc.cells[static_cast<size_t>(y * kTiles + x)] = {sptmaptest::tileValue(imageOf(x, y))};
            }
        }
        writeFile("/tmp/bench_sptmap_view.m", sptmaptest::writeMapFile(desc, true));
        map = qorSptMap::create("/tmp/bench_sptmap_view.m");
        if (map == nullptr) std::abort();
        // Both benchmarks drain the autorelease pool every frame and go on using the map, so it is
        // held here for the rest of the program, as are the two nodes below.
        map->retain();
        map->setWinSize(engine::Size(kWinW, kWinH));
        layer = engine::Node::create();
        layer->retain();
        map->setPosition(0, map->getMapSizeByPixel().height);
        layer->addChild(map);
        sprites = engine::Node::create();
        sprites->retain();
        // The window is 15 x 10 tiles. When it is not aligned to the tiles it touches one more
        // column and one more row, hence 176 sprites.
        for (int i = 0; i < 16 * 11; ++i) {
            engine::Sprite* sprite = engine::Sprite::create();
            // With the anchor at the top left, a sprite hangs down from its position, as a tile
            // does from its row's upper edge.
            sprite->setAnchorPoint(engine::Point(0, 1));
            sprites->addChild(sprite);
            tiles.push_back(sprite);
        }
        engine::Renderer::instance().setFrameSize(static_cast<int>(kWinW), static_cast<int>(kWinH));
        engine::Renderer::instance().setDesignSize(kWinW, kWinH);
    }

    // The next origin of a walk that goes right along a row, then down a
    // little and back left.
    void step() {
        x += dx;
        // The last origin with the window still inside the map: 6400 - 960 = 5440.
        const float right = kTiles * 64 - kWinW;
        // The step that went over the edge is taken back and one is made the other way: 5436 + 6 =
        // 5442 is past 5440, so dx becomes -6 and x 5430. Each turn moves one tile row down; after
        // y = 5760, the lowest origin, it starts again at 0.
        if (x < 0 || x > right) {
            dx = -dx;
            x += 2 * dx;
            y += 64;
            if (y > kTiles * 64 - kWinH) y = 0;
        }
    }

    void drawNode(engine::Node* node) {
        engine::MatrixStack::getInstance().reset();
        engine::Renderer::instance().beginFrame();
        node->visit();
        engine::Renderer::instance().endFrame();
    }

    qorSptMap* map = nullptr;
    engine::Node* layer = nullptr;
    engine::Node* sprites = nullptr;
    std::vector<engine::Sprite*> tiles;
    // The window's upper left corner in map pixels, with y counted downwards.
    float x = 0;
    float y = 0;
    float dx = 6;
};

// Built at the first call, which both benchmarks make before their timed loop. The walk is not
// reset between them: the second goes on from where the first stopped.
World& world() {
    static World s_world;
    return s_world;
}

void BM_MapWalkFrame(benchmark::State& state) {
    World& w = world();
    double move = 0, decode = 0, draw = 0;
    for (auto _ : state) {
        w.step();
        Steady::time_point t = Steady::now();
        w.map->moveMapTo(w.x, w.y);
        move += microsSince(t);
        t = Steady::now();
        qorAsyncDecodePng::sharedAsyncDecodePng()->addImageAsyncCallBack(1.0f / 60);
        decode += microsSince(t);
        // The map sits at height 6400 in the layer, and the scene's y goes up. At y = 0 the layer
        // is at 640 - 6400 = -5760, which puts the map's top at 640, the window's upper edge; at y
        // = 64 it is one tile above it.
        w.layer->setPosition(-w.x, kWinH - w.map->getMapSizeByPixel().height + w.y);
        t = Steady::now();
        w.drawNode(w.layer);
        draw += microsSince(t);
        engine::PoolManager::drainMainPool();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["moveMapTo_us"] = move / n;
    state.counters["decode_us"] = decode / n;
    state.counters["draw_us"] = draw / n;
}
// A fixed 3,000 frames cover 18,000 pixels, a little over three crossings of the map.
BENCHMARK(BM_MapWalkFrame)->MeasureProcessCPUTime()->Iterations(3000);

// The draw window's tiles as plain sprites on the same slot textures.
void BM_PlainSpritesFrame(benchmark::State& state) {
    World& w = world();
    double place = 0, draw = 0;
    for (auto _ : state) {
        w.step();
        w.map->moveMapTo(w.x, w.y);  // keeps the slots filled; not timed
        qorAsyncDecodePng::sharedAsyncDecodePng()->addImageAsyncCallBack(1.0f / 60);
        Steady::time_point t = Steady::now();
        // The loops below use the rectangle's size as the end column and row, exclusive, not as a
        // width and height.
        const engine::Rect cells = w.map->getDrawRect();
        size_t used = 0;
        for (int cy = static_cast<int>(cells.origin.y); cy < static_cast<int>(cells.size.height); ++cy) {
            for (int cx = static_cast<int>(cells.origin.x); cx < static_cast<int>(cells.size.width); ++cx) {
                if (used >= w.tiles.size()) break;
                // Image 47 is looked up as tile1047.png. Building the name and searching for it
                // count towards place_us.
                qorSptMapPng* slot = qorSptMapPool::sharedQorSptMapPool()->getUsedMapPng(
                    "tile" + std::to_string(1000 + imageOf(cx, cy)) + ".png");
                engine::Sprite* sprite = w.tiles[used++];
                // A tile without a slot still uses up its sprite, which is hidden so that it does
                // not show the texture of an earlier frame.
                sprite->setVisible(slot != nullptr);
                if (slot == nullptr) continue;
                sprite->setTexture(slot->getTexture());
                sprite->setTextureRect(engine::Rect(0, 0, 64, 64));
                // Turns the map's downward y into the scene's upward one: with the origin at (100,
                // 128), cell (2, 3) goes to x = 28 and y = 640 - 64 = 576.
                sprite->setPosition(cx * 64 - w.x, kWinH - (cy * 64 - w.y));
            }
        }
        // Sprites that a fuller frame used would otherwise stay on screen with their old tiles.
        for (size_t i = used; i < w.tiles.size(); ++i) w.tiles[i]->setVisible(false);
        place += microsSince(t);
        t = Steady::now();
        w.drawNode(w.sprites);
        draw += microsSince(t);
        engine::PoolManager::drainMainPool();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["place_us"] = place / n;
    state.counters["draw_us"] = draw / n;
}
BENCHMARK(BM_PlainSpritesFrame)->MeasureProcessCPUTime()->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
