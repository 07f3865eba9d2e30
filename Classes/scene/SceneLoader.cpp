#include "scene/SceneLoader.h"

namespace TOVRA {

SceneLoader* SceneLoader::create() {
    SceneLoader* scene = new SceneLoader();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool SceneLoader::getMapPosition(const engine::Point& layerPoint, engine::Point& mapPoint) {
    (void)layerPoint;
    (void)mapPoint;
    return false;
}

}  // namespace TOVRA
