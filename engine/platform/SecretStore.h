// A per-install secret: 32 random bytes made once and kept in a file that
// only the owner can read, used to protect stored credentials.
#pragma once

#include <string>
#include <vector>

namespace engine {

class SecretStore {
  public:
    static constexpr size_t kKeySize = 32;
    static constexpr const char* kFileName = "install.key";

    // The install key from the writable folder, made when there is none (or
    // the file has the wrong size). Empty (logged) when it can be neither
    // read nor made, so nothing gets protected with a key that would be
    // lost; a key file that exists but cannot be read is never replaced.
    static std::vector<unsigned char> installKey();
    // The same for a key file at the given path.
    static std::vector<unsigned char> installKeyAt(const std::string& filePath);
};

}  // namespace engine
