// The bag screen; so far only the star-domain opening other screens ask for,
// which opens the screen and keeps the tab it selects.
#pragma once

#include "engine/scene/Layer.h"

class xpBeiBao : public engine::Layer {
  public:
    static constexpr int kXingYuTab = 1;

    static xpBeiBao* create();

    // Opens "xpBeiBao" at once and selects its star-domain tab.
    static void openXingYu();

    // Selects a tab; only kept so far (-1: none selected yet).
    void selectTab(int tab) { m_nSelectedTab = tab; }
    int getSelectedTab() const { return m_nSelectedTab; }

  private:
    int m_nSelectedTab = -1;
};
