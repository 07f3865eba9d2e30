// Runs its actions one after another: the time left when a step ends carries into the
// next within the frame, so following instants run in that frame. Retains its steps.
#pragma once

#include <vector>

#include "engine/actions/CompositeAction.h"

namespace engine {

class Sequence : public CompositeAction {
  public:
    // Null members are skipped.
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return createWithArray(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    // Members that are not finite-time actions are refused.
    static Sequence* createWithArray(const Array* actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    size_t getStepCount() const { return m_vActions.size(); }

  private:
    bool init(const std::vector<FiniteTimeAction*>& actions);

    size_t m_uCurrent = 0;
    bool m_bCurrentStarted = false;
};

}  // namespace engine
