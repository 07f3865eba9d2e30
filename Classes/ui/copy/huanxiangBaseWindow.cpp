/*
 * Builds the common frame of a window and turns presses of its two buttons into delegate calls.
 * initComponent reads the background and back-button flags once, so both must be set before it
 * runs. A press carries the window's tag, which lets one delegate serve several windows.
 */
#include "ui/copy/huanxiangBaseWindow.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/copy/IHuanxiangBaseWindowDelegate.h"
#include "ui/klib/KTOVRA.h"

namespace {

const engine::Point kBackgroundAt(0, -36);
const engine::Point kTitleAt(0, 242);
// The buttons' distance from the frame's side and from its top.
constexpr float kButtonInset = 56;
constexpr float kButtonDrop = 50;
constexpr float kButtonTouchScale = 2;

// A picture that cannot be loaded is replaced by an empty sprite, so the callers position and add
// the result without a null check.
engine::Sprite* pictureOrEmpty(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

void huanxiangBaseWindow::initComponent() {
    if (m_bIsNeedBg) {
        engine::Sprite* background = pictureOrEmpty(kBackgroundImage);
        background->setPosition(kBackgroundAt);
        addChild(background);
    }
    m_pFrame = pictureOrEmpty(kFrameImage);
    m_pFrame->setPosition(0, 0);
    addChild(m_pFrame);
    engine::BitmapFontLabel* title =
        engine::BitmapFontLabel::create(qorUtil::atu_rtStr("幻象之森").c_str(), kTitleFont);
    if (title != nullptr) {
        title->setPosition(kTitleAt);
        addChild(title);
    }
    // The buttons are placed from the frame's lower left corner: in a frame 900 wide and 600 high
    // the back button sits at (56, 550) and the close button at (844, 550).
    const engine::Size frame = m_pFrame->getContentSize();
    if (m_bIsNeedBackButton) {
        m_pBackItem = engine::MenuItemSprite::create(pictureOrEmpty(kBackImage), pictureOrEmpty(kBackImage),
                                                     nullptr, this, &huanxiangBaseWindow::onBack);
        m_pBackItem->setPosition(kButtonInset, frame.height - kButtonDrop);
        KTOVRA::setMenuItemSpriteSizeScale(m_pBackItem, kButtonTouchScale);
        engine::Menu* backMenu = engine::Menu::create(m_pBackItem, nullptr);
        // With the menu at the frame's origin, the item's position counts straight from the
        // frame's corner.
        backMenu->setPosition(0, 0);
        m_pFrame->addChild(backMenu);
    }
    m_pCloseItem = engine::MenuItemSprite::create(pictureOrEmpty(kCloseImage), pictureOrEmpty(kCloseImage),
                                                  nullptr, this, &huanxiangBaseWindow::onClose);
    m_pCloseItem->setPosition(frame.width - kButtonInset, frame.height - kButtonDrop);
    KTOVRA::setMenuItemSpriteSizeScale(m_pCloseItem, kButtonTouchScale);
    engine::Menu* closeMenu = engine::Menu::create(m_pCloseItem, nullptr);
    closeMenu->setPosition(0, 0);
    m_pFrame->addChild(closeMenu);
}

void huanxiangBaseWindow::onClose(engine::Object* /*item*/) {
    if (m_pBaseWindowsDelegate != nullptr) m_pBaseWindowsDelegate->onClose(getTag());
}

void huanxiangBaseWindow::onBack(engine::Object* /*item*/) {
    if (m_pBaseWindowsDelegate != nullptr) m_pBaseWindowsDelegate->onBack(getTag());
}

// The back item is null until initComponent has made it, and stays null without the back-button
// flag; the call then has no effect.
void huanxiangBaseWindow::setBackItemEnable(bool enable) {
    if (m_pBackItem != nullptr) m_pBackItem->setEnabled(enable);
}
