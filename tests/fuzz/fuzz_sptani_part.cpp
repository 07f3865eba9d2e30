// Feeds arbitrary bytes as the part file of a small animation set to the
// downloader's image list, then builds its animation (which loads the part and
// its images), measures it and lets it go.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorSptAniDownLoad.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAnimation.h"
#include "support/sptAni/SptAniSetWriter.h"

namespace {

// A set "s" whose one part "p" is fuzzed; image "i.png" beside it.
const std::string& setPath() {
    static const std::string strPath = [] {
        std::string strPattern = (std::filesystem::temp_directory_path() / "fuzz-sptani-XXXXXX").string();
        const char* pMade = ::mkdtemp(&strPattern[0]);
        const std::string strFolder = pMade != nullptr ? std::string(pMade) : std::string("/tmp");
        sptAni::Description tDescription;
        tDescription.parts = {"p"};
        sptAni::Frame tFrame;
        sptAni::Equip tEquip{"e", {}};
        for (int c = 0; c < 4; ++c)
            tEquip.tiles.push_back(sptAni::Tile{0, c, c * 3, -c, c == 1, c == 2, short(c * 90), 0});
        tFrame.groups = {sptAni::Group{"g", {tEquip}}};
        tDescription.frames = {tFrame};
        tDescription.animations = {sptAni::Animation{"a", {{0, 1}, {0, 2}}}};
        sptAni::writeBytes(strFolder + "/s.ani", sptAni::encodeDescription(tDescription));
        sptAni::Chunk tRect;
        tRect.w = 4;
        tRect.h = 4;
        sptAni::writeBytes(strFolder + "/s/i.png", sptAni::encodePng(4, 4, {{tRect, sptAni::Colour{}}}));
        qorCryptFileData::installTextureLoader();
        return strFolder + "/s.ani";
    }();
    return strPath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& strPath = setPath();
    const std::string strPart = strPath.substr(0, strPath.size() - 4) + "/p.anid";
    if (!sptAni::writeBytes(strPart, std::vector<unsigned char>(data, data + size))) return 0;
    qorSptAniDownLoad::imagePaths(strPart, "imageresource/1/1/p.anid");
    qorSptAniPool::purgeSharedQorSptAniPool();
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    if (pPool->loadIWCO(strPath) != nullptr) {
        if (qorSptAnimation* pAnimation = pPool->animation(strPath, "a", {}, true)) {
            pPool->getFrameRect(qorSptAniPool::makeFrameKey(pAnimation->getIwcoId(), 0, 1));
        }
    }
    engine::PoolManager::drainMainPool();
    engine::Textures::getInstance().removeUnusedTextures();
    return 0;
}
