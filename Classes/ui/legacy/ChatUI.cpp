/*
 * Puts one image button near the lower left corner and passes its tap to the game manager as a
 * request to push a screen.
 */
#include "ui/legacy/ChatUI.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "qor/base/qorGameMgr.h"

ChatUI* ChatUI::create() {
    return qorNewInitedLayer<ChatUI>();
}

bool ChatUI::init() {
    if (!engine::Layer::init()) return false;
    scheduleUpdate();
    engine::MenuItemImage* item =
        engine::MenuItemImage::create("mainscene/ui/menu_chat.png", "mainscene/ui/sel_menu_chat.png", std::string(),
                                      engine::ObjectCallback(this, &ChatUI::menuChatCallback));
    if (item == nullptr) return false;
    // The offset is the item's own size: an 80 by 40 picture goes to (80, 40).
    item->setPosition(engine::Point(item->getContentSize().width, item->getContentSize().height));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (menu == nullptr) return false;
    menu->setPosition(engine::Point(0, 0));
    // The negative z-order draws the menu before children at zero or above.
    addChild(menu, -1);
    return true;
}

void ChatUI::menuChatCallback(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->pushLayer(kChatScreen, 0, false);
}
