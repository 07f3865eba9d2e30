/*
 * Holds the picture as one tightly packed byte array that setSize allocates, clear fills,
 * readPixel samples and savePng hands to PngFile.
 */
#include "engine/render/Frame.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Assert.h"
#include "engine/render/PngFile.h"

namespace engine {

void Frame::setSize(int width, int height) {
    if (!ENGINE_ASSERT(width >= 0 && height >= 0)) return;
    m_nWidth = width;
    m_nHeight = height;
    m_vPixels.assign(size_t(width) * size_t(height) * 4, 0);
    clear();
}

void Frame::clear(const Color4& colour) {
    const size_t size = m_vPixels.size() / 4 * 4;
    if (size == 0) return;
    unsigned char px[4] = {colour.r, colour.g, colour.b, colour.a};
    // The first pixel seeds the doubling. Three pixels, 12 bytes, take two rounds: 4 bytes go to
    // offset 4, then min(8, 4) = 4 to offset 8. The length never exceeds filled, so source and
    // destination do not overlap.
    std::memcpy(m_vPixels.data(), px, 4);
    // Doubling copies: the filled start is copied after itself.
    for (size_t filled = 4; filled < size; filled *= 2)
        std::memcpy(m_vPixels.data() + filled, m_vPixels.data(), std::min(filled, size - filled));
}

Color4 Frame::readPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return Color4();
    const unsigned char* p = m_vPixels.data() + (size_t(y) * size_t(m_nWidth) + size_t(x)) * 4;
    return Color4(p[0], p[1], p[2], p[3]);
}

bool Frame::savePng(const std::string& path) const {
    if (m_nWidth == 0 || m_nHeight == 0) return false;
    return PngFile::write(path, m_nWidth, m_nHeight, m_vPixels.data(), PngFile::RowOrder::BottomFirst);
}

}  // namespace engine
