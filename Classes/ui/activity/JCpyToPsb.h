// The clipboard: hands a text to the Java shell to copy.
#pragma once

#include <string>

class JCpyToPsb {
  public:
    static constexpr const char* kShellClass = "com/tovra/tovraAndroid";

    // True when the shell took the text onto the clipboard; false without a
    // shell or when it refused.
    static bool CopyToPasteboard(const std::string& text);
};
