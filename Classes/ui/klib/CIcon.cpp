/*
 * Shows a slot background and lays a downloaded picture on it. create() registers the icon for its
 * file and, when the file was already cached, calls onIconDownloaded() itself, so both cases take
 * the same path. That method can run more than once and replaces the former picture each time.
 */
#include "ui/klib/CIcon.h"

#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "ui/klib/KSpineJson.h"

namespace KTOVRA {

CIcon* CIcon::create(int iconId, const char* background) {
    CIcon* icon = new CIcon();
    if (!icon->initWithFile(background != nullptr ? background : getDefaultBg())) {
        delete icon;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    icon->autorelease();
    if (iconId >= 0) {
        const char* path = qorNetResMgr::getIconPathById(iconId);
        const char* full = WUtil::GetAllFilePathInCache(path);  // before the registration
        const bool cached = full != nullptr && WUtil::IsFileExist(full);
        qorNetResMgr::sharedResMgr()->upDateRes_register(
            path, icon, rescallfunc_selector(&CIcon::onIconDownloaded), 0, 0);
        if (cached) icon->onIconDownloaded(full, path, 0);
    }
    return icon;
}

void CIcon::fixIconPosition(engine::Node* container, engine::Node* icon) {
    if (container == nullptr || icon == nullptr) return;
    const engine::Size& slot = container->getContentSize();
    const engine::Size& size = icon->getContentSize();
    if (slot.width == slot.height || size.height == slot.height) {
        icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
        icon->setPosition(slot.width / 2, slot.height / 2);
    } else {
        icon->setAnchorPoint(engine::Point(0.5f, 1));
        // In a slot 60 wide and 80 high, an icon 50 high has its top at 76 and its bottom at 26.
        icon->setPosition(slot.width / 2, slot.height - 4);
    }
}

void CIcon::onIconDownloaded(const char* fullPath, const char* path, int userData) {
    (void)path;
    (void)userData;
    if (m_pSpt != nullptr) {
        m_pSpt->removeFromParent();
        // The child is not retained here, so the pointer is cleared with its removal; if the new
        // file does not load, it stays null.
        m_pSpt = nullptr;
    }
    engine::Sprite* sprite = fullPath != nullptr ? engine::Sprite::create(fullPath) : nullptr;
    if (sprite == nullptr) return;
    addChild(sprite);
    fixIconPosition(this, sprite);
    m_pSpt = sprite;
}

void CIcon::onExit() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Sprite::onExit();
}

}  // namespace KTOVRA
