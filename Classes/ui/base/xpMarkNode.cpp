#include "ui/base/xpMarkNode.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpOperLog.h"

xpMarkNode* xpMarkNode::create(const DynArray<std::string>& lines, int32_t operId) {
    xpMarkNode* node = new xpMarkNode(lines, operId);
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->initCommon();
    node->autorelease();
    return node;
}

void xpMarkNode::initCommon() {
    const char* picture = "ui/kuang/ui_kuang27.png";
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        picture, picture, nullptr, nullptr, engine::ObjectCallback(this, &xpMarkNode::onClickDownItem), false,
        0);
    if (button == nullptr) return;
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(button);
    addChild(menu);
    setContentSize(button->getContentSize());
}

void xpMarkNode::onClickDownItem(engine::Object* sender) {
    (void)sender;
    if (m_nOperId != -1) xpOperLog::sharedXpOperLog()->clientOperLog(m_nOperId);
}
