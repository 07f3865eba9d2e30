/*
 * Draws small scenes through the gl calls and checks the renderer's read-back pixels and draw log
 * against values worked out by hand or by a second rendering path. The helpers fill a vertex array
 * on the stack, point the attributes into it and draw before returning. Frame coordinates have y =
 * 0 at the bottom row. All tests share one Renderer instance and one GL state, so a test that
 * changes the span path, the thread count or the scissor test sets it back, and each test starts
 * from a reset frame.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

#include "VisualTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/PngFile.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "engine/texture/Image.h"

using namespace engine;

namespace {

// Interleaved vertex: position, four colour bytes, texture coordinates. The draws pass sizeof(V)
// as the stride and the address of the member in q[0] as the start, so members can be reordered,
// but the component types must match the FLOAT and UNSIGNED_BYTE arguments.
struct V {
    float x, y, z;
    unsigned char c[4];
    float u, v;
};

// Draws a solid rectangle as a strip with the position-colour program.
void fillRect(float x, float y, float w, float h, Color4 c, gl::GLenum src = gl::ONE,
              gl::GLenum dst = gl::ZERO) {
    // Strip order is upper left, lower left, upper right, lower right, so vertices 0-1-2 and 1-2-3
    // form two triangles sharing a diagonal. fillRect(4, 6, 10, 5) gives (4,11), (4,6), (14,11),
    // (14,6).
    V q[4] = {{x, y + h, 0, {c.r, c.g, c.b, c.a}, 0, 0},
              {x, y, 0, {c.r, c.g, c.b, c.a}, 0, 1},
              {x + w, y + h, 0, {c.r, c.g, c.b, c.a}, 1, 0},
              {x + w, y, 0, {c.r, c.g, c.b, c.a}, 1, 1}};
    Shaders::getInstance().programForKey(kPositionColor)->use();
    // With the default ONE, ZERO the colour replaces what was there, alpha included, so tests can
    // lay down an exact background with it.
    gl::blendFunc(src, dst);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POSITION | gl::ATTRIB_FLAG_COLOR);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(V), &q[0].x);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(V), &q[0].c);
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
}

// A textured quad from (x0, y0) to (x1, y1) with texture coordinates (u0, v0) at the first corner and
// (u1, v1) at the second (a flip swaps them), one colour, and a blend.
void texturedRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                  gl::GLuint texture, Color4 c, gl::GLenum src = gl::ONE,
                  gl::GLenum dst = gl::ONE_MINUS_SRC_ALPHA) {
    // u0 belongs to x0 and v0 to y0 whichever is larger, so swapping either pair mirrors the
    // image. A caller may also pass y0 above y1, which puts v0 on the upper edge.
    V q[4] = {{x0, y1, 0, {c.r, c.g, c.b, c.a}, u0, v1},
              {x0, y0, 0, {c.r, c.g, c.b, c.a}, u0, v0},
              {x1, y1, 0, {c.r, c.g, c.b, c.a}, u1, v1},
              {x1, y0, 0, {c.r, c.g, c.b, c.a}, u1, v0}};
    Shaders::getInstance().programForKey(kPositionTextureColor)->use();
    gl::blendFunc(src, dst);
    gl::bindTexture2D(texture);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POS_COLOR_TEX);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(V), &q[0].x);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(V), &q[0].c);
    gl::vertexAttribPointer(gl::ATTRIB_TEXCOORD, 2, gl::FLOAT, false, sizeof(V), &q[0].u);
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
}

// A w x h texture of varied colours and alphas (premultiplied), some texels clear, some opaque.
gl::GLuint patternTexture(int w, int h) {
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    for (int i = 0; i < w * h; ++i) {
        // The multiple-of-7 test comes first, so i = 21 is clear although it also divides by 3. i
        // = 3 is opaque and i = 4 gets 148.
        int a = (i % 7 == 0) ? 0 : (i % 3 == 0) ? 255 : (i * 37) % 256;
        // The modulo is taken before the multiplication by alpha, so no channel exceeds its alpha.
        // For i = 4 red is 212 * 148 / 255 = 123, below the alpha of 148.
        px[size_t(i) * 4 + 0] = static_cast<unsigned char>((i * 53) % 256 * a / 255);
        px[size_t(i) * 4 + 1] = static_cast<unsigned char>((i * 91) % 256 * a / 255);
        px[size_t(i) * 4 + 2] = static_cast<unsigned char>((i * 17) % 256 * a / 255);
        px[size_t(i) * 4 + 3] = static_cast<unsigned char>(a);
    }
    gl::GLuint t = 0;
    gl::genTextures(1, &t);
    gl::bindTexture2D(t);
    gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, w, h, 0, gl::RGBA, gl::UNSIGNED_BYTE, px.data());
    // The texture is left bound, and the caller has to delete it.
    return t;
}

class RendererTest : public ::testing::Test {
  protected:
    // Runs before every test. Tests that need another size, or several fresh frames, call
    // resetFrame again themselves.
    void SetUp() override { visualtest::resetFrame(32, 32); }
};

}  // namespace

TEST_F(RendererTest, FrameStartsOpaqueBlackAndARectCoversExactlyItsPixels) {
    EXPECT_EQ(Renderer::instance().readPixel(0, 0), Color4(0, 0, 0, 255));
    fillRect(4, 6, 10, 5, Color4(255, 0, 0, 255));
    // 10 x 5 pixels. The left and bottom edges at 4 and 6 are covered, while x = 14 and y = 11 are
    // already outside.
    EXPECT_EQ(visualtest::countLit(), 50);
    EXPECT_EQ(visualtest::litBounds(), Rect(4, 6, 10, 5));
    EXPECT_EQ(Renderer::instance().readPixel(4, 6), Color4(255, 0, 0, 255));
}

TEST_F(RendererTest, SharedEdgesAreFilledOnceUnderTheTopLeftRule) {
    // Additive blending: a pixel drawn twice would show 200.
    fillRect(0, 0, 16, 16, Color4(100, 0, 0, 255), gl::ONE, gl::ONE);
    // The three rectangles tile the frame with seams at x = 16 and y = 16, and every strip has its
    // own inner diagonal. A gap along any of these would read 0 instead of 100.
    fillRect(16, 0, 16, 16, Color4(100, 0, 0, 255), gl::ONE, gl::ONE);
    fillRect(0, 16, 32, 16, Color4(100, 0, 0, 255), gl::ONE, gl::ONE);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(Renderer::instance().readPixel(x, y).r, 100) << x << "," << y;
}

TEST_F(RendererTest, BlendModesUseRoundedIntegerProducts) {
    // One blend on red alone: under is written first with plain replacement, then over is blended
    // onto it with src and dst.
    struct Case {
        gl::GLenum src, dst;
        Color4 under, over;
        unsigned char expectR;
    };
    // Row one: 100 * 128 / 255 = 50.2 gives 50 and 200 * 127 / 255 = 99.6 gives 100; truncating
    // would make the sum 149. The rows with a destination alpha factor rely on under having alpha
    // 255, so the factors are exactly 1 and 0. The last row adds up to 300 and clamps.
    const Case cases[] = {
        {gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA, {200, 0, 0, 255}, {100, 0, 0, 128}, 150},  // 50 + 100
        {gl::ONE, gl::ONE_MINUS_SRC_ALPHA, {200, 0, 0, 255}, {100, 0, 0, 128}, 200},        // 100 + 100
        {gl::ZERO, gl::ONE, {200, 0, 0, 255}, {100, 0, 0, 255}, 200},
        {gl::DST_ALPHA, gl::ZERO, {200, 0, 0, 255}, {100, 0, 0, 255}, 100},
        {gl::ONE_MINUS_DST_ALPHA, gl::ONE, {200, 0, 0, 255}, {100, 0, 0, 255}, 200},
        {gl::ONE, gl::ONE, {200, 0, 0, 255}, {100, 0, 0, 255}, 255},  // saturates
    };
    for (const Case& c : cases) {
        visualtest::resetFrame(4, 4);
        fillRect(0, 0, 4, 4, c.under);
        fillRect(0, 0, 4, 4, c.over, c.src, c.dst);
        EXPECT_EQ(Renderer::instance().readPixel(1, 1).r, c.expectR) << c.src << " " << c.dst;
    }
}

TEST_F(RendererTest, NothingIsDrawnOutsideTheScissorBox) {
    gl::scissor(8, 8, 4, 4);
    gl::enable(gl::SCISSOR_TEST);
    fillRect(0, 0, 32, 32, Color4(0, 255, 0, 255));
    // Switched off before the log is read: the record must hold the scissor state of the moment of
    // the draw, not the present one.
    gl::disable(gl::SCISSOR_TEST);
    EXPECT_EQ(visualtest::litBounds(), Rect(8, 8, 4, 4));
    // An ASSERT, because back() on an empty log would be undefined behaviour.
    ASSERT_FALSE(Renderer::instance().drawLog().empty());
    EXPECT_TRUE(Renderer::instance().drawLog().back().scissorEnabled);
}

TEST_F(RendererTest, TexturedDrawSamplesNearestTexelAndModulatesByVertexColour) {
    // 2 x 2 texture: red, green / blue, white (first row is v = 0).
    std::vector<unsigned char> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    gl::GLuint t = 0;
    gl::genTextures(1, &t);
    gl::bindTexture2D(t);
    gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, 2, 2, 0, gl::RGBA, gl::UNSIGNED_BYTE, px.data());
    // v is 0 on the upper edge, so the first texel row appears at the top of the quad although
    // frame y grows upwards.
    V q[4] = {{0, 8, 0, {255, 255, 255, 255}, 0, 0},
              {0, 0, 0, {255, 255, 255, 255}, 0, 1},
              {8, 8, 0, {255, 255, 255, 255}, 1, 0},
              {8, 0, 0, {255, 255, 255, 255}, 1, 1}};
    for (V& v : q) v.c[1] = 128;  // halve green
    Shaders::getInstance().programForKey(kPositionTextureColor)->use();
    gl::blendFunc(gl::ONE, gl::ZERO);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POS_COLOR_TEX);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(V), &q[0].x);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(V), &q[0].c);
    gl::vertexAttribPointer(gl::ATTRIB_TEXCOORD, 2, gl::FLOAT, false, sizeof(V), &q[0].u);
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
    Renderer& r = Renderer::instance();
    // Sampling happens at pixel centres: pixel (1, 6) has u = 1.5 / 8 = 0.19 and v = (8 - 6.5) / 8
    // = 0.19, which falls in texel (0, 0). Pixel (6, 6) has u = 0.81 and falls in texel (1, 0).
    EXPECT_EQ(r.readPixel(1, 6), Color4(255, 0, 0, 255));  // top left: red
    EXPECT_EQ(r.readPixel(6, 6), Color4(0, 128, 0, 255));  // top right: green × 128/255
    EXPECT_EQ(r.readPixel(1, 1), Color4(0, 0, 255, 255));  // bottom left: blue
    EXPECT_EQ(r.readPixel(6, 1), Color4(255, 128, 255, 255));
    const DrawRecord& rec = r.drawLog().back();
    EXPECT_EQ(rec.program, kPositionTextureColor);
    EXPECT_EQ(rec.texture, t);
    EXPECT_EQ(rec.vertexCount, 4);
    // Positions and texture coordinates are logged in the order of the vertex array, so index 2 is
    // the upper right corner and index 1 the lower left.
    EXPECT_EQ(rec.quadPositions[2], Point(8, 8));
    EXPECT_EQ(rec.quadTexCoords[1], Point(0, 1));
    gl::deleteTexture(t);
}

TEST_F(RendererTest, ProgramFragmentFunctionRecolours) {
    ShaderProgram* grey = ShaderProgram::create();
    // The shader's main is empty; the colours come from the C++ fragment function set below. The
    // source declares u_amount, the name the test looks up, and an undeclared name gives location
    // -1.
    grey->initWithSources("attribute vec4 a_position;", "uniform float u_amount; void main() {}");
    grey->link();
    grey->setUsesTexture(false);
    // The channels are summed as int and divided before the uniform is applied: 240 / 3 * 1.0 = 80
    // for each channel. Alpha passes through.
    grey->setFragmentFunction([](const Color4&, const Color4& c, const ShaderUniforms& u) {
        unsigned char g = static_cast<unsigned char>((c.r + c.g + c.b) / 3 * u.get1f("u_amount", 1));
        return Color4(g, g, g, c.a);
    });
    grey->setUniform1f(grey->getUniformLocation("u_amount"), 1.0f);
    EXPECT_EQ(grey->getUniformLocation("u_missing"), -1);
    // The triangle covers the half of the frame below the line x + y = 32, so pixel (2, 2) is well
    // inside. All corners have the same colour, so interpolation has no influence on the result.
    V q[3] = {{0, 0, 0, {240, 0, 0, 255}, 0, 0},
              {32, 0, 0, {240, 0, 0, 255}, 0, 0},
              {0, 32, 0, {240, 0, 0, 255}, 0, 0}};
    grey->use();
    gl::blendFunc(gl::ONE, gl::ZERO);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POSITION | gl::ATTRIB_FLAG_COLOR);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(V), &q[0].x);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(V), &q[0].c);
    gl::drawArrays(gl::TRIANGLES, 0, 3);
    EXPECT_EQ(Renderer::instance().readPixel(2, 2), Color4(80, 80, 80, 255));
    ASSERT_EQ(Renderer::instance().drawLog().back().uniforms.size(), 1u);
    EXPECT_EQ(Renderer::instance().drawLog().back().uniforms[0].first, "u_amount");
}

// Records are made in the storage of an earlier frame's: each tells its own draw only.
TEST_F(RendererTest, ARecordMadeInAnEarlierFramesStorageTellsItsOwnDrawOnly) {
    ShaderProgram* tinted = ShaderProgram::create();
    tinted->initWithSources("attribute vec4 a_position;", "uniform float u_amount; void main() {}");
    tinted->link();
    // 44 characters exceed the inline buffer of the common std::string implementations, so the
    // name sits on the heap and a reused record has to replace or clear such a string correctly.
    tinted->setKey("a key long enough to live outside the string");
    tinted->setUniform1f(tinted->getUniformLocation("u_amount"), 0.5f);
    V q[4] = {{1, 2, 0, {9, 9, 9, 255}, 0.25f, 0.5f},
              {3, 4, 0, {9, 9, 9, 255}, 0.5f, 0.75f},
              {5, 6, 0, {9, 9, 9, 255}, 0.75f, 1},
              {7, 8, 0, {9, 9, 9, 255}, 1, 1}};
    // Takes the GL program name rather than a ShaderProgram, so that 0 can be passed to draw with
    // no program. count may be 3 or 4, as q holds four vertices.
    const auto draw = [&](gl::GLuint program, int count) {
        gl::useProgram(program);
        gl::blendFunc(gl::ONE, gl::ZERO);
        gl::enableVertexAttribs(gl::ATTRIB_FLAG_POS_COLOR_TEX);
        gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(V), &q[0].x);
        gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(V), &q[0].c);
        gl::vertexAttribPointer(gl::ATTRIB_TEXCOORD, 2, gl::FLOAT, false, sizeof(V), &q[0].u);
        gl::drawArrays(gl::TRIANGLE_STRIP, 0, count);
    };
    Renderer& r = Renderer::instance();
    // The log goes from two records to one and back to two. Frame 1 checks that leftovers are
    // cleared, frame 2 that the fields are filled again after being emptied.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        r.beginFrame();
        // Frames 0 and 2: two draws with the program; frame 1: one of three vertices with none.
        if (frame == 1) {
            draw(0, 3);
            ASSERT_EQ(r.drawLog().size(), 1u);
            const DrawRecord& rec = r.drawLog()[0];
            EXPECT_EQ(rec.program, "");
            EXPECT_TRUE(rec.uniforms.empty());
            EXPECT_EQ(rec.vertexCount, 3);
            EXPECT_EQ(rec.quadPositions[2], Point(5, 6));
            // Three vertices leave the fourth slot unused. It must read as a default Point, not as
            // the (7, 8) that frame 0 logged there.
            EXPECT_EQ(rec.quadPositions[3], Point());
            EXPECT_EQ(rec.quadTexCoords[3], Point());
        } else {
            draw(tinted->getProgram(), 4);
            draw(tinted->getProgram(), 4);
            ASSERT_EQ(r.drawLog().size(), 2u);
            for (const DrawRecord& rec : r.drawLog()) {
                EXPECT_EQ(rec.program, "a key long enough to live outside the string");
                ASSERT_EQ(rec.uniforms.size(), 1u);
                EXPECT_EQ(rec.uniforms[0].first, "u_amount");
                // 0.5 has an exact float representation, so an exact comparison is valid here.
                EXPECT_EQ(rec.uniforms[0].second[0], 0.5f);
                EXPECT_EQ(rec.quadPositions[3], Point(7, 8));
                EXPECT_EQ(rec.quadTexCoords[3], Point(1, 1));
            }
        }
    }
    r.clearDrawLog();
    EXPECT_TRUE(r.drawLog().empty());
}

TEST_F(RendererTest, SavedPngReloadsWithTheSamePixelsTopRowFirst) {
    // The row along the bottom and the off-centre square make the picture asymmetric, so an image
    // saved upside down or mirrored cannot match.
    fillRect(0, 0, 32, 1, Color4(10, 20, 30, 255));  // bottom row of the frame
    fillRect(5, 20, 3, 3, Color4(200, 100, 50, 255));
    visualtest::TempDir dir;
    std::string path = dir.file("frame.png");
    ASSERT_TRUE(Renderer::instance().savePng(path));
    Image img;
    ASSERT_TRUE(img.initWithFile(path));
    ASSERT_EQ(img.getWidth(), 32);
    ASSERT_EQ(img.getHeight(), 32);
    const Frame& f = Renderer::instance().frame();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The image's first row is the top of the frame, so y = 0 reads image row 31, at byte
            // 31 * 32 * 4 = 3968. The square at y = 20 to 22 lies in image rows 9 to 11.
            const unsigned char* p = img.getData() + ((31 - y) * 32 + x) * 4;
            ASSERT_EQ(Color4(p[0], p[1], p[2], p[3]), f.readPixel(x, y)) << x << "," << y;
        }
    // A path whose folder does not exist must be reported as false.
    EXPECT_FALSE(Renderer::instance().savePng(dir.file("missing-folder/frame.png")));
}

TEST_F(RendererTest, UprightQuadsOnTheSpanPathMatchTheTrianglePath) {
    // Scaled, flipped, tinted and faded quads in every blend the span path takes, over a busy background;
    // the same draws through the triangle path give the same frame within 1 per channel.
    gl::GLuint texture = patternTexture(13, 9);
    std::mt19937 random(7);
    // Positions run past every side of the 64 x 48 frame, so many quads are clipped, and the
    // fractional sizes put edges between pixel centres.
    std::uniform_real_distribution<float> pos(-20.0f, 60.0f), size(1.5f, 40.0f);
    std::uniform_int_distribution<int> byte(0, 255);
    const gl::GLenum blends[][2] = {
        {gl::ONE, gl::ONE_MINUS_SRC_ALPHA}, {gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA}, {gl::ONE, gl::ZERO}};
    struct Draw {
        float x0, y0, x1, y1, u0, v0, u1, v1;
        Color4 colour;
        int blend;
        bool textured;
    };
    // The list is built once and replayed by both renders, so they differ in nothing but the path.
    std::vector<Draw> draws;
    for (int i = 0; i < 200; ++i) {
        Draw d;
        d.x0 = pos(random), d.y0 = pos(random);
        d.x1 = d.x0 + size(random), d.y1 = d.y0 + size(random);
        d.u0 = 0.1f, d.v0 = 0.05f, d.u1 = 0.9f, d.v1 = 1.0f;
        if (i % 2) std::swap(d.u0, d.u1);  // flipped in x
        if (i % 3 == 0) std::swap(d.v0, d.v1);
        bool white = i % 4 == 0;
        // The periods 4 and 5 mix the tint cases: i = 20 is white and opaque, i = 4 white with a
        // random alpha, i = 5 coloured and opaque.
        d.colour = Color4(white ? 255 : byte(random), white ? 255 : byte(random), white ? 255 : byte(random),
                          i % 5 == 0 ? 255 : byte(random));
        d.blend = i % 3;
        d.textured = i % 11 != 0;
        draws.push_back(d);
    }
    auto render = [&](bool spans) {
        visualtest::resetFrame(64, 48);
        Renderer::instance().setSpanPathEnabled(spans);
        // An alpha of 200 rather than 255 makes the destination's alpha channel take part in the
        // comparison too.
        fillRect(0, 0, 64, 48, Color4(30, 90, 150, 200));
        for (const Draw& d : draws) {
            const gl::GLenum* b = blends[d.blend];
            if (d.textured)
                texturedRect(d.x0, d.y0, d.x1, d.y1, d.u0, d.v0, d.u1, d.v1, texture, d.colour, b[0], b[1]);
            else
                fillRect(d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0, d.colour, b[0], b[1]);
        }
        // The setting belongs to the shared renderer, so it is turned on again for whatever draws
        // next.
        Renderer::instance().setSpanPathEnabled(true);
        const Frame& f = Renderer::instance().frame();
        // Returns a copy, because the next render resets and redraws the same frame.
        return std::vector<unsigned char>(f.getPixels(), f.getPixels() + 64 * 48 * 4);
    };
    std::vector<unsigned char> triangles = render(false), spans = render(true);
    int worst = 0;
    for (size_t i = 0; i < spans.size(); ++i)
        worst = std::max(worst, std::abs(int(spans[i]) - int(triangles[i])));
    EXPECT_LE(worst, 1);
    gl::deleteTexture(texture);
}

TEST_F(RendererTest, TexturesWithoutAnImageDrawNothingAndAreLoggedOnce) {
    // All 64 bytes are 255, which is opaque white, so any texel sampled from this upload would
    // leave lit pixels.
    const std::vector<unsigned char> red(4 * 4 * 4, 255);
    struct Case {
        const char* name;
        bool refused;  // else uploaded, then lost with the context
    } cases[] = {{"refused upload", true}, {"lost with the context", false}};
    for (const Case& c : cases) {
        visualtest::resetFrame(32, 32);
        gl::GLuint t = 0;
        gl::genTextures(1, &t);
        gl::bindTexture2D(t);
        if (c.refused) {
            // One texel wider than the limit: the upload fails with INVALID_VALUE, and the texture
            // name exists without an image.
            gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, gl::kMaxTextureSize + 1, 4, 0, gl::RGBA,
                           gl::UNSIGNED_BYTE, nullptr);
            EXPECT_EQ(gl::getError(), gl::INVALID_VALUE);
        } else {
            gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, 4, 4, 0, gl::RGBA, gl::UNSIGNED_BYTE, red.data());
            gl::loseContext();
        }
        // Capturing starts after the upload, so the lines counted below come from the two frames
        // of draws. Two draws of one texture may give one line in total; the next case uses a new
        // texture and must log again.
        LogCapture log;
        for (int frame = 0; frame < 2; ++frame) {
            Renderer::instance().beginFrame();
            texturedRect(0, 0, 32, 32, 0, 0, 1, 1, t, Color4(255, 255, 255, 255));
            EXPECT_EQ(visualtest::countLit(), 0) << c.name;
            EXPECT_EQ(Renderer::instance().drawLog().size(), 1u) << c.name;  // still a draw call
        }
        int lines = 0;
        for (const LogLine& line : log.lines()) lines += line.text.find("has no image") != std::string::npos;
        EXPECT_EQ(lines, 1) << c.name;
        gl::deleteTexture(t);
    }
}

TEST_F(RendererTest, AQuadFarBeyondTheIntRangeStillCoversTheFrame) {
    // Corners a million million points out (a sprite at scale 1e12), on both paths.
    for (bool spans : {true, false}) {
        visualtest::resetFrame(32, 32);
        Renderer::instance().setSpanPathEnabled(spans);
        // x runs from -1e12 to 3e12 and y from -1e12 to 1e12. An int ends near 2.1e9, and
        // converting a float beyond that is undefined in C++, so coordinates have to be limited to
        // the frame before any conversion. Neighbouring floats at 1e12 are 65536 apart.
        fillRect(-1e12f, -1e12f, 4e12f, 2e12f, Color4(255, 0, 0, 255));
        Renderer::instance().setSpanPathEnabled(true);
        EXPECT_EQ(visualtest::countLit(), 32 * 32) << (spans ? "spans" : "triangles");
        EXPECT_EQ(Renderer::instance().readPixel(16, 16), Color4(255, 0, 0, 255));
    }
}

TEST_F(RendererTest, SpanBlendsGiveTheRoundedIntegerFormulaForEveryAlpha) {
    // Column i: a source texel of alpha i over a destination of varied colour, with and without a tint.
    auto upload = [](const std::vector<unsigned char>& px) {
        gl::GLuint t = 0;
        gl::genTextures(1, &t);
        gl::bindTexture2D(t);
        gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, 256, 1, 0, gl::RGBA, gl::UNSIGNED_BYTE, px.data());
        return t;
    };
    std::vector<unsigned char> src(256 * 4), dst(256 * 4);
    for (int i = 0; i < 256; ++i) {
        for (int k = 0; k < 3; ++k)
            src[size_t(i * 4 + k)] = static_cast<unsigned char>((i * (k + 3) * 29) % (i + 1));
        src[size_t(i * 4 + 3)] = static_cast<unsigned char>(i);
        for (int k = 0; k < 4; ++k)
            dst[size_t(i * 4 + k)] = static_cast<unsigned char>((i * 7 + k * 61) % 256);
    }
    gl::GLuint srcTex = upload(src), dstTex = upload(dst);
    // Adding 127 before the division rounds to the nearest integer: mul(200, 127) is 25527 / 255 =
    // 100, where plain truncation would give 99.
    auto mul = [](int a, int b) { return (a * b + 127) / 255; };
    struct Case {
        gl::GLenum blendSrc;
        Color4 tint;
    } cases[] = {{gl::ONE, Color4(255, 255, 255, 255)},
                 {gl::ONE, Color4(200, 120, 255, 170)},
                 {gl::SRC_ALPHA, Color4(255, 255, 255, 255)},
                 {gl::SRC_ALPHA, Color4(90, 255, 30, 200)}};
    for (const Case& c : cases) {
        visualtest::resetFrame(256, 1);
        // The quad is 256 pixels wide over 256 texels, so the centre of pixel i has u = (i + 0.5)
        // / 256 and hits texel i. ONE, ZERO with a white tint copies the destination texels
        // unchanged.
        texturedRect(0, 0, 256, 1, 0, 0, 1, 1, dstTex, Color4(255, 255, 255, 255), gl::ONE, gl::ZERO);
        texturedRect(0, 0, 256, 1, 0, 0, 1, 1, srcTex, c.tint, c.blendSrc, gl::ONE_MINUS_SRC_ALPHA);
        const int tint[4] = {c.tint.r, c.tint.g, c.tint.b, c.tint.a};
        for (int i = 0; i < 256; ++i) {
            int s[4], want[4];
            // All four channels are tinted first, since the next loop needs the tinted alpha s[3]
            // from its first pass. Alpha 200 under tint 170 becomes 34127 / 255 = 133, leaving 122
            // as the destination factor.
            for (int k = 0; k < 4; ++k) s[k] = mul(src[size_t(i * 4 + k)], tint[k]);
            for (int k = 0; k < 4; ++k) {
                int d = dst[size_t(i * 4 + k)];
                // SRC_ALPHA multiplies the alpha channel by itself as well: 128 contributes
                // mul(128, 128) = 64.
                int sf = c.blendSrc == gl::ONE ? s[k] : mul(s[k], s[3]);
                // The clamp matters for the tint (200, 120, 255, 170): blue keeps its full value
                // while alpha shrinks, so source plus destination can pass 255.
                want[k] = std::min(255, sf + mul(d, 255 - s[3]));
            }
            Color4 got = Renderer::instance().readPixel(i, 0);
            ASSERT_EQ(got, Color4(want[0], want[1], want[2], want[3]))
                << "column " << i << " blend " << c.blendSrc;
        }
    }
    gl::deleteTexture(srcTex);
    gl::deleteTexture(dstTex);
}

namespace {

// A quad turned by the angle about its centre: it takes the triangle path.
void turnedRect(float cx, float cy, float w, float h, float angle, Color4 c) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    // Rotates an offset from the centre and adds the centre. At angle 0 the four corners come out
    // in the same strip order as in fillRect.
    auto at = [&](float dx, float dy) { return std::pair<float, float>(cx + dx * cs - dy * sn, cy + dx * sn + dy * cs); };
    const std::pair<float, float> p[4] = {at(-w / 2, h / 2), at(-w / 2, -h / 2), at(w / 2, h / 2), at(w / 2, -h / 2)};
    V q[4];
    // Integer division and remainder give the texture coordinates (0,0), (0,1), (1,0), (1,1). The
    // texture attribute is not enabled for this draw.
    for (int i = 0; i < 4; ++i) q[i] = V{p[i].first, p[i].second, 0, {c.r, c.g, c.b, c.a}, float(i / 2), float(i % 2)};
    Shaders::getInstance().programForKey(kPositionColor)->use();
    gl::blendFunc(gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POSITION | gl::ATTRIB_FLAG_COLOR);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(V), &q[0].x);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(V), &q[0].c);
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
}

// A program that scales the vertex colour by its uniform.
ShaderProgram* dimmingProgram() {
    ShaderProgram* p = ShaderProgram::create();
    p->initWithSources("attribute vec4 a_position;", "uniform float u_amount; void main() {}");
    p->link();
    p->setUsesTexture(false);
    p->setFragmentFunction([](const Color4&, const Color4& c, const ShaderUniforms& u) {
        const float k = u.get1f("u_amount", 1);
        // The products are truncated and alpha is left unscaled: 200 at 0.5 becomes 100.
        return Color4(static_cast<unsigned char>(c.r * k), static_cast<unsigned char>(c.g * k),
                      static_cast<unsigned char>(c.b * k), c.a);
    });
    return p;
}

// Uses whatever uniform values the program holds at the call, so callers set them beforehand. The
// blend replaces the destination.
void drawWith(ShaderProgram* program, float x, float y, float w, float h, Color4 c) {
    V q[4] = {{x, y + h, 0, {c.r, c.g, c.b, c.a}, 0, 0},
              {x, y, 0, {c.r, c.g, c.b, c.a}, 0, 1},
              {x + w, y + h, 0, {c.r, c.g, c.b, c.a}, 1, 0},
              {x + w, y, 0, {c.r, c.g, c.b, c.a}, 1, 1}};
    program->use();
    gl::blendFunc(gl::ONE, gl::ZERO);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POSITION | gl::ATTRIB_FLAG_COLOR);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(V), &q[0].x);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(V), &q[0].c);
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
}

}  // namespace

TEST_F(RendererTest, ADrawKeepsTheTextureAndUniformsItWasMadeWith) {
    // Nothing reads the frame between the draws and the changes: the draws still show what they sampled.
    const unsigned char red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    gl::GLuint t = 0;
    gl::genTextures(1, &t);
    gl::bindTexture2D(t);
    gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, 1, 1, 0, gl::RGBA, gl::UNSIGNED_BYTE, red);
    texturedRect(0, 0, 8, 8, 0, 0, 1, 1, t, Color4(255, 255, 255, 255), gl::ONE, gl::ZERO);
    gl::bindTexture2D(t);
    // Overwrites the single texel under the same texture name. If the first quad were sampled late
    // from the live texture, it would turn blue.
    gl::texSubImage2D(gl::TEXTURE_2D, 0, 0, 0, 1, 1, gl::RGBA, gl::UNSIGNED_BYTE, blue);
    texturedRect(8, 0, 16, 8, 0, 0, 1, 1, t, Color4(255, 255, 255, 255), gl::ONE, gl::ZERO);
    texturedRect(16, 0, 24, 8, 0, 0, 1, 1, t, Color4(255, 255, 255, 255), gl::ONE, gl::ZERO);
    // Deleted before any pixel is read, so the draws already made must not depend on the texture
    // name staying alive.
    gl::deleteTexture(t);

    ShaderProgram* dim = dimmingProgram();
    dim->setUniform1f(dim->getUniformLocation("u_amount"), 1.0f);
    drawWith(dim, 0, 16, 8, 8, Color4(200, 200, 200, 255));
    // The first dimmed quad was drawn at 1.0 and has to stay at 200; the second gives 200 * 0.5 =
    // 100.
    dim->setUniform1f(dim->getUniformLocation("u_amount"), 0.5f);
    drawWith(dim, 8, 16, 8, 8, Color4(200, 200, 200, 255));

    Renderer& r = Renderer::instance();
    EXPECT_EQ(r.readPixel(2, 2), Color4(255, 0, 0, 255));
    EXPECT_EQ(r.readPixel(10, 2), Color4(0, 0, 255, 255));
    EXPECT_EQ(r.readPixel(18, 2), Color4(0, 0, 255, 255));
    EXPECT_EQ(r.readPixel(2, 18), Color4(200, 200, 200, 255));
    EXPECT_EQ(r.readPixel(10, 18), Color4(100, 100, 100, 255));
}

TEST_F(RendererTest, AnyNumberOfThreadsDrawsTheSameFrame) {
    // A frame of hundreds of overlapping draws of every kind, some under a scissor, one program's
    // uniform and one texture changed between them: byte for byte the same with 1, 2, 3 and 8 threads.
    const int w = 200, h = 300;
    gl::GLuint texture = patternTexture(17, 11);
    ShaderProgram* dim = dimmingProgram();
    // Each run must receive identical input whatever the thread count, so the random sequence, the
    // frame and the texture all start from the same state.
    auto render = [&](int threads) {
        visualtest::resetFrame(w, h);
        Renderer& r = Renderer::instance();
        r.setThreadCount(threads);
        std::mt19937 random(11);
        std::uniform_real_distribution<float> px(-30.0f, float(w) + 10), py(-30.0f, float(h) + 10),
            size(2.0f, 90.0f), angle(0.0f, 6.28f);
        std::uniform_int_distribution<int> byte(0, 255);
        fillRect(0, 0, float(w), float(h), Color4(20, 60, 100, 255));
        for (int i = 0; i < 400; ++i) {
            const Color4 c(byte(random), byte(random), byte(random), i % 4 == 0 ? 255 : byte(random));
            const float x = px(random), y = py(random), sw = size(random), sh = size(random);
            // The scissor is on for five draws out of every 37: 0 to 4, 37 to 41 and so on. The
            // box may begin at negative coordinates or reach past the frame.
            if (i % 37 == 0) {
                gl::enable(gl::SCISSOR_TEST);
                gl::scissor(int(x), int(y), int(sw), int(sh));
            } else if (i % 37 == 5) {
                gl::disable(gl::SCISSOR_TEST);
            }
            // The texture changes halfway: draw 199 is the last to sample the pattern and draw 201
            // the first to sample the new texels.
            if (i == 200) {
                std::vector<unsigned char> green(17 * 11 * 4, 0);
                // Sets bytes 1 and 3 of each texel, green and alpha, which makes the texture
                // opaque green.
                for (size_t k = 1; k < green.size(); k += 4) green[k] = 255, green[k + 2] = 255;
                gl::bindTexture2D(texture);
                gl::texSubImage2D(gl::TEXTURE_2D, 0, 0, 0, 17, 11, gl::RGBA, gl::UNSIGNED_BYTE, green.data());
            }
            switch (i % 5) {
                case 0:
                    fillRect(x, y, sw, sh, c, gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA);
                    break;
                case 1:
                    texturedRect(x, y, x + sw, y + sh, 0, 0, 1, 1, texture, c);
                    break;
                case 2:
                    turnedRect(x, y, sw, sh, angle(random), c);
                    break;
                case 3:
                    // Here i % 10 is 3 or 8, so the uniform alternates between 0.3 and 0.8 and
                    // consecutive dimmed draws never share a value.
                    dim->setUniform1f(dim->getUniformLocation("u_amount"), float(i % 10) / 10.0f);
                    drawWith(dim, x, y, sw, sh, c);
                    break;
                default:
                    // The y ends are swapped and u runs from 0.9 down to 0.2, so the quad is given
                    // top edge first and mirrored in x.
                    texturedRect(x, y + sh, x + sw, y, 0.9f, 0.1f, 0.2f, 1.0f, texture, c, gl::SRC_ALPHA,
                                 gl::ONE_MINUS_SRC_ALPHA);
                    break;
            }
        }
        gl::disable(gl::SCISSOR_TEST);
        const Frame& f = r.frame();
        std::vector<unsigned char> pixels(f.getPixels(), f.getPixels() + size_t(w) * h * 4);
        // Put the texture back for the next run.
        gl::GLuint again = patternTexture(17, 11);
        // A newly made pattern supplies the original texels. Without the restore, later runs would
        // begin with the green texture and differ in their first 200 draws.
        engine::PixelBytes original = gl::textureImage(again)->rgba;
        gl::bindTexture2D(texture);
        gl::texSubImage2D(gl::TEXTURE_2D, 0, 0, 0, 17, 11, gl::RGBA, gl::UNSIGNED_BYTE, original.data());
        gl::deleteTexture(again);
        return pixels;
    };
    // Read before the first render, because each render leaves its own thread count set on the
    // shared renderer.
    const int defaultThreads = Renderer::instance().getThreadCount();
    const std::vector<unsigned char> one = render(1);
    // The single-threaded frame is the reference, and all 200 * 300 * 4 = 240000 bytes must be
    // equal, with no tolerance.
    for (int threads : {2, 3, 8}) EXPECT_TRUE(render(threads) == one) << threads << " threads";
    Renderer::instance().setThreadCount(defaultThreads);
    gl::deleteTexture(texture);
}
