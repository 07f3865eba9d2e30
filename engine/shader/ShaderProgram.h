// A shader program by its sources: the GLSL stays text and is never compiled;
// a program may carry a CPU fragment function that the software renderer runs
// for every pixel, otherwise it draws as position-texture-colour.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Gl.h"
#include "engine/scene/Geometry.h"
#include "engine/shader/ShaderUniforms.h"

namespace engine {

class ShaderProgram : public Object {
  public:
    // (texel, vertex colour, uniforms) → colour; texel is white when nothing is sampled.
    using FragmentFunction =
        std::function<Color4(const Color4& texel, const Color4& colour, const ShaderUniforms& uniforms)>;

    ShaderProgram();
    ~ShaderProgram() override;

    static ShaderProgram* create();

    bool initWithSources(const char* vertexSource, const char* fragmentSource);
    void addAttribute(const char* name, gl::GLuint index);
    bool link();
    void updateUniforms();
    // Location of a uniform declared in either source; -1 when none.
    gl::GLint getUniformLocation(const char* name) const;
    void setUniform4f(gl::GLint location, float v0, float v1, float v2, float v3);
    void setUniform1f(gl::GLint location, float v0);
    void use();
    void setUniformsForBuiltins();

    void setFragmentFunction(FragmentFunction fn) { m_fnFragment = std::move(fn); }
    const FragmentFunction& getFragmentFunction() const { return m_fnFragment; }
    // Whether draws sample the bound texture (position-colour programs do not).
    void setUsesTexture(bool uses) { m_bUsesTexture = uses; }
    bool usesTexture() const { return m_bUsesTexture; }

    gl::GLuint getProgram() const { return m_uProgram; }
    // The key it was registered under in the shader cache ("" when none).
    const std::string& getKey() const { return m_strKey; }
    void setKey(const std::string& key);
    // Counts the keys set on any program, so a holder of a key read earlier can tell it is current.
    static uint64_t keysSet();
    const ShaderUniforms& getUniforms() const { return m_uniforms; }
    const std::string& getVertexSource() const { return m_strVertex; }
    const std::string& getFragmentSource() const { return m_strFragment; }
    int getAttributeIndex(const std::string& name) const;
    bool isLinked() const { return m_bLinked; }

    // The live program with this name, or null.
    static ShaderProgram* programForName(gl::GLuint program);

  private:
    void collectUniforms(const std::string& source);

    gl::GLuint m_uProgram;
    std::string m_strKey;
    std::string m_strVertex;
    std::string m_strFragment;
    std::vector<std::pair<std::string, int>> m_vAttributes;
    std::vector<std::string> m_vUniformNames;
    ShaderUniforms m_uniforms;
    FragmentFunction m_fnFragment;
    bool m_bUsesTexture;
    bool m_bLinked;
};

}  // namespace engine
