#include "engine/texture/Textures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "../render/VisualTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Surface.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Image.h"
#include "engine/texture/PixelBuffers.h"
#include "engine/texture/PngDecodeJobs.h"
#include "engine/texture/Texture.h"

using namespace engine;

namespace {

class TexturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Files::getInstance().setResourceRoot(m_dir.path());
        visualtest::writeSolidPng(m_dir.file("a.png"), 4, 3, Color4(255, 0, 0, 255));
        visualtest::writeSolidPng(m_dir.file("b.png"), 2, 2, Color4(0, 255, 0, 128));
    }
    void TearDown() override {
        Textures& t = Textures::getInstance();
        t.setImageLoader(nullptr);
        t.setReloadHook(nullptr);
        t.removeAllTextures();
    }
    visualtest::TempDir m_dir;
};

}  // namespace

TEST_F(TexturesTest, MissingFileGivesNullTextureAndSprite) {
    LogCapture log;
    EXPECT_EQ(Textures::getInstance().addImage("nothing.png"), nullptr);
    EXPECT_EQ(Sprite::create("nothing.png"), nullptr);
    EXPECT_TRUE(log.contains("nothing.png"));
}

TEST_F(TexturesTest, DecodingGoesByContentNotByName) {
    // PNG bytes under a ".jpg" name load; other bytes fail cleanly.
    visualtest::writeSolidPng(m_dir.file("photo.jpg"), 5, 5, Color4(1, 2, 3, 255));
    visualtest::writeText(m_dir.file("fake.png"), "GIF89a not a png at all");
    Texture* jpg = Textures::getInstance().addImage("photo.jpg");
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->getPixelsWide(), 5);
    EXPECT_EQ(Textures::getInstance().addImage("fake.png"), nullptr);
    Image img;
    const unsigned char junk[] = {0x89, 'P', 'N', 'G', 0, 0};
    EXPECT_FALSE(img.initWithImageData(junk, sizeof(junk), Image::Format::Png));
    int w = -1, h = -1;
    EXPECT_TRUE(Image::readSize(m_dir.file("photo.jpg"), &w, &h));
    EXPECT_EQ(w, 5);
    EXPECT_FALSE(Image::readSize(m_dir.file("fake.png"), &w, &h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(TexturesTest, AlphaImagesArePremultiplied) {
    Image img;
    ASSERT_TRUE(img.initWithFile(m_dir.file("b.png")));
    EXPECT_TRUE(img.hasPremultipliedAlpha());
    EXPECT_EQ(img.getData()[1], 128);  // 255 × 128 / 255
    EXPECT_EQ(img.getData()[3], 128);
}

TEST_F(TexturesTest, OneTexturePerPathAndUnusedOnesAreRemoved) {
    Textures& cache = Textures::getInstance();
    Texture* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.addImage(m_dir.file("a.png")), a) << "the full path names the same texture";
    EXPECT_EQ(a->getContentSize(), Size(4, 3));
    Texture* b = cache.addImage("b.png");
    b->retain();  // in use elsewhere
    PoolManager::drainMainPool();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("b.png"), b);
    b->release();
}

