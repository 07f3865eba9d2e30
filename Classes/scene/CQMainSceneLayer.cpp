#include "scene/CQMainSceneLayer.h"

#include "scene/CQMainMenuLayer.h"

CQMainSceneLayer::~CQMainSceneLayer() {
    if (m_pMainMenuLayer != nullptr) m_pMainMenuLayer->release();
}

void CQMainSceneLayer::setMainMenuLayer(CQMainMenuLayer* layer) {
    if (layer != nullptr) layer->retain();
    if (m_pMainMenuLayer != nullptr) m_pMainMenuLayer->release();
    m_pMainMenuLayer = layer;
}

void CQMainSceneLayer::setFuncNotifyFlag(int funcId, bool on) {
    if (on) {
        m_setNotifyFuncs.insert(funcId);
    } else {
        m_setNotifyFuncs.erase(funcId);
    }
}
