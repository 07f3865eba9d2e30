// The scene-graph node: children sorted by (z, arrival), a to-parent
// transform, enter/exit, drawing through visit()/draw(), and shorthands for
// the scheduler and the action manager.
#pragma once

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Action;
class ShaderProgram;
class Tintable;
class Touch;

class Node : public Object {
  public:
    static constexpr unsigned int kRepeatForever = UINT_MAX;
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // --- children --------------------------------------------------------
    // Retains the child and keeps the children sorted by (z, arrival). A child
    // that already has a parent (or null, this node or an ancestor) is refused. A
    // child added to a running node enters inside the call.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // onExit (if running), cleanup() if asked, detach, release.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    // Moves the child to its new z and renews its arrival, so it sorts after
    // every other child of that z.
    virtual void reorderChild(Node* child, int zOrder);
    // Many reorderChild calls at once, in the order given (so arrivals are renewed in that
    // order), with one sort of the children: for a layer that sorts its units every frame.
    void reorderChildren(const std::vector<std::pair<Node*, int>>& zOrders);
    // The children are always sorted; kept for callers that ask.
    virtual void sortAllChildren() {}

    // Direct children only, first in order, null when absent.
    Node* getChildByTag(int tag) const;
    // In draw order; empty when childless. Walks that may change the children
    // should iterate a copy.
    const std::vector<Node*>& getChildren() const { return m_vChildren; }
    unsigned int getChildrenCount() const { return static_cast<unsigned int>(m_vChildren.size()); }
    Node* getParent() const { return m_pParent; }
    // Sets the parent pointer only (no retain, no enter); for owners that visit a node themselves.
    virtual void setParent(Node* parent);
    // The colour side mixed into this node, or null for a plain node. A node
    // class that mixes in Tintable answers this and Tintable::asNode with itself.
    virtual const Tintable* asTintable() const { return nullptr; }

    virtual void setZOrder(int zOrder);
    int getZOrder() const { return m_nZOrder; }
    uint64_t getOrderOfArrival() const { return m_uArrival; }

    virtual void setTag(int tag) { m_nTag = tag; }
    int getTag() const { return m_nTag; }
    void setUserData(void* data) { m_pUserData = data; }
    void* getUserData() const { return m_pUserData; }
    // Retains the new object and releases the old one.
    void setUserObject(Object* object);
    Object* getUserObject() const { return m_pUserObject; }

    // --- stage ------------------------------------------------------------
    // Marks running, resumes own schedules and actions, enters children in order.
    virtual void onEnter();
    // Pauses own schedules and actions, clears running, exits children.
    virtual void onExit();
    // Stops the actions and schedules of this node and its whole subtree.
    virtual void cleanup();
    bool isRunning() const { return m_bRunning; }

