// The seven-day screen's day panel: the shown day's times, its conditions,
// the prizes for them (a touched prize asks for its tip), two columns of
// ranking text, the player's own standing and the claim button.
#pragma once

#include <string>

#include "ui/activity/xpSevenDaysPane.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
struct Color3;
class MenuItemSprite;
class Object;
class Touch;
}  // namespace engine
class REWARD_SendSevenDayList;

class xpSevenDaysContent : public xpSevenDaysPane {
  public:
    static constexpr float kWidth = 446;
    static constexpr float kHeight = 323;
    static constexpr float kPrizeScale = 0.7f;
    static constexpr const char* kCellImage = "ui/beibao/n_beibao02.png";
    static constexpr const char* kClaimImage = "ui/activity/sevendays/ui_qirili02.png";
    static constexpr const char* kClaimSound = "sound/yinxiao5.mp3";

    // Autoreleased; null when the layer cannot be made.
    static xpSevenDaysContent* create();

    // Replaces the panel with the day's details (the current day is not used).
    void initTaskContent(REWARD_SendSevenDayList* day, int currentDay);
    // The claim button: asks for the prize of its day and plays the claim sound.
    void onClickDownItem(engine::Object* sender);
    // Asks the server for the tip of the prize item.
    void touchRewardItem(int itemId);

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    engine::MenuItemSprite* getClaimButton() const { return m_pClaimButton; }
    KItemShowPtl& getItemTip() { return m_tItemTip; }

  private:
    xpSevenDaysContent() = default;
    // The text cut at every '&', one rich-text line per piece from (x, y)
    // down; y ends below the last line.
    void addLines(const std::string& text, int wrapWidth, const engine::Color3& colour, float x, float& y);

    KItemShowPtl m_tItemTip;
    engine::MenuItemSprite* m_pClaimButton = nullptr;
};
