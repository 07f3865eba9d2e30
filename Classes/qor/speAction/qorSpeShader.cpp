/*
 * Registers a grey and a brightening program in the engine's shader cache and sets them on single
 * nodes or whole trees. Each GLSL source has a C++ counterpart for the software renderer, so a
 * change to one has to be made in the other too. sharedSpeShader loads what the cache lacks, and
 * setShaderType finds programs there by name.
 */
#include "qor/speAction/qorSpeShader.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/render/Gl.h"
#include "engine/scene/Node.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"

// The three weights add up to 1, so white stays white and black stays black.
const char* const qorSpeShaderFragSource_gray =
    "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform sampler2D u_texture;\n"
    "void main() {\n"
    "    vec4 c = texture2D(u_texture, v_texCoord);\n"
    "    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
    "    gl_FragColor = vec4(grey, grey, grey, c.a);\n"
    "}\n";

// Texels under half alpha, such as soft edges, pass through unlit.
const char* const qorSpeShaderFragSource_light =
    "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform sampler2D u_texture;\n"
    "void main() {\n"
    "    vec4 c = texture2D(u_texture, v_texCoord);\n"
    "    if (c.a >= 0.5) {\n"
    "        gl_FragColor = vec4(c.r + 0.2, c.g + 0.2, c.b + 0.2, c.a);\n"
    "    } else {\n"
    "        gl_FragColor = c;\n"
    "    }\n"
    "}\n";

namespace {

// The attribute names must match those bound in loadDefaultShader, and the varyings those in both
// fragment sources.
const char* const kVertexTextureColor =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "uniform mat4 u_MVPMatrix;\nvarying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_Position = u_MVPMatrix * a_position; v_fragmentColor = a_color; v_texCoord = "
    "a_texCoord; }\n";

unsigned char clampByte(int value) {
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

// What the software renderer runs for the two sources: the texel alone, the
// vertex colour ignored, as the GLSL above does.
engine::Color4 grayFragment(const engine::Color4& texel, const engine::Color4&, const engine::ShaderUniforms&) {
    // Adding 0.5 makes the cast round to nearest: pure green gives 149.685 + 0.5, hence 150.
    int grey = static_cast<int>(0.299f * texel.r + 0.587f * texel.g + 0.114f * texel.b + 0.5f);
    unsigned char g = clampByte(grey);
    return engine::Color4(g, g, g, texel.a);
}

engine::Color4 lightFragment(const engine::Color4& texel, const engine::Color4&, const engine::ShaderUniforms&) {
    // Whole-number test: alpha 127 doubles to 254 and passes unchanged, 128 to 256 and is lit.
    if (texel.a * 2 < 255) return texel;  // alpha below 0.5
    const int add = 51;                    // 0.2 of full
    // The sums are ints, so 230 + 51 = 281 is cut to 255 instead of wrapping round to 25.
    return engine::Color4(clampByte(texel.r + add), clampByte(texel.g + add), clampByte(texel.b + add), texel.a);
}

// Compares addresses, not text, so only the two constants themselves find their function; a copy
// of the string gets null.
engine::ShaderProgram::FragmentFunction fragmentFor(const char* source) {
    if (source == qorSpeShaderFragSource_gray) return grayFragment;
    if (source == qorSpeShaderFragSource_light) return lightFragment;
    return nullptr;
}

}  // namespace

qorSpeShader* qorSpeShader::sharedSpeShader() {
    static qorSpeShader s_shader;
    // Repeated on each call, so a program that has left the cache is loaded again.
    s_shader.ensureLoaded();
    return &s_shader;
}

qorSpeShader::qorSpeShader() {
    ensureLoaded();
}

void qorSpeShader::ensureLoaded() {
    engine::Shaders& shaders = engine::Shaders::getInstance();
    if (shaders.programForKey(kGrayShader) == nullptr) loadDefaultShader(qorSpeShaderFragSource_gray, kGrayShader);
    if (shaders.programForKey(kLightShader) == nullptr)
        loadDefaultShader(qorSpeShaderFragSource_light, kLightShader);
}

void qorSpeShader::loadDefaultShader(const char* fragmentSource, const char* name) {
    if (fragmentSource == nullptr || name == nullptr) return;
    engine::ShaderProgram* program = new engine::ShaderProgram();
    program->initWithSources(kVertexTextureColor, fragmentSource);
    // Attribute slots must be bound before link, since GL applies such bindings only when linking;
    // uniforms can be looked up only afterwards.
    program->addAttribute("a_position", engine::gl::ATTRIB_POSITION);
    program->addAttribute("a_color", engine::gl::ATTRIB_COLOR);
    program->addAttribute("a_texCoord", engine::gl::ATTRIB_TEXCOORD);
    program->link();
    program->updateUniforms();
    program->setFragmentFunction(fragmentFor(fragmentSource));
    engine::Shaders::getInstance().addProgram(program, name);
    // Gives up the reference from new and leaves the program to the cache.
    program->release();
}

// False means that no node was changed: a null argument or a name the cache does not know.
bool qorSpeShader::setShaderType(engine::Node* node, bool recursive, const char* name) {
    if (node == nullptr || name == nullptr) return false;
    engine::ShaderProgram* program = engine::Shaders::getInstance().programForKey(name);
    if (program == nullptr) return false;
    if (!recursive) {
        node->setShaderProgram(program);
        return true;
    }
    // A queue instead of recursion, so a deep tree costs no call stack; each parent is handled
    // before its children.
    std::deque<engine::Node*> work{node};
    while (!work.empty()) {
        engine::Node* current = work.front();
        work.pop_front();
        current->setShaderProgram(program);
        for (engine::Node* child : current->getChildren()) work.push_back(child);
    }
    return true;
}
