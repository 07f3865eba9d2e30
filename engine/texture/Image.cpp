/*
 * Decodes PNG bytes or files into the pixels an Image holds, and can read just a picture's size.
 * Loading a file reads it whole and passes the bytes to initWithImageData.
 */
#include "engine/texture/Image.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/PngFile.h"

namespace engine {

bool Image::readFile(const std::string& path, std::vector<unsigned char>* bytes) {
    return Files::readWholeFile(path, bytes);
}

bool Image::initWithImageData(const unsigned char* data, size_t length, Format format) {
    (void)format;  // decoding goes by content
    PngFile::Decoded decoded;
    // On failure it returns before any member is set, so an image that already held a picture
    // keeps it.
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
    // In a PNG, 8 signature bytes, 4 of chunk length and 4 of chunk type come before width and
    // height at 4 bytes each, 24 in all. A shorter file is passed on with the count actually read.
    unsigned char header[24];
    size_t got = std::fread(header, 1, sizeof(header), f);
    std::fclose(f);
    return PngFile::readHeaderSize(header, got, width, height);
}

}  // namespace engine
