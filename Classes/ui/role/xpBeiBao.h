// The bag screen; so far the star-domain and training openings other screens
// ask for (each opens the screen; the first keeps the tab it selects, the
// second counts the slides of the training panel it asks for), the arrange
// request of the bag and warehouse grids, the presses of their lock
// buttons, counted, and the slides and page changes the role strip's cards
// ask for, kept.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class xpBeiBao : public engine::Layer {
  public:
    static constexpr int kXingYuTab = 1;

    static xpBeiBao* create();

    // Opens "xpBeiBao" at once and selects its star-domain tab.
    static void openXingYu();
    // Opens "xpBeiBao" at once on its training side (the shared bag side 1)
    // and slides in its training panel.
    static void openPeiYang();
    // Asks the server to arrange the bag (0) or the bank (1), waiting for the reply.
    static void requesArrange(int bankMode);

    // A lock button of a grid: its tag names the bag kind to expand (0 bag,
    // 1 bank); only counted and kept so far.
    void onClickDownEx(engine::Object* sender);
    int getExpandPressCount() const { return m_nExpandPresses; }
    int getExpandKind() const { return m_nExpandKind; }

    // Selects a tab; only kept so far (-1: none selected yet).
    void selectTab(int tab) { m_nSelectedTab = tab; }
    int getSelectedTab() const { return m_nSelectedTab; }
    // Slides in the training panel; only counted so far.
    void slideInPeiYang() { ++m_nPeiYangSlides; }
    int getPeiYangSlideCount() const { return m_nPeiYangSlides; }
    // Slides to the bag grid (true) or to the training panel (false); only
    // the calls are kept so far (their flags, in order).
    void moveAction(bool showBag) { m_vMoveActions.push_back(showBag); }
    const std::vector<bool>& getMoveActions() const { return m_vMoveActions; }
    // The role strip settled on the card of that page tag; only kept so far
    // (-1: none yet).
    void onTagChangeScrollLayer(int tag) { m_nLastPageTag = tag; }
    int getLastPageTag() const { return m_nLastPageTag; }

  private:
    int m_nSelectedTab = -1;
    int m_nExpandPresses = 0;
    int m_nExpandKind = -1;
    int m_nPeiYangSlides = 0;
    std::vector<bool> m_vMoveActions;
    int m_nLastPageTag = -1;
};
