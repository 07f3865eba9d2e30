/*
 * Builds a main button and five screen buttons, each in a menu of its own that is a direct child
 * of the layer and carries a tag. The tags let later code pick out menus: menuCloseCallback hides
 * or shows those without the main tag, and updatePos shifts those outside the right-hand column.
 * The main picture's size, read once in init, is the spacing of the whole layout. The five screen
 * callbacks hand a fixed name to the open helper.
 */
#include "ui/legacy/MainMenu.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"

namespace {

void open(const char* name) {
    qorGameMgr::sharedGameMgr()->pushLayer(name, 0, false);
}

}  // namespace

MainMenu* MainMenu::create() {
    return qorNewInitedLayer<MainMenu>();
}

bool MainMenu::init() {
    if (!engine::Layer::init()) return false;
    scheduleUpdate();
    setTouchEnabled(true);
    m_bRequest = false;
    m_nRequestKind = 0;

    engine::MenuItemImage* main = engine::MenuItemImage::create(
        "mainscene/ui/menu_main.png", "mainscene/ui/sel_menu_main.png", std::string(),
        engine::ObjectCallback(this, &MainMenu::menuCloseCallback));
    if (main == nullptr) return false;
    const engine::Size win = qorUtil::getWinSize();
    m_tButtonSize = main->getContentSize();
    m_fRowHeight = m_tButtonSize.height;
    // The other places are counted from this point. With a 960 by 640 window and an 80 by 60
    // button it is (880, 60), which puts battle, skill and equip at x 800, 720 and 640, and system
    // and task at y 120 and 180.
    const engine::Point mainAt(win.width - m_tButtonSize.width, m_tButtonSize.height);
    main->setPosition(mainAt);
    engine::Menu* menu = engine::Menu::createWithItem(main);
    if (menu == nullptr) return false;
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, -1, kMainButton);

    const float w = m_tButtonSize.width;
    const float h = m_tButtonSize.height;
    const struct {
        const char* normal;
        const char* selected;
        engine::Point at;
        int tag;
        void (MainMenu::*handler)(engine::Object*);
    } buttons[] = {
        {"mainscene/ui/menu_battle.png", "mainscene/ui/sel_menu_battle.png", {mainAt.x - w, mainAt.y}, kBattle,
         &MainMenu::menuBattleCallback},
        {"mainscene/ui/menu_skill.png", "mainscene/ui/sel_menu_skill.png", {mainAt.x - 2 * w, mainAt.y}, kSkill,
         &MainMenu::menuSkillCallback},
        {"mainscene/ui/menu_equip.png", "mainscene/ui/sel_menu_equip.png", {mainAt.x - 3 * w, mainAt.y}, kEquip,
         &MainMenu::menuEquipCallback},
        {"mainscene/ui/menu_sys.png", "mainscene/ui/sel_menu_sys.png", {mainAt.x, mainAt.y + h}, kSystem,
         &MainMenu::menuSystemCallback},
        {"mainscene/ui/menu_task.png", "mainscene/ui/sel_menu_task.png", {mainAt.x, mainAt.y + 2 * h}, kTask,
         &MainMenu::menuTaskCallback},
    };
    for (const auto& button : buttons) {
        // The result is ignored, so a button whose item cannot be made is left out and the menu
        // still opens. The main button is stricter: without it init fails.
        addMenu(button.normal, button.selected, button.at, engine::Point(0, 0), 0, button.tag,
                engine::ObjectCallback(this, button.handler));
    }
    // The first free slot left of equip, 560 in the example above.
    m_fNextX = mainAt.x - 4 * w;
    // m_bShown starts true, so this call turns it false and the menu begins folded. It has to
    // follow the loop, because it reaches just the children already added.
    menuCloseCallback(nullptr);
    return true;
}

engine::Menu* MainMenu::addMenu(const char* normal, const char* selected, const engine::Point& itemPosition,
                                const engine::Point& menuPosition, int zOrder, int tag,
                                const engine::ObjectCallback& handler) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, std::string(), handler);
    if (item == nullptr) return nullptr;
    item->setPosition(itemPosition);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(menuPosition);
    addChild(menu, zOrder, tag);
    return menu;
}

void MainMenu::menuCloseCallback(engine::Object* /*sender*/) {
    m_bShown = !m_bShown;
    for (engine::Node* child : getChildren()) {
        // The tag belongs to the menu, not to the item in it. The main button stays visible so
        // that it can unfold the rest again.
        if (child->getTag() != kMainButton) child->setVisible(m_bShown);
    }
}

void MainMenu::menuBattleCallback(engine::Object* /*sender*/) {
    open("xpSkillLayer");
}

void MainMenu::menuSkillCallback(engine::Object* /*sender*/) {
    open("xpYongBing");
}

void MainMenu::menuEquipCallback(engine::Object* /*sender*/) {
    open("xpYongBingZhaoMu");
}

void MainMenu::menuSystemCallback(engine::Object* /*sender*/) {
    open("SystemMenuUI");
}

void MainMenu::menuTaskCallback(engine::Object* /*sender*/) {
    open("qorAppTaskLayer");
}

void MainMenu::updatePos() {
    for (engine::Node* child : getChildren()) {
        const int tag = child->getTag();
        if (tag == kTask || tag == kSystem || tag == kMainButton) continue;
        // This moves the menu and its item goes along: a menu at (0, 0) goes to (-80, 0) with an
        // 80 wide button.
        child->setPosition(engine::Point(child->getPosition().x - m_tButtonSize.width, child->getPosition().y));
    }
}

void MainMenu::update(float /*dt*/) {
    // Nothing sets the request: no button is ever added later.
    if (m_bRequest) {
        updatePos();
        m_fNextX -= m_tButtonSize.width;
        // Clearing the flag makes one request shift the row once, not on every frame.
        m_bRequest = false;
        m_nRequestKind = 0;
    }
}
