// Feeds image packs to the pack reader: the input is the pack file; every
// entry's id and a few made-up ids are looked up, and every image returned
// must lie inside the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qor/sptMap/qorPngResPool.h"

namespace {

std::string g_strPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_strPath = "/tmp/fuzz_png_res_pool_" + std::to_string(getpid()) + ".bin";
    // The reader logs every refusal on stdout.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        return 0;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) {
        return 0;
    }
    FILE* f = std::fopen(g_strPath.c_str(), "wb");
    if (f == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    qorPngResPool* pack = qorPngResPool::sharedPngResPool();
    pack->initWithFile(g_strPath);
    const int count = pack->getCount();
    if (count < 0 || (count > 0 && 4 + 12 * static_cast<int64_t>(count) > static_cast<int64_t>(size))) {
        std::abort();
    }
    auto look = [&](int32_t id) {
        const DynArray<signed char> bytes = pack->getFileData("cache/export/png24/tile" + std::to_string(id) + ".png");
        if (!bytes.isNull() && static_cast<size_t>(bytes.length()) > size) {
            std::abort();
        }
        if (!bytes.isNull() && pack->findIndex(id) < 0) {
            std::abort();
        }
    };
    for (int i = 0; i < count && i < 64; ++i) {
        look(pack->getTileID(i));
    }
    for (int32_t id : {0, 1, -1, 1703958, 2147483647}) {
        look(id);
    }
    if (size > 8) {
        pack->getFileData(std::string(reinterpret_cast<const char*>(data), 8));
    }
    return 0;
}
