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

    // Whether what a popup acts for is still the role's to do, read now.
    using Allowed = bool (*)();

    // Puts the popup on the layer and keeps it; nothing for a null one. With
    // a check, the popup closes on closeDisallowed once the check fails.
    void open(engine::Node* layer, engine::Node* popup, Allowed allowed = nullptr);
    // Takes every popup still open off its layer.
    void closeAll();
    // Takes the popups whose check fails now off their layer.
    void closeDisallowed();

  private:
    struct Open {
        engine::Node* popup;  // retained
        Allowed allowed;
    };
    void forgetClosed();
    static void close(engine::Node* popup);

    std::vector<Open> m_vPopups;
};
