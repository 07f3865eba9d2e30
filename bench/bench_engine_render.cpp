// Frames per second of the software renderer for a typical screen: 300
// sprites and 50 labels at 960 x 640.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"

using namespace engine;

namespace {

Texture* makeTexture(int w, int h, unsigned char seed) {
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            p[0] = static_cast<unsigned char>(seed * 37 + x * 3);
            p[1] = static_cast<unsigned char>(seed * 91 + y * 5);
            p[2] = static_cast<unsigned char>(seed * 13);
            p[3] = edge ? 128 : 255;
            for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(p[k] * p[3] / 255);
        }
    Texture* t = new Texture();
    t->initWithData(px.data(), PixelFormat::RGBA8888, w, h, Size(float(w), float(h)));
    t->setPremultipliedAlpha(true);
    return t;
}

void BM_RenderTypicalScreen(benchmark::State& state) {
    Renderer& renderer = Renderer::instance();
    renderer.setFrameSize(960, 640);
    renderer.setDesignSize(960, 640);
    Node* root = Node::create();
    root->retain();
    std::vector<Texture*> textures;
    for (int i = 0; i < 8; ++i)
        textures.push_back(makeTexture(32 + i * 8, 32 + (i % 3) * 16, static_cast<unsigned char>(i)));
    for (int i = 0; i < 300; ++i) {
        Sprite* s = Sprite::createWithTexture(textures[size_t(i % 8)]);
        s->setPosition(float((i * 97) % 960), float((i * 61) % 640));
        s->setRotation(float((i * 7) % 45));
        s->setOpacity(static_cast<unsigned char>(160 + i % 96));
        root->addChild(s, i % 5);
    }
    for (int i = 0; i < 50; ++i) {
        std::string text =
            "Player " + std::to_string(i) + " \xE7\xAD\x89\xE7\xBA\xA7 " + std::to_string(i * 3);
        TtfLabel* l = TtfLabel::create(text.c_str(), "Helvetica", 18);
        l->setPosition(float((i * 173) % 900 + 30), float((i * 37) % 600 + 20));
        root->addChild(l, 10);
    }
    PoolManager::drainMainPool();
    for (auto _ : state) {
        renderer.beginFrame();
        MatrixStack::getInstance().reset();
        root->visit();
        renderer.endFrame();
        benchmark::DoNotOptimize(renderer.frame().getPixels());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double(renderer.drawLog().size());
    root->release();
    for (Texture* t : textures) t->release();
    PoolManager::drainMainPool();
}

}  // namespace

BENCHMARK(BM_RenderTypicalScreen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
