/*
 * Loads a tile map, answers passability and path questions on it, and draws its ground tiles.
 * create() unpacks the file and loadMap() fills the tile descriptions, the cell table and a
 * passability grid of 32-pixel cells, which the path methods and the debug overlay share.
 * moveMapTo() sets the view origin and takes or returns image uses for cells entering or leaving a
 * window wider than the screen; draw() stays inside that window. Ground values are drawn here,
 * while the others become sprites handed to the object operator. pathInit() must run after loading
 * and before A* searches.
 */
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
#include "qor/sptMap/IqorSptMapObjOpr.h"
#include "qor/sptMap/qorSptMapPng.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "qor/sptMap/qorSptTileDes.h"
#include "qor/sptMap/qorTexture2D.h"
#include "engine/draw/Primitives.h"
#include "engine/render/Gl.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"

namespace {

// Body fields 1 to 6: name, reserved, tile size and the image names.
struct MapHead {
    std::string name;
    int32_t reserved = 0;
    short tileWidth = 0;
    short tileHeight = 0;
    // Order matters: cell values refer to images by their position in this list.
    std::vector<std::string> images;
};

// Leaves the stream just after the image names, where loadMap() reads on. downloadpngFile() stops
// there and never looks at the cells.
bool readHead(DataInputStream* in, MapHead& head) {
    head.name = in->readString();
    head.reserved = in->readInt();
    head.tileWidth = in->readShort();
    head.tileHeight = in->readShort();
    if (in->isOverRead()) {
        engine::log("qorSptMap: the map head is cut short");
        return false;
    }
    // Smaller tiles would give a cell table far beyond the passability grid's.
    if (head.tileWidth < qorSptMap::kMinTileSize || head.tileHeight < qorSptMap::kMinTileSize) {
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

// A file is a 32-bit packed length, a packed flag and the body. An unpacked body is returned as
// the same stream, already standing after the flag, and its length value is ignored. A null result
// means the reason has been logged.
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
    // Must come before the array is made, since the length sizes it.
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

// Returns an autoreleased map, or null when any step fails; a caller that keeps the map has to
// retain it.
qorSptMap* qorSptMap::create(const char* path) {
    SmartPointer<DataInputStream> body = getUnZipStream(path);
    if (!body) {
        return nullptr;
    }
    qorSptMap* map = new qorSptMap();
    if (!map->initWithStream(body.Ptr())) {
        engine::log("qorSptMap: the map file %s does not load", path);
        // The map is not yet autoreleased, so this drops its sole reference from new and lets the
        // destructor free whatever was loaded before the failure.
        map->release();
        return nullptr;
    }
    map->autorelease();
    return map;
}

int qorSptMap::downloadpngFile(const char* path, int group) {
    return downloadpngFile(path, group, qorNetResMgr::sharedResMgr());
}

// Returns the sum of what the manager reports for the accepted names, and 0 when the head cannot
// be read. One refused name is skipped without stopping the rest.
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

// m_bRefreshAll starts true so that the first moveMapTo() requests its window even when it goes to
// (0, 0), where the origin already is. The zero grid size makes cells read as blocked until a map
// is loaded.
qorSptMap::qorSptMap()
    : m_pObjOpr(nullptr),
      m_pAStar(nullptr),
      m_bShowColInfo(false),
      m_nReserved(0),
      m_nReserved11(0),
      m_nReserved14(0),
      m_pTileDes(nullptr),
      m_bRefreshAll(true),
      m_bRequested(false),
      m_nColCols(0),
      m_nColRows(0) {}

qorSptMap::~qorSptMap() {
    // Must come first: returning the image uses needs the tile descriptions released below.
    releaseWindow();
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

// Reads the body strictly in file order, checking each size before it is used to allocate or
// index. On failure the members may be partly filled, so the object has to be thrown away, as
// create() does.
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
        // Added even when its name is refused, so that later images keep the positions the cell
        // values refer to.
        m_pTileDes->addObject(des);
    }

    // An optional string, read just to move past it.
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
    // Map pixels travel as 16-bit values (path points, positions).
    const int64_t pixelWidth = static_cast<int64_t>(columns) * head.tileWidth;
    const int64_t pixelHeight = static_cast<int64_t>(rows) * head.tileHeight;
    // This limit also protects the narrowing of pixel positions to short in pathFind().
    if (pixelWidth > kMaxPixelSize || pixelHeight > kMaxPixelSize) {
        engine::log("qorSptMap: refused a map of %lld x %lld pixels", static_cast<long long>(pixelWidth),
                    static_cast<long long>(pixelHeight));
        return false;
    }
    m_tMapSizeByTile = engine::Size(columns, rows);
    // The file's passability grid uses 16-pixel cells, independent of the tile size: 10 columns of
    // 64-pixel tiles give 40 cells across.
    const int w16 = static_cast<int>(columns * (m_tTileSize.width / 16));
    const int h16 = static_cast<int>(rows * (m_tTileSize.height / 16));
    if (static_cast<int64_t>(w16) * h16 > kMaxPassCells16) {
        engine::log("qorSptMap: refused a passability grid of %d x %d cells", w16, h16);
        return false;
    }

    // The cell table is held to the passability grid's limit, and every cell
    // takes at least its count byte.
    const int cellCount = columns * rows;
    if (cellCount > kMaxPassCells16) {
        engine::log("qorSptMap: refused a cell table of %d x %d cells", columns, rows);
        return false;
    }
    // Rejects an impossible table before memory is reserved for it.
    if (cellCount > in->available()) {
        engine::log("qorSptMap: %d cells do not fit the %d bytes left", cellCount, in->available());
        return false;
    }
    m_vCells.clear();
    m_vCells.reserve(static_cast<size_t>(cellCount));
    std::vector<int32_t> values;
    for (int i = 0; i < cellCount; ++i) {
        // The count byte is signed, so the usable range is 0 to 127; a negative one is taken as an
        // empty cell. That also keeps count * 4 at 508 or less, far from overflow.
        const int count = std::max<int>(in->readByte(), 0);
        if (in->isOverRead() || count * 4 > in->available()) {
            engine::log("qorSptMap: cell %d is cut short", i);
            return false;
        }
        values.clear();
        for (int k = 0; k < count; ++k) {
            values.push_back(in->readInt());
        }
        // Cells are stored row by row, so the cell at (x, y) is y * columns + x; the window and
        // drawing code rely on this.
        m_vCells.push_back(values);
    }

    // Being 16-bit, the length allows at most 32767 bytes, or 262136 cells. It need not cover the
    // whole grid: convertColInfo() treats cells without a bit as blocked.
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

// Folds each 2 x 2 block of 16-pixel cells into one 32-pixel cell that passes only if all four do.
// In both grids a set bit means blocked and the lowest bit of a byte comes first. With an odd
// width or height the last block reaches outside the source, so that last column or row is
// blocked.
void qorSptMap::convertColInfo(const DynArray<signed char>& grid16, int w16, int h16) {
    const int length = grid16.length();
    // A cell outside the grid or past its bytes is blocked.
    auto passes16 = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w16 || y >= h16) {
            return false;
        }
        // In a grid 10 cells wide, (3, 2) is bit 23: byte 2, bit 7.
        const int i = y * w16 + x;
        return (i >> 3) < length && ((static_cast<unsigned char>(grid16[i >> 3]) >> (i & 7)) & 1) == 0;
    };
    // Rounded up to keep the partial blocks: 5 x 3 source cells become 3 x 2, which fit in one
    // byte.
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
            // Eight cells are complete, so the byte is stored and a new one begun.
            if (++bit > 7) {
                grid32[byteIndex++] = static_cast<signed char>(accumulator);
                accumulator = 0;
                bit = 0;
            }
        }
    }
    // Stores the last, partly filled byte. Its spare high bits stay 0, which reads as passable, so
    // callers must check column and row and not rely on the array length.
    if (bit > 0) {
        grid32[byteIndex] = static_cast<signed char>(accumulator);
    }
    m_arrColInfo = grid32;
}

