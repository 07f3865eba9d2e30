#include "engine/label/BitmapFont.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

namespace engine {

namespace {

const size_t kMaxFntFile = 4 * 1024 * 1024;
// Every number of a font is a pixel measure within a page (a page is at most this wide).
const long kMaxCoordinate = 16384;
const long kMaxCodePoint = 0x10FFFF;

// The key=value pairs of one line, in order; values may be quoted. A key given twice counts
// with its last value. The views point into the line.
using Fields = std::vector<std::pair<std::string_view, std::string_view>>;

void fieldsOf(std::string_view line, Fields* out) {
    out->clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t k = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        const std::string_view key = line.substr(k, i - k);
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string_view value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const size_t v = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(v, i - v);
        }
        out->emplace_back(key, value);
    }
}

const std::string_view* fieldOf(const Fields& f, std::string_view key) {
    for (size_t i = f.size(); i-- > 0;) {
        if (f[i].first == key) return &f[i].second;
    }
    return nullptr;
}

// A whole decimal number (leading white space and a sign allowed) within [low, high]; false
// for anything else, one out of range too.
bool numberOf(const Fields& f, std::string_view key, long low, long high, long* out) {
    const std::string_view* found = fieldOf(f, key);
    if (found == nullptr) return false;
    const char* begin = found->data();
    const char* const end = begin + found->size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    if (begin < end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    long v = 0;
    const std::from_chars_result read = std::from_chars(begin, end, v);
    if (read.ec != std::errc() || read.ptr != end || v < low || v > high) return false;
    *out = v;
    return true;
}

}  // namespace

namespace {

// The fonts read so far, by the full path of their file, with the file's size and time of last
// change then: a label made with the same font, unchanged on disk, shares what was read.
struct ReadFont {
    BitmapFont* font;  // retained
    long long fileSize;
    long long fileTime;
    std::string pagePath;
    uint64_t checkedInFrame;  // the file's stamp was found unchanged in this frame
};

uint64_t s_uFrame = 0;

std::map<std::string, ReadFont>& readFonts() {
    static auto* fonts = new std::map<std::string, ReadFont>();
    return *fonts;
}


}  // namespace

void BitmapFont::nextFrame() {
    ++s_uFrame;
}

BitmapFont* BitmapFont::create(const std::string& fntFile) {
    const std::string full = Files::getInstance().fullPathForFilename(fntFile);
    auto& fonts = readFonts();
    auto it = fonts.find(full);
    long long size = 0, time = 0;
    bool stamped = false;
    if (it != fonts.end()) {
        // Its page still the picture in the texture cache (it is gone after the cache was
        // emptied), and its file the one that was read: looked at once a frame.
        ReadFont& read = it->second;
        if (Textures::getInstance().textureForKey(read.pagePath) == read.font->getTexture()) {
            if (read.checkedInFrame == s_uFrame) return read.font;
            stamped = Files::fileStamp(full, &size, &time);
            if (stamped && read.fileSize == size && read.fileTime == time) {
                read.checkedInFrame = s_uFrame;
                return read.font;
            }
        }
        read.font->release();
        fonts.erase(it);
    }
    if (!stamped) stamped = !full.empty() && Files::fileStamp(full, &size, &time);
    BitmapFont* f = new BitmapFont();
    if (!f->initWithFile(fntFile)) {
        delete f;
        return nullptr;
    }
    if (stamped) {
        f->retain();
        fonts[full] = ReadFont{f, size, time, f->m_strPagePath, s_uFrame};
    }
    f->autorelease();
    return f;
}

BitmapFont::~BitmapFont() {
    if (m_pTexture) m_pTexture->release();
}

