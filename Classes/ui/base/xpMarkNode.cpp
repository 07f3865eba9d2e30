/*
 * Puts a picture button into a node and opens a help box when it is clicked. The lines and the
 * operation id are stored at construction and used at the click, not before. create runs init
 * first and initCommon second, so the button is added to an initialised node.
 */
#include "ui/base/xpMarkNode.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpNotifyMarkBox.h"
#include "ui/base/xpOperLog.h"

xpMarkNode* xpMarkNode::create(DynArray<std::string> lines, int32_t operId) {
    xpMarkNode* node = new xpMarkNode(lines, operId);
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->initCommon();
    node->autorelease();
    return node;
}

xpMarkNode::xpMarkNode(DynArray<std::string> lines, int32_t operId) : m_arrLines(lines), m_nOperId(operId) {}

xpMarkNode::~xpMarkNode() = default;

void xpMarkNode::initCommon() {
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kPicture, kPicture, nullptr, nullptr, engine::ObjectCallback(this, &xpMarkNode::onClickDownItem),
        false, 0);
    // Without a button the node stays empty and its size is not set here, but create still returns
    // it.
    if (button == nullptr) return;
    // With anchor and position at the lower left corner, the button covers exactly the area the
    // node takes as its content size.
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create(button, nullptr);
    menu->setPosition(0, 0);
    addChild(menu);
    setContentSize(button->getContentSize());
}

void xpMarkNode::onClickDownItem(engine::Object* sender) {
    (void)sender;
    if (m_nOperId != -1) xpOperLog::sharedXpOperLog()->clientOperLog(m_nOperId);
    // Each click builds a new box from the stored lines.
    xpNotifyMarkBox* box = xpNotifyMarkBox::create(m_arrLines);
    if (box == nullptr) return;
    engine::Size win = qorUtil::getWinSize();
    box->setPosition(win.width / 2, win.height / 2);
    // The box goes on the root layer and not on this node, so its centre position is not shifted
    // by where the mark stands.
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (root != nullptr) root->addChild(box);
}
