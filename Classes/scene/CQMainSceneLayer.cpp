#include "scene/CQMainSceneLayer.h"

#include "scene/CQFuncMenuLayer.h"
#include "scene/CQMainMenuLayer.h"

int CQMainSceneLayer::mChatShowState = 0;

CQMainSceneLayer* CQMainSceneLayer::create() {
    CQMainSceneLayer* layer = new CQMainSceneLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CQMainSceneLayer::init() {
    if (!engine::Layer::init()) return false;
    m_pMainMenu = CQMainMenuLayer::create();
    if (m_pMainMenu != nullptr) {
        m_pMainMenu->setPosition(engine::Point(0, 0));
        addChild(m_pMainMenu, 3);
    }
    return true;
}

void CQMainSceneLayer::setFuncNotifyFlag(int funcId, bool on) {
    if (on) {
        m_setNotifyFuncs.insert(funcId);
    } else {
        m_setNotifyFuncs.erase(funcId);
    }
    if (m_pMainMenu != nullptr && m_pMainMenu->getFuncMenu() != nullptr) {
        m_pMainMenu->getFuncMenu()->setFuncNotifyFlag(funcId, on);
    }
}