engine::Size qorSptMap::getMapSizeByPixel() const {
    return engine::Size(m_tMapSizeByTile.width * m_tTileSize.width, m_tMapSizeByTile.height * m_tTileSize.height);
}

// The top four bits hold a row count from 0 to 15 and bit 27 makes it negative: 0x20000000 gives 2
// and 0x28000000 gives -2. Shifting as unsigned keeps values with the top bit set from being
// sign-extended.
int qorSptMap::getTileDepthOffset(int32_t value) {
    const int rows = static_cast<int>(static_cast<uint32_t>(value) >> 28);
    return (value & 0x08000000) != 0 ? -rows : rows;
}

// Takes an index into the 32-pixel grid, row by row. Indices outside the stored bytes count as
// blocked, which covers a map without a grid.
bool qorSptMap::canPassByTile(int index) const {
    if (index < 0 || (index >> 3) >= m_arrColInfo.length()) {
        return false;
    }
    return ((static_cast<unsigned char>(m_arrColInfo.getPtr()[index >> 3]) >> (index & 7)) & 1) == 0;
}

bool qorSptMap::canPassByTile(int x, int y) const {
    // Column and row are tested separately because a bad column would still give a valid index: in
    // a grid 10 wide, (10, 0) would read cell (0, 1).
    if (x < 0 || x >= m_nColCols || y < 0 || y >= m_nColRows) {
        return false;
    }
    return canPassByTile(y * m_nColCols + x);
}

