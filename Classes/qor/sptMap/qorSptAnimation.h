// An engine frame animation built from an animation description: its frames
// sit on placeholder textures named by frame keys. It remembers the equip
// descriptions whose part uses it counted, and gives them back when destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/sprite/Animation.h"

class qorSptAnimation : public engine::Animation {
  public:
    qorSptAnimation();
    ~qorSptAnimation() override;

    unsigned int getIwcoId() const { return m_uIwcoId; }
    const std::string& getAniName() const { return m_strAniName; }
    const std::vector<unsigned int>& getUsedEquipKeys() const { return m_vUsedEquipKeys; }
    // The animation's origin inside the union of its frames.
    const engine::Point& getForkOffset() const { return m_tForkOffset; }

  private:
    friend class qorSptAniPool;

    unsigned int m_uIwcoId;
    std::string m_strAniName;
    std::vector<unsigned int> m_vUsedEquipKeys;
    engine::Point m_tForkOffset;
};
