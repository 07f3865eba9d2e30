// A bitmap font read from a .fnt text file: line height, the page picture
// (beside the .fnt), the characters' cells and offsets, and kerning pairs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Texture;

class BitmapFont : public Object {
  public:
    struct Glyph {
        Rect rect;  // in the page, pixels, y down
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;
    };

    // Null (logged) when the .fnt or its page picture is missing or malformed. A font read
    // before from the same file, unchanged since, is shared (labels do not change their font).
    // Whether the file changed is looked at once a frame: a file written anew is read from the
    // next frame on (a screen makes many labels of one font in a frame).
    static BitmapFont* create(const std::string& fntFile);
    // The director's end of a frame: the fonts' files are looked at again at their next use.
    static void nextFrame();
    BitmapFont() = default;
    ~BitmapFont() override;
    bool initWithFile(const std::string& fntFile);

    int getLineHeight() const { return m_nLineHeight; }
    Texture* getTexture() const { return m_pTexture; }
    // Null for a character the font lacks.
    const Glyph* glyph(uint32_t codePoint) const;
    int kerning(uint32_t first, uint32_t second) const;

  private:
    int m_nLineHeight = 0;
    Texture* m_pTexture = nullptr;
    std::string m_strPagePath;
    std::map<uint32_t, Glyph> m_mGlyphs;
    std::map<std::pair<uint32_t, uint32_t>, int> m_mKerning;
};

}  // namespace engine
