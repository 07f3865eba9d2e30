// Where nodes stand on the screen: their boxes in world points, and the button that shows a
// picture, for the tests of what stays inside a window.
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {
class MenuItemSprite;
class Node;
}

namespace scenesupport {

// The node's content box in world points.
engine::Rect worldBox(engine::Node* node);

// Whether the inner box lies wholly in the outer one.
bool boxInside(const engine::Rect& inner, const engine::Rect& outer);

// The first menu item under the node (depth first, the node included) whose normal image is the
// picture; null when there is none.
engine::MenuItemSprite* buttonShowing(engine::Node* node, const char* picture);

}  // namespace scenesupport
