/*
 * Builds the common frame of a guild screen in one pass. The background comes first, because its
 * size places the band and the exit button and it carries the other parts. A failure returns null
 * at once, with the parts added so far still on the layer and menu possibly set, so a caller has
 * to go by the returned node.
 */
#include "ui/guild/GuildScreenFrame.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRABg.h"

namespace GuildScreenFrame {

namespace {

const char* const kHeaderBand = "ui/jineng/n_jineng2.png";
const char* const kExitButton = "ui/n_gongyong/n_jiemian07.png";

}  // namespace

engine::MenuItemSprite* imageButton(const char* picture, const engine::ObjectCallback& callback, float scaleX,
                                    float scaleY) {
    engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
        picture, picture, nullptr, static_cast<const char*>(nullptr), callback, false, 0);
    if (item != nullptr) KTOVRA::setMenuItemSpriteSizeScale(item, scaleX, scaleY);
    return item;
}

engine::Node* build(qorUiTouchLayer* layer, const char* gbkTitle, int menuZ, const engine::ObjectCallback& onExit,
                    engine::Menu*& menu) {
    layer->setTouchEnabled(true, true);
    layer->setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    // The layer's origin becomes the screen's centre, and the background's middle lies on it: a
    // 960 by 640 screen gives (480, 320).
    layer->setPosition(screen.width / 2, screen.height / 2);

    engine::Node* background = KTOVRA::createCommonBgForTitle(qorUtil::atu_rtBuf(gbkTitle));
    if (background == nullptr) return nullptr;
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setPosition(0, 0);
    layer->addChild(background);
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;

    engine::Sprite* band = engine::Sprite::create(kHeaderBand);
    if (band == nullptr) return nullptr;
    band->setAnchorPoint(engine::Point(0, 1));
    // Anchored at its top left corner: on a background 640 high the band's top edge lies at y 567.
    band->setPosition(1, h - 73);
    background->addChild(band, -50);

    menu = engine::Menu::create();
    menu->setPosition(0, 0);
    background->addChild(menu, menuZ);
    engine::MenuItemSprite* exit = imageButton(kExitButton, onExit);
    if (exit == nullptr) return nullptr;
    exit->setPosition(w - 56, h - 50);
    menu->addChild(exit);
    return background;
}

}  // namespace GuildScreenFrame
