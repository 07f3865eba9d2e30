/*
 * Builds the image nodes of a sprite menu item from file names or sprite frames and hands them to
 * the base class, which owns the placing and switching.
 */
#include "engine/menu/MenuItemImage.h"

#include "engine/sprite/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create() {
    MenuItemImage* item = new MenuItemImage();
    item->initWithCallback(ObjectCallback());
    item->autorelease();
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ObjectCallback& callback) {
    MenuItemImage* item = new MenuItemImage();
    if (!item->initWithFiles(normal, selected, disabled, callback)) {
        // Not autoreleased yet, so the failed item is deleted directly.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, const ObjectCallback& callback) {
    Node* n = normal.empty() ? nullptr : Sprite::create(normal);
    // Only a named normal image that fails to load rejects the item. An empty name means no image,
    // and a selected or disabled image that fails to load is passed on as null, just like an empty
    // name.
    if (!normal.empty() && !n) return false;
    Node* s = selected.empty() ? nullptr : Sprite::create(selected);
    Node* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    return initWithNormalSprite(n, s, d, callback);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // A null frame removes the current image, and the item keeps its content size.
    setNormalImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

}  // namespace engine
