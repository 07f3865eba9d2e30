// Two bobbing arrows that stand beside a scrolled list and show in which
// direction it still has more to show. The owner places the widget and tells
// it, whenever the list moves, which ends the list has reached.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class JUpnDownArrow : public engine::Node {
  public:
    static constexpr const char* kImage = "ui/pvp/nui_pvp03.png";
    static constexpr float kStepSeconds = 0.15f;
    static constexpr float kStepDistance = 5;

    // Autoreleased; null when the widget cannot be made.
    static JUpnDownArrow* create();
    // The arrows bob for good; only the down arrow shows at first.
    bool init() override;

    // 0 both arrows, 1 only the down arrow (the list is at its start), 2 only
    // the up arrow (at its end), 3 none; any other value changes nothing.
    void HideTarArrow(int type);

    engine::Sprite* getUpArrow() const { return m_pUpArrow; }
    engine::Sprite* getDownArrow() const { return m_pDownArrow; }

  private:
    engine::Sprite* m_pUpArrow = nullptr;    // a child
    engine::Sprite* m_pDownArrow = nullptr;  // a child
};
