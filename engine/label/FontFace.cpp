/*
 * Opens one FreeType face on first need and answers questions about glyphs and line metrics from
 * caches. glyph and lineHeight look in their map first, then go through setSize, which calls load;
 * ascender relies on lineHeight to fill the entry they share. The face has one current size at a
 * time, so it is set before a glyph is loaded or metrics are read. unload resets all of this, and
 * setFontFile calls it so that the next use opens the new file.
 */
#include "engine/label/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/label/TextLayout.h"

namespace engine {

namespace {

std::string& overrideFile() {
    static std::string path;
    return path;
}

}  // namespace

FontFace& FontFace::instance() {
    static FontFace face;
    return face;
}

FontFace::~FontFace() {
    unload();
}

const char* FontFace::defaultFontFile() {
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

void FontFace::setFontFile(const std::string& path) {
    // An empty path brings back the environment variable or the default. Glyph references taken
    // earlier end with the unload.
    overrideFile() = path;
    instance().unload();
}

std::string FontFace::fontFile() {
    if (!overrideFile().empty()) return overrideFile();
    const char* env = std::getenv("CORE_FONT_FILE");
    if (env && *env) return env;
    return defaultFontFile();
}

void FontFace::unload() {
    // The face goes first, because FT_Done_FreeType also destroys the faces of its library.
    if (m_pFace) FT_Done_Face(static_cast<FT_Face>(m_pFace));
    if (m_pLibrary) FT_Done_FreeType(static_cast<FT_Library>(m_pLibrary));
    m_pFace = nullptr;
    m_pLibrary = nullptr;
    m_bTried = false;
    // A new face has no size yet; a stale value would make setSize skip FT_Set_Pixel_Sizes.
    m_nCurrentSize = 0;
    m_mGlyphs.clear();
    m_mMetrics.clear();
}

bool FontFace::isLoaded() {
    return load();
}

bool FontFace::load() {
    if (m_pFace) return true;
    if (m_bTried) return false;
    // Set before the attempt, so a failure is logged once and not retried until unload clears it.
    m_bTried = true;
    m_strLoadedFile = fontFile();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        logTag("Font", "error: FreeType could not start; text will not be drawn");
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, m_strLoadedFile.c_str(), 0, &face) != 0) {
        logTag("Font",
               "error: font file %s is missing or unreadable; text will not be drawn "
               "(install fonts-wqy-microhei or point CORE_FONT_FILE at a font)",
               m_strLoadedFile.c_str());
        FT_Done_FreeType(library);
        return false;
    }
    m_pLibrary = library;
    m_pFace = face;
    return true;
}

bool FontFace::setSize(int pixelSize) {
    if (!load() || pixelSize < kMinFontSize || pixelSize > kMaxFontSize) return false;
    if (m_nCurrentSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(static_cast<FT_Face>(m_pFace), 0, FT_UInt(pixelSize)) != 0) return false;
    m_nCurrentSize = pixelSize;
    return true;
}

const FontFace::Glyph& FontFace::glyph(uint32_t codePoint, int pixelSize) {
    auto key = std::make_pair(pixelSize, codePoint);
    auto it = m_mGlyphs.find(key);
    if (it != m_mGlyphs.end()) return it->second;
    // The empty entry is stored before rendering, so a failure below is cached too. Map entries do
    // not move, so the reference stays good as others are added.
    Glyph& g = m_mGlyphs[key];
    if (!setSize(pixelSize)) return g;
    FT_Face face = static_cast<FT_Face>(m_pFace);
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(codePoint));
    // With no U+FFFD either, index stays 0 and the font's own missing-glyph shape is loaded.
    if (index == 0 && codePoint != 0xFFFD) index = FT_Get_Char_Index(face, 0xFFFD);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return g;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    // Advances come in 1/64 pixel; adding 32 rounds to the nearest: 600 (9.375) gives 9, 608 (9.5)
    // gives 10.
    g.advance = int((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(slot->bitmap.width);
    g.rows = int(slot->bitmap.rows);
    g.coverage.resize(size_t(g.width) * size_t(g.rows));
    for (int y = 0; y < g.rows; ++y) {
        // The next load reuses the slot, so the bitmap is copied, row by row because pitch can
        // differ from width.
        const unsigned char* src = slot->bitmap.buffer + y * slot->bitmap.pitch;
        for (int x = 0; x < g.width; ++x) g.coverage[size_t(y) * size_t(g.width) + size_t(x)] = src[x];
    }
    return g;
}

bool FontFace::hasGlyph(uint32_t codePoint) {
    if (!load()) return false;
    return FT_Get_Char_Index(static_cast<FT_Face>(m_pFace), FT_ULong(codePoint)) != 0;
}

int FontFace::lineHeight(int pixelSize) {
    auto it = m_mMetrics.find(pixelSize);
    if (it != m_mMetrics.end()) return it->second.first;
    // Without a usable size the pixel size stands in for the height, uncached: 600, above
    // kMaxFontSize, gives 600.
    if (!setSize(pixelSize)) return pixelSize > 0 ? pixelSize : 0;
    FT_Size_Metrics& m = static_cast<FT_Face>(m_pFace)->size->metrics;
    int height = int((m.height + 32) >> 6);
    int ascender = int((m.ascender + 32) >> 6);
    m_mMetrics[pixelSize] = std::make_pair(height, ascender);
    return height;
}

int FontFace::ascender(int pixelSize) {
    lineHeight(pixelSize);
    auto it = m_mMetrics.find(pixelSize);
    return it == m_mMetrics.end() ? pixelSize : it->second.second;
}

}  // namespace engine
