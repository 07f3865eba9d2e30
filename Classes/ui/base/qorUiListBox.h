// A clipped menu whose items stand in a column (or a row) inside the clip
// rectangle: a tap on an item activates it, a drag scrolls the items, with a
// fling after the release and a spring back past either end of a column.
// Only the first item of a column keeps a place of its own: a per-frame
// ordering pass stacks the others below it, so every animated movement runs
// on the first item alone. Set up: create, set the clip rectangle, add the
// items, align them (which fixes the layout mode), add it to a screen.
//
// The touch handlers stay virtual, so that a derived list may run a step of
// its own before them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/menu/Menu.h"
#include "lib/brewlib/qorRange.h"
#include "ui/base/qorUiCliper.h"
#include "ui/base/qorUiScrollOpr.h"

namespace engine {
class Array;
class FiniteTimeAction;
class MenuItem;
class Touch;
}  // namespace engine
class qorUiScrollBar;

class qorUiListBox : public engine::Menu, public qorUiCliper {
  public:
    enum LayoutMode { kLayoutNone = 0, kLayoutVertical = 1, kLayoutHorizontal = 2 };
    // The first item's move (fling, spring back, scroll to the end).
    static constexpr int kMoveActionTag = 0x1fff0;
    // The list box's own spawn of range checks.
    static constexpr int kCheckActionTag = 0x1fff1;
    static constexpr float kFlingLimit = 640;

