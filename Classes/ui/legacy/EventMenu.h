// The event button of the older heads-up design; a tap only writes a log line.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Object;
}

class EventMenu : public engine::Layer {
  public:
    // Null when the button or its menu cannot be made.
    static EventMenu* create();
    bool init() override;
    void menuEventCallback(engine::Object* sender);
    void update(float /*dt*/) override {}

    EventMenu() = default;

  private:
};
