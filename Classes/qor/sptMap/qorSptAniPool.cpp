/*
 * Builds playable animations from loaded descriptions and keeps the tables that tie their frames
 * to textures. A path leads to an id and the id to its description; a choice of equips leads to an
 * equip key. animation() packs id, frame index and equip key into one frame key, requests a
 * texture under it and measures the frame from its tiles. collectFrameTiles turns such a key back
 * into tiles, so a key works only while both tables still hold what it names. loadIWCO must have
 * loaded a path before animation() can use it.
 */
#include "qor/sptMap/qorSptAniPool.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/sprite/AnimationFrame.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Textures.h"
#include "lib/brewlib/qorNorData.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniTexture2D.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "qor/sptMap/qorSptAniWCO.h"
#include "qor/sptMap/qorSptAnimation.h"

namespace {

const float kBoundStart = 1073741824.0f;
const float kPoolDelayPerUnit = 0.075f;

std::unique_ptr<qorSptAniPool>& sharedSlot() {
    static std::unique_ptr<qorSptAniPool> pPool;
    return pPool;
}

// A box that grows point by point. It starts inside out, minimum above maximum, so the first point
// sets both ends and empty() holds until then. Points (2, -5) and (7, 1) give 2 to 7 across and -5
// to 1 up.
struct Bounds {
    float fMinX = kBoundStart;
    float fMinY = kBoundStart;
    float fMaxX = -kBoundStart;
    float fMaxY = -kBoundStart;

    void widen(float fX, float fY) {
        fMinX = std::min(fMinX, fX);
        fMaxX = std::max(fMaxX, fX);
        fMinY = std::min(fMinY, fY);
        fMaxY = std::max(fMaxY, fY);
    }
    void widen(const qorPoint2D<float>& tPoint) { widen(tPoint.x, tPoint.y); }
    bool empty() const { return fMinX > fMaxX; }
};

// An entry whose frame lies outside the frames, or above what a frame key holds.
bool usableEntry(const qorSptAniIWCO* pIwco, int32_t nFrameIndex) {
    return nFrameIndex >= 0 && nFrameIndex < pIwco->getFrameCount() &&
           nFrameIndex <= qorSptAniPool::kMaxFrameIndex;
}

}  // namespace

qorSptAniPool* qorSptAniPool::sharedQorSptAniPool() {
    std::unique_ptr<qorSptAniPool>& pPool = sharedSlot();
    if (!pPool) {
        // The caches it gives textures back to are made first, so that they outlive it.
        engine::Textures::getInstance();
        qorSptAniTexturePool::sharedTexturePool();
        pPool.reset(new qorSptAniPool());
    }
    return pPool.get();
}

// Destroys the pool and makes a new one at once. Pool pointers fetched earlier dangle after this,
// and numbering starts again from 1, so an old id or frame key may come to name something else.
void qorSptAniPool::purgeSharedQorSptAniPool() {
    sharedSlot().reset();
    sharedQorSptAniPool();
}

qorSptAniPool::qorSptAniPool() : m_fScaleFactor(1.0f) {}

qorSptAniPool::~qorSptAniPool() {}

qorSptAniIWCO* qorSptAniPool::loadIWCO(const std::string& strPath) {
    // A path already loaded is not read again; a changed file is seen only after unLoadIWCO.
    if (qorSptAniIWCO* pFound = getIwcoByName(strPath)) {
        return pFound;
    }
    if (m_tIwcoIdGen.peekID() > kMaxIwcoId) {
        engine::log("qorSptAniPool: no description id is left for %s", strPath.c_str());
        return nullptr;
    }
    qorSptAniIWCO* pIwco = qorSptAniIWCO::create(strPath);
    if (pIwco == nullptr) {
        return nullptr;
    }
    // Taken only after the load succeeded, so a failed file uses up no id. Unloading does not give
    // it back: the same path loaded again gets a new one.
    const unsigned int uId = m_tIwcoIdGen.genID();
    qorNorData<unsigned int>* pId = new qorNorData<unsigned int>(uId);
    m_dIwcoKeys.setObject(pId, strPath);
    pId->release();
    m_dIwcos.setObject(pIwco, int(uId));
    pIwco->release();
    // The reference from create was given back above, so the pool's table owns the description; a
    // caller that needs it beyond unLoadIWCO must retain it.
    return pIwco;
}

bool qorSptAniPool::unLoadIWCO(const std::string& strPath) {
    unsigned int uId = 0;
    if (!getIwcoKey(strPath, uId)) {
        return false;
    }
    // After this, frame keys made with the id no longer resolve, and getFrameRect answers them
    // with an empty rectangle.
    m_dIwcos.removeObjectForKey(int(uId));
    m_dIwcoKeys.removeObjectForKey(strPath);
    return true;
}

