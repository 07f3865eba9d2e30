// A unit figure: a mercenary's downloaded animation (with an optional
// temporary figure until it arrives) or the player's own job figure. When the
// figure is ready it can give its parent the animation's size and reveal it.
#pragma once

#include "engine/scene/Node.h"

namespace KTOVRA {

class CAnimateNode : public engine::Node {
  public:
    // An empty node with the defaults (scale level 100, every flag off).
    static CAnimateNode* create();

    static constexpr const char* kTempImage = "ui/common/tmpman.png";

    // The parent adjustments once the figure is ready: with the size flag the
    // parent takes the outer rectangle's size and this node moves so that the
    // animation's left edge sits at the parent's left; with the visible flag
    // the parent is shown.
    void onScheduleResourceOk(float dt);
    // Cancels the pending download callbacks.
    void onExit() override;

    virtual int getScaleLevel() const { return m_nScaleLevel; }
    virtual void setScaleLevel(int level) { m_nScaleLevel = level; }
    virtual bool getIsShowTempImage() const { return m_bIsShowTempImage; }
    virtual void setIsShowTempImage(bool show) { m_bIsShowTempImage = show; }
    virtual bool getIsCorrectParentSize() const { return m_bIsCorrectParentSize; }
    virtual void setIsCorrectParentSize(bool correct) { m_bIsCorrectParentSize = correct; }
    virtual bool getIsSetParentVisible() const { return m_bIsSetParentVisible; }
    virtual void setIsSetParentVisible(bool set) { m_bIsSetParentVisible = set; }

  protected:
    CAnimateNode() = default;

    engine::Node* m_pCurrentChild = nullptr;  // a child: the temporary figure or the player
    // The outer rectangle of the animation's current frame, taken when its player is ready.
    engine::Rect m_tOuterRect;

  private:
    int m_nScaleLevel = 100;
    bool m_bIsShowTempImage = false;
    bool m_bIsCorrectParentSize = false;
    bool m_bIsSetParentVisible = false;
};

}  // namespace KTOVRA
