/*
 * Turns the bytes of a PVR picture into a list of mipmap levels and uploads them as one GL
 * texture. initWithData first tries the bytes as a zlib container and otherwise takes them as they
 * are; parse then checks the header, sets size and format and copies the pixel data.
 * createGLTexture comes last and works from the members parse has filled. The levels lie back to
 * back in one buffer, each recorded as an offset and a length.
 */
#include "engine/texture/TexturePVR.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture.h"

namespace engine {

namespace {

const size_t kContainerHeader = 16;
// Limit on the inflated size a container may declare, checked before that much memory is set
// aside.
const uint32_t kMaxInflated = 64u * 1024 * 1024;
const int kMaxSide = 8192;

// The container's header fields are big-endian, while the PVR headers are read with le32: bytes 00
// 01 00 00 give 65536 here and 256 there.
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint16_t be16(const unsigned char* p) {
    return uint16_t((p[0] << 8) | p[1]);
}
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Bytes of one level of w x h pixels.
size_t levelBytes(TexturePVR::Format f, int w, int h) {
    switch (f) {
        case TexturePVR::Format::RGBA8888:
            return size_t(w) * size_t(h) * 4;
        case TexturePVR::Format::RGBA4444:
            return size_t(w) * size_t(h) * 2;
        case TexturePVR::Format::PVRTC4:
            // PVRTC levels have a smallest stored size, however few pixels they show: a 2 x 2
            // level takes 8 * 8 * 4 / 8 = 32 bytes here, and 16 * 8 * 2 / 8 = 32 in the two-bit
            // format.
            return size_t(std::max(w, 8)) * size_t(std::max(h, 8)) * 4 / 8;
        case TexturePVR::Format::PVRTC2:
            return size_t(std::max(w, 16)) * size_t(std::max(h, 8)) * 2 / 8;
    }
    return 0;
}

}  // namespace

TexturePVR::~TexturePVR() {
    // A name marked as retained belongs to whoever took it, so it is left alone.
    if (m_uName && !m_bRetainName) gl::deleteTexture(m_uName);
}

bool TexturePVR::inflateContainer(const unsigned char* data, size_t length, std::vector<unsigned char>* out) {
    if (!data || length < kContainerHeader || std::memcmp(data, "CCZ!", 4) != 0) return false;
    uint16_t type = be16(data + 4), version = be16(data + 6);
    uint32_t size = be32(data + 12);
    if (type != 0 || version > 2 || size == 0 || size > kMaxInflated) return false;
    out->assign(size, 0);
    uLongf got = size;
    // zlib fails when the stream needs more room than the declared size; the comparison with got
    // also refuses one that ends short of it.
    if (uncompress(out->data(), &got, data + kContainerHeader, uLong(length - kContainerHeader)) != Z_OK ||
        got != size) {
        out->clear();
        return false;
    }
    return true;
}

bool TexturePVR::parse(const unsigned char* d, size_t n) {
    int mipmaps = 0;
    size_t dataStart = 0;
    if (n >= 52 && le32(d) == 52 && std::memcmp(d + 44, "PVR!", 4) == 0) {  // version 2 header
        m_nHeight = int(le32(d + 4));
        m_nWidth = int(le32(d + 8));
        // The version 2 count leaves out the base level, hence the added one. It is capped at 16
        // before the addition, so a huge field cannot wrap round to 0.
        mipmaps = int(std::min<uint32_t>(le32(d + 12), 16)) + 1;
        uint32_t kind = le32(d + 16) & 0xFF;
        uint32_t alphaMask = le32(d + 40);
        switch (kind) {
            case 0x10:
                m_eFormat = Format::RGBA4444;
                break;
            case 0x12:
                m_eFormat = Format::RGBA8888;
                break;
            case 0x18:
                m_eFormat = Format::PVRTC2;
                break;
            case 0x19:
                m_eFormat = Format::PVRTC4;
                break;
            default:
                return false;
        }
        // The mask decides only for the PVRTC formats; both uncompressed formats count as having
        // alpha.
        m_bHasAlpha = alphaMask != 0 || m_eFormat == Format::RGBA8888 || m_eFormat == Format::RGBA4444;
        dataStart = 52;
    } else if (n >= 52 && le32(d) == 0x03525650) {  // version 3 header
        uint32_t formatLow = le32(d + 8), formatHigh = le32(d + 12);
        m_nHeight = int(le32(d + 24));
        m_nWidth = int(le32(d + 28));
        // The version 3 count already includes the base level, so nothing is added and a count of
        // 0 is refused below.
        mipmaps = int(std::min<uint32_t>(le32(d + 44), 16));
        uint32_t meta = le32(d + 48);
        // A zero high word means the low word is a format number; otherwise the low word holds the
        // channel letters and the high word the bits of each channel.
        if (formatHigh == 0) {
            switch (formatLow) {
                case 0:
                    m_eFormat = Format::PVRTC2, m_bHasAlpha = false;
                    break;
                case 1:
                    m_eFormat = Format::PVRTC2, m_bHasAlpha = true;
                    break;
                case 2:
                    m_eFormat = Format::PVRTC4, m_bHasAlpha = false;
                    break;
                case 3:
                    m_eFormat = Format::PVRTC4, m_bHasAlpha = true;
                    break;
                default:
                    return false;
            }
        } else if (std::memcmp(d + 8, "rgba", 4) == 0 && formatHigh == 0x08080808) {
            m_eFormat = Format::RGBA8888, m_bHasAlpha = true;
        } else if (std::memcmp(d + 8, "rgba", 4) == 0 && formatHigh == 0x04040404) {
            m_eFormat = Format::RGBA4444, m_bHasAlpha = true;
        } else {
            return false;
        }
        // Compared with what follows the header before being added, so dataStart cannot pass the
        // end of the input.
        if (meta > n - 52) return false;
        dataStart = 52 + meta;
    } else {
        return false;
    }
    // A header field of 0x80000000 or more turns negative as an int and is refused here too. The
    // side limit also keeps the byte counts below small.
    if (m_nWidth <= 0 || m_nHeight <= 0 || m_nWidth > kMaxSide || m_nHeight > kMaxSide || mipmaps < 1)
        return false;
    m_vLevels.clear();
    size_t offset = 0, available = n - dataStart;
    int w = m_nWidth, h = m_nHeight;
    for (int i = 0; i < mipmaps; ++i) {
        size_t bytes = levelBytes(m_eFormat, w, h);
        // offset never exceeds available, so the subtraction cannot wrap. A 4 x 4 RGBA8888 picture
        // with three levels takes 64, 16 and 4 bytes at offsets 0, 64 and 80.
        if (bytes > available - offset) break;  // a short file keeps the levels it has
        m_vLevels.push_back(Level{offset, bytes});
        offset += bytes;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    if (m_vLevels.empty()) return false;
    // Only the bytes of accepted levels are copied, starting at the first level, so the recorded
    // offsets index m_vData directly.
    m_vData.assign(d + dataStart, d + dataStart + offset);
    return true;
}

bool TexturePVR::initWithData(const unsigned char* data, size_t length) {
    std::vector<unsigned char> inflated;
    bool ok;
    // A damaged container also falls through to parse, which refuses it because its first four
    // bytes match neither PVR header.
    if (inflateContainer(data, length, &inflated))
        ok = parse(inflated.data(), inflated.size());
    else
        ok = data && parse(data, length);
    if (!ok) {
        logTag("TexturePVR", "not a readable PVR texture");
        return false;
    }
    return createGLTexture();
}

bool TexturePVR::initWithContentsOfFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!Image::readFile(path, &bytes)) return false;
    return initWithData(bytes.data(), bytes.size());
}

