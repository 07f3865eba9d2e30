// The forging screen; so far only the tab request that other screens make
// after opening it, which is kept.
#pragma once

#include "engine/scene/Layer.h"

class xpZhuangBei : public engine::Layer {
  public:
    static xpZhuangBei* create();

    // Opens the tab (0 strengthen, 1 promote, 2 refine, 3 compose, 4 inlay) on
    // the item with that catalogue id (-1: none); only kept so far.
    void OpenTargetPanel(int tab, int catalogueId);
    int getOpenedTab() const { return m_nOpenedTab; }
    int getOpenedCatalogueId() const { return m_nOpenedCatalogueId; }

  private:
    int m_nOpenedTab = -1;
    int m_nOpenedCatalogueId = -1;
};
