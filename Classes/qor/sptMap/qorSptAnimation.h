// An engine frame animation built from an animation description: its frames
// sit on placeholder textures named by frame keys. It holds one use of each
// part its frames draw that loaded for it, and gives back exactly those when
// destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/sprite/Animation.h"

class qorSptAniWCO;

class qorSptAnimation : public engine::Animation {
  public:
    qorSptAnimation();
    ~qorSptAnimation() override;

    unsigned int getIwcoId() const { return m_uIwcoId; }
    const std::string& getAniName() const { return m_strAniName; }
    const std::vector<unsigned int>& getUsedEquipKeys() const { return m_vUsedEquipKeys; }
    // The parts it holds a use of, each once.
    const std::vector<qorSptAniWCO*>& getUsedParts() const { return m_vUsedParts; }
    // The animation's origin inside the union of its frames.
    const engine::Point& getForkOffset() const { return m_tForkOffset; }

  private:
    friend class qorSptAniPool;

    unsigned int m_uIwcoId;
    std::string m_strAniName;
    std::vector<unsigned int> m_vUsedEquipKeys;
    std::vector<qorSptAniWCO*> m_vUsedParts;  // retained, one use each
    engine::Point m_tForkOffset;
};
