// Writes image packs ("cache/qorPngFilePool.bin") for tests and benches: a
// big-endian entry count, little-endian {id, length, offset} entries, then the
// images (PNG files made with libpng, or "CCZ!" PVR textures of an
// uncompressed format), and the hostile variants of an index that lies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sptmaptest {

// A PNG file of w x h straight RGBA pixels (top row first).
std::string pngBytes(int w, int h, const std::vector<uint8_t>& rgba);
// A PNG file of one colour.
std::string solidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
// A "CCZ!" container holding a version 2 PVR of w x h RGBA 8-8-8-8 pixels.
std::string cczPvr(int w, int h, const std::vector<uint8_t>& rgba);
// The same container around a compressed (PVRTC 4 bits a pixel) PVR of w x h.
std::string cczCompressedPvr(int w, int h);

struct PackImage {
    int32_t id;
    std::string bytes;
};

// A pack of the images in the order given (the caller sorts them by id).
std::string writePack(const std::vector<PackImage>& images);

// An index entry written as it stands.
struct PackEntry {
    int32_t id;
    int32_t length;
    int32_t offset;
};
// count, the entries, then data; offsets count from byte 0 of the pack.
std::string writeRawPack(int32_t count, const std::vector<PackEntry>& entries, const std::string& data);

}  // namespace sptmaptest
