/*
 * Builds scenes as big as the Director's window; create() returns an autoreleased scene, or null
 * after deleting one whose init() fails.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

Scene::Scene() {
    setAnchorPoint(Point(0.5f, 0.5f));
    setPlacedByCorner(true);
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
