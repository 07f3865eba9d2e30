/*
 * Builds one tab button and turns a press on it into a request. create() stores the menu before
 * initData() runs, because initData() registers the finished item with it. The index travels as
 * the item's tag, and onTagMenu() reads it back from the sender, so the press handler does not
 * depend on m_nIndex.
 */
#include "ui/guild/xpGuildYiShiTingListDesc.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/Role.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guild/xpGuildShareData.h"
#include "ui/guild/xpGuildYiShiTing.h"

xpGuildYiShiTingListDesc* xpGuildYiShiTingListDesc::create(xpUiVirtualMenu* menu) {
    xpGuildYiShiTingListDesc* tab = new xpGuildYiShiTingListDesc();
    tab->setVirtualMenu(menu);
    tab->autorelease();
    return tab;
}

void xpGuildYiShiTingListDesc::initData(std::string name, int index) {
    m_nIndex = index;
    m_sName = std::move(name);
    engine::MenuItemSprite* item =
        CQCommonClass::createMenuItem(kNormalImage, kSelectedImage, nullptr,
                                      engine::ObjectCallback(this, &xpGuildYiShiTingListDesc::onTagMenu), 0);
    if (item == nullptr) return;
    if (engine::Node* selected = item->getSelectedImage()) item->setContentSize(selected->getContentSize());
    CQCommonClass::addjustMenuItem(item);
    // Read after the two size steps above, since the caption's centre and this node's own size are
    // both taken from it.
    const engine::Size size = item->getContentSize();
    if (engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create(m_sName.c_str(), kCaptionFont)) {
        caption->setPosition(size.width / 2, size.height / 2);
        item->addChild(caption, 1);
    }
    item->setTag(index);
    item->setAnchorPoint(engine::Point(0, 0));
    item->setPosition(0, 0);
    addChild(item);
    setContentSize(size);
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->addItem(item);
}

void xpGuildYiShiTingListDesc::onTagMenu(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    const int tag = item->getTag();
    xpGuildShareData* hall = xpGuildShareData::shareXpGuildShareData();
    // The shared tab and page are set before the request goes out: tabs 1 and 2 pass m_nCurPage
    // on, so a page left over from another tab must not reach them.
    hall->m_nCurTab = tag;
    hall->m_nCurPage = 1;
    const int guildId = TOVRA::Role::shareRole()->m_nGuildId;
    switch (tag) {
        case 0:
            xpGuildYiShiTing::rCOMMUNITY_EnterCommunity(guildId);
            break;
        // Both tabs send the same call; here they differ only in the m_nCurTab recorded above.
        case 1:
        case 2:
            xpGuildYiShiTing::rCOMMUNITY_GetCommunityMemberListNew(guildId, hall->m_nCurPage);
            break;
        case 3:
            xpGuildYiShiTing::rCOMMUNITY_GetApprovingMemberList(guildId);
            break;
        default:
            break;
    }
}
