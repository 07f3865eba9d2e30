#include "ui/chat/KChatItemShowMenu.h"

#include "engine/label/TtfLabel.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"

KChatItemShowMenu* KChatItemShowMenu::create(CQChatMsg* msg) {
    KChatItemShowMenu* menu = new KChatItemShowMenu();
    if (msg != nullptr) {
        menu->m_nItemId = msg->getGameitemId();
        menu->m_nItemType = msg->getGameitemType();
        menu->m_nOwnerId = msg->getSrc();
        KSpineJson text;
        if (text.initWithString(msg->getMsg().c_str())) {
            menu->m_strItemName = text.getItemString("itemName", qorUtil::atu_rtStr("物品展示").c_str());
            menu->m_strShowColor = text.getItemString("color3BStr", "{255, 255, 255}");
            text.dispose();
        }
    }
    if (!menu->init()) {
        delete menu;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool KChatItemShowMenu::init() {
    if (!KUiContainerMenu::init()) return false;
    const std::string text = qorUtil::atu_rtStr("【") + m_strItemName + qorUtil::atu_rtStr("】");
    const char* font = qorUtil::getFontNameChinese();
    engine::TtfLabel* normal = engine::TtfLabel::create(text.c_str(), font, 18);
    engine::TtfLabel* pressed = engine::TtfLabel::create(text.c_str(), font, 18);
    if (normal == nullptr || pressed == nullptr) return false;
    normal->setColor(qorUtil::CCColorFromString(m_strShowColor.c_str()));
    pressed->setColor(engine::Color3(166, 166, 166));
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normal, pressed, nullptr, this, &KChatItemShowMenu::onClickItem);
    if (item == nullptr) return false;
    const engine::Size size = item->getContentSize();
    item->setAnchorPoint(engine::Point(0.5f, 0.5f));
    item->setPosition(size.width / 2, size.height / 2);
    addChild(item);
    KTOVRA::setMenuItemSpriteSizeScale(item, 1.5f);
    setContentSize(size);
    return true;
}

void KChatItemShowMenu::onClickItem(engine::Object* item) {
    (void)item;
    // Asking the server for the item's description comes with the item tip request.
}
