// Actions that execute once, in their first step: show, hide, place, remove
// the target, and the calls. Call actions retain their target and object.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Show : public InstantAction {
public:
    static Show* create();
    Show* clone() const override;
    InstantAction* reverse() const override;
    void execute() override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    Hide* clone() const override;
    InstantAction* reverse() const override;
    void execute() override;
};

class Place : public InstantAction {
public:
    static Place* create(const Point& position);
    Place* clone() const override;
    void execute() override;

private:
    Point m_tPosition;
};

// Removes the target from its parent with cleanup.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void execute() override;
};

// Calls target->fn().
class Call : public InstantAction {
public:
    static Call* create(const VoidCallback& callback);
    template <typename T, typename C>
    static Call* create(T* target, void (C::*fn)()) {
        return create(VoidCallback(target, fn));
    }
    ~Call() override;
    Call* clone() const override;
    void execute() override;

private:
    VoidCallback m_callback;
};

// Calls target->fn(node), the node the action runs on.
class CallNode : public InstantAction {
public:
    static CallNode* create(const NodeCallback& callback);
    template <typename T, typename C>
    static CallNode* create(T* target, void (C::*fn)(Node*)) {
        return create(NodeCallback(target, fn));
    }
    ~CallNode() override;
    CallNode* clone() const override;
    void execute() override;

private:
    NodeCallback m_callback;
};

// Calls target->fn(node, data).
class CallNodeData : public InstantAction {
public:
    static CallNodeData* create(const NodeDataCallback& callback, void* data);
    template <typename T, typename C>
    static CallNodeData* create(T* target, void (C::*fn)(Node*, void*), void* data) {
        return create(NodeDataCallback(target, fn), data);
    }
    ~CallNodeData() override;
    CallNodeData* clone() const override;
    void execute() override;

private:
    NodeDataCallback m_callback;
    void* m_pData = nullptr;
};

// Calls target->fn(object); the object is retained with the action.
class CallObject : public InstantAction {
public:
    static CallObject* create(const ObjectCallback& callback, Object* object);
    template <typename T, typename C>
    static CallObject* create(T* target, void (C::*fn)(Object*), Object* object) {
        return create(ObjectCallback(target, fn), object);
    }
    ~CallObject() override;
    CallObject* clone() const override;
    void execute() override;

private:
    ObjectCallback m_callback;
    Object* m_pObject = nullptr;
};

}  // namespace engine