TEST_F(TexturesTest, DroppedTexturesAreTakenBackUnlessTheirFileChangedOrTheyOutgrowTheAllowance) {
    Textures& cache = Textures::getInstance();
    int decoded = 0;
    cache.setImageLoader([&](const std::string& full) -> Texture* {
        ++decoded;
        Image img;
        if (!img.initWithFile(full)) return nullptr;
        Texture* t = new Texture();
        t->initWithImage(&img);
        t->autorelease();
        return t;
    });
    Texture* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    PoolManager::drainMainPool();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.keptCount(), 1);
    // The screen opened again: the same texture, not decoded again.
    EXPECT_EQ(cache.addImage("a.png"), a);
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(cache.keptCount(), 0);

    // A file written anew since it was dropped is decoded anew.
    PoolManager::drainMainPool();
    cache.removeUnusedTextures();
    visualtest::writeSolidPng(m_dir.file("a.png"), 6, 5, Color4(0, 0, 255, 255));
    Texture* fresh = cache.addImage("a.png");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(decoded, 2);
    EXPECT_EQ(fresh->getContentSize(), Size(6, 5));

    // The oldest go first once the pixels kept pass the allowance; a picture larger than the
    // whole allowance is not kept.
    const int side = 1800;  // 1800 x 1800 x 4 bytes: 13 MB each, two fit
    for (const char* name : {"p1.png", "p2.png", "p3.png"}) {
        visualtest::writeSolidPng(m_dir.file(name), side, side, Color4(9, 9, 9, 255));
        ASSERT_NE(cache.addImage(name), nullptr);
    }
    visualtest::writeSolidPng(m_dir.file("huge.png"), 3000, 3000, Color4(9, 9, 9, 255));
    ASSERT_NE(cache.addImage("huge.png"), nullptr);
    PoolManager::drainMainPool();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.keptCount(), 2);  // p2 and p3; p1, a.png and huge.png were let go
    decoded = 0;
    cache.addImage("p3.png");
    cache.addImage("p2.png");
    EXPECT_EQ(decoded, 0);
    cache.addImage("p1.png");
    EXPECT_EQ(decoded, 1);

    // Emptying the cache, or another loader, drops what is kept.
    PoolManager::drainMainPool();
    cache.removeUnusedTextures();
    EXPECT_GT(cache.keptCount(), 0);
    cache.setImageLoader(nullptr);
    EXPECT_EQ(cache.keptCount(), 0);
    cache.addImage("a.png");
    PoolManager::drainMainPool();
    cache.removeUnusedTextures();
    cache.removeAllTextures();
    EXPECT_EQ(cache.keptCount(), 0);
}

TEST_F(TexturesTest, LoaderHookDecodesEveryFileAndNullMeansNull) {
    Textures& cache = Textures::getInstance();
    std::vector<std::string> asked;
    cache.setImageLoader([&](const std::string& full) -> Texture* {
        asked.push_back(full);
        if (full.find("b.png") != std::string::npos) return nullptr;
        Image img;
        if (!img.initWithFile(full)) return nullptr;
        Texture* t = new Texture();
        t->initWithImage(&img);
        t->autorelease();
        return t;
    });
    EXPECT_NE(cache.addImage("a.png"), nullptr);
    EXPECT_EQ(cache.addImage("b.png"), nullptr);
    EXPECT_EQ(cache.addImage("nothing.png"), nullptr);
    EXPECT_EQ(asked.size(), 2u) << "the hook sees existing files only";
}

TEST_F(TexturesTest, ReloadReDecodesIntoTheSameObjectsUnderNewNamesThenCallsTheHookOnce) {
    Textures& cache = Textures::getInstance();
    Texture* a = cache.addImage("a.png");
    Texture* own = new Texture();
    Image img;
    img.initWithFile(m_dir.file("b.png"));
    own->initWithImage(&img);
    cache.registerForReload(own, m_dir.file("b.png"));
    gl::GLuint oldA = a->getName(), oldOwn = own->getName();
    gl::loseContext();
    gl::clearEventLog();
    int hookCalls = 0;
    cache.setReloadHook([&]() { ++hookCalls; });
    cache.reloadAllTextures();
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(cache.textureForKey("a.png"), a);
    EXPECT_NE(a->getName(), oldA);
    EXPECT_NE(own->getName(), oldOwn);
    ASSERT_NE(gl::textureImage(a->getName()), nullptr);
    EXPECT_EQ(gl::textureImage(a->getName())->rgba[0], 255);
    EXPECT_EQ(gl::textureImage(own->getName())->width, 2);
    EXPECT_EQ(gl::eventLog(), std::vector<std::string>{"reloadAllTextures"});
    own->release();  // leaves the reload list with it
    cache.reloadAllTextures();
    EXPECT_EQ(hookCalls, 2);
}

// Pictures asked for ahead are decoded one a frame, at the frame's end, and the opening takes
// them back; names in the cache, kept aside, asked twice or not found are passed over.
TEST_F(TexturesTest, PicturesAskedForAheadAreDecodedOneAFrameAndTakenBackByTheOpening) {
    Textures& cache = Textures::getInstance();
    int decoded = 0;
    cache.setImageLoader([&](const std::string& full) -> Texture* {
        ++decoded;
        Image img;
        if (!img.initWithFile(full)) return nullptr;
        Texture* t = new Texture();
        t->initWithImage(&img);
        t->autorelease();
        return t;
    });
    Texture* inUse = cache.addImage("b.png");
    ASSERT_NE(inUse, nullptr);
    decoded = 0;
    cache.decodeAhead({"missing.png", "a.png", "b.png", "a.png"});
    Director* director = Director::getInstance();
    director->setRenderingEnabled(false);
    director->stepFrame(1.0f / 60);
    EXPECT_EQ(decoded, 1);  // a.png, at the end of the first frame
    EXPECT_EQ(cache.keptCount(), 1);
    director->stepFrame(1.0f / 60);
    EXPECT_EQ(decoded, 1);  // b.png is in use, a.png kept aside already
    EXPECT_EQ(cache.decodeAheadCount(), 0u);
    Texture* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(a->getContentSize(), Size(4, 3));
    EXPECT_EQ(cache.keptCount(), 0);
    director->reset();
}

