#include "engine/render/Gl.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/gl/TestTexture.h"

using namespace engine;

using gltest::makeTexture;

TEST(Gl, SubImageOutOfRangeWritesNothingAndSetsInvalidValue) {
    gl::getError();
    gl::GLuint t = makeTexture(4, 4);
    std::vector<unsigned char> red(3 * 3 * 4, 200);
    struct Case {
        int x, y, w, h;
        gl::GLenum error;
    };
    const Case cases[] = {{2, 2, 3, 3, gl::INVALID_VALUE},
                          {-1, 0, 1, 1, gl::INVALID_VALUE},
                          {0, 0, 3, 3, gl::NO_ERROR},
                          {1, 1, 3, 3, gl::NO_ERROR}};
    for (const Case& c : cases) {
        const engine::PixelBytes before = gl::textureImage(t)->rgba;
        gl::texSubImage2D(gl::TEXTURE_2D, 0, c.x, c.y, c.w, c.h, gl::RGBA, gl::UNSIGNED_BYTE, red.data());
        EXPECT_EQ(gl::getError(), c.error) << c.x << "," << c.y;
        if (c.error != gl::NO_ERROR) {
            EXPECT_EQ(gl::textureImage(t)->rgba, before);
        }
    }
    // The in-range write landed on row 1, column 1.
    EXPECT_EQ(gl::textureImage(t)->rgba[(1 * 4 + 1) * 4], 200);
    EXPECT_EQ(gl::getError(), gl::NO_ERROR) << "the error was cleared by the first read";
    gl::deleteTexture(t);
}

TEST(Gl, FirstErrorIsKeptUntilRead) {
    gl::getError();
    gl::drawArrays(0x9999, 0, 3);
    gl::lineWidth(-1);
    EXPECT_EQ(gl::getError(), gl::INVALID_ENUM);
    EXPECT_EQ(gl::getError(), gl::NO_ERROR);
}

TEST(Gl, RepeatedBindIsElidedUntilTheCacheIsInvalidated) {
    gl::GLuint t = makeTexture(1, 1);
    int binds = gl::bindCount();
    gl::bindTexture2D(t);
    gl::bindTexture2D(t);
    EXPECT_EQ(gl::bindCount(), binds);
    gl::invalidateStateCache();
    gl::bindTexture2D(t);
    EXPECT_EQ(gl::bindCount(), binds + 1);
    gl::deleteTexture(t);
}

TEST(Gl, Rgba4444IsExpandedAndRowsFollowUnpackAlignment) {
    gl::GLuint name = 0;
    gl::genTextures(1, &name);
    gl::bindTexture2D(name);
    // 1 pixel wide, 2 rows; at alignment 4 each 2-byte row is padded to 4 bytes.
    uint16_t rows[4] = {0xF00F, 0xBEEF, 0x0F0F, 0xBEEF};
    gl::pixelStorei(gl::UNPACK_ALIGNMENT, 4);
    gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, 1, 2, 0, gl::RGBA, gl::UNSIGNED_SHORT_4_4_4_4, rows);
    const gl::TextureImage* img = gl::textureImage(name);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(img->rgba.begin(), img->rgba.end()),
              (std::vector<unsigned char>{255, 0, 0, 255, 0, 255, 0, 255}));
    gl::deleteTexture(name);
}

TEST(Gl, ContextLossDropsEveryTextureAndNamesAreNeverReused) {
    gl::GLuint before = makeTexture(2, 2);
    gl::loseContext();
    EXPECT_FALSE(gl::isTexture(before));
    EXPECT_EQ(gl::textureImage(before), nullptr);
    gl::GLuint after = makeTexture(2, 2);
    EXPECT_GT(after, before);
    gl::deleteTexture(after);
}

TEST(Gl, CompressedUploadIsKeptUndecoded) {
    gl::GLuint t = makeTexture(8, 8);
    std::vector<unsigned char> data(32, 0x55);
    gl::compressedTexSubImage2D(gl::TEXTURE_2D, 0, 0, 0, 8, 8, gl::COMPRESSED_RGBA_PVRTC_4BPPV1, 32,
                                data.data());
    EXPECT_EQ(gl::getError(), gl::NO_ERROR);
    EXPECT_TRUE(gl::textureImage(t)->compressed);
    gl::deleteTexture(t);
}

