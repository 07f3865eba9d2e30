// Calls target->fn(object); target and object are retained with the action.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"

namespace engine {

// An instant action whose callback receives an object chosen at creation, not the node it runs on;
// a clone shares both the target and that object.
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
    // May be null; the callback then receives null.
    Object* m_pObject = nullptr;
};

}  // namespace engine
