// What the list box and the scroll layer share: a colour-capable layer with
// an inner content node, the map node, that the scroll handler drags, glides
// and springs back, the touch protocol of the K scrolling widgets (priority
// -128, one touch at a time, a tap becomes a drag beyond 16 points), and the
// clip box, pushed on the clip stack while the layer and its children draw.
#pragma once

#include "engine/scene/TintLayer.h"
#include "ui/klib/KUiScrollHandler.h"

namespace engine {
class MenuItem;
class TintNode;
class Touch;
}  // namespace engine

class KUiScrollBase : public engine::TintLayer {
  public:
    KUiScrollBase() = default;
    ~KUiScrollBase() override;

    // Touches on, the map node made and handed to the handler (vertical).
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The layer and its children inside the clip rectangle.
    void visit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    // Targeted at the touch priority, swallowing as the flag says now.
    void registerWithTouchDispatcher() override;

    // 1 vertical, 2 horizontal; the layout follows when the owner redoes it.
    virtual void setScrollOrientation(int orientation) { m_tHandler.setOrientation(orientation); }
    // Bit 1 clips vertically, bit 2 horizontally; 0 not at all.
    virtual int getClipMode() { return m_nClipMode; }
    virtual void setClipMode(int mode) { m_nClipMode = mode; }
    virtual bool getIsSwallowTouch() { return m_bIsSwallowTouch; }
    // Takes effect when the layer registers, that is when it enters the stage.
    virtual void setIsSwallowTouch(bool swallow) { m_bIsSwallowTouch = swallow; }
    virtual engine::MenuItem* getSelectedItem() { return m_pSelectedItem; }
    virtual void setSelectedItem(engine::MenuItem* item);
    virtual engine::TintNode* getMapNode() { return m_pMapNode; }
    virtual void setMapNode(engine::TintNode* node);
    virtual int getTouchState() { return m_nTouchState; }
    virtual void setTouchState(int state) { m_nTouchState = state; }

    // The item a touch began on, null for none.
    virtual engine::MenuItem* itemForTouch(engine::Touch* touch) = 0;
    // The head and tail flags from where the content rests, every frame.
    virtual void updateIsHeadTail() = 0;
    engine::Point getLastTouchWorldPoint() { return m_tLastTouchPoint; }
    void setLockScroll(int flags) { m_tHandler.setLockScrollFlag(flags); }
    void unselect();
    KUiScrollHandler& getHandler() { return m_tHandler; }

    // Shared with the page scroll layer. The clip box of a node of that clip
    // mode in world space: 0 to the size along clipped axes, one screen size
    // beyond along the others.
    static engine::Rect clipWorldRect(engine::Node* node, int clipMode);
    // A squared distance beyond 16 points turns a tap into a drag.
    static bool isBeyondTap(const engine::Point& from, const engine::Point& to);

  protected:
    // The moves that bring the content's start, its end or the map node's
    // child (an index in range) into view.
    engine::Point offsetToBeg();
    engine::Point offsetToEnd();
    engine::Point offsetToChild(int index);
    // Runs an exponential ease-out of a relative move on the map node, after
    // stopping its actions.
    void runScrollAction(float seconds, const engine::Point& offset);
    // Whether the content rests at its start and at its end.
    void headTail(bool& head, bool& tail);

    KUiScrollHandler m_tHandler;

  private:
    int m_nClipMode = 3;
    bool m_bIsSwallowTouch = false;
    engine::MenuItem* m_pSelectedItem = nullptr;  // retained
    engine::TintNode* m_pMapNode = nullptr;       // retained
    int m_nTouchState = 0;
    engine::Point m_tLastTouchPoint;
    engine::Point m_tTouchBeganPoint;
};
