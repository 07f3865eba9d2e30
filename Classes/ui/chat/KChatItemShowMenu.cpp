/*
 * Builds a menu of one item from a chat message and sends a description request when it is tapped.
 * create() copies the ids, name and colour out of the message, and init() then turns them into the
 * labels, so the fields must be filled before init() runs. The ids are read again only at the tap.
 */
#include "ui/chat/KChatItemShowMenu.h"

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/KChatData.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"

namespace {
const float kFontSize = 18;
const float kTouchScale = 1.5f;
const engine::Color3 kPressed(166, 166, 166);
}  // namespace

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
            // The parsed tree is freed by hand, and only after a successful parse; both strings
            // are already copied into the members.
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
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(kFontSize);
    m_tFontSetting.setFontColor(engine::Color3(0, 0, 0));
    const std::string text = qorUtil::atu_rtStr("【") + m_strItemName + qorUtil::atu_rtStr("】");
    const char* font = m_tFontSetting.getFontType();
    const float size = m_tFontSetting.getFontSize();
    engine::TtfLabel* normal = engine::TtfLabel::create(text.c_str(), font, size);
    engine::TtfLabel* pressed = engine::TtfLabel::create(text.c_str(), font, size);
    if (normal == nullptr || pressed == nullptr) return false;
    normal->setColor(qorUtil::CCColorFromString(m_strShowColor.c_str()));
    pressed->setColor(kPressed);
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normal, pressed, nullptr, this, &KChatItemShowMenu::onClickItem);
    if (item == nullptr) return false;
    // Read before the touch area is scaled, so the menu keeps the label's own size, and a line can
    // place it by that.
    const engine::Size itemSize = item->getContentSize();
    item->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Centre anchor at half the size puts the item's lower left corner on the menu's origin: an 80
    // by 20 item sits at (40, 10).
    item->setPosition(itemSize.width / 2, itemSize.height / 2);
    addChild(item);
    KTOVRA::setMenuItemSpriteSizeScale(item, kTouchScale);
    setContentSize(itemSize);
    // Inside a line being built the touches stay within that list's view.
    setContainer(KChatData::shareChatData()->getBuildingList());
    return true;
}

void KChatItemShowMenu::onClickItem(engine::Object* item) {
    if (item == nullptr) return;
    // Filled in at each tap, so ids changed through the setters after creation are the ones sent.
    // The owner id is not part of the request.
    m_tRequest.setItemId(m_nItemId);
    m_tRequest.setItemType(m_nItemType);
    m_tRequest.request();
}
