/*
 * Builds the server chooser in a message box: a row of the player's roles on the selected server
 * above a scrolling grid of all servers. Pressing a server makes it the selected one; the choice
 * goes to the caller's callback at once when the server has no roles, and otherwise when a role
 * button is pressed. Server and role buttons carry list indexes in their tags, and the click
 * handlers turn these back into data objects. The layer passes its own touches on to a virtual
 * menu that knows the grid's buttons. initServerList() has to run before the role row can be
 * filled.
 */
#include "ui/loagin/CQServerListLayer.h"

#include <cstdio>

#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/TintLayer.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/loagin/CQActor.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQLoginLayer.h"

namespace {
const char* const kTitleFont = "ui/fnt_font/dbt.fnt";
const char* const kSubTitleFont = "ui/fnt_font/bmwz.fnt";
const char* const kLevelFont = "ui/fnt_font/zbt.fnt";
const char* const kCloseImage = "ui/common/ui_g03.png";
const char* const kLineImage = "ui/server/server_line.png";
const char* const kCellImage = "ui/server/server_bt.png";
const char* const kRoleMarkImage = "ui/server/server_list_char.png";
const char* const kAddRoleImage = "ui/server/server_add.png";
const int kBoxWidth = 920;
const int kBoxHeight = 620;
const float kGap = 10;
const float kNameFontSize = 18;

// Swaps a retained member: the new value is retained before the old one is released, so they may
// depend on each other. Assigning the value already held changes no count, and null empties the
// member.
template <typename T>
void hold(T*& field, T* value) {
    if (value == field) return;
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}
}  // namespace

engine::TintLayer* CQServerListLayer::createServerListOnLogin(engine::Object* target,
                                                              SEL_LoginObjectFunc callback,
                                                              CQLoginLayer* loginLayer) {
    engine::TintLayer* layer = engine::TintLayer::create();
    if (layer == nullptr) return nullptr;
    engine::Node* box = qorUtil::createMessageBoxBg(kBoxWidth, kBoxHeight);
    // Each missing piece shortens the result instead of failing it: without a box the caller gets
    // the bare tint layer, and without a list the box shows its title but no close button, since
    // that button's callback needs the list as its target.
    if (box == nullptr) return layer;
    const engine::Size size = layer->getContentSize();
    box->setAnchorPoint(engine::Point(0.5f, 0.5f));
    box->setPosition(engine::Point(size.width / 2, size.height / 2));
    layer->addChild(box);
    const engine::Size boxSize = box->getContentSize();

    engine::BitmapFontLabel* title =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("服务器选择"), kTitleFont);
    if (title != nullptr) {
        title->setPosition(engine::Point(boxSize.width / 2, boxSize.height - title->getContentSize().height));
        box->addChild(title);
    }

    CQServerListLayer* list = create(target, callback, loginLayer);
    if (list != nullptr) {
        // In a box of 920 by 620 the list of 900 by 550 at (10, 10) leaves a strip of 60 at the
        // top for the title and the close button.
        list->initServerList(engine::Size(900, 550));
        list->setPosition(engine::Point(10, 10));
        box->addChild(list);
        CQDataGlobal* login = CQDataGlobal::sharedData();
        CQDataServerList* selected = login->getCurrentServerList();
        // The default server steps in when no current one is set, so a role press has a server to
        // work on if either exists.
        list->setSelectedServerList(selected != nullptr ? selected : login->getDefaultServerList());

        engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
            kCloseImage, kCloseImage, nullptr, nullptr, nullptr,
            engine::ObjectCallback(list, &CQServerListLayer::onClick_MenuItem), false, 0, 2);
        if (close != nullptr) {
            close->setTag(kCloseTag);
            close->setAnchorPoint(engine::Point(1, 1));
            close->setPosition(engine::Point(boxSize.width - 8, boxSize.height - 8));
            engine::Menu* menu = engine::Menu::createWithItem(close);
            // With the menu at the box's origin, the button's position counts in box coordinates;
            // its top right corner is the anchor and sits 8 inside the box's corner.
            menu->setPosition(engine::Point(0, 0));
            box->addChild(menu);
        }
    }
    return layer;
}

CQServerListLayer* CQServerListLayer::create(engine::Object* target, SEL_LoginObjectFunc callback,
                                             CQLoginLayer* loginLayer) {
    // The object is deleted directly if init() fails, as nothing else refers to it yet. On success
    // it is autoreleased, so the caller must add it to a parent or retain it.
    CQServerListLayer* layer = new CQServerListLayer(target, callback, loginLayer);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setTouchEnabled(true, true);
    layer->autorelease();
    return layer;
}

