// Loading what the server hands over: an animation description of one frame
// of 20,000 tiles played by an animation of 20,000 entries, read and built
// (goal: under 0.2 s, each frame measured once and each part's use counted
// once), beside the load of a 100 x 100 map of 64-pixel tiles.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "qor/sptMap/qorSptAnimation.h"
#include "qor/sptMap/qorSptMap.h"
#include "support/sptAni/SptAniSetWriter.h"
#include "support/sptMap/MapFileWriter.h"

namespace {

// Going through all the tiles again for each entry would be 20,000 x 20,000, or 400 million
// visits. Two numbers this large make any such repeated work stand out in the time.
const int kTiles = 20000;
const int kEntries = 20000;
const int kMapSide = 100;

// A temporary folder that lives as long as the benchmark function. As the first local it is
// destroyed last, so the files stay in place until everything else in the function is done.
struct Folder {
    std::string strPath;
    Folder() {
        std::string strPattern = (std::filesystem::temp_directory_path() / "bench-load-XXXXXX").string();
        const char* pMade = ::mkdtemp(&strPattern[0]);
        strPath = pMade != nullptr ? pMade : "/tmp";
    }
    ~Folder() {
        std::error_code tIgnored;
        std::filesystem::remove_all(strPath, tIgnored);
    }
};

// One part of four chunks; one frame whose equip holds the tiles; one
// animation that shows the frame over and over.
sptAni::AnimationSet bigSet() {
    sptAni::AnimationSet tSet;
    tSet.parts = {sptAni::SetPart{"p", {{16, 16}, {16, 24}, {24, 16}, {8, 8}}, false}};
    sptAni::Equip tEquip{"e", {}};
    tEquip.tiles.reserve(kTiles);
    for (int i = 0; i < kTiles; ++i) {
        // Tiles fill rows of 200, with x from -100 to 99 and y from 0 down to -99, while chunks
        // repeat every four and the last value every seven. Tile 4321 gets chunk 1, position (21,
        // -21) and 2 at the end.
        tEquip.tiles.push_back(
            sptAni::Tile{0, i % 4, (i % 200) - 100, -(i / 200), false, false, 0, short(i % 7)});
    }
    sptAni::Frame tFrame;
    tFrame.groups = {sptAni::Group{"g", {tEquip}}};
    tSet.description.frames = {tFrame};
    sptAni::Animation tAnimation{"stand_left", {}};
    // Every entry names frame 0, the only frame of the set, so the long animation adds entries but
    // no new tiles.
    tAnimation.entries.assign(kEntries, sptAni::Entry{0, 1});
    tSet.description.animations = {tAnimation};
    return tSet;
}

void BM_DescriptionBuild20000x20000(benchmark::State& state) {
    Folder tFolder;
    const std::string strPath = sptAni::writeSet(tFolder.strPath, "big", bigSet());
    if (strPath.empty()) {
        state.SkipWithError("the set was not written");
        return;
    }
    size_t uFrames = 0;
    for (auto _ : state) {
        // Dropping the shared pool makes each iteration read and build the description anew;
        // otherwise later rounds could be answered from the first one's result. The purge is
        // inside the timed part. The texture pool is cleared only once, after the loop.
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
        if (pPool->loadIWCO(strPath) == nullptr) {
            state.SkipWithError("the description did not load");
            // Leaves the loop and not the function, so the shared pools are still emptied below.
            break;
        }
        qorSptAnimation* pAnimation =
            pPool->animation(strPath, "stand_left", qorSptAniPool::EquipSelection(), true);
        // The count is copied out before the drain, after which the animation may be gone. A
        // missing animation shows as 0 in the frames counter.
        uFrames = pAnimation != nullptr ? pAnimation->getFrames().size() : 0;
        benchmark::DoNotOptimize(pAnimation);
        engine::PoolManager::drainMainPool();
    }
    state.counters["frames"] = double(uFrames);
    // Both shared pools outlive this function, so they are emptied here to leave nothing of this
    // set to a benchmark that runs later in the process.
    qorSptAniPool::purgeSharedQorSptAniPool();
    qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
}

void BM_MapLoad100x100(benchmark::State& state) {
    Folder tFolder;
    const std::string strPath = tFolder.strPath + "/map.m";
    const std::string strFile = sptmaptest::writeMapFile(sptmaptest::plainMap(kMapSide, kMapSide, 16), true);
    const std::vector<unsigned char> vBytes(strFile.begin(), strFile.end());
    if (!sptAni::writeBytes(strPath, vBytes)) {
        state.SkipWithError("the map was not written");
        return;
    }
    size_t uCells = 0;
    for (auto _ : state) {
        // The map is read from the file in every iteration and let go by the drain below, so maps
        // do not pile up. The pointer must not be used after that drain, which is why the cell
        // count is taken first.
        qorSptMap* pMap = qorSptMap::create(strPath.c_str());
        uCells = pMap != nullptr ? pMap->getCells().size() : 0;
        benchmark::DoNotOptimize(pMap);
        engine::PoolManager::drainMainPool();
    }
    state.counters["cells"] = double(uCells);
    // The size of the written file, to set the load time against.
    state.counters["file_KB"] = double(vBytes.size()) / 1024.0;
}

}  // namespace

BENCHMARK(BM_DescriptionBuild20000x20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapLoad100x100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
