// The popups a guild screen puts on the shared layer: each is held until it
// closes, and those still open close with the screen (whose handlers are gone,
// and whose guild may be too).
#pragma once

#include <vector>

namespace engine {
class Node;
}  // namespace engine

class GuildPopups {
  public:
    GuildPopups() = default;
    GuildPopups(const GuildPopups&) = delete;
    GuildPopups& operator=(const GuildPopups&) = delete;
    ~GuildPopups();

    // Puts the popup on the layer and keeps it; nothing for a null one.
    void open(engine::Node* layer, engine::Node* popup);
    // Takes every popup still open off its layer.
    void closeAll();

  private:
    void forgetClosed();

    std::vector<engine::Node*> m_vPopups;  // retained
};
