// The layout check of one picture that draws 10,000 labels: a grid of 100 x 100 small numbers
// over a backdrop, ten bars under each row's first labels, and a panel drawn over a quarter of
// the grid. The core is launched once (the host's run of a short script) and the scene is built
// over its screens; the timing is one whole check of that scene, which draws the nodes over the
// labels alone to read their pixels. Goal: at most 100 ms in Release, however the labels are
// laid out: the check costs in proportion to what it draws, not to pairs of labels.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/engine/platform/TempFolder.h"
#include "Host.h"
#include "HostLayoutCheck.h"
#include "HostOptions.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;

engine::Sprite* block(int w, int h) {
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4, 255);
    engine::Texture* texture = new engine::Texture();
    texture->initWithData(rgba.data(), engine::PixelFormat::RGBA8888, w, h, engine::Size(float(w), float(h)));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

// Launches the core and lays the labels over its screens.
class Scene {
  public:
    Scene() {
        const std::string script = m_tFolder.write("run.script", "push CQSelectServerLayer 60\n");
        HostOptions options;
        options.fast = true;
        options.videoFrames = 1;
        options.writablePath = m_tFolder.path() + "data";
        options.shotsPath = m_tFolder.path() + "shots";
        options.scriptPath = script;
        Host host(options);
        m_bReady = host.run() == 0;
        if (!m_bReady) return;
        engine::Node* holder = engine::Node::create();
        qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(holder, 100000);
        engine::Sprite* backdrop = block(960, 640);
        backdrop->setPosition(engine::Point(480, 320));
        holder->addChild(backdrop);
        const float across = 960.0f / kColumns, down = 640.0f / kRows;
        for (int row = 0; row < kRows; ++row) {
            engine::Sprite* bar = block(96, 4);
            bar->setPosition(engine::Point(48, down * (float(row) + 0.5f)));
            holder->addChild(bar);
            for (int column = 0; column < kColumns; ++column) {
                char text[8];
                std::snprintf(text, sizeof(text), "%d", (row + column) % 10);
                engine::TtfLabel* label = engine::TtfLabel::create(text, "", 6);
                label->setPosition(engine::Point(across * (float(column) + 0.5f), down * (float(row) + 0.5f)));
                holder->addChild(label);
            }
        }
        engine::Sprite* panel = block(480, 320);
        panel->setPosition(engine::Point(720, 480));
        holder->addChild(panel);
    }
    bool ready() const { return m_bReady; }

  private:
    enginetest::TempFolder m_tFolder;
    bool m_bReady = false;
};

void BM_LayoutCheckOf10000Labels(benchmark::State& state) {
    static Scene scene;
    if (!scene.ready()) {
        state.SkipWithError("the core did not launch");
        return;
    }
    size_t findings = 0;
    for (auto _ : state) {
        const std::vector<LayoutFinding> found = HostLayoutCheck::check();
        findings = found.size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = double(findings);
}

}  // namespace

BENCHMARK(BM_LayoutCheckOf10000Labels)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
