// A plug-in function parameter: an int or a map of text to text.
#pragma once

#include <map>
#include <string>

namespace engine {
namespace channel {

class Param {
  public:
    enum class Kind { Int, Map };

    explicit Param(int value);
    explicit Param(const std::map<std::string, std::string>& values);

    Kind kind() const { return m_eKind; }
    int intValue() const { return m_nValue; }
    const std::map<std::string, std::string>& mapValue() const { return m_mValues; }
    // "4" or "{key=value, ...}", as the call log shows it.
    std::string describe() const;

  private:
    Kind m_eKind;
    int m_nValue;
    std::map<std::string, std::string> m_mValues;
};

// "{key=value, ...}" in key order.
std::string describeMap(const std::map<std::string, std::string>& values);

}  // namespace channel
}  // namespace engine
