// A clipped, scrollable area for nodes the screen places itself. The nodes
// are children of an inner content node, the map node, which the scroll
// handler drags, glides and springs back; fixNodes moves them as one block to
// the start and sizes the content to fit. Tappable items are found through
// the registered KUiMenuItems groups.
#pragma once

#include <vector>

#include "engine/base/Array.h"
#include "engine/scene/TintLayer.h"
#include "ui/klib/KUiScrollHandler.h"

namespace engine {
class MenuItem;
class TintNode;
class Touch;
}  // namespace engine

class KUiScrollLayer : public engine::TintLayer {
  public:
    static KUiScrollLayer* create();
    KUiScrollLayer() = default;
    ~KUiScrollLayer() override;

    bool init() override;
    // The map node gets the same size, then the nodes are placed again.
    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    // The layer and its children inside the clip rectangle.
    void visit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    virtual void setScrollOrientation(int orientation);
    // Eased moves; the handler's state is left alone.
    virtual void scrollToBeg(float seconds);
    virtual void scrollToEnd(float seconds);
    virtual void scrollToNode(float seconds, int index);
    // A child of the map node with its own z order and tag, where it stands.
    virtual void addNode(engine::Node* node);
    // Also drops the items of the groups that are no longer inside the layer.
    virtual void removeNode(engine::Node* node);
    virtual void removeNodeByIndex(int index);
    virtual void removeNodeByTag(int tag);
    virtual void removeAllNodes();
    virtual const std::vector<engine::Node*>* getNodes();
    virtual int getNodeCount();
    virtual void addMenuItems(engine::Array* items);
    virtual void removeMenuItems(engine::Array* items);
    virtual void removeMenuItemsAtIndex(int index);
    virtual void removeAllMenuItems();
    virtual int getMenuItemsCount();
    virtual int getClipMode() { return m_nClipMode; }
    virtual void setClipMode(int mode) { m_nClipMode = mode; }
    virtual int getTouchState() { return m_nTouchState; }
    virtual void setTouchState(int state) { m_nTouchState = state; }
    virtual bool getIsSwallowTouch() { return m_bIsSwallowTouch; }
    virtual void setIsSwallowTouch(bool swallow) { m_bIsSwallowTouch = swallow; }
    virtual engine::MenuItem* getSelectedItem() { return m_pSelectedItem; }
    virtual void setSelectedItem(engine::MenuItem* item);
    virtual engine::TintNode* getMapNode() { return m_pMapNode; }
    virtual void setMapNode(engine::TintNode* node);
    virtual bool getAlreadyHead() { return m_bAlreadyHead; }
    virtual void setAlreadyHead(bool head) { m_bAlreadyHead = head; }
    virtual bool getAlreadyTail() { return m_bAlreadyTail; }
    virtual void setAlreadyTail(bool tail) { m_bAlreadyTail = tail; }

    // From the last registered group to the first.
    engine::MenuItem* itemForTouch(engine::Touch* touch);
    void updateIsHeadTail();
    engine::Point getLastTouchWorldPoint() { return m_tLastTouchPoint; }
    void setLockScroll(int flags) { m_tHandler.setLockScrollFlag(flags); }
    void unselect();
    void fixNodes();
    // Moves the nodes as one block padding from the content's start and grows
    // the content to fit, its top edge kept.
    void fixNodesWithPadding(int padding);
    // The bounds of all children of the map node, in its space.
    engine::Rect getNodesRect();
    KUiScrollHandler& getHandler() { return m_tHandler; }

  private:
    int m_nClipMode = 3;
    int m_nTouchState = 0;
    bool m_bIsSwallowTouch = false;
    engine::MenuItem* m_pSelectedItem = nullptr;  // retained
    engine::TintNode* m_pMapNode = nullptr;       // retained
    bool m_bAlreadyHead = false;
    bool m_bAlreadyTail = false;
    KUiScrollHandler m_tHandler;
    engine::Point m_tLastTouchPoint;
    engine::Point m_tTouchBeganPoint;
    int m_nPadding = 0;
    engine::Array m_tMenuItemsArr;
};
