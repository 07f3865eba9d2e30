// An engine menu that can fire an item as soon as the finger touches it
// (touch-begin activation) instead of on release. Its enabled flag is not
// looked at; moves are ignored while the tutorial's guide flag is set.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/menu/Menu.h"

namespace engine {
class Array;
class MenuItem;
}  // namespace engine

class xpMenu : public engine::Menu {
  public:
    static xpMenu* create();
    // xpMenu::create(a, b, nullptr): the items up to the first null.
    template <typename... Rest>
    static xpMenu* create(engine::MenuItem* first, Rest... rest) {
        std::vector<engine::MenuItem*> items;
        collect(items, first, rest...);
        return createWithItems(items);
    }
    // The first item and then the others up to the first null.
    static xpMenu* createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest);
    static xpMenu* createWithItems(const std::vector<engine::MenuItem*>& items);
    static xpMenu* createWithItem(engine::MenuItem* item);
    static xpMenu* createWithArray(engine::Array* items);
    xpMenu() = default;
    ~xpMenu() override;

    // Claims a touch on an item of a waiting menu that is shown, enabled or not;
    // with touch-begin activation the item fires at once.
    bool touchBegan(engine::Touch* touch) override;
    // With touch-begin activation, leaving the item unhighlights and forgets
    // it; without, the highlight follows the finger.
    void touchMoved(engine::Touch* touch) override;
    // Unhighlights the tracked item and, without touch-begin activation, fires it.
    void touchEnded(engine::Touch* touch) override;

    virtual bool getTouchBeginActive() const { return m_bTouchBeginActive; }
    virtual void setTouchBeginActive(bool on) { m_bTouchBeginActive = on; }

  private:
    bool m_bTouchBeginActive = false;
};
