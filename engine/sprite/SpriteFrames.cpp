/*
 * Keeps a list of named frames, each held by one reference, and fills it from atlas plists or
 * single frames. Loading a plist first finds its texture, then turns each usable entry into a
 * SpriteFrame and passes it to add, which keeps names unique. The remembered plist name lets one
 * atlas be removed as a group. The bulk removals put the list in its final state before they
 * release any frame.
 */
#include "engine/sprite/SpriteFrames.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/Files.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

namespace engine {

namespace {

// Gives an empty string for a null dictionary, a missing key or a value that is not a String, so
// callers need no checks of their own.
std::string textOf(Dictionary* dict, const char* key) {
    String* s = dict ? dynamic_cast<String*>(dict->objectForKey(std::string(key))) : nullptr;
    return s ? s->getString() : std::string();
}

// Keeps the slash, so a file name can be appended directly: "a/b/ui.plist" gives "a/b/", and a
// bare name gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrames& SpriteFrames::getInstance() {
    // Kept for the whole process, like the texture cache its frames point into.
    static SpriteFrames* frames = new SpriteFrames();
    return *frames;
}

void SpriteFrames::addSpriteFramesWithFile(const std::string& plist) {
    Dictionary* root = Dictionary::createWithContentsOfFile(plist);
    Dictionary* frames =
        root ? dynamic_cast<Dictionary*>(root->objectForKey(std::string("frames"))) : nullptr;
    if (!frames) {
        logTag("SpriteFrames", "no frames in %s", plist.c_str());
        return;
    }
    std::string textureFile =
        textOf(dynamic_cast<Dictionary*>(root->objectForKey(std::string("metadata"))), "textureFileName");
    std::string full = Files::getInstance().fullPathForFilename(plist);
    if (textureFile.empty()) {
        // Built from the name as passed in, not from the full path: "ui/main.plist" gives
        // "ui/main.png".
        size_t dot = plist.rfind('.');
        textureFile = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    } else if (textureFile.find("..") != std::string::npos) {
        logTag("SpriteFrames", "texture name leaves its folder in %s", plist.c_str());
        return;
    } else {
        textureFile = folderOf(full) + textureFile;
    }
    Texture* texture = Textures::getInstance().addImage(textureFile);
    if (!texture) {
        logTag("SpriteFrames", "texture %s of %s not found", textureFile.c_str(), plist.c_str());
        return;
    }
    for (const Dictionary::Element& e : *frames) {
        Dictionary* f = dynamic_cast<Dictionary*>(e.object);
        // An unusable entry is skipped and the rest of the atlas still loads.
        if (!f) continue;
        Rect rect = rectFromString(textOf(f, "frame").c_str());
        if (rect.size.width <= 0 || rect.size.height <= 0) {
            logTag("SpriteFrames", "frame %s of %s has no size", e.strKey.c_str(), plist.c_str());
            continue;
        }
        bool rotated = textOf(f, "rotated") == "1";
        Point offset = pointFromString(textOf(f, "offset").c_str());
        Size source = sizeFromString(textOf(f, "sourceSize").c_str());
        // Without a usable source size the frame counts as untrimmed.
        if (source.width <= 0 || source.height <= 0) source = rect.size;
        SpriteFrame* frame = SpriteFrame::create(texture, rect, rotated, offset, source);
        if (frame) add(frame, e.strKey, plist);
    }
}

void SpriteFrames::add(SpriteFrame* frame, const std::string& name, const std::string& plist) {
    // Retained before the search, so adding the same frame again under its name cannot free it
    // when the old reference is released.
    frame->retain();
    for (Entry& e : m_vFrames) {
        if (e.name == name) {
            e.frame->release();
            e.frame = frame;
            // The entry now belongs to the newer plist, and removing the older one leaves it in
            // place.
            e.plist = plist;
            return;
        }
    }
    m_vFrames.push_back(Entry{name, plist, frame});
}

void SpriteFrames::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!ENGINE_ASSERT(frame != nullptr)) return;
    add(frame, name, std::string());
}

SpriteFrame* SpriteFrames::spriteFrameByName(const std::string& name) const {
    for (const Entry& e : m_vFrames) {
        // The cache keeps its reference; a caller that holds on to the frame must retain it.
        if (e.name == name) return e.frame;
    }
    return nullptr;
}

void SpriteFrames::removeSpriteFrameByName(const std::string& name) {
    for (size_t i = 0; i < m_vFrames.size(); ++i) {
        if (m_vFrames[i].name == name) {
            SpriteFrame* f = m_vFrames[i].frame;
            // The entry is erased before the release, so the list never holds a frame that is
            // already gone.
            m_vFrames.erase(m_vFrames.begin() + long(i));
            f->release();
            return;
        }
    }
}

// Matches the name exactly as it was given on loading. Frames from addSpriteFrame carry an empty
// plist name, and the test for an empty argument keeps them from being removed as a group.
void SpriteFrames::removeSpriteFramesFromFile(const std::string& plist) {
    std::vector<Entry> keep, drop;
    for (const Entry& e : m_vFrames) (e.plist == plist && !plist.empty() ? drop : keep).push_back(e);
    m_vFrames.swap(keep);
    for (Entry& e : drop) e.frame->release();
}

void SpriteFrames::removeUnusedSpriteFrames() {
    std::vector<Entry> keep, drop;
    // A single reference can only be the cache's own, as each entry holds one.
    for (const Entry& e : m_vFrames) (e.frame->isSingleReference() ? drop : keep).push_back(e);
    m_vFrames.swap(keep);
    for (Entry& e : drop) e.frame->release();
}

void SpriteFrames::removeAllSpriteFrames() {
    std::vector<Entry> drop;
    drop.swap(m_vFrames);
    for (Entry& e : drop) e.frame->release();
}

}  // namespace engine
