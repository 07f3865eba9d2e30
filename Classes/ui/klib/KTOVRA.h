// Helpers of the K UI library; so far the menu-item touch area.
#pragma once

namespace engine {
class Node;
}

namespace KTOVRA {

// A sprite menu item's content size (its touch area) times the factors, its
// pictures moved (not scaled) to stay centred; any other node is left alone.
void setMenuItemSpriteSizeScale(engine::Node* node, float scale);
void setMenuItemSpriteSizeScale(engine::Node* node, float scaleX, float scaleY);

}  // namespace KTOVRA
