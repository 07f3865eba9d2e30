/*
 * Stores four-float values in a list searched by name, where setting a known name overwrites its
 * value in place.
 */
#include "engine/shader/ShaderUniforms.h"

namespace engine {

void ShaderUniforms::set(const std::string& name, const Value& value) {
    for (auto& entry : m_vValues) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    m_vValues.emplace_back(name, value);
}

// The pointer leads into m_vValues, so setting a new name afterwards may reallocate the list and
// invalidate it.
const ShaderUniforms::Value* ShaderUniforms::find(const std::string& name) const {
    for (const auto& entry : m_vValues) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

float ShaderUniforms::get1f(const std::string& name, float fallback) const {
    const Value* v = find(name);
    return v ? (*v)[0] : fallback;
}

}  // namespace engine