CQServerListLayer::~CQServerListLayer() {
    // The casts give the template its type, which a plain nullptr could not. The role menu is not
    // released here because it is held only as a child of this layer.
    hold(m_pListLayer, static_cast<qorUiScrollLayer*>(nullptr));
    hold(m_pVirtualMenu, static_cast<qorUiVirtualMenu*>(nullptr));
    hold(m_arrActorItems, static_cast<engine::Array*>(nullptr));
    hold(m_pSelectedServerList, static_cast<CQDataServerList*>(nullptr));
}

void CQServerListLayer::setSelectedServerList(CQDataServerList* server) {
    hold(m_pSelectedServerList, server);
}

// Lays everything out downwards from the top edge: for a height of 550 the title and lines are at
// 486 and the role menu at 430. On false the layer may already hold some of these children, but no
// grid.
bool CQServerListLayer::initServerList(const engine::Size& size) {
    setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    m_pActorMenu = engine::Menu::create();
    if (m_pActorMenu == nullptr) return false;
    m_pActorMenu->setPosition(engine::Point(0, h - 120));
    addChild(m_pActorMenu);

    engine::Sprite* left = engine::Sprite::create(kLineImage);
    engine::Sprite* right = engine::Sprite::create(kLineImage);
    // The lines flank the title as a pair, so if one picture is missing neither is shown.
    if (left != nullptr && right != nullptr) {
        left->setAnchorPoint(engine::Point(0, 0.5f));
        left->setPosition(engine::Point(20, h - 64));
        addChild(left);
        right->setAnchorPoint(engine::Point(1, 0.5f));
        right->setPosition(engine::Point(w - 20, h - 64));
        addChild(right);
    }
    engine::BitmapFontLabel* title =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("所有服务器"), kSubTitleFont);
    const float titleHeight = title != nullptr ? title->getContentSize().height : 0;
    if (title != nullptr) {
        title->setPosition(engine::Point(w / 2, h - 64));
        addChild(title);
    }

    qorUiVirtualMenu* menu = nullptr;
    qorUiScrollLayer* grid = createListLayer(menu);
    if (grid == nullptr) return false;
    hold(m_pListLayer, grid);
    hold(m_pVirtualMenu, menu);
    // The grid is anchored at its lower left corner, so its clip height is subtracted to place its
    // top edge 88 plus the title's height below the layer's top.
    grid->setPosition(engine::Point(60, h - titleHeight - grid->getClipSize().height - 88));
    addChild(grid);
    return true;
}

// Each button is added twice: to the grid, which draws and scrolls it, and to the virtual menu,
// which receives this layer's touches. The menu may be set even when null is returned, so the
// caller uses it only together with a grid.
qorUiScrollLayer* CQServerListLayer::createListLayer(qorUiVirtualMenu*& menu) {
    menu = qorUiVirtualMenu::create();
    qorUiScrollLayer* grid = qorUiScrollLayer::create();
    engine::Sprite* cell = engine::Sprite::create(kCellImage);
    if (menu == nullptr || grid == nullptr || cell == nullptr) return nullptr;
    const float cw = cell->getContentSize().width;
    const float ch = cell->getContentSize().height;
    engine::Array* servers = CQDataGlobal::sharedData()->getArrServerList();
    // Every row starts at the left edge 5: centred there, the first column
    // would stand half outside the clip.
    const float rowStart = 5;
    float x = rowStart;
    // Rows are counted down from the top of a clip four rows high. With a cell height of 60 the
    // clip is 280 high and the rows stand at 235, 165, 95 and 25; a fifth row falls at -45, below
    // the clip, and is reached by scrolling.
    float y = 4 * (ch + kGap) - (2 * ch / 3 + 5);
    for (unsigned int i = 0; i < servers->count(); ++i) {
        // The row changes by the server's index, not by the number of buttons placed. A server
        // whose button could not be created leaves no hole, because x moves on only after a placed
        // button.
        if (i > 0 && i % kPerRow == 0) {
            x = rowStart;
            y -= ch + kGap;
        }
        CQDataServerList* server = static_cast<CQDataServerList*>(servers->objectAtIndex(i));
        engine::MenuItemSprite* item = createMenuItemSprite(server);
        if (item == nullptr) continue;
        // onClick_ServerList() looks the server up by this index, so the shared list must keep its
        // order while the grid is shown.
        item->setTag(static_cast<int>(i));
        item->setAnchorPoint(engine::Point(0, 0.5f));
        item->setPosition(engine::Point(x, y));
        grid->addChild(item);
        menu->addItem(item);
        x += cw + kGap;
    }
    grid->setTouchEnabled(true, false);
    grid->setAnchorPoint(engine::Point(0, 0));
    grid->setClipPosition(engine::Point(0, 0));
    grid->setClipContentSize(engine::Size(5 * cw, 4 * (ch + kGap)));
    grid->autoCalContentSize();
    return grid;
}

