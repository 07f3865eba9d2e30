// A screen whose touches all go to a virtual menu of its own: every touch
// that begins is claimed (and swallowed), whether it hits an item or not,
// and a cancelled one is dropped. The screen adds its buttons to the menu.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

class qorUiVirtualMenu;

class qorUiMenuScreenLayer : public qorUiScreenLayer {
  public:
    ~qorUiMenuScreenLayer() override;

    // To the virtual menu; always true.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* /*touch*/) override {}

    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }

  protected:
    qorUiMenuScreenLayer();

  private:
    qorUiVirtualMenu* m_pVirtualMenu;  // retained
};
