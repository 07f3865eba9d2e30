// Calls target->fn(node) with the node the action runs on; the target is retained.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"

namespace engine {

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

}  // namespace engine
