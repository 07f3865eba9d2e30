/*
 * Turns touches into a delayed removal of the menu. Both touch handlers call onScheduleExit with a
 * negative time, and the scheduled call comes back with a frame time and does the removal.
 */
#include "ui/klib/KListPopMenu.h"

#include "engine/menu/MenuItem.h"
#include "engine/touch/Touch.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KSpineJson.h"

KListPopMenu* KListPopMenu::create() {
    KListPopMenu* menu = new KListPopMenu();
    if (!menu->init()) {
        delete menu;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool KListPopMenu::init() {
    if (!engine::Menu::init()) return false;
    m_pLayoutNode = engine::MenuItem::create();
    // Disabled so that the holder of the decorations is not itself chosen as an item.
    m_pLayoutNode->setEnabled(false);
    m_pLayoutNode->setAnchorPoint(engine::Point(0, 0));
    m_pLayoutNode->setPosition(0, 0);
    addChild(m_pLayoutNode, 0, kLayoutNodeTag);
    return true;
}

engine::Node* KListPopMenu::getLayoutNode() const {
    return m_pLayoutNode;
}

bool KListPopMenu::touchBegan(engine::Touch* touch) {
    engine::Menu::touchBegan(touch);
    // Tracked even when no item was hit, so that the touch stays this menu's.
    setState(State::TrackingTouch);
    if (!KCocoUi::isNodeTouched(touch->getLocation(), this)) onScheduleExit(-kExitDelay);
    return true;
}

void KListPopMenu::touchEnded(engine::Touch* touch) {
    // Looked up before the base class finishes the touch; the delay leaves the menu in place while
    // the item's own action runs.
    if (m_bIsExitOnClickItem && getSelectedItem() != nullptr) onScheduleExit(-kExitDelay);
    engine::Menu::touchEnded(touch);
}

void KListPopMenu::onScheduleExit(float t) {
    if (t < 0) {
        // The scheduled call gets the frame's time, never negative.
        scheduleOnce(&KListPopMenu::onScheduleExit, -t);
        return;
    }
    // Removal may drop the last reference; the autorelease pool then keeps the object alive until
    // this method has returned.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
