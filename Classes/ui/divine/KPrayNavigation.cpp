/*
 * Moves between the prayer screens and decides when the heads-up layer comes back. The screens
 * share one count of holds, while each passes in its own flag so that it is counted once at most.
 * hideHud and keepHud raise the count; releaseHud lowers it and leaves a node on the root layer
 * that decides one update later. exitTo shows the layer at once, without looking at the count.
 */
#include "ui/divine/KPrayNavigation.h"

#include <string>

#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorLayerInfoNode.h"
#include "qor/base/qorLayerRelationNode.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/divine/KPrayData.h"
#include "ui/klib/KTOVRA.h"

namespace praynav {

namespace {

constexpr const char* kHud = "CQMainSceneLayer";
// Equals the number of screen flags that are true. A screen destroyed without releaseHud would
// leave the count above 0, and HudReturn would then not show the layer again.
int s_nHudHolds = 0;

// An open screen hides the heads-up layer while it is open (relation types 1 and 2).
bool hiddenByRelation(qorGameMgr* manager) {
    for (const std::string& name : manager->getLayerOrder()) {
        qorLayerInfoNode* info = manager->getLayerInfo(name);
        // A screen without info or without relations hides nothing.
        if (info == nullptr || info->getRelationNodeArr() == nullptr) continue;
        for (engine::Object* object : *info->getRelationNodeArr()) {
            auto* relation = static_cast<qorLayerRelationNode*>(object);
            const int type = relation->getRelationType();
            if ((type == 1 || type == 2) && relation->getRelationLayerName() == kHud) return true;
        }
    }
    return false;
}

// Waits a frame on the root layer, so that a screen opened in place of the one that let
// go (a switch, a screen of its mutex group) is open when the layer's state is decided.
class HudReturn : public engine::Node {
  public:
    static void schedule() {
        qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
        // One pending node serves all releases made before it runs, and the tag finds it. Without
        // a root layer nothing is scheduled.
        if (root == nullptr || root->getChildByTag(kTag) != nullptr) return;
        auto* node = new HudReturn();
        node->autorelease();
        node->setTag(kTag);
        root->addChild(node);
        node->scheduleUpdate();
    }
    void update(float /*dt*/) override {
        unscheduleUpdate();
        qorGameMgr* manager = qorGameMgr::sharedGameMgr();
        if (s_nHudHolds == 0 && !hiddenByRelation(manager)) manager->setLayerVisable(kHud, true);
        // Leaving the parent may drop the last reference while update is still running; retain
        // with autorelease keeps the node alive until the pool is drained.
        retain();
        autorelease();
        removeFromParent();
    }

  private:
    static constexpr int kTag = 0x48554452;
};

}  // namespace

engine::MenuItemSprite* imageButton(const char* file, const engine::ObjectCallback& callback) {
    engine::Sprite* normal = engine::Sprite::create(file);
    engine::Sprite* selected = engine::Sprite::create(file);
    if (normal == nullptr || selected == nullptr) return nullptr;
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, selected, nullptr, callback);
    item->setAnchorPoint(engine::Point(0.5f, 0.5f));
    KTOVRA::setMenuItemSpriteSizeScale(item, 2.0f);
    return item;
}

bool addExitAndBack(engine::Node* frame, const engine::ObjectCallback& onExit, const engine::ObjectCallback& onBack,
                    engine::MenuItemSprite** exit) {
    engine::MenuItemSprite* close = imageButton(KTOVRA::getExitButtonBg(), onExit);
    engine::MenuItemSprite* back = imageButton(KTOVRA::getBackButtonBg(), onBack);
    // Checked before anything is added, so on failure the frame is unchanged and exit is not
    // written.
    if (close == nullptr || back == nullptr) return false;
    const engine::Size& size = frame->getContentSize();
    close->setPosition(engine::Point(size.width - 39, size.height - 36));
    back->setPosition(engine::Point(59, size.height - 35));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    menu->addChild(close);
    menu->addChild(back);
    frame->addChild(menu, 10);
    if (exit != nullptr) *exit = close;
    return true;
}

void exitTo(const char* screen) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer(screen, true);
    manager->setLayerVisable("CQMainSceneLayer", true);
}

void switchTo(const char* screen, const char* next) {
    switchHolding<KPrayData>(screen, next);
}

void backToEntry(const char* screen) {
    switchTo(screen, "KPrayEntryLayer");
}

void hideHud(bool& holds) {
    // Calling twice counts once, but the layer is hidden again each time.
    if (!holds) {
        holds = true;
        ++s_nHudHolds;
    }
    qorGameMgr::sharedGameMgr()->setLayerVisable(kHud, false);
}

void keepHud(bool& holds) {
    engine::Layer* hud = qorGameMgr::sharedGameMgr()->getLayer(kHud);
    // A visible layer is left visible and not counted.
    if (holds || hud == nullptr || hud->isVisible()) return;
    holds = true;
    ++s_nHudHolds;
}

void releaseHud(bool& holds) {
    // A screen that holds nothing may call this on every exit: the count cannot drop twice for one
    // hold.
    if (!holds) return;
    holds = false;
    --s_nHudHolds;
    HudReturn::schedule();
}

}  // namespace praynav
