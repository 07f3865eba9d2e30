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

}  // namespace TOVRA
