// Runs its actions together; it lasts as long as the longest. Retains its members.
#pragma once

#include <vector>

#include "engine/actions/CompositeAction.h"

namespace engine {

class Spawn : public CompositeAction {
  public:
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions... rest) {
        return createWithArray(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithArray(const Array* actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

  private:
    bool init(const std::vector<FiniteTimeAction*>& actions);

    std::vector<bool> m_vFinished;
};

}  // namespace engine