// Pixels made at the first use are made once, by the name's own texture; a later upload or a
// deletion drops the source, and names that are not live textures make nothing.
TEST(Gl, PixelsMadeAtFirstUseAreMadeOnceForTheirOwnTexture) {
    int made[3] = {0, 0, 0};
    auto source = [&made](int which, unsigned char value) {
        return [&made, which, value](engine::PixelBytes* rgba) {
            ++made[which];
            rgba->assign(2 * 2 * 4, value);
            return true;
        };
    };
    gl::GLuint names[3] = {0, 0, 0};
    gl::genTextures(3, names);
    for (int i = 0; i < 3; ++i) {
        gl::bindTexture2D(names[i]);
        gl::texImage2DOnFirstUse(2, 2, source(i, static_cast<unsigned char>(10 * (i + 1))));
    }
    const int live = gl::liveTextureCount();
    // The second gets plain pixels before its first use, the third goes.
    gl::bindTexture2D(names[1]);
    std::vector<unsigned char> plain(2 * 2 * 4, 99);
    gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, 2, 2, 0, gl::RGBA, gl::UNSIGNED_BYTE, plain.data());
    gl::deleteTexture(names[2]);
    EXPECT_EQ(gl::liveTextureCount(), live - 1);
    EXPECT_FALSE(gl::hasPixelsYet(names[0]));
    for (gl::GLuint name : {names[0], names[1], names[2], names[2] + 1000}) {
        gl::makePixelsNow(name);
        gl::makePixelsNow(name);
    }
    EXPECT_EQ(made[0], 1);
    EXPECT_EQ(made[1], 0);
    EXPECT_EQ(made[2], 0);
    EXPECT_TRUE(gl::hasPixelsYet(names[0]));
    ASSERT_NE(gl::textureImage(names[0]), nullptr);
    EXPECT_EQ(gl::textureImage(names[0])->rgba[0], 10);
    EXPECT_EQ(gl::textureImage(names[1])->rgba[0], 99);
    EXPECT_EQ(gl::textureImage(names[2]), nullptr);
    EXPECT_FALSE(gl::isTexture(names[2] + 1000));
    gl::deleteTexture(names[0]);
    gl::deleteTexture(names[1]);
}

// A draw tells a texture whose pixels are still to be made to hurry, once, and notes it; the
// frame's end makes the wanted ones, the last drawn first (a worker takes the first drawn
// meanwhile), and leaves those only built, undrawn, without pixels. A wanted texture that goes
// before the frame's end makes nothing.
TEST(Gl, DrawnTexturesHurryAndAreMadeAtTheFramesEndTheLastDrawnFirst) {
    std::vector<int> hurried, made;
    gl::GLuint names[4] = {0, 0, 0, 0};
    gl::genTextures(4, names);
    for (int i = 0; i < 4; ++i) {
        gl::bindTexture2D(names[i]);
        gl::texImage2DOnFirstUse(
            1, 1,
            [&made, i](engine::PixelBytes* rgba) {
                made.push_back(i);
                rgba->assign(4, static_cast<unsigned char>(i));
                return true;
            },
            0, [&hurried, i] { hurried.push_back(i); });
    }
    for (int i : {1, 2, 1, 3, 2}) gl::wantPixels(names[i]);
    gl::deleteTexture(names[3]);
    EXPECT_EQ(hurried, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(made.empty()) << "a draw does not wait for the pixels";
    EXPECT_EQ(gl::wantedCount(), 2u);
    gl::makeWantedPixels();
    EXPECT_EQ(made, (std::vector<int>{2, 1}));
    EXPECT_EQ(gl::wantedCount(), 0u);
    EXPECT_FALSE(gl::hasPixelsYet(names[0])) << "built, never drawn";
    gl::wantPixels(names[1]);  // made already: nothing
    EXPECT_EQ(hurried.size(), 3u);
    for (int i = 0; i < 3; ++i) gl::deleteTexture(names[i]);
}