// Takes map pixels: (100, 40) falls in cell (3, 1).
bool qorSptMap::canPassByXY(int px, int py) const {
    return canPassByTile(px / 32, py / 32);
}

// ---- path finding ---------------------------------------------------------------------

void qorSptMap::pathInit() {
    // Later calls keep the first searcher. It is built from the grid as it stands now, so the map
    // has to be loaded already.
    if (m_pAStar != nullptr) {
        return;
    }
    m_pAStar = qorAStar::create(m_arrColInfo.getPtr(), std::max(m_arrColInfo.length(), 0), m_nColCols, m_nColRows);
    m_pAStar->retain();
}

// Takes pixels but fills out with 32-pixel cells; pathFind() converts them. It returns false
// without touching out when pathInit() has not run or an end lies outside the grid.
bool qorSptMap::pathFindAStar(int startX, int startY, int targetX, int targetY, qorPath& out) {
    if (m_pAStar == nullptr) {
        return false;
    }
    const int sx = startX / 32;
    const int sy = startY / 32;
    const int tx = targetX / 32;
    const int ty = targetY / 32;
    // Tested while the values are still ints, since the casts to short below could turn a far cell
    // into one inside the grid.
    if (!m_pAStar->isInside(sx, sy) || !m_pAStar->isInside(tx, ty)) {
        return false;
    }
    return m_pAStar->getShortestPath(qorPoint2D<short>(static_cast<short>(sx), static_cast<short>(sy)),
                                     qorPoint2D<short>(static_cast<short>(tx), static_cast<short>(ty)), out);
}

