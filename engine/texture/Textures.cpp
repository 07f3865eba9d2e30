#include "engine/texture/Textures.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Files.h"
#include "engine/render/Gl.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture.h"

namespace engine {

Textures& Textures::getInstance() {
    // Kept for the whole process: at exit the GL state may be gone before a
    // static cache could release its pictures.
    static Textures* textures = new Textures();
    return *textures;
}

Texture* Textures::decode(const std::string& fullPath) const {
    if (m_fnLoader) return m_fnLoader(fullPath);
    Image image;
    if (!image.initWithFile(fullPath)) return nullptr;
    Texture* texture = new Texture();
    texture->initWithImage(&image);
    texture->autorelease();
    return texture;
}

Texture* Textures::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    Files& files = Files::getInstance();
    std::string full = files.fullPathForFilename(path);
    if (Texture* cached = textureForKey(full)) return cached;
    if (full.empty() || !files.isFileExist(full)) {
        logTag("Textures", "image not found: %s", path.c_str());
        return nullptr;
    }
    Texture* texture = decode(full);
    if (!texture) {
        logTag("Textures", "image could not be decoded: %s", full.c_str());
        return nullptr;
    }
    texture->retain();
    m_vTextures.emplace_back(full, texture);
    registerForReload(texture, full);
    return texture;
}

Texture* Textures::textureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    for (const auto& entry : m_vTextures) {
        if (entry.first == key) return entry.second;
    }
    std::string full = Files::getInstance().fullPathForFilename(key);
    for (const auto& entry : m_vTextures) {
        if (entry.first == full) return entry.second;
    }
    return nullptr;
}

void Textures::removeTexture(Texture* texture) {
    if (!texture) return;
    for (size_t i = 0; i < m_vTextures.size(); ++i) {
        if (m_vTextures[i].second == texture) {
            m_vTextures.erase(m_vTextures.begin() + long(i));
            unregisterForReload(texture);
            texture->release();
            return;
        }
    }
}

void Textures::removeTextureForKey(const std::string& key) {
    removeTexture(textureForKey(key));
}

void Textures::removeUnusedTextures() {
    std::vector<Texture*> unused;
    for (const auto& entry : m_vTextures) {
        if (entry.second->isSingleReference()) unused.push_back(entry.second);
    }
    for (Texture* t : unused) removeTexture(t);
}

void Textures::removeAllTextures() {
    std::vector<std::pair<std::string, Texture*>> all;
    all.swap(m_vTextures);
    for (auto& entry : all) {
        unregisterForReload(entry.second);
        entry.second->release();
    }
}

void Textures::registerForReload(Texture* texture, const std::string& path) {
    if (!ENGINE_ASSERT(texture != nullptr)) return;
    for (auto& entry : m_vReload) {
        if (entry.first == texture) {
            entry.second = path;
            return;
        }
    }
    m_vReload.emplace_back(texture, path);
}

void Textures::unregisterForReload(Texture* texture) {
    m_vReload.erase(
        std::remove_if(m_vReload.begin(), m_vReload.end(),
                       [texture](const std::pair<Texture*, std::string>& e) { return e.first == texture; }),
        m_vReload.end());
}

void Textures::reloadAllTextures() {
    gl::logEvent("reloadAllTextures");
    std::vector<std::pair<Texture*, std::string>> list = m_vReload;
    for (auto& entry : list) {
        Texture* target = entry.first;
        target->retain();
        std::string full = Files::getInstance().fullPathForFilename(entry.second);
        Texture* fresh = decode(full);
        const gl::TextureImage* pixels = fresh ? gl::textureImage(fresh->getName()) : nullptr;
        if (pixels && !pixels->compressed && pixels->width > 0 && pixels->height > 0) {
            bool premultiplied = fresh->hasPremultipliedAlpha();
            std::vector<unsigned char> copy = pixels->rgba;
            target->initWithData(copy.data(), PixelFormat::RGBA8888, pixels->width, pixels->height,
                                 fresh->getContentSize());
            target->setPremultipliedAlpha(premultiplied);
        } else {
            logTag("Textures", "reload failed for %s", full.c_str());
        }
        target->release();
    }
    TtfLabel::reRenderAll();
    if (m_fnReloadHook) m_fnReloadHook();
}

}  // namespace engine
