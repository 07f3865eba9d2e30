/*
 * Parses a binary animation description in one forward pass: part names, then frames with their
 * groups, equips and tiles, then the named animations. load builds the records straight into the
 * members, and one flag, bOk, runs through all its loops, so the first short read or oversized
 * count ends them and clears what was built. Each count goes through readCount before its loop
 * starts. readPartNames walks only the head of the same format, so it works before any part file
 * exists.
 */
#include "qor/sptMap/qorSptAniIWCO.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "io/io_base/DataInputStream.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorSptAniWCO.h"

namespace {

// Bytes each record needs at the least, so that a count is refused before
// anything is reserved for it.
const int kMinName = 2;
// The two bytes added here and below are the short count that follows each name.
const int kMinGroup = kMinName + 2;
const int kMinEquip = kMinName + 2;
// Four ints, two booleans and two shorts: 16 + 2 + 4. It must change together with the tile reads
// in load.
const int kTileBytes = 22;
const int kMinAnimation = kMinName + 2;
// A four-byte frame index and a two-byte duration.
const int kEntryBytes = 6;

// A count that fits what is left of the stream; a negative count is none.
bool readCount(DataInputStream* pIn, int nCount, int nMinBytes, int& nOut) {
    if (pIn->isOverRead()) return false;
    nOut = nCount < 0 ? 0 : nCount;
    // The count has already been read when this runs, so available() covers only what follows it.
    // With 100 bytes left, 4 tiles need 88 and pass, while 5 need 110 and are refused.
    return static_cast<long long>(nOut) * nMinBytes <= pIn->available();
}

}  // namespace

qorSptAniIWCO* qorSptAniIWCO::create(const std::string& strPath) {
    qorSptAniIWCO* pIwco = new qorSptAniIWCO();
    if (!pIwco->load(strPath)) {
        // Gives back the reference from new, which destroys the half-made object.
        pIwco->release();
        return nullptr;
    }
    return pIwco;
}

qorSptAniIWCO::qorSptAniIWCO() {}

qorSptAniIWCO::~qorSptAniIWCO() {
    clear();
}

void qorSptAniIWCO::clear() {
    // The vector holds bare pointers, so the references load took must be given back before it is
    // emptied.
    for (qorSptAniWCO* pPart : m_vParts) pPart->release();
    m_vParts.clear();
    m_vFrames.clear();
    m_aAnimationNames.removeAllObjects();
    m_dAnimations.removeAllObjects();
}

qorSptAniWCO* qorSptAniIWCO::getPart(int32_t nIndex) const {
    return nIndex >= 0 && nIndex < int32_t(m_vParts.size()) ? m_vParts[size_t(nIndex)] : nullptr;
}

const qorSptAniIWCO_frame* qorSptAniIWCO::getFrame(int32_t nIndex) const {
    return nIndex >= 0 && nIndex < int32_t(m_vFrames.size()) ? m_vFrames[size_t(nIndex)].get() : nullptr;
}

qorSptAniIWCO_aniDes* qorSptAniIWCO::getAniDes(const std::string& strName) const {
    return static_cast<qorSptAniIWCO_aniDes*>(m_dAnimations.objectForKey(strName));
}

bool qorSptAniIWCO::readPartNames(const std::string& strPath, std::vector<std::string>& vNames) {
    vNames.clear();
    SmartPointer<DataInputStream> pIn = qorUtil::getDataInputStream(strPath);
    int nCount = 0;
    // The order matters: the stream is tested before it is used, and an empty file is refused
    // before the count is read.
    bool bOk = pIn && pIn->available() > 0 && readCount(pIn.operator->(), pIn->readInt(), kMinName, nCount);
    for (int i = 0; bOk && i < nCount; ++i) {
        vNames.push_back(pIn->readString());
        bOk = !pIn->isOverRead();
    }
    if (pIn) pIn->close();
    if (!bOk) {
        engine::log("qorSptAniIWCO: cannot read the part list of %s", strPath.c_str());
        // Names read before the failure are dropped too, so the caller gets the full list or none.
        vNames.clear();
    }
    return bOk;
}

