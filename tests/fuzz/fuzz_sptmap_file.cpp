// Feeds map files to the map loader and to the tile image registration: the
// input as a whole file (first byte even) or as an unpacked body behind a
// plain wrapper (first byte odd). A map that loads must be consistent with
// its own sizes, and a search over it must stay inside its grid.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/qorSptMap.h"

namespace {

std::string g_strPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_strPath = "/tmp/fuzz_sptmap_" + std::to_string(getpid()) + ".m";
    // The loader logs every refusal on stdout.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        return 0;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 20)) {
        return 0;
    }
    FILE* f = std::fopen(g_strPath.c_str(), "wb");
    if (f == nullptr) {
        return 0;
    }
    if ((data[0] & 1) != 0) {
        const unsigned char wrapper[5] = {0, 0, 0, 0, 0};
        std::fwrite(wrapper, 1, sizeof(wrapper), f);
    }
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);

    qorSptMap* map = qorSptMap::create(g_strPath.c_str());
    if (map != nullptr) {
        const engine::Size tiles = map->getMapSizeByTile();
        if (map->getCells().size() != static_cast<size_t>(tiles.width * tiles.height) || tiles.width <= 0 ||
            tiles.height <= 0) {
            std::abort();
        }
        const engine::Size pixels = map->getMapSizeByPixel();
        if (pixels.width * pixels.height <= 32.0f * 32.0f * 4096.0f) {
            map->pathInit();
            qorPath path;
            map->pathFind(0, 0, static_cast<int>(pixels.width) - 1, static_cast<int>(pixels.height) - 1, path);
            for (const qorPoint2D<short>& p : path) {
                if (p.x < 0 || p.y < 0 || p.x >= pixels.width || p.y >= pixels.height) {
                    std::abort();
                }
            }
        }
    }
    qorNetResMgr* mgr = new qorNetResMgr();
    const int registered = qorSptMap::downloadpngFile(g_strPath.c_str(), 0, mgr);
    if (registered < 0 || static_cast<unsigned int>(registered) != mgr->getPendingCount()) {
        std::abort();
    }
    mgr->release();
    mgr->release();
    engine::PoolManager::drainMainPool();
    return 0;
}
