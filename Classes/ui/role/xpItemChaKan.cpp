#include "ui/role/xpItemChaKan.h"

#include "engine/label/TtfLabel.h"
#include "gameunit/GameItem.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"

namespace {
const int kNameTag = 1;
}

xpItemChaKan* xpItemChaKan::create() {
    xpItemChaKan* popup = new xpItemChaKan();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    engine::Node* frame = qorUtil::createMessageBoxBg(kWidth, kHeight);
    if (frame != nullptr) {
        frame->setPosition(-kWidth / 2.0f, -kHeight / 2.0f);
        popup->addChild(frame, -1);
    }
    return popup;
}

xpItemChaKan* xpItemChaKan::create(TOVRA::GameItem* item, int job, int level, int price, bool showButtons) {
    xpItemChaKan* popup = create();
    if (popup != nullptr) popup->setItemInfo(item, job, level, price, showButtons);
    return popup;
}

xpItemChaKan::~xpItemChaKan() {
    TOVRA::assignRetained(m_pItem, static_cast<TOVRA::GameItem*>(nullptr));
}

void xpItemChaKan::setItemInfo(TOVRA::GameItem* item, int job, int level, int price, bool showButtons) {
    (void)price;
    (void)showButtons;
    TOVRA::assignRetained(m_pItem, item);
    m_nJob = job;
    m_nLevel = level;
    removeChildByTag(kNameTag);
    if (item == nullptr) return;
    engine::TtfLabel* name = engine::TtfLabel::create(item->m_strName.cstr(), qorUtil::getFontNameChinese(), 26);
    if (name == nullptr) return;
    name->setColor(engine::Color3(255, 220, 120));
    name->setPosition(0, kHeight / 2.0f - 50);
    addChild(name, 1, kNameTag);
}
