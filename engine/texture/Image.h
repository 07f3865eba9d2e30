// A decoded picture: RGBA8 pixels, premultiplied when the picture has alpha.
// Decoding goes by content: PNG bytes decode whatever the name or stated
// format says; anything else fails cleanly.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/PixelBytes.h"

namespace engine {

class Image : public Object {
  public:
    enum class Format { Unknown, Png, Jpg, Raw };

    Image() = default;

    // The stated format is a hint only; false (and nothing kept) when the bytes are not a picture.
    bool initWithImageData(const unsigned char* data, size_t length, Format format = Format::Unknown);
    bool initWithFile(const std::string& path);

    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    // width * height * 4 bytes, top row first; null before a successful init.
    const unsigned char* getData() const { return m_vData.empty() ? nullptr : m_vData.data(); }
    // The pixels, moved out: the image keeps its size but no data after.
    PixelBytes takeData() { return std::move(m_vData); }
    bool hasAlpha() const { return m_bHasAlpha; }
    bool hasPremultipliedAlpha() const { return m_bHasAlpha; }

    // Width and height from the file's header only; 0 x 0 (and false) on failure.
    static bool readSize(const std::string& path, int* width, int* height);
    // The whole file, as Files::readWholeFile reads one.
    static bool readFile(const std::string& path, std::vector<unsigned char>* bytes);

  private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bHasAlpha = false;
    PixelBytes m_vData;
};

}  // namespace engine
