/*
 * Reads an animation part from disk and keeps its textures and chunk rectangles for as long as
 * uses are counted on it. loadWCO() goes through readFile(), which has readPartFile() check and
 * parse the bytes, then loads the images and works out texture coordinates. initWithPath() has to
 * come before the first load, since it supplies the folder and name. downloadPngRes() shares the
 * parser but needs just the image names, which it passes to the resource manager.
 */
#include "qor/sptMap/qorSptAniWCO.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "io/io_base/DataInputStream.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorSptAniPool.h"

namespace {

// Four 16-bit values (x, y, width, height) and a 32-bit texture index.
const int kChunkBytes = 12;
// Two 32-bit values end the file: the offset of the image table, then the number of images.
const int kTrailerBytes = 8;

// Big-endian. Each byte passes through uint8_t so that one above 0x7F does not spread its sign
// over the higher bits: 00 00 01 F0 gives 496. The caller must make sure that four bytes exist at
// the offset.
int readIntAt(DynArray<signed char>& tBytes, int nOffset) {
    const signed char* p = tBytes.getPtr() + nOffset;
    return int(uint32_t(uint8_t(p[0])) << 24 | uint32_t(uint8_t(p[1])) << 16 | uint32_t(uint8_t(p[2])) << 8 |
               uint32_t(uint8_t(p[3])));
}

}  // namespace

qorSptAniWCO* qorSptAniWCO::create() {
    qorSptAniWCO* pPart = new qorSptAniWCO();
    pPart->autorelease();
    return pPart;
}

qorSptAniWCO::qorSptAniWCO() : m_bFlag(false), m_bLoaded(false), m_uUseCount(0) {}

qorSptAniWCO::~qorSptAniWCO() {
    releaseWCO();
}

void qorSptAniWCO::initWithPath(const std::string& strFolder, const std::string& strName, bool bFlag) {
    m_strFolder = strFolder + "/";
    m_strName = strName;
    m_bFlag = bFlag;
    m_bLoaded = false;
}

std::string qorSptAniWCO::getIWcoName(const std::string& strPath) {
    const size_t uSlash = strPath.rfind('/');
    return uSlash == std::string::npos ? strPath : strPath.substr(uSlash + 1);
}

bool qorSptAniWCO::isPlainFileName(const std::string& strName) {
    return !strName.empty() && strName.find('/') == std::string::npos &&
           strName.find('\\') == std::string::npos && strName.find("..") == std::string::npos;
}

// A failed load counts no use and is tried again on the next call, so unLoadWCO() should be paired
// with successful calls alone.
bool qorSptAniWCO::loadWCO() {
    if (!m_bLoaded) {
        m_bLoaded = readFile();
    }
    if (m_bLoaded) {
        ++m_uUseCount;
    }
    return m_bLoaded;
}

void qorSptAniWCO::unLoadWCO() {
    if (!m_bLoaded) return;
    if (m_uUseCount > 0) --m_uUseCount;
    if (m_uUseCount == 0) {
        releaseWCO();
        m_bLoaded = false;
    }
}

void qorSptAniWCO::releaseWCO() {
    for (engine::Texture* pTexture : m_vTextures) {
        if (pTexture != nullptr) pTexture->release();
    }
    m_vTextures.clear();
    m_vChunks.clear();
}

// The pointer leads into m_vChunks, so it must not be kept past the part's unloading.
const qorSptAniWCO_chunk* qorSptAniWCO::getDrawableChunk(int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= int32_t(m_vChunks.size())) return nullptr;
    const qorSptAniWCO_chunk& tChunk = m_vChunks[size_t(nIndex)];
    return getChunkTexture(tChunk) != nullptr ? &tChunk : nullptr;
}

