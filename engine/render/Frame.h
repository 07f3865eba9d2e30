// The RGBA8 picture the software renderer draws into: y up (row 0 is the
// bottom), cleared to opaque black, saved as a PNG top row first.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class Frame {
  public:
    Frame() = default;

    // Resizes and clears.
    void setSize(int width, int height);
    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    void clear(const Color4& colour = Color4(0, 0, 0, 255));

    // Bottom row first, 4 bytes a pixel.
    const unsigned char* getPixels() const { return m_vPixels.data(); }
    unsigned char* pixelsAt(int x, int y) {
        return m_vPixels.data() + (size_t(y) * size_t(m_nWidth) + size_t(x)) * 4;
    }
    // Transparent black outside the frame.
    Color4 readPixel(int x, int y) const;
    // Writes the frame as a PNG (temporary file, then renamed); false on failure.
    bool savePng(const std::string& path) const;

  private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<unsigned char> m_vPixels;
};

}  // namespace engine
