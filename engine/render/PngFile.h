// Reading and writing PNG files: decode from memory to RGBA8, and encode RGBA8
// rows into a file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/PixelBytes.h"

namespace engine {

class PngFile {
  public:
    struct Decoded {
        int width = 0;
        int height = 0;
        bool hasAlpha = false;
        bool premultiplied = false;       // the colours times alpha (a picture with alpha, when asked)
        PixelBytes rgba;  // top row first
    };

    // True when the bytes start with the PNG signature.
    static bool isPng(const unsigned char* data, size_t size);
    // Decodes any PNG colour type and depth to RGBA8; false on bad data. 8-bit pictures that are
    // not interlaced (the game's) are inflated with libdeflate and unfiltered directly; every
    // other form, and anything unusual, goes through libpng, with the same pixels either way.
    // premultiplied: a picture with alpha comes with its colours times its alpha (premultiply).
    // The pixels go into out->rgba's own storage where it is large enough.
    static bool decode(const unsigned char* data, size_t size, Decoded* out, bool premultiplied = false);
    // The same for a file's bytes that the decode may rearrange: the image data of several
    // chunks is moved together where it lies instead of being joined in another buffer. False
    // when it does not decode, and then also where the file was rearranged before its data
    // turned out damaged (libpng cannot take it then: decode a fresh read of the file).
    static bool decodeFile(std::vector<unsigned char>* file, Decoded* out, bool premultiplied = false);
    // The same through libpng alone: the reference the direct decoder is held to.
    static bool decodeWithLibpng(const unsigned char* data, size_t size, Decoded* out);
    // Each RGBA pixel's colour times its alpha, (c * a + 127) / 255; opaque pixels are left alone.
    static void premultiply(unsigned char* pixels, size_t count);
    // What a decode would give for size and alpha, from the chunks before the image data: the
    // header (checked as decode checks it) and whether a transparency chunk comes. False when it
    // is not a PNG, its header is bad or the file ends before its image data.
    static bool readHeader(const unsigned char* data, size_t size, int* width, int* height, bool* hasAlpha);
    // Width and height from the header only; false when it is not a PNG.
    static bool readHeaderSize(const unsigned char* data, size_t size, int* width, int* height);
    // The order of the rows handed to write.
    enum class RowOrder { TopFirst, BottomFirst };
    // Writes RGBA8 rows, in the given order, each the difference to the row above, compressed
    // by libdeflate at its fastest level (a 960 x 640 frame in a few milliseconds); the same
    // pixels give the same bytes; sides over a million are refused. The file is replaced whole
    // (Files::writeReplacing). False when any write fails.
    static bool write(const std::string& path, int width, int height, const unsigned char* rgba,
                      RowOrder order = RowOrder::TopFirst);

  private:
    // decode, with the file's bytes at rearrangeable when they may be rearranged (else null).
    static bool decodeIn(const unsigned char* data, size_t size, unsigned char* rearrangeable, Decoded* out,
                         bool premultiplied);
};

}  // namespace engine
