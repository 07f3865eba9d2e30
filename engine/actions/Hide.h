// Hides the target; the reverse shows it.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Hide : public InstantAction {
  public:
    static Hide* create();
    Hide* clone() const override;
    InstantAction* reverse() const override;
    void execute() override;
};

}  // namespace engine
