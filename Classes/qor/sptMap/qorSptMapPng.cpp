/*
 * Lends one texture to one tile image at a time. initWithPngFile names the image, the first
 * addUseRef queues its decoding, and decodeFinish later uploads the pixels and sets the texture
 * extents. Until then the extents stay at the full slot.
 */
#include "qor/sptMap/qorSptMapPng.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/texture/Image.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorTexture2D.h"

qorSptMapPng* qorSptMapPng::create() {
    qorSptMapPng* slot = new qorSptMapPng();
    slot->autorelease();
    return slot;
}

qorSptMapPng::qorSptMapPng()
    : m_pTexture(nullptr),
      m_fS0(0),
      m_fT0(0),
      m_fDs(1),
      m_fDt(1),
      m_tSlotSize(kSlotSize, kSlotSize),
      m_dwUseRef(0) {
    setTexture(newTexture(kSlotSize, kSlotSize));
}

qorSptMapPng::~qorSptMapPng() {
    if (m_pTexture != nullptr) {
        m_pTexture->release();
    }
}

// The new texture is retained before the old one is released. m_pTexture must hold null or a live
// texture, which is why the constructor clears it first.
void qorSptMapPng::setTexture(qorTexture2D* texture) {
    if (texture == m_pTexture) {
        return;
    }
    if (texture != nullptr) {
        texture->retain();
    }
    if (m_pTexture != nullptr) {
        m_pTexture->release();
    }
    m_pTexture = texture;
}

// Zeroing the count makes the next addUseRef a first use, which loads the new path, so call this
// only on a slot nobody uses.
void qorSptMapPng::initWithPngFile(const std::string& path, const engine::Size& size) {
    m_strFilePath = path;
    m_tSlotSize = size;
    m_dwUseRef = 0;
}

void qorSptMapPng::addUseRef() {
    if (m_dwUseRef == 0) {
        m_tRect = engine::Rect(0, 0, m_tSlotSize.width, m_tSlotSize.height);
        m_fS0 = 0;
        m_fT0 = 0;
        m_fDs = 1;
        m_fDt = 1;
        loadTexture();
    }
    ++m_dwUseRef;
}

int qorSptMapPng::subUseRef() {
    if (!ENGINE_ASSERT(m_dwUseRef > 0)) {
        return 0;
    }
    return --m_dwUseRef;
}

void qorSptMapPng::loadTexture() {
    qorAsyncDecodePng::sharedAsyncDecodePng()->addImageAsync(
        m_strFilePath, this, asyncdecode_selector(&qorSptMapPng::decodeFinish),
        m_pTexture != nullptr ? m_pTexture->getName() : 0);
}

void qorSptMapPng::decodeFinish(engine::Object* object, int kind) {
    if (object == nullptr || kind != 0 || m_pTexture == nullptr) {
        return;
    }
    engine::Image* image = static_cast<engine::Image*>(object);
    const int width = image->getWidth();
    const int height = image->getHeight();
    if (width <= 0 || height <= 0 || image->getData() == nullptr) {
        return;
    }
    // texSubImage2D rejects a region that reaches past the texture.
    if (width > m_pTexture->getPixelsWide() || height > m_pTexture->getPixelsHigh()) {
        engine::log("qorSptMapPng: %s is %d x %d, larger than its slot; not shown", m_strFilePath.c_str(), width,
                    height);
        return;
    }
    namespace gl = engine::gl;
    gl::bindTexture2D(m_pTexture->getName());
    gl::pixelStorei(gl::UNPACK_ALIGNMENT, 1);
    gl::texSubImage2D(gl::TEXTURE_2D, 0, 0, 0, width, height, gl::RGBA, gl::UNSIGNED_BYTE, image->getData());
    // The extents are the image's share of the slot: a 48 x 64 image in a 64 x 64 slot gives 0.75
    // and 1.
    m_fDs = static_cast<float>(width) / m_tSlotSize.width;
    m_fDt = static_cast<float>(height) / m_tSlotSize.height;
}

void qorSptMapPng::reloadTexture() {
    // The new GL name must exist first, because loadTexture passes the texture's name to the
    // decoder.
    reGenTextureID(m_pTexture, kSlotSize, kSlotSize);
    loadTexture();
}
