// The information panel of a touched battle unit: its name and its HP and
// MP ("怒气") rows with bars and numbers, kept current every frame and kept
// inside the window.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace TOVRA {
class qorBattleUnit;
}

class qorBattleGuaiLayer : public qorUiTouchLayer {
  public:
    // Children by tag.
    enum { kTagHpBar = 256, kTagHpNum = 257, kTagMpBar = 258, kTagMpNum = 259 };

    static qorBattleGuaiLayer* create();
    ~qorBattleGuaiLayer() override;

    virtual void initWithBattleUnit(TOVRA::qorBattleUnit* unit);
    virtual TOVRA::qorBattleUnit* getBaseUnit() const { return m_pBaseUnit; }
    virtual void setBaseUnit(TOVRA::qorBattleUnit* unit);

    // Bars and numbers of the unit's current HP and MP.
    static void upDataBattleUnit(TOVRA::qorBattleUnit* unit, engine::Node* panel);
    // The share of a battle bar, 0 to 100: full above the maximum, empty
    // below 0 and for a maximum of 0 or below. Every battle bar follows it.
    static float barPercent(int value, int maximum);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // Places the panel, its lower left corner kept inside the window.
    void setPosition(const engine::Point& position) override;
    using qorUiTouchLayer::setPosition;

  private:
    TOVRA::qorBattleUnit* m_pBaseUnit = nullptr;  // retained
};
