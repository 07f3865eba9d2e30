// The drag, glide and spring-back of the K scrolling widgets. It moves one
// content node, the map node, inside its parent (the viewport): the owner
// feeds it the finger's steps and its state changes, and calls runtime()
// once a frame. It draws nothing.
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

class KUiScrollHandler {
  public:
    // Scroll states.
    enum { kStateRest = 0, kStateDrag = 1, kStateSlide = 2 };
    // Edges past which the content may not be pulled.
    enum { kLockTop = 1, kLockLeft = 2, kLockBottom = 4, kLockRight = 8 };

    KUiScrollHandler() = default;
    virtual ~KUiScrollHandler();
    KUiScrollHandler(const KUiScrollHandler&) = delete;
    KUiScrollHandler& operator=(const KUiScrollHandler&) = delete;

    // Rest: spring-back; slide: the glide; drag: nothing.
    virtual void runtime();
    virtual void setParam(int orientation, float resistance, engine::Node* mapNode);
    // The last move actually moved the content.
    virtual bool isScrolling();

    // 1 vertical, 2 horizontal, tested as bits.
    virtual int getOrientation() { return m_nOrientation; }
    virtual void setOrientation(int orientation) { m_nOrientation = orientation; }
    virtual int getState() { return m_nState; }
    // A release (2) keeps the drag speed as the glide's velocity only when the
    // last drag step is at most 100 ms old; 0 and 1 clear it.
    virtual void setState(int state);
    virtual float getResistance() { return m_fResistance; }
    virtual void setResistance(float resistance) { m_fResistance = resistance; }
    virtual engine::Node* getMapNode() { return m_pMapNode; }
    // Retains the new node, releases the old.
    virtual void setMapNode(engine::Node* mapNode);
    virtual engine::Point getLastSpeed() { return m_tLastSpeed; }
    virtual void setLastSpeed(const engine::Point& speed) { m_tLastSpeed = speed; }
    virtual int getLockScrollFlag() { return m_nLockScrollFlag; }
    virtual void setLockScrollFlag(int flag) { m_nLockScrollFlag = flag; }

    // One drag step of the finger.
    void setDragSpeed(engine::Point delta);
    // How far the content lies outside its range; each component 0 or beyond 0.1.
    engine::Point getOutOfRange();
    void onSlide();
    void onFix();
    void moveMap(float dx, float dy);
    // Undoes a move past a locked edge.
    void fixLockScroll();

    engine::Point getDragSpeed() const { return m_tDragSpeed; }

    // Milliseconds from a KUi::getTickMs value to now, across the wrap of the
    // 32-bit clock.
    static int elapsedMsSince(int tickMs);
    // The rules shared with the page scroll layer. A drag step d with the
    // content out of range by out in a viewport of that size: nothing along an
    // axis more than a whole viewport out, nothing across the orientation,
    // 30 % further outwards.
    static engine::Point dampDrag(engine::Point d, const engine::Point& out, const engine::Size& view,
                                  int orientation);
    // One frame of a glide: the velocity loses the resistance and is halved
    // further outwards; returns the velocity to move by this frame. Components
    // below 0.1 are then dropped from v.
    static engine::Point slideStep(engine::Point& v, const engine::Point& out, int orientation,
                                   float resistance);
    static void dropSmall(engine::Point& v);

  private:
    int m_nOrientation = 1;
    int m_nState = kStateRest;
    float m_fResistance = 0.1f;
    engine::Node* m_pMapNode = nullptr;  // retained
    engine::Point m_tLastSpeed;
    int m_nLockScrollFlag = 0;
    engine::Point m_tDragSpeed;
    int m_nLastMoveTime = 0;
};
