/*
 * Builds the stock programs from a table of GLSL sources and keeps them, with added ones, in a
 * list searched by key. The singleton fills the list when first used. The list holds one reference
 * per entry, taken in addProgram and given back on replacement or purge. reloadDefaultShaders
 * refreshes stock programs in the same objects, so pointers held elsewhere stay valid.
 */
#include "engine/shader/Shaders.h"

#include "engine/base/Assert.h"
#include "engine/render/Gl.h"
#include "engine/shader/ShaderProgram.h"

namespace engine {

const char* const kPositionTextureColor = "ShaderPositionTextureColor";
const char* const kPositionTexture = "ShaderPositionTexture";
const char* const kPositionColor = "ShaderPositionColor";

namespace {

const char* kVertexTextureColor =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "uniform mat4 u_MVPMatrix;\nvarying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_Position = u_MVPMatrix * a_position; v_fragmentColor = a_color; v_texCoord = "
    "a_texCoord; }\n";
const char* kFragmentTextureColor =
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform sampler2D u_texture;\n"
    "void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }\n";
const char* kVertexTexture =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nuniform mat4 u_MVPMatrix;\nvarying vec2 "
    "v_texCoord;\n"
    "void main() { gl_Position = u_MVPMatrix * a_position; v_texCoord = a_texCoord; }\n";
const char* kFragmentTexture =
    "varying vec2 v_texCoord;\nuniform sampler2D u_texture;\n"
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }\n";
const char* kVertexColor =
    "attribute vec4 a_position;\nattribute vec4 a_color;\nuniform mat4 u_MVPMatrix;\nvarying vec4 "
    "v_fragmentColor;\n"
    "void main() { gl_Position = u_MVPMatrix * a_position; v_fragmentColor = a_color; }\n";
const char* kFragmentColor =
    "varying vec4 v_fragmentColor;\nvoid main() { gl_FragColor = v_fragmentColor; }\n";

// The two flags must match the sources: they decide which attributes makeProgram registers and
// whether draws sample a texture.
struct StockProgram {
    const char* key;
    const char* vertex;
    const char* fragment;
    bool texture;
    bool colour;
};

const StockProgram kStockPrograms[] = {
    {kPositionTextureColor, kVertexTextureColor, kFragmentTextureColor, true, true},
    {kPositionTexture, kVertexTexture, kFragmentTexture, true, false},
    {kPositionColor, kVertexColor, kFragmentColor, false, true},
};

// The caller owns the reference returned and must release it once the cache has taken its own.
ShaderProgram* makeProgram(const char* vertex, const char* fragment, bool texture, bool colour) {
    ShaderProgram* p = new ShaderProgram();
    p->initWithSources(vertex, fragment);
    p->addAttribute("a_position", gl::ATTRIB_POSITION);
    if (colour) p->addAttribute("a_color", gl::ATTRIB_COLOR);
    if (texture) p->addAttribute("a_texCoord", gl::ATTRIB_TEXCOORD);
    p->link();
    p->updateUniforms();
    p->setUsesTexture(texture);
    // Without a vertex colour the pixel is the bare texel, so this pair gets its own fragment
    // function. The other two pairs leave it unset and use the renderer's default drawing.
    if (texture && !colour) {
        p->setFragmentFunction(
            [](const Color4& texel, const Color4&, const ShaderUniforms&) { return texel; });
    }
    return p;
}

}  // namespace

Shaders& Shaders::getInstance() {
    static Shaders shaders;
    return shaders;
}

Shaders::Shaders() {
    loadDefaultShaders();
}

Shaders::~Shaders() {
    purge();
}

void Shaders::purge() {
    // The list is emptied before the first release, so code run by a program's destruction finds
    // no entry that is about to go.
    std::vector<std::pair<std::string, ShaderProgram*>> old;
    old.swap(m_vPrograms);
    for (auto& entry : old) entry.second->release();
}

void Shaders::loadDefaultShaders() {
    for (const StockProgram& s : kStockPrograms) {
        ShaderProgram* p = makeProgram(s.vertex, s.fragment, s.texture, s.colour);
        addProgram(p, s.key);
        // addProgram has retained the program, so this drops the creation reference and leaves the
        // cache as owner.
        p->release();
    }
}

void Shaders::addProgram(ShaderProgram* program, const std::string& key) {
    if (!ENGINE_ASSERT(program != nullptr)) return;
    // Retaining before the old entry is released keeps a program alive when it is added again
    // under its own key.
    program->retain();
    program->setKey(key);
    for (auto& entry : m_vPrograms) {
        if (entry.first == key) {
            ShaderProgram* old = entry.second;
            entry.second = program;
            old->release();
            return;
        }
    }
    // A new key goes to the end; keys stay unique because a match above returns first.
    m_vPrograms.emplace_back(key, program);
}

// The pointer is borrowed: a caller that keeps it past a purge or replacement must retain it.
ShaderProgram* Shaders::programForKey(const std::string& key) const {
    for (const auto& entry : m_vPrograms) {
        if (entry.first == key) return entry.second;
    }
    return nullptr;
}

// The stock programs are rebuilt in place, so nodes holding them keep working.
void Shaders::reloadDefaultShaders() {
    gl::logEvent("reloadDefaultShaders");
    for (const StockProgram& s : kStockPrograms) {
        ShaderProgram* p = programForKey(s.key);
        // A stock key with no entry, as after purge(), gets a new program in the same way as at
        // first load.
        if (!p) {
            ShaderProgram* made = makeProgram(s.vertex, s.fragment, s.texture, s.colour);
            addProgram(made, s.key);
            made->release();
            continue;
        }
        // Only the sources, uniform names and link state are redone. The object keeps its GL name,
        // key, attributes, fragment function and stored uniform values.
        p->initWithSources(s.vertex, s.fragment);
        p->link();
        p->updateUniforms();
    }
}

}  // namespace engine
