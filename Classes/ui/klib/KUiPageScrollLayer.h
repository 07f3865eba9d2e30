// An endless strip of equally sized pages along one axis, shown with three
// page nodes. A callback of the screen fills a page when it comes into view;
// on release the strip snaps to a page: one forward or back after a quick
// flick, otherwise the nearest. A page two pages out of view moves to the
// other end and is filled again. Positions of the physics are window points:
// x as in the layer, y downwards from the layer's top edge; a page's window
// position is its top-left corner.
#pragma once

#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Callback.h"
#include "ui/klib/KUiClipTouchLayer.h"

namespace engine {
class MenuItem;
class Touch;
}  // namespace engine

class KUiPageScrollLayer : public KUiClipTouchLayer {
  public:
    // Gets the page node and the page index (an integer carried in the pointer).
    using InitPageCallback = engine::Callback<engine::Node*, void*>;

    static KUiPageScrollLayer* create();
    KUiPageScrollLayer() = default;
    ~KUiPageScrollLayer() override;

    bool init() override;
    // Every page gets the size; then the pages are placed around the fix page.
    void setContentSize(const engine::Size& size) override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    virtual void addMenuItems(engine::Array* items);
    virtual void removeMenuItems(engine::Array* items);
    virtual void removeMenuItemsAtIndex(int index);
    // Every group whose tag is that, from the last to the first.
    virtual void removeMenuItemsByTag(int tag);
    virtual int getMenuItemsCount();
    virtual int getOrientation() { return m_nOrientation; }
    virtual void setOrientation(int orientation) { m_nOrientation = orientation; }
    virtual int getScrollState() { return m_nScrollState; }
    // 0 decides the page to snap to; 0 and 1 clear the drag speed.
    virtual void setScrollState(int state);
    virtual engine::Array* getPageArr() { return m_pPageArr; }
    virtual void setPageArr(engine::Array* pages);
    virtual int getPageCountMax() { return m_nPageCountMax; }
    // 0 or less: unbounded.
    virtual void setPageCountMax(int count) { m_nPageCountMax = count; }

    engine::MenuItem* itemForTouch(engine::Touch* touch);
    // On the stage and in a registered group.
    bool offersItem(engine::MenuItem* item) override;
    // Jumps to the page without animation and fills all three pages.
    void setCurPageIndex(int index);
    void setInitPageCallback(const InitPageCallback& callback) { m_fnInitPage = callback; }
    template <typename T, typename C>
    void setInitPageCallback(T* target, void (C::*fn)(engine::Node*, void*)) {
        m_fnInitPage = InitPageCallback(target, fn);
    }
    void initPage(engine::Node* page, int index);
    void initPage(int index);
    engine::Point convertNodePtToWinPt(const engine::Point& point);
    engine::Point convertWinPtToNodePt(const engine::Point& point);
    void setPositionWithWinPt(engine::Node* node, const engine::Point& winPoint);
    // Moves every page, then recycles at most one page that is two pages out.
    void movePageBy(const engine::Point& delta);
    void setDragSpeed(engine::Point delta);
    engine::Point getOutOfRange();
    // The first page showing that index, or null.
    engine::Node* getPage(int index);
    void onSlide();
    void onFix();
    int computeFixIndex();
    int getFixPageIndex() { return m_nFixPageIndex; }

    // The index a page callback was given, back from its pointer argument.
    static int pageIndexOf(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }

  private:
    engine::Point winPositionOf(engine::Node* page);
    float pageSpan();

    int m_nOrientation = 1;
    int m_nScrollState = 0;
    engine::Array* m_pPageArr = nullptr;  // retained
    int m_nPageCountMax = -1;
    engine::Array m_tMenuItemsArr;
    engine::Point m_tDragSpeed;
    int m_nLastMoveTime = 0;
    float m_fResistance = 0.1f;
    int m_nFixPageIndex = -1;
    InitPageCallback m_fnInitPage;
};
