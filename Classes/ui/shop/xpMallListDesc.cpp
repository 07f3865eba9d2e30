/*
 * Builds one tab whose item is a child of the tab node, for drawing, and also an entry of the
 * column's menu, for touches; a press calls the store's onTagMenu.
 */
#include "ui/shop/xpMallListDesc.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/shop/xpMall.h"

xpMallListDesc* xpMallListDesc::create(xpMall* store, xpUiVirtualMenu* tabMenu, int groupId,
                                       const std::string& name) {
    auto* tab = new xpMallListDesc();
    if (!tab->init()) {
        delete tab;
        return nullptr;
    }
    // The menu must be set before initData, which adds the item to it at the end; with a null menu
    // the tab is drawn but not registered.
    tab->setVirtualMenu(tabMenu);
    tab->initData(store, groupId, name);
    tab->autorelease();
    return tab;
}

void xpMallListDesc::initData(xpMall* store, int groupId, const std::string& name) {
    m_nGroupId = groupId;
    m_strGroupName = name;
    m_pItem = CQCommonClass::createMenuItem(kNormalImage, kSelectedImage, nullptr,
                                            engine::ObjectCallback(store, &xpMall::onTagMenu), 0);
    if (m_pItem == nullptr) return;
    CQCommonClass::addjustMenuItem(m_pItem);
    // The item takes the size of its normal picture, and the label's centre and the tab's own
    // size, which spaces the column, follow from it.
    if (engine::Node* normal = m_pItem->getNormalImage()) m_pItem->setContentSize(normal->getContentSize());
    const engine::Size size = m_pItem->getContentSize();
    if (engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(name.c_str(), kNameFont)) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(engine::Point(size.width / 2, size.height / 2 - 3));
        m_pItem->addChild(label);
    }
    setContentSize(size);
    m_pItem->setAnchorPoint(engine::Point(0, 0));
    m_pItem->setPosition(engine::Point(0, 0));
    m_pItem->setTag(groupId);
    addChild(m_pItem);
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->addItem(m_pItem);
}
