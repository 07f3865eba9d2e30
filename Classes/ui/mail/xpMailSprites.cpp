/*
 * Creates, places and attaches a sprite in one step; the parent is used unchecked, so callers must
 * pass a valid node.
 */
#include "ui/mail/xpMailSprites.h"

#include "engine/sprite/Sprite.h"

engine::Sprite* xpMailPlaceSprite(engine::Node* parent, const char* image, const engine::Point& anchor,
                                  const engine::Point& position) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}
