/*
 * Keeps the shader program of a sprite menu item in step with its enabled flag. The base class
 * takes the new state first, then one picture is picked and given its program.
 */
#include "ui/base/xpCCMenuItemSprite.h"

#include "engine/shader/Shaders.h"
#include "qor/speAction/qorSpeShader.h"

xpCCMenuItemSprite* xpCCMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                               engine::Node* disabled,
                                               const engine::ObjectCallback& callback) {
    xpCCMenuItemSprite* item = new xpCCMenuItemSprite();
    item->initWithNormalSprite(normal, selected, disabled, callback);
    item->autorelease();
    return item;
}

void xpCCMenuItemSprite::setEnabled(bool enabled) {
    engine::MenuItemSprite::setEnabled(enabled);
    qorSpeShader* shader = qorSpeShader::sharedSpeShader();
    if (!enabled) {
        // With a normal and a selected picture but no disabled one, the normal picture turns grey.
        engine::Node* target = getDisabledImage() != nullptr ? getDisabledImage()
                               : getNormalImage() != nullptr ? getNormalImage()
                                                             : getSelectedImage();
        shader->setShaderType(target, true, qorSpeShader::kGrayShader);
    } else {
        // The order matches the one used for greying, so the disabled or normal picture that went
        // grey is the one restored.
        engine::Node* target = getDisabledImage() != nullptr ? getDisabledImage() : getNormalImage();
        shader->setShaderType(target, true, engine::kPositionTextureColor);
    }
}
