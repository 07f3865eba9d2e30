// The process-wide store of loaded animation descriptions, kept by path under
// a description id, and the factory of playable animations. A frame of a
// built animation carries a 32-bit frame key: description id (bits 31-24),
// frame index (23-12) and equip key (11-0), the equip key naming which equip
// of each group is worn. The pool takes the part uses of built animations
// and measures frames, each frame of a build once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/scene/Geometry.h"
#include "qor/sptMap/qorRegion2D.h"
#include "qor/sptMap/qorSptAniGenID.h"

class qorSptAniIWCO;
class qorSptAniIWCO_aniDes;
class qorSptAniIWCO_frame;
struct qorSptAniIWCO_tile;
class qorSptAnimation;

class qorSptAniPool {
  public:
    // Group name to equip name, in byte-wise order of the group names.
    using EquipSelection = std::map<std::string, std::string>;

    static const unsigned int kMaxIwcoId = 0xFF;
    static const unsigned int kMaxEquipKey = 0xFFF;
    static const int kMaxFrameIndex = 0xFFF;

    static qorSptAniPool* sharedQorSptAniPool();
    // Destroys the shared pool and starts an empty one (a fresh start for
    // tests; animations built before must be gone).
    static void purgeSharedQorSptAniPool();

    static uint32_t makeFrameKey(unsigned int uIwcoId, int nFrameIndex, unsigned int uEquipKey) {
        return (uint32_t(uIwcoId) << 24) | ((uint32_t(nFrameIndex) << 12) & 0xFFFFFF) | (uEquipKey & 0xFFF);
    }
    static unsigned int frameKeyIwcoId(uint32_t uKey) { return uKey >> 24; }
    static int frameKeyFrameIndex(uint32_t uKey) { return int((uKey >> 12) & 0xFFF); }
    static unsigned int frameKeyEquipKey(uint32_t uKey) { return uKey & 0xFFF; }

    virtual ~qorSptAniPool();
    virtual float getScaleFactor() { return m_fScaleFactor; }
    virtual void setScaleFactor(float fScale) { m_fScaleFactor = fScale; }

    // The description of path, loaded on first request; null when it fails
    // to load or every description id is taken.
    qorSptAniIWCO* loadIWCO(const std::string& strPath);
    // Forgets the description of path; false when it was never loaded.
    bool unLoadIWCO(const std::string& strPath);
    bool getIwcoKey(const std::string& strPath, unsigned int& uId);
    qorSptAniIWCO* getIwcoByName(const std::string& strPath);
    qorSptAniIWCO* getIwcoById(unsigned int uId);

    // The equip key of the frame's effective selection, made on first use;
    // 0 when every equip key is taken.
    unsigned int getFrameEuipDesKey(const qorSptAniIWCO_frame* pFrame, const EquipSelection& tSelection,
                                    bool bComplete);
    bool getEuipDesKey(const EquipSelection& tSelection, unsigned int& uKey);
    // A new dictionary, group name to engine string (autoreleased).
    engine::Dictionary* equipMapToDTNY(const EquipSelection& tSelection);
    // Group name to engine string of the equip key; null when absent.
    engine::Dictionary* getEquipDes(unsigned int uKey);

    // The animation name of the description of path, every group showing the
    // selection's equip (complete: else its default equip). Autoreleased, or
    // null when the path was never loaded, the name is absent or no key is left.
    qorSptAnimation* animation(const std::string& strPath, const std::string& strName,
                               const EquipSelection& tSelection, bool bComplete);

    // Counts (load) or gives back the part uses of an animation under one
    // equip description: one per tile reference per entry. Built animations
    // keep their own uses (qorSptAnimation), one per part.
    bool opeartorResourceByAni(qorSptAniIWCO* pIwco, qorSptAniIWCO_aniDes* pAniDes,
                               engine::Dictionary* pEquipDes, bool bLoad);
    bool opeartorResourceByAni(unsigned int uIwcoId, const std::string& strName, unsigned int uEquipKey,
                               bool bLoad);

    // The tiles of the frame of the key, in the order they are drawn before
    // sorting by z (the reverse of the order the equip description meets
    // them); the description, or null when the key does not resolve.
    qorSptAniIWCO* collectFrameTiles(uint32_t uKey, std::vector<const qorSptAniIWCO_tile*>& vTiles);
    // The frame's bounds in animation coordinates (y upward); (0, 0, 0, 0)
    // when the key does not resolve or no tile can be measured.
    engine::Rect getFrameRect(uint32_t uKey);

    // The bounds of the tiles of a frame of the description, as getFrameRect.
    static engine::Rect measureTiles(qorSptAniIWCO* pIwco,
                                     const std::vector<const qorSptAniIWCO_tile*>& vTiles);

    // Where a tile of a w x h chunk lands, with its rotation and flips.
    static void GetTileRegion2D(const qorSptAniIWCO_tile& tTile, float fW, float fH,
                                qorRegion2D<float>& tRegion);

    qorSptAniPool(const qorSptAniPool&) = delete;
    qorSptAniPool& operator=(const qorSptAniPool&) = delete;

  private:
    qorSptAniPool();

    engine::Dictionary m_dEquipDes;  // equip key to (group name to engine string)
    engine::Dictionary m_dIwcoKeys;  // path to qorNorData<unsigned int>
    engine::Dictionary m_dIwcos;     // description id to qorSptAniIWCO
    qorSptAniGenID m_tEquipKeyGen;
    qorSptAniGenID m_tIwcoIdGen;
    float m_fScaleFactor;
};