// The cache's own decoding (and a loader that gives a reader) decodes pictures asked for ahead
// on the decoding thread: the end of a frame makes their textures, with the pixels the file
// gives, and an opening takes them back. Those asked for a loader since replaced are dropped.
TEST_F(TexturesTest, PicturesAskedForAheadAreDecodedOnTheDecodingThreadAndTakenBackByTheOpening) {
    Textures& cache = Textures::getInstance();
    Texture* inUse = cache.addImage("b.png");
    ASSERT_NE(inUse, nullptr);
    cache.decodeAhead({"missing.png", "a.png", "b.png", "a.png"});
    EXPECT_EQ(cache.decodeAheadCount(), 1u);
    cache.finishDecodingAhead();
    EXPECT_EQ(cache.decodeAheadCount(), 0u);
    ASSERT_EQ(cache.keptCount(), 1);
    EXPECT_EQ(cache.keptBytes(), (4u * 4 + 1) * 3);  // the buffer it was decoded in: a byte more a row
    Texture* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.keptCount(), 0);
    ASSERT_TRUE(gl::hasPixelsYet(a->getName())) << "decoded ahead, not at its first use";
    const gl::TextureImage* pixels = gl::textureImage(a->getName());
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->rgba.size(), 4u * 3 * 4);
    EXPECT_EQ(pixels->rgba[0], 255);
    EXPECT_EQ(pixels->rgba[1], 0);
    EXPECT_EQ(pixels->rgba[3], 255);

    int read = 0;
    cache.setImageLoader([](const std::string&) -> Texture* { return nullptr; },
                         [&read](const std::string& full, std::vector<unsigned char>* bytes) {
                             ++read;
                             return Image::readFile(full, bytes);
                         });
    visualtest::writeSolidPng(m_dir.file("c.png"), 3, 3, Color4(0, 0, 255, 255));
    cache.decodeAhead({"c.png"});
    cache.setImageLoader(nullptr);  // before the frame's end takes c.png in
    cache.finishDecodingAhead();
    EXPECT_LE(read, 1) << "not begun by then, it is not read at all";
    EXPECT_EQ(cache.keptCount(), 0) << "asked for the loader replaced";
    EXPECT_EQ(cache.decodeAheadCount(), 0u);
}

// Over the allowance, the textures of screens closed go before pictures decoded ahead for a screen
// about to open; those decoded ahead go, oldest first, only once nothing else is left to let go.
TEST_F(TexturesTest, PicturesDecodedAheadOutlastDroppedTexturesWithinTheAllowance) {
    Textures& cache = Textures::getInstance();
    const int side = 1800;  // 1800 x 1800 x 4 bytes: 13 MB each, two fit
    for (const char* name : {"p1.png", "p2.png", "p3.png", "p4.png"})
        visualtest::writeSolidPng(m_dir.file(name), side, side, Color4(9, 9, 9, 255));
    ASSERT_NE(cache.addImage("p3.png"), nullptr);
    cache.decodeAhead({"p1.png", "p2.png"});
    cache.finishDecodingAhead();
    ASSERT_EQ(cache.keptCount(), 2);
    PoolManager::drainMainPool();
    cache.removeUnusedTextures();  // p3, dropped after them, is the one let go
    EXPECT_EQ(cache.keptCount(), 2);
    for (const char* name : {"p1.png", "p2.png"}) {
        Texture* texture = cache.addImage(name);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(gl::hasPixelsYet(texture->getName())) << name << " is the one decoded ahead";
    }
    EXPECT_EQ(cache.keptCount(), 0);

    // Pictures decoded ahead alone stay within the allowance: the oldest goes.
    PoolManager::drainMainPool();
    cache.removeAllTextures();
    cache.decodeAhead({"p1.png", "p2.png", "p4.png"});
    cache.finishDecodingAhead();
    EXPECT_EQ(cache.keptCount(), 2);
    EXPECT_FALSE(gl::hasPixelsYet(cache.addImage("p1.png")->getName()));
    EXPECT_TRUE(gl::hasPixelsYet(cache.addImage("p4.png")->getName()));
}

