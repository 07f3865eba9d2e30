// The creation steps the kit's menu kinds share: gathering their items from
// an engine array or from a first item and a list ending at a null, and
// building one with the engine menu's initialisation.
#pragma once

#include <vector>

namespace engine {
class Array;
class MenuItem;
}  // namespace engine

// The menu items of the array, in order; none for a null array.
std::vector<engine::MenuItem*> qorMenuItemsOfArray(engine::Array* items);
// The first item, then the others up to the first null; none when the first is null.
std::vector<engine::MenuItem*> qorMenuItemsUpToNull(engine::MenuItem* first,
                                                    const std::vector<engine::MenuItem*>& rest);

// A new menu of kind T run through the engine menu's initialisation with the
// items, autoreleased; null (the half-built menu deleted) when that fails.
template <typename T>
T* qorCreateMenu(const std::vector<engine::MenuItem*>& items) {
    T* menu = new T();
    if (!menu->initWithItems(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}