// Finds a replacement for a blocked target by walking square rings outward from it. The first ring
// with a passable cell wins; within that ring the cell with the smallest summed distance to target
// and start is taken. The target cell itself is not tested. The result is in cells, or (-1, -1)
// when nothing is found.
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
    // For a 10 x 10 grid and target cell (12, 4), the rings run from 3, which touches column 9, to
    // 12, which reaches column 0.
    const int64_t last = std::max(std::max(std::llabs(tx), std::llabs(tx - right)),
                                  std::max(std::llabs(ty), std::llabs(ty - bottom)));
    // Estimates straight-line distance in pixels with integers alone. For 3 cells by 4 cells, dx
    // is 96 and dy 128, giving 224 - 48 - 24 + 6 = 158, where the exact value is 160.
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
            // Strictly less, so on a tie the cell visited first stays chosen; reordering the four
            // loops below would change results.
            if (sum < best) {
                best = sum;
                chosen = qorPoint2D<short>(static_cast<short>(x), static_cast<short>(y));
            }
        };
        // Each side walked only where it lies inside the grid, in ring order.
        const int64_t x0 = std::max<int64_t>(tx - r, 0);
        const int64_t x1 = std::min(tx + r, right);
        const int64_t y0 = std::max<int64_t>(ty - r + 1, 0);
        // The vertical sides leave out the corner rows, which the horizontal sides already cover.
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

// Fills out with a walkable path in pixels, replacing a blocked target by the cell pathFindRound()
// picks. An out list that is empty afterwards means no path was found. A copy in cells stays in
// m_vLastPath for the overlay in draw().
void qorSptMap::pathFind(int startX, int startY, int targetX, int targetY, qorPath& out) {
    out.clear();
    if (!canPassByTile(targetX / 32, targetY / 32)) {
        const qorPoint2D<short> c = pathFindRound(startX, startY, targetX, targetY);
        if (c.x < 0) {
            m_vLastPath.clear();
            return;
        }
        // The new target is the cell's corner: cell (5, 7) becomes pixel (160, 224).
        targetX = c.x * 32;
        targetY = c.y * 32;
    }
    pathFindAStar(startX, startY, targetX, targetY, out);
    // Copied before the conversion below, because the overlay multiplies by 32 itself.
    m_vLastPath = out;
    if (out.size() < 2) {
        return;
    }
    for (qorPoint2D<short>& p : out) {
        p.x = static_cast<short>(p.x * 32);
        p.y = static_cast<short>(p.y * 32);
    }
    // The ends get exact pixels in place of cell corners, so that a walker does not jump: a start
    // at (70, 40) would otherwise become (64, 32).
    out.front() = qorPoint2D<short>(static_cast<short>(startX), static_cast<short>(startY));
    out.back() = qorPoint2D<short>(static_cast<short>(targetX), static_cast<short>(targetY));
}

// Walks a straight line of cells from start to target and returns the last passable one before the
// first blocked cell. The result is in cells, and it is the start cell even when that one is
// blocked.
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
    // Integer line stepping: the longer axis moves on each pass, the shorter when the error
    // reaches 0. From (0, 0) to (4, 2) the error starts at -4 and the cells visited are (0, 0),
    // (1, 1), (2, 1), (3, 2) and (4, 2).
    int error = -major;
    // Runs up to and including major so that the target cell is tested too.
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

// ---- view and drawing ---------------------------------------------------------------

qorSptMap::CellRect qorSptMap::viewCells() const {
    // The cells whose images should be held: the screen plus four tiles on each side, so that
    // images are requested before they scroll into sight. The end column and row are exclusive.
    CellRect r;
    const int tw = static_cast<int>(m_tTileSize.width);
    const int th = static_cast<int>(m_tTileSize.height);
    // Without tile sizes the divisions below would be by zero.
    if (tw <= 0 || th <= 0) {
        return r;
    }
    // With 64-pixel tiles, a window 800 wide and origin x 1000, the start is (1000 - 256) / 64 =
    // 11 and the end (800 + 256 + 1000 + 63) / 64 = 33.
    const float ax = m_tagOrg.x - 4 * m_tTileSize.width;
    const float ay = m_tagOrg.y - 4 * m_tTileSize.height;
    r.x0 = static_cast<int>(ax > 0 ? ax : 0) / tw;
    r.y0 = static_cast<int>(ay > 0 ? ay : 0) / th;
    r.x1 = static_cast<int>(m_tWinSize.width + 4 * m_tTileSize.width + m_tagOrg.x + m_tTileSize.width - 1) / tw;
    r.y1 = static_cast<int>(m_tWinSize.height + 4 * m_tTileSize.height + m_tagOrg.y + m_tTileSize.height - 1) / th;
    // Limited to the map first and to the start second, so a view beyond the map's edge gives an
    // empty range and not a reversed one.
    r.x1 = std::max(std::min(r.x1, static_cast<int>(m_tMapSizeByTile.width)), r.x0);
    r.y1 = std::max(std::min(r.y1, static_cast<int>(m_tMapSizeByTile.height)), r.y0);
    return r;
}

