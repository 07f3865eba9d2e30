// The base of the self-running effect nodes: a colour node that runs its own
// actions and, at their end, calls an optional callback and removes itself.
#pragma once

#include <type_traits>

#include "engine/scene/TintNode.h"

// Member functions of a callback target, without and with an object argument.
typedef void (engine::Object::*SEL_SpeActionFunc)();
typedef void (engine::Object::*SEL_SpeActionObjFunc)(engine::Object*);

template <typename T>
SEL_SpeActionFunc speaction_selector(void (T::*fn)()) {
    static_assert(std::is_base_of<engine::Object, T>::value, "callback targets are engine objects");
    return static_cast<SEL_SpeActionFunc>(fn);
}

template <typename T>
SEL_SpeActionObjFunc speaction_objselector(void (T::*fn)(engine::Object*)) {
    static_assert(std::is_base_of<engine::Object, T>::value, "callback targets are engine objects");
    return static_cast<SEL_SpeActionObjFunc>(fn);
}

class qorSpeAction : public engine::TintNode {
  public:
    ~qorSpeAction() override;
    // Calls the end callback when one is set, then leaves the parent with clean-up.
    // Every effect's own action sequence ends with a call of it.
    virtual void onActionEnd();
    // Lets go of the end target with the actions that would have called it.
    void cleanup() override;

    // The end target is retained until it has been called or the node's
    // actions are cleaned up, so that it outlives the flight.
    void setEndCallBack(engine::Object* target, SEL_SpeActionFunc callback);
    engine::Object* getEndTarget() const { return m_pEndTarget; }

  protected:
    engine::Object* m_pEndTarget = nullptr;  // retained
    SEL_SpeActionFunc m_pEndFunc = nullptr;
};
