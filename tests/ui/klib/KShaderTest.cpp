// The K library's shader programs: the overlay and grey formulas their
// fragment functions compute, the cache, and the normal program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/shader/ShaderProgram.h"
#include "engine/shader/ShaderUniforms.h"
#include "engine/shader/Shaders.h"
#include "ui/klib/KShader.h"

namespace {

// Red, green and blue may differ by one step, since a channel computed in floating point can land
// on either side of a byte value. Alpha must match exactly, because both formulas hand the texel's
// alpha through unchanged. The int casts also make a failure print numbers instead of characters.
void expectNear(const engine::Color4& tGot, const engine::Color4& tWant) {
    EXPECT_LE(std::abs(int(tGot.r) - int(tWant.r)), 1) << int(tGot.r) << " want " << int(tWant.r);
    EXPECT_LE(std::abs(int(tGot.g) - int(tWant.g)), 1) << int(tGot.g) << " want " << int(tWant.g);
    EXPECT_LE(std::abs(int(tGot.b) - int(tWant.b)), 1) << int(tGot.b) << " want " << int(tWant.b);
    EXPECT_EQ(tGot.a, tWant.a);
}

TEST(KShader, OverlayDarkensDarkPartsAndScreensLightOnes) {
    engine::ShaderProgram* pProgram = KShader::getShaderProgram("KShader_ColorOverlayProgram");
    ASSERT_NE(pProgram, nullptr);
    ASSERT_TRUE(pProgram->getFragmentFunction());
    EXPECT_GE(pProgram->getUniformLocation("u_inColor"), 0);
    engine::ShaderUniforms tUniforms;
    // Three different channel values let one grey texel check three results. With c = 0.5 both
    // branches reduce to s, so red keeps the texel's value; with c = 1 green doubles until it
    // reaches full; with c = 0 blue stays 0 up to the middle and then follows 2s - 1, so 204 (s =
    // 0.8) gives 0.6, which is 153.
    tUniforms.set("u_inColor", {{0.5f, 1.0f, 0.0f, 1.0f}});
    struct Case {
        engine::Color4 texel;
        engine::Color4 want;
    };
    // s < 0.5: 2 s c; s >= 0.5: 1 - 2 (1 - s)(1 - c). The vertex colour plays no part.
    const std::vector<Case> vCases = {
        {{0, 0, 0, 255}, {0, 0, 0, 255}},
        {{51, 51, 51, 200}, {51, 102, 0, 200}},      // s = 0.2: 0.2, 0.4, 0
        {{127, 127, 127, 255}, {127, 254, 0, 255}},  // just below the middle
        {{128, 128, 128, 255}, {128, 255, 1, 255}},  // from the middle: 1 - 2 (1 - s)(1 - c)
        {{204, 204, 204, 90}, {204, 255, 153, 90}},  // s = 0.8: 0.8, 1, 0.6
        {{255, 255, 255, 255}, {255, 255, 255, 255}},
    };
    // The vertex colour differs from every texel in alpha too, so multiplying it in would miss the
    // wanted values.
    for (const Case& c : vCases) {
        expectNear(pProgram->getFragmentFunction()(c.texel, engine::Color4(10, 20, 30, 40), tUniforms),
                   c.want);
    }
}

TEST(KShader, GreyIsTheMeanScaledByTheBrightness) {
    engine::ShaderProgram* pProgram = KShader::getShaderProgram("KShader_ColorGrayProgram");
    ASSERT_NE(pProgram, nullptr);
    ASSERT_TRUE(pProgram->getFragmentFunction());
    EXPECT_GE(pProgram->getUniformLocation("u_inBrightness"), 0);
    struct Case {
        engine::Color4 texel;
        float brightness;
        unsigned char grey;
    };
    // The mean weighs the channels equally: (90 + 30 + 0) / 3 = 40, and brightness 0.5 halves it
    // to 20. A luminance weighting would give about 44 here, outside the tolerance. White at
    // brightness 2 has to stop at 255 and not wrap.
    const std::vector<Case> vCases = {
        {{90, 30, 0, 255}, 1.0f, 40},      {{90, 30, 0, 128}, 0.5f, 20}, {{255, 255, 255, 255}, 1.0f, 255},
        {{255, 255, 255, 255}, 2.0f, 255}, {{60, 60, 60, 255}, 0.0f, 0},
    };
    for (const Case& c : vCases) {
        engine::ShaderUniforms tUniforms;
        tUniforms.set("u_inBrightness", {{c.brightness, 0, 0, 0}});
        // A red vertex colour would wipe out green and blue if the function applied it.
        expectNear(pProgram->getFragmentFunction()(c.texel, engine::Color4(255, 0, 0, 255), tUniforms),
                   engine::Color4(c.grey, c.grey, c.grey, c.texel.a));
    }
}

TEST(KShader, ProgramsAreCachedAndOtherNamesDrawNormally) {
    engine::ShaderProgram* pNormal = KShader::getShaderProgram("KShader_NormalProgram");
    ASSERT_NE(pNormal, nullptr);
    EXPECT_EQ(KShader::getShaderProgram("KShader_NormalProgram"), pNormal);
    // The program is registered in the engine's shared cache under the same name, so the name must
    // not clash with another program's key there.
    EXPECT_EQ(engine::Shaders::getInstance().programForKey("KShader_NormalProgram"), pNormal);
    EXPECT_EQ(pNormal->getKey(), "KShader_NormalProgram");
    EXPECT_FALSE(pNormal->getFragmentFunction());  // position-texture-colour drawing
    engine::ShaderProgram* pStock =
        engine::Shaders::getInstance().programForKey(engine::kPositionTextureColor);
    EXPECT_EQ(pNormal->getFragmentSource(), pStock->getFragmentSource());
    EXPECT_EQ(pNormal->getVertexSource(), pStock->getVertexSource());
    EXPECT_EQ(pNormal->getAttributeIndex("a_texCoord"), 2);
    EXPECT_EQ(KShader::getShaderProgram("KShader_ColorGrayProgram"),
              KShader::getShaderProgram("KShader_ColorGrayProgram"));
    // A null name gives no program at all, not the normal one.
    EXPECT_EQ(KShader::getShaderProgram(nullptr), nullptr);
}

}  // namespace