    static qorUiListBox* create();
    static qorUiListBox* createWithItem(engine::MenuItem* item);
    // qorUiListBox::create(a, b, nullptr): the items up to the first null.
    template <typename... Rest>
    static qorUiListBox* create(engine::MenuItem* first, Rest... rest) {
        std::vector<engine::MenuItem*> items;
        collect(items, first, rest...);
        return createWithItems(items);
    }
    // The first item and then the others up to the first null.
    static qorUiListBox* createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest);
    static qorUiListBox* createWithItems(const std::vector<engine::MenuItem*>& items);
    static qorUiListBox* createWithArray(engine::Array* items);

    qorUiListBox();
    ~qorUiListBox() override;

    // Parks the node at (4096, 0), off any screen, until the ordering pass or an alignment places it.
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int zOrder) override;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void addItem(engine::MenuItem* item);
    // Places the node at once: at the top centre of the clip with no items
    // yet, else right below the last item; anchor (0.5, 1).
    void addChildNoScroll(engine::Node* child, int zOrder, int tag);

    // A column schedules its ordering pass for every frame while on the scene.
    void onEnter() override;
    void onExit() override;
    // The menu's drawing, then the scroll bar's.
    void draw() override;
    // The list box and its items inside the clip rectangle.
    void visit() override;
    // Its drawing is not bounded by a box it can tell: culling always keeps it.
    bool getDrawnBox(engine::Rect*) const override { return false; }

    // Claims only a touch that begins on an enabled, visible item inside the clip rectangle.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    // A touch that never moved activates its item; any other release runs the fling.
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    // Targeted at the list box's priority, swallowing as the flag says when it registers.
    void registerWithTouchDispatcher() override;

    // The layer's touch switch, with the swallow flag the registration will use.
    virtual void setTouchEnabled(bool enable, bool swallow);
    using engine::Menu::setTouchEnabled;
    virtual bool getTouchSwallow() const { return m_bTouchSwallow; }
    virtual void setTouchSwallow(bool swallow) { m_bTouchSwallow = swallow; }
    // The movement below which a touch does not scroll yet.
    virtual float getShakeDis() const { return m_fShakeDis; }
    virtual void setShakeDis(float distance) { m_fShakeDis = distance; }
    // GL position where the last tracked touch ended.
    virtual engine::Point getEndTouchPt() const { return m_tEndTouchPt; }
    // Highlights and activates the enabled item at the index (child order) and
    // unhighlights every other enabled item; an index outside the list only
    // unhighlights. Returns the item count.
    virtual int setSelect(int index);
    virtual int setSelect(engine::MenuItem* item);
    // The index of the first highlighted item, or -1.
    virtual int getSelect();
    // Moves every item by one offset, so that the last item ends at the list box's own lower (or right) edge.
    virtual void resetStart();

    void setEnableScroll(bool enable) { m_bEnableScroll = enable; }
    bool isEnableScroll() const { return m_bEnableScroll; }
    // Called with the touch at every touch that reaches the list box.
    void setTouchCallBackFunc(const engine::ObjectCallback& callback) { m_fnTouchCallBack = callback; }
    template <typename T, typename C>
    void setTouchCallBackFunc(T* target, void (C::*selector)(engine::Object*)) {
        setTouchCallBackFunc(engine::ObjectCallback(target, selector));
    }

    // Vertical: a column with that gap; with inClip (and clipping on) stacked
    // from the clip's top centre, else the engine menu's alignment.
    void alignItemsVerticallyWithPadding(float padding, bool inClip);
    void alignItemsVertically(bool inClip) { alignItemsVerticallyWithPadding(0, inClip); }
    // Horizontal: a row with that gap; with inClip it starts at the clip's
    // horizontal centre, on the clip's middle line. A row has no ordering pass.
    void alignItemsHorizontallyWithPadding(float padding, bool inClip);
    void alignItemsHorizontally(bool inClip) { alignItemsHorizontallyWithPadding(0, inClip); }
    int getLayoutMode() const { return m_nLayoutMode; }

    // The next ordering pass puts the first item back at the top of the clip.
    void setReorder() { m_bReorder = true; }
    // The next ordering pass counts as a change of the item count.
    void setManaulScrollOnce();
    // Scroll to the newest item whenever the item count changes (not while a touch is handled).
    void setScrollAutoEnd(bool on) { m_bAutoEnd = on; }
    bool getScrollAutoEnd() const { return m_bAutoEnd; }
    // Replaces any bar; leaves none when one of the pictures does not load.
    void openScrollBar(const char* topImage, const char* middleImage, const char* bottomImage);
    qorUiScrollBar* getScrollBar() const { return m_pScrollBar; }

    // First and last index of the items shown in the clip; (0, 0) when none.
    qorRange<int> getItemShowRange();
    // The column is at least as tall as the clip (as of the last count).
    bool isMorePage() const { return m_bMorePage; }
    bool isTouching() const { return m_bTouching; }

  protected:
    // The fling with its range checks (column only), and the bar's release state.
    void scrollTouchEndOpr();
    // Runs a copy of the action on the first item, replacing its move.
    void scrollSetItemsAction(engine::FiniteTimeAction* action);
    void scrollStopItemsMoveAction();
    // How far the column must move down or up to come back in range (each
    // left untouched when in range on that side). Column only.
    void scrollGetRange(float* down, float* up);
    // Springs the column back when it is out of range.
    void scrollCallBack();
    bool scrollCheckMorePage();
    // Stacks the items below the first one; the item-count step on a change.
    void scrollItemsOrder(float dt);
    void runScrollToEndAction();
    // Every child moved by the offset.
    void moveItemsBy(const engine::Point& offset);

  private:
    void initOwn();
    void rescheduleOrdering();
    void forgetTrackedTouch();
    bool isShownOnScene() const;
    engine::Node* firstItem() const;
    engine::Node* lastItem() const;
    static float scaledHeight(const engine::Node* node);
    static float scaledWidth(const engine::Node* node);

    bool m_bTouchSwallow = true;
    float m_fShakeDis = 8;
    bool m_bWithinShake = false;
    engine::Point m_tEndTouchPt;
    bool m_bEnableScroll = true;
    engine::Touch* m_pTrackedTouch = nullptr;  // retained while tracked
    engine::Point m_tLastPoint;
    int m_nLayoutMode = kLayoutNone;
    qorUiScrollOpr* m_pScrollOpr = nullptr;  // owned, vertical
    engine::Size m_tPadding;
    bool m_bMorePage = false;
    int m_nLaidOutCount = 0;
    bool m_bMoved = false;
    bool m_bAutoEnd = false;
    bool m_bTouching = false;
    bool m_bManualOnce = false;
    engine::ObjectCallback m_fnTouchCallBack;
    bool m_bReorder = false;
    qorUiScrollBar* m_pScrollBar = nullptr;  // owned
};
