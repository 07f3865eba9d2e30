/*
 * Builds a node with the shared default background sprite at its centre; create yields null when
 * the node or that sprite cannot be made.
 */
#include "ui/loagin/CQLoginBackgroundLayer.h"

#include "engine/sprite/Sprite.h"
#include "ui/klib/KTOVRA.h"

CQLoginBackgroundLayer* CQLoginBackgroundLayer::create() {
    CQLoginBackgroundLayer* layer = new CQLoginBackgroundLayer();
    if (!layer->init()) {
        // The layer is not autoreleased yet at this point, so a failed one is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CQLoginBackgroundLayer::init() {
    if (!engine::Node::init()) {
        return false;
    }
    engine::Sprite* background = KTOVRA::createDefaultBgSprite();
    if (background == nullptr) {
        return false;
    }
    const engine::Size& size = getContentSize();
    background->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(background);
    return true;
}
