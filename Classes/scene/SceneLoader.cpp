#include "scene/SceneLoader.h"

#include "engine/base/Array.h"
#include "gameunit/Npc.h"
#include "gameunit/StageDoor.h"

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

SceneLoader::SceneLoader() : m_pNpcArr(new engine::Array()), m_pDoorArr(new engine::Array()) {}

SceneLoader::~SceneLoader() {
    m_pNpcArr->release();
    m_pDoorArr->release();
}

Npc* SceneLoader::getNpc(int id) const {
    for (engine::Object* entry : *m_pNpcArr) {
        Npc* npc = static_cast<Npc*>(entry);
        if (npc->getID() == id) return npc;
    }
    return nullptr;
}

StageDoor* SceneLoader::getDoor(int id) const {
    for (engine::Object* entry : *m_pDoorArr) {
        StageDoor* door = static_cast<StageDoor*>(entry);
        if (door->m_nId == id && door->isVisible()) return door;
    }
    return nullptr;
}

qorSptAnimation* SceneLoader::getNpcPlotAni(int figureId) {
    (void)figureId;
    return nullptr;
}

bool SceneLoader::getMapPosition(const engine::Point& layerPoint, engine::Point& mapPoint) {
    (void)layerPoint;
    (void)mapPoint;
    return false;
}

engine::Point SceneLoader::getMapPositionByTile(const engine::Point& layerPoint) {
    // No scene counts as open before it has its map layer: the point stays.
    return layerPoint;
}

int SceneLoader::s_nBacktoSceneCount = 0;

engine::Point SceneLoader::getMapOrgPt() {
    // No scene has a map attached yet.
    return engine::Point(0, 0);
}

void SceneLoader::backtoScene(bool) {
    ++s_nBacktoSceneCount;
}

int SceneLoader::s_nCommonCopyGoHomeCount = 0;
int SceneLoader::s_nHuanxiangGoHomeCount = 0;

void SceneLoader::commoncopy_huichengzenbei() {
    ++s_nCommonCopyGoHomeCount;
}

void SceneLoader::huanxiang_huichengzenbei() {
    ++s_nHuanxiangGoHomeCount;
}

}  // namespace TOVRA
