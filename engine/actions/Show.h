// Makes the target visible; the reverse hides it.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Show : public InstantAction {
  public:
    static Show* create();
    Show* clone() const override;
    InstantAction* reverse() const override;
    void execute() override;
};

}  // namespace engine
