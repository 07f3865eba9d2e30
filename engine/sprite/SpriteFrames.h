// The sprite-frame cache: frames by name, read from atlas plists.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class SpriteFrame;

class SpriteFrames {
  public:
    static SpriteFrames& getInstance();

    // Reads "frames" (name → frame, offset, rotated, sourceSize); the texture is
    // "metadata"/"textureFileName" beside the plist, else the plist name with ".png".
    // A missing or malformed plist or texture adds nothing (logged).
    void addSpriteFramesWithFile(const std::string& plist);
    // Retains the frame; replaces any frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when none.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops frames held by the cache alone.
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();
    int count() const { return int(m_vFrames.size()); }

    SpriteFrames(const SpriteFrames&) = delete;
    SpriteFrames& operator=(const SpriteFrames&) = delete;

  private:
    SpriteFrames() = default;
    struct Entry {
        std::string name;
        std::string plist;
        SpriteFrame* frame;
    };
    void add(SpriteFrame* frame, const std::string& name, const std::string& plist);

    std::vector<Entry> m_vFrames;
};

}  // namespace engine