bool qorSptAniPool::getIwcoKey(const std::string& strPath, unsigned int& uId) {
    auto* pId = static_cast<qorNorData<unsigned int>*>(m_dIwcoKeys.objectForKey(strPath));
    if (pId == nullptr) return false;
    uId = pId->m_value;
    return true;
}

qorSptAniIWCO* qorSptAniPool::getIwcoByName(const std::string& strPath) {
    unsigned int uId = 0;
    return getIwcoKey(strPath, uId) ? getIwcoById(uId) : nullptr;
}

qorSptAniIWCO* qorSptAniPool::getIwcoById(unsigned int uId) {
    return static_cast<qorSptAniIWCO*>(m_dIwcos.objectForKey(int(uId)));
}

engine::Dictionary* qorSptAniPool::getEquipDes(unsigned int uKey) {
    return static_cast<engine::Dictionary*>(m_dEquipDes.objectForKey(int(uKey)));
}

bool qorSptAniPool::getEuipDesKey(const EquipSelection& tSelection, unsigned int& uKey) {
    for (const engine::Dictionary::Element& tElement : m_dEquipDes) {
        auto* pStored = static_cast<engine::Dictionary*>(tElement.object);
        // With equal counts and unique group names, finding each chosen pair in the stored set is
        // enough to prove the two equal. Without the count test {body: a} would match a stored
        // {body: a, head: b}.
        if (pStored->count() != tSelection.size()) continue;
        bool bEqual = true;
        for (const auto& tPair : tSelection) {
            auto* pEquip = static_cast<engine::String*>(pStored->objectForKey(tPair.first));
            if (pEquip == nullptr || pEquip->getString() != tPair.second) {
                bEqual = false;
                break;
            }
        }
        if (bEqual) {
            uKey = unsigned(tElement.intKey);
            return true;
        }
    }
    return false;
}

engine::Dictionary* qorSptAniPool::equipMapToDTNY(const EquipSelection& tSelection) {
    engine::Dictionary* pDes = engine::Dictionary::create();
    for (const auto& tPair : tSelection) {
        pDes->setObject(engine::String::create(tPair.second), tPair.first);
    }
    return pDes;
}

// Finds or makes the key for the equips a frame shows. With bComplete each group of the frame gets
// its chosen equip or its default, and choices for groups the frame lacks are dropped. Groups body
// and head with defaults skin and hair, and the selection {head: hat, wing: big}, give {body:
// skin, head: hat}. Selections that differ only in dropped groups thus share a key.
unsigned int qorSptAniPool::getFrameEuipDesKey(const qorSptAniIWCO_frame* pFrame,
                                               const EquipSelection& tSelection, bool bComplete) {
    EquipSelection tEffective;
    if (bComplete) {
        for (const engine::Dictionary::Element& tElement : pFrame->m_dGroups) {
            auto tChosen = tSelection.find(tElement.strKey);
            tEffective[tElement.strKey] =
                tChosen != tSelection.end()
                    ? tChosen->second
                    : static_cast<qorSptAniIWCO_equipGroup*>(tElement.object)->m_strDefaultEquip;
        }
    } else {
        tEffective = tSelection;
    }
    unsigned int uKey = 0;
    // Looked up before the limit is tested, so known selections keep working when no new key is
    // left.
    if (getEuipDesKey(tEffective, uKey)) {
        return uKey;
    }
    if (m_tEquipKeyGen.peekID() > kMaxEquipKey) {
        engine::log("qorSptAniPool: no equip key is left");
        // Zero can mean failure because generated keys start at 1.
        return 0;
    }
    uKey = m_tEquipKeyGen.genID();
    m_dEquipDes.setObject(equipMapToDTNY(tEffective), int(uKey));
    return uKey;
}

