/*
 * Builds shader programs on first use and keeps them in the shared cache. getShaderProgram looks
 * the name up, calls loadShader on a miss and looks again, so it returns null when loadShader
 * could add nothing. loadShader pairs the stock program's vertex source with one of two own
 * fragment sources or the stock one. Both own formulas also exist as C++ texel functions, and a
 * change to one form must be made in the other.
 */
#include "ui/klib/KShader.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/render/Gl.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"

namespace {

const char* kOverlayName = "KShader_ColorOverlayProgram";
const char* kGrayName = "KShader_ColorGrayProgram";

// The texture's alpha passes through; neither the vertex colour nor the alpha of u_inColor enters
// the result.
const char* kOverlayFragment =
    "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform sampler2D u_texture;\n"
    "uniform vec4 u_inColor;\n"
    "float overlay(float s, float c) { return s < 0.5 ? 2.0 * s * c : 1.0 - 2.0 * (1.0 - s) * (1.0 - c); }\n"
    "void main() {\n"
    "    vec4 s = texture2D(u_texture, v_texCoord);\n"
    "    gl_FragColor = vec4(overlay(s.r, u_inColor.r), overlay(s.g, u_inColor.g), overlay(s.b, "
    "u_inColor.b), s.a);\n"
    "}\n";

const char* kGrayFragment =
    "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform sampler2D u_texture;\n"
    "uniform float u_inBrightness;\n"
    "void main() {\n"
    "    vec4 s = texture2D(u_texture, v_texCoord);\n"
    "    float g = (s.r + s.g + s.b) / 3.0 * u_inBrightness;\n"
    "    gl_FragColor = vec4(g, g, g, s.a);\n"
    "}\n";

// Clamps to 0..1 and rounds to nearest: 1.2 gives 255, and 0.5 gives 127.5 and so 128.
unsigned char toByte(float fValue) {
    const float fClamped = fValue < 0.0f ? 0.0f : (fValue > 1.0f ? 1.0f : fValue);
    return static_cast<unsigned char>(std::lround(fClamped * 255.0f));
}

// Dark values are multiplied and light ones screened: s 0.25 with c 0.25 gives 0.125, s 0.75 with
// c 0.25 gives 0.625, and c 0.5 returns s unchanged.
float overlay(float s, float c) {
    return s < 0.5f ? 2.0f * s * c : 1.0f - 2.0f * (1.0f - s) * (1.0f - c);
}

engine::Color4 overlayTexel(const engine::Color4& tTexel, const engine::Color4&,
                            const engine::ShaderUniforms& tUniforms) {
    const engine::ShaderUniforms::Value* pColour = tUniforms.find("u_inColor");
    // Without the uniform the colour counts as 0, which turns channels below half to black and
    // darkens the rest, except a full 255.
    const engine::ShaderUniforms::Value tColour =
        pColour != nullptr ? *pColour : engine::ShaderUniforms::Value{{0, 0, 0, 0}};
    return engine::Color4(toByte(overlay(tTexel.r / 255.0f, tColour[0])),
                          toByte(overlay(tTexel.g / 255.0f, tColour[1])),
                          toByte(overlay(tTexel.b / 255.0f, tColour[2])), tTexel.a);
}

engine::Color4 grayTexel(const engine::Color4& tTexel, const engine::Color4&,
                         const engine::ShaderUniforms& tUniforms) {
    const float fBrightness = tUniforms.get1f("u_inBrightness");
    // A texel of 30, 60, 90 has the mean 60: brightness 1 gives 60, while brightness 5 would give
    // 300 and is clamped to 255.
    const unsigned char g = toByte((tTexel.r + tTexel.g + tTexel.b) / 3.0f / 255.0f * fBrightness);
    return engine::Color4(g, g, g, tTexel.a);
}

}  // namespace

void KShader::loadShader(const char* pName) {
    if (pName == nullptr) return;
    engine::Shaders& tShaders = engine::Shaders::getInstance();
    engine::ShaderProgram* pStock = tShaders.programForKey(engine::kPositionTextureColor);
    if (pStock == nullptr) return;
    const bool bOverlay = std::strcmp(pName, kOverlayName) == 0;
    const bool bGray = std::strcmp(pName, kGrayName) == 0;
    const char* pFragment =
        bOverlay ? kOverlayFragment : (bGray ? kGrayFragment : pStock->getFragmentSource().c_str());
    engine::ShaderProgram* pProgram = new engine::ShaderProgram();
    pProgram->initWithSources(pStock->getVertexSource().c_str(), pFragment);
    // The attribute locations have to be bound before link to take effect, and uniform locations
    // can be asked for only after it.
    pProgram->addAttribute("a_position", engine::gl::ATTRIB_POSITION);
    pProgram->addAttribute("a_color", engine::gl::ATTRIB_COLOR);
    pProgram->addAttribute("a_texCoord", engine::gl::ATTRIB_TEXCOORD);
    pProgram->link();
    pProgram->updateUniforms();
    if (bOverlay) pProgram->setFragmentFunction(overlayTexel);
    if (bGray) pProgram->setFragmentFunction(grayTexel);
    tShaders.addProgram(pProgram, pName);
    // Gives up the reference from new; the cache's own keeps the program alive.
    pProgram->release();
}

engine::ShaderProgram* KShader::getShaderProgram(const char* pName) {
    if (pName == nullptr) return nullptr;
    engine::Shaders& tShaders = engine::Shaders::getInstance();
    engine::ShaderProgram* pProgram = tShaders.programForKey(pName);
    if (pProgram == nullptr) {
        loadShader(pName);
        pProgram = tShaders.programForKey(pName);
    }
    return pProgram;
}
