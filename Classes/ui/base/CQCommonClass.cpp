#include "ui/base/CQCommonClass.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/xpCCMenuItemSprite.h"

namespace {

engine::Sprite* createPicture(const char* path) {
    if (path == nullptr || path[0] == '\0') return nullptr;
    return engine::Sprite::create(path);
}

// The pressed look: the light program on the picture alone, scale 1.1.
void makeLight(engine::Sprite* picture) {
    engine::ShaderProgram* light = engine::Shaders::getInstance().programForKey(CQCommonClass::kLightShader);
    if (light != nullptr) picture->setShaderProgram(light);
    picture->setScale(1.1f);
}

void addCaption(engine::Sprite* picture, const char* text, const char* fontFile, int offsetY) {
    if (picture == nullptr) return;
    engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create(text != nullptr ? text : "", fontFile,
                                                                       qorUtil::getFntOffsetX(fontFile));
    if (caption == nullptr) return;
    engine::Sprite* container = engine::Sprite::create();
    container->addChild(caption);
    const engine::Size& size = picture->getContentSize();
    container->setPosition(size.width / 2, size.height / 2 + offsetY);
    picture->addChild(container, 0);
}

void addOverlay(engine::Sprite* picture, const char* overlay, int offsetY) {
    if (picture == nullptr) return;
    engine::Sprite* sprite = createPicture(overlay);
    if (sprite == nullptr) return;
    const engine::Size& size = picture->getContentSize();
    sprite->setPosition(size.width / 2, size.height / 2 + offsetY);
    picture->addChild(sprite, 0);
}

engine::MenuItemSprite* makeItem(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled,
                                 const engine::ObjectCallback& callback, bool grey) {
    engine::MenuItemSprite* item = grey
                                       ? xpCCMenuItemSprite::create(normal, selected, disabled, callback)
                                       : engine::MenuItemSprite::create(normal, selected, disabled, callback);
    CQCommonClass::addjustMenuItem(item);
    return item;
}

}  // namespace

engine::MenuItemSprite* CQCommonClass::createMenuItemForButton(const char* normal, const char* selected,
                                                               const char* disabled, const char* text,
                                                               const char* fontFile,
                                                               const engine::ObjectCallback& callback,
                                                               bool grey, int captionOffsetY, int light) {
    engine::Sprite* normalPicture = createPicture(normal);
    if (normalPicture == nullptr) return nullptr;
    engine::Sprite* selectedPicture = createPicture(selected);
    engine::Sprite* disabledPicture = createPicture(disabled);
    if (selectedPicture != nullptr && light != 0) makeLight(selectedPicture);
    if (fontFile != nullptr) {
        int offsetY = captionOffsetY != 0 ? captionOffsetY : qorUtil::getButtonLabelOffsetY(normal);
        for (engine::Sprite* picture : {normalPicture, selectedPicture, disabledPicture})
            addCaption(picture, text, fontFile, offsetY);
    }
    return makeItem(normalPicture, selectedPicture, disabledPicture, callback, grey);
}

engine::MenuItemSprite* CQCommonClass::createMenuItemForButton(const char* normal, const char* selected,
                                                               const char* disabled, const char* overlay,
                                                               const engine::ObjectCallback& callback,
                                                               bool grey, int overlayOffsetY) {
    engine::Sprite* normalPicture = createPicture(normal);
    if (normalPicture == nullptr) return nullptr;
    engine::Sprite* selectedPicture = createPicture(selected);
    engine::Sprite* disabledPicture = createPicture(disabled);
    if (selectedPicture != nullptr) makeLight(selectedPicture);
    for (engine::Sprite* picture : {normalPicture, selectedPicture, disabledPicture})
        addOverlay(picture, overlay, overlayOffsetY);
    return makeItem(normalPicture, selectedPicture, disabledPicture, callback, grey);
}

void CQCommonClass::addjustMenuItem(engine::MenuItemSprite* item) {
    if (item == nullptr) return;
    const engine::Size& area = item->getContentSize();
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        if (image == nullptr) continue;
        float w = image->getContentSize().width * image->getScaleX();
        float h = image->getContentSize().height * image->getScaleY();
        image->setPosition((area.width - w) / 2, (area.height - h) / 2);
    }
}
