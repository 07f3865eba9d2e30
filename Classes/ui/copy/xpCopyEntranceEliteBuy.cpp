#include "ui/copy/xpCopyEntranceEliteBuy.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

xpCopyEntranceEliteBuy* xpCopyEntranceEliteBuy::create() {
    xpCopyEntranceEliteBuy* dialog = new xpCopyEntranceEliteBuy();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool xpCopyEntranceEliteBuy::init() {
    if (!engine::Layer::init()) return false;
    m_pBuyButton = engine::MenuItem::create(this, &xpCopyEntranceEliteBuy::onBuy);
    engine::Menu* menu = engine::Menu::createWithItem(m_pBuyButton);
    if (menu == nullptr) return false;
    addChild(menu);
    return true;
}

void xpCopyEntranceEliteBuy::initCommon(const engine::ObjectCallback& callback, const std::string& text, int price,
                                        int count) {
    m_fnCallback = callback;
    m_strText = text;
    m_nPrice = price;
    m_nCount = count;
}

int xpCopyEntranceEliteBuy::getChosenCount() const {
    if (m_nChosenCount > 0) return m_nChosenCount;
    return m_nCount > 0 ? m_nCount : 1;
}

void xpCopyEntranceEliteBuy::onBuy(engine::Object* sender) {
    // The callback may drop the last reference held elsewhere; the dialog
    // stays alive until it has closed itself.
    retain();
    m_pBuyButton->setTag(getChosenCount());
    m_fnCallback(sender);
    removeFromParentAndCleanup(true);
    release();
}