// Builds a new autoreleased animation; null when the path is not loaded, the name is unknown or
// the equip keys run out. The loop makes a frame per usable entry, loads the parts it draws and
// widens one box over all of them. The common size is known only when the loop ends, so the frames
// are collected and sized in a second pass.
qorSptAnimation* qorSptAniPool::animation(const std::string& strPath, const std::string& strName,
                                          const EquipSelection& tSelection, bool bComplete) {
    unsigned int uId = 0;
    if (!getIwcoKey(strPath, uId)) return nullptr;
    qorSptAniIWCO* pIwco = getIwcoById(uId);
    qorSptAniIWCO_aniDes* pAniDes = pIwco != nullptr ? pIwco->getAniDes(strName) : nullptr;
    if (pAniDes == nullptr) return nullptr;

    qorSptAnimation* pAnimation = new qorSptAnimation();
    pAnimation->autorelease();
    pAnimation->m_uIwcoId = uId;
    pAnimation->m_strAniName = strName;
    std::vector<engine::SpriteFrame*> vSpriteFrames;
    Bounds tBounds;
    qorSptAniTexturePool* pTextures = qorSptAniTexturePool::sharedTexturePool();
    // Each frame key is measured once, and each part is asked for once (a
    // part that fails to load is not read again for every entry).
    std::unordered_map<uint32_t, engine::Rect> mMeasured;
    std::unordered_set<const qorSptAniWCO*> sAsked;
    std::vector<const qorSptAniIWCO_tile*> vTiles;
    for (const qorSptAniIWCO_frameDes& tEntry : pAniDes->m_vEntries) {
        if (!usableEntry(pIwco, tEntry.m_nFrameIndex)) {
            engine::log("qorSptAniPool: %s of %s names frame %d outside its frames; skipped", strName.c_str(),
                        strPath.c_str(), int(tEntry.m_nFrameIndex));
            // A bad entry costs only itself, whereas a missing equip key below gives up the whole
            // animation.
            continue;
        }
        const unsigned int uEquipKey =
            getFrameEuipDesKey(pIwco->getFrame(tEntry.m_nFrameIndex), tSelection, bComplete);
        if (uEquipKey == 0) {
            engine::log("qorSptAniPool: cannot build %s of %s", strName.c_str(), strPath.c_str());
            return nullptr;
        }
        // Entries with the same frame and equips get the same key, and so share one texture
        // request key and one measurement.
        const uint32_t uFrameKey = makeFrameKey(uId, tEntry.m_nFrameIndex, uEquipKey);
        engine::SpriteFrame* pSpriteFrame =
            engine::SpriteFrame::create(pTextures->applyTexture2D(uFrameKey), engine::Rect(0, 0, 1, 1));
        pAnimation->addFrame(engine::AnimationFrame::create(pSpriteFrame, tEntry.m_fDuration));
        vSpriteFrames.push_back(pSpriteFrame);

        const std::vector<unsigned int>& vUsed = pAnimation->m_vUsedEquipKeys;
        // Each equip key is listed once, however many entries use it.
        if (std::find(vUsed.begin(), vUsed.end(), uEquipKey) == vUsed.end()) {
            pAnimation->m_vUsedEquipKeys.push_back(uEquipKey);
        }
        auto tMeasured = mMeasured.find(uFrameKey);
        if (tMeasured == mMeasured.end()) {
            // The parts the frame draws are loaded before it is measured.
            collectFrameTiles(uFrameKey, vTiles);
            for (const qorSptAniIWCO_tile* pTile : vTiles) {
                qorSptAniWCO* pPart = pIwco->getPart(pTile->m_nPartIndex);
                if (pPart == nullptr || !sAsked.insert(pPart).second) continue;
                // Only a use the part counted is given back.
                if (pPart->loadWCO()) {
                    // Keeps the part alive for the animation even if the description is unloaded
                    // meanwhile.
                    pPart->retain();
                    pAnimation->m_vUsedParts.push_back(pPart);
                }
            }
            // Kept by frame key: entries on frames 3, 4, 3 are measured twice, not three times.
            tMeasured = mMeasured.emplace(uFrameKey, measureTiles(pIwco, vTiles)).first;
        }
        const engine::Rect& tRect = tMeasured->second;
        // Opposite corners are enough to take in a rectangle. A frame with nothing to draw
        // measures as zero at the origin, so it pulls the point (0, 0) into the box.
        tBounds.widen(tRect.origin.x, tRect.origin.y);
        tBounds.widen(tRect.origin.x + tRect.size.width, tRect.origin.y + tRect.size.height);
    }
    // An entry's duration counts in these units: 4 units make 0.3.
    pAnimation->setDelayPerUnit(kPoolDelayPerUnit);
    pAnimation->setLoops(1);

    engine::Size tUnion;
    // Frames reaching from -10 to 20 and from -4 to 30 across give a width of 40 and an offset of
    // 10, which is where the frames' origin lies from the low edge of the box. With no usable
    // entry the box is still inside out and must not be turned into a size.
    if (!tBounds.empty()) {
        tUnion = engine::Size(tBounds.fMaxX - tBounds.fMinX, tBounds.fMaxY - tBounds.fMinY);
        pAnimation->m_tForkOffset = engine::Point(-tBounds.fMinX, -tBounds.fMinY);
    }
    for (engine::SpriteFrame* pSpriteFrame : vSpriteFrames) {
        pSpriteFrame->setOriginalSizeInPixels(tUnion);
    }
    return pAnimation;
}

