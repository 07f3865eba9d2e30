#include "engine/texture/Image.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {
const long kMaxImageFile = 64L * 1024 * 1024;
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
    if (!PngFile::decode(data, length, &decoded, true)) return false;
    m_nWidth = decoded.width;
    m_nHeight = decoded.height;
    m_bHasAlpha = decoded.hasAlpha;
    m_vData = std::move(decoded.rgba);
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