    // --- transform --------------------------------------------------------
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_tPosition; }
    virtual void setPositionX(float x);
    virtual void setPositionY(float y);
    float getPositionX() const { return m_tPosition.x; }
    float getPositionY() const { return m_tPosition.y; }
    // A fraction of the content size.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_tAnchorPoint; }
    Point getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_tContentSize; }
    // Sets both axes; getScale() reads the x scale.
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return m_fScaleX; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_fRotation; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_bVisible; }
    // On: the lower-left corner of the content sits at the position while scale
    // and rotation still pivot on the anchor. Off: the anchor sits at the position.
    virtual void setPlacedByCorner(bool byCorner);
    bool isPlacedByCorner() const { return m_bPlacedByCorner; }

    bool isTransformDirty() const { return m_bTransformDirty; }
    void setTransformDirty(bool dirty) { m_bTransformDirty = dirty; }

    // T(pos + (corner ? anchorPts : 0)) · R(−rotation) · S(sx, sy) · T(−anchorPts); kept until
    // one of its terms is set again.
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().invert(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().invert(); }
    // The content rectangle through the to-parent transform, as its enclosing box.
    Rect boundingBox() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;

    // --- drawing ------------------------------------------------------------
    // Invisible: nothing. Else push the to-parent transform, visit children with
    // z < 0, draw(), children with z >= 0, pop.
    virtual void visit();
    virtual void draw() {}
    // The box, in the node's own space, that its own draw() covers (its children aside); empty
    // here, as draw() draws nothing. A class that draws tells its box, or answers false when its
    // drawing has none it can tell: culling then never leaves it out, nor anything holding it.
    virtual bool getDrawnBox(Rect* box) const;
    // The box, in the node's own space, outside which nothing under it shows (a clip in force);
    // false when it does not bound its children so.
    virtual bool getChildClipBox(Rect* box) const;
    // The box, in the node's own space, enclosing what it and its visible children (their whole
    // subtrees) draw as getDrawnBox tells it, its own visibility aside; empty when none of them
    // draws, false when one of them cannot tell its box (or keeps none). Kept between calls until
    // something under the node changes; clips are left out, so it may be larger than what shows.
    bool getSubtreeBox(Rect* box) const;
    // Retains the program (owned by the shader subsystem); null clears it.
    void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const { return m_pShaderProgram; }

    // --- actions ------------------------------------------------------------
    // Starts the action at once; it first advances in the next frame. Returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    void stopAllActions();
    unsigned int numberOfRunningActions() const;

    // --- schedules ----------------------------------------------------------
    // Per-frame update(dt), ascending priority.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Timers; made while not running they wait (paused) for onEnter. repeat is
    // the number of firings after the first.
    void schedule(const FloatCallback& selector, float interval = 0, unsigned int repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(const FloatCallback& selector, float delay);
    void unschedule(const FloatCallback& selector);
    void unscheduleAllSelectors();
    // Member shorthands: schedule(&MyLayer::tick, 0.5f).
    template <typename T>
    void schedule(void (T::*fn)(float), float interval = 0, unsigned int repeat = kRepeatForever,
                  float delay = 0) {
        schedule(bindSelf(fn), interval, repeat, delay);
    }
    template <typename T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        scheduleOnce(bindSelf(fn), delay);
    }
    template <typename T>
    void unschedule(void (T::*fn)(float)) {
        unschedule(bindSelf(fn));
    }

    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

  protected:
    // A class whose getDrawnBox answer changes other than through its content size calls this.
    void drawnBoxChanged() { subtreeBoxChanged(); }
    // Whether getDrawnBox's answer may be kept until the class calls drawnBoxChanged: false for one
    // whose box can change where it cannot tell (nothing holding it keeps a subtree box).
    virtual bool keepsDrawnBox() const { return true; }
    // visit(), leaving out for this visit each child for which keep answers false.
    void visitKeeping(bool (*keep)(const Node* child, const void* context), const void* context);

  private:
    template <typename T>
    FloatCallback bindSelf(void (T::*fn)(float)) {
        T* self = dynamic_cast<T*>(this);
        if (!ENGINE_ASSERT(self != nullptr)) return FloatCallback();
        return FloatCallback(self, fn);
    }
    void insertSorted(Node* child);
    static void prefetchDepth(const Node* node, int depth);
    void detachChild(Node* child, size_t index, bool cleanup);
    // The kept subtree boxes of this node and of every node above it are out of date. A node whose
    // box is not kept has none kept above it either, so the walk up ends there.
    void subtreeBoxChanged();
    // The same for the parent: this node's place in it changed.
    void placeChanged() {
        if (m_pParent) m_pParent->subtreeBoxChanged();
    }

    std::vector<Node*> m_vChildren;
    Node* m_pParent = nullptr;
    int m_nZOrder = 0;
    uint64_t m_uArrival = 0;
    int m_nTag = kInvalidTag;
    void* m_pUserData = nullptr;
    Object* m_pUserObject = nullptr;
    ShaderProgram* m_pShaderProgram = nullptr;

    Point m_tPosition;
    Point m_tAnchorPoint;
    Size m_tContentSize;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    float m_fRotation = 0.0f;
    bool m_bVisible = true;
    bool m_bPlacedByCorner = false;
    bool m_bTransformDirty = true;
    bool m_bRunning = false;
    // nodeToParentTransform's answer while m_bToParentKept.
    mutable bool m_bToParentKept = false;
    mutable AffineTransform m_tToParent;
    // getSubtreeBox's answer while m_bSubtreeBoxKept: whole subtrees are kept (a node keeping its
    // box has every node under it keeping theirs).
    mutable bool m_bSubtreeBoxKept = false;
    mutable bool m_bSubtreeBounded = false;
    mutable Rect m_tSubtreeBox;
};

}  // namespace engine
