/*
 * Gathers menu items into the kind of vector qorCreateMenu takes. Missing input gives an empty
 * vector, not a failure, and the items are passed on as plain pointers without a reference being
 * taken.
 */
#include "ui/base/qorMenuCreate.h"

#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"

std::vector<engine::MenuItem*> qorMenuItemsOfArray(engine::Array* items) {
    std::vector<engine::MenuItem*> list;
    if (items == nullptr) return list;
    for (engine::Object* object : *items) {
        // The cast gives null for an object of another kind, which is skipped.
        if (engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(object)) list.push_back(item);
    }
    return list;
}

std::vector<engine::MenuItem*> qorMenuItemsUpToNull(engine::MenuItem* first,
                                                    const std::vector<engine::MenuItem*>& rest) {
    std::vector<engine::MenuItem*> list;
    if (first == nullptr) return list;
    list.push_back(first);
    for (engine::MenuItem* item : rest) {
        if (item == nullptr) break;
        list.push_back(item);
    }
    return list;
}
