#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "VisualTestSupport.h"
#include "engine/render/Gl.h"
#include "engine/render/PngFile.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "engine/texture/Image.h"

using namespace engine;

namespace {

struct V {
    float x, y, z;
    unsigned char c[4];
    float u, v;
};

// Draws a solid rectangle as a strip with the position-colour program.
void fillRect(float x, float y, float w, float h, Color4 c, gl::GLenum src = gl::ONE,
              gl::GLenum dst = gl::ZERO) {
    V q[4] = {{x, y + h, 0, {c.r, c.g, c.b, c.a}, 0, 0},
              {x, y, 0, {c.r, c.g, c.b, c.a}, 0, 1},
              {x + w, y + h, 0, {c.r, c.g, c.b, c.a}, 1, 0},
              {x + w, y, 0, {c.r, c.g, c.b, c.a}, 1, 1}};
    Shaders::getInstance().programForKey(kPositionColor)->use();
    gl::blendFunc(src, dst);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POSITION | gl::ATTRIB_FLAG_COLOR);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(V), &q[0].x);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(V), &q[0].c);
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
}

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override { visualtest::resetFrame(32, 32); }
};

}  // namespace

TEST_F(RendererTest, FrameStartsOpaqueBlackAndARectCoversExactlyItsPixels) {
    EXPECT_EQ(Renderer::instance().readPixel(0, 0), Color4(0, 0, 0, 255));
    fillRect(4, 6, 10, 5, Color4(255, 0, 0, 255));
    EXPECT_EQ(visualtest::countLit(), 50);
    EXPECT_EQ(visualtest::litBounds(), Rect(4, 6, 10, 5));
    EXPECT_EQ(Renderer::instance().readPixel(4, 6), Color4(255, 0, 0, 255));
}

TEST_F(RendererTest, SharedEdgesAreFilledOnceUnderTheTopLeftRule) {
    // Additive blending: a pixel drawn twice would show 200.
    fillRect(0, 0, 16, 16, Color4(100, 0, 0, 255), gl::ONE, gl::ONE);
    fillRect(16, 0, 16, 16, Color4(100, 0, 0, 255), gl::ONE, gl::ONE);
    fillRect(0, 16, 32, 16, Color4(100, 0, 0, 255), gl::ONE, gl::ONE);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(Renderer::instance().readPixel(x, y).r, 100) << x << "," << y;
}

TEST_F(RendererTest, BlendModesUseRoundedIntegerProducts) {
    struct Case {
        gl::GLenum src, dst;
        Color4 under, over;
        unsigned char expectR;
    };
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
    gl::disable(gl::SCISSOR_TEST);
    EXPECT_EQ(visualtest::litBounds(), Rect(8, 8, 4, 4));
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
    EXPECT_EQ(r.readPixel(1, 6), Color4(255, 0, 0, 255));  // top left: red
    EXPECT_EQ(r.readPixel(6, 6), Color4(0, 128, 0, 255));  // top right: green × 128/255
    EXPECT_EQ(r.readPixel(1, 1), Color4(0, 0, 255, 255));  // bottom left: blue
    EXPECT_EQ(r.readPixel(6, 1), Color4(255, 128, 255, 255));
    const DrawRecord& rec = r.drawLog().back();
    EXPECT_EQ(rec.program, kPositionTextureColor);
    EXPECT_EQ(rec.texture, t);
    EXPECT_EQ(rec.vertexCount, 4);
    EXPECT_EQ(rec.quadPositions[2], Point(8, 8));
    EXPECT_EQ(rec.quadTexCoords[1], Point(0, 1));
    gl::deleteTexture(t);
}

TEST_F(RendererTest, ProgramFragmentFunctionRecolours) {
    ShaderProgram* grey = ShaderProgram::create();
    grey->initWithSources("attribute vec4 a_position;", "uniform float u_amount; void main() {}");
    grey->link();
    grey->setUsesTexture(false);
    grey->setFragmentFunction([](const Color4&, const Color4& c, const ShaderUniforms& u) {
        unsigned char g = static_cast<unsigned char>((c.r + c.g + c.b) / 3 * u.get1f("u_amount", 1));
        return Color4(g, g, g, c.a);
    });
    grey->setUniform1f(grey->getUniformLocation("u_amount"), 1.0f);
    EXPECT_EQ(grey->getUniformLocation("u_missing"), -1);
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

TEST_F(RendererTest, SavedPngReloadsWithTheSamePixelsTopRowFirst) {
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
            const unsigned char* p = img.getData() + ((31 - y) * 32 + x) * 4;
            ASSERT_EQ(Color4(p[0], p[1], p[2], p[3]), f.readPixel(x, y)) << x << "," << y;
        }
    EXPECT_FALSE(Renderer::instance().savePng(dir.file("missing-folder/frame.png")));
}
