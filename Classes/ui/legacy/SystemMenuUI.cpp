/*
 * Assembles the system menu from a MenuBox holding a title and six entries, plus a close menu
 * placed directly on this layer. The clip is set before the entries go in, because the box derives
 * their places from it. Close pops this screen by name and exit ends the director, while the
 * account and bug entries carry an empty callback.
 */
#include "ui/legacy/SystemMenuUI.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "ui/legacy/MenuBox.h"

SystemMenuUI* SystemMenuUI::create() {
    return qorNewInitedLayer<SystemMenuUI>();
}

bool SystemMenuUI::init() {
    if (!engine::Layer::init()) return false;
    MenuBox* box = MenuBox::create();
    box->setClip(246, 421, 468, 234);

    engine::MenuItemImage* close =
        engine::MenuItemImage::create("menu_close.png", "menu_close.png", std::string(),
                                      engine::ObjectCallback(this, &SystemMenuUI::menuCloseCallback));
    if (close == nullptr) return false;
    close->setPosition(engine::Point(711, 469));
    engine::Menu* closeMenu = engine::Menu::createWithItem(close);
    if (closeMenu == nullptr) return false;
    closeMenu->setPosition(engine::Point(0, 0));
    addChild(closeMenu);

    // addTitle ignores null, so a missing picture just leaves the title off.
    box->addTitle(engine::Sprite::create("text_sys.png"));
    const struct {
        const char* normal;
        const char* selected;
        bool exit;
    } entries[] = {
        {"menu_account.png", "sel_menu_account.png", false}, {"menu_bug.png", "sel_menu_bug.png", false},
        {"menu_exit.png", "sel_menu_exit.png", true},        {"menu_account.png", "sel_menu_account.png", false},
        {"menu_bug.png", "sel_menu_bug.png", false},         {"menu_exit.png", "sel_menu_exit.png", true},
    };
    int tag = 1;
    for (const auto& entry : entries) {
        engine::ObjectCallback action;
        if (entry.exit) action = engine::ObjectCallback(this, &SystemMenuUI::menuExitCallback);
        engine::MenuItemImage* item = engine::MenuItemImage::create(entry.normal, entry.selected, std::string(), action);
        if (item == nullptr) {
            // The tag advances for a skipped entry too, so later ones keep theirs: without the
            // third, the tags are 1, 2, 4, 5 and 6.
            ++tag;
            continue;
        }
        // Anchored at its top left, the item hangs right and down from the menu's position, which
        // matches the corner calcPosition returns.
        item->setAnchorPoint(engine::Point(0, 1));
        item->setPosition(engine::Point(0, 0));
        engine::Menu* menu = engine::Menu::createWithItem(item);
        // calcPosition measures the menu, not its item, so the size must be set before addMenu.
        menu->setContentSize(item->getContentSize());
        box->addMenu(menu, 1, tag++);
    }
    m_pMenuBox = box;
    addChild(box);
    return true;
}

void SystemMenuUI::menuCloseCallback(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer("SystemMenuUI", false);
}

void SystemMenuUI::menuExitCallback(engine::Object* /*sender*/) {
    engine::Director::getInstance()->end();
}
