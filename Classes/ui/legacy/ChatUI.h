// The chat button of the older heads-up design. Its screen name opens nothing.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Object;
}

class ChatUI : public engine::Layer {
  public:
    static constexpr const char* kChatScreen = "Layer_Chat";

    // Null when the button or its menu cannot be made.
    static ChatUI* create();
    bool init() override;
    // Asks for the screen "Layer_Chat", which no screen is registered under.
    void menuChatCallback(engine::Object* sender);
    void update(float /*dt*/) override {}

    ChatUI() = default;

  private:
};
