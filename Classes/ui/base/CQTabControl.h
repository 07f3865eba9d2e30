// The row of tab buttons of a tabbed screen: an engine menu whose items are
// the tabs, exactly one of them (or none) the current tab, drawn selected.
// Releasing on another tab makes it current and fires its callback, with
// which the screen switches its page; releasing on the current tab does
// nothing. Presses and moves are the engine menu's (frozen while the
// tutorial's guide flag is set).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/menu/Menu.h"

namespace engine {
class Array;
class MenuItem;
}  // namespace engine

class CQTabControl : public engine::Menu {
  public:
    static CQTabControl* create();
    // CQTabControl::create(a, b, nullptr): the tabs up to the first null.
    template <typename... Rest>
    static CQTabControl* create(engine::MenuItem* first, Rest... rest) {
        std::vector<engine::MenuItem*> items;
        collect(items, first, rest...);
        return createWithItems(items);
    }
    // The first tab and then the others up to the first null.
    static CQTabControl* createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest);
    static CQTabControl* createWithItems(const std::vector<engine::MenuItem*>& items);
    static CQTabControl* createWithArray(engine::Array* items);
    CQTabControl() = default;
    ~CQTabControl() override;

    // Releasing over a tab selects it (setSelected); the engine's own release step is not run.
    void touchEnded(engine::Touch* touch) override;

    // The children in a row from the control's origin, anchor (0, 0), each
    // advancing x to the whole pixel of x + scaled width + gap.
    void autoAlignItemsHorizontallyWithPadding(float gap);
    // Nothing for the current tab; otherwise the old one is unselected and the
    // new one (when not null) selected and activated: its callback and its
    // menu-item hook run.
    void setSelected(engine::MenuItem* item);
    // The child at that index in the order added; nothing outside the children.
    void setSelected(int index);
    engine::MenuItem* getSelectedItem() const { return m_pCurrentTab; }

  private:
    // Retained, so that a tab taken out of the control while current is never a dangling pointer.
    engine::MenuItem* m_pCurrentTab = nullptr;
};
