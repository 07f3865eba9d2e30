// The map scene; so far only the open scene's map-space conversion.
#pragma once

#include "engine/scene/Geometry.h"

namespace TOVRA {

class SceneLoader {
  public:
    // Converts a layer-space point of the open scene's map into map space and
    // answers true; false, leaving the point alone, while no scene is open.
    static bool getMapPosition(const engine::Point& layerPoint, engine::Point& mapPoint);
};

}  // namespace TOVRA
