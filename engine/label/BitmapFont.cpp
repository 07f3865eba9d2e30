#include "engine/label/BitmapFont.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

namespace engine {

namespace {

const size_t kMaxFntFile = 4 * 1024 * 1024;
const long kMaxCoordinate = 16384;

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t k = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(k, i - k);
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) end = n;
            value = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            size_t v = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(v, i - v);
        }
        out[key] = value;
    }
    return out;
}

bool numberOf(const std::map<std::string, std::string>& f, const char* key, long* out) {
    auto it = f.find(key);
    if (it == f.end() || it->second.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    if (!end || *end != '\0' || v < -kMaxCoordinate * 256 || v > kMaxCoordinate * 256) return false;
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
};

std::map<std::string, ReadFont>& readFonts() {
    static auto* fonts = new std::map<std::string, ReadFont>();
    return *fonts;
}


}  // namespace

BitmapFont* BitmapFont::create(const std::string& fntFile) {
    const std::string full = Files::getInstance().fullPathForFilename(fntFile);
    long long size = 0, time = 0;
    const bool stamped = !full.empty() && Files::fileStamp(full, &size, &time);
    auto& fonts = readFonts();
    auto it = fonts.find(full);
    if (it != fonts.end()) {
        // Still the file that was read, and its page still the picture in the texture cache
        // (it is gone after the cache was emptied).
        const ReadFont& read = it->second;
        if (stamped && read.fileSize == size && read.fileTime == time &&
            Textures::getInstance().textureForKey(read.pagePath) == read.font->getTexture()) {
            return read.font;
        }
        read.font->release();
        fonts.erase(it);
    }
    BitmapFont* f = new BitmapFont();
    if (!f->initWithFile(fntFile)) {
        delete f;
        return nullptr;
    }
    if (stamped) {
        f->retain();
        fonts[full] = ReadFont{f, size, time, f->m_strPagePath};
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
    unsigned char* data = full.empty() ? nullptr : files.getFileData(full, "rb", &size);
    if (!data || size > kMaxFntFile) {
        delete[] data;
        logTag("BitmapFont", "font file not found: %s", fntFile.c_str());
        return false;
    }
    std::string text(reinterpret_cast<const char*>(data), size);
    delete[] data;
    std::istringstream in(text);
    std::string line, pageFile;
    while (std::getline(in, line)) {
        size_t sp = line.find(' ');
        std::string tag = line.substr(0, sp);
        auto f = fieldsOf(sp == std::string::npos ? std::string() : line.substr(sp + 1));
        long v = 0;
        if (tag == "common") {
            if (numberOf(f, "lineHeight", &v) && v > 0) m_nLineHeight = int(v);
        } else if (tag == "page") {
            long id = -1;
            if (numberOf(f, "id", &id) && id == 0 && f.count("file")) pageFile = f["file"];
        } else if (tag == "char") {
            long id, x, y, w, h, xo = 0, yo = 0, xa = 0;
            if (!numberOf(f, "id", &id) || id < 0 || id > 0x10FFFF || !numberOf(f, "x", &x) ||
                !numberOf(f, "y", &y) || !numberOf(f, "width", &w) || !numberOf(f, "height", &h) || x < 0 ||
                y < 0 || w < 0 || h < 0 || x + w > kMaxCoordinate || y + h > kMaxCoordinate)
                continue;
            numberOf(f, "xoffset", &xo);
            numberOf(f, "yoffset", &yo);
            numberOf(f, "xadvance", &xa);
            Glyph g;
            g.rect = Rect(float(x), float(y), float(w), float(h));
            g.xOffset = int(xo);
            g.yOffset = int(yo);
            g.xAdvance = int(xa);
            m_mGlyphs[uint32_t(id)] = g;
        } else if (tag == "kerning") {
            long a, b, amount;
            if (numberOf(f, "first", &a) && numberOf(f, "second", &b) && numberOf(f, "amount", &amount) &&
                a >= 0 && b >= 0)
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
