/*
 * Holds the freed pixel buffers in one process-wide list, oldest first, beside a running sum of
 * their capacities. take moves the tightest fit out of the list and keep appends to it; both
 * adjust the sum by capacity, not size.
 */
#include "engine/texture/PixelBuffers.h"

#include <utility>

#include "engine/render/Gl.h"

namespace engine {

namespace {

struct Kept {
    std::vector<PixelBytes> buffers;  // oldest first
    size_t bytes = 0;
};

Kept& kept() {
    static Kept* s_kept = new Kept();  // for the whole process: textures go at exit too
    return *s_kept;
}

}  // namespace

PixelBytes PixelBuffers::take(size_t bytes) {
    Kept& k = kept();
    size_t best = k.buffers.size();
    for (size_t i = 0; i < k.buffers.size(); ++i) {
        const size_t capacity = k.buffers[i].capacity();
        // For 1,000,000 bytes a capacity of 1,500,000 fits (half is 750,000); 2,100,000 does not
        // (half is 1,050,000).
        if (capacity >= bytes && capacity / 2 <= bytes &&
            (best == k.buffers.size() || capacity < k.buffers[best].capacity()))
            best = i;
    }
    if (best == k.buffers.size()) return PixelBytes();
    PixelBytes buffer = std::move(k.buffers[best]);
    k.buffers.erase(k.buffers.begin() + long(best));
    k.bytes -= buffer.capacity();
    return buffer;
}

void PixelBuffers::keep(PixelBytes&& rgba) {
    Kept& k = kept();
    if (rgba.capacity() < kSmallestBytes || rgba.capacity() > kBytes) return;
    k.bytes += rgba.capacity();
    k.buffers.push_back(std::move(rgba));
    // The new buffer alone is within kBytes, so the loop stops before dropping it.
    while (k.bytes > kBytes) {
        k.bytes -= k.buffers.front().capacity();
        k.buffers.erase(k.buffers.begin());
    }
}

void PixelBuffers::keepPixelsOf(unsigned texture) {
    keep(gl::takePixels(texture));
}

void PixelBuffers::clear() {
    Kept& k = kept();
    k.buffers.clear();
    k.bytes = 0;
}

}  // namespace engine