// Calls each part once per tile that uses it, unlike animation(), which asks once per part: five
// tiles of one part make five calls. The calls balance only when the unload pass gets the same
// description, animation and equips as the load pass. True means the walk was made, not that each
// part loaded.
bool qorSptAniPool::opeartorResourceByAni(qorSptAniIWCO* pIwco, qorSptAniIWCO_aniDes* pAniDes,
                                          engine::Dictionary* pEquipDes, bool bLoad) {
    if (pIwco == nullptr || pAniDes == nullptr || pEquipDes == nullptr) return false;
    for (const qorSptAniIWCO_frameDes& tEntry : pAniDes->m_vEntries) {
        if (!usableEntry(pIwco, tEntry.m_nFrameIndex)) continue;
        const qorSptAniIWCO_frame* pFrame = pIwco->getFrame(tEntry.m_nFrameIndex);
        for (const engine::Dictionary::Element& tPair : *pEquipDes) {
            qorSptAniIWCO_equipGroup* pGroup = pFrame->getGroup(tPair.strKey);
            qorSptAniIWCO_equip* pEquip =
                pGroup != nullptr ? pGroup->getEquip(static_cast<engine::String*>(tPair.object)->getString())
                                  : nullptr;
            // A group or equip this frame does not have is simply passed over.
            if (pEquip == nullptr) continue;
            for (const qorSptAniIWCO_tile& tTile : pEquip->m_vTiles) {
                qorSptAniWCO* pPart = pIwco->getPart(tTile.m_nPartIndex);
                if (pPart == nullptr) continue;
                if (bLoad) {
                    pPart->loadWCO();
                } else {
                    pPart->unLoadWCO();
                }
            }
        }
    }
    return true;
}

bool qorSptAniPool::opeartorResourceByAni(unsigned int uIwcoId, const std::string& strName,
                                          unsigned int uEquipKey, bool bLoad) {
    qorSptAniIWCO* pIwco = getIwcoById(uIwcoId);
    if (pIwco == nullptr) return false;
    qorSptAniIWCO_aniDes* pAniDes = pIwco->getAniDes(strName);
    engine::Dictionary* pEquipDes = getEquipDes(uEquipKey);
    // Tested before any part is touched, so a false result has changed no part.
    if (pAniDes == nullptr || pEquipDes == nullptr) return false;
    return opeartorResourceByAni(pIwco, pAniDes, pEquipDes, bLoad);
}

// Splits a frame key into its three fields and gathers the tiles it stands for. The pointers lead
// into the description's own records, so they are valid only while it lives. Null, with an empty
// list, when the description, frame or equip key is unknown.
qorSptAniIWCO* qorSptAniPool::collectFrameTiles(uint32_t uKey,
                                                std::vector<const qorSptAniIWCO_tile*>& vTiles) {
    vTiles.clear();
    qorSptAniIWCO* pIwco = getIwcoById(frameKeyIwcoId(uKey));
    engine::Dictionary* pEquipDes = getEquipDes(frameKeyEquipKey(uKey));
    const qorSptAniIWCO_frame* pFrame =
        pIwco != nullptr ? pIwco->getFrame(frameKeyFrameIndex(uKey)) : nullptr;
    if (pFrame == nullptr || pEquipDes == nullptr) return nullptr;
    for (const engine::Dictionary::Element& tPair : *pEquipDes) {
        qorSptAniIWCO_equipGroup* pGroup = pFrame->getGroup(tPair.strKey);
        qorSptAniIWCO_equip* pEquip =
            pGroup != nullptr ? pGroup->getEquip(static_cast<engine::String*>(tPair.object)->getString())
                              : nullptr;
        if (pEquip == nullptr) continue;
        for (const qorSptAniIWCO_tile& tTile : pEquip->m_vTiles) vTiles.push_back(&tTile);
    }
    // Turns the whole list round: tiles 1 and 2 of one equip and 3 of the next become 3, 2, 1.
    // measureTiles gives the same box in any order.
    std::reverse(vTiles.begin(), vTiles.end());
    return pIwco;
}

// Asks for no part to be loaded, so parts should be loaded beforehand; tiles without a drawable
// chunk add nothing to the result.
engine::Rect qorSptAniPool::getFrameRect(uint32_t uKey) {
    std::vector<const qorSptAniIWCO_tile*> vTiles;
    qorSptAniIWCO* pIwco = collectFrameTiles(uKey, vTiles);
    if (pIwco == nullptr) return engine::Rect(0, 0, 0, 0);
    return measureTiles(pIwco, vTiles);
}

