// A sprite menu item drawn grey while it is disabled.
#pragma once

#include "engine/menu/MenuItemSprite.h"

class xpCCMenuItemSprite : public engine::MenuItemSprite {
  public:
    static xpCCMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                      const engine::ObjectCallback& callback);

    // The engine step, then the grey program on the shown picture and all its
    // descendants when disabling, the standard one back when enabling.
    void setEnabled(bool enabled) override;
};
