// Removes the target from its parent with cleanup.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class RemoveSelf : public InstantAction {
  public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void execute() override;
};

}  // namespace engine