engine::Rect qorSptAniPool::measureTiles(qorSptAniIWCO* pIwco,
                                         const std::vector<const qorSptAniIWCO_tile*>& vTiles) {
    Bounds tBounds;
    for (const qorSptAniIWCO_tile* pTile : vTiles) {
        qorSptAniWCO* pPart = pIwco->getPart(pTile->m_nPartIndex);
        const qorSptAniWCO_chunk* pChunk =
            pPart != nullptr ? pPart->getDrawableChunk(pTile->m_nChunkIndex) : nullptr;
        // Covers a part index outside the list as well as a chunk that cannot be drawn.
        if (pChunk == nullptr) continue;
        qorRegion2D<float> tRegion;
        GetTileRegion2D(*pTile, pChunk->m_fW, pChunk->m_fH, tRegion);
        tBounds.widen(tRegion.topLeft);
        tBounds.widen(tRegion.topRight);
        tBounds.widen(tRegion.bottomLeft);
        tBounds.widen(tRegion.bottomRight);
    }
    // An untouched box would otherwise come out with a large negative width and height.
    if (tBounds.empty()) return engine::Rect(0, 0, 0, 0);
    return engine::Rect(tBounds.fMinX, tBounds.fMinY, tBounds.fMaxX - tBounds.fMinX,
                        tBounds.fMaxY - tBounds.fMinY);
}

void qorSptAniPool::GetTileRegion2D(const qorSptAniIWCO_tile& tTile, float fW, float fH,
                                    qorRegion2D<float>& tRegion) {
    // A quarter turn swaps the sides, so a chunk of 30 by 40 covers 40 by 30.
    if (tTile.m_sRotation == 90 || tTile.m_sRotation == 270) std::swap(fW, fH);
    const float fX = tTile.m_fX;
    const float fY = tTile.m_fY;
    // Tile y grows downward and region y upward, hence the minus signs. A tile of 30 by 40 at (10,
    // 20) covers x 10 to 40 and y -60 to -20; A is its low left corner, then B, C and D follow
    // clockwise.
    const qorPoint2D<float> tA(fX, -fY - fH);
    const qorPoint2D<float> tB(fX, -fY);
    const qorPoint2D<float> tC(fX + fW, -fY);
    const qorPoint2D<float> tD(fX + fW, -fY - fH);
    // Which corner each point carries: A, B, C, D as 0..3.
    qorPoint2D<float>* vPoints[4] = {&tRegion.topLeft, &tRegion.topRight, &tRegion.bottomLeft,
                                     &tRegion.bottomRight};
    // Rows for 0 (and any other angle), 90, 180 and 270 degrees.
    static const int kCornersByRotation[4][4] = {{1, 2, 0, 3}, {2, 3, 1, 0}, {3, 0, 2, 1}, {0, 1, 3, 2}};
    // Row 0 puts topLeft on corner 1, the upper left B; the row for 90 puts it on 2, the upper
    // right C, which is a clockwise quarter turn.
    const int nRow = tTile.m_sRotation == 90 ? 1 : tTile.m_sRotation == 180 ? 2 : tTile.m_sRotation == 270 ? 3 : 0;
    int vCorner[4];
    // Copied because the flips below change the row, while the table is shared by all calls.
    for (int i = 0; i < 4; ++i) vCorner[i] = kCornersByRotation[nRow][i];
    const qorPoint2D<float> vCorners[4] = {tA, tB, tC, tD};
    // A flip exchanges the positions of the points carrying the named corners.
    auto exchange = [&](int nFirst, int nSecond) {
        for (int i = 0; i < 4; ++i) {
            // The else matters: two separate tests would turn a corner just changed straight back.
            if (vCorner[i] == nFirst)
                vCorner[i] = nSecond;
            else if (vCorner[i] == nSecond)
                vCorner[i] = nFirst;
        }
    };
    // Flips act after the rotation, so they mirror the placed quad, not the unturned image. This
    // one swaps left and right: A with D, B with C.
    if (tTile.m_bFlipX) {
        exchange(0, 3);
        exchange(1, 2);
    }
    // Swaps top and bottom. Both flips on row 0 turn {1, 2, 0, 3} into {2, 1, 3, 0} and then {3,
    // 0, 2, 1}, the row for 180 degrees.
    if (tTile.m_bFlipY) {
        exchange(0, 1);
        exchange(3, 2);
    }
    // Flips only change which point lands on which corner, so the box measureTiles finds stays the
    // same.
    for (int i = 0; i < 4; ++i) *vPoints[i] = vCorners[vCorner[i]];
}
