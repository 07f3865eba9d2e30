// Supplies the rectangle a scroll layer uses for a child in place of the
// child's bounding box (in the layer's space).
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

class IQorUiScrollLayerDelegate {
  public:
    virtual ~IQorUiScrollLayerDelegate() = default;
    virtual engine::Rect getNodeBoundBox(engine::Node* child) = 0;
};
