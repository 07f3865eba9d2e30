// The thin vertical bar a scroll layer or list box shows at the right edge of
// its clip rectangle while the content is dragged, fading out once the
// content has stood still after the release. Built from a top cap, a middle
// piece that is stretched and a bottom cap; the owner draws it inside its own
// drawing, so it is clipped with the owner's content. A plain object: the
// owner creates it with new and deletes it.
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
class Sprite;
}

class qorUiScrollBar {
  public:
    enum TouchState { kIdle = 0, kDragging = 1, kReleased = 2, kFading = 3 };

    // A picture that does not load leaves its piece out (see isComplete()).
    qorUiScrollBar(const char* topImage, const char* middleImage, const char* bottomImage);
    ~qorUiScrollBar();
    qorUiScrollBar(const qorUiScrollBar&) = delete;
    qorUiScrollBar& operator=(const qorUiScrollBar&) = delete;

    // True when all three pictures loaded.
    bool isComplete() const { return m_pTop && m_pMiddle && m_pBottom; }

    // 1 on every accepted drag step, 2 when the touch ends.
    void setTouchState(int state) { m_nTouchState = state; }
    int getTouchState() const { return m_nTouchState; }

    // Visits the pieces with the current transform (from the owner's draw step).
    void draw();
    // Lays the bar out for the clip and content rectangles (owner's space) and
    // advances showing and fading; called whenever the content moves and once a frame.
    void adjust(const engine::Rect& clip, const engine::Rect& content, const engine::Point& offset);

    // The holder of the three pieces (never on the scene).
    engine::Node* getContainer() const { return m_pContainer; }
    engine::Sprite* getTopCap() const { return m_pTop; }
    engine::Sprite* getMiddle() const { return m_pMiddle; }
    engine::Sprite* getBottomCap() const { return m_pBottom; }

  private:
    void setPiecesOpacity(int opacity);

    engine::Node* m_pContainer = nullptr;  // retained
    engine::Sprite* m_pTop = nullptr;      // children of the container
    engine::Sprite* m_pMiddle = nullptr;
    engine::Sprite* m_pBottom = nullptr;
    int m_nTouchState = kIdle;
    engine::Point m_tLastContentOrigin;
    double m_dLastAdjustTime = 0;
    int m_nIdleTime = 0;  // milliseconds the content has stood still since the release
};