qorSptMap::CellRect qorSptMap::drawCells() const {
    // The same reckoning without the margin. Adding the tile size less one rounds the end up, so a
    // partly visible last tile is included: 800 + 1000 + 63 over 64 gives 29.
    CellRect r;
    const int tw = static_cast<int>(m_tTileSize.width);
    const int th = static_cast<int>(m_tTileSize.height);
    if (tw <= 0 || th <= 0) {
        return r;
    }
    r.x0 = static_cast<int>(m_tagOrg.x > 0 ? m_tagOrg.x : 0) / tw;
    r.y0 = static_cast<int>(m_tagOrg.y > 0 ? m_tagOrg.y : 0) / th;
    r.x1 = static_cast<int>(m_tWinSize.width + m_tagOrg.x + m_tTileSize.width - 1) / tw;
    r.y1 = static_cast<int>(m_tWinSize.height + m_tagOrg.y + m_tTileSize.height - 1) / th;
    r.x1 = std::max(std::min(r.x1, static_cast<int>(m_tMapSizeByTile.width)), r.x0);
    r.y1 = std::max(std::min(r.y1, static_cast<int>(m_tMapSizeByTile.height)), r.y0);
    return r;
}

engine::Rect qorSptMap::getViewRect() const {
    const CellRect r = viewCells();
    // The last two values are the exclusive end column and row, not a width and height.
    return engine::Rect(r.x0, r.y0, r.x1, r.y1);
}

engine::Rect qorSptMap::getDrawRect() const {
    const CellRect r = drawCells();
    return engine::Rect(r.x0, r.y0, r.x1, r.y1);
}

// Image indices come from the map file and may be out of range. Taking and returning uses both go
// through this check, so a value that was skipped on request is skipped on release too.
qorSptTileDes* qorSptMap::usableTileDes(int index) const {
    if (m_pTileDes == nullptr || index < 0 || static_cast<unsigned int>(index) >= m_pTileDes->count()) {
        return nullptr;
    }
    qorSptTileDes* des = static_cast<qorSptTileDes*>(m_pTileDes->objectAtIndex(static_cast<unsigned int>(index)));
    return des->isUsable() ? des : nullptr;
}

// Takes one use of the image from the shared pool and stores the slot received. The use has to be
// returned by tileSubRef() with the same index.
qorSptTileDes* qorSptMap::tileAddRef(int index) {
    qorSptTileDes* des = usableTileDes(index);
    if (des != nullptr) {
        des->setMapPng(qorSptMapPool::sharedQorSptMapPool()->pushMapPng(des->getPngName()));
    }
    return des;
}

void qorSptMap::tileSubRef(int index) {
    qorSptTileDes* des = usableTileDes(index);
    if (des != nullptr) {
        // The description's slot is not reset here, which is why draw() must keep to requested
        // cells.
        qorSptMapPool::sharedQorSptMapPool()->popMapPng(des->getPngName());
    }
}

