#include "qor/base/qorUtil.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>

#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/label/TextLayout.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Json.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "io/io_base/ByteArrayInputStream.h"
#include "io/io_base/DataInputStream.h"
#include "io/io_base/FileInputStream.h"
#include "io/io_base/FileOutputStream.h"
#include "lib/brewlib/GZIP.h"
#include "platform/WUtil.h"
#include "qor/base/qorBgMask.h"

namespace {

const char kGbk[] = "GBK";
const char kUtf8[] = "UTF-8";
// The platform's wide characters.
const char kWide[] = "WCHAR_T";

std::string convert(const char* from, const char* to, const char* text, size_t inLength, size_t outLength) {
    if (text == nullptr || inLength == 0) {
        return std::string();
    }
    std::string out(outLength, '\0');
    code_convert(from, to, text, inLength, &out[0], out.size());
    out.resize(std::strlen(out.c_str()));
    return out;
}

const char* autoreleased(const std::string& text) {
    return engine::String::create(text)->getCString();
}

// Bytes of the UTF-8 character that starts with b (never less than one).
size_t utf8Length(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    return 4;
}

int measureWidth(const std::string& text, const char* fontName, float fontSize) {
    const float size = static_cast<float>(static_cast<int>(fontSize));
    return static_cast<int>(
        engine::measureText(text.c_str(), fontName, size, engine::TextAlignment::Center).width);
}

// "%d<sep>" or "0%d<sep>" for values up to 9.
std::string twoDigits(int value, const char* separator) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, value <= 9 ? "0%d%s" : "%d%s", value, separator);
    return buffer;
}

std::string clockText(int seconds, const char* separator) {
    const int s = seconds > 0 ? seconds : 0;
    return twoDigits(s / 3600, separator) + twoDigits((s % 3600) / 60, separator) + twoDigits(s % 60, "");
}

struct OffsetRow {
    const char* name;
    int offset;
};

// Horizontal shift of captions drawn with these bitmap fonts, in search order.
const OffsetRow kFntOffsetsX[] = {
    {"zhanli.fnt", -1},    {"anniu1.fnt", -3},     {"anniu2.fnt", -11},   {"anniu4.fnt", -2},
    {"anniu5.fnt", -2},    {"anniu7.fnt", -4},     {"fubiaoti1.fnt", -3}, {"fubiaoti2.fnt", -5},
    {"fubiaoti3.fnt", -4}, {"fubiaoti5.fnt", -11}, {"fubiaoti6.fnt", -2}, {"fubiaoti9.fnt", -5},
    {"xinxi2.fnt", -1},    {"xinxi4.fnt", -2},     {"xinxi7.fnt", -3},    {"xinxi8.fnt", -7},
    {"xinxi9.fnt", -3},
};

// Upward shift of captions on these button pictures (matched anywhere in the path).
const OffsetRow kButtonOffsetsY[] = {
    {"n_jiemian27.png", 2},
    {"n_jiemian23.png", 2},
    {"n_jiemian20.png", 2},
};

}  // namespace

int code_convert(const char* fromCharset, const char* toCharset, const char* in, size_t inLength, char* out,
                 size_t outLength) {
    if (out == nullptr || outLength == 0) {
        return 0;
    }
    std::memset(out, 0, outLength);
    if (in == nullptr || fromCharset == nullptr || toCharset == nullptr) {
        return 0;
    }
    iconv_t cd = iconv_open(toCharset, fromCharset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return 0;
    }
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = inLength;
    char* outPtr = out;
    // One byte stays zero, so the result is always a C string.
    size_t outLeft = outLength - 1;
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    return 0;
}

