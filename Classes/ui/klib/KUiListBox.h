// A clipped list of menu items laid out along one axis and scrolled by touch.
// The items are children of an inner content node, the map node, which the
// scroll handler drags, glides and springs back inside the list. A tap of at
// most 16 points activates the item under the finger; a longer move scrolls.
// The screen lays the items out with alignItem after changing them.
#pragma once

#include <vector>

#include "engine/scene/TintLayer.h"
#include "ui/klib/KUiScrollHandler.h"

namespace engine {
class MenuItem;
class TintNode;
class Touch;
}  // namespace engine

class KUiListBox : public engine::TintLayer {
  public:
    static KUiListBox* create();
    KUiListBox() = default;
    ~KUiListBox() override;

    bool init() override;
    // The map node gets the same size, then the items are laid out again.
    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    // The list and its children inside the clip rectangle.
    void visit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    // Targeted at the touch priority, swallowing as the flag says now.
    void registerWithTouchDispatcher() override;

    // 1 vertical, 2 horizontal; the layout follows at the next alignItem.
    virtual void setScrollOrientation(int orientation);
    // Eased moves that bring the start, the end or one item into view.
    virtual void scrollToBeg(float seconds);
    virtual void scrollToEnd(float seconds);
    virtual void scrollToItem(float seconds, int index);
    // A child of the map node with the child count as its z order.
    virtual void addItem(engine::MenuItem* item);
    // Out of range appends with the item's own z order.
    virtual void insertItem(engine::MenuItem* item, int index);
    virtual void removeItem(engine::Node* item);
    virtual void removeItemByIndex(int index);
    virtual void removeItemByTag(int tag);
    // Leaves an empty map node of the list's size at (0, 0), at rest.
    virtual void removeAllItems();
    // The map node's children; null without a map node.
    virtual const std::vector<engine::Node*>* getItems();
    virtual int getItemCount();
    virtual void alignItem();
    // Items one after another: edgePadding before the first and after the
    // last, itemPadding between; the map node grows to fit, its top edge kept.
    virtual void alignItemWithPadding(int itemPadding, int edgePadding);

    // Bit 1 clips vertically, bit 2 horizontally; 0 not at all.
    virtual int getClipMode() { return m_nClipMode; }
    virtual void setClipMode(int mode) { m_nClipMode = mode; }
    virtual bool getIsSwallowTouch() { return m_bIsSwallowTouch; }
    // Takes effect when the list registers, that is when it enters the stage.
    virtual void setIsSwallowTouch(bool swallow) { m_bIsSwallowTouch = swallow; }
    virtual engine::MenuItem* getSelectedItem() { return m_pSelectedItem; }
    virtual void setSelectedItem(engine::MenuItem* item);
    virtual engine::TintNode* getMapNode() { return m_pMapNode; }
    virtual void setMapNode(engine::TintNode* node);
    virtual int getTouchState() { return m_nTouchState; }
    virtual void setTouchState(int state) { m_nTouchState = state; }
    virtual unsigned char getAlreadyHead() { return m_cAlreadyHead; }
    virtual void setAlreadyHead(unsigned char head) { m_cAlreadyHead = head; }
    virtual unsigned char getAlreadyTail() { return m_cAlreadyTail; }
    virtual void setAlreadyTail(unsigned char tail) { m_cAlreadyTail = tail; }

    engine::MenuItem* itemForTouch(engine::Touch* touch);
    engine::Point getLastTouchWorldPoint() { return m_tLastTouchPoint; }
    // Indexes of the first and last item reaching into the visible area, or
    // -1 and -1 when none does.
    void getVisibleItemRange(int& first, int& last);
    void setLockScroll(int flags) { m_tHandler.setLockScrollFlag(flags); }
    void unselect();
    engine::Size getMapSize();
    void updateIsHeadTail();
    KUiScrollHandler& getHandler() { return m_tHandler; }

    // Shared by the K scrolling widgets. The clip box of a node of that clip
    // mode in world space: 0 to the size along clipped axes, one screen size
    // beyond along the others.
    static engine::Rect clipWorldRect(engine::Node* node, int clipMode);
    // Runs an exponential ease-out of a relative move on the node, after
    // stopping its actions.
    static void runScrollAction(engine::Node* node, float seconds, const engine::Point& offset);
    // Head and tail flags of content bounds inside a viewport of that size.
    static void headTailOf(const engine::Rect& content, const engine::Size& view, int orientation, bool& head,
                           bool& tail);
    // A squared distance beyond 16 points turns a tap into a drag.
    static bool isBeyondTap(const engine::Point& from, const engine::Point& to);

  private:
    int m_nClipMode = 3;
    bool m_bIsSwallowTouch = false;
    engine::MenuItem* m_pSelectedItem = nullptr;  // retained
    engine::TintNode* m_pMapNode = nullptr;       // retained
    int m_nTouchState = 0;
    unsigned char m_cAlreadyHead = 0;
    unsigned char m_cAlreadyTail = 0;
    KUiScrollHandler m_tHandler;
    engine::Point m_tLastTouchPoint;
    engine::Point m_tTouchBeganPoint;
    int m_nItemPadding = 0;
    int m_nEdgePadding = 0;
};
