// Holds the direct PNG decoder to libpng on arbitrary bytes: the same verdict, and for a picture
// both take the same size, alpha and pixels, premultiplied or not; the header read ahead of a
// decode gives what the decode gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/render/PngFile.h"

using engine::PngFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PngFile::Decoded direct, reference;
    const bool directOk = PngFile::decode(data, size, &direct);
    const bool referenceOk = PngFile::decodeWithLibpng(data, size, &reference);
    if (directOk != referenceOk) std::abort();
    if (!referenceOk) return 0;
    if (direct.width != reference.width || direct.height != reference.height ||
        direct.hasAlpha != reference.hasAlpha || direct.rgba != reference.rgba)
        std::abort();
    int width = 0, height = 0;
    bool hasAlpha = false;
    if (!PngFile::readHeader(data, size, &width, &height, &hasAlpha) || width != reference.width ||
        height != reference.height || hasAlpha != reference.hasAlpha)
        std::abort();
    if (reference.hasAlpha) {
        PngFile::Decoded premultiplied;
        premultiplied.rgba = std::move(direct.rgba);  // decoded into a used buffer
        if (!PngFile::decode(data, size, &premultiplied, true)) std::abort();
        PngFile::premultiply(reference.rgba.data(), reference.rgba.size() / 4);
        if (premultiplied.rgba != reference.rgba) std::abort();
    }
    return 0;
}
