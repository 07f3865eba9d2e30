// The private configuration file "wcf.wcf" in the document folder: two texts
// between pseudo-random words, big-endian.
#pragma once

#include <string>

class WSysConfig {
  public:
    WSysConfig();

    // Both texts back to "1.0".
    void init();
    bool SaveToFile();
    // Applies the defaults, then reads the file when it exists.
    void LoadAllFromFile();

    std::string m_strFirst;
    std::string m_strSecond;
};
