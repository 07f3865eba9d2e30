// Builders of the client's buttons: sprite menu items with a caption or an
// overlay on each picture, the pressed look on the selected picture and the
// pictures centred in the item. So far the captioned and the overlay button.
#pragma once

#include "engine/base/Callback.h"

namespace engine {
class MenuItemSprite;
}

class CQCommonClass {
  public:
    // Normal, selected (light look at 1.1 when light is non-zero) and disabled
    // pictures; with fontFile a bitmap-font caption on each at (half width,
    // half height + captionOffsetY), 0 meaning the picture's own offset; grey
    // makes an item drawn grey while disabled. Null when the normal picture is missing.
    static engine::MenuItemSprite* createMenuItemForButton(const char* normal, const char* selected,
                                                           const char* disabled, const char* text,
                                                           const char* fontFile,
                                                           const engine::ObjectCallback& callback, bool grey,
                                                           int captionOffsetY, int light);
    // The same pictures (selected always light) with an overlay picture on each
    // at (half width, half height + overlayOffsetY).
    static engine::MenuItemSprite* createMenuItemForButton(const char* normal, const char* selected,
                                                           const char* disabled, const char* overlay,
                                                           const engine::ObjectCallback& callback, bool grey,
                                                           int overlayOffsetY);

    // Places each picture of the item so that a scaled one grows around the item's centre.
    static void addjustMenuItem(engine::MenuItemSprite* item);

    static constexpr const char* kLightShader = "qorSpeSpriteShader_light";
    static constexpr const char* kGrayShader = "qorSpeSpriteShader_gray";
};