bool BitmapFont::initWithFile(const std::string& fntFile) {
    Files& files = Files::getInstance();
    std::string full = files.fullPathForFilename(fntFile);
    size_t size = 0;
    unsigned char* data = full.empty() ? nullptr : files.getFileData(full, &size);
    if (!data || size > kMaxFntFile) {
        delete[] data;
        logTag("BitmapFont", "font file not found: %s", fntFile.c_str());
        return false;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    delete[] data;
    const std::string_view all(text);
    std::string pageFile;
    Fields f;
    for (size_t at = 0; at < all.size();) {
        size_t lineEnd = all.find('\n', at);
        if (lineEnd == std::string_view::npos) lineEnd = all.size();
        const std::string_view line = all.substr(at, lineEnd - at);
        at = lineEnd + 1;
        const size_t sp = line.find(' ');
        const std::string_view tag = line.substr(0, sp);
        fieldsOf(sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1), &f);
        long v = 0;
        if (tag == "common") {
            if (numberOf(f, "lineHeight", 1, kMaxCoordinate, &v)) m_nLineHeight = int(v);
        } else if (tag == "page") {
            long id = -1;
            const std::string_view* file = fieldOf(f, "file");
            if (numberOf(f, "id", 0, 0, &id) && file != nullptr) pageFile = std::string(*file);
        } else if (tag == "char") {
            // A character whose numbers are missing or out of range is left out; an offset or
            // advance that is out of range counts as 0, as a missing one does.
            long id, x, y, w, h, xo = 0, yo = 0, xa = 0;
            if (!numberOf(f, "id", 0, kMaxCodePoint, &id) || !numberOf(f, "x", 0, kMaxCoordinate, &x) ||
                !numberOf(f, "y", 0, kMaxCoordinate, &y) || !numberOf(f, "width", 0, kMaxCoordinate, &w) ||
                !numberOf(f, "height", 0, kMaxCoordinate, &h) || x + w > kMaxCoordinate || y + h > kMaxCoordinate)
                continue;
            if (!numberOf(f, "xoffset", -kMaxCoordinate, kMaxCoordinate, &xo)) xo = 0;
            if (!numberOf(f, "yoffset", -kMaxCoordinate, kMaxCoordinate, &yo)) yo = 0;
            if (!numberOf(f, "xadvance", -kMaxCoordinate, kMaxCoordinate, &xa)) xa = 0;
            Glyph g;
            g.rect = Rect(float(x), float(y), float(w), float(h));
            g.xOffset = int(xo);
            g.yOffset = int(yo);
            g.xAdvance = int(xa);
            m_mGlyphs[uint32_t(id)] = g;
        } else if (tag == "kerning") {
            long a, b, amount;
            if (numberOf(f, "first", 0, kMaxCodePoint, &a) && numberOf(f, "second", 0, kMaxCodePoint, &b) &&
                numberOf(f, "amount", -kMaxCoordinate, kMaxCoordinate, &amount))
                m_mKerning[std::make_pair(uint32_t(a), uint32_t(b))] = int(amount);
        }
    }
    if (pageFile.empty() || pageFile.find("..") != std::string::npos || pageFile[0] == '/') {
        logTag("BitmapFont", "no usable page in %s", fntFile.c_str());
        return false;
    }
    size_t slash = full.rfind('/');
    std::string pagePath =
        (slash == std::string::npos ? std::string() : full.substr(0, slash + 1)) + pageFile;
    Texture* t = Textures::getInstance().addImage(pagePath);
    if (!t) {
        logTag("BitmapFont", "page %s of %s not found", pageFile.c_str(), fntFile.c_str());
        return false;
    }
    t->retain();
    m_pTexture = t;
    m_strPagePath = pagePath;
    // Cells outside the page are dropped.
    for (auto it = m_mGlyphs.begin(); it != m_mGlyphs.end();) {
        const Rect& r = it->second.rect;
        if (r.getMaxX() > float(t->getPixelsWide()) || r.getMaxY() > float(t->getPixelsHigh()))
            it = m_mGlyphs.erase(it);
        else
            ++it;
    }
    return true;
}

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t codePoint) const {
    auto it = m_mGlyphs.find(codePoint);
    return it == m_mGlyphs.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(uint32_t first, uint32_t second) const {
    auto it = m_mKerning.find(std::make_pair(first, second));
    return it == m_mKerning.end() ? 0 : it->second;
}

}  // namespace engine
