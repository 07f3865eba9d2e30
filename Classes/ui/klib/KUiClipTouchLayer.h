// The layer under the K scrolling widgets: a colour-capable layer that takes
// one touch at a time at priority -128, swallowing or not, keeps the item the
// touch pressed, steps every frame while on the stage, and draws itself and
// its children inside its clip box on the clip stack.
#pragma once

#include "engine/scene/TintLayer.h"

namespace engine {
class Array;
class MenuItem;
class Touch;
}  // namespace engine

class KUiClipTouchLayer : public engine::TintLayer {
  public:
    KUiClipTouchLayer() = default;
    ~KUiClipTouchLayer() override;

    // Touches on at -128, one by one; colour and opacity cascade.
    bool init() override;
    // Then the per-frame step is scheduled.
    void onEnter() override;
    // The layer and its children inside the clip rectangle.
    void visit() override;
    // Targeted at the touch priority, swallowing as the flag says now.
    void registerWithTouchDispatcher() override;

    // Bit 1 clips vertically, bit 2 horizontally; 0 not at all.
    virtual int getClipMode() { return m_nClipMode; }
    virtual void setClipMode(int mode) { m_nClipMode = mode; }
    virtual bool getIsSwallowTouch() { return m_bIsSwallowTouch; }
    // Takes effect when the layer registers, that is when it enters the stage.
    virtual void setIsSwallowTouch(bool swallow) { m_bIsSwallowTouch = swallow; }
    virtual engine::MenuItem* getSelectedItem() { return m_pSelectedItem; }
    virtual void setSelectedItem(engine::MenuItem* item);
    virtual int getTouchState() { return m_nTouchState; }
    virtual void setTouchState(int state) { m_nTouchState = state; }

    engine::Point getLastTouchWorldPoint() { return m_tLastTouchPoint; }
    // Gives the pressed item its normal look back and forgets it.
    void unselect();

    // The clip box of a node of that clip mode in world space: 0 to the size
    // along clipped axes, one screen size beyond along the others.
    static engine::Rect clipWorldRect(engine::Node* node, int clipMode);

  protected:
    // Whether a touch may begin here: no touch followed yet, the layer and
    // its ancestors visible, the location inside the running layer.
    bool mayClaim(const engine::Point& location);
    // Presses the item (null for none) and takes the touch's first sample.
    void pressAt(engine::MenuItem* item, const engine::Point& location);
    // A squared distance beyond 16 points from where the touch went down.
    bool isBeyondTap(const engine::Point& location) const;
    // Whether the pressed item is still one this layer offers (a row taken
    // out while the finger was down is not); when it is not, the press is
    // forgotten. True without a pressed item.
    bool pressStillValid();
    // Whether the layer still offers the item to touches: by default while
    // the item is on the stage.
    virtual bool offersItem(engine::MenuItem* item);
    // Whether one of the groups (arrays of items) holds the item.
    static bool groupsHold(const engine::Array& groups, engine::MenuItem* item);

    int m_nTouchState = 0;
    engine::Point m_tLastTouchPoint;
    engine::Point m_tTouchBeganPoint;

  private:
    int m_nClipMode = 3;
    bool m_bIsSwallowTouch = false;
    engine::MenuItem* m_pSelectedItem = nullptr;  // retained
};
