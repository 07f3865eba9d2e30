#include "qor/sptMap/qorSptMap.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "io/io_base/ByteArrayInputStream.h"
#include "io/io_base/DataInputStream.h"
#include "lib/brewlib/GZIP.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorSptTileDes.h"

namespace {

// Body fields 1 to 6: name, reserved, tile size and the image names.
struct MapHead {
    std::string name;
    int32_t reserved = 0;
    short tileWidth = 0;
    short tileHeight = 0;
    std::vector<std::string> images;
};

bool readHead(DataInputStream* in, MapHead& head) {
    head.name = in->readString();
    head.reserved = in->readInt();
    head.tileWidth = in->readShort();
    head.tileHeight = in->readShort();
    if (in->isOverRead()) {
        engine::log("qorSptMap: the map head is cut short");
        return false;
    }
    if (head.tileWidth <= 0 || head.tileHeight <= 0) {
        engine::log("qorSptMap: refused the tile size %d x %d", head.tileWidth, head.tileHeight);
        return false;
    }
    const int32_t count = in->readInt();
    // Every name takes at least its two length bytes.
    if (in->isOverRead() || count < 0 || count > in->available() / 2) {
        engine::log("qorSptMap: refused the image count %d", count);
        return false;
    }
    head.images.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        head.images.push_back(in->readString());
        if (in->isOverRead()) {
            engine::log("qorSptMap: image name %d is cut short", i);
            return false;
        }
    }
    return true;
}

}  // namespace

SmartPointer<DataInputStream> qorSptMap::getUnZipStream(const char* path) {
    if (path == nullptr || *path == '\0') {
        engine::log("qorSptMap: no map file path");
        return SmartPointer<DataInputStream>();
    }
    SmartPointer<DataInputStream> file = qorUtil::getDataInputStream(path);
    if (!file || file->available() <= 0) {
        engine::log("qorSptMap: the map file %s is missing or empty", path);
        return SmartPointer<DataInputStream>();
    }
    const int32_t packedLength = file->readInt();
    const bool packed = file->readBoolean();
    if (file->isOverRead()) {
        engine::log("qorSptMap: the map file %s is cut short", path);
        return SmartPointer<DataInputStream>();
    }
    if (!packed) {
        return file;
    }
    if (packedLength < 0 || packedLength > file->available()) {
        engine::log("qorSptMap: refused the packed length %d of %s", packedLength, path);
        return SmartPointer<DataInputStream>();
    }
    DynArray<signed char> packedBytes(packedLength);
    if (packedLength > 0 && file->readFully(packedBytes, 0, packedLength) < 0) {
        engine::log("qorSptMap: the packed body of %s is cut short", path);
        return SmartPointer<DataInputStream>();
    }
    DynArray<signed char> body = GZIP::inflate(packedBytes);
    if (body.isNull() || body.length() == 0) {
        engine::log("qorSptMap: the body of %s does not inflate", path);
        return SmartPointer<DataInputStream>();
    }
    return SmartPointer<DataInputStream>(new DataInputStream(new ByteArrayInputStream(body), true));
}

qorSptMap* qorSptMap::create(const char* path) {
    SmartPointer<DataInputStream> body = getUnZipStream(path);
    if (!body) {
        return nullptr;
    }
    qorSptMap* map = new qorSptMap();
    if (!map->initWithStream(body.Ptr())) {
        engine::log("qorSptMap: the map file %s does not load", path);
        map->release();
        return nullptr;
    }
    map->autorelease();
    return map;
}

int qorSptMap::downloadpngFile(const char* path, int group) {
    return downloadpngFile(path, group, qorNetResMgr::sharedResMgr());
}

int qorSptMap::downloadpngFile(const char* path, int group, qorNetResMgr* mgr) {
    SmartPointer<DataInputStream> body = getUnZipStream(path);
    MapHead head;
    if (!body || mgr == nullptr || !readHead(body.Ptr(), head)) {
        return 0;
    }
    int registered = 0;
    for (const std::string& name : head.images) {
        if (!qorSptTileDes::isPlainName(name)) {
            engine::log("qorSptMap: refused the tile image name \"%s\"", name.c_str());
            continue;
        }
        registered += mgr->upDateRes_register(qorNetResMgr::getMapPngPathByName(name), nullptr, nullptr, 0, group);
    }
    return registered;
}