namespace qorUtil {

std::string atu_rtStr(const char* gbk) {
    const size_t n = gbk ? std::strlen(gbk) : 0;
    // The longest UTF-8 form of a GBK byte is three bytes (0x80 is U+20AC);
    // a two-byte character takes at most three.
    return convert(kGbk, kUtf8, gbk, n, 3 * n + 1);
}

const char* atu_rtBuf(const char* gbk) {
    return autoreleased(atu_rtStr(gbk));
}

std::string uta_rtStr(const char* utf8) {
    const size_t n = utf8 ? std::strlen(utf8) : 0;
    return convert(kUtf8, kGbk, utf8, n, 2 * (n + 1));
}

const char* uta_rtBuf(const char* utf8) {
    return autoreleased(uta_rtStr(utf8));
}

std::string wta_rtStr(const wchar_t* text) {
    const size_t n = text ? std::wcslen(text) : 0;
    return convert(kWide, kUtf8, reinterpret_cast<const char*>(text), n * sizeof(wchar_t), 4 * (n + 1));
}

const char* wta_rtBuf(const wchar_t* text) {
    return autoreleased(wta_rtStr(text));
}

const char* getFontNameChinese() {
    // The GBK bytes of the name; labels are given it unconverted.
    return "黑体";
}

std::string intTostring(int value) {
    return std::to_string(value);
}

std::string formatTime(int seconds) {
    return clockText(seconds, ":");
}

std::string formatTimeByFnt(int seconds) {
    return clockText(seconds, "：");
}

std::vector<std::string> splitString(std::string text, std::string separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    text += separator;
    size_t start = 0;
    while (start < text.size()) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    return pieces;
}

void splitStringList(std::string text, std::string separator, std::list<std::string>& out) {
    out.clear();
    for (std::string& piece : splitString(std::move(text), std::move(separator))) {
        out.push_back(std::move(piece));
    }
}

int replace_all(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return 0;
    }
    int count = 0;
    size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        ++count;
        at = text.find(from, at + to.size());
    }
    return count;
}

std::string toLowerCase(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            c = static_cast<char>(std::tolower(b));
        }
    }
    return out;
}

engine::Color3 CCColorFromString(const char* text) {
    const engine::Color3 black(0, 0, 0);
    if (text == nullptr || *text == '\0') {
        return black;
    }
    const std::string s = text;
    const size_t open = s.find('{');
    const size_t close = s.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return black;
    }
    const std::string inner = s.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find_first_of("{}") != std::string::npos) {
        return black;
    }
    const std::vector<std::string> pieces = splitString(inner, ",");
    if (pieces.size() != 3) {
        return black;
    }
    unsigned char parts[3];
    for (int i = 0; i < 3; ++i) {
        if (pieces[i].empty()) {
            return black;
        }
        const double value = std::strtod(pieces[i].c_str(), nullptr);
        // Truncated to an unsigned number, negatives as 0; the low 8 bits count.
        const unsigned long long whole =
            value > 0 && value < 1.8e19 ? static_cast<unsigned long long>(value) : 0ULL;
        parts[i] = static_cast<unsigned char>(whole & 0xFF);
    }
    return engine::Color3(parts[0], parts[1], parts[2]);
}

engine::Color3 intToColor3B(int rgb) {
    return engine::Color3(static_cast<unsigned char>((rgb >> 16) & 0xFF),
                          static_cast<unsigned char>((rgb >> 8) & 0xFF),
                          static_cast<unsigned char>(rgb & 0xFF));
}

engine::Color3 getTextInputColor() {
    return engine::Color3(0, 0, 0);
}

engine::Size getCharSize() {
    return engine::Size(24, 24);
}

const char* getIMEI() {
    return "Computer";
}

engine::Size calcStringSize(const char* text, const char* fontName, float fontSize) {
    const float size = static_cast<float>(static_cast<int>(fontSize));
    return engine::measureText(text, fontName, size, engine::TextAlignment::Center);
}

std::vector<std::string> calcStringLine(const char* text, const char* fontName, float fontSize, float width) {
    std::vector<std::string> lines;
    if (text == nullptr || fontName == nullptr || fontSize <= 0 || width <= 0) {
        return lines;
    }
    const std::string s = text;
    const size_t n = s.size();
    size_t pos = 0;
    size_t lineStart = 0;
    while (pos < n) {
        const unsigned char b = static_cast<unsigned char>(s[pos]);
        if (b == '\n') {
            lines.push_back(s.substr(lineStart, pos - lineStart));
            ++pos;
            lineStart = pos;
            continue;
        }
        const size_t charStart = pos;
        size_t length = utf8Length(b);
        if (length > n - pos) {
            length = n - pos;
        }
        pos += length;
        const int lineWidth = measureWidth(s.substr(lineStart, pos - lineStart), fontName, fontSize);
        // A character alone on its line stays there however wide it is.
        if (lineWidth > width && charStart > lineStart) {
            lines.push_back(s.substr(lineStart, charStart - lineStart));
            lineStart = charStart;
            pos = charStart;
        }
    }
    if (lineStart < n) {
        lines.push_back(s.substr(lineStart));
    }
    return lines;
}

