// Feeds GZIP::inflate whole gzip files (first byte even) or deflate data
// wrapped in a header and a trailer whose size comes from the input (first
// byte odd), so that the decoder itself is reached with sizes it can fill.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    return 0;
}