// A picture the cache decodes itself gets its pixels at its first draw, rasterised or not, or at a
// read of its pixels (decoded meanwhile on a worker): one built and never drawn has none.
TEST_F(TexturesTest, APictureIsDecodedAtItsFirstDrawOrRead) {
    Sprite* shown = Sprite::create("a.png");
    Sprite* hidden = Sprite::create("b.png");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->getContentSize(), Size(2, 2));
    EXPECT_TRUE(hidden->getTexture()->hasPremultipliedAlpha());
    EXPECT_FALSE(gl::hasPixelsYet(shown->getTexture()->getName()));
    hidden->setVisible(false);
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    scene->addChild(shown);
    scene->addChild(hidden);
    director->runWithScene(scene);
    director->setRenderingEnabled(true);
    engine::Renderer::instance().setRasterEnabled(false);
    director->stepFrame(1.0f / 60);
    EXPECT_TRUE(gl::hasPixelsYet(shown->getTexture()->getName()));
    EXPECT_FALSE(gl::hasPixelsYet(hidden->getTexture()->getName()));
    const gl::TextureImage* pixels = gl::textureImage(hidden->getTexture()->getName());
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->rgba.size(), 2u * 2 * 4);
    EXPECT_EQ(pixels->rgba[1], 128);  // 255 × 128 / 255, premultiplied
    EXPECT_EQ(pixels->rgba[3], 128);
    engine::Renderer::instance().setRasterEnabled(true);
    director->reset();
}

// A picture whose every draw falls wholly outside the frame, or outside the scissor box it is
// drawn in, shows nothing and is not decoded for it; one that reaches into the frame by a pixel
// is, rasterised or not.
TEST_F(TexturesTest, APictureDrawnWhollyOutsideTheFrameOrItsScissorBoxIsNotDecoded) {
    Director* director = Director::getInstance();
    // Two frame pixels a point.
    auto openSurface = [director] {
        director->reset();
        Surface* surface = Surface::getInstance();
        surface->setFrameSize(480, 320);
        surface->setDesignResolutionSize(240, 160);
        director->setOpenSurface(surface);
        engine::Renderer::instance().installIntoDirector();
    };
    openSurface();
    const Size win = director->getWinSize();
    ASSERT_EQ(win, Size(240, 160));
    const Rect box(100, 100, 50, 50);
    struct Case {
        const char* what;
        Point position;  // of a 4 x 3 picture's centre
        bool scissored;  // drawn inside box
        bool decoded;
    };
    const Case cases[] = {
        {"inside the frame", Point(win.width / 2, win.height / 2), false, true},
        {"right of the frame", Point(win.width + 3, 100), false, false},
        {"left of the frame", Point(-3, 100), false, false},
        {"above the frame", Point(100, win.height + 2), false, false},
        {"below the frame", Point(100, -2), false, false},
        {"over the frame's left edge by a pixel", Point(-1, 100), false, true},
        {"over the frame's top edge by a pixel", Point(100, win.height + 1), false, true},
        {"inside the frame, outside the scissor box", Point(160, 125), true, false},
        {"inside the scissor box", Point(125, 125), true, true},
        {"over the scissor box's edge by a pixel", Point(99, 125), true, true},
    };
    for (bool raster : {false, true}) {
        for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.what) + (raster ? ", rasterised" : ", not rasterised"));
            openSurface();
            const std::string file = "case" + std::to_string(i) + (raster ? "r" : "") + ".png";
            visualtest::writeSolidPng(m_dir.file(file), 4, 3, Color4(255, 0, 0, 255));
            Sprite* sprite = Sprite::create(file.c_str());
            ASSERT_NE(sprite, nullptr);
            sprite->setPosition(c.position);
            Scene* scene = Scene::create();
            if (c.scissored) {
                visualtest::ScissorBoxNode* clip = visualtest::ScissorBoxNode::make(box);
                clip->addChild(sprite);
                scene->addChild(clip);
            } else {
                scene->addChild(sprite);
            }
            director->runWithScene(scene);
            director->setRenderingEnabled(true);
            engine::Renderer::instance().setRasterEnabled(raster);
            director->stepFrame(1.0f / 60);
            EXPECT_EQ(gl::hasPixelsYet(sprite->getTexture()->getName()), c.decoded);
            engine::Renderer::instance().setRasterEnabled(true);
            director->reset();
        }
    }
}

