// Milliseconds per frame of the software renderer for two screens at 960 x 640, each beside the same
// quads composited with pixman (OVER, a solid mask for opacity, nearest sampling):
// - the typical screen: a full-screen background, 300 sprites (most of them rotated) and 50 labels;
// - a world-like screen: a field of 64-pixel tiles, 100 figures of 80 x 120 (half of them flipped),
//   20 labels and a HUD strip.
// The engine runs the whole draw (visits, draw calls, draw log); "no raster" is the host's default for a
// frame nobody saves: everything but the pixels. The ratios to pixman are printed at the end. The times
// are CPU time: the process's where the rasteriser's threads work, the bench thread's otherwise.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "support/CpuTime.h"

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr double kPi = 3.14159265358979323846;

// Premultiplied pixels: opaque inside, half-transparent edges, or a figure's shape with clear corners.
enum class Look { Framed, Opaque, Figure, Strip };

// The caller owns the returned texture; Screen keeps it in m_vTextures and releases it in its
// destructor.
Texture* makeTexture(int w, int h, unsigned char seed, Look look) {
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            int a = 255;
            if (look == Look::Framed && (x < 2 || y < 2 || x >= w - 2 || y >= h - 2)) a = 128;
            if (look == Look::Figure) {
                // Distances are scaled by the half width and half height, so d = 1 is the ellipse
                // that touches the sides. In an 80 x 120 figure the corner pixel has dx = dy = -1
                // and d = 2, hence alpha 0; the centre has d = 0 and alpha 255.
                const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
                const float d = dx * dx + dy * dy;
                a = d > 1.0f ? 0 : d > 0.8f ? 160 : 255;
            }
            if (look == Look::Strip) a = 200;
            // The cast keeps the low 8 bits, so the ramp wraps: seed 3 at x = 959 gives 2988,
            // stored as 172.
            p[0] = static_cast<unsigned char>(seed * 37 + x * 3);
            p[1] = static_cast<unsigned char>(seed * 91 + y * 5);
            p[2] = static_cast<unsigned char>(seed * 13);
            p[3] = static_cast<unsigned char>(a);
            // Colour is scaled by alpha after it has wrapped to a byte: 200 at alpha 128 becomes
            // 100. The flag set below tells the engine so, and pixman's OVER expects the same
            // form, so both sides can read the same bytes.
            for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(p[k] * a / 255);
        }
    Texture* t = new Texture();
    t->initWithData(px.data(), PixelFormat::RGBA8888, w, h, Size(float(w), float(h)));
    t->setPremultipliedAlpha(true);
    return t;
}

// One drawn quad: the texture, its centre, scale, rotation (degrees), opacity and flip.
struct QuadSpec {
    // Not owned: the Screen or, for a label, the label node keeps it alive.
    Texture* texture;
    // x and y are in the engine's coordinates, y up; runPixman turns y over for its top-down
    // frame.
    float x, y, scaleX, scaleY, rotation;
    unsigned char opacity;
    bool flipX;
};

// A screen: the engine's node tree and the same quads as a list for pixman.
class Screen {
  public:
    Screen() {
        // The extra reference keeps the root, and through it the whole tree, alive when the pool
        // is drained after building.
        m_pRoot = Node::create();
        m_pRoot->retain();
    }
    ~Screen() {
        // The tree goes first, then the references from makeTexture, and last whatever the pool
        // still holds.
        m_pRoot->release();
        for (Texture* t : m_vTextures) t->release();
        PoolManager::drainMainPool();
    }
    Texture* texture(int w, int h, unsigned char seed, Look look) {
        m_vTextures.push_back(makeTexture(w, h, seed, look));
        return m_vTextures.back();
    }
    // The node is ordered by z, but the quad is appended in call order. Callers must therefore add
    // quads by rising z, or the pixman list would stack them differently from the engine.
    void sprite(const QuadSpec& q, int z) {
        Sprite* s = Sprite::createWithTexture(q.texture);
        s->setPosition(q.x, q.y);
        s->setScaleX(q.scaleX);
        s->setScaleY(q.scaleY);
        s->setRotation(q.rotation);
        s->setOpacity(q.opacity);
        s->setFlipX(q.flipX);
        m_pRoot->addChild(s, z);
        m_vQuads.push_back(q);
    }
    void label(const std::string& text, float x, float y, float size) {
        TtfLabel* l = TtfLabel::create(text.c_str(), "Helvetica", size);
        l->setPosition(x, y);
        // Labels have the fixed z 10, so they must be added after sprites with a lower z and
        // before those with a higher one.
        m_pRoot->addChild(l, 10);
        // The label's own texture is listed without a reference of its own; it stays valid because
        // the root holds the label until the Screen is destroyed.
        m_vQuads.push_back(QuadSpec{l->getTexture(), x, y, 1, 1, 0, 255, false});
    }
    Node* root() const { return m_pRoot; }
    const std::vector<QuadSpec>& quads() const { return m_vQuads; }

