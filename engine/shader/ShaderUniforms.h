// Uniform values of a program, by name, as its fragment function and the
// draw log see them.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ShaderUniforms {
  public:
    using Value = std::array<float, 4>;

    void set(const std::string& name, const Value& value);
    // Null when never set.
    const Value* find(const std::string& name) const;
    float get1f(const std::string& name, float fallback = 0.0f) const;
    const std::vector<std::pair<std::string, Value>>& values() const { return m_vValues; }

  private:
    std::vector<std::pair<std::string, Value>> m_vValues;
};

}  // namespace engine
