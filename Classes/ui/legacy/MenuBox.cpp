/*
 * Flows menus across a clip area while keeping the frame and title in a separate node outside the
 * child list. calcPosition works from the last child alone, so menus land in the order they are
 * added, and setClip must come before the first addMenu. draw visits the separate node by hand, as
 * no parent does it.
 */
#include "ui/legacy/MenuBox.h"

#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"

MenuBox* MenuBox::create() {
    return qorNewInitedLayer<MenuBox>();
}

MenuBox::~MenuBox() {
    if (m_pFrame != nullptr) m_pFrame->release();
}

bool MenuBox::init() {
    if (!engine::Layer::init()) return false;
    m_pFrame = engine::Node::create();
    // The node gets no parent, so this reference keeps it alive until the destructor releases it.
    m_pFrame->retain();
    setTouchEnabled(true);
    m_bClosed = false;
    const engine::Size win = qorUtil::getWinSize();
    const engine::Point origin = engine::Director::getInstance()->getVisibleOrigin();
    if (engine::Sprite* frame = engine::Sprite::create("frame_menu.png")) {
        frame->setPosition(engine::Point(win.width / 2 + origin.x, win.height / 2 + origin.y));
        m_pFrame->addChild(frame, 0);
    }
    return true;
}

void MenuBox::setClip(float x, float y, float width, float height) {
    m_tClip = engine::Rect(x, y, width, height);
}

void MenuBox::addTitle(engine::Node* node) {
    if (node == nullptr) return;
    node->setPosition(engine::Point(477, 469));
    m_pFrame->addChild(node, 1);
}

void MenuBox::addMenu(engine::Menu* menu, int zOrder, int tag) {
    if (menu == nullptr) return;
    menu->setPosition(calcPosition(menu));
    addChild(menu, zOrder, tag);
}

engine::Point MenuBox::calcPosition(engine::Node* menu) const {
    const std::vector<engine::Node*>& children = getChildren();
    if (children.empty()) return m_tClip.origin;
    const engine::Node* last = children.back();
    const engine::Point at = last->getPosition();
    const engine::Size size = last->getContentSize();
    const float width = menu != nullptr ? menu->getContentSize().width : 0;
    // With the clip at x 246, top 421 and width 468, menus 100 by 50 go to x 246, 376 and 506. A
    // fourth would end at 736, past 714, so it goes to (246, 371).
    if (at.x + size.width + kGap + width > m_tClip.origin.x + m_tClip.size.width) {
        return engine::Point(m_tClip.origin.x, m_tClip.origin.y - size.height);
    }
    return engine::Point(at.x + size.width + kGap, at.y);
}

void MenuBox::draw() {
    engine::Layer::draw();
    m_pFrame->visit();
}

void MenuBox::touchesMoved(const std::vector<engine::Touch*>& /*touches*/) {
    engine::log("Move");
}
