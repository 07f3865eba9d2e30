// The skill detail popup. So far only what its opener needs: it is made for
// a skill (retained) and a change flag, which it keeps, and it calls its exit
// callback (whose target it retains) each time it leaves the stage.
#pragma once

#include "engine/base/Callback.h"
#include "ui/base/qorUiTouchLayer.h"

namespace TOVRA {
class Skill;
}

class xpNewJiNengDescLayer : public qorUiTouchLayer {
  public:
    // Autoreleased; null when the layer cannot be initialised.
    static xpNewJiNengDescLayer* create(TOVRA::Skill* skill, unsigned char change);
    ~xpNewJiNengDescLayer() override;

    // Called on every exit from the stage; the target is retained until the
    // callback is replaced or the popup goes.
    void setExitCallback(const engine::VoidCallback& callback);
    template <typename T, typename C>
    void setExitCallback(T* target, void (C::*callback)()) {
        setExitCallback(engine::VoidCallback(target, callback));
    }
    void onExit() override;

    TOVRA::Skill* getSkill() const { return m_pSkill; }
    unsigned char getChange() const { return m_uChange; }
    bool hasExitCallback() const { return static_cast<bool>(m_fnExit); }

  private:
    xpNewJiNengDescLayer() = default;

    TOVRA::Skill* m_pSkill = nullptr;  // retained
    unsigned char m_uChange = 0;
    engine::VoidCallback m_fnExit;
};