qorSptMap::qorSptMap()
    : m_pObjOpr(nullptr),
      m_pAStar(nullptr),
      m_bShowColInfo(false),
      m_nReserved(0),
      m_nReserved11(0),
      m_nReserved14(0),
      m_pTileDes(nullptr),
      m_nColCols(0),
      m_nColRows(0) {}

qorSptMap::~qorSptMap() {
    if (m_pTileDes != nullptr) {
        m_pTileDes->release();
    }
    if (m_pAStar != nullptr) {
        m_pAStar->release();
    }
}

bool qorSptMap::initWithStream(DataInputStream* body) {
    if (!engine::Sprite::init()) {
        return false;
    }
    m_tagOrg = engine::Point(0, 0);
    m_bShowColInfo = false;
    m_tWinSize = engine::Director::getInstance()->getWinSizeInPixels();
    return body != nullptr && loadMap(body);
}

bool qorSptMap::loadMap(DataInputStream* in) {
    MapHead head;
    if (!readHead(in, head)) {
        return false;
    }
    m_strName = head.name;
    m_nReserved = head.reserved;
    m_tTileSize = engine::Size(head.tileWidth, head.tileHeight);
    m_pTileDes = engine::Array::createWithCapacity(static_cast<unsigned int>(head.images.size()));
    m_pTileDes->retain();
    for (const std::string& name : head.images) {
        qorSptTileDes* des = qorSptTileDes::create(name);
        if (!des->isUsable()) {
            engine::log("qorSptMap: the tile image name \"%s\" is refused; its tiles show nothing", name.c_str());
        }
        m_pTileDes->addObject(des);
    }

    if (in->readBoolean()) {
        in->readString();
    }
    const short columns = in->readShort();
    const short rows = in->readShort();
    m_nReserved11 = in->readByte();
    const signed char reserved12 = in->readByte();
    const signed char reserved13 = in->readByte();
    m_tReservedPair = engine::Size(reserved12, reserved13);
    m_nReserved14 = in->readInt();
    if (in->isOverRead()) {
        engine::log("qorSptMap: the map size is cut short");
        return false;
    }
    if (columns <= 0 || rows <= 0) {
        engine::log("qorSptMap: refused the map size %d x %d", columns, rows);
        return false;
    }
    m_tMapSizeByTile = engine::Size(columns, rows);
    const int w16 = static_cast<int>(columns * (m_tTileSize.width / 16));
    const int h16 = static_cast<int>(rows * (m_tTileSize.height / 16));
    if (static_cast<int64_t>(w16) * h16 > kMaxPassCells16) {
        engine::log("qorSptMap: refused a passability grid of %d x %d cells", w16, h16);
        return false;
    }

    // Every cell takes at least its count byte.
    const int cellCount = columns * rows;
    if (cellCount > in->available()) {
        engine::log("qorSptMap: %d cells do not fit the %d bytes left", cellCount, in->available());
        return false;
    }
    m_vCells.clear();
    m_vCells.reserve(static_cast<size_t>(cellCount));
    std::vector<int32_t> values;
    for (int i = 0; i < cellCount; ++i) {
        const int count = std::max<int>(in->readByte(), 0);
        if (in->isOverRead() || count * 4 > in->available()) {
            engine::log("qorSptMap: cell %d is cut short", i);
            return false;
        }
        values.clear();
        for (int k = 0; k < count; ++k) {
            values.push_back(in->readInt());
        }
        m_vCells.push_back(values);
    }

    const short length = in->readShort();
    if (in->isOverRead() || length < 0 || length > in->available()) {
        engine::log("qorSptMap: refused the passability length %d", length);
        return false;
    }
    DynArray<signed char> grid16(length);
    if (length > 0 && in->readFully(grid16, 0, length) < 0) {
        engine::log("qorSptMap: the passability bits are cut short");
        return false;
    }
    convertColInfo(grid16, w16, h16);
    m_tColSize = engine::Size(columns * (m_tTileSize.width / 32), rows * (m_tTileSize.height / 32));
    return true;
}