  private:
    Node* m_pRoot;
    std::vector<Texture*> m_vTextures;
    std::vector<QuadSpec> m_vQuads;  // in draw order
};

std::string labelText(int i) {
    return "Player " + std::to_string(i) + " \xE7\xAD\x89\xE7\xBA\xA7 " + std::to_string(i * 3);
}

void buildTypicalScreen(Screen& screen) {
    Texture* background = screen.texture(kWidth, kHeight, 3, Look::Opaque);
    screen.sprite(QuadSpec{background, kWidth / 2.0f, kHeight / 2.0f, 1, 1, 0, 255, false}, -1);
    std::vector<Texture*> textures;
    // Eight sizes, from 32 to 88 wide and 32, 48 or 64 high; i = 7 gives 88 x 48.
    for (int i = 0; i < 8; ++i)
        textures.push_back(
            screen.texture(32 + i * 8, 32 + (i % 3) * 16, static_cast<unsigned char>(i), Look::Framed));
    // Sprites are gathered with their z first, because i % 5 does not rise with i and
    // Screen::sprite needs draw order.
    std::vector<std::pair<int, QuadSpec>> sprites;
    for (int i = 0; i < 300; ++i) {
        // Opacity runs from 160 to 255 and cannot overflow the byte. The angle is 0 just when i is
        // a multiple of 45, so 7 of the 300 sprites are unrotated.
        sprites.emplace_back(
            i % 5, QuadSpec{textures[size_t(i % 8)], float((i * 97) % kWidth), float((i * 61) % kHeight), 1,
                            1, float((i * 7) % 45), static_cast<unsigned char>(160 + i % 96), false});
    }
    // Draw order is z, then arrival: the pixman list follows it.
    for (int z = 0; z < 5; ++z)
        for (const auto& s : sprites)
            if (s.first == z) screen.sprite(s.second, z);
    for (int i = 0; i < 50; ++i)
        screen.label(labelText(i), float((i * 173) % 900 + 30), float((i * 37) % 600 + 20), 18);
}

void buildWorldScreen(Screen& screen) {
    std::vector<Texture*> tiles;
    for (int i = 0; i < 6; ++i)
        tiles.push_back(screen.texture(64, 64, static_cast<unsigned char>(20 + i), Look::Opaque));
    // 10 rows of 15 tiles cover the 960 x 640 frame exactly; the added 32 turns a tile's corner
    // into its centre.
    for (int ty = 0; ty < kHeight / 64; ++ty)
        for (int tx = 0; tx < kWidth / 64; ++tx)
            screen.sprite(QuadSpec{tiles[size_t((tx * 7 + ty * 3) % 6)], tx * 64 + 32.0f, ty * 64 + 32.0f, 1,
                                   1, 0, 255, false},
                          0);
    std::vector<Texture*> figures;
    for (int i = 0; i < 10; ++i)
        figures.push_back(screen.texture(80, 120, static_cast<unsigned char>(40 + i), Look::Figure));
    // With ten textures and a flip on odd i, a given texture is either flipped in all its uses or
    // in none.
    for (int i = 0; i < 100; ++i)
        screen.sprite(QuadSpec{figures[size_t(i % 10)], float((i * 89) % 900 + 30),
                               float((i * 53) % 520 + 60), 1, 1, 0, 255, i % 2 == 1},
                      1);
    for (int i = 0; i < 20; ++i)
        screen.label(labelText(i), float((i * 89) % 900 + 30), float((i * 53) % 520 + 130), 16);
    // Centred at y = 48 and 96 high, the strip covers the bottom of the screen from 0 to 96. Its
    // alpha of 200 forces blending with the tiles and figures below.
    Texture* strip = screen.texture(kWidth, 96, 60, Look::Strip);
    screen.sprite(QuadSpec{strip, kWidth / 2.0f, 48, 1, 1, 0, 255, false}, 20);
    std::vector<Texture*> icons;
    for (int i = 0; i < 4; ++i)
        icons.push_back(screen.texture(64, 64, static_cast<unsigned char>(70 + i), Look::Framed));
    // Centres run from 50 to 886 in steps of 76, which leaves 12 pixels between the 64-pixel
    // icons.
    for (int i = 0; i < 12; ++i)
        screen.sprite(QuadSpec{icons[size_t(i % 4)], 50.0f + i * 76, 48, 1, 1, 0, 255, false}, 21);
}

std::map<std::string, double>& timings() {
    // Lives for the whole process, so main can read the results after the benchmarks have
    // returned. The library may call a benchmark several times with different iteration counts;
    // the last call overwrites the earlier figures.
    static std::map<std::string, double> t;
    return t;
}