engine::MenuItemSprite* CQServerListLayer::createMenuItemSprite(CQDataServerList* server) {
    if (server == nullptr) return nullptr;
    engine::MenuItemSprite* item = createMenuItemForButton(
        kCellImage, kCellImage, nullptr, server->getGroupName(), qorUtil::getFontNameChinese(), kNameFontSize,
        engine::Color3(0, 0, 0), this, &CQServerListLayer::onClick_ServerList);
    if (item == nullptr) return nullptr;
    // The size is read before the item grows below, so the role mark and the status picture are
    // placed at the corners of the original cell.
    const engine::Size size = item->getContentSize();
    if (server->getActorList()->count() > 0) {
        engine::Sprite* mark = engine::Sprite::create(kRoleMarkImage);
        if (mark != nullptr) {
            mark->setAnchorPoint(engine::Point(1, 0));
            mark->setPosition(engine::Point(size.width, 0));
            item->addChild(mark);
        }
    }
    engine::Sprite* status = createSpriteOfServerStatus(1, 0);
    if (status != nullptr) {
        status->setPosition(engine::Point(0, size.height));
        item->addChild(status);
        const engine::Size grown = status->getContentSize();
        // The item grows by the full status size: a cell of 160 by 60 with a status of 40 by 30
        // becomes 200 by 90. As createListLayer() anchors items at half their height, this growth
        // also shifts the cell's picture down, here by 15.
        item->setContentSize(engine::Size(size.width + grown.width, size.height + grown.height));
    }
    return item;
}

engine::MenuItemSprite* CQServerListLayer::createMenuItemForButton(
    const char* normal, const char* selected, const char* disabled, const std::string& text, const char* font,
    float size, const engine::Color3& colour, engine::Object* target,
    void (CQServerListLayer::*callback)(engine::Object*)) {
    // The callback is a member of this class, so the target is cast to it first; an object of
    // another type ends up as a null owner.
    CQServerListLayer* owner = dynamic_cast<CQServerListLayer*>(target);
    return CQCommonClass::createMenuItemForButton(normal, selected, disabled, text, font, size, colour,
                                                  engine::ObjectCallback(owner, callback));
}

// The first argument takes precedence: (1, 1) gives the same picture as (1, 0), and the second
// argument matters only when the first is not 1.
engine::Sprite* CQServerListLayer::createSpriteOfServerStatus(int a, int b) {
    if (a == 1) return engine::Sprite::create("ui/server/ui_fuwuqi14_1.png");
    if (b == 1) return engine::Sprite::create("ui/server/ui_fuwuqi14_3.png");
    return engine::Sprite::create("ui/server/ui_fuwuqi14_2.png");
}

// Rebuilds the role row from the selected server, discarding the old buttons first, so it can be
// called again after the selection changes. Before initServerList() has created the menu it does
// nothing.
void CQServerListLayer::initServerListActors() {
    if (m_pActorMenu == nullptr) return;
    m_pActorMenu->removeAllChildrenWithCleanup(true);
    hold(m_arrActorItems, engine::Array::create());
    const engine::ObjectCallback click(this, &CQServerListLayer::onClick_SelectPlayer);
    engine::Array* actors =
        m_pSelectedServerList != nullptr ? m_pSelectedServerList->getActorList() : nullptr;
    // No selected server and a server without roles look the same here: a single button for adding
    // a role.
    if (actors == nullptr || actors->count() == 0) {
        engine::MenuItemSprite* add = CQCommonClass::createMenuItemForButton(
            kAddRoleImage, kAddRoleImage, nullptr, nullptr, nullptr, click, false, 0, 2);
        if (add != nullptr) {
            add->setTag(kAddRoleTag);
            m_arrActorItems->addObject(add);
        }
    } else {
        for (unsigned int i = 0; i < actors->count(); ++i) {
            CQActor* actor = static_cast<CQActor*>(actors->objectAtIndex(i));
            char job[64];
            std::snprintf(job, sizeof job, "ui/server/ui_fuwuqi12-%d.png", actor->getJobIdx());
            engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
                kAddRoleImage, kAddRoleImage, nullptr, job, click, false, 0);
            if (button == nullptr) continue;
            // The tag keeps the role's index in the server's list even if an earlier button was
            // skipped, so onClick_SelectPlayer() can subtract the base to find the role.
            button->setTag(kFirstRoleTag + static_cast<int>(i));
            char level[32];
            std::snprintf(level, sizeof level, "%d级", actor->getLevel());
            engine::BitmapFontLabel* label =
                engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(level), kLevelFont);
            if (label != nullptr) {
                label->setAnchorPoint(engine::Point(1, 0));
                label->setPosition(engine::Point(button->getContentSize().width, 0));
                button->addChild(label);
            }
            m_arrActorItems->addObject(button);
        }
    }
    // Adds up the scaled widths plus one gap each, then takes the last gap off. Three buttons of
    // 100 give 3 * 110 - 10 = 320, so the menu goes to x = 220; as the buttons are aligned around
    // the menu's position, the row begins at 60, the same left edge as the grid.
    float width = 0;
    for (unsigned int i = 0; i < m_arrActorItems->count(); ++i) {
        engine::Node* button = static_cast<engine::Node*>(m_arrActorItems->objectAtIndex(i));
        width += button->getContentSize().width * button->getScaleX() + kGap;
        m_pActorMenu->addChild(button);
    }
    width -= kGap;
    m_pActorMenu->setPositionX(width / 2 + 60);
    m_pActorMenu->alignItemsHorizontallyWithPadding(kGap);
}

