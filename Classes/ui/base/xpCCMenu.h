// An engine menu that tracks the finger itself: unlike the engine menu it
// keeps following the finger while a tutorial step has frozen menus, so the
// release fires the item under the finger (none when it left every item).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/menu/Menu.h"

namespace engine {
class Array;
class MenuItem;
}  // namespace engine

class xpCCMenu : public engine::Menu {
  public:
    static xpCCMenu* create();
    // xpCCMenu::create(a, b, nullptr): the items up to the first null.
    template <typename... Rest>
    static xpCCMenu* create(engine::MenuItem* first, Rest... rest) {
        std::vector<engine::MenuItem*> items;
        collect(items, first, rest...);
        return createWithItems(items);
    }
    // The first item and then the others up to the first null.
    static xpCCMenu* createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest);
    static xpCCMenu* createWithItems(const std::vector<engine::MenuItem*>& items);
    static xpCCMenu* createWithItem(engine::MenuItem* item);
    static xpCCMenu* createWithArray(engine::Array* items);
    xpCCMenu() = default;
    ~xpCCMenu() override;

    // Claims a touch on an item of a waiting, enabled menu that is shown.
    bool touchBegan(engine::Touch* touch) override;
    // The highlight follows the finger, guide flag or not.
    void touchMoved(engine::Touch* touch) override;
    // Unhighlights and fires the item under the finger.
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

};