int getFntOffsetX(const char* fntPath) {
    if (fntPath == nullptr) {
        return 0;
    }
    const char* slash = std::strrchr(fntPath, '/');
    if (slash == nullptr) {
        return 0;
    }
    for (const OffsetRow& row : kFntOffsetsX) {
        if (std::strcmp(slash + 1, row.name) == 0) {
            return row.offset;
        }
    }
    return 0;
}

int getButtonLabelOffsetY(const char* imagePath) {
    if (imagePath == nullptr) {
        return 0;
    }
    for (const OffsetRow& row : kButtonOffsetsY) {
        if (std::strstr(imagePath, row.name) != nullptr) {
            return row.offset;
        }
    }
    return 0;
}

}  // namespace qorUtil

// ---------------------------------------------------------------------------
// Window, node builders, streams, files, clocks.

namespace {

engine::Size s_tagWinSize;
double s_dTimeMark = 0;
int s_nSerial = 0;

// Leading digits like atoi; 0 when the text does not start with a number.
int leadingInt(const std::string& text) {
    return std::atoi(text.c_str());
}

engine::NineSliceSprite* nineSlice(const char* file, const engine::Size& size, const engine::Point& anchor) {
    engine::NineSliceSprite* sprite = engine::NineSliceSprite::create(file);
    if (sprite == nullptr) {
        engine::log("qorUtil: missing nine-slice picture %s", file);
        return nullptr;
    }
    sprite->setContentSize(size);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

template <typename T, typename Read>
DynArray<T> readCounted(DataInputStream* in, Read read) {
    if (!ENGINE_ASSERT(in != nullptr)) {
        return DynArray<T>();
    }
    const int count = in->readByte();
    if (count < 0 || in->isOverRead()) {
        engine::log("qorUtil: refused an array count of %d", count);
        return DynArray<T>();
    }
    DynArray<T> out(count);
    for (int i = 0; i < count; ++i) {
        out[i] = read(in);
    }
    if (in->isOverRead()) {
        engine::log("qorUtil: array of %d elements runs past its data", count);
        return DynArray<T>();
    }
    return out;
}

SmartPointer<DataInputStream> streamOver(DynArray<signed char>& bytes) {
    return SmartPointer<DataInputStream>(new DataInputStream(new ByteArrayInputStream(bytes), true));
}

}  // namespace

namespace qorUtil {

void setWinSize(const engine::Size& size) {
    s_tagWinSize = size;
}

engine::Size getWinSize() {
    return s_tagWinSize;
}

bool bIphone5Platform() {
    return s_tagWinSize.width == 1136;
}

engine::Rect getNodeRect(engine::Node* node) {
    if (!ENGINE_ASSERT(node != nullptr)) {
        return engine::Rect();
    }
    return engine::Rect(node->getPosition(), node->getContentSize());
}

int getDis(const engine::Point& a, const engine::Point& b) {
    const int dx = static_cast<int>(std::fabs(b.x - a.x));
    const int dy = static_cast<int>(std::fabs(b.y - a.y));
    const int m = dx < dy ? dx : dy;
    return dx + dy - (m >> 1) - (m >> 2) + (m >> 4);
}

engine::NineSliceSprite* create9Sprite(const char* file) {
    if (file == nullptr || *file == '\0') {
        return nullptr;
    }
    engine::NineSliceSprite* sprite = engine::NineSliceSprite::create(file);
    if (sprite == nullptr) {
        return nullptr;
    }
    const std::string path = file;
    const size_t underscore = path.rfind('_');
    const size_t cross = path.rfind('x');
    if (underscore != std::string::npos && cross != std::string::npos) {
        const size_t widthEnd = cross > underscore ? cross : path.size();
        const int width = leadingInt(path.substr(underscore + 1, widthEnd - underscore - 1));
        const size_t dot = path.rfind('.');
        const size_t heightEnd = dot != std::string::npos && dot > cross ? dot : path.size();
        const int height = leadingInt(path.substr(cross + 1, heightEnd - cross - 1));
        sprite->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    }
    return sprite;
}

engine::Node* createMessageBoxBg(int width, int height) {
    engine::Node* node = engine::Node::create();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    node->setContentSize(engine::Size(w, h));

    engine::NineSliceSprite* frame =
        nineSlice("ui/gongyong/ui_g_9_01.png", engine::Size(w, h), engine::Point(0, 0));
    if (frame == nullptr) {
        return node;
    }
    node->addChild(frame, 0, 0);

    engine::NineSliceSprite* panel =
        nineSlice("ui/gongyong/ui_g_9_02.png", engine::Size(w - 20, h - 85), engine::Point(0, 0));
    if (panel != nullptr) {
        panel->setPosition(10, 10);
        frame->addChild(panel, 0, 1);
        engine::NineSliceSprite* border =
            nineSlice("ui/kuang/ui_kuang36.png", engine::Size(w - 28, h - 93), engine::Point(0.5f, 0.5f));
        if (border != nullptr) {
            const engine::Size& inner = panel->getContentSize();
            border->setPosition(inner.width / 2, inner.height / 2);
            panel->addChild(border);
        }
    }

    engine::NineSliceSprite* title =
        nineSlice("ui/gongyong/ui_g_9_03.png", engine::Size(w - 10, 33), engine::Point(0.5f, 1));
    if (title != nullptr) {
        title->setPosition(w / 2, h - 7);
        frame->addChild(title);
    }
    return node;
}

engine::Node* create4Cornal(const char* cornerImage, const engine::Size& size) {
    struct Corner {
        float x, y;  // in units of the width and height
        float rotation;
        float dx, dy;
    };
    static const Corner kCorners[] = {
        {0, 1, 0, -5, 5},     // top left
        {1, 1, 90, 5, 5},     // top right
        {1, 0, 180, 5, -5},   // bottom right
        {0, 0, 270, -5, -5},  // bottom left
    };
    engine::Node* node = engine::Node::create();
    node->setContentSize(size);
    if (cornerImage == nullptr) {
        return node;
    }
    for (const Corner& corner : kCorners) {
        engine::Sprite* sprite = engine::Sprite::create(cornerImage);
        if (sprite == nullptr) {
            engine::log("qorUtil: missing corner picture %s", cornerImage);
            return node;
        }
        const engine::Point place(corner.x * size.width, corner.y * size.height);
        sprite->setPosition(place);
        sprite->setRotation(corner.rotation);
        sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(0.3f, engine::Point(place.x + corner.dx, place.y + corner.dy)),
            engine::MoveTo::create(0.3f, place), engine::Delay::create(0.2f))));
        node->addChild(sprite);
    }
    return node;
}