engine::Texture* qorSptAniWCO::getChunkTexture(const qorSptAniWCO_chunk& tChunk) const {
    // The index comes straight from the file and is checked here rather than while parsing; a bad
    // one makes its chunk undrawable without failing the part.
    const int32_t nIndex = tChunk.m_nTextureIndex;
    return nIndex >= 0 && nIndex < int32_t(m_vTextures.size()) ? m_vTextures[size_t(nIndex)] : nullptr;
}

bool qorSptAniWCO::readPartFile(const std::string& strPath, std::vector<std::string>& vImages,
                                std::vector<qorSptAniWCO_chunk>* pChunks, bool bCheckChunks) {
    vImages.clear();
    SmartPointer<DataInputStream> pIn = qorUtil::getDataInputStream(strPath);
    const int nLength = pIn ? pIn->available() : 0;
    // This minimum also makes the fixed-position reads below stay inside the buffer.
    if (nLength < kTrailerBytes) {
        engine::log("qorSptAniWCO: cannot read the part file %s", strPath.c_str());
        return false;
    }
    DynArray<signed char> tBytes(nLength);
    const bool bRead = pIn->readFully(tBytes, 0, nLength) == nLength;
    pIn->close();
    if (!bRead) {
        engine::log("qorSptAniWCO: short read of %s", strPath.c_str());
        return false;
    }

    const int nChunkCount = bCheckChunks ? std::max(0, readIntAt(tBytes, 0)) : 0;
    // Computed in 64 bits because a damaged count would overflow an int: 200,000,000 chunks would
    // need 2.4 billion bytes. Three chunks end at 4 + 3 * 12 = 40.
    const long long llChunkEnd = bCheckChunks ? 4 + static_cast<long long>(nChunkCount) * kChunkBytes : 0;
    const int nTextureCount = std::max(0, readIntAt(tBytes, nLength - 4));
    const int nTableOffset = readIntAt(tBytes, nLength - kTrailerBytes);
    const int nTableEnd = nLength - kTrailerBytes;
    bool bOk = llChunkEnd <= nLength;
    if (bOk && nTextureCount > 0) {
        // The image table has to lie between the last chunk and the trailer. With no images the
        // offset is not looked at.
        bOk = nTableOffset >= llChunkEnd && nTableOffset <= nTableEnd;
    }
    if (bOk && nTextureCount > 0) {
        SmartPointer<DataInputStream> pTable =
            qorUtil::getDataInputStream(tBytes.getPtr(), nTableOffset, nTableEnd - nTableOffset);
        // A count larger than the table stops at the first read past its end, so the loop is
        // bounded by the bytes present and not by the count.
        for (int i = 0; bOk && i < nTextureCount; ++i) {
            std::string strImage = pTable->readString();
            // Two 16-bit values follow each name; they are read just to reach the next entry.
            pTable->readShort();
            pTable->readShort();
            bOk = !pTable->isOverRead();
            vImages.push_back(strImage);
        }
    }
    if (!bOk) {
        engine::log("qorSptAniWCO: the part file %s is damaged", strPath.c_str());
        vImages.clear();
        return false;
    }
    if (pChunks != nullptr) {
        pChunks->clear();
        pChunks->reserve(size_t(nChunkCount));
        // Starts after the 4-byte chunk count.
        SmartPointer<DataInputStream> pTable =
            qorUtil::getDataInputStream(tBytes.getPtr(), 4, int(llChunkEnd - 4));
        for (int i = 0; i < nChunkCount; ++i) {
            qorSptAniWCO_chunk tChunk;
            tChunk.m_fX = pTable->readShort();
            tChunk.m_fY = pTable->readShort();
            tChunk.m_fW = pTable->readShort();
            tChunk.m_fH = pTable->readShort();
            tChunk.m_nTextureIndex = pTable->readInt();
            pChunks->push_back(tChunk);
        }
    }
    return true;
}