// A picture made from its file's start has its file read whole and decoded only once a frame
// draws it (on a worker or at the frame's end), once; one only built is never read whole nor
// decoded, until its pixels are read. The pixels are the file's.
TEST_F(TexturesTest, OnlyThePicturesAFrameDrawsAreReadWholeAndDecoded) {
    std::vector<unsigned char> noisy(size_t(64) * 48 * 4);
    uint32_t grain = 12345;
    for (unsigned char& byte : noisy) {
        grain ^= grain << 13;
        grain ^= grain >> 17;
        grain ^= grain << 5;
        byte = static_cast<unsigned char>(grain);
    }
    for (size_t i = 3; i < noisy.size(); i += 4) noisy[i] = 255;
    visualtest::writePng(m_dir.file("shown.png"), 64, 48, noisy);
    visualtest::writePng(m_dir.file("built.png"), 64, 48, noisy);
    std::mutex mutex;
    std::map<std::string, int> reads;
    Textures& cache = Textures::getInstance();
    cache.setImageLoader([&](const std::string& full) -> Texture* {
        std::vector<unsigned char> start;
        size_t size = 0;
        EXPECT_TRUE(Files::readFileStart(full, Texture::kPngStartBytes, &start, &size));
        EXPECT_LT(start.size(), size) << "a file longer than its start";
        Texture* texture = new Texture();
        EXPECT_TRUE(texture->initWithPngFileOnFirstUse(std::move(start), size, [&, full](std::vector<unsigned char>* bytes) {
            std::lock_guard<std::mutex> lock(mutex);
            ++reads[full];
            return Files::readWholeFile(full, bytes);
        }));
        texture->autorelease();
        return texture;
    });
    const PngDecodeJobs::Totals before = PngDecodeJobs::totals();
    Sprite* shown = Sprite::create("shown.png");
    Sprite* built = Sprite::create("built.png");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getContentSize(), Size(64, 48));
    EXPECT_EQ(PngDecodeJobs::totals().queued, before.queued) << "nothing is decoded for a picture only built";
    built->setVisible(false);
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    scene->addChild(shown);
    scene->addChild(built);
    director->runWithScene(scene);
    director->setRenderingEnabled(true);
    engine::Renderer::instance().setRasterEnabled(false);
    for (int i = 0; i < 3; ++i) director->stepFrame(1.0f / 60);
    EXPECT_TRUE(gl::hasPixelsYet(shown->getTexture()->getName()));
    EXPECT_FALSE(gl::hasPixelsYet(built->getTexture()->getName()));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(reads[m_dir.file("shown.png")], 1);
        EXPECT_EQ(reads[m_dir.file("built.png")], 0);
    }
    EXPECT_EQ(PngDecodeJobs::totals().decoded - before.decoded, 1);
    EXPECT_EQ(PngDecodeJobs::totals().queued - before.queued, 1);
    const gl::TextureImage* pixels = gl::textureImage(shown->getTexture()->getName());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->rgba, noisy);
    ASSERT_NE(gl::textureImage(built->getTexture()->getName()), nullptr);
    EXPECT_EQ(gl::textureImage(built->getTexture()->getName())->rgba, noisy);
    EXPECT_EQ(PngDecodeJobs::totals().decoded - before.decoded, 2);
    engine::Renderer::instance().setRasterEnabled(true);
    director->reset();
}

// A picture an opening needs while it is still asked for ahead is decoded once: by the opening
// when the decoding thread has not begun it, else by that thread, waited for. The pictures
// before it in the queue keep it busy for a while, so that each road is taken in some round.
TEST_F(TexturesTest, APictureNeededWhileItIsDecodedAheadIsDecodedOnce) {
    Textures& cache = Textures::getInstance();
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        names.push_back("slow" + std::to_string(i) + ".png");
        visualtest::writeSolidPng(m_dir.file(names.back()), 600, 400, Color4(9, 9, 9, 200));
    }
    std::atomic<int> reads{0};
    int loads = 0;
    cache.setImageLoader(
        [&](const std::string& full) -> Texture* {
            ++loads;
            Image img;
            if (!img.initWithFile(full)) return nullptr;
            Texture* t = new Texture();
            t->initWithImage(&img);
            t->autorelease();
            return t;
        },
        [&](const std::string& full, std::vector<unsigned char>* bytes) {
            ++reads;
            return Image::readFile(full, bytes);
        });
    for (size_t round = 0; round < names.size(); ++round) {
        reads = 0;
        loads = 0;
        cache.decodeAhead(names);
        Texture* needed = cache.addImage(names[round]);
        ASSERT_NE(needed, nullptr);
        EXPECT_EQ(needed->getContentSize(), Size(600, 400));
        cache.finishDecodingAhead();
        // Each picture once: the others by the decoding thread, the needed one by either road.
        EXPECT_EQ(int(names.size()), loads + reads) << "round " << round;
        PoolManager::drainMainPool();
        cache.removeAllTextures();
    }
}

