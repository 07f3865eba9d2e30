// The invisible node in the root layer that shows the property-change
// manager's queues: one rising text at a time while another screen hides the
// heads-up layer, and the level-up panel once the world view is up again.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpRolePropertyChangeEffect : public qorUiTouchLayer {
  public:
    static constexpr int kTextZ = 10000;
    static constexpr int kLevelPanelZ = 127997;

    // Autoreleased.
    static xpRolePropertyChangeEffect* create();

    // Enables its touches.
    virtual void initData();
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Every touch that begins is taken and nothing is done with it.
    bool touchBegan(engine::Touch* touch) override;

    // The rising text of one change; null for an id without a name or a change of 0.
    static engine::Node* createPropertyChangeNode(int propertyId, int changeValue);
    // The text's flight ended: the next may start.
    void showSinglePropertyCallBack();
    // Kept for callers; nothing calls it.
    void setBMFontNumAction() {}

    bool getIsShowing() const { return m_bIsShowing; }
    bool getLevelPanelPushed() const { return m_bLevelPanelPushed; }
    bool getLevelInfoShown() const { return m_bLevelInfoShown; }
    void setLevelInfoShown(bool shown) { m_bLevelInfoShown = shown; }
    bool getIsLevelUp() const { return m_bIsLevelUp; }
    void setIsLevelUp(bool levelUp) { m_bIsLevelUp = levelUp; }

  private:
    xpRolePropertyChangeEffect() = default;
    // Whether something else has the player's attention.
    static bool isHeldBack();

    bool m_bIsShowing = false;
    bool m_bLevelPanelPushed = false;
    bool m_bLevelInfoShown = false;
    bool m_bIsLevelUp = false;
};