bool qorSptAniWCO::readFile() {
    if (!isPlainFileName(m_strName)) {
        engine::log("qorSptAniWCO: refused part name \"%s\"", m_strName.c_str());
        return false;
    }
    const std::string strPath = m_strFolder + m_strName + ".anid";
    std::vector<std::string> vImages;
    std::vector<qorSptAniWCO_chunk> vChunks;
    if (!readPartFile(strPath, vImages, &vChunks, true)) {
        return false;
    }
    for (const std::string& strImage : vImages) {
        engine::Texture* pTexture = nullptr;
        if (!isPlainFileName(strImage)) {
            engine::log("qorSptAniWCO: refused image name \"%s\" in %s", strImage.c_str(), strPath.c_str());
        } else {
            pTexture = engine::Textures::getInstance().addImage(m_strFolder + strImage);
        }
        if (pTexture != nullptr) pTexture->retain();
        // A refused or unloadable image still takes its place as null; leaving it out would shift
        // the later images and make chunk indices point at the wrong one.
        m_vTextures.push_back(pTexture);
    }
    const float fScale = qorSptAniPool::sharedQorSptAniPool()->getScaleFactor();
    for (qorSptAniWCO_chunk& tChunk : vChunks) {
        // Needs m_vTextures filled first. A chunk without a texture keeps zero coordinates.
        if (engine::Texture* pTexture = getChunkTexture(tChunk)) {
            const float fW = float(pTexture->getPixelsWide());
            const float fH = float(pTexture->getPixelsHigh());
            // Pixels become a fraction of the texture, corrected by the pool's scale: x 32 in a
            // texture 128 wide at scale 0.5 gives 32 / 128 * 0.5 = 0.125.
            tChunk.m_fU = tChunk.m_fX / fW * fScale;
            tChunk.m_fV = tChunk.m_fY / fH * fScale;
            tChunk.m_fUW = tChunk.m_fW / fW * fScale;
            tChunk.m_fVH = tChunk.m_fH / fH * fScale;
        }
    }
    m_vChunks.swap(vChunks);
    return true;
}

void qorSptAniWCO::downloadPngRes(const char* pFile, const char* pPath, engine::Object* pTarget,
                                  SEL_ResCallFunc pCallback, int nUserData) {
    const std::string strFile = pFile != nullptr ? pFile : "";
    SmartPointer<DataInputStream> pIn = qorUtil::getDataInputStream(strFile);
    const bool bMarked = pIn && pIn->available() >= 3 && pIn->readByte() == 'w' && pIn->readByte() == 'c' &&
                         pIn->readByte() == 'o';
    if (pIn) pIn->close();
    std::vector<std::string> vImages;
    // The "wco" mark occupies the bytes where a chunk count would stand, so the chunk check is
    // turned off; otherwise the letters would be read as a huge count.
    if (!bMarked || !readPartFile(strFile, vImages, nullptr, false)) {
        return;
    }
    const std::string strStorePath = pPath != nullptr ? pPath : "";
    const size_t uSlash = strStorePath.rfind('/');
    // Images go beside the part file: "a/b/part" gives "a/b/", and a path without a slash gives an
    // empty folder.
    const std::string strFolder =
        uSlash == std::string::npos ? std::string() : strStorePath.substr(0, uSlash + 1);
    // Accepted paths are collected before registering, because the callback goes with the last one
    // and a refused final name would otherwise take it along.
    std::vector<std::string> vPaths;
    for (const std::string& strImage : vImages) {
        if (isPlainFileName(strImage)) {
            vPaths.push_back(strFolder + strImage);
        } else {
            engine::log("qorSptAniWCO: refused image name \"%s\" in %s", strImage.c_str(), strFile.c_str());
        }
    }
    qorNetResMgr* pMgr = qorNetResMgr::sharedResMgr();
    for (size_t i = 0; i < vPaths.size(); ++i) {
        const bool bLast = i + 1 == vPaths.size();
        pMgr->upDateRes_register(vPaths[i].c_str(), bLast ? pTarget : nullptr, bLast ? pCallback : nullptr,
                                 bLast ? nUserData : 0, 0);
    }
}
