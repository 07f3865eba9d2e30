// The shader cache: programs by key, the stock ones (position-texture-colour,
// the sprite default; position-texture; position-colour) and those the game adds.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class ShaderProgram;

extern const char* const kPositionTextureColor;
extern const char* const kPositionTexture;
extern const char* const kPositionColor;

class Shaders {
  public:
    static Shaders& getInstance();

    // Retains the program and replaces any program under the key.
    void addProgram(ShaderProgram* program, const std::string& key);
    // Null when none.
    ShaderProgram* programForKey(const std::string& key) const;
    // Rebuilds the stock programs after a context loss (logged for the recovery order).
    void reloadDefaultShaders();
    // Releases every program (the stock ones come back on the next lookup).
    void purge();

    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

  private:
    Shaders();
    void loadDefaultShaders();

    std::vector<std::pair<std::string, ShaderProgram*>> m_vPrograms;
};

}  // namespace engine
