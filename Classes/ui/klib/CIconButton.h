// An item icon as a button: each of its three pictures is the slot background
// with the icon on it, the selected one lit and the disabled one grey; the
// downloaded icon replaces the one shown first.
#pragma once

#include "engine/menu/MenuItemSprite.h"

namespace KTOVRA {

class CIconButton : public engine::MenuItemSprite {
  public:
    // Null when a picture cannot be made.
    static CIconButton* create(int iconId, const engine::ObjectCallback& callback,
                               const char* background = nullptr);
    void onIconDownloaded(const char* fullPath, const char* path, int userData);
    // Cancels the pending download callbacks.
    void onExit() override;
};

}  // namespace KTOVRA
