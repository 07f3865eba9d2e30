// A fresh folder under the system's temporary folder, removed with its contents.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace enginetest {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
        char* made = ::mkdtemp(&pattern[0]);
        m_sPath = made ? std::string(made) + "/" : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_sPath, ignored);
    }
    // Path with a trailing '/'.
    const std::string& path() const { return m_sPath; }

    // Writes a file (folders made as needed) and returns its full path.
    std::string write(const std::string& name, const std::string& content) const {
        std::filesystem::path full = std::filesystem::path(m_sPath) / name;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary);
        out << content;
        return full.string();
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

  private:
    std::string m_sPath;
};

}  // namespace enginetest
