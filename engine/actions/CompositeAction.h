// Base of the actions made of a list of finite-time actions (sequence,
// spawn): holds and retains the members and copies or reverses the list.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Array;

class CompositeAction : public FiniteTimeAction {
  public:
    ~CompositeAction() override;
    const std::vector<FiniteTimeAction*>& getActions() const { return m_vActions; }

  protected:
    // Retains the members; null ones are skipped.
    void setActions(const std::vector<FiniteTimeAction*>& actions);
    // The array's members; others than finite-time actions are refused.
    static std::vector<FiniteTimeAction*> fromArray(const Array* actions);
    // Autoreleased clones of the members.
    std::vector<FiniteTimeAction*> cloneAll() const;
    // Autoreleased reverses of the members, in member order; members without one are left out.
    std::vector<FiniteTimeAction*> reverseAll() const;

    std::vector<FiniteTimeAction*> m_vActions;
};

}  // namespace engine