void qorSptMap::convertColInfo(const DynArray<signed char>& grid16, int w16, int h16) {
    const int length = grid16.length();
    // A cell outside the grid or past its bytes is blocked.
    auto passes16 = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w16 || y >= h16) {
            return false;
        }
        const int i = y * w16 + x;
        return (i >> 3) < length && ((static_cast<unsigned char>(grid16[i >> 3]) >> (i & 7)) & 1) == 0;
    };
    m_nColCols = (w16 + 1) / 2;
    m_nColRows = (h16 + 1) / 2;
    const int cells32 = m_nColCols * m_nColRows;
    DynArray<signed char> grid32((cells32 + 7) / 8);
    int bit = 0;
    int byteIndex = 0;
    unsigned int accumulator = 0;
    for (int y = 0; y < h16; y += 2) {
        for (int x = 0; x < w16; x += 2) {
            const bool passes = passes16(x, y) && passes16(x + 1, y) && passes16(x, y + 1) && passes16(x + 1, y + 1);
            if (!passes) {
                accumulator |= 1u << bit;
            }
            if (++bit > 7) {
                grid32[byteIndex++] = static_cast<signed char>(accumulator);
                accumulator = 0;
                bit = 0;
            }
        }
    }
    if (bit > 0) {
        grid32[byteIndex] = static_cast<signed char>(accumulator);
    }
    m_arrColInfo = grid32;
}

engine::Size qorSptMap::getMapSizeByPixel() const {
    return engine::Size(m_tMapSizeByTile.width * m_tTileSize.width, m_tMapSizeByTile.height * m_tTileSize.height);
}

int qorSptMap::getTileDepthOffset(int32_t value) {
    const int rows = static_cast<int>(static_cast<uint32_t>(value) >> 28);
    return (value & 0x08000000) != 0 ? -rows : rows;
}

bool qorSptMap::canPassByTile(int index) const {
    if (index < 0 || (index >> 3) >= m_arrColInfo.length()) {
        return false;
    }
    return ((static_cast<unsigned char>(m_arrColInfo.getPtr()[index >> 3]) >> (index & 7)) & 1) == 0;
}

bool qorSptMap::canPassByTile(int x, int y) const {
    if (x < 0 || x >= m_nColCols || y < 0 || y >= m_nColRows) {
        return false;
    }
    return canPassByTile(y * m_nColCols + x);
}

bool qorSptMap::canPassByXY(int px, int py) const {
    return canPassByTile(px / 32, py / 32);
}

// ---- path finding ---------------------------------------------------------------------

void qorSptMap::pathInit() {
    if (m_pAStar != nullptr) {
        return;
    }
    m_pAStar = qorAStar::create(m_arrColInfo.getPtr(), std::max(m_arrColInfo.length(), 0), m_nColCols, m_nColRows);
    m_pAStar->retain();
}

bool qorSptMap::pathFindAStar(int startX, int startY, int targetX, int targetY, qorPath& out) {
    if (m_pAStar == nullptr) {
        return false;
    }
    const int sx = startX / 32;
    const int sy = startY / 32;
    const int tx = targetX / 32;
    const int ty = targetY / 32;
    if (!m_pAStar->isInside(sx, sy) || !m_pAStar->isInside(tx, ty)) {
        return false;
    }
    return m_pAStar->getShortestPath(qorPoint2D<short>(static_cast<short>(sx), static_cast<short>(sy)),
                                     qorPoint2D<short>(static_cast<short>(tx), static_cast<short>(ty)), out);
}

