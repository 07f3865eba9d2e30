// Feeds GZIP::inflate whole gzip files (first byte even) or deflate data
// wrapped in a header and a trailer whose size comes from the input (first
// byte odd), so that the decoder itself is reached with sizes it can fill; and
// holds it to zlib: a member zlib inflates whole (within the cap) gives zlib's
// bytes, one zlib refuses gives null.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <zlib.h>

#include "GZIP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    std::vector<unsigned char> file;
    if ((data[0] & 1) == 0) {
        file.assign(data + 1, data + size);
    } else {
        if (size < 4) {
            return 0;
        }
        const uint32_t declared = data[1] | (data[2] << 8) | (data[3] << 16);  // below 16 MiB
        const unsigned char header[10] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3};
        file.assign(header, header + 10);
        file.insert(file.end(), data + 4, data + size);
        const unsigned char trailer[8] = {0,
                                          0,
                                          0,
                                          0,
                                          static_cast<unsigned char>(declared),
                                          static_cast<unsigned char>(declared >> 8),
                                          static_cast<unsigned char>(declared >> 16),
                                          0};
        file.insert(file.end(), trailer, trailer + 8);
    }
    DynArray<signed char> in(static_cast<int>(file.size()));
    if (!file.empty()) {
        std::memcpy(in.getPtr(), file.data(), file.size());
    }
    DynArray<signed char> out = GZIP::inflate(in);
    if (!out.isNull() && (out.length() < 0 || out.length() > GZIP::kMaxInflatedSize)) {
        std::abort();
    }
    // zlib's verdict on the same member: whole, with nothing after it.
    z_stream z{};
    if (inflateInit2(&z, 16 + 15) != Z_OK) {
        return 0;
    }
    std::vector<unsigned char> expected;
    std::vector<unsigned char> chunk(1 << 16);
    z.next_in = file.data();
    z.avail_in = static_cast<uInt>(file.size());
    int result = Z_OK;
    while (result == Z_OK && expected.size() <= static_cast<size_t>(GZIP::kMaxInflatedSize)) {
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&z, Z_NO_FLUSH);
        expected.insert(expected.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
    }
    const bool whole = result == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (expected.size() > static_cast<size_t>(GZIP::kMaxInflatedSize)) {
        return 0;  // beyond the cap: refused here, whatever zlib makes of it
    }
    if (whole != !out.isNull()) {
        std::abort();
    }
    if (whole && (static_cast<size_t>(out.length()) != expected.size() ||
                  (!expected.empty() && std::memcmp(out.getPtr(), expected.data(), expected.size()) != 0))) {
        std::abort();
    }
    return 0;
}
