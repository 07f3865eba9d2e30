// The texture cache: one texture per full path, the game's loader hook, the
// default texture file the hook falls back to, removal of unused textures, the
// textures kept aside, the pictures decoded ahead on the decoding thread and
// the reload after a lost context.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

class Texture;

class Textures {
  public:
    // Decodes an existing file; returns an autoreleased texture, or null.
    using ImageLoader = std::function<Texture*(const std::string& fullPath)>;
    // The bytes of an existing picture file as the loader reads them; safe to call on the
    // decoding thread (it touches nothing but the file).
    using ImageReader = std::function<bool(const std::string& fullPath, std::vector<unsigned char>* bytes)>;
    using ReloadHook = std::function<void()>;

    static Textures& getInstance();

    // Null (logged) when the name does not resolve to an existing file or it is not a picture;
    // the cache's own decoding decodes a PNG on a picture worker, for its first use
    // (Texture::initWithPngOnFirstUse).
    Texture* addImage(const std::string& path);
    // Null restores the built-in PNG decoding. The textures kept aside go: they were decoded
    // the other way. The reader, when given, reads the files as the loader does, for the
    // pictures decoded ahead on the decoding thread; a loader without one has them decoded on
    // the main thread, one a frame.
    void setImageLoader(ImageLoader loader, ImageReader reader = nullptr);
    void setDefaultTextureFile(const std::string& file) { m_strDefaultFile = file; }
    const std::string& getDefaultTextureFile() const { return m_strDefaultFile; }

    // key: a path as given to addImage or its full path; null when absent.
    Texture* textureForKey(const std::string& key) const;
    // The full path the cache holds the texture under; empty for one it does not hold.
    std::string pathOf(const Texture* texture) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key);
    // Lets go of every texture held by the cache alone. The most recently dropped ones, up to
    // kKeptBytes of pixels, are kept aside: the next addImage of the same file, unchanged on
    // disk, takes one back instead of decoding the file again (a screen opened again).
    void removeUnusedTextures();
    // Drops every texture, those kept aside too.
    void removeAllTextures();
    // The textures in use (those kept aside not counted).
    int count() const { return int(m_vTextures.size()); }
    int keptCount() const { return int(m_vKept.size()); }
    size_t keptBytes() const { return m_nKeptBytes; }
    // What the textures kept aside (dropped ones, and those decoded ahead) may hold: the memory
    // their pixels take (gl::textureBytesHeld).
    static constexpr size_t kKeptBytes = 32u * 1024 * 1024;

    // The pictures of a screen that is about to open: each is read and decoded ahead on the
    // decoding thread (PictureDecoder), in the order given; the end of each frame
    // (decodeAheadStep) makes textures of those finished, on the main thread, and keeps them
    // aside as a dropped texture is, within kKeptBytes, so that the opening takes them back
    // instead of decoding them in its own frame. With a loader but no reader, one is decoded
    // through the loader at the end of each frame instead. A name already in the cache, kept
    // aside or asked for, or one that is not found, is passed over.
    void decodeAhead(const std::vector<std::string>& names);
    // The director's end of a frame: the pictures decoded ahead since are taken in.
    void decodeAheadStep();
    // Names asked for ahead and not yet taken in.
    size_t decodeAheadCount() const;
    // Blocks until the decoding thread has finished every picture asked for, then takes them
    // in as decodeAheadStep does (a bench that times an opening alone, tests).
    void finishDecodingAhead();

    // Textures made some other way that a reload should re-decode from a file.
    void registerForReload(Texture* texture, const std::string& path);
    void unregisterForReload(Texture* texture);
    // Re-decodes every registered texture into the same object under a new
    // name, re-renders the TTF labels, then calls the hook once.
    void reloadAllTextures();
    void setReloadHook(ReloadHook hook) { m_fnReloadHook = std::move(hook); }

    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

  private:
    Textures() = default;
    Texture* decode(const std::string& fullPath) const;
    // A dropped texture of the file as it is on disk now, taken back; null when none is kept.
    Texture* takeKept(const std::string& fullPath);
    // ahead: decoded ahead and not yet used.
    void keep(const std::string& fullPath, Texture* texture, bool ahead = false);
    void dropKept();

    struct Kept {
        std::string path;
        Texture* texture;  // retained
        long long fileSize;
        long long fileTime;  // nanoseconds of the last change
        size_t bytes;
        bool ahead;  // decoded ahead, not used yet
    };

    void addEntry(const std::string& fullPath, Texture* texture);
    bool isKept(const std::string& fullPath) const;
    void takeInDecodedAhead();
    // What is on the decoding thread is not to be taken in; what has not begun is not decoded.
    void dropDecodingAhead();

    struct Reload {
        uint64_t order;  // registration order, the order of a reload
        std::string path;
    };

    std::vector<std::pair<std::string, Texture*>> m_vTextures;  // full path → retained texture, oldest first
    std::unordered_map<std::string, Texture*> m_mByPath;        // the same, by full path
    std::unordered_map<Texture*, Reload> m_mReload;             // not retained
    uint64_t m_uReloadOrder = 0;
    std::vector<Kept> m_vKept;                                  // oldest first
    std::deque<std::string> m_dAhead;                           // names to decode through the loader
    std::unordered_set<std::string> m_sAheadPaths;              // full paths on the decoding thread
    uint64_t m_uAheadBatch = 0;  // moves on when what was decoded ahead must not be taken in
    ImageReader m_fnReader;
    size_t m_nKeptBytes = 0;
    ImageLoader m_fnLoader;
    ReloadHook m_fnReloadHook;
    std::string m_strDefaultFile;
};

}  // namespace engine
