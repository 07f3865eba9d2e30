/*
 * Places one image button near the upper right corner and writes to the log when it is tapped.
 */
#include "ui/legacy/EventMenu.h"

#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"

EventMenu* EventMenu::create() {
    return qorNewInitedLayer<EventMenu>();
}

bool EventMenu::init() {
    if (!engine::Layer::init()) return false;
    scheduleUpdate();
    engine::MenuItemImage* item =
        engine::MenuItemImage::create("mainscene/ui/menu_event.png", "mainscene/ui/sel_menu_event.png",
                                      std::string(), engine::ObjectCallback(this, &EventMenu::menuEventCallback));
    if (item == nullptr) return false;
    const engine::Size win = qorUtil::getWinSize();
    const engine::Size size = item->getContentSize();
    // The item's size and a further 100 points keep it off the right edge: in a 960 by 640 window,
    // an 80 by 40 picture goes to (780, 600).
    item->setPosition(engine::Point(win.width - size.width - 100, win.height - size.height));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (menu == nullptr) return false;
    // With the menu at the origin, item coordinates are also layer coordinates.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, -1);
    return true;
}

void EventMenu::menuEventCallback(engine::Object* /*sender*/) {
    engine::log("event");
}