void record(benchmark::State& state, const std::string& name) {
    // A run without iterations leaves no entry, and main then prints no ratio for that screen. The
    // "ms" counter must be set before this function is called.
    if (state.iterations() == 0) return;
    // Our own per-frame CPU time, kept for the ratios.
    timings()[name] = state.counters["ms"];
}

void runEngine(benchmark::State& state, void (*build)(Screen&), bool raster, const char* name) {
    Renderer& renderer = Renderer::instance();
    // Frame and design size are equal, so one engine unit is one pixel, as the quad list for
    // pixman assumes.
    renderer.setFrameSize(kWidth, kHeight);
    renderer.setDesignSize(kWidth, kHeight);
    renderer.setRasterEnabled(raster);
    {
        // The inner block destroys the tree before the raster switch is set back below.
        Screen screen;
        build(screen);
        PoolManager::drainMainPool();
        double total = 0;
        const auto cpuNow = raster ? benchworld::processCpuMillis : benchworld::threadCpuMillis;
        for (auto _ : state) {
            const double start = cpuNow();
            renderer.beginFrame();
            // Each frame starts from a fresh matrix stack, so no transform carries over from the
            // previous visit.
            MatrixStack::getInstance().reset();
            screen.root()->visit();
            renderer.endFrame();
            benchmark::DoNotOptimize(renderer.frame().getPixels());
            total += cpuNow() - start;
        }
        // The maximum with 1 avoids a division by zero when no iteration ran.
        state.counters["ms"] = total / double(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["draws"] = double(renderer.drawLog().size());
        record(state, name);
    }
    // The renderer is one shared instance, so the switch would otherwise stay off for later users.
    renderer.setRasterEnabled(true);
}

// The quads with pixman: each texture as an image, a transform for scale, rotation and flip, a solid
// mask for opacity, OVER into a frame cleared to opaque black.
void runPixman(benchmark::State& state, void (*build)(Screen&), const char* name) {
    // Declared first, so it is destroyed last: the pixman images below use the textures' pixels in
    // place, without a copy.
    Screen screen;
    build(screen);
    PoolManager::drainMainPool();
    std::vector<uint32_t> frame(size_t(kWidth) * kHeight);
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A, the order
    // makeTexture writes. The last argument is the row length in bytes.
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, frame.data(), kWidth * 4);
    std::map<Texture*, pixman_image_t*> images;
    for (const QuadSpec& q : screen.quads()) {
        // Quads that share a texture share one image, so the transform must be set anew for each
        // drawn quad.
        if (images.count(q.texture)) continue;
        const gl::TextureImage* img = gl::textureImage(q.texture->getName());
        images[q.texture] = pixman_image_create_bits(
            PIXMAN_a8b8g8r8, img->width, img->height,
            reinterpret_cast<uint32_t*>(const_cast<unsigned char*>(img->rgba.data())), img->width * 4);
        pixman_image_set_filter(images[q.texture], PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    // One solid mask per distinct opacity, made at first use and shared by the jobs.
    std::map<int, pixman_image_t*> masks;
    struct Job {
        pixman_image_t* src;
        pixman_image_t* mask;
        pixman_transform_t transform;
        bool identity;
        int x, y, w, h;
    };
    std::vector<Job> jobs;
    for (const QuadSpec& q : screen.quads()) {
        pixman_image_t* src = images[q.texture];
        const int tw = pixman_image_get_width(src), th = pixman_image_get_height(src);
        // Frame (y down) to texel: translate to the centre, undo the rotation, the scale and the flip.
        const double cx = q.x, cy = kHeight - q.y, r = q.rotation * kPi / 180.0;
        pixman_f_transform_t f;
        // Each following call adds a step applied after the earlier ones, so the order matters.
        // For a 64-pixel icon centred at x = 50, the pixel centre 18.5 becomes -31.5 and then
        // texel position 0.5; with a flip it would become 31.5 and then 63.5, the opposite edge.
        pixman_f_transform_init_translate(&f, -cx, -cy);
        pixman_f_transform_rotate(&f, nullptr, std::cos(-r), std::sin(-r));
        pixman_f_transform_scale(&f, nullptr, (q.flipX ? -1.0 : 1.0) / q.scaleX, 1.0 / q.scaleY);
        pixman_f_transform_translate(&f, nullptr, tw / 2.0, th / 2.0);
        Job job;
        job.src = src;
        pixman_transform_from_pixman_f_transform(&job.transform, &f);
        // Exact comparison works here because unrotated, unscaled quads carry literal or exactly
        // computed 0 and 1.
        job.identity = q.rotation == 0 && !q.flipX && q.scaleX == 1 && q.scaleY == 1;
        // The box the quad covers.
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        // The low bit of k picks left or right, the next one top or bottom, which gives the four
        // corners.
        for (int k = 0; k < 4; ++k) {
            const double lx = ((k & 1) ? tw / 2.0 : -tw / 2.0) * q.scaleX,
                         ly = ((k & 2) ? th / 2.0 : -th / 2.0) * q.scaleY;
            const double px = cx + lx * std::cos(r) - ly * std::sin(r),
                         py = cy + lx * std::sin(r) + ly * std::cos(r);
            minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py),
            maxY = std::max(maxY, py);
        }
        // Rounded outwards so no covered pixel is cut off: a label 33 wide centred at x = 30 spans
        // 13.5 to 46.5 and gets the box 13 to 47. Where the box exceeds the quad, pixman reads
        // transparent texels, which OVER leaves without effect.
        job.x = int(std::floor(minX)), job.y = int(std::floor(minY));
        job.w = int(std::ceil(maxX)) - job.x, job.h = int(std::ceil(maxY)) - job.y;
        job.mask = nullptr;
        if (q.opacity < 255) {
            // A reference into the map: a new opacity yields a null entry, and the assignment
            // below fills it in place.
            pixman_image_t*& m = masks[q.opacity];
            if (!m) {
                // pixman colours have 16 bits per channel, and 257 maps the byte range exactly:
                // 255 becomes 65535 and 160 becomes 41120. Only alpha counts in this mask.
                pixman_color_t c = {0, 0, 0, static_cast<uint16_t>(q.opacity * 257)};
                m = pixman_image_create_solid_fill(&c);
            }
            job.mask = m;
        }
        jobs.push_back(job);
    }
    double total = 0;
    for (auto _ : state) {
        const double start = benchworld::threadCpuMillis();
        // Clearing is inside the timed part, since it belongs to each frame.
        std::fill(frame.begin(), frame.end(), 0xFF000000u);
        for (const Job& j : jobs) {
            if (j.identity) {
                // Clears what an earlier job may have left on the shared image. On the typical
                // screen, sprite 45 is unrotated but uses texture 5, which rotated sprites use
                // too.
                pixman_image_set_transform(j.src, nullptr);
                // Identity: the texel at (dest - box origin).
                pixman_image_composite32(PIXMAN_OP_OVER, j.src, j.mask, dst, 0, 0, 0, 0, j.x, j.y, j.w, j.h);
            } else {
                pixman_image_set_transform(j.src, &j.transform);
                // The source origin is the box's place in the frame, because the transform takes
                // frame coordinates; the identity case starts at 0, 0 instead.
                pixman_image_composite32(PIXMAN_OP_OVER, j.src, j.mask, dst, j.x, j.y, 0, 0, j.x, j.y, j.w,
                                         j.h);
            }
        }
        benchmark::DoNotOptimize(frame.data());
        total += benchworld::threadCpuMillis() - start;
    }
    state.counters["ms"] = total / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["quads"] = double(jobs.size());
    record(state, name);
    // Jobs only borrow these pointers, so each image and mask is released once, here, while the
    // textures' pixels still exist.
    for (auto& i : images) pixman_image_unref(i.second);
    for (auto& m : masks) pixman_image_unref(m.second);
    pixman_image_unref(dst);
}

void BM_TypicalScreen(benchmark::State& state) {
    runEngine(state, buildTypicalScreen, true, "typical");
}
void BM_TypicalScreenPixman(benchmark::State& state) {
    // The name must be the engine run's name plus " pixman", which is how main finds the pair.
    runPixman(state, buildTypicalScreen, "typical pixman");
}
void BM_TypicalScreenNoRaster(benchmark::State& state) {
    runEngine(state, buildTypicalScreen, false, "typical no raster");
}
void BM_WorldScreen(benchmark::State& state) {
    runEngine(state, buildWorldScreen, true, "world");
}
void BM_WorldScreenPixman(benchmark::State& state) {
    runPixman(state, buildWorldScreen, "world pixman");
}

}  // namespace

// Makes the library's own CPU column count all threads, in line with the process clock runEngine
// picks when rasterising.
BENCHMARK(BM_TypicalScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_TypicalScreenPixman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalScreenNoRaster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_WorldScreenPixman)->Unit(benchmark::kMillisecond);

// Written out instead of BENCHMARK_MAIN because the ratios can be printed only after all runs are
// done.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& t = timings();
    for (const char* screen : {"typical", "world"}) {
        auto a = t.find(screen), b = t.find(std::string(screen) + " pixman");
        // A command-line filter may have left out either run of a pair; its line is then skipped.
        if (a != t.end() && b != t.end() && b->second > 0)
            std::printf("%s screen: %.3f ms, pixman %.3f ms, ratio %.2f\n", screen, a->second, b->second,
                        a->second / b->second);
    }
    return 0;
}
