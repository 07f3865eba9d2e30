/*
 * Hands out placeholder textures by frame key from one shared, lazily made pool. A request returns
 * the stored placeholder or makes, names and stores a new one, so equal keys share an object. The
 * pool's dictionary is what keeps them alive between requests.
 */
#include "qor/sptMap/qorSptAniTexturePool.h"

#include <memory>
#include <vector>

#include "engine/texture/Textures.h"
#include "qor/sptMap/qorSptAniTexture2D.h"

namespace {

struct PoolHolder {
    qorSptAniTexturePool* pPool = nullptr;
    ~PoolHolder() {
        if (pPool != nullptr) pPool->release();
    }
};

}  // namespace

qorSptAniTexturePool* qorSptAniTexturePool::sharedTexturePool() {
    // The texture cache is made first, so that it outlives the placeholders.
    engine::Textures::getInstance();
    static PoolHolder tHolder;
    if (tHolder.pPool == nullptr) {
        tHolder.pPool = new qorSptAniTexturePool();
        tHolder.pPool->init();
    }
    return tHolder.pPool;
}

qorSptAniTexturePool::qorSptAniTexturePool() : m_pTextures(nullptr) {}

qorSptAniTexturePool::~qorSptAniTexturePool() {
    if (m_pTextures != nullptr) m_pTextures->release();
}

bool qorSptAniTexturePool::init() {
    if (m_pTextures != nullptr) m_pTextures->release();
    m_pTextures = new engine::Dictionary();
    return true;
}

qorSptAniTexture2D* qorSptAniTexturePool::applyTexture2D(uint32_t uKey) {
    // The dictionary takes signed keys, so 0xFFFFFFFF is stored under -1; distinct keys stay
    // distinct, and the texture itself keeps the unsigned value.
    const int nKey = static_cast<int>(uKey);
    if (auto* pFound = static_cast<qorSptAniTexture2D*>(m_pTextures->objectForKey(nKey))) {
        return pFound;
    }
    qorSptAniTexture2D* pTexture = new qorSptAniTexture2D();
    pTexture->setTextureName(uKey);
    pTexture->autorelease();
    m_pTextures->setObject(pTexture, nKey);
    return pTexture;
}

void qorSptAniTexturePool::removeUnusedTextures() {
    // Keys are gathered first because removing an entry while walking the dictionary would disturb
    // the walk.
    std::vector<int> vUnused;
    for (const engine::Dictionary::Element& tElement : *m_pTextures) {
        if (tElement.object->isSingleReference()) vUnused.push_back(tElement.intKey);
    }
    for (int nKey : vUnused) m_pTextures->removeObjectForKey(nKey);
}

void qorSptAniTexturePool::removeAllTextures() {
    init();
}
