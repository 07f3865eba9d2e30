/*
 * Builds a list row in two steps: create() stores the menu, the activity and its callback, then
 * initData() or initCodeAnn() sets the kind and caption and has initItem() build the clickable
 * item. The marks are children of the row, found again by tag whenever their state is set. A click
 * comes back through onTagMenu(), which picks the request by row kind and then hands the caption
 * to the activity.
 */
#include "ui/activity/xpActivityListDesc.h"

#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpActivity.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"

xpActivityListDesc* xpActivityListDesc::create(xpUiVirtualMenu* menu, xpActivity* activity,
                                               SelectCallback callback) {
    xpActivityListDesc* row = new xpActivityListDesc();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->m_pVirtualMenu = menu;
    row->m_pActivity = activity;
    row->m_fnSelectCallback = callback;
    row->autorelease();
    return row;
}

void xpActivityListDesc::initItem(int tag) {
    engine::MenuItemSprite* item = CQCommonClass::createMenuItem(
        kNormalImage, kSelectedImage, nullptr, engine::ObjectCallback(this, &xpActivityListDesc::onTagMenu), 0);
    if (item == nullptr) return;
    CQCommonClass::addjustMenuItem(item);
    if (engine::Node* normal = item->getNormalImage()) item->setContentSize(normal->getContentSize());
    const engine::Size size = item->getContentSize();
    KTOVRA::addLabel(item, m_strName, qorUtil::getFontNameChinese(), 18, engine::Color3(255, 255, 255),
                     engine::Point(0.5f, 0.5f), engine::Point(size.width / 2, size.height / 2));
    // The marks are placed from the row's own size, so initData() has to build the item before it
    // calls setIsNew() and setIsReceive().
    setContentSize(size);
    item->setAnchorPoint(engine::Point(0, 0));
    item->setPosition(0, 0);
    // For a kEntry row onTagMenu() reads this tag back as the entry id; the other kinds carry
    // their type here and the click does not use it.
    item->setTag(tag);
    addChild(item);
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->addItem(item);
}

void xpActivityListDesc::initData(int entryId, std::string name, int isNew, int isReceive) {
    m_nType = kEntry;
    m_nEntryId = entryId;
    m_strName = std::move(name);
    initItem(entryId);
    setIsNew(isNew);
    setIsReceive(isReceive);
}

void xpActivityListDesc::initCodeAnn(int type, std::string name) {
    m_nType = type;
    // Set before initItem(), which copies the caption into the label.
    m_strName = std::move(name);
    initItem(type);
}

void xpActivityListDesc::setIsNew(int isNew) {
    m_nIsNew = isNew;
    // Taking the old mark off first keeps repeated calls from stacking marks, and any value but 1
    // ends with none.
    removeChildByTag(kNewTag);
    if (isNew != 1) return;
    if (engine::Sprite* mark = engine::Sprite::create(kNewImage)) {
        mark->setAnchorPoint(engine::Point(0, 1));
        mark->setPosition(4, getContentSize().height - 4);
        addChild(mark, 0, kNewTag);
    }
}

void xpActivityListDesc::setIsReceive(int count) {
    m_nIsReceiveNum = count;
    removeChildByTag(kReceiveTag);
    if (count < 1) return;
    if (engine::Sprite* mark = engine::Sprite::create(kReceiveImage)) {
        mark->setAnchorPoint(engine::Point(1, 1));
        // Hangs by its top right corner: on a row 200 by 60 that corner lands at (195, 50).
        mark->setPosition(getContentSize().width - 5, getContentSize().height - 10);
        addChild(mark, 0, kReceiveTag);
    }
}

void xpActivityListDesc::onTagMenu(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    const int tag = item->getTag();
    switch (m_nType) {
        case kCode:
            if (m_pActivity != nullptr) m_pActivity->updateCodeContent();
            break;
        case kNotice:
            xpActivity::rDAILYTASK_GetPublicNoticeUrl();
            break;
        case kEntry:
            xpActivity::rDAILYTASK_GetDailyTaskInfo(tag);
            break;
        default:
            break;
    }
    // Clears the mark at the click, without waiting for a reply.
    setIsNew(0);
    if (m_pActivity != nullptr && m_fnSelectCallback != nullptr) (m_pActivity->*m_fnSelectCallback)(m_strName);
}
