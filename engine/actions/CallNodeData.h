// Calls target->fn(node, data); the target is retained.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"

namespace engine {

// An instant action that hands its callback the node it runs on plus an untyped pointer. The typed
// create wraps object and member function into a NodeDataCallback and forwards to the other one.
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
    // Not owned; may be null.
    void* m_pData = nullptr;
};

}  // namespace engine
