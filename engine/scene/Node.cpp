/*
 * Keeps a tree of retained children sorted for drawing, and passes enter, exit, cleanup and
 * drawing down it. Hooks may change the tree during a walk, so the stage walks go over a retained
 * copy, while drawing reads the list afresh for each child. Setters drop two kept results, the
 * node's own to-parent transform and the subtree boxes of the nodes above, which are rebuilt when
 * next asked for. Drawing pushes each node's transform on the shared MatrixStack and pops it
 * afterwards. Actions and schedules live in the Director's managers with this node as their
 * target.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Tintable.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/touch/Touch.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
// Shared by all parents; only the order of the numbers matters, so gaps between the children of
// one parent do no harm.
uint64_t g_arrivalCounter = 0;

uint64_t nextArrival() {
    return ++g_arrivalCounter;
}

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}

// A retained snapshot of the children, so hooks may change the real list.
class ChildrenCopy {
  public:
    explicit ChildrenCopy(const std::vector<Node*>& children) : m_vNodes(children) {
        // The references keep a child alive through the loop even when a hook removes it, but it
        // may no longer belong to the parent, so loops that care check m_pParent.
        for (Node* n : m_vNodes) n->retain();
    }
    ~ChildrenCopy() {
        for (Node* n : m_vNodes) n->release();
    }
    const std::vector<Node*>& nodes() const { return m_vNodes; }

  private:
    std::vector<Node*> m_vNodes;
};
}  // namespace

Node* Node::create() {
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

Node::Node() = default;

// Children held elsewhere outlive this node, so their parent pointer is cleared before the
// release. No onExit or cleanup is passed to them from here.
Node::~Node() {
    for (Node* child : m_vChildren) {
        child->m_pParent = nullptr;
        Tintable::tintChanged();
        child->release();
    }
    m_vChildren.clear();
    if (m_pUserObject) m_pUserObject->release();
    if (m_pShaderProgram) m_pShaderProgram->release();
}

bool Node::init() {
    return true;
}

// --- children ---------------------------------------------------------------

void Node::insertSorted(Node* child) {
    // The child's arrival is the newest, so it goes after every child of the same z.
    auto pos = std::upper_bound(m_vChildren.begin(), m_vChildren.end(), child->m_nZOrder,
                                [](int z, const Node* n) { return z < n->m_nZOrder; });
    m_vChildren.insert(pos, child);
}

// Null is checked before the child's own z and tag are read. The shorter forms end in the virtual
// three-argument one, so a class that overrides that one sees these adds too.
void Node::addChild(Node* child) {
    if (!ENGINE_ASSERT(child != nullptr)) return;
    addChild(child, child->m_nZOrder, child->m_nTag);
}

void Node::addChild(Node* child, int zOrder) {
    if (!ENGINE_ASSERT(child != nullptr)) return;
    addChild(child, zOrder, child->m_nTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!ENGINE_ASSERT(child != nullptr)) return;
    if (!ENGINE_ASSERT(child->m_pParent == nullptr)) return;
    // Neither this node nor one of its ancestors: the tree would become a loop.
    for (const Node* n = this; n != nullptr; n = n->m_pParent) {
        if (!ENGINE_ASSERT(n != child)) return;
    }
    // The child is fully linked, sorted in and counted in the boxes before it enters, so its
    // onEnter can use its parent and siblings.
    child->retain();
    child->m_nZOrder = zOrder;
    child->m_nTag = tag;
    child->m_uArrival = nextArrival();
    child->m_pParent = this;
    Tintable::tintChanged();
    insertSorted(child);
    subtreeBoxChanged();
    if (m_bRunning) child->onEnter();
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Held for the hooks: the parent's reference goes at the end.
    child->retain();
    // The hooks run while the child is still linked, so they can reach the parent.
    if (child->m_bRunning) child->onExit();
    // Without cleanup, what onExit paused stays with the managers and resumes when the child
    // enters again.
    if (cleanup) child->cleanup();
    // The hooks may have moved the child: find it again.
    auto it = std::find(m_vChildren.begin(), m_vChildren.end(), child);
    if (index < m_vChildren.size() && m_vChildren[index] == child) it = m_vChildren.begin() + index;
    // If a hook has already removed the child, the parent's reference went with it; only the one
    // taken above is then left to give back.
    if (it != m_vChildren.end()) {
        m_vChildren.erase(it);
        subtreeBoxChanged();
        child->m_pParent = nullptr;
        Tintable::tintChanged();
        child->release();
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_vChildren.begin(), m_vChildren.end(), child);
    if (it == m_vChildren.end()) return;
    detachChild(child, static_cast<size_t>(it - m_vChildren.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Hooks may detach siblings, which the parent check then skips. A child that a hook adds is
    // not in the copy and stays.
    ChildrenCopy copy(m_vChildren);
    for (Node* child : copy.nodes()) {
        if (child->m_pParent == this) removeChild(child, cleanup);
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!ENGINE_ASSERT(child != nullptr)) return;
    auto it = std::find(m_vChildren.begin(), m_vChildren.end(), child);
    if (!ENGINE_ASSERT(it != m_vChildren.end())) return;
    // The pointer leaves the list and comes back in the same call, so the reference count is
    // untouched. With A and B both at z 0, reorderChild(A, 0) gives B, A. The subtree box does not
    // depend on order and stays kept.
    m_vChildren.erase(it);
    child->m_nZOrder = zOrder;
    child->m_uArrival = nextArrival();
    insertSorted(child);
}

void Node::reorderChildren(const std::vector<std::pair<Node*, int>>& zOrders) {
    bool moved = false;
    for (const auto& entry : zOrders) {
        Node* child = entry.first;
        if (!ENGINE_ASSERT(child != nullptr && child->m_pParent == this)) continue;
        // Only the keys change in this loop, so the list may be out of order until the sort below.
        // A child listed twice ends with its last z and newest arrival.
        child->m_nZOrder = entry.second;
        child->m_uArrival = nextArrival();
        moved = true;
    }
    if (!moved) return;
    // The keys are sorted side by side, not through each child's memory; a layer that sorts its
    // units every frame mostly finds them in order already.
    struct Key {
        int z;
        uint64_t arrival;
        Node* node;
        bool operator<(const Key& other) const {
            return z != other.z ? z < other.z : arrival < other.arrival;
        }
    };
    // Static so that its memory is reused from call to call. No hook runs while it is in use, so
    // calls do not nest.
    static std::vector<Key> keys;
    keys.clear();
    keys.reserve(m_vChildren.size());
    for (Node* child : m_vChildren) keys.push_back(Key{child->m_nZOrder, child->m_uArrival, child});
    if (std::is_sorted(keys.begin(), keys.end())) return;
    // Arrivals are unique, so no two keys are equal and the result is fully determined. Listing B
    // then A at one z gives B the smaller arrival, hence B, A.
    std::sort(keys.begin(), keys.end());
    for (size_t k = 0; k < keys.size(); ++k) m_vChildren[k] = keys[k].node;
}

void Node::setParent(Node* parent) {
    // Called on both sides of the change: first for the old parent, which loses this node's place,
    // then for the new one.
    placeChanged();
    m_pParent = parent;
    Tintable::tintChanged();
    placeChanged();
}

void Node::setZOrder(int zOrder) {
    if (m_pParent) {
        // A node with a parent goes through it, as writing m_nZOrder alone would leave the
        // parent's list unsorted.
        m_pParent->reorderChild(this, zOrder);
    } else {
        m_nZOrder = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_vChildren) {
        if (child->m_nTag == tag) return child;
    }
    return nullptr;
}

void Node::setUserObject(Object* object) {
    if (object == m_pUserObject) return;
    // Retained before the old one is released, in case the old object held the last other
    // reference to the new one. The member is also switched first, so code run by the release sees
    // the new object.
    if (object) object->retain();
    Object* old = m_pUserObject;
    m_pUserObject = object;
    if (old) old->release();
}

// --- stage ------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter: a child that a hook adds now enters inside addChild, and the
    // loop skips whatever is already running.
    m_bRunning = true;
    resumeSchedulerAndActions();
    ChildrenCopy copy(m_vChildren);
    for (Node* child : copy.nodes()) {
        if (child->m_pParent == this && !child->m_bRunning) child->onEnter();
    }
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their hooks does not enter a
    // node that is leaving.
    m_bRunning = false;
    ChildrenCopy copy(m_vChildren);
    for (Node* child : copy.nodes()) {
        if (child->m_pParent == this && child->m_bRunning) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    ChildrenCopy copy(m_vChildren);
    for (Node* child : copy.nodes()) child->cleanup();
}

// --- transform --------------------------------------------------------------

void Node::setPosition(const Point& position) {
    // Setting the same value again keeps the transform and the parent's box; the dirty flag is
    // raised either way. Only the parent's box is dropped, because this node's own box is in its
    // own space and does not move.
    if (position != m_tPosition) {
        placeChanged();
        m_bToParentKept = false;
    }
    m_tPosition = position;
    m_bTransformDirty = true;
}

void Node::setPositionX(float x) {
    setPosition(Point(x, m_tPosition.y));
}

void Node::setPositionY(float y) {
    setPosition(Point(m_tPosition.x, y));
}

void Node::setAnchorPoint(const Point& anchor) {
    if (anchor != m_tAnchorPoint) {
        placeChanged();
        m_bToParentKept = false;
    }
    m_tAnchorPoint = anchor;
    m_bTransformDirty = true;
}

Point Node::getAnchorPointInPoints() const {
    return Point(m_tAnchorPoint.x * m_tContentSize.width, m_tAnchorPoint.y * m_tContentSize.height);
}

void Node::setContentSize(const Size& size) {
    // Its place in the parent (the anchor) and the box of a class that draws its content size.
    if (size != m_tContentSize) {
        // Drops this node's own box as well as those above, unlike the setters that only move the
        // node.
        subtreeBoxChanged();
        m_bToParentKept = false;
    }
    m_tContentSize = size;
    m_bTransformDirty = true;
}

void Node::setScale(float scale) {
    // Both axes are compared, since they may differ: with x 1 and y 2, setScale(1) still changes
    // y.
    if (scale != m_fScaleX || scale != m_fScaleY) {
        placeChanged();
        m_bToParentKept = false;
    }
    m_fScaleX = scale;
    m_fScaleY = scale;
    m_bTransformDirty = true;
}

void Node::setScaleX(float scaleX) {
    if (scaleX != m_fScaleX) {
        placeChanged();
        m_bToParentKept = false;
    }
    m_fScaleX = scaleX;
    m_bTransformDirty = true;
}

void Node::setScaleY(float scaleY) {
    if (scaleY != m_fScaleY) {
        placeChanged();
        m_bToParentKept = false;
    }
    m_fScaleY = scaleY;
    m_bTransformDirty = true;
}

void Node::setRotation(float degrees) {
    if (degrees != m_fRotation) {
        placeChanged();
        m_bToParentKept = false;
    }
    m_fRotation = degrees;
    m_bTransformDirty = true;
}

void Node::setVisible(bool visible) {
    // A parent's box leaves hidden children out, so it changes here, while the to-parent transform
    // does not depend on visibility and stays kept.
    if (visible != m_bVisible) placeChanged();
    m_bVisible = visible;
    m_bTransformDirty = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    if (byCorner != m_bPlacedByCorner) {
        placeChanged();
        m_bToParentKept = false;
    }
    m_bPlacedByCorner = byCorner;
    m_bTransformDirty = true;
}

// The reference is to the kept member, so what it shows changes when a setter is followed by
// another call. Copy it to hold on to a value.
const AffineTransform& Node::nodeToParentTransform() const {
    if (m_bToParentKept) return m_tToParent;
    const Point anchor = getAnchorPointInPoints();
    // By corner, position (10, 20) with an anchor at (50, 25) points puts the pivot at (60, 45);
    // unscaled and unrotated, the offset is then 60 - 50 = 10 and 45 - 25 = 20, the position
    // again.
    const Point origin = m_bPlacedByCorner ? m_tPosition + anchor : m_tPosition;
    // T(origin) · R(−rotation) · S(sx, sy) · T(−anchor), multiplied out.
    float c = 1.0f, s = 0.0f;
    if (m_fRotation != 0.0f) {
        // Negated because positive degrees turn clockwise. At 90 degrees and scale 1, c is 0 and s
        // is -1, so a = 0, b = -1, cc = 1, d = 0. With the anchor at (50, 25) points and the
        // origin at (10, 20), the offset is (-15, 70), which takes the anchor back to (10, 20).
        const float radians = -m_fRotation * kPi / 180.0f;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    const float a = c * m_fScaleX, b = s * m_fScaleX, cc = -s * m_fScaleY, d = c * m_fScaleY;
    m_tToParent = AffineTransform(a, b, cc, d, origin.x - a * anchor.x - cc * anchor.y,
                                  origin.y - b * anchor.x - d * anchor.y);
    m_bToParentKept = true;
    return m_tToParent;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point goes through the nearest parent first
    // and the root last.
    for (const Node* p = m_pParent; p != nullptr; p = p->m_pParent)
        t = p->nodeToParentTransform().multiply(t);
    return t;
}

bool Node::getDrawnBox(Rect* box) const {
    *box = Rect();
    return true;
}

bool Node::getChildClipBox(Rect* box) const {
    (void)box;
    return false;
}

void Node::subtreeBoxChanged() {
    // Stopping at the first box not kept makes a run of setters cheap: the first one walks up, the
    // next ones end at once until a box is asked for again.
    for (Node* n = this; n != nullptr && n->m_bSubtreeBoxKept; n = n->m_pParent) n->m_bSubtreeBoxKept = false;
}

namespace {

// The union of boxes, kept as its edges; a box that draws nothing (or holds NaN) adds nothing.
struct BoxUnion {
    bool any = false;
    float left = 0, right = 0, bottom = 0, top = 0;

    void add(const Rect& r) {
        if (r.size.width == 0 || r.size.height == 0) return;
        const float x0 = std::min(r.getMinX(), r.getMaxX()), x1 = std::max(r.getMinX(), r.getMaxX());
        const float y0 = std::min(r.getMinY(), r.getMaxY()), y1 = std::max(r.getMinY(), r.getMaxY());
        if (std::isnan(x0) || std::isnan(x1) || std::isnan(y0) || std::isnan(y1)) return;
        // The first box sets the edges outright; joining it to the zero defaults would pull the
        // origin in. Boxes spanning x 10 to 20 and 15 to 30 give 10 to 30, not 0 to 30.
        if (!any) {
            left = x0, right = x1, bottom = y0, top = y1;
            any = true;
            return;
        }
        left = std::min(left, x0), right = std::max(right, x1);
        bottom = std::min(bottom, y0), top = std::max(top, y1);
    }
    Rect box() const { return any ? Rect(left, bottom, right - left, top - bottom) : Rect(); }
};

}  // namespace

// An answer of false is kept like a box is. Once one visible part is unbounded the union is given
// up, yet the loop goes on for the sake of the children's own boxes.
bool Node::getSubtreeBox(Rect* box) const {
    if (!m_bSubtreeBoxKept) {
        bool bounded = keepsDrawnBox();
        BoxUnion all;
        Rect own;
        if (bounded && getDrawnBox(&own)) {
            all.add(own);
        } else {
            bounded = false;
        }
        // Every child's box is made, a hidden one's too, so that each node under a kept one keeps its own.
        for (const Node* child : m_vChildren) {
            Rect inner;
            const bool innerBounded = child->getSubtreeBox(&inner);
            // Tested after the child's box is made: subtreeBoxChanged stops at a node without a
            // kept box, so a hidden child without one would hide later changes under it from this
            // node.
            if (!child->m_bVisible) continue;
            if (!innerBounded) {
                bounded = false;
            } else if (bounded && inner.size.width != 0 && inner.size.height != 0) {
                // The child's box is in the child's space and is brought into this node's before
                // joining.
                all.add(child->nodeToParentTransform().apply(inner));
            }
        }
        m_bSubtreeBounded = bounded;
        m_tSubtreeBox = bounded ? all.box() : Rect();
        m_bSubtreeBoxKept = true;
    }
    *box = m_tSubtreeBox;
    return m_bSubtreeBounded;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, m_tContentSize.width, m_tContentSize.height));
}

// The chain up to the root is multiplied and inverted at each call; for many points, take
// worldToNodeTransform() once.
Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    if (!ENGINE_ASSERT(touch != nullptr)) return Point();
    return convertToNodeSpace(touch->getLocation());
}

// --- drawing ----------------------------------------------------------------

void Node::visit() {
    visitKeeping(nullptr, nullptr);
}

namespace {

// The lines of a node that its visit and its draw read first.
inline void prefetchNode(const Node* node) {
    const char* p = reinterpret_cast<const char*>(node);
    // Covers 6 lines of 64 bytes, 384 bytes from the node's start. A prefetch is only a hint and
    // does not fault past the end of an object.
    for (int line = 0; line < 6; ++line) __builtin_prefetch(p + 64 * line);
}

// A visit of many children waits mostly on memory: each child's subtree, a chain of pointers from
// node to children to their nodes, is fetched one step a child ahead, the nearer children a step
// deeper. kStages steps reach the children of a unit's grandchildren; each step reads only what
// the one before fetched.
constexpr int kStages = 7;
// With fewer children than this, a visit relies on the fetch of the first kFanOut nodes alone.
constexpr size_t kManyChildren = 16;
// The first children of a node that the steps go into.
constexpr size_t kFanOut = 8;

}  // namespace

// Fetches what lies `depth` steps under the node: 0 the node itself, 1 its children list, 2 its
// children, 3 their lists, and so on.
void Node::prefetchDepth(const Node* node, int depth) {
    if (depth == 0) {
        prefetchNode(node);
        return;
    }
    const std::vector<Node*>& kids = node->m_vChildren;
    if (depth == 1) {
        __builtin_prefetch(kids.data());
        return;
    }
    // Going down one generation uses two steps, the list and then the nodes, hence depth - 2.
    // Depth 6 goes 6, 4, 2, 0 and reaches at most 8 * 8 * 8 = 512 nodes.
    const size_t n = std::min(kids.size(), kFanOut);
    for (size_t k = 0; k < n; ++k) prefetchDepth(kids[k], depth - 2);
}

void Node::visitKeeping(bool (*keep)(const Node* child, const void* context), const void* context) {
    // Returns before the push, so the push and the pop below stay paired.
    if (!m_bVisible) return;
    MatrixStack& stack = MatrixStack::getInstance();
    stack.pushMultiplied(nodeToParentTransform());
    // Written only when it changes: a node left as it was keeps its memory clean.
    if (m_bTransformDirty) m_bTransformDirty = false;
    for (size_t k = 0; k < m_vChildren.size() && k < kFanOut; ++k) prefetchNode(m_vChildren[k]);
    // A child's visit may change the children: they are read afresh for each.
    auto visitChild = [&](size_t at) {
        Node* const* kids = m_vChildren.data();
        const size_t count = m_vChildren.size();
        if (count >= kManyChildren) {
            for (int depth = 0; depth < kStages; ++depth) {
                // At child 10, child 17 gets depth 0 and child 11 gets depth 6. Seen from child
                // 17, the depths 0 to 6 come while children 10 to 16 are visited, in time for its
                // own turn.
                const size_t ahead = at + kStages - depth;
                if (ahead < count) prefetchDepth(kids[ahead], depth);
            }
        }
        // A child refused by keep is left out with its whole subtree; a null keep visits every
        // child.
        if (keep == nullptr || keep(kids[at], context)) kids[at]->visit();
    };
    // Sorted by z, so the negative ones come first.
    size_t i = 0;
    for (; i < m_vChildren.size() && m_vChildren[i]->m_nZOrder < 0; ++i) visitChild(i);
    draw();
    // Goes on from the same index, so draw() falls between the negative children and the rest.
    for (; i < m_vChildren.size(); ++i) visitChild(i);
    stack.pop();
}

void Node::setShaderProgram(ShaderProgram* program) {
    if (program == m_pShaderProgram) return;
    if (program) program->retain();
    ShaderProgram* old = m_pShaderProgram;
    m_pShaderProgram = program;
    if (old) old->release();
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!ENGINE_ASSERT(action != nullptr)) return nullptr;
    // The last argument starts the action paused while the node is not running; onEnter resumes
    // it.
    actionManager()->addAction(action, this, !m_bRunning);
    return action;
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    // The cast only fits the manager's parameter type.
    return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

unsigned int Node::numberOfRunningActions() const {
    return actionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- schedules --------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleEveryFrame(this, priority, !m_bRunning);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleEveryFrame(this);
}

void Node::schedule(const FloatCallback& selector, float interval, unsigned int repeat, float delay) {
    // Pausing, resuming and cleanup go by target, here this node; a callback bound to another
    // object would escape them.
    if (!ENGINE_ASSERT(selector.target() == this)) return;
    scheduler()->schedule(selector, interval, repeat, delay, !m_bRunning);
}

void Node::scheduleOnce(const FloatCallback& selector, float delay) {
    // Repeat counts the firings after the first, so 0 means one firing, after the delay.
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(const FloatCallback& selector) {
    scheduler()->unschedule(selector);
}

void Node::unscheduleAllSelectors() {
    scheduler()->unscheduleAll(this);
}

// Called by onExit, and undone by resumeSchedulerAndActions in onEnter; nothing is removed, so
// timers and actions carry on afterwards.
void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

}  // namespace engine
