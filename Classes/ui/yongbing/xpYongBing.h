// The mercenary screen; so far only its row of tabs.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class CQTabControl;

class xpYongBing : public qorUiTouchLayer {
  public:
    static xpYongBing* create();
    xpYongBing() = default;
    ~xpYongBing() override;
    bool init() override;

    // The tabs of the screen's pages (never null once made).
    CQTabControl* getTabControl() const { return m_pTabControl; }

  private:
    CQTabControl* m_pTabControl = nullptr;  // retained, a child
};