// The allowance of kept textures counts the memory their pixels hold: a picture decoded into the
// reused buffer of a larger one holds that buffer, more than its pixels.
TEST_F(TexturesTest, TheAllowanceOfKeptTexturesCountsWhatTheirPixelsHold) {
    Textures& cache = Textures::getInstance();
    visualtest::writeSolidPng(m_dir.file("large.png"), 720, 720, Color4(9, 9, 9, 128));
    visualtest::writeSolidPng(m_dir.file("small.png"), 512, 512, Color4(9, 9, 9, 128));
    // No buffer that other tests left would do for the small picture: the large one's will.
    const size_t decodeBytes = (512 * 4 + 1) * 512;
    while (!PixelBuffers::take(decodeBytes).empty()) {
    }
    Texture* large = cache.addImage("large.png");
    ASSERT_NE(large, nullptr);
    ASSERT_NE(gl::textureImage(large->getName()), nullptr);
    PoolManager::drainMainPool();
    cache.removeAllTextures();  // it goes, and its buffer is kept for a texture to come
    Texture* small = cache.addImage("small.png");
    ASSERT_NE(small, nullptr);
    const gl::TextureImage* pixels = gl::textureImage(small->getName());
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(size_t(512) * 512 * 4, pixels->rgba.size());
    const size_t held = pixels->rgba.capacity();
    EXPECT_EQ(held, gl::textureBytesHeld(small->getName()));
    PoolManager::drainMainPool();
    cache.removeUnusedTextures();
    ASSERT_EQ(1, cache.keptCount());
    EXPECT_EQ(held, cache.keptBytes());
    EXPECT_GT(held, size_t(512) * 512 * 4 * 3 / 2) << "decoded into the larger picture's buffer";
}

// A file whose header is sound but whose data is not keeps the size its header gives, for
// layout, and becomes one transparent pixel (logged) at its first use: a file of 68 bytes that
// claims 4096 x 4096 costs no 64 MB.
TEST_F(TexturesTest, ADamagedPictureKeepsItsSizeForLayoutAndCostsOnePixel) {
    visualtest::writeSolidPng(m_dir.file("cut.png"), 6, 5, Color4(9, 9, 9, 255));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(Image::readFile(m_dir.file("cut.png"), &bytes));
    bytes.resize(bytes.size() - 20);  // the image data cut short
    visualtest::writeText(m_dir.file("cut.png"), std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(Image::readFile(std::string(TEST_FIXTURES_DIR) + "/engine/png/huge-header-no-data.png", &bytes));
    visualtest::writeText(m_dir.file("huge.png"), std::string(bytes.begin(), bytes.end()));
    const struct {
        const char* name;
        Size size;
    } cases[] = {{"cut.png", Size(6, 5)}, {"huge.png", Size(4096, 4096)}};
    for (const auto& c : cases) {
        Texture* damaged = Textures::getInstance().addImage(c.name);
        ASSERT_NE(damaged, nullptr) << c.name;
        EXPECT_EQ(damaged->getContentSize(), c.size) << c.name;
        LogCapture log;
        const gl::TextureImage* pixels = gl::textureImage(damaged->getName());
        ASSERT_NE(pixels, nullptr) << c.name;
        EXPECT_EQ(1, pixels->width) << c.name;
        EXPECT_EQ(1, pixels->height) << c.name;
        EXPECT_EQ(pixels->rgba, std::vector<unsigned char>(4, 0)) << c.name;
        EXPECT_LE(pixels->rgba.capacity(), 4u) << c.name;
        EXPECT_TRUE(log.contains("could not be made")) << c.name;
        EXPECT_EQ(damaged->getContentSize(), c.size) << c.name;
    }
}
