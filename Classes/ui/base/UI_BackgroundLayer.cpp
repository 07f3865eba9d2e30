/*
 * Shows one picture and takes its size as the node's own. setCenter works from that size, so the
 * picture has to be set first and the node centred again after a change of picture.
 */
#include "ui/base/UI_BackgroundLayer.h"

#include "engine/sprite/Sprite.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"

UI_BackgroundLayer* UI_BackgroundLayer::create(const char* path) {
    UI_BackgroundLayer* layer = qorNewInitedLayer<UI_BackgroundLayer>();
    if (layer != nullptr) {
        layer->setBackGround(path != nullptr ? path : kDefaultBackground);
    }
    return layer;
}

engine::Size UI_BackgroundLayer::setBackGround(const char* path) {
    removeAllChildrenWithCleanup(false);
    if (path == nullptr) {
        return engine::Size();
    }
    const char* fullPath = WUtil::GetAllFilePath(path);
    engine::Sprite* sprite = fullPath != nullptr ? engine::Sprite::create(fullPath) : nullptr;
    if (sprite != nullptr) {
        // Anchoring the picture's bottom-left corner at the node's origin makes the content size
        // cover it exactly.
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition(0, 0);
        addChild(sprite);
        setContentSize(sprite->getContentSize());
    }
    return getContentSize();
}

void UI_BackgroundLayer::setCenter() {
    engine::Size window = WUtil::GetWindowSize();
    const engine::Size& size = getContentSize();
    // A picture larger than the window gets a negative position: 1136 wide in a window of 960
    // gives x -88.
    setPosition((window.width - size.width) / 2, (window.height - size.height) / 2);
}
