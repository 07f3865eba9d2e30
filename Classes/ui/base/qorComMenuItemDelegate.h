// The default click hook of every menu item: activation plays the click sound.
#pragma once

#include "engine/menu/MenuItemDelegate.h"

class qorComMenuItemDelegate : public engine::MenuItemDelegate {
  public:
    static constexpr const char* kClickSound = "sound/yinxiao1.mp3";

    // Created on the first call, which also installs it as the menu items' default.
    static qorComMenuItemDelegate* sharedComMenuItemDelegate();

    void onActivated(engine::MenuItem* item) override;

  private:
    qorComMenuItemDelegate() = default;
};
