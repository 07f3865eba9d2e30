// The number that flies over a battle unit: up, a pause, up again while it
// fades, then it removes itself (1.0 s in all).
#pragma once

#include "engine/scene/TintNode.h"

class qorUiLabelAtlas;

class qorBattleNum : public engine::TintNode {
  public:
    // Kind 0 damage, 1 heal ("+"), 3 and any other the two small styles.
    static qorBattleNum* create(int value, int kind);
    void onEnter() override;
    qorUiLabelAtlas* getLabel() const { return m_pLabel; }

  private:
    qorUiLabelAtlas* m_pLabel = nullptr;  // the only child
};