// Both limits are inclusive: 60 is still green, 61 to 80 is orange and 81 upwards is red. The text
// is written in every case, so the caller needs no default.
engine::Color3 CQServerListLayer::getServerStateColor(int load, std::string& text) {
    if (load <= 60) {
        text = qorUtil::atu_rtStr("空闲");
        return engine::Color3(0, 160, 10);
    }
    if (load <= 80) {
        text = qorUtil::atu_rtStr("繁忙");
        return engine::Color3(255, 100, 0);
    }
    text = qorUtil::atu_rtStr("爆满");
    return engine::Color3(255, 0, 0);
}

// Calls the target directly, so the server's current role must be set before this. Without a
// target or a callback the choice is dropped silently.
void CQServerListLayer::report(CQDataServerList* server) {
    if (m_pSelectedTarget != nullptr && m_pfnSelectedCallback != nullptr) {
        (m_pSelectedTarget->*m_pfnSelectedCallback)(server);
    }
}

void CQServerListLayer::onClick_ServerList(engine::Object* sender) {
    engine::Node* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    CQDataServerList* server = CQDataGlobal::sharedData()->getServerListByIndex(node->getTag());
    if (server == nullptr) return;
    setSelectedServerList(server);
    // A server without roles leaves nothing more to choose, so it is reported at once with its
    // current role cleared, which also removes a role left from an earlier choice. For a server
    // with roles only the selection changes here.
    if (server->getActorList()->count() == 0) {
        server->setCurrentActor(nullptr);
        report(server);
    }
}

void CQServerListLayer::onClick_SelectPlayer(engine::Object* sender) {
    engine::Node* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr || m_pSelectedServerList == nullptr) return;
    CQDataServerList* server = m_pSelectedServerList;
    // A null current role tells the receiver that no existing role was picked. For the other
    // buttons the tag minus kFirstRoleTag is the index, so kFirstRoleTag + 2 means the third role;
    // an index without a role reports nothing.
    if (node->getTag() == kAddRoleTag) {
        server->setCurrentActor(nullptr);
        report(server);
    } else if (node->getTag() >= kFirstRoleTag) {
        CQActor* actor = server->getActorByIndex(node->getTag() - kFirstRoleTag);
        if (actor == nullptr) return;
        server->setCurrentActor(actor);
        report(server);
    }
}

// Closing leads on to the login screen's role creation step rather than just removing the box;
// without a login screen the press has no effect.
void CQServerListLayer::onClick_MenuItem(engine::Object* sender) {
    engine::Node* node = dynamic_cast<engine::Node*>(sender);
    if (node != nullptr && node->getTag() == kCloseTag && m_pLoginLayer != nullptr) {
        m_pLoginLayer->enterCreatePlayerLayer();
    }
}

void CQServerListLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    // Replaces the touch setting made in create(), which passed true as the second argument.
    setTouchEnabled(true, false);
}

void CQServerListLayer::onExit() {
    qorUiTouchLayer::onExit();
}

// Returning true claims the touch, which a targeted handler must do to receive the moves and the
// end that follow. The virtual menu is null until initServerList() has built the grid; touches are
// then claimed but go nowhere.
bool CQServerListLayer::touchBegan(engine::Touch* touch) {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->touchBegan(touch);
    return true;
}

void CQServerListLayer::touchMoved(engine::Touch* touch) {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->touchMoved(touch);
}

void CQServerListLayer::touchEnded(engine::Touch* touch) {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->touchEnded(touch);
}

void CQServerListLayer::registerWithTouchDispatcher() {
    // The last argument makes the handler swallow the touches it claims, so handlers that come
    // after it in priority do not see presses made while the list is open.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}
