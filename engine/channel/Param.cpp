#include "engine/channel/Param.h"

namespace engine {
namespace channel {

Param::Param(int value) : m_eKind(Kind::Int), m_nValue(value) {}

Param::Param(const std::map<std::string, std::string>& values)
    : m_eKind(Kind::Map), m_nValue(0), m_mValues(values) {}

std::string Param::describe() const {
    return m_eKind == Kind::Int ? std::to_string(m_nValue) : describeMap(m_mValues);
}

std::string describeMap(const std::map<std::string, std::string>& values) {
    std::string text = "{";
    for (const auto& entry : values) {
        if (text.size() > 1) {
            text += ", ";
        }
        text += entry.first + "=" + entry.second;
    }
    return text + "}";
}

}  // namespace channel
}  // namespace engine