qorBgMask* addBgMask(engine::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    qorBgMask* mask = qorBgMask::create();
    node->addChild(mask, -1000000);
    mask->setColor(engine::Color3(1, 1, 1));
    mask->setOpacity(192);
    return mask;
}

void setMenuItemClickSize(engine::MenuItemSprite* item, const engine::Size& size) {
    if (!ENGINE_ASSERT(item != nullptr)) {
        return;
    }
    engine::Node* images[] = {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()};
    for (engine::Node* image : images) {
        if (image != nullptr) {
            image->setAnchorPoint(engine::Point(0.5f, 0.5f));
            image->setPosition(size.width / 2, size.height / 2);
        }
    }
    item->setContentSize(size);
}

void alignMenuItem(engine::MenuItemSprite* item) {
    if (!ENGINE_ASSERT(item != nullptr)) {
        return;
    }
    engine::Node* images[] = {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()};
    float widest = 0;
    float highest = 0;
    for (engine::Node* image : images) {
        if (image != nullptr) {
            const engine::Size& size = image->getContentSize();
            widest = std::max(widest, size.width * image->getScaleX());
            highest = std::max(highest, size.height * image->getScaleY());
        }
    }
    for (engine::Node* image : images) {
        if (image != nullptr) {
            const engine::Size& size = image->getContentSize();
            image->setPosition((widest - size.width) / 2, (highest - size.height) / 2);
        }
    }
}

