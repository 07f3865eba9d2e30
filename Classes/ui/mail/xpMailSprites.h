// The mail tabs' pictures placed on their parents.
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// A sprite of the image with that anchor at that position, added to the
// parent; null (nothing added) when the image does not load.
engine::Sprite* xpMailPlaceSprite(engine::Node* parent, const char* image, const engine::Point& anchor,
                                  const engine::Point& position);
