/*
 * Builds one picture button from nested sprites and passes its taps to an object chosen by the
 * owner. init hangs the inner art, the plate and the label under a single picture, which becomes
 * the normal image of one menu item. A tap runs onMenuHandle, which calls the stored member
 * function on the stored target. setMsgCount writes straight into the label, so it needs a layer
 * whose init has succeeded.
 */
#include "ui/legacy/CQDailyTaskLayer.h"

#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"

CQDailyTaskLayer* CQDailyTaskLayer::create() {
    return qorNewInitedLayer<CQDailyTaskLayer>();
}

bool CQDailyTaskLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    engine::Sprite* picture = engine::Sprite::create("ui/main/ui_zhujiemian07-1.png");
    // An empty sprite takes the place of missing art, so the steps below still have a parent to
    // attach to.
    if (picture == nullptr) picture = engine::Sprite::create();
    const engine::Size size = picture->getContentSize();
    if (engine::Sprite* inner = engine::Sprite::create("ui/main/ui_zhujiemian07-2.png")) {
        inner->setPosition(engine::Point(size.width / 2, size.height / 2));
        picture->addChild(inner);
    }
    engine::Sprite* plate = engine::Sprite::create("ui/main/ui_zhujiemian07-3.png");
    if (plate == nullptr) plate = engine::Sprite::create();
    plate->setPosition(engine::Point(size.width, 112));
    picture->addChild(plate);
    const engine::Size plateSize = plate->getContentSize();
    m_pCountLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 16, plateSize,
                                             engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    m_pCountLabel->setPosition(engine::Point(plateSize.width / 2, plateSize.height / 2));
    plate->addChild(m_pCountLabel);

    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(picture, nullptr, nullptr,
                                       engine::ObjectCallback(this, &CQDailyTaskLayer::onMenuHandle));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(engine::Point(item->getContentSize().width / 2, 288));
    addChild(menu);
    return true;
}

void CQDailyTaskLayer::onMenuHandle(engine::Object* item) {
    // A tap before setMenuHandler is dropped. The target has to outlive this button or be cleared
    // with null, as the pointer alone keeps nothing alive.
    if (m_pTarget != nullptr && m_pfnHandler != nullptr) (m_pTarget->*m_pfnHandler)(item);
}

void CQDailyTaskLayer::setMsgCount(int count) {
    m_pCountLabel->setString(std::to_string(count).c_str());
}
