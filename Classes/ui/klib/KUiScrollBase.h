// What the list box and the scroll layer share: an inner content node, the
// map node, that the scroll handler drags, glides and springs back, and the
// touch protocol that feeds it (a tap becomes a drag beyond 16 points).
#pragma once

#include "ui/klib/KUiClipTouchLayer.h"
#include "ui/klib/KUiScrollHandler.h"

namespace engine {
class TintNode;
}

class KUiScrollBase : public KUiClipTouchLayer {
  public:
    KUiScrollBase() = default;
    ~KUiScrollBase() override;

    // The map node made and handed to the handler (vertical).
    bool init() override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // 1 vertical, 2 horizontal; the layout follows when the owner redoes it.
    virtual void setScrollOrientation(int orientation) { m_tHandler.setOrientation(orientation); }
    virtual engine::TintNode* getMapNode() { return m_pMapNode; }
    virtual void setMapNode(engine::TintNode* node);

    // The item a touch began on, null for none.
    virtual engine::MenuItem* itemForTouch(engine::Touch* touch) = 0;
    // The head and tail flags from where the content rests, every frame.
    virtual void updateIsHeadTail() = 0;
    void setLockScroll(int flags) { m_tHandler.setLockScrollFlag(flags); }
    KUiScrollHandler& getHandler() { return m_tHandler; }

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
    engine::TintNode* m_pMapNode = nullptr;  // retained
};
