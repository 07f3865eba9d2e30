// Compresses the filtered rows of a PNG picture into a zlib stream, fast: bytes that repeat those
// one byte, one pixel or one row back go as matches, the others as literals, each block with
// Huffman codes made for its own symbols. The same input always gives the same bytes.
#pragma once

#include <cstddef>

namespace engine {

class PngDeflater {
  public:
    // The most bytes the stream of size input bytes can take.
    static size_t bound(size_t size);
    // Writes the zlib stream of the size bytes at in to out, which has room for bound(size) bytes,
    // and gives its length. rowDistance is the distance from a byte to the same byte of the row
    // above (a filtered row's length); pixelSize the bytes of a pixel.
    static size_t compress(const unsigned char* in, size_t size, size_t rowDistance, size_t pixelSize,
                           unsigned char* out);
};

}  // namespace engine
