#include "engine/texture/Image.h"

#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/Log.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {
const long kMaxImageFile = 64L * 1024 * 1024;

// c * a / 255 rounded as (c * a + 127) / 255, exactly, for bytes: t + (t >> 8) >> 8 with
// t = c * a + 128 is that quotient for every product of two bytes.
inline unsigned mulDiv255(unsigned c, unsigned a) {
    const unsigned t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Each pixel's colour times its alpha. Four pixels at a time where SSE2 is there: those that are
// all opaque are left as they are, the others are multiplied in 16-bit lanes.
void premultiply(unsigned char* pixels, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    for (; i + 4 <= count; i += 4) {
        unsigned char* p = pixels + i * 4;
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(x, opaque), opaque)) == 0xFFFF) continue;
        __m128i lo = _mm_unpacklo_epi8(x, zero);  // pixels 0 and 1, 16 bits a channel
        __m128i hi = _mm_unpackhi_epi8(x, zero);
        const __m128i alphaLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF);
        const __m128i alphaHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF);
        lo = _mm_add_epi16(_mm_mullo_epi16(lo, alphaLo), half);
        hi = _mm_add_epi16(_mm_mullo_epi16(hi, alphaHi), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        const __m128i colours = _mm_andnot_si128(opaque, _mm_packus_epi16(lo, hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_or_si128(colours, _mm_and_si128(x, opaque)));
    }
#endif
    for (; i < count; ++i) {
        unsigned char* p = pixels + i * 4;
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(mulDiv255(p[k], a));
    }
}

}  // namespace

bool Image::readFile(const std::string& path, std::vector<unsigned char>* bytes) {
    bytes->clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && size <= kMaxImageFile && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->resize(size_t(size));
        ok = size == 0 || std::fread(bytes->data(), 1, size_t(size), f) == size_t(size);
    }
    std::fclose(f);
    if (!ok) bytes->clear();
    return ok;
}

bool Image::initWithImageData(const unsigned char* data, size_t length, Format format) {
    (void)format;  // decoding goes by content
    PngFile::Decoded decoded;
    if (!PngFile::decode(data, length, &decoded)) return false;
    m_nWidth = decoded.width;
    m_nHeight = decoded.height;
    m_bHasAlpha = decoded.hasAlpha;
    m_vData = std::move(decoded.rgba);
    if (m_bHasAlpha) premultiply(m_vData.data(), m_vData.size() / 4);
    return true;
}

bool Image::initWithFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!readFile(path, &bytes)) {
        logTag("Image", "cannot read image file %s", path.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size())) {
        logTag("Image", "not a decodable image: %s", path.c_str());
        return false;
    }
    return true;
}

bool Image::readSize(const std::string& path, int* width, int* height) {
    *width = 0;
    *height = 0;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char header[24];
    size_t got = std::fread(header, 1, sizeof(header), f);
    std::fclose(f);
    return PngFile::readHeaderSize(header, got, width, height);
}

}  // namespace engine
