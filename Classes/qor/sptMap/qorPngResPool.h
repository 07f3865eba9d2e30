// The process-wide image pack reader; so far it only remembers which pack it
// was opened with and whether that file exists.
#pragma once

#include <string>

class qorPngResPool {
  public:
    static qorPngResPool* sharedPngResPool();

    // False when the pack file does not exist.
    bool initWithFile(const std::string& path);
    const std::string& getFilePath() const { return m_strFilePath; }
    bool isOpen() const { return m_bOpen; }

    qorPngResPool(const qorPngResPool&) = delete;
    qorPngResPool& operator=(const qorPngResPool&) = delete;

  private:
    qorPngResPool() = default;

    std::string m_strFilePath;
    bool m_bOpen = false;
};