// Makes sprites for the cell's non-ground values, if an operator is set. Each sprite made carries
// one image use, recorded with it for popObjOnTile().
void qorSptMap::pushObjOnTile(int cell) {
    if (m_pObjOpr == nullptr || cell < 0 || static_cast<size_t>(cell) >= m_vCells.size()) {
        return;
    }
    const int columns = static_cast<int>(m_tMapSizeByTile.width);
    const int row = cell / columns;
    const int column = cell % columns;
    const std::vector<int32_t>& values = m_vCells[static_cast<size_t>(cell)];
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (isGroundTile(*it)) {
            continue;
        }
        qorSptTileDes* des = tileAddRef(getTileImageIndex(*it));
        if (des == nullptr || des->getMapPng() == nullptr) {
            continue;
        }
        qorSptMapPng* slot = des->getMapPng();
        engine::Sprite* sprite = engine::Sprite::createWithTexture(slot->getTexture(), slot->getRect());
        if (sprite == nullptr) {
            // No sprite will carry the use taken above, so it is returned at once.
            tileSubRef(getTileImageIndex(*it));
            continue;
        }
        const int k = getTileDepthOffset(*it);
        // The depth offset moves position and anchor together: offset 2 in row 5 puts y at 7 tile
        // heights with anchor 1 - 2 = -1, while offset 0 gives row 5 and anchor 1.
        sprite->setPosition(column * m_tTileSize.width, (row + k) * m_tTileSize.height);
        sprite->setAnchorPoint(engine::Point(0, static_cast<float>(1 - k)));
        sprite->setTag(cell);
        m_pObjOpr->pushObj(sprite);
        // The map's own reference keeps the pointer in m_vObjSprites valid whatever the operator
        // does with the sprite.
        sprite->retain();
        m_vObjSprites.push_back(ObjSprite{sprite, cell, getTileImageIndex(*it)});
    }
}

std::vector<engine::Sprite*> qorSptMap::getObjSprites() const {
    std::vector<engine::Sprite*> sprites;
    for (const ObjSprite& obj : m_vObjSprites) {
        sprites.push_back(obj.sprite);
    }
    return sprites;
}

void qorSptMap::popObjOnTile(int cell) {
    // Each sprite holds one use of its image, so that the uses are returned
    // even when the operator went away after the sprites were made.
    for (auto it = m_vObjSprites.begin(); it != m_vObjSprites.end();) {
        if (it->cell != cell) {
            ++it;
            continue;
        }
        // Copied because erase destroys the entry while its sprite and image are still needed.
        const ObjSprite obj = *it;
        it = m_vObjSprites.erase(it);
        tileSubRef(obj.image);
        if (m_pObjOpr != nullptr) {
            m_pObjOpr->popObj(obj.sprite);
        }
        // Its image slot is given back: the sprite leaves its layer even when
        // the layer let go of the map first.
        if (obj.sprite->getParent() != nullptr) {
            obj.sprite->removeFromParentAndCleanup(true);
        }
        // Last, since this may destroy the sprite used by the steps above.
        obj.sprite->release();
    }
}

// Takes one use per tile value, so an image repeated in a cell is counted repeatedly. The index is
// not checked and must come from a window limited to the map.
void qorSptMap::requestCell(int cell) {
    pushObjOnTile(cell);
    const std::vector<int32_t>& values = m_vCells[static_cast<size_t>(cell)];
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (isGroundTile(*it)) {
            tileAddRef(getTileImageIndex(*it));
        }
    }
}

// Mirrors requestCell(); the two have to treat values alike or the pool's use counts drift.
void qorSptMap::releaseCell(int cell) {
    popObjOnTile(cell);
    const std::vector<int32_t>& values = m_vCells[static_cast<size_t>(cell)];
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (isGroundTile(*it)) {
            tileSubRef(getTileImageIndex(*it));
        }
    }
}

// Walks the window that was actually requested, not the present view, because the origin may have
// moved since. Clearing the flag makes a second call do nothing.
void qorSptMap::releaseWindow() {
    if (!m_bRequested) {
        return;
    }
    const int columns = static_cast<int>(m_tMapSizeByTile.width);
    for (int y = m_tRequested.y0; y < m_tRequested.y1; ++y) {
        for (int x = m_tRequested.x0; x < m_tRequested.x1; ++x) {
            releaseCell(y * columns + x);
        }
    }
    m_bRequested = false;
}

