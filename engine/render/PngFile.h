// Reading and writing PNG files with libpng: decode from memory to RGBA8 and
// save RGBA8 rows through a temporary file that is renamed into place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class PngFile {
  public:
    struct Decoded {
        int width = 0;
        int height = 0;
        bool hasAlpha = false;
        std::vector<unsigned char> rgba;  // straight (not premultiplied), top row first
    };

    // True when the bytes start with the PNG signature.
    static bool isPng(const unsigned char* data, size_t size);
    // Decodes any PNG colour type and depth to RGBA8; false on bad data.
    static bool decode(const unsigned char* data, size_t size, Decoded* out);
    // Width and height from the header only; false when it is not a PNG.
    static bool readHeaderSize(const unsigned char* data, size_t size, int* width, int* height);
    // Writes RGBA8 rows, top row first, to path.tmp and renames it to path.
    static bool write(const std::string& path, int width, int height, const unsigned char* rgbaTopFirst);
};

}  // namespace engine
