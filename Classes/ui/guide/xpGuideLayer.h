// The tutorial overlay: shows one step at a time (a corner frame around the
// step's rectangle, a bobbing arrow with its bubble, the highlight effects,
// the drag hint) and, in the forced mode, four invisible strips that swallow
// every touch outside the rectangle. Touch priority -130; it swallows only
// while disabled (decided when it registers).
#pragma once

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Node;
class Sprite;
}  // namespace engine
namespace TOVRA {
class AnimatePlayer;
}
class xpGuideStepDesc;
class xpGuideSwallowsLayer;

class xpGuideLayer : public qorUiTouchLayer {
  public:
    static constexpr int kTouchPriority = -130;

    static xpGuideLayer* create();
    ~xpGuideLayer() override;
    bool init() override;

    // Shows the step (the manager's guideStepNext calls it).
    void updateGuideSwallowsLayers(xpGuideStepDesc* step);
    // Stores the mode; the strips are children only while forced.
    void setForcibly(bool forced);
    bool isForcibly() const { return m_bForcibly; }
    // A copy of the sprite's picture rides on the drag hint's hand; the old copy goes.
    void setCurDragSprite(engine::Sprite* sprite);
    engine::Sprite* getCurDragSprite() const { return m_pCurDragSprite; }
    void releaseDragSprite();

    int getDragFlag() const { return m_nDragFlag; }
    void setDragFlag(int flag) { m_nDragFlag = flag; }
    // Visible and letting touches through when true; hidden and swallowing when false.
    bool isEnabled() const { return m_bEnabled; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    // The step's rectangle: x left and y top edge from the window centre, y up.
    engine::Rect getGuideRect() const { return m_tGuideRect; }
    engine::Node* getContentNode() const { return m_pContentNode; }
    engine::Node* getHandNode() const { return m_pHandNode; }
    xpGuideSwallowsLayer* getSwallowsLayer(int dir) const;
    bool isTouchMoving() const { return m_bMoving; }

    // Callbacks of the layer's own actions.
    void finishPlayer();
    void finishPlayer2();
    void menuItemFadeIn();
    void dragArrowBegin();
    void restMoveArrowPosition();

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

  private:
    xpGuideLayer() = default;

    // A bobbing arrow in direction dir with its bubble of text at point
    // (window coordinates); null for an unknown direction.
    engine::Node* createArrow(int dir, const std::string& text, const engine::Point& point) const;
    // Plays the highlight effect at point; null when it cannot be built.
    TOVRA::AnimatePlayer* playEffect(const engine::Point& point, void (xpGuideLayer::*done)());
    void dropPlayer(TOVRA::AnimatePlayer*& player);
    void removeTouchBlock();

    int m_nDragFlag = -1;
    bool m_bEnabled = true;
    engine::Rect m_tGuideRect;
    bool m_bForcibly = true;
    engine::Array* m_pSwallowsLayers = nullptr;  // retained, by direction
    engine::Node* m_pContentNode = nullptr;      // a child
    engine::Node* m_pHandNode = nullptr;         // retained
    engine::Sprite* m_pHandSprite = nullptr;     // retained
    engine::Point m_tDragStart;
    engine::Sprite* m_pCurDragSprite = nullptr;  // retained
    TOVRA::AnimatePlayer* m_pPlayer = nullptr;   // retained while it plays
    TOVRA::AnimatePlayer* m_pPlayer2 = nullptr;  // retained while it plays
    bool m_bCancelled = false;
    bool m_bMoving = false;
};
