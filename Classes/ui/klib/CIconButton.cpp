/*
 * Builds a menu button from three slot pictures that share one icon file. create() gets the file
 * to show first from loadIconById(), handing over onIconDownloaded() as the callback, and then
 * makes the normal picture and the other two from its texture. When the callback comes,
 * updateIconButton() receives the button and the file's path.
 */
#include "ui/klib/CIconButton.h"

#include "qor/base/qorNetResMgr.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"

namespace KTOVRA {

namespace {

// The background picture (or a copy of its texture) with the icon on it.
engine::Sprite* slotWithIcon(engine::Sprite* like, const char* background, const char* iconFile) {
    // The selected and disabled pictures reuse the normal one's texture and rectangle, so the
    // background file is named only for the first.
    engine::Sprite* slot = like != nullptr
                               ? engine::Sprite::createWithTexture(like->getTexture(), like->getTextureRect())
                               : engine::Sprite::create(background);
    engine::Sprite* icon = iconFile != nullptr ? engine::Sprite::create(iconFile) : nullptr;
    if (slot == nullptr || icon == nullptr) return nullptr;
    slot->addChild(icon);
    CIcon::fixIconPosition(slot, icon);
    return slot;
}

}  // namespace

CIconButton* CIconButton::create(int iconId, const engine::ObjectCallback& callback, const char* background) {
    const char* slotFile = background != nullptr ? background : CIcon::getDefaultBg();
    CIconButton* button = new CIconButton();
    // Put in the pool at once, so the failure path below returns without a delete.
    button->autorelease();
    const char* shown =
        loadIconById(iconId, 0, button, rescallfunc_selector(&CIconButton::onIconDownloaded), slotFile);
    engine::Sprite* normal = slotWithIcon(nullptr, slotFile, shown);
    engine::Sprite* selected = slotWithIcon(normal, slotFile, shown);
    engine::Sprite* disabled = slotWithIcon(normal, slotFile, shown);
    if (normal == nullptr || selected == nullptr || disabled == nullptr) {
        // The button was already handed over as the callback's target, so it is withdrawn before
        // the pool lets go of it.
        qorNetResMgr::sharedResMgr()->cancleCallBack(button);
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    qorSpeShader* shader = qorSpeShader::sharedSpeShader();
    shader->setShaderType(selected, true, qorSpeShader::kLightShader);
    shader->setShaderType(disabled, true, qorSpeShader::kGrayShader);
    button->initWithNormalSprite(normal, selected, disabled, callback);
    // Grown about its centre: 5 % of its size to the left and down.
    const engine::Size& size = selected->getContentSize();
    selected->setScale(1.1f);
    // For a picture 80 wide this is 40 * (1 - 1.1) = -4: at 88 wide it then reaches from -4 to 84,
    // 4 over on either side.
    selected->setPosition(size.width / 2 * (1 - 1.1f), size.height / 2 * (1 - 1.1f));
    return button;
}

void CIconButton::onIconDownloaded(const char* fullPath, const char* path, int userData) {
    (void)path;
    (void)userData;
    updateIconButton(this, fullPath);
}

void CIconButton::onExit() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::MenuItemSprite::onExit();
}

}  // namespace KTOVRA
