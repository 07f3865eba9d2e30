// Clipping of a node and its children to a rectangle in the node's own space.
// Clipped nodes nest: a process-wide stack of world rectangles keeps each
// inner node inside the intersection of every enclosing one and gives the
// enclosing box back when the inner node is done. Widgets that do not derive
// from qorUiCliper push and pop on the same stack.
#pragma once

#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"

// The world rectangles in force, innermost last; empty between frames.
extern std::vector<engine::Rect> g_clipRectVector;

// The whole-point intersection of two rectangles; (-1, -1, 1, 1), a box just
// outside the screen, when they do not meet. Rectangles that only touch give a
// box of zero width or height.
engine::Rect intersectBox(const engine::Rect& a, const engine::Rect& b);
// Intersects the world rectangle with the top of the stack (when there is
// one), switches the scissor test on with that box and pushes it.
void pushClipRect(const engine::Rect& worldRect);
// Pops the top; gives the scissor box of the new top back, or switches the
// scissor test off when the stack is empty.
void popClipRect();

class qorUiCliper {
  public:
    qorUiCliper() = default;
    virtual ~qorUiCliper() = default;

    void setEnableClip(bool enable) { m_bEnableClip = enable; }
    bool isEnableClip() const { return m_bEnableClip; }

    // The clip rectangle in the owner's node space, points.
    void setClipPosition(const engine::Point& position) { m_tClipRect.origin = position; }
    void setClipContentSize(const engine::Size& size) { m_tClipRect.size = size; }
    // The same in pixels (divided by the content scale factor).
    void setClipPositionInPixels(const engine::Point& position);
    void setClipContentSizeInPixels(const engine::Size& size);
    const engine::Rect& getClipRect() const { return m_tClipRect; }
    const engine::Size& getClipSize() const { return m_tClipRect.size; }
    engine::Rect getClipRectInPixels() const;
    // The clip rectangle in world space as of the last draw.
    const engine::Rect& getClipWorldRect() const { return m_tWorldRect; }

    // Recomputes the world rectangle from the owner's two transformed corners.
    // The flag has no effect.
    void updateRect(engine::Node* node, bool flag);
    // Begins clipped drawing of the owner (nothing while clipping is off).
    void visitBefore(engine::Node* node, bool flag);
    // Ends it, acting on the decision visitBefore took for this visit.
    void visitAfter();
    void debugDraw() {}

  private:
    bool m_bEnableClip = true;
    engine::Rect m_tClipRect;
    engine::Rect m_tWorldRect;
    bool m_bPushed = false;  // visitBefore pushed a rectangle that visitAfter pops
};

// Culling against the clip box in force (the top of the clip stack, not empty): a clipping
// node's visit hands keep to Node::visitKeeping to leave out each child that could draw
// nothing inside the box.
class qorUiClipCull {
  public:
    // For the children of a node with this world transform.
    explicit qorUiClipCull(const engine::AffineTransform& ownerToWorld);
    // visitKeeping's filter; the context is a qorUiClipCull.
    static bool keep(const engine::Node* child, const void* context);
    // Whether the node or anything under it may draw inside the box: false only when every
    // visible node of the subtree tells the box it draws (or a clip keeps the rest out) and
    // none of those boxes meets it, or when the subtree's kept box covers no pixel centre of it.
    // A subtree whose kept box lies wholly inside is kept without its walk: something under it
    // draws there, unless a clip of its own keeps all of that out or it lies in the half pixel
    // around the box (which then costs a visit and draws no pixel).
    bool mayDrawInside(const engine::Node* node, const engine::AffineTransform& parentToWorld) const;

  private:
    // Whether a world box covers a pixel centre of the scissor box.
    bool meets(const engine::Rect& world) const;
    // Whether a box made through more steps, given room for their rounding, may cover a pixel
    // centre of the scissor box: when it cannot, nothing inside it draws a pixel there (a page
    // that only reaches the clip's edge is left out without a walk).
    bool mayCoverPixel(const engine::Rect& world) const;
    // Whether a box lies inside the scissor box, to within half a pixel.
    bool liesInside(const engine::Rect& world) const;

    engine::AffineTransform m_tOwnerToWorld;
    float m_fScaleX = 1;
    float m_fScaleY = 1;
    // The scissor box in force in frame pixels, as the surface sets it.
    float m_fLeft = 0;
    float m_fRight = 0;
    float m_fBottom = 0;
    float m_fTop = 0;
};

// A plain container whose visit leaves out the children that could draw nothing inside the
// clip in force (with no clip in force, every child is visited).
class qorUiCullNode : public engine::Node {
  public:
    static qorUiCullNode* create();
    void visit() override;
};
