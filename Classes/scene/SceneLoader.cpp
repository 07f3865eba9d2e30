#include "scene/SceneLoader.h"

namespace TOVRA {

bool SceneLoader::getMapPosition(const engine::Point& layerPoint, engine::Point& mapPoint) {
    (void)layerPoint;
    (void)mapPoint;
    return false;
}

}  // namespace TOVRA
