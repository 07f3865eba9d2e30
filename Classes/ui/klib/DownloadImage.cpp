/*
 * Shows a picture fetched by icon id. create registers the node with qorNetResMgr and, when the
 * file is already in the cache, calls onDownloaded itself at once. onDownloaded is the one place
 * that builds the child sprite, from the stored rectangle, scale and grey flag, so a change made
 * through the setters shows only with the next picture.
 */
#include "ui/klib/DownloadImage.h"

#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/speAction/qorSpeShader.h"

namespace KTOVRA {

DownloadImage* DownloadImage::create(int id, float scale, const engine::Rect* rect, bool grey) {
    DownloadImage* image = new DownloadImage();
    image->init();
    image->autorelease();
    image->setAnchorPoint(engine::Point(0.5f, 0.5f));
    image->m_bIsGray = grey;
    image->m_nId = id;
    image->m_fScale = scale;
    if (rect != nullptr) image->m_pRect = new engine::Rect(*rect);
    if (id >= 0) {
        const char* path = qorNetResMgr::getIconPathById(id);
        const char* full = WUtil::GetAllFilePathInCache(path);  // before the registration
        const bool cached = full != nullptr && WUtil::IsFileExist(full);
        qorNetResMgr::sharedResMgr()->upDateRes_register(
            path, image, rescallfunc_selector(&DownloadImage::onDownloaded), 0, 0);
        if (cached) image->onDownloaded(full, path, 0);
    }
    return image;
}

DownloadImage::~DownloadImage() {
    delete m_pRect;
}

void DownloadImage::setRect(engine::Rect* rect) {
    // Without this test, passing the current rectangle back in would delete the one about to be
    // kept.
    if (rect == m_pRect) return;
    delete m_pRect;
    m_pRect = rect;
}

void DownloadImage::onDownloaded(const char* fullPath, const char* path, int userData) {
    (void)path;
    (void)userData;
    engine::Sprite* loaded = fullPath != nullptr ? engine::Sprite::create(fullPath) : nullptr;
    engine::Texture* texture = loaded != nullptr ? loaded->getTexture() : nullptr;
    // A picture that does not load ends here, before the old sprite is removed, so the previous
    // picture stays.
    if (texture == nullptr) return;
    const engine::Size picture = texture->getContentSize();
    // The sign flips so that a later download does not divide again: scale -0.5 with a width of 50
    // becomes scale 0.5 and a width of 100 in the picture.
    if (m_pRect != nullptr && m_fScale < 0) {
        // The rectangle was given in displayed units.
        m_fScale = -m_fScale;
        m_pRect->origin.x /= m_fScale;
        m_pRect->origin.y /= m_fScale;
        m_pRect->size.width /= m_fScale;
        m_pRect->size.height /= m_fScale;
    }
    if (m_pRect != nullptr) {
        engine::Rect& r = *m_pRect;
        if (r.origin.x + r.size.width > picture.width) r.size.width = picture.width - r.origin.x;
        if (r.origin.y + r.size.height > picture.height) r.size.height = picture.height - r.origin.y;
        if (r.origin.x < 0) r.origin.x = 0;
        if (r.origin.y < 0) r.origin.y = 0;
    }
    if (m_pSpt != nullptr) {
        m_pSpt->removeFromParent();
        m_pSpt = nullptr;
    }
    engine::Sprite* sprite = m_pRect != nullptr ? engine::Sprite::createWithTexture(texture, *m_pRect)
                                                : engine::Sprite::createWithTexture(texture);
    if (sprite == nullptr) return;
    addChild(sprite);
    sprite->setScale(m_fScale);
    // Read after setScale, so the box is the scaled one: 100 x 60 at scale 0.5 gives a content
    // size of 50 x 30 and the position (25, 15).
    const engine::Rect box = sprite->boundingBox();
    sprite->setPosition(box.size.width / 2, box.size.height / 2);
    setContentSize(box.size);
    m_pSpt = sprite;
    if (m_bIsGray) qorSpeShader::sharedSpeShader()->setShaderType(sprite, true, qorSpeShader::kGrayShader);
}

void DownloadImage::onExit() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Node::onExit();
}

}  // namespace KTOVRA
