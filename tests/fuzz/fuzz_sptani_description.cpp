// Feeds arbitrary bytes as an animation description file to the downloader's
// part list, then builds and measures every animation the pool accepts from it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "qor/sptMap/qorSptAniDownLoad.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAnimation.h"
#include "support/sptAni/SptAniSetWriter.h"

namespace {

// The folder is made once, on the first call, and its path is reused for every later input; if it
// cannot be made, /tmp itself is used.
const std::string& folder() {
    static const std::string strFolder = [] {
        std::string strPattern = (std::filesystem::temp_directory_path() / "fuzz-sptani-XXXXXX").string();
        // mkdtemp replaces the X characters inside strPattern and returns a pointer into it, so
        // the result is copied into a new string before the lambda ends.
        const char* pMade = ::mkdtemp(&strPattern[0]);
        return pMade != nullptr ? std::string(pMade) : std::string("/tmp");
    }();
    return strFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string strPath = folder() + "/d.ani";
    // Stopping here on a failed write keeps a file left by an earlier input from being read as
    // this one.
    if (!sptAni::writeBytes(strPath, std::vector<unsigned char>(data, data + size))) return 0;
    qorSptAniDownLoad::partPaths(strPath, "imageresource/1/1.ani");
    // Every input uses the same path, so the shared pool is purged before the new content is
    // loaded.
    qorSptAniPool::purgeSharedQorSptAniPool();
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    if (qorSptAniIWCO* pIwco = pPool->loadIWCO(strPath)) {
        for (engine::Object* pName : *pIwco->getAnitionNames()) {
            const std::string& strName = static_cast<engine::String*>(pName)->getString();
            if (qorSptAnimation* pAnimation = pPool->animation(strPath, strName, {}, true)) {
                for (unsigned int uKey : pAnimation->getUsedEquipKeys()) {
                    pPool->getFrameRect(qorSptAniPool::makeFrameKey(pAnimation->getIwcoId(), 0, uKey));
                }
            }
            // Requested even when the first call gave null, this time with a non-empty map and the
            // last flag false.
            pPool->animation(strPath, strName, {{"", ""}}, false);
        }
    }
    // Drained last, once the loop over pIwco and its names is over.
    engine::PoolManager::drainMainPool();
    return 0;
}
