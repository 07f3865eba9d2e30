// The grid of the eighteen unit slots: nine a side, side 0 (the own side)
// on the left and side 1 (the enemy side) on the right; slots 0 to 2 are the
// column nearest the middle and row 0 the top row.
#pragma once

#include "engine/scene/Layer.h"

class qorBattlePositionDes : public engine::Layer {
  public:
    static const int kSlotCount = 9;
    static const int kCellSize = 100;

    static qorBattlePositionDes* create();
    bool init() override;

    // A slot outside 0 to 8 counts as the side's slot 4 (logged once).
    engine::Point getPos(int slot, int side) const;
    // Clamps a slot to the grid, as getPos does.
    static int validSlot(int slot);

    virtual bool getIsShowDebugInfo() const { return m_bShowDebugInfo; }
    virtual void setIsShowDebugInfo(bool show) { m_bShowDebugInfo = show; }

  private:
    engine::Point m_tPoints[2][kSlotCount];
    bool m_bShowDebugInfo = false;
};
