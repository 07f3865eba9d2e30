// The pixel buffers of deleted textures, kept for the pixels of textures to come: memory already
// in use costs no page faults, a fresh buffer one per 4 KB. Those of kSmallestBytes and more are
// kept, up to kBytes in all, the oldest going first. Main thread.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/PixelBytes.h"

namespace engine {

class PixelBuffers {
  public:
    // A kept buffer of a capacity from bytes to twice that, holding what it held (a writer that
    // writes every byte need not clear it); an empty vector when none fits.
    static PixelBytes take(size_t bytes);
    // Keeps the buffer of a texture that goes (one too small or too large is let go).
    static void keep(PixelBytes&& rgba);
    // The texture's made pixels, taken out of the texture store and kept (before the texture
    // is deleted or given other pixels).
    static void keepPixelsOf(unsigned texture);
    // Lets every kept buffer go.
    static void clear();

    static constexpr size_t kBytes = 16u * 1024 * 1024;
    static constexpr size_t kSmallestBytes = 64u * 1024;
};

}  // namespace engine
