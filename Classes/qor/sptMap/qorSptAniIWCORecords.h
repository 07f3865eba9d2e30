// The records of a loaded animation description: frames of named groups, each
// group offering equips, each equip a list of placed tiles; and the animations
// as lists of frame entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"

// One tile of an equip: a chunk of a part, placed in the frame.
struct qorSptAniIWCO_tile {
    int32_t m_nPartIndex = 0;
    int32_t m_nChunkIndex = 0;
    float m_fX = 0;
    float m_fY = 0;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    int16_t m_sRotation = 0;
    // Drawing order, lower first.
    uint16_t m_uZ = 0;
};

// A hit rectangle of an equip; the file format never fills them.
struct qorSptAniIWCO_hitRect {
    float m_fX = 0;
    float m_fY = 0;
    float m_fW = 0;
    float m_fH = 0;
};

// One entry of an animation: a frame and how many delay units it stays.
struct qorSptAniIWCO_frameDes {
    int32_t m_nFrameIndex = 0;
    float m_fDuration = 0;
};

class qorSptAniIWCO_equip : public engine::Object {
  public:
    std::vector<qorSptAniIWCO_hitRect> m_vHitRects;
    std::vector<qorSptAniIWCO_tile> m_vTiles;
};

class qorSptAniIWCO_equipGroup : public engine::Object {
  public:
    qorSptAniIWCO_equip* getEquip(const std::string& strName) const {
        return static_cast<qorSptAniIWCO_equip*>(m_dEquips.objectForKey(strName));
    }

    // Equip name to qorSptAniIWCO_equip.
    engine::Dictionary m_dEquips;
    // The first equip, in file order, that has tiles; empty when none has.
    std::string m_strDefaultEquip;
};

class qorSptAniIWCO_frame {
  public:
    qorSptAniIWCO_equipGroup* getGroup(const std::string& strName) const {
        return static_cast<qorSptAniIWCO_equipGroup*>(m_dGroups.objectForKey(strName));
    }

    // Group name to qorSptAniIWCO_equipGroup.
    engine::Dictionary m_dGroups;
};

class qorSptAniIWCO_aniDes : public engine::Object {
  public:
    std::vector<qorSptAniIWCO_frameDes> m_vEntries;
};
