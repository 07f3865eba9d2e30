// A popup menu that closes itself 0.1 s after the player touches outside it
// and, unless told otherwise, after an item was chosen. It claims every touch
// that reaches it, so nothing behind it reacts. Owners put its background and
// decorations into the layout node.
#pragma once

#include "engine/menu/Menu.h"

namespace engine {
class MenuItem;
}

class KListPopMenu : public engine::Menu {
  public:
    static constexpr int kLayoutNodeTag = -2;
    static constexpr float kExitDelay = 0.1f;

    static KListPopMenu* create();
    bool init() override;

    engine::Node* getLayoutNode() const;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    virtual bool getIsExitOnClickItem() const { return m_bIsExitOnClickItem; }
    virtual void setIsExitOnClickItem(bool exit) { m_bIsExitOnClickItem = exit; }

    // A negative t calls this again once after -t seconds; 0 or more removes the menu from its parent.
    void onScheduleExit(float t);

  protected:
    engine::MenuItem* m_pLayoutNode = nullptr;  // a child
    bool m_bIsExitOnClickItem = true;
};
