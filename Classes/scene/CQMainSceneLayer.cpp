#include "scene/CQMainSceneLayer.h"

#include "scene/CQFuncMenuLayer.h"
#include "scene/CQMainMenuLayer.h"
#include "engine/menu/MenuItem.h"

namespace {

engine::MenuItem* findMenuItem(engine::Node* node, int tag) {
    for (engine::Node* child : node->getChildren()) {
        engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(child);
        if (item != nullptr && item->getTag() == tag) return item;
        if (engine::MenuItem* found = findMenuItem(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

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

engine::MenuItem* CQMainSceneLayer::getMenuItemByTag(int tag) const {
    return findMenuItem(const_cast<CQMainSceneLayer*>(this), tag);
}

engine::Point CQMainSceneLayer::getMenuItemPositionByTag(int tag) const {
    engine::MenuItem* item = getMenuItemByTag(tag);
    if (item == nullptr) return engine::Point(0, 0);
    const engine::Size size = item->getContentSize();
    return item->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}