engine::Sprite* createSpriteByRect(const char* file, int columns, int n) {
    if (file == nullptr || !ENGINE_ASSERT(columns > 0) || !ENGINE_ASSERT(n >= 1 && n <= columns)) {
        return nullptr;
    }
    engine::Texture* texture = engine::Textures::getInstance().addImage(file);
    if (texture == nullptr) {
        return nullptr;
    }
    const engine::Size& image = texture->getContentSize();
    const float frameWidth = image.width / columns;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(
        texture, engine::Rect((n - 1) * frameWidth, 0, frameWidth, image.height));
    if (sprite != nullptr) {
        sprite->setContentSize(engine::Size(static_cast<float>(static_cast<int>(frameWidth)), image.height));
    }
    return sprite;
}

engine::Sprite* createSpriteWithSpriteTexture(engine::Sprite* sprite) {
    engine::Texture* texture = sprite != nullptr ? sprite->getTexture() : nullptr;
    if (texture == nullptr) {
        return engine::Sprite::create();
    }
    const engine::Size& size = texture->getContentSize();
    return engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}

void makeNodeDirty(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    std::vector<engine::Node*> work;
    work.reserve(256);
    work.push_back(node);
    for (size_t i = 0; i < work.size(); ++i) {
        engine::Node* current = work[i];
        if (!current->isVisible()) {
            continue;
        }
        const engine::Point position = current->getPosition();
        current->setPosition(position);
        current->setPosition(position);
        for (engine::Node* child : current->getChildren()) {
            work.push_back(child);
        }
    }
}

SmartPointer<DataInputStream> getGzipInputStream(DynArray<signed char>& data) {
    DynArray<signed char> inflated = GZIP::inflate(data);
    if (inflated.isNull()) {
        return SmartPointer<DataInputStream>();
    }
    return streamOver(inflated);
}

SmartPointer<DataInputStream> getDataInputStream(std::string path) {
    DynArray<signed char> bytes(0);
    if (!path.empty()) {
        FileInputStream file(path);
        const int size = file.available();
        if (size > 0) {
            DynArray<signed char> whole(size);
            const int got = file.read(whole, 0, size);
            if (got == size) {
                bytes = whole;
            } else {
                engine::log("qorUtil: short read of %s", path.c_str());
            }
        }
        file.close();
    }
    return streamOver(bytes);
}

SmartPointer<DataInputStream> getDataInputStream(signed char* data, int offset, int length) {
    if (data == nullptr || offset < 0 || length < 0) {
        return SmartPointer<DataInputStream>();
    }
    return SmartPointer<DataInputStream>(
        new DataInputStream(new ByteArrayInputStream(data, offset, length), true));
}

DynArray<bool> readArr_boolean(DataInputStream* in) {
    return readCounted<bool>(in, [](DataInputStream* s) { return s->readBoolean(); });
}

DynArray<signed char> readArr_byte(DataInputStream* in) {
    if (!ENGINE_ASSERT(in != nullptr)) {
        return DynArray<signed char>();
    }
    const int count = in->readByte();
    if (count < 0 || in->isOverRead()) {
        engine::log("qorUtil: refused a byte count of %d", count);
        return DynArray<signed char>();
    }
    DynArray<signed char> out(count);
    if (count > 0 && in->readFully(out, 0, count) < 0) {
        return DynArray<signed char>();
    }
    if (in->isOverRead()) {
        return DynArray<signed char>();
    }
    return out;
}

DynArray<short> readArr_short(DataInputStream* in) {
    return readCounted<short>(in, [](DataInputStream* s) { return s->readShort(); });
}

DynArray<int> readArr_int(DataInputStream* in) {
    return readCounted<int>(in, [](DataInputStream* s) { return s->readInt(); });
}

