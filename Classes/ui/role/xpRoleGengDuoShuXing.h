// The more-attributes popup beside a role card: ten values of the role or of
// one mercenary (strength, constitution, wisdom, agility, then hit, dodge,
// critical strike, toughness, critical damage and resist) in a frame that
// slides out to the card's right while fading in, and back behind the card.
// The shared flags hold the one popup of the game; each bag strip takes it
// over, so its place, opacity and state go from one strip to the next; a
// slide under way when a strip leaves the stage is finished first. While
// shown it takes every touch (priority -131, swallowed) and hides on a touch
// outside its frame; while hidden touches pass through.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class NineSliceSprite;
}
class xpYongBingDes;

class xpRoleGengDuoShuXing : public qorUiTouchLayer {
  public:
    static constexpr int kTouchPriority = -131;
    static constexpr float kShownX = 350;
    static constexpr float kHiddenX = 0;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr const char* kFrameImage = "ui/wupinxinxi/n_wupinxinxi3.png";
    static constexpr const char* kSeparatorImage = "ui/renwushuxing/nui_shuxing6.png";

    // Hidden, empty, touch enabled (not claiming); autoreleased, null when it cannot be made.
    static xpRoleGengDuoShuXing* create();

    // Rebuilds the content for the mercenary, or for the role when null.
    void initCommon(xpYongBingDes* mercenary);
    // Slides out (hidden) or back in (shown), then the state turns over.
    void setAction();
    // A slide under way ends at once where it was going; at rest nothing changes.
    void finishSlide();

    bool isShown() const { return m_bShown; }
    engine::NineSliceSprite* getFrame() const { return m_pFrame; }

    void registerWithTouchDispatcher() override;
    // Claimed only while shown; a touch outside the frame then hides it.
    bool touchBegan(engine::Touch* touch) override;

  private:
    bool m_bShown = false;
    engine::NineSliceSprite* m_pFrame = nullptr;  // a child, null before the first fill
};
