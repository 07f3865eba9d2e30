// The battle-power banner: it slides in to the window centre with the rolling
// total power, waits for the number to stop, then slides out to the right.
// It takes every touch while it is up.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class BitmapFontLabel;
class Node;
class Sprite;
}  // namespace engine
class xpBattlePowerFontNode;

class xpMeditation : public qorUiTouchLayer {
  public:
    // Autoreleased.
    static xpMeditation* create();

    // Enables its touches.
    virtual void initData();
    // Targeted at -128, swallowing.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;

    // The node rises at the window centre; the banner follows when it ends.
    void createProperChangeNode(engine::Node* node);
    // The banner when the shown power is behind the role's; else the layer goes.
    void showPowerInfo();
    // The number rolls to the role's battle power.
    void setBMFontNumAction();
    // Once the number stopped: the banner leaves, then the layer goes.
    void update(float dt) override;
    void removeDisplayLevelLayer();

    engine::Sprite* getBanner() const { return m_pBanner; }
    xpBattlePowerFontNode* getNumber() const { return m_pNumber; }
    bool getIsLeaving() const { return m_bLeaving; }

  private:
    xpMeditation() = default;

    engine::Node* m_pHolder = nullptr;
    engine::Sprite* m_pBanner = nullptr;
    engine::BitmapFontLabel* m_pLabel = nullptr;
    xpBattlePowerFontNode* m_pNumber = nullptr;
    bool m_bLeaving = false;
};
