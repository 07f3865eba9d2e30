// Base of the eases: wraps an interval action, keeps its duration and reshapes its
// time; every ease maps 1 to exactly 1.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class EaseAction : public IntervalAction {
  public:
    ~EaseAction() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    IntervalAction* getInnerAction() const { return m_pInner; }
    // The eased time for t in [0, 1].
    virtual float ease(float t) const = 0;

  protected:
    bool initWithAction(IntervalAction* action);
    // The create functions' last step: the ease autoreleased, or null (deleted) when init failed.
    template <typename T>
    static T* made(T* ease, bool ok) {
        if (!ok) {
            delete ease;
            return nullptr;
        }
        return autoreleased(ease);
    }

    IntervalAction* m_pInner = nullptr;
};

}  // namespace engine
