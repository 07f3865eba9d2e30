// A sprite menu item drawn grey while it is disabled: the grey program on its
// disabled picture (else normal, else selected) and everything on it, the
// standard program back on the disabled (else normal) picture when enabled.
#pragma once

#include "engine/menu/MenuItemSprite.h"

class xpCCMenuItemSprite : public engine::MenuItemSprite {
  public:
    static xpCCMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                      const engine::ObjectCallback& callback);

    void setEnabled(bool enabled) override;
};