// Appends the cells of b that are not in a, without duplicates. The parts left and right of a take
// b's full height, and those above and below take just the shared columns. For b with columns 2 to
// 5 and rows 0 to 3, and a shifted by one both ways, that is 4 cells from column 2 and 3 from row
// 0. An empty a yields all of b.
void qorSptMap::difference(const CellRect& b, const CellRect& a, std::vector<int>& cells, int columns) {
    auto strip = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                cells.push_back(y * columns + x);
            }
        }
    };
    strip(b.x0, std::min(b.x1, a.x0), b.y0, b.y1);
    strip(std::max(b.x0, a.x1), b.x1, b.y0, b.y1);
    const int sharedX0 = std::max(b.x0, a.x0);
    const int sharedX1 = std::min(b.x1, a.x1);
    strip(sharedX0, sharedX1, b.y0, std::min(b.y1, a.y0));
    strip(sharedX0, sharedX1, std::max(b.y0, a.y1), b.y1);
}

// Gives up the current window at once; no ground tiles are drawn until the next moveMapTo(), which
// then reloads even at an unchanged position.
void qorSptMap::setRefreshAll() {
    releaseWindow();
    m_bRefreshAll = true;
}

void qorSptMap::moveMapTo(float x, float y) {
    if (!m_bRefreshAll && x == m_tagOrg.x && y == m_tagOrg.y) {
        return;
    }
    m_tagOrg = engine::Point(x, y);
    const CellRect next = viewCells();
    const int columns = static_cast<int>(m_tMapSizeByTile.width);
    std::vector<int> leaving;
    std::vector<int> entering;
    if (m_bRefreshAll || !m_bRequested) {
        m_bRefreshAll = false;
        releaseWindow();
        difference(next, CellRect(), entering, columns);
    } else {
        // The origin moved within the same tiles, so the images held still fit; the new origin is
        // already stored.
        if (next == m_tRequested) {
            return;
        }
        // Both lists are made against the old window, before it is replaced below. Cells in both
        // windows are left alone, so their images and sprites stay.
        difference(m_tRequested, next, leaving, columns);
        difference(next, m_tRequested, entering, columns);
    }
    for (int cell : leaving) {
        releaseCell(cell);
    }
    for (int cell : entering) {
        requestCell(cell);
    }
    m_tRequested = next;
    m_bRequested = true;
}