DynArray<std::string> readArr_string(DataInputStream* in) {
    return readCounted<std::string>(in, [](DataInputStream* s) { return s->readString(); });
}

engine::json::Node* createJson(const char* path) {
    if (path == nullptr || *path == '\0') {
        return nullptr;
    }
    FileInputStream file(path);
    const int size = file.available();
    if (size <= 0) {
        file.close();
        return nullptr;
    }
    DynArray<signed char> bytes(size);
    const int got = file.read(bytes, 0, size);
    file.close();
    if (got != size) {
        return nullptr;
    }
    return engine::json::parse(reinterpret_cast<const char*>(bytes.getPtr()), static_cast<size_t>(size));
}

bool saveFile(const char* path, DynArray<signed char>& data) {
    if (path == nullptr || *path == '\0' || data.isNull()) {
        return false;
    }
    // A bare file name has no folder part to make.
    const char* folder = getDirectory(path);
    if (*folder != '\0' && !WUtil::mkdir(folder)) {
        engine::log("qorUtil: cannot create the folder of %s", path);
        return false;
    }
    FileOutputStream out{std::string(path)};
    if (!out.isOpen()) {
        engine::log("qorUtil: cannot create %s", path);
        return false;
    }
    const int written = data.length() > 0 ? out.write(data, 0, data.length()) : 0;
    out.close();
    if (written != data.length()) {
        engine::log("qorUtil: short write of %s", path);
        return false;
    }
    return true;
}

const char* getDirectory(const char* path) {
    const std::string text = path ? path : "";
    size_t at = text.rfind('/');
    if (at == std::string::npos) {
        at = text.rfind('\\');
    }
    return autoreleased(at == std::string::npos ? std::string() : text.substr(0, at + 1));
}

const char* getFpPngFullPath() {
    return WUtil::GetAllFilePath(WUtil::GetChannelId() == 1110 ? "icon/icon_pp/Default-568h@2x.png"
                                                               : "defaultBg.png");
}

double getCurrentTime() {
    int64_t seconds = 0;
    int64_t micros = 0;
    engine::Clock::getInstance().timeOfDay(seconds, micros);
    return static_cast<double>(seconds) * 1000.0 + static_cast<double>(micros) / 1000.0;
}

double useTimePush() {
    s_dTimeMark = getCurrentTime();
    return s_dTimeMark;
}

double useTimePop() {
    return getCurrentTime() - s_dTimeMark;
}

int random(int low, int high) {
    if (high <= low) {
        return low;
    }
    const int64_t span = static_cast<int64_t>(high) - low;
    return static_cast<int>(low + engine::random::lrand48() % span);
}

int genID() {
    if (s_nSerial == std::numeric_limits<int>::max()) {
        s_nSerial = 0;
    }
    return ++s_nSerial;
}

float battleGetMoveTime() {
    return 2100;
}
float battleNumDuration() {
    return 0.25f;
}
float battleNumMoveDis() {
    return 58;
}
float battleNumSpace() {
    return 25;
}
float battleRoundDuration() {
    return 0.225f;
}
float battleDieDisappearTime() {
    return 0.55f;
}
float battleSkillNameStayTime() {
    return 0.5f;
}
float battleSucLayerDelayShowTime() {
    return 0.9f;
}
float battleSpeCharDuration() {
    return 0.3f;
}
float battleSpeCharMoveDis() {
    return 55;
}

float battleGetValue(const char* key) {
    const char* path = WUtil::GetAllFilePath("battle/battleSetting.json");
    engine::json::Node* doc = path != nullptr ? createJson(path) : nullptr;
    float value = 0;
    if (doc != nullptr && key != nullptr && doc->type == engine::json::TypeObject) {
        const engine::json::Node* item = engine::json::getObjectItem(doc, key);
        if (item != nullptr && item->type == engine::json::TypeNumber) {
            value = item->valuefloat;
        }
    }
    engine::json::free(doc);
    return value;
}

void sleep(int milliseconds) {
    if (milliseconds > 0) {
        engine::Clock::getInstance().sleepFor(milliseconds);
    }
}

}  // namespace qorUtil