qorPoint2D<short> qorSptMap::pathFindRound(int startX, int startY, int targetX, int targetY) const {
    const qorPoint2D<short> none(-1, -1);
    if (m_nColCols <= 0 || m_nColRows <= 0) {
        return none;
    }
    const int64_t sx = startX / 32;
    const int64_t sy = startY / 32;
    const int64_t tx = targetX / 32;
    const int64_t ty = targetY / 32;
    const int64_t right = m_nColCols - 1;
    const int64_t bottom = m_nColRows - 1;
    // Rings closer than the grid miss it, and from the last one on every ring
    // lies wholly outside it.
    const int64_t first = std::max<int64_t>(1, std::max(std::max(-tx, tx - right), std::max(-ty, ty - bottom)));
    const int64_t last = std::max(std::max(std::llabs(tx), std::llabs(tx - right)),
                                  std::max(std::llabs(ty), std::llabs(ty - bottom)));
    auto dis = [](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
        const int64_t dx = std::llabs(ax - bx) * 32;
        const int64_t dy = std::llabs(ay - by) * 32;
        const int64_t m = std::min(dx, dy);
        return dx + dy - (m >> 1) - (m >> 2) + (m >> 4);
    };
    for (int64_t r = first; r <= last; ++r) {
        int64_t best = 0x40000000;
        qorPoint2D<short> chosen = none;
        auto consider = [&](int64_t x, int64_t y) {
            if (x < 0 || y < 0 || x > right || y > bottom ||
                !canPassByTile(static_cast<int>(y * m_nColCols + x))) {
                return;
            }
            const int64_t sum = dis(x, y, tx, ty) + dis(x, y, sx, sy);
            if (sum < best) {
                best = sum;
                chosen = qorPoint2D<short>(static_cast<short>(x), static_cast<short>(y));
            }
        };
        // Each side walked only where it lies inside the grid, in ring order.
        const int64_t x0 = std::max<int64_t>(tx - r, 0);
        const int64_t x1 = std::min(tx + r, right);
        const int64_t y0 = std::max<int64_t>(ty - r + 1, 0);
        const int64_t y1 = std::min(ty + r - 1, bottom);
        for (int64_t x = x0; x <= x1; ++x) consider(x, ty - r);
        for (int64_t x = x0; x <= x1; ++x) consider(x, ty + r);
        for (int64_t y = y0; y <= y1; ++y) consider(tx - r, y);
        for (int64_t y = y0; y <= y1; ++y) consider(tx + r, y);
        if (chosen.x >= 0) {
            return chosen;
        }
    }
    return none;
}

void qorSptMap::pathFind(int startX, int startY, int targetX, int targetY, qorPath& out) {
    out.clear();
    if (!canPassByTile(targetX / 32, targetY / 32)) {
        const qorPoint2D<short> c = pathFindRound(startX, startY, targetX, targetY);
        if (c.x < 0) {
            m_vLastPath.clear();
            return;
        }
        targetX = c.x * 32;
        targetY = c.y * 32;
    }
    pathFindAStar(startX, startY, targetX, targetY, out);
    m_vLastPath = out;
    if (out.size() < 2) {
        return;
    }
    for (qorPoint2D<short>& p : out) {
        p.x = static_cast<short>(p.x * 32);
        p.y = static_cast<short>(p.y * 32);
    }
    out.front() = qorPoint2D<short>(static_cast<short>(startX), static_cast<short>(startY));
    out.back() = qorPoint2D<short>(static_cast<short>(targetX), static_cast<short>(targetY));
}

qorPoint2D<short> qorSptMap::pathFindLine(int startX, int startY, int targetX, int targetY) const {
    int x = startX / 32;
    int y = startY / 32;
    const int dx = targetX / 32 - x;
    const int dy = targetY / 32 - y;
    const bool yMajor = std::abs(dx) < std::abs(dy);
    const int major = yMajor ? std::abs(dy) : std::abs(dx);
    const int minor = yMajor ? std::abs(dx) : std::abs(dy);
    const int majorStep = (yMajor ? dy : dx) > 0 ? 1 : -1;
    const int minorStep = (yMajor ? dx : dy) > 0 ? 1 : -1;
    qorPoint2D<short> result(static_cast<short>(x), static_cast<short>(y));
    int error = -major;
    for (int i = 0; i <= major; ++i) {
        if (!canPassByTile(x, y)) {
            break;
        }
        result = qorPoint2D<short>(static_cast<short>(x), static_cast<short>(y));
        (yMajor ? y : x) += majorStep;
        error += 2 * minor;
        if (error >= 0) {
            (yMajor ? x : y) += minorStep;
            error -= 2 * major;
        }
    }
    return result;
}
