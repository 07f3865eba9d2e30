// The one font every label measures and draws with: a FreeType face loaded
// from the configured font file, with glyphs cached per pixel size. Every font
// name the game passes maps to it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FontFace {
  public:
    struct Glyph {
        int advance = 0;  // whole pixels
        int left = 0;     // bitmap origin from the pen position
        int top = 0;      // bitmap top above the baseline
        int width = 0;
        int rows = 0;
        std::vector<unsigned char> coverage;  // width * rows, top row first
    };

    static FontFace& instance();

    // The font file: set here, else the environment variable CORE_FONT_FILE,
    // else the packaged CJK font. Setting it drops the loaded face.
    static void setFontFile(const std::string& path);
    static std::string fontFile();
    static const char* defaultFontFile();

    // Loads the face on first use; logs an error once when the file is missing.
    bool isLoaded();
    // Never null: a glyph the font lacks, or no font at all, is empty with no advance.
    const Glyph& glyph(uint32_t codePoint, int pixelSize);
    int advance(uint32_t codePoint, int pixelSize) { return glyph(codePoint, pixelSize).advance; }
    // Whether the font has its own glyph for the code point (one it lacks draws as U+FFFD, or not
    // at all); false without a font.
    bool hasGlyph(uint32_t codePoint);
    int lineHeight(int pixelSize);
    int ascender(int pixelSize);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

  private:
    FontFace() = default;
    bool load();
    void unload();
    bool setSize(int pixelSize);

    void* m_pLibrary = nullptr;  // FT_Library
    void* m_pFace = nullptr;     // FT_Face
    bool m_bTried = false;
    int m_nCurrentSize = 0;
    std::string m_strLoadedFile;
    std::map<std::pair<int, uint32_t>, Glyph> m_mGlyphs;
    std::map<int, std::pair<int, int>> m_mMetrics;  // size → (line height, ascender)
};

}  // namespace engine
