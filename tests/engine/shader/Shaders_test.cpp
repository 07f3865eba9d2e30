/*
 * Checks the registry of shader programs, drawing a sprite with a custom program, and the sequence
 * of calls that rebuilds graphics state after a lost context. The registry, renderer and texture
 * cache are singletons shared by the tests, so a program added here stays registered when its test
 * ends. Drawing is judged by reading back a pixel and the draw log.
 */
#include "engine/shader/Shaders.h"

#include <gtest/gtest.h>

#include "../render/VisualTestSupport.h"
#include "engine/draw/Primitives.h"
#include "engine/platform/Files.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"

using namespace engine;

TEST(Shaders, StockProgramsExistAndAddingReplacesByKey) {
    Shaders& s = Shaders::getInstance();
    for (const char* key : {kPositionTextureColor, kPositionTexture, kPositionColor}) {
        ASSERT_NE(s.programForKey(key), nullptr) << key;
        EXPECT_EQ(s.programForKey(key)->getKey(), key);
    }
    EXPECT_EQ(s.programForKey("nothing"), nullptr);
    ShaderProgram* a = new ShaderProgram();
    ShaderProgram* b = new ShaderProgram();
    s.addProgram(a, "test_overlay");
    // One reference comes from new, the other is taken by the registry.
    EXPECT_EQ(a->retainCount(), 2u);
    s.addProgram(b, "test_overlay");
    EXPECT_EQ(s.programForKey("test_overlay"), b);
    EXPECT_EQ(a->retainCount(), 1u) << "the replaced program is released";
    a->release();
    b->release();
}

TEST(Shaders, AGreyProgramGreysASprite) {
    visualtest::TempDir dir;
    Files::getInstance().setResourceRoot(dir.path());
    visualtest::writeSolidPng(dir.file("red.png"), 8, 8, Color4(240, 0, 0, 255));
    visualtest::resetFrame(16, 16);
    ShaderProgram* grey = ShaderProgram::create();
    grey->initWithSources("attribute vec4 a_position;",
                          "uniform sampler2D u_texture; void main() { /* luminance */ }");
    grey->link();
    // The expected pixel follows from this function, as the fragment source above has an empty
    // main. Red of 240 averages to (240 + 0 + 0) / 3 = 80. The second colour affects only the
    // alpha.
    grey->setFragmentFunction([](const Color4& texel, const Color4& colour, const ShaderUniforms&) {
        unsigned char g = static_cast<unsigned char>((texel.r + texel.g + texel.b) / 3);
        return Color4(g, g, g, static_cast<unsigned char>(texel.a * colour.a / 255));
    });
    Shaders::getInstance().addProgram(grey, "qorSpeSpriteShader_gray");

    Sprite* s = Sprite::create("red.png");
    // With its corner at the origin, the 8 by 8 sprite covers the sampled pixel (4, 4).
    s->setAnchorPoint(Point(0, 0));
    s->setShaderProgram(Shaders::getInstance().programForKey("qorSpeSpriteShader_gray"));
    s->visit();
    EXPECT_EQ(Renderer::instance().readPixel(4, 4), Color4(80, 80, 80, 255));
    EXPECT_EQ(Renderer::instance().drawLog().back().program, "qorSpeSpriteShader_gray");

    // Restoring the stock program draws the colour again.
    s->setShaderProgram(Shaders::getInstance().programForKey(kPositionTextureColor));
    s->visit();
    EXPECT_EQ(Renderer::instance().readPixel(4, 4), Color4(240, 0, 0, 255));
    Textures::getInstance().removeAllTextures();
}

TEST(Shaders, ContextRecoveryCallsAreLoggedInTheGamesOrder) {
    // The log is compared as a whole, so earlier events have to go first. The call to loseContext
    // adds no entry of its own.
    gl::clearEventLog();
    gl::loseContext();
    gl::invalidateStateCache();
    Shaders::getInstance().reloadDefaultShaders();
    Primitives::init();
    Textures::getInstance().reloadAllTextures();
    Director::getInstance()->setGLDefaultValues();
    EXPECT_EQ(gl::eventLog(),
              (std::vector<std::string>{"invalidateStateCache", "reloadDefaultShaders", "initPrimitives",
                                        "reloadAllTextures", "setGLDefaultValues"}));
    // Reloading has to leave stock programs reachable under their keys.
    EXPECT_NE(Shaders::getInstance().programForKey(kPositionTextureColor), nullptr);
}
