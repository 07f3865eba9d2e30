#include "engine/texture/PixelBuffers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Gl.h"
#include "support/gl/TestTexture.h"

using namespace engine;

using gltest::makeTexture;

// A deleted texture's pixel buffer serves the next texture of about its size; a small one, and a
// request far smaller than a buffer, get none.
TEST(PixelBuffers, DeletedTexturesPixelBuffersServeTheNextTexturesOfAboutTheirSize) {
    PixelBuffers::clear();  // none from earlier tests
    gl::GLuint big = makeTexture(128, 160);  // 80 KB
    gl::GLuint small = makeTexture(8, 8);
    const unsigned char* bigPixels = gl::textureImage(big)->rgba.data();
    for (gl::GLuint t : {big, small}) {
        PixelBuffers::keepPixelsOf(t);
        gl::deleteTexture(t);
    }
    EXPECT_TRUE(PixelBuffers::take(1000).empty()) << "a small texture's buffer is not kept";
    EXPECT_EQ(PixelBuffers::take(128 * 160 * 2 - 1).capacity(), 0u) << "more than twice what is asked";
    PixelBytes spare = PixelBuffers::take(128 * 150 * 4);
    EXPECT_EQ(spare.data(), bigPixels);
    EXPECT_EQ(spare.size(), 128u * 160 * 4) << "as it was";
    EXPECT_EQ(PixelBuffers::take(128 * 150 * 4).capacity(), 0u) << "taken once";
    PixelBytes none = PixelBuffers::take(128 * 160 * 4 + 1);
    EXPECT_EQ(none.capacity(), 0u) << "too small for the request";
}
