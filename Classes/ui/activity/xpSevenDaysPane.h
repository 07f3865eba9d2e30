// What the seven-day screen's day column and day panel share: a holder node
// of a fixed size, placed by its corner at the origin, whose size is the
// pane's, and a tab-style virtual menu of the items laid on it.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Node;
}
class xpUiVirtualMenu;

class xpSevenDaysPane : public qorUiTouchLayer {
  public:
    ~xpSevenDaysPane() override;

    engine::Node* getHolder() const { return m_pHolder; }
    xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }

  protected:
    xpSevenDaysPane() = default;
    // Touches taken at -128 without claiming, the holder and the menu made.
    void initPane(float width, float height);

    engine::Node* m_pHolder = nullptr;          // a child
    xpUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
};
