// What the guild list and the guild main screen are framed in: the layer at
// the centre of the window taking every touch, the titled background with its
// header band, the buttons' menu and the exit button; and the picture
// buttons of the guild screens.
#pragma once

#include "engine/base/Callback.h"

namespace engine {
class Layer;
class Menu;
class MenuItemSprite;
class Node;
}  // namespace engine
class qorUiTouchLayer;

namespace GuildScreenFrame {

// The picture as normal and selected image, its touch area times the factors; null when it does not load.
engine::MenuItemSprite* imageButton(const char* picture, const engine::ObjectCallback& callback, float scaleX = 2,
                                    float scaleY = 2);

// Frames the layer under the GBK title: the background (its child, returned),
// the header band, the menu (at menuZ, into menu) and the exit button in it.
// Null when a part cannot be made.
engine::Node* build(qorUiTouchLayer* layer, const char* gbkTitle, int menuZ, const engine::ObjectCallback& onExit,
                    engine::Menu*& menu);

}  // namespace GuildScreenFrame
