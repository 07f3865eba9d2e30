/*
 * Keeps shader programs as source text plus the bookkeeping a GL program would have. The
 * constructor files each object in a table indexed by its name, so programForName can turn a GL
 * name back into an object until the destructor clears the slot. initWithSources scans both
 * sources for uniform names, and a name's position in that list is its location. Values set
 * through a location are stored by name in m_uniforms. Call link() after every initWithSources,
 * which drops the linked state.
 */
#include "engine/shader/ShaderProgram.h"

#include <cctype>
#include <vector>

#include "engine/base/Assert.h"

namespace engine {

namespace {

// By name: names are handed out in order from 1 and never again, so a name is its index (null once
// its program is gone).
std::vector<ShaderProgram*>& livePrograms() {
    // Built on first use. The Shaders constructor creates programs, so this table is complete
    // before that singleton is and outlives it at exit, when the released programs still write to
    // their slots.
    static std::vector<ShaderProgram*> programs;
    return programs;
}

uint64_t& keysSetCount() {
    static uint64_t count = 0;
    return count;
}

gl::GLuint nextProgramName() {
    // Starts at 1 because 0 is the name the destructor binds for no program.
    static gl::GLuint next = 1;
    return next++;
}

bool isIdentChar(char c) {
    // The cast matters: std::isalnum is undefined for negative values, which a plain char above
    // 127 can have.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

ShaderProgram::ShaderProgram() : m_uProgram(nextProgramName()), m_bUsesTexture(true), m_bLinked(false) {
    std::vector<ShaderProgram*>& live = livePrograms();
    // Name 1 grows an empty table to two slots; slot 0 stays null, so programForName(0) gives
    // null.
    if (live.size() <= m_uProgram) live.resize(size_t(m_uProgram) + 1, nullptr);
    live[m_uProgram] = this;
}

ShaderProgram::~ShaderProgram() {
    livePrograms()[m_uProgram] = nullptr;
    // Unbinds a program that dies while current, so the current name does not refer to a destroyed
    // object.
    if (gl::currentProgram() == m_uProgram) gl::useProgram(0);
}

ShaderProgram* ShaderProgram::create() {
    ShaderProgram* p = new ShaderProgram();
    p->autorelease();
    return p;
}

void ShaderProgram::setKey(const std::string& key) {
    m_strKey = key;
    // Counts every call, even one that sets the same key again.
    ++keysSetCount();
}

uint64_t ShaderProgram::keysSet() {
    return keysSetCount();
}

ShaderProgram* ShaderProgram::programForName(gl::GLuint program) {
    const std::vector<ShaderProgram*>& live = livePrograms();
    return program < live.size() ? live[program] : nullptr;
}

bool ShaderProgram::initWithSources(const char* vertexSource, const char* fragmentSource) {
    // A null source is refused before anything changes, so the earlier sources and uniform names
    // stay.
    if (!ENGINE_ASSERT(vertexSource && fragmentSource)) return false;
    m_strVertex = vertexSource;
    m_strFragment = fragmentSource;
    // Locations are renumbered from here, so those fetched earlier must be looked up again.
    // Attributes and uniform values are kept.
    m_vUniformNames.clear();
    collectUniforms(m_strVertex);
    collectUniforms(m_strFragment);
    m_bLinked = false;
    return true;
}

// Finds "uniform <type> <name>" declarations; a name may carry an array suffix.
void ShaderProgram::collectUniforms(const std::string& source) {
    const std::string keyword = "uniform";
    size_t pos = 0;
    while ((pos = source.find(keyword, pos)) != std::string::npos) {
        bool startOk = pos == 0 || !isIdentChar(source[pos - 1]);
        // Moving past the keyword before the checks lets each continue below make progress. The
        // checks want a whole word: "uniforms" or "my_uniform" is passed over.
        pos += keyword.size();
        if (!startOk || pos >= source.size() || isIdentChar(source[pos])) continue;
        // Skip precision qualifiers and the type; the name is the last word before ';', '[' or ','.
        size_t end = source.find_first_of(";[", pos);
        if (end == std::string::npos) break;
        std::string decl = source.substr(pos, end - pos);
        // For "uniform mat4 u_MVPMatrix;" the text is " mat4 u_MVPMatrix"; walking back from its
        // last character to the space leaves u_MVPMatrix.
        size_t last = decl.find_last_not_of(" \t\r\n");
        if (last == std::string::npos) continue;
        size_t first = last;
        while (first > 0 && isIdentChar(decl[first - 1])) --first;
        std::string name = decl.substr(first, last - first + 1);
        if (name.empty() || !isIdentChar(name[0])) continue;
        bool known = false;
        for (const auto& n : m_vUniformNames) known = known || n == name;
        // A uniform declared in both sources keeps its first position, so it has one location.
        if (!known) m_vUniformNames.push_back(name);
        pos = end;
    }
}

void ShaderProgram::addAttribute(const char* name, gl::GLuint index) {
    if (!ENGINE_ASSERT(name && index <= gl::ATTRIB_TEXCOORD)) return;
    for (auto& a : m_vAttributes) {
        if (a.first == name) {
            a.second = static_cast<int>(index);
            return;
        }
    }
    m_vAttributes.emplace_back(name, static_cast<int>(index));
}

int ShaderProgram::getAttributeIndex(const std::string& name) const {
    for (const auto& a : m_vAttributes) {
        if (a.first == name) return a.second;
    }
    return -1;
}

bool ShaderProgram::link() {
    // Linking succeeds when both sources are non-empty; nothing else is checked.
    m_bLinked = !m_strVertex.empty() && !m_strFragment.empty();
    return m_bLinked;
}

// Nothing is compiled, so the standard uniforms need no lookup.
void ShaderProgram::updateUniforms() {}

gl::GLint ShaderProgram::getUniformLocation(const char* name) const {
    if (!ENGINE_ASSERT(name)) return -1;
    for (size_t i = 0; i < m_vUniformNames.size(); ++i) {
        if (m_vUniformNames[i] == name) return static_cast<gl::GLint>(i);
    }
    return -1;
}

void ShaderProgram::setUniform4f(gl::GLint location, float v0, float v1, float v2, float v3) {
    // Location -1 is ignored, so the result of getUniformLocation can be passed on unchecked.
    if (location < 0 || location >= static_cast<gl::GLint>(m_vUniformNames.size())) return;
    m_uniforms.set(m_vUniformNames[static_cast<size_t>(location)], {v0, v1, v2, v3});
}

void ShaderProgram::setUniform1f(gl::GLint location, float v0) {
    setUniform4f(location, v0, 0.0f, 0.0f, 0.0f);
}

void ShaderProgram::use() {
    gl::useProgram(m_uProgram);
}

// The renderer reads the model-view matrix at draw time, so the built-in
// matrices need no upload.
void ShaderProgram::setUniformsForBuiltins() {}

}  // namespace engine