// Draws one textured quad per ground value, reusing m_tQuad. Object sprites are not drawn here.
void qorSptMap::draw() {
    namespace gl = engine::gl;
    gl::pushMatrix();
    engine::ShaderProgram* program = getShaderProgram();
    if (program == nullptr) {
        program = engine::Shaders::getInstance().programForKey(engine::kPositionTextureColor);
    }
    if (program != nullptr) {
        program->use();
        program->setUniformsForBuiltins();
    }
    gl::blendFunc(m_tBlend.src, m_tBlend.dst);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POS_COLOR_TEX);
    updateColors();
    // The attributes point at m_tQuad in ordinary memory, so they are set once and rewriting the
    // quad before each draw call is enough. The offsets follow the vertex layout: three floats
    // take 12 bytes, then four colour bytes lead to 16.
    const unsigned char* base = reinterpret_cast<const unsigned char*>(&m_tQuad);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(engine::QuadVertex), base);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(engine::QuadVertex), base + 12);
    gl::vertexAttribPointer(gl::ATTRIB_TEXCOORD, 2, gl::FLOAT, false, sizeof(engine::QuadVertex), base + 16);

    // Only cells whose images are requested have current slots.
    CellRect cells = drawCells();
    if (m_bRequested) {
        cells.x0 = std::max(cells.x0, m_tRequested.x0);
        cells.y0 = std::max(cells.y0, m_tRequested.y0);
        cells.x1 = std::min(cells.x1, m_tRequested.x1);
        cells.y1 = std::min(cells.y1, m_tRequested.y1);
    } else {
        // Nothing is requested, so the range is made empty; the overlay below still runs.
        cells.x1 = cells.x0;
    }
    const int columns = static_cast<int>(m_tMapSizeByTile.width);
    // GL does not hand out 0 as a texture name, so the first tile binds its texture; later tiles
    // bind only on a change.
    gl::GLuint lastName = 0;
    for (int y = cells.y0; y < cells.y1; ++y) {
        const float py = y * m_tTileSize.height;
        for (int x = cells.x0; x < cells.x1; ++x) {
            const float px = x * m_tTileSize.width;
            const std::vector<int32_t>& values = m_vCells[static_cast<size_t>(y * columns + x)];
            // Runs backwards, so the first value in a cell is drawn last and ends up on top.
            for (auto it = values.rbegin(); it != values.rend(); ++it) {
                if (!isGroundTile(*it)) {
                    continue;
                }
                qorSptTileDes* des = usableTileDes(getTileImageIndex(*it));
                qorSptMapPng* slot = des != nullptr ? des->getMapPng() : nullptr;
                qorTexture2D* texture = slot != nullptr ? slot->getTexture() : nullptr;
                if (texture == nullptr) {
                    continue;
                }
                if (texture->getName() != lastName) {
                    lastName = texture->getName();
                    gl::bindTexture2D(lastName);
                }
                const float w = slot->getRect().size.width;
                const float h = slot->getRect().size.height;
                m_tQuad.tl.x = px;
                // Rows count downwards while y points up, hence the minus: row 2 of 64-pixel tiles
                // has its top at -128. The size comes from the image slot, so an image may extend
                // beyond its tile.
                m_tQuad.tl.y = -py;
                m_tQuad.tr.x = px + w;
                m_tQuad.tr.y = -py;
                m_tQuad.bl.x = px;
                m_tQuad.bl.y = -py - h;
                m_tQuad.br.x = px + w;
                m_tQuad.br.y = -py - h;
                m_tQuad.tl.u = slot->getS0();
                m_tQuad.tl.v = slot->getT0();
                m_tQuad.tr.u = slot->getS0() + slot->getDs();
                m_tQuad.tr.v = slot->getT0();
                m_tQuad.bl.u = slot->getS0();
                m_tQuad.bl.v = slot->getT0() + slot->getDt();
                m_tQuad.br.u = slot->getS0() + slot->getDs();
                m_tQuad.br.v = slot->getT0() + slot->getDt();
                gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
                gl::addDrawCalls(1);
            }
        }
    }

    if (m_bShowColInfo) {
        const CellRect d = drawCells();
        // Converts tile columns to 32-pixel cells: a 64-pixel tile gives 2, so tile column 5
        // begins at cell 10.
        const float sx = m_tTileSize.width / 32;
        const float sy = m_tTileSize.height / 32;
        auto cross = [](int cx, int cy) {
            const float x = 32.0f * cx;
            const float y = -32.0f * cy;
            engine::Primitives::drawLine(engine::Point(x, y), engine::Point(x + 32, y - 32));
            engine::Primitives::drawLine(engine::Point(x + 32, y), engine::Point(x, y - 32));
        };
        engine::Primitives::setColor4F(1, 0, 0, 1);
        const int cy1 = static_cast<int>(d.y1 * sy);
        const int cx1 = static_cast<int>(d.x1 * sx);
        for (int cy = static_cast<int>(d.y0 * sy); cy < cy1; ++cy) {
            for (int cx = static_cast<int>(d.x0 * sx); cx < cx1; ++cx) {
                // Blocked cells in view are crossed in red, then the last path in green over them.
                if (!canPassByTile(cx, cy)) {
                    cross(cx, cy);
                }
            }
        }
        if (!m_vLastPath.empty()) {
            engine::Primitives::setColor4F(0, 1, 0, 1);
            for (const qorPoint2D<short>& c : m_vLastPath) {
                cross(c.x, c.y);
            }
        }
    }
    gl::popMatrix();
}
