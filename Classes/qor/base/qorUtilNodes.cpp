// The second half of the shared helpers: the design window, node builders,
// data streams over files and byte arrays, the JSON loader, the file writer,
// clocks, counters and the battle's timing constants.
#include "qor/base/qorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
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

// Shared by setWinSize, getWinSize and bIphone5Platform; nothing in this file writes it except
// setWinSize.
engine::Size s_tagWinSize;
// Holds a single mark, so timings cannot be nested: a second useTimePush replaces the first.
double s_dTimeMark = 0;
// The number genID gave out last; 0 before the first.
int s_nSerial = 0;

// Leading digits like atoi; 0 when the text does not start with a number.
int leadingInt(const std::string& text) {
    return std::atoi(text.c_str());
}

engine::NineSliceSprite* nineSlice(const char* file, const engine::Size& size, const engine::Point& anchor) {
    engine::NineSliceSprite* sprite = engine::NineSliceSprite::create(file);
    // A missing picture is logged and comes back as null, so each caller tests the result before
    // using it.
    if (sprite == nullptr) {
        engine::log("qorUtil: missing nine-slice picture %s", file);
        return nullptr;
    }
    sprite->setContentSize(size);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

// Common reader for the counted arrays whose elements are read one at a time. The count is a
// signed byte, so an array has at most 127 elements. A count of 0 gives an empty array, while
// failures give a null one, which lets the caller tell them apart.
template <typename T, typename Read>
DynArray<T> readCounted(DataInputStream* in, Read read) {
    if (!ENGINE_ASSERT(in != nullptr)) {
        return DynArray<T>();
    }
    const int count = in->readByte();
    // isOverRead tells a real count from one read past the end of the stream.
    if (count < 0 || in->isOverRead()) {
        engine::log("qorUtil: refused an array count of %d", count);
        return DynArray<T>();
    }
    DynArray<T> out(count);
    for (int i = 0; i < count; ++i) {
        out[i] = read(in);
    }
    // One test after the loop is enough: if the stream ran out at some element, the whole array is
    // dropped rather than returned half filled.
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
    // An exact comparison with the width last given to setWinSize.
    return s_tagWinSize.width == 1136;
}

engine::Rect getNodeRect(engine::Node* node) {
    if (!ENGINE_ASSERT(node != nullptr)) {
        return engine::Rect();
    }
    return engine::Rect(node->getPosition(), node->getContentSize());
}

int getDis(const engine::Point& a, const engine::Point& b) {
    // Fractions are dropped before the estimate, so distances below one point along an axis count
    // as 0.
    const int dx = static_cast<int>(std::fabs(b.x - a.x));
    const int dy = static_cast<int>(std::fabs(b.y - a.y));
    const int m = dx < dy ? dx : dy;
    // Adds about five sixteenths of the smaller side to the larger, using shifts instead of a
    // square root. For sides 30 and 40 this is 70 - 15 - 7 + 1 = 49, against a true distance of
    // 50.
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
    // The last underscore and the last x are used, so earlier ones in folder names do no harm:
    // "ui/a_b_120x40.png" gives 120 by 40.
    const size_t underscore = path.rfind('_');
    const size_t cross = path.rfind('x');
    if (underscore != std::string::npos && cross != std::string::npos) {
        // With the x in front of the underscore the width runs to the end of the path instead,
        // which keeps the length passed to substr from wrapping below zero.
        const size_t widthEnd = cross > underscore ? cross : path.size();
        const int width = leadingInt(path.substr(underscore + 1, widthEnd - underscore - 1));
        const size_t dot = path.rfind('.');
        // A dot counts as the end of the height only when it comes after the x, so one in a folder
        // name is passed over.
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
    // The panel and the title bar are children of the frame, so without it only the bare node,
    // with its size set, is returned.
    if (frame == nullptr) {
        return node;
    }
    node->addChild(frame, 0, 0);

    // For a box of 400 by 300 the panel is 380 by 215 at (10, 10): 10 points stay free left, right
    // and below, and 75 above for the title. The border is 372 by 207, which leaves 4 points
    // inside the panel on each side.
    engine::NineSliceSprite* panel =
        nineSlice("ui/gongyong/ui_g_9_02.png", engine::Size(w - 20, h - 85), engine::Point(0, 0));
    if (panel != nullptr) {
        panel->setPosition(10, 10);
        frame->addChild(panel, 0, 1);
        engine::NineSliceSprite* border =
            nineSlice("ui/kuang/ui_kuang36.png", engine::Size(w - 28, h - 93), engine::Point(0.5f, 0.5f));
        if (border != nullptr) {
            // A child's position counts from its parent, so half the panel's size puts the
            // centre-anchored border in its middle.
            const engine::Size& inner = panel->getContentSize();
            border->setPosition(inner.width / 2, inner.height / 2);
            panel->addChild(border);
        }
    }

    // Anchored at the middle of its top edge. In a box of 400 by 300 it is 390 wide and reaches
    // from 293 down to 260, clear of the panel, which ends at 225.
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
    // One picture serves all four corners, turned by a further 90 degrees for each. The signs of
    // dx and dy point away from the middle, so every corner moves outward.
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
        // All corners use the same picture, so the first failure ends the work. The sized node is
        // still returned, and the caller gets no null.
        if (sprite == nullptr) {
            engine::log("qorUtil: missing corner picture %s", cornerImage);
            return node;
        }
        const engine::Point place(corner.x * size.width, corner.y * size.height);
        sprite->setPosition(place);
        sprite->setRotation(corner.rotation);
        // One round takes 0.8 seconds: 0.3 out, 0.3 back and 0.2 at rest. Both moves go to fixed
        // points, so repeating them does not make the corner drift.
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

engine::Point wholePointCentre(const engine::Size& size) {
    // A side of 101 centred at 0.5 runs from -50 to 51, and one of 40 centred at 0 from -20 to 20.
    // fabs is needed because fmod keeps the sign of its first argument.
    const auto half = [](float side) { return std::fmod(std::fabs(side), 2.0f) >= 1.0f ? 0.5f : 0.0f; };
    return engine::Point(half(size.width), half(size.height));
}

void setMenuItemClickSize(engine::MenuItemSprite* item, const engine::Size& size) {
    if (!ENGINE_ASSERT(item != nullptr)) {
        return;
    }
    engine::Node* images[] = {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()};
    // The pictures keep their own size and are only centred in the new area, so a click size
    // larger than the picture extends evenly around it.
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
    // Two passes are needed, since the largest scaled width and height must be known before the
    // first image can be placed.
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
    // With an image 300 wide and 3 columns, frame 2 covers x from 100 to 200.
    const float frameWidth = image.width / columns;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(
        texture, engine::Rect((n - 1) * frameWidth, 0, frameWidth, image.height));
    if (sprite != nullptr) {
        // Only the content width is cut to a whole number: an image 100 wide in 3 columns keeps a
        // texture frame of 33.33 points but a content width of 33.
        sprite->setContentSize(engine::Size(static_cast<float>(static_cast<int>(frameWidth)), image.height));
    }
    return sprite;
}

engine::Sprite* createSpriteWithSpriteTexture(engine::Sprite* sprite) {
    engine::Texture* texture = sprite != nullptr ? sprite->getTexture() : nullptr;
    if (texture == nullptr) {
        // A null sprite or one without a texture gives a new sprite without a picture rather than
        // null.
        return engine::Sprite::create();
    }
    const engine::Size& size = texture->getContentSize();
    // Takes the full texture, not the part that the given sprite shows.
    return engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}

void makeNodeDirty(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    std::vector<engine::Node*> work;
    work.reserve(256);
    work.push_back(node);
    // Walks the tree through a growing list instead of recursion. The loop uses an index because
    // push_back may move the elements, which would break iterators or references.
    for (size_t i = 0; i < work.size(); ++i) {
        engine::Node* current = work[i];
        // Children are added only below, so a hidden node leaves out everything under it as well.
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
    // Empty rather than null, so an empty path, an unreadable file and a short read all still end
    // in a stream without bytes.
    DynArray<signed char> bytes(0);
    if (!path.empty()) {
        FileInputStream file(path);
        const int size = file.available();
        if (size > 0) {
            DynArray<signed char> whole(size);
            const int got = file.read(whole, 0, size);
            // A partial read is dropped as a whole, so the stream holds either the complete file
            // or nothing.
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
    // A length of 0 is accepted and gives a stream without bytes. The upper end of the range
    // cannot be tested here and is up to the caller.
    if (data == nullptr || offset < 0 || length < 0) {
        return SmartPointer<DataInputStream>();
    }
    return SmartPointer<DataInputStream>(
        new DataInputStream(new ByteArrayInputStream(data, offset, length), true));
}

DynArray<bool> readArr_boolean(DataInputStream* in) {
    return readCounted<bool>(in, [](DataInputStream* s) { return s->readBoolean(); });
}

// Keeps the rules of readCounted, but fetches the elements with one block read instead of one call
// for each byte.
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
    // Skipped for a count of 0, which is a valid empty array and not a failure.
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
    // A file that gives fewer bytes than announced is refused before parsing, so a cut-off
    // document does not reach the parser.
    if (got != size) {
        return nullptr;
    }
    // The length is passed along because the bytes read from the file have no zero at their end.
    return engine::json::parse(reinterpret_cast<const char*>(bytes.getPtr()), static_cast<size_t>(size));
}

bool saveFile(const char* path, DynArray<signed char>& data) {
    // Null data is refused, whereas an empty array is valid and leaves an empty file.
    if (path == nullptr || *path == '\0' || data.isNull()) {
        return false;
    }
    // A bare file name has no folder part to make.
    const char* folder = getDirectory(path);
    if (*folder != '\0' && !WUtil::mkdir(folder)) {
        engine::log("qorUtil: cannot create the folder of %s", path);
        return false;
    }
    // Written beside the file and renamed over it only when whole: a kill or a full disk leaves
    // the old file (or none), never a short one.
    const std::string target = path;
    const std::string part = target + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (out == nullptr) {
        engine::log("qorUtil: cannot create %s", part.c_str());
        return false;
    }
    const size_t length = static_cast<size_t>(data.length());
    const bool written = length == 0 || std::fwrite(data.getPtr(), 1, length, out) == length;
    // Buffered bytes may fail to reach the disk only at the flush or the close, so both results
    // count. Each step stands in its own statement so that the file is closed even after a failed
    // write.
    const bool flushed = std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    if (!written || !flushed || !closed) {
        engine::log("qorUtil: short write of %s", path);
        // The target has not been touched at this point; only the partial file has to go.
        std::remove(part.c_str());
        return false;
    }
    // Comes after the close, when all data has been handed over. On POSIX systems rename replaces
    // an existing target in one step, so a reader sees either the old file or the new one.
    if (std::rename(part.c_str(), target.c_str()) != 0) {
        engine::log("qorUtil: cannot put %s in place", path);
        std::remove(part.c_str());
        return false;
    }
    return true;
}

const char* getDirectory(const char* path) {
    const std::string text = path ? path : "";
    // A backslash is looked for only when there is no slash at all: "save/a.dat" gives "save/",
    // and "save\\a.dat" gives "save\\".
    size_t at = text.rfind('/');
    if (at == std::string::npos) {
        at = text.rfind('\\');
    }
    return engine::String::create(at == std::string::npos ? std::string() : text.substr(0, at + 1))->getCString();
}

const char* getFpPngFullPath() {
    // One channel has a picture of its own; the others share the default.
    return WUtil::GetAllFilePath(WUtil::GetChannelId() == 1110 ? "icon/icon_pp/Default-568h@2x.png"
                                                               : "defaultBg.png");
}

double getCurrentTime() {
    int64_t seconds = 0;
    int64_t micros = 0;
    engine::Clock::getInstance().timeOfDay(seconds, micros);
    // Microseconds become the fraction of a millisecond: 5 seconds and 250500 microseconds give
    // 5250.5.
    return static_cast<double>(seconds) * 1000.0 + static_cast<double>(micros) / 1000.0;
}

double useTimePush() {
    s_dTimeMark = getCurrentTime();
    return s_dTimeMark;
}

double useTimePop() {
    // The mark stays as it is, so repeated calls measure from the same push. Before the first push
    // it is 0 and the result is the time of day itself.
    return getCurrentTime() - s_dTimeMark;
}

int random(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Taken in 64 bits because the difference may not fit an int: from -2000000000 to 2000000000
    // it is 4000000000. The remainder is below span, so high itself is not returned: random(1, 4)
    // gives 1, 2 or 3.
    const int64_t span = static_cast<int64_t>(high) - low;
    return static_cast<int>(low + engine::random::lrand48() % span);
}

int genID() {
    // Checked before the increment, as adding 1 to the largest int would overflow; the number
    // after it is 1 again.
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
    // The key is looked up only in an object at the top of the document, and a value that is not a
    // number, such as a quoted "3", leaves the result at 0.
    if (doc != nullptr && key != nullptr && doc->type == engine::json::TypeObject) {
        const engine::json::Node* item = engine::json::getObjectItem(doc, key);
        if (item != nullptr && item->type == engine::json::TypeNumber) {
            value = item->valuefloat;
        }
    }
    // The number was copied into value above, because item points into the tree that is released
    // here.
    engine::json::free(doc);
    return value;
}

void sleep(int milliseconds) {
    // Blocks the calling thread; 0 or a negative time returns at once.
    if (milliseconds > 0) {
        engine::Clock::getInstance().sleepFor(milliseconds);
    }
}

}  // namespace qorUtil
