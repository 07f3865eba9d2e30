#include "ui/divine/KPrayNavigation.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "ui/divine/KPrayData.h"
#include "ui/klib/KTOVRA.h"

namespace praynav {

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

}  // namespace praynav