bool qorSptAniIWCO::load(const std::string& strPath) {
    // Loading again replaces the earlier content, even when the new load then fails.
    clear();
    m_strFullPath = strPath;
    const size_t uDot = strPath.rfind('.');
    const std::string strFolder = uDot == std::string::npos ? strPath : strPath.substr(0, uDot);

    SmartPointer<DataInputStream> pIn = qorUtil::getDataInputStream(strPath);
    bool bOk = pIn && pIn->available() > 0;
    int nCount = 0;
    if (bOk) bOk = readCount(pIn.operator->(), pIn->readInt(), kMinName, nCount);
    for (int i = 0; bOk && i < nCount; ++i) {
        qorSptAniWCO* pPart = qorSptAniWCO::create();
        pPart->initWithPath(strFolder, pIn->readString(), false);
        // This is the reference clear gives back. It is taken before the overrun check, so a part
        // read from a cut file is released like the others.
        pPart->retain();
        m_vParts.push_back(pPart);
        bOk = !pIn->isOverRead();
    }

    // Even an empty frame has its two-byte group count, hence the minimum of 2. nCount can be used
    // again because the parts are already in m_vParts.
    if (bOk) bOk = readCount(pIn.operator->(), pIn->readShort(), 2, nCount);
    for (int f = 0; bOk && f < nCount; ++f) {
        std::unique_ptr<qorSptAniIWCO_frame> pFrame(new qorSptAniIWCO_frame());
        int nGroups = 0;
        bOk = readCount(pIn.operator->(), pIn->readShort(), kMinGroup, nGroups);
        for (int g = 0; bOk && g < nGroups; ++g) {
            qorSptAniIWCO_equipGroup* pGroup = new qorSptAniIWCO_equipGroup();
            pFrame->m_dGroups.setObject(pGroup, pIn->readString());
            // The dictionary holds its own reference, which keeps pGroup usable below; equips and
            // animations are handed over in the same way.
            pGroup->release();
            int nEquips = 0;
            bOk = readCount(pIn.operator->(), pIn->readShort(), kMinEquip, nEquips);
            for (int e = 0; bOk && e < nEquips; ++e) {
                qorSptAniIWCO_equip* pEquip = new qorSptAniIWCO_equip();
                const std::string strEquip = pIn->readString();
                pGroup->m_dEquips.setObject(pEquip, strEquip);
                pEquip->release();
                int nTiles = 0;
                bOk = readCount(pIn.operator->(), pIn->readShort(), kTileBytes, nTiles);
                for (int t = 0; bOk && t < nTiles; ++t) {
                    qorSptAniIWCO_tile tTile;
                    tTile.m_nPartIndex = pIn->readInt();
                    tTile.m_nChunkIndex = pIn->readInt();
                    tTile.m_fX = float(pIn->readInt());
                    tTile.m_fY = float(pIn->readInt());
                    // The file stores the Y flip ahead of the X flip, and the reads must keep that
                    // order.
                    tTile.m_bFlipY = pIn->readBoolean();
                    tTile.m_bFlipX = pIn->readBoolean();
                    tTile.m_sRotation = pIn->readShort();
                    // The short is read as signed; the cast turns -1 into 65535, so such a tile
                    // draws late rather than first.
                    tTile.m_uZ = static_cast<uint16_t>(pIn->readShort());
                    pEquip->m_vTiles.push_back(tTile);
                }
                if (pGroup->m_strDefaultEquip.empty() && !pEquip->m_vTiles.empty()) {
                    pGroup->m_strDefaultEquip = strEquip;
                }
                bOk = bOk && !pIn->isOverRead();
            }
        }
        m_vFrames.push_back(std::move(pFrame));
    }

    if (bOk) bOk = readCount(pIn.operator->(), pIn->readShort(), kMinAnimation, nCount);
    for (int a = 0; bOk && a < nCount; ++a) {
        const std::string strName = pIn->readString();
        // The list keeps repeats and the dictionary does not: walk, run, walk gives three names
        // but two animations.
        m_aAnimationNames.addObject(engine::String::create(strName));
        qorSptAniIWCO_aniDes* pAniDes = new qorSptAniIWCO_aniDes();
        m_dAnimations.setObject(pAniDes, strName);
        pAniDes->release();
        int nEntries = 0;
        bOk = readCount(pIn.operator->(), pIn->readShort(), kEntryBytes, nEntries);
        for (int e = 0; bOk && e < nEntries; ++e) {
            qorSptAniIWCO_frameDes tEntry;
            tEntry.m_nFrameIndex = pIn->readInt();
            tEntry.m_fDuration = float(pIn->readShort());
            pAniDes->m_vEntries.push_back(tEntry);
        }
    }
    // No further count follows the last entries, so an overrun there is caught only by this test.
    bOk = bOk && !pIn->isOverRead();
    if (pIn) pIn->close();
    if (!bOk) {
        engine::log("qorSptAniIWCO: cannot read the animation description %s", strPath.c_str());
        clear();
        return false;
    }
    return true;
}
