// A screen layer that follows the finger: a touch that begins on it calls
// the target's click callback, moves the layer with the finger, and calls
// the release callback when it ends or is cancelled. What follows the
// release is the target's business.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

// A member function of the target taking the layer.
typedef void (engine::Object::*SEL_DragLayerFunc)(engine::Object*);

template <typename T>
SEL_DragLayerFunc draglayer_selector(void (T::*fn)(engine::Object*)) {
    return static_cast<SEL_DragLayerFunc>(fn);
}

class qorUiDragLayer : public qorUiTouchLayer {
  public:
    // Touch on without claiming; the target (may be null) is retained.
    static qorUiDragLayer* create(engine::Object* target, SEL_DragLayerFunc clickCallback,
                                  SEL_DragLayerFunc releaseCallback);

    qorUiDragLayer();
    ~qorUiDragLayer() override;

    // The click callback with this layer, when a target and the callback are set.
    void dragClick();
    // Only while dragging: ends it and calls the release callback likewise.
    void dragLoosen();
    bool isDragging() const { return m_bDragging; }

    // Claims a touch that begins inside (0, 0, content width, content height).
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

  private:
    engine::Object* m_pTarget;  // retained
    SEL_DragLayerFunc m_pClickCallback;
    SEL_DragLayerFunc m_pReleaseCallback;
    bool m_bDragging;
};
