// The cool-down drawer at the left edge of the screen: the role's and the
// mercenaries' tabs of cool-downs and buffs, and a button just outside its
// right edge that slides it in and out. It starts closed; a touch outside the
// open drawer closes it.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine
class CQTabControl;
class xpColdTimeMer;
class xpColdTimeRole;

class xpColdTime : public qorUiTouchLayer {
  public:
    // Autoreleased; null when it cannot be made.
    static xpColdTime* create();
    ~xpColdTime() override;

    bool initCommon();
    void onEnter() override;
    void onExit() override;
    // Nothing to do: the tabs count down.
    void update(float dt) override;
    // Targeted at -128, swallowing what it takes.
    void registerWithTouchDispatcher() override;
    // A touch inside the background is taken; any other closes the open drawer.
    bool touchBegan(engine::Touch* touch) override;

    void onclickRenWu(engine::Object* sender);
    void onclickYongBing(engine::Object* sender);
    // Opens the closed drawer, closes the open one.
    void onClickDown_StateMenu(engine::Object* sender);

    bool getIsOpen() const { return m_bIsOpen; }
    xpColdTimeRole* getRoleTab() const { return m_pRoleTab; }
    xpColdTimeMer* getMerTab() const { return m_pMerTab; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::Sprite* getStateArrow() const { return m_pStateArrow; }
    CQTabControl* getTabControl() const { return m_pTabControl; }

  private:
    xpColdTime() = default;

    engine::Sprite* m_pBackground = nullptr;
    xpColdTimeRole* m_pRoleTab = nullptr;  // retained
    xpColdTimeMer* m_pMerTab = nullptr;    // retained
    engine::Sprite* m_pStateArrow = nullptr;
    CQTabControl* m_pTabControl = nullptr;
    bool m_bIsOpen = true;
};
