/*
 * Implements actions that do their whole work in one execute call: changing a node's visibility,
 * position or parent, or invoking a callback. Each create fills in the action and passes it
 * through finish, and clone goes back through create with the stored values. The callback actions
 * hold a reference on the callback's target from create until their destructor. While executing
 * they take a further reference and work from a local copy of the callback.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Shared last step of the create functions: the action is returned already autoreleased.
template <typename T>
T* finish(T* action) {
    action->autorelease();
    return action;
}

// Accepts null, so a callback without a target object needs no special case.
void retainTarget(Object* target) {
    if (target) target->retain();
}

void releaseTarget(Object* target) {
    if (target) target->release();
}
}  // namespace

Show* Show::create() { return finish(new Show()); }
Show* Show::clone() const { return create(); }
InstantAction* Show::reverse() const { return Hide::create(); }
void Show::execute() { m_pTarget->setVisible(true); }

Hide* Hide::create() { return finish(new Hide()); }
Hide* Hide::clone() const { return create(); }
InstantAction* Hide::reverse() const { return Show::create(); }
void Hide::execute() { m_pTarget->setVisible(false); }

Place* Place::create(const Point& position) {
    Place* a = new Place();
    a->m_tPosition = position;
    return finish(a);
}
Place* Place::clone() const { return create(m_tPosition); }
void Place::execute() { m_pTarget->setPosition(m_tPosition); }

RemoveSelf* RemoveSelf::create() { return finish(new RemoveSelf()); }
RemoveSelf* RemoveSelf::clone() const { return create(); }
// Nothing of the action is touched after this call, which may drop references to the node.
void RemoveSelf::execute() { m_pTarget->removeFromParentAndCleanup(true); }

Call* Call::create(const VoidCallback& callback) {
    Call* a = new Call();
    a->m_callback = callback;
    // Balanced by the destructor; a clone goes through create and so takes its own reference.
    retainTarget(callback.target());
    return finish(a);
}
Call::~Call() { releaseTarget(m_callback.target()); }
Call* Call::clone() const { return create(m_callback); }
void Call::execute() {
    // Held for the call: the target may drop its last other reference inside it.
    Object* target = m_callback.target();
    retainTarget(target);
    // The copy keeps the callback usable even if the call leads to this action being destroyed.
    VoidCallback callback = m_callback;
    callback();
    releaseTarget(target);
}

CallNode* CallNode::create(const NodeCallback& callback) {
    CallNode* a = new CallNode();
    a->m_callback = callback;
    retainTarget(callback.target());
    return finish(a);
}
CallNode::~CallNode() { releaseTarget(m_callback.target()); }
CallNode* CallNode::clone() const { return create(m_callback); }
void CallNode::execute() {
    Object* target = m_callback.target();
    retainTarget(target);
    NodeCallback callback = m_callback;
    // The node is passed without an extra reference, unlike the callback's target.
    callback(m_pTarget);
    releaseTarget(target);
}

CallNodeData* CallNodeData::create(const NodeDataCallback& callback, void* data) {
    CallNodeData* a = new CallNodeData();
    a->m_callback = callback;
    // The data pointer is only stored, never retained or freed, so it must stay valid while this
    // action or a clone can still run.
    a->m_pData = data;
    retainTarget(callback.target());
    return finish(a);
}
CallNodeData::~CallNodeData() { releaseTarget(m_callback.target()); }
CallNodeData* CallNodeData::clone() const { return create(m_callback, m_pData); }
void CallNodeData::execute() {
    Object* target = m_callback.target();
    retainTarget(target);
    NodeDataCallback callback = m_callback;
    callback(m_pTarget, m_pData);
    releaseTarget(target);
}

CallObject* CallObject::create(const ObjectCallback& callback, Object* object) {
    CallObject* a = new CallObject();
    a->m_callback = callback;
    a->m_pObject = object;
    retainTarget(callback.target());
    // Counted separately from the target, so the same object in both roles is retained twice and
    // released twice.
    retainTarget(object);
    return finish(a);
}
CallObject::~CallObject() {
    releaseTarget(m_callback.target());
    releaseTarget(m_pObject);
}
CallObject* CallObject::clone() const { return create(m_callback, m_pObject); }
void CallObject::execute() {
    Object* target = m_callback.target();
    // Copied to a local because the releases after the call must not read members of an action
    // that may be gone.
    Object* object = m_pObject;
    retainTarget(target);
    retainTarget(object);
    ObjectCallback callback = m_callback;
    callback(object);
    releaseTarget(object);
    releaseTarget(target);
}

}  // namespace engine
