/*
 * Resolves picture names to full paths and hands out one shared texture for each, decoding a file
 * only when no copy is at hand. addImage looks in the cache, then among pictures being decoded
 * ahead, then among the textures kept aside, and decodes last. Textures move between these places
 * by passing on or adding a retain, so every list entry stands for exactly one hold. Decoding
 * ahead runs on another thread, but its results become textures only when takeInDecodedAhead
 * collects them. After a lost context, the reload table says which files to decode again into the
 * existing objects.
 */
#include "engine/texture/Textures.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Files.h"
#include "engine/render/Gl.h"
#include "engine/texture/Image.h"
#include "engine/texture/PictureDecoder.h"
#include "engine/texture/Texture.h"

namespace engine {

Textures& Textures::getInstance() {
    // Kept for the whole process: at exit the GL state may be gone before a
    // static cache could release its pictures.
    static Textures* textures = new Textures();
    return *textures;
}

namespace {

// Joined at exit, before the files it reads through go.
PictureDecoder& decoder() {
    static PictureDecoder s_decoder;
    return s_decoder;
}

}  // namespace

void Textures::setImageLoader(ImageLoader loader, ImageReader reader) {
    // Both drops come before the swap, so nothing decoded the old way is handed out later. Names
    // waiting in m_dAhead stay and are decoded with whatever loader is set when their turn comes.
    dropKept();
    dropDecodingAhead();
    m_fnLoader = std::move(loader);
    m_fnReader = std::move(reader);
}

Texture* Textures::decode(const std::string& fullPath) const {
    if (m_fnLoader) return m_fnLoader(fullPath);
    // The file's start gives the picture's size; the whole file is read when it is decoded.
    std::vector<unsigned char> start;
    size_t fileSize = 0;
    if (!Files::readFileStart(fullPath, Texture::kPngStartBytes, &start, &fileSize)) {
        logTag("Textures", "cannot read image file %s", fullPath.c_str());
        return nullptr;
    }
    Texture* texture = new Texture();
    // The path is captured by value because the reader is called after this function has returned.
    if (!texture->initWithPngFileOnFirstUse(std::move(start), fileSize, [fullPath](std::vector<unsigned char>* bytes) {
            return Files::readWholeFile(fullPath, bytes);
        }, fullPath)) {
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture* Textures::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    Files& files = Files::getInstance();
    std::string full = files.fullPathForFilename(path);
    // Looked up by full path, so two names that resolve to the same file share one texture.
    if (Texture* cached = textureForKey(full)) return cached;
    if (full.empty() || !files.isFileExist(full)) {
        logTag("Textures", "image not found: %s", path.c_str());
        return nullptr;
    }
    // A picture still to be decoded ahead is decoded once: here, if the decoding thread has not
    // begun it, else by that thread, waited for.
    if (m_sAheadPaths.count(full) != 0 && decoder().settle(full)) takeInDecodedAhead();
    if (Texture* kept = takeKept(full)) {
        addEntry(full, kept);  // the kept hold becomes the cache's
        return kept;
    }
    Texture* texture = decode(full);
    if (!texture) {
        logTag("Textures", "image could not be decoded: %s", full.c_str());
        return nullptr;
    }
    // decode returns an autoreleased texture, so the cache takes its own hold here. A kept texture
    // arrives with a hold already, which is why addEntry does not retain.
    texture->retain();
    addEntry(full, texture);
    return texture;
}

void Textures::addEntry(const std::string& fullPath, Texture* texture) {
    m_vTextures.emplace_back(fullPath, texture);
    m_mByPath[fullPath] = texture;
    registerForReload(texture, fullPath);
}

Texture* Textures::textureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    // The key is tried as a full path first, and resolved as a file name only when that misses.
    auto found = m_mByPath.find(key);
    if (found != m_mByPath.end()) return found->second;
    found = m_mByPath.find(Files::getInstance().fullPathForFilename(key));
    return found != m_mByPath.end() ? found->second : nullptr;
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
            auto byPath = m_mByPath.find(m_vTextures[i].first);
            if (byPath != m_mByPath.end() && byPath->second == texture) m_mByPath.erase(byPath);
            m_vTextures.erase(m_vTextures.begin() + long(i));
            // The reload table holds bare pointers, so the entry goes before the release that may
            // free the texture.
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
    // Collected first, because removeTexture erases from the list being walked.
    std::vector<std::pair<std::string, Texture*>> unused;
    for (const auto& entry : m_vTextures) {
        if (entry.second->isSingleReference()) unused.push_back(entry);
    }
    for (auto& entry : unused) {
        // This hold carries the texture from the cache to the kept list. If keep turns it down,
        // the release below frees it.
        entry.second->retain();
        removeTexture(entry.second);
        keep(entry.first, entry.second);
        entry.second->release();
    }
}

// Adds a hold of its own and leaves the caller's untouched, so the caller releases as usual
// whether or not the texture was kept.
void Textures::keep(const std::string& fullPath, Texture* texture, bool ahead) {
    // What its pixels hold, which may be more than their size (a reused buffer).
    const size_t bytes = gl::textureBytesHeld(texture->getName());
    Kept kept{fullPath, texture, 0, 0, bytes, ahead};
    // One too large for the whole allowance is not kept.
    if (bytes == 0 || bytes > kKeptBytes || !Files::fileStamp(fullPath, &kept.fileSize, &kept.fileTime))
        return;
    texture->retain();
    m_vKept.push_back(kept);
    m_nKeptBytes += bytes;
    // Over the allowance the oldest dropped texture goes first; one decoded ahead goes only once
    // no dropped one is left, so that a screen about to open does not lose its pictures to
    // those of screens closed before.
    while (m_nKeptBytes > kKeptBytes && !m_vKept.empty()) {
        auto out = std::find_if(m_vKept.begin(), m_vKept.end(), [](const Kept& k) { return !k.ahead; });
        if (out == m_vKept.end()) out = m_vKept.begin();
        m_nKeptBytes -= out->bytes;
        out->texture->release();
        m_vKept.erase(out);
    }
}

Texture* Textures::takeKept(const std::string& fullPath) {
    for (size_t i = m_vKept.size(); i-- > 0;) {
        if (m_vKept[i].path != fullPath) continue;
        // The entry leaves the list and the byte count before the file is checked, so either
        // outcome ends with it gone. On a match its hold passes to the caller.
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

bool Textures::isKept(const std::string& fullPath) const {
    for (const Kept& kept : m_vKept) {
        if (kept.path == fullPath) return true;
    }
    return false;
}

void Textures::decodeAhead(const std::vector<std::string>& names) {
    // A loader without a reader may not be used off the main thread, so its names wait for
    // decodeAheadStep.
    if (m_fnLoader && !m_fnReader) {
        m_dAhead.insert(m_dAhead.end(), names.begin(), names.end());
        return;
    }
    Files& files = Files::getInstance();
    ImageReader reader = m_fnReader;
    if (!reader) reader = [](const std::string& full, std::vector<unsigned char>* bytes) {
        return Image::readFile(full, bytes);
    };
    for (const std::string& name : names) {
        const std::string full = files.fullPathForFilename(name);
        if (full.empty() || textureForKey(full) != nullptr || isKept(full) || m_sAheadPaths.count(full) != 0 ||
            !files.isFileExist(full))
            continue;
        // Entered here so that a name given twice, in this call or a later one, is queued once,
        // and so that addImage knows to settle it.
        m_sAheadPaths.insert(full);
        decoder().add(full, reader, m_uAheadBatch);
    }
}

void Textures::takeInDecodedAhead() {
    if (m_sAheadPaths.empty()) return;
    for (PictureDecoder::Picture& picture : decoder().takeFinished()) {
        // Erased even when the picture is then thrown away; otherwise the path would count as
        // pending for good and never be queued again.
        m_sAheadPaths.erase(picture.path);
        // Decoded for a loader since replaced, or made meanwhile by an opening that could not wait.
        if (picture.batch != m_uAheadBatch || !picture.decoded || textureForKey(picture.path) != nullptr ||
            isKept(picture.path))
            continue;
        Texture* texture = new Texture();
        if (texture->initByTakingPixels(std::move(picture.rgba), picture.width, picture.height,
                                        picture.hasAlpha))
            keep(picture.path, texture, true);
        // Gives up the hold from new. A kept texture lives on through the hold keep took; one
        // refused is freed here.
        texture->release();
    }
}

void Textures::decodeAheadStep() {
    takeInDecodedAhead();
    Files& files = Files::getInstance();
    // Names that need no decoding are passed over without using up the frame; a decode that fails
    // does use it.
    while (!m_dAhead.empty()) {
        const std::string full = files.fullPathForFilename(m_dAhead.front());
        m_dAhead.pop_front();
        if (full.empty() || textureForKey(full) != nullptr || isKept(full) || !files.isFileExist(full))
            continue;
        Texture* texture = decode(full);
        if (texture) keep(full, texture, true);
        return;  // one decode a frame
    }
}

void Textures::dropDecodingAhead() {
    // Raising the batch number marks pictures already begun as stale. Their paths stay in
    // m_sAheadPaths until takeInDecodedAhead meets them and discards the pixels.
    ++m_uAheadBatch;
    if (!m_sAheadPaths.empty()) decoder().dropWaiting();
}

size_t Textures::decodeAheadCount() const {
    return m_dAhead.size() + m_sAheadPaths.size();
}

// Covers only the decoding thread: names in m_dAhead still wait for decodeAheadStep.
void Textures::finishDecodingAhead() {
    if (m_sAheadPaths.empty()) return;
    decoder().waitUntilIdle();
    takeInDecodedAhead();
}

void Textures::dropKept() {
    std::vector<Kept> kept;
    // The list is emptied before any release, so code run by a texture being freed finds the kept
    // list already consistent.
    kept.swap(m_vKept);
    m_nKeptBytes = 0;
    for (Kept& entry : kept) entry.texture->release();
}

void Textures::removeAllTextures() {
    m_dAhead.clear();
    dropDecodingAhead();
    dropKept();
    std::vector<std::pair<std::string, Texture*>> all;
    all.swap(m_vTextures);
    m_mByPath.clear();
    for (auto& entry : all) {
        // Only the cache's own textures are unregistered; those registered from elsewhere stay in
        // the reload table.
        unregisterForReload(entry.second);
        entry.second->release();
    }
}

// The texture is not retained, so whoever registers one must unregister it before it is freed.
void Textures::registerForReload(Texture* texture, const std::string& path) {
    if (!ENGINE_ASSERT(texture != nullptr)) return;
    auto found = m_mReload.find(texture);
    if (found != m_mReload.end()) {
        found->second.path = path;  // keeps its place
        return;
    }
    m_mReload.emplace(texture, Reload{m_uReloadOrder++, path});
}

void Textures::unregisterForReload(Texture* texture) {
    m_mReload.erase(texture);
}

void Textures::reloadAllTextures() {
    gl::logEvent("reloadAllTextures");
    dropKept();  // their pixels went with the context; a file asked for again is decoded again
    dropDecodingAhead();
    // The table is hashed by pointer and has no useful order. Sorting a copy by registration
    // number restores one, and the loop does not depend on the table staying unchanged while files
    // are decoded.
    std::vector<std::pair<uint64_t, std::pair<Texture*, std::string>>> ordered;
    ordered.reserve(m_mReload.size());
    for (const auto& entry : m_mReload)
        ordered.push_back({entry.second.order, {entry.first, entry.second.path}});
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& item : ordered) {
        auto& entry = item.second;
        Texture* target = entry.first;
        // Held for the whole step, since a loader called by decode may let go of textures.
        target->retain();
        std::string full = Files::getInstance().fullPathForFilename(entry.second);
        Texture* fresh = decode(full);
        const gl::TextureImage* pixels = fresh ? gl::textureImage(fresh->getName()) : nullptr;
        if (pixels && !pixels->compressed && pixels->width > 0 && pixels->height > 0) {
            bool premultiplied = fresh->hasPremultipliedAlpha();
            // Copied so that the upload does not read from GL's record of the fresh texture while
            // names are being replaced.
            PixelBytes copy = pixels->rgba;
            target->initWithData(copy.data(), PixelFormat::RGBA8888, pixels->width, pixels->height,
                                 fresh->getContentSize());
            target->setPremultipliedAlpha(premultiplied);
        } else {
            // A failure is only logged, and the remaining textures are still reloaded.
            logTag("Textures", "reload failed for %s", full.c_str());
        }
        target->release();
    }
    TtfLabel::reRenderAll();
    // Runs last, when textures and labels have been through their reload.
    if (m_fnReloadHook) m_fnReloadHook();
}

}  // namespace engine
