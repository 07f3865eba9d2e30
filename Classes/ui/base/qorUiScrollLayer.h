// The general scroll view: a screen layer that clips its children to the clip
// rectangle and lets the player drag them along one axis, with a fling after
// the finger lifts, a spring back (and half-speed drag) past an end, optional
// paging with a page-change callback, an optional scroll bar and head and
// tail flags for page arrows.
//
// It never moves a container: it moves each visible child by offsets. Every
// animated movement runs on a hidden child, the mover, whose progress a
// per-frame timer hands on to the children. Set up: create, clip position
// and size, children (pages tagged 0, 1, 2 ...), setScrollType,
// autoCalContentSize, then add it to the screen.
#pragma once

#include "engine/base/Callback.h"
#include "ui/base/qorUiCliper.h"
#include "ui/base/qorUiScrollOpr.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class FiniteTimeAction;
}
class IQorUiScrollLayerDelegate;
class qorUiScrollBar;

class qorUiScrollLayer : public qorUiTouchLayer, public qorUiCliper {
  public:
    static qorUiScrollLayer* create();
    qorUiScrollLayer();
    ~qorUiScrollLayer() override;

    // Keeps the mover.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // The layer's drawing, then the scroll bar's.
    void draw() override;
    // The layer and its children inside the clip rectangle.
    void visit() override;
    // Its drawing is not bounded by a box it can tell: culling always keeps it.
    bool getDrawnBox(engine::Rect*) const override { return false; }

    // Tracks a touch that begins inside the clip rectangle; answers the claim
    // flag for one outside it. Calls the touch callback for every touch.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    using qorUiTouchLayer::setTouchEnabled;

    virtual float getShakeDis() const { return m_fShakeDis; }
    virtual void setShakeDis(float distance) { m_fShakeDis = distance; }
    // 0 always scrollable; 1 only when the content is at least as long as the clip; other values never.
    virtual int getScrollStyle() const { return m_nScrollStyle; }
    virtual void setScrollStyle(int style) { m_nScrollStyle = style; }
    virtual unsigned char getAlreadyHead() const { return m_cAlreadyHead; }
    virtual void setAlreadyHead(unsigned char head) { m_cAlreadyHead = head; }
    virtual unsigned char getAlreadyTail() const { return m_cAlreadyTail; }
    virtual void setAlreadyTail(unsigned char tail) { m_cAlreadyTail = tail; }
    // Aligns the content's leading edge with the clip's, sets whether it can
    // scroll, and starts the per-frame timer. Again after the children or the clip change.
    virtual void autoCalContentSize();
    // Called with the touch at every touch that reaches the layer.
    virtual void setTouchCallBackFunc(const engine::ObjectCallback& callback) { m_fnTouchCallBack = callback; }
    template <typename T, typename C>
    void setTouchCallBackFunc(T* target, void (C::*selector)(engine::Object*)) {
        setTouchCallBackFunc(engine::ObjectCallback(target, selector));
    }
    // The touch that just ended was a drag or a fling (until the next frame).
    virtual bool getIsJustMoving() const { return m_bIsJustMoving; }
    virtual void setIsJustMoving(bool moving) { m_bIsJustMoving = moving; }
    virtual IQorUiScrollLayerDelegate* getScrollLayerDelegate() const { return m_pDelegate; }
    // Not owned.
    virtual void setScrollLayerDelegate(IQorUiScrollLayerDelegate* delegate) { m_pDelegate = delegate; }

    // 0 vertical, 1 horizontal; for the layer and its sampler.
    void setScrollType(int type);
    int getScrollType() const { return m_nScrollType; }
    // Paging on or off, with the callback that gets the tag of each new page.
    void setMagnetOperate(const engine::Callback<int>& callback, bool on);
    template <typename T, typename C>
    void setMagnetOperate(T* target, void (C::*selector)(int), bool on) {
        setMagnetOperate(engine::Callback<int>(target, selector), on);
    }
    // Replaces any bar by one of the three pictures; leaves no bar when one of them does not load.
    void openScrollBar(const char* topImage, const char* middleImage, const char* bottomImage);
    qorUiScrollBar* getScrollBar() const { return m_pScrollBar; }

    // The current touch has moved at least the shake distance along the axis.
    bool isMoving() const;
    int getCurSelectTag() const { return m_nCurPageTag; }
    // The tag of the first child whose rectangle holds the clip centre, or -1.
    int getSelectedPageTag();

    // Brings the page's leading edge to the clip's in 0.5 to 1 s; its callback
    // comes when it covers the clip centre, none for the pages passed on the way.
    // A page already in place is not waited for.
    void scrollToPage(int tag);
    // An eased move of the content by d along the axis (0.5 to 1 s).
    void scrollLayerToDistance(float distance);
    // Moves the content by the offset as one drag step would.
    void moveToTargetPosition(const engine::Point& offset) { scrollMove(offset); }
    // Moves every visible child by the offset (nothing when it cannot scroll).
    void setChildOffset(const engine::Point& offset);
    // One drag step: half the delta while out of range, along the axis only.
    void scrollMove(const engine::Point& delta);
    // Removes a page, renumbers the rest and scrolls to the one before it;
    // returns that page, or -1 when no page is left.
    int removeLayerChildByTag(int tag);
    // Ends the current touch as if cancelled and springs the content back into range.
    void cancleTouchOnce();

    // Truncates a value with a fractional part; true when it did.
    static bool adjustValue(float* value);

    // The content rectangle in the layer's space.
    engine::Rect getRect();
    engine::Node* getMover() const { return m_pMover; }

  protected:
    engine::Rect getNodeBoundBoxing(engine::Node* child);
    // The smallest and largest extent of the node's visible children along the axis.
    engine::Point getMinMax(engine::Node* node);
    // The distance that brings the content back in range (0 when in range); true when not 0.
    bool scrollGetRange(float* distance);
    // The same, with paging deciding between the pages when the content overhangs both ends.
    float scrollGetMoveDis();
    float getMagnetDis(float distance, float page, float threshold);
    void moveNodeRunAction(engine::FiniteTimeAction* action);
    void scrollCallBack(engine::Node* node, void* data);
    void scrollMagnetBack(engine::Node* node, void* data);
    void adjustScrollLine();
    void scrollTimer(float dt);
    void updateIsHeadTail();

  private:
    void forgetTrackedTouch();
    // The first child with the tag, the mover aside.
    engine::Node* findPage(int tag) const;
    float axisPart(const engine::Point& p) const;

    float m_fShakeDis = 8;
    int m_nScrollStyle = 0;
    unsigned char m_cAlreadyHead = 1;
    unsigned char m_cAlreadyTail = 1;
    bool m_bIsJustMoving = false;
    bool m_bCancelTouch = false;
    bool m_bCanScroll = true;
    int m_nPendingPage = -1;
    engine::Point m_tMoved;
    qorUiScrollOpr m_tScrollOpr;
    engine::Touch* m_pTrackedTouch = nullptr;  // retained while tracked
    engine::Point m_tLastPoint;
    engine::ObjectCallback m_fnTouchCallBack;
    int m_nScrollType = 0;
    qorUiScrollBar* m_pScrollBar = nullptr;  // owned
    engine::Node* m_pMover = nullptr;         // a child of the layer
    engine::Point m_tLastMoverPos;
    engine::Size m_tPageSize;
    engine::Size m_tMagnetThreshold;
    int m_nCurPageTag = -1;
    bool m_bMagnetOn = false;
    engine::Callback<int> m_fnMagnet;
    IQorUiScrollLayerDelegate* m_pDelegate = nullptr;
};
