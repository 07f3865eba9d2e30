// The stand-alone button: an engine menu holding one image menu item, as large
// as that item, claiming (and swallowing) the touches on it; its anchor point,
// tag and enabled state go to the item.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/menu/Menu.h"

namespace engine {
class Array;
class MenuItem;
}  // namespace engine

class qorUiButton : public engine::Menu {
  public:
    // An image item from the three pictures calling back on activation; null
    // when the normal picture does not load.
    static qorUiButton* create(const char* normal, const char* selected, const char* disabled,
                               const engine::ObjectCallback& callback);
    // qorUiButton::create(a, b, nullptr): the items up to the first null.
    template <typename... Rest>
    static qorUiButton* create(engine::MenuItem* first, Rest... rest) {
        std::vector<engine::MenuItem*> items;
        collect(items, first, rest...);
        return create(items);
    }
    static qorUiButton* create(const std::vector<engine::MenuItem*>& items);
    static qorUiButton* createWithArray(engine::Array* items);

    // The first item's anchor only; nothing without items.
    void setAnchorPoint(const engine::Point& point) override;
    // The button's and the first item's tag.
    void setTag(int tag) override;
    // Targeted at -128, swallowing.
    void registerWithTouchDispatcher() override;
    // The menu's switch, then every item (a disabled item shows its disabled picture).
    void setEnabled(bool enabled);

  private:
    qorUiButton() = default;
    engine::MenuItem* firstItem() const;
};
