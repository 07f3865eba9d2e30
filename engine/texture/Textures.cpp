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

void Textures::setImageLoader(ImageLoader loader) {
    dropKept();
    m_fnLoader = std::move(loader);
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
    if (Texture* kept = takeKept(full)) {
        m_vTextures.emplace_back(full, kept);  // the kept hold becomes the cache's
        registerForReload(kept, full);
        return kept;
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

std::string Textures::pathOf(const Texture* texture) const {
    for (const auto& entry : m_vTextures) {
        if (entry.second == texture) return entry.first;
    }
    return std::string();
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
    std::vector<std::pair<std::string, Texture*>> unused;
    for (const auto& entry : m_vTextures) {
        if (entry.second->isSingleReference()) unused.push_back(entry);
    }
    for (auto& entry : unused) {
        entry.second->retain();
        removeTexture(entry.second);
        keep(entry.first, entry.second);
        entry.second->release();
    }
}

void Textures::keep(const std::string& fullPath, Texture* texture) {
    const size_t bytes =
        size_t(std::max(texture->getPixelsWide(), 0)) * size_t(std::max(texture->getPixelsHigh(), 0)) * 4;
    Kept kept{fullPath, texture, 0, 0, bytes};
    // One too large for the whole allowance is not kept.
    if (bytes == 0 || bytes > kKeptBytes || !Files::fileStamp(fullPath, &kept.fileSize, &kept.fileTime))
        return;
    texture->retain();
    m_vKept.push_back(kept);
    m_nKeptBytes += bytes;
    while (m_nKeptBytes > kKeptBytes && !m_vKept.empty()) {
        m_nKeptBytes -= m_vKept.front().bytes;
        m_vKept.front().texture->release();
        m_vKept.erase(m_vKept.begin());
    }
}

Texture* Textures::takeKept(const std::string& fullPath) {
    for (size_t i = m_vKept.size(); i-- > 0;) {
        if (m_vKept[i].path != fullPath) continue;
        Kept kept = m_vKept[i];
        m_vKept.erase(m_vKept.begin() + long(i));
        m_nKeptBytes -= kept.bytes;
        long long size = 0, time = 0;
        if (Files::fileStamp(fullPath, &size, &time) && size == kept.fileSize && time == kept.fileTime) {
            return kept.texture;
        }
        kept.texture->release();  // the file changed since: it is decoded anew
        return nullptr;
    }
    return nullptr;
}

void Textures::dropKept() {
    std::vector<Kept> kept;
    kept.swap(m_vKept);
    m_nKeptBytes = 0;
    for (Kept& entry : kept) entry.texture->release();
}

void Textures::removeAllTextures() {
    dropKept();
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
    dropKept();  // their pixels went with the context; a file asked for again is decoded again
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
