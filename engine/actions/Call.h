// Calls target->fn(); the target is retained with the action.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"

namespace engine {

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

}  // namespace engine
