#include "ui/klib/KTOVRA.h"

#include "engine/menu/MenuItemSprite.h"

namespace KTOVRA {

void setMenuItemSpriteSizeScale(engine::Node* node, float scale) {
    setMenuItemSpriteSizeScale(node, scale, scale);
}

void setMenuItemSpriteSizeScale(engine::Node* node, float scaleX, float scaleY) {
    engine::MenuItemSprite* item = dynamic_cast<engine::MenuItemSprite*>(node);
    if (item == nullptr) return;
    engine::Size area(item->getContentSize().width * scaleX, item->getContentSize().height * scaleY);
    item->setContentSize(area);
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        if (image == nullptr) continue;
        float w = image->getContentSize().width * image->getScaleX();
        float h = image->getContentSize().height * image->getScaleY();
        image->setPosition((area.width - w) / 2, (area.height - h) / 2);
    }
}

}  // namespace KTOVRA
