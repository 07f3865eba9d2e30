// The VIP strip of the recharge and VIP screens: the VIP level's digits over
// the badge, the bar of the VIP experience towards the next level with its
// figures, the next level's text, and the button that switches between the
// two screens. Each initUiData builds it afresh.
#pragma once

#include <string>
#include <vector>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class BitmapFontLabel;
class MenuItemSprite;
class Node;
class Object;
class Sprite;
}  // namespace engine
class qorScale2Sprite;

class xpVipTitleLayer : public qorUiTouchLayer {
  public:
    static constexpr const char* kDigitsImage = "ui/vip/nui_vip18.png";
    static constexpr const char* kProgressFont = "ui/n_fnt_font/fubiaoti1.fnt";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
    static constexpr float kBarLength = 587;
    static constexpr float kFullFill = 532;

    static xpVipTitleLayer* create();

    // Removes what the strip showed and builds it for the level, the next
    // level's text (UTF-8) and current of target; mode 0 in the recharge
    // screen (the button leads to the VIP screen), else in the VIP screen.
    void initUiData(int vipLevel, const std::string& nextLevelText, int current, int target,
                    signed char mode);
    // Mode 0: closes the recharge screen at once and opens the VIP screen;
    // else the other way round.
    void onClickDownItem(engine::Object* sender);

    // The fill for current of target: nothing for a target of 0 or less or
    // a current of 0 or less, the whole bar for a current at or above the target.
    static float fillLength(int current, int target);

    signed char getMode() const { return m_cMode; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    qorScale2Sprite* getFill() const { return m_pFill; }
    engine::BitmapFontLabel* getProgressLabel() const { return m_pProgressLabel; }
    // The sprites of the level's digits, left to right.
    const std::vector<engine::Sprite*>& getLevelDigits() const { return m_vDigits; }
    engine::MenuItemSprite* getSwitchButton() const { return m_pSwitch; }

  private:
    // The digits of the level (0 for a negative one) over the badge.
    void addLevelDigits(engine::Node* badge, int vipLevel);

    signed char m_cMode = 0;
    engine::Sprite* m_pBackground = nullptr;              // a child
    qorScale2Sprite* m_pFill = nullptr;                   // below the background
    engine::BitmapFontLabel* m_pProgressLabel = nullptr;  // below the background
    std::vector<engine::Sprite*> m_vDigits;               // below the background
    engine::MenuItemSprite* m_pSwitch = nullptr;          // below the background
};
