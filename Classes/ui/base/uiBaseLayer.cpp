/*
 * Runs a derived screen's hooks at fixed moments. The flag m_bSetUp lets only the first successful
 * init() reach the data and button hooks, while the protocol hook runs again at each entry, before
 * the base class enters. The global buttons share one menu and one callback, which hands the
 * pressed item to onClickGlobalMenu(), so the tag given at adding tells them apart.
 */
#include "ui/base/uiBaseLayer.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/UI_BackgroundLayer.h"

// The hooks wait for init(): a virtual call made during construction would reach this class's
// empty versions, not those of the derived screen.
uiBaseLayer::uiBaseLayer() {
    setAnchorPoint(engine::Point(0, 0));
    setContentSize(WUtil::GetWindowSize());
    m_pBackground = UI_BackgroundLayer::create(nullptr);
    if (m_pBackground != nullptr) {
        addChild(m_pBackground);
        m_pBackground->setCenter();
        m_pBackground->setVisible(false);
    }
}

bool uiBaseLayer::init() {
    if (!qorUiTouchLayer::init()) {
        return false;
    }
    if (!m_bSetUp) {
        InitData();
        InitGlobalButton();
        m_bSetUp = true;
    }
    return true;
}

void uiBaseLayer::onEnter() {
    InitProtocol();
    qorUiTouchLayer::onEnter();
}

void uiBaseLayer::onExit() {
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    qorUiTouchLayer::onExit();
}

void uiBaseLayer::addGlobalItem(engine::MenuItem* item, int tag, float x, float y) {
    if (item == nullptr) {
        return;
    }
    if (m_pGlobalMenu == nullptr) {
        m_pGlobalMenu = engine::Menu::create();
        addChild(m_pGlobalMenu, 0);
        m_pGlobalMenu->setPosition(0, 0);
    }
    m_pGlobalMenu->addChild(item, 0, tag);
    item->setTarget(this, &uiBaseLayer::_onClickGlobalMenu);
    item->setPosition(x, y);
}

void uiBaseLayer::addGlobalItem(engine::MenuItem* item, int tag, const engine::Point& point) {
    addGlobalItem(item, tag, point.x, point.y);
}

engine::MenuItem* uiBaseLayer::getGlobalMenuItemByTag(int tag) {
    if (m_pGlobalMenu == nullptr) {
        InitGlobalButton();
    }
    // A hook that adds no item leaves the menu null, and the next lookup then runs the hook again.
    if (m_pGlobalMenu == nullptr) {
        return nullptr;
    }
    return dynamic_cast<engine::MenuItem*>(m_pGlobalMenu->getChildByTag(tag));
}

void uiBaseLayer::_onClickGlobalMenu(engine::Object* sender) {
    onClickGlobalMenu(dynamic_cast<engine::MenuItem*>(sender));
}
