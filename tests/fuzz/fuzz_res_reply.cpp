// Feeds the resource reply reader whole file lists, with the re-request
// count (first byte even) or without it (first byte odd), and reads every
// entry it accepts, so that an offset or length past the end shows at once.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "qor/base/qorNetResReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 24)) {
        return 0;
    }
    const bool withReRequests = (data[0] & 1) == 0;
    const std::vector<signed char> bytes(data + 1, data + size);
    std::vector<qorNetResReply::Entry> entries;
    std::vector<std::string> names;
    const signed char* begin = bytes.empty() ? nullptr : bytes.data();
    if (!qorNetResReply::parse(begin, static_cast<int>(bytes.size()), withReRequests, entries, names)) {
        if (!entries.empty() || !names.empty()) {
            std::abort();
        }
        return 0;
    }
    unsigned sum = 0;
    for (const qorNetResReply::Entry& entry : entries) {
        if (entry.nOffset < 0 || entry.nLength < 0 ||
            static_cast<int64_t>(entry.nOffset) + entry.nLength > static_cast<int64_t>(bytes.size())) {
            std::abort();
        }
        for (int i = 0; i < entry.nLength; ++i) {
            sum += static_cast<unsigned char>(bytes[static_cast<size_t>(entry.nOffset + i)]);
        }
        sum += qorNetResReply::isUnchangedMarker(begin + entry.nOffset, entry.nLength) ? 1u : 0u;
    }
    return sum == 0xFFFFFFFFu ? 1 : 0;
}
