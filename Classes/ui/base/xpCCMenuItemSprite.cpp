#include "ui/base/xpCCMenuItemSprite.h"

#include "engine/shader/Shaders.h"
#include "ui/base/CQCommonClass.h"

namespace {

void setProgramTree(engine::Node* node, engine::ShaderProgram* program) {
    if (node == nullptr || program == nullptr) return;
    node->setShaderProgram(program);
    for (engine::Node* child : node->getChildren()) setProgramTree(child, program);
}

}  // namespace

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
    engine::Shaders& shaders = engine::Shaders::getInstance();
    if (!enabled) {
        engine::Node* target = getDisabledImage() != nullptr ? getDisabledImage()
                               : getNormalImage() != nullptr ? getNormalImage()
                                                             : getSelectedImage();
        setProgramTree(target, shaders.programForKey(CQCommonClass::kGrayShader));
    } else {
        engine::Node* target = getDisabledImage() != nullptr ? getDisabledImage() : getNormalImage();
        setProgramTree(target, shaders.programForKey(engine::kPositionTextureColor));
    }
}