gl::GLenum TexturePVR::getGLFormat() const {
    switch (m_eFormat) {
        case Format::PVRTC2:
        case Format::PVRTC4:
            return m_bHasAlpha ? gl::COMPRESSED_RGBA_PVRTC_4BPPV1 : gl::COMPRESSED_RGB_PVRTC_4BPPV1;
        default:
            return gl::RGBA;
    }
}

gl::GLenum TexturePVR::getGLType() const {
    return m_eFormat == Format::RGBA4444 ? gl::UNSIGNED_SHORT_4_4_4_4 : gl::UNSIGNED_BYTE;
}

bool TexturePVR::createGLTexture() {
    if (isCompressed() && !Texture::supportsPVRTC()) return false;
    if (m_uName) gl::deleteTexture(m_uName);
    gl::genTextures(1, &m_uName);
    gl::bindTexture2D(m_uName);
    // Rows are tightly packed. With GL's default alignment of 4, an RGBA4444 row of odd width,
    // such as one pixel in 2 bytes, would be read as if padded.
    gl::pixelStorei(gl::UNPACK_ALIGNMENT, 1);
    // Plain linear filtering does not need a full mipmap chain, so a texture whose file was cut
    // short can still be sampled.
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_MIN_FILTER, gl::LINEAR);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_MAG_FILTER, gl::LINEAR);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_WRAP_S, gl::CLAMP_TO_EDGE);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_WRAP_T, gl::CLAMP_TO_EDGE);
    int w = m_nWidth, h = m_nHeight;
    for (size_t i = 0; i < m_vLevels.size(); ++i) {
        gl::texImage2D(gl::TEXTURE_2D, gl::GLint(i), gl::RGBA, w, h, 0, gl::RGBA, getGLType(),
                       m_vData.data() + m_vLevels[i].offset);
        if (gl::getError() != gl::NO_ERROR) return false;
        // Halved in the same way as in parse, so each size matches the byte count of its level.
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return true;
}

}  // namespace engine
