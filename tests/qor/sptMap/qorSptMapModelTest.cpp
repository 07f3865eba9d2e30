// The map model read from map files: fields, passability conversion, tile
// values, and files that lie about their counts.
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/SptMapFixture.h"
#include "qor/sptMap/qorSptTileDes.h"

namespace sptmaptest {
namespace {

class SptMapModelTest : public SptMapFixture {};

std::vector<std::string> imageNames(qorSptMap* map) {
    std::vector<std::string> names;
    for (unsigned int i = 0; i < map->getTileDes()->count(); ++i) {
        names.push_back(static_cast<qorSptTileDes*>(map->getTileDes()->objectAtIndex(i))->getPngName());
    }
    return names;
}

// Every 32-pixel cell's passability, row by row.
std::string passRows(qorSptMap* map, int columns, int rows) {
    // A 3 x 2 grid reads like "#.#/###/": each row ends in a slash, so a mismatch shows its row
    // and column.
    std::string out;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) out += map->canPassByTile(x, y) ? '.' : '#';
        out += '/';
    }
    return out;
}

// A map with unusual but valid content: an extra name, odd reserved fields, a cell with several
// values, an empty cell and a cell with a negative count. The tests that use it expect it to load.
MapDescription sampleMap() {
    MapDescription map = plainMap(10, 8, 3);
    map.name = "sample";
    map.hasExtraName = true;
    map.extraName = "dropped";
    map.reserved2 = -7;
    map.reserved11 = 5;
    map.reserved14 = 99;
    map.cells[0] = {tileValue(1), tileValue(2, 3), tileValue(0, -2)};
    map.cells[1] = {};
    map.cells[2] = {};
    map.cellCountOverrides[2] = -4;  // a negative count holds no values
    // Ten by eight tiles of 64 pixels are 40 x 32 cells of 16 pixels, the unit of the file's
    // passability. The model answers in cells of 32 pixels, so (10, 20) here is asked for as (5,
    // 10).
    map.passability = passabilityBits(40, 32, {{0, 0}, {39, 31}, {10, 20}});
    return map;
}

TEST_F(SptMapModelTest, PackedAndPlainCopiesOfOneBodyBuildEqualMaps) {
    const MapDescription desc = sampleMap();
    qorSptMap* plain = load(desc, false);
    ASSERT_NE(plain, nullptr);
    qorSptMap* packed = qorSptMap::create(writeFile("p.m", writeMapFile(desc, true)).c_str());
    ASSERT_NE(packed, nullptr);
    for (qorSptMap* map : {plain, packed}) {
        EXPECT_EQ(map->getMapName(), "sample");
        EXPECT_EQ(imageNames(map), desc.images);
        EXPECT_EQ(map->getMapSizeByTile().width, 10);
        EXPECT_EQ(map->getMapSizeByTile().height, 8);
        ASSERT_EQ(map->getCells().size(), 80u);
        EXPECT_EQ(map->getCells()[0], desc.cells[0]);
        EXPECT_TRUE(map->getCells()[1].empty());
        EXPECT_TRUE(map->getCells()[2].empty());
        // Cell 3 follows the cell with the negative count, so its values match only if that cell
        // consumed nothing beyond its count.
        EXPECT_EQ(map->getCells()[3], desc.cells[3]);
    }
    EXPECT_TRUE(plain->getColInfo() == packed->getColInfo());
    // The 640 x 512 pixel map has 20 x 16 cells of 32 pixels.
    EXPECT_EQ(passRows(plain, 20, 16), passRows(packed, 20, 16));
}

TEST_F(SptMapModelTest, SixtyFourPixelTilesTenByEight) {
    qorSptMap* map = load(sampleMap());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getTileSize().width, 64);
    EXPECT_EQ(map->getTileSize().height, 64);
    EXPECT_EQ(map->getColSize().width, 20);
    EXPECT_EQ(map->getColSize().height, 16);
    EXPECT_EQ(map->getMapSizeByPixel().width, 640);
    EXPECT_EQ(map->getMapSizeByPixel().height, 512);
    // One bit per 32-pixel cell: 20 x 16 = 320 bits, which fill 40 bytes.
    EXPECT_EQ(map->getColInfo().length(), 40);
    // 16-pixel (0, 0), (39, 31) and (10, 20) blocked: 32-pixel (0, 0), (19, 15), (5, 10).
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool blocked = (x == 0 && y == 0) || (x == 19 && y == 15) || (x == 5 && y == 10);
            EXPECT_EQ(map->canPassByTile(x, y), !blocked) << x << "," << y;
        }
    }
    // Pixel (31, 31) is the last one of blocked cell (0, 0); x = 32 is the first pixel of cell (1,
    // 0), which is free.
    EXPECT_FALSE(map->canPassByXY(31, 31));
    EXPECT_TRUE(map->canPassByXY(32, 31));
}

TEST_F(SptMapModelTest, AQuarterBlocksItsCellAndAnOddLastColumnAndRowAreBlocked) {
    // 16-pixel tiles, 5 x 3: a 5 x 3 file grid, a 3 x 2 grid in memory.
    MapDescription desc = plainMap(5, 3, 1);
    desc.tileWidth = 16;
    desc.tileHeight = 16;
    // File cell (1, 1) is the bottom right quarter of 32-pixel cell (0, 0), and this one quarter
    // blocks the whole cell.
    desc.passability = passabilityBits(5, 3, {{1, 1}});
    qorSptMap* map = load(desc);
    ASSERT_NE(map, nullptr);
    // In the first row, cell 0 has the blocked quarter, cell 1 is whole and free, and cell 2 has
    // only file column 4, its other half lying outside the map. The second row has only file row
    // 2, so all of it is blocked.
    EXPECT_EQ(passRows(map, 3, 2), "#.#/###/");
    EXPECT_EQ(map->getColInfo().length(), 1);

    // 3 x 3 tiles of 64 pixels: 36 cells, the last byte holds 4 of them.
    MapDescription wide = plainMap(3, 3, 1);
    // Halved, (11, 11) and (0, 10) become 32-pixel cells (5, 5) and (0, 5), both in the last row
    // and so in the partly filled last byte's range of cells 32 to 35 or just before it.
    wide.passability = passabilityBits(12, 12, {{11, 11}, {0, 10}});
    map = load(wide);
    ASSERT_NE(map, nullptr);
    // 36 bits need five bytes: four full ones for 32 cells and a fifth for the rest.
    EXPECT_EQ(map->getColInfo().length(), 5);
    EXPECT_EQ(passRows(map, 6, 6), "....../....../....../....../....../#....#/");
}

TEST_F(SptMapModelTest, PassabilityShortOfTheGridLeavesTheRestBlocked) {
    MapDescription desc = plainMap(2, 2, 1);  // 8 x 8 file cells, 8 bytes
    desc.passability.resize(4);               // only rows 0 to 3 of 16 pixels
    qorSptMap* map = load(desc);
    ASSERT_NE(map, nullptr);
    // Four bytes hold 32 bits, the four upper file rows of eight cells. They cover 32-pixel rows 0
    // and 1; bits the file does not hold count as blocked.
    EXPECT_EQ(passRows(map, 4, 4), "..../..../####/####/");
}

TEST_F(SptMapModelTest, CanPassByTileOutsideTheGrid) {
    qorSptMap* map = load(plainMap(10, 8, 1));
    ASSERT_NE(map, nullptr);
    struct Case {
        int x, y;
        bool passes;
    };
    const Case cases[] = {{-1, 0, false}, {20, 0, false}, {0, -1, false}, {0, 16, false},
                          {19, 15, true}, {0, 0, true},   {-31, 0, true}};
    for (const Case& c : cases) {
        // The value -31 marks the one row that is asked in pixels instead of cells. Rounding
        // toward zero makes -31 / 32 equal 0, so these pixels count as part of the first cell,
        // although cell -1 itself is refused.
        if (c.x == -31) {
            EXPECT_TRUE(map->canPassByXY(-31, -1)) << "pixels -31 to -1 fall in cell 0";
            continue;
        }
        EXPECT_EQ(map->canPassByTile(c.x, c.y), c.passes) << c.x << "," << c.y;
    }
    // The form with one argument takes a cell index. The 20 x 16 grid has indices 0 to 319, so -1
    // and 320 are the nearest ones outside.
    EXPECT_FALSE(map->canPassByTile(-1));
    EXPECT_TRUE(map->canPassByTile(319));
    EXPECT_FALSE(map->canPassByTile(320));
}

TEST_F(SptMapModelTest, TileValues) {
    struct Case {
        uint32_t value;
        int image;
        bool ground;
        int depth;
    };
    // The low 13 bits are the image index, the top four bits the depth offset, and bit 27 makes
    // that offset negative. For 0x18000005 this gives image 5 and offset 1, negated to -1. In
    // these cases a value is ground exactly when its offset is 0.
    const Case cases[] = {
        {0x10000005u, 5, false, 1},             // object tile, one row below
        {0x18000005u, 5, false, -1},            // bit 27: one row above
        {0x00001FFFu, 8191, true, 0},           // the largest image index
        {0x00000005u | 0x07FFE000u, 5, true, 0},  // bits 13-26 ignored
        {0xF0000000u, 0, false, 15},
    };
    for (const Case& c : cases) {
        // As a signed number 0xF0000000 is negative. The expected depth of 15 therefore also shows
        // that the sign bit is read as part of the field: a plain signed shift by 28 would give
        // -1.
        const int32_t v = static_cast<int32_t>(c.value);
        EXPECT_EQ(qorSptMap::getTileImageIndex(v), c.image) << std::hex << c.value;
        EXPECT_EQ(qorSptMap::isGroundTile(v), c.ground) << std::hex << c.value;
        EXPECT_EQ(qorSptMap::getTileDepthOffset(v), c.depth) << std::hex << c.value;
    }
}

TEST_F(SptMapModelTest, RefusedImageNamesKeepTheirPlace) {
    MapDescription desc = plainMap(1, 1, 0);
    // Empty names, names with a slash or backslash and names holding two dots in a row are
    // refused, even "g..png", which has no separator.
    desc.images = {"a.png", "", "../b.png", "c/d.png", "e\\f.png", "g..png", "h.png"};
    qorSptMap* map = load(desc);
    ASSERT_NE(map, nullptr);
    // Tile values refer to images by index, so a refused name must keep its entry. Dropping the
    // five bad ones would move h.png from index 6 to 1 and make tiles show the wrong image.
    ASSERT_EQ(map->getTileDes()->count(), 7u);
    std::vector<bool> usable;
    for (unsigned int i = 0; i < 7; ++i) {
        usable.push_back(static_cast<qorSptTileDes*>(map->getTileDes()->objectAtIndex(i))->isUsable());
    }
    EXPECT_EQ(usable, (std::vector<bool>{true, false, false, false, false, false, true}));
}

TEST_F(SptMapModelTest, EveryCutOfAValidFileGivesNull) {
    MapDescription desc = sampleMap();
    // Four cells in place of 80 keep the file short, since the loop below loads it once for every
    // possible length. The grid shrinks with it to 8 x 8 cells of 16 pixels.
    desc.columns = 2;
    desc.rows = 2;
    desc.cells.resize(4);
    desc.cellCountOverrides.clear();
    desc.passability = passabilityBits(8, 8, {{3, 3}});
    for (bool packed : {false, true}) {
        const std::string file = writeMapFile(desc, packed);
        // The whole file has to load first; otherwise the nulls below would not show that the cut
        // is the cause.
        ASSERT_NE(load(file), nullptr);
        // Runs from the empty file to the file without its last byte, so every field is cut at its
        // start and in its middle.
        for (size_t n = 0; n < file.size(); ++n) {
            EXPECT_EQ(load(file.substr(0, n)), nullptr) << (packed ? "packed" : "plain") << " cut at " << n;
        }
    }
}

TEST_F(SptMapModelTest, HostileFilesGiveNull) {
    struct Case {
        const char* what;
        std::string file;
    };
    // Each case starts from the same 2 x 2 map with two images, changes it and writes it out. The
    // lambdas passed in capture nothing, which lets them convert to a plain function pointer.
    auto with = [](void (*change)(MapDescription&), bool packed = false) {
        MapDescription desc = plainMap(2, 2, 2);
        change(desc);
        return writeMapFile(desc, packed);
    };
    const std::string body = writeMapBody(plainMap(2, 2, 2));
    const Case cases[] = {
        {"passability length past the end", with([](MapDescription& m) {
             m.overridePassLength = true;
             // The 8 x 8 grid of this map takes 8 bytes, so the length claims one more.
             m.passLength = 9;
         })},
        {"negative passability length", with([](MapDescription& m) {
             m.overridePassLength = true;
             m.passLength = -1;
         })},
        {"image count past the end", with([](MapDescription& m) {
             m.overrideImageCount = true;
             // Two names are written, so a reader trusting this count would take the bytes after
             // them for a third name.
             m.imageCount = 3;
         })},
        {"huge image count", with([](MapDescription& m) {
             m.overrideImageCount = true;
             m.imageCount = 0x7FFFFFFF;
         })},
        {"negative image count", with([](MapDescription& m) {
             m.overrideImageCount = true;
             m.imageCount = -1;
         })},
        {"zero tile width", with([](MapDescription& m) { m.tileWidth = 0; })},
        // A 65 KB file of 1-pixel tiles would hold 66.8 M cells.
        {"1-pixel tiles", with([](MapDescription& m) {
             m.tileWidth = 1;
             m.tileHeight = 1;
         })},
        {"15-pixel tiles", with([](MapDescription& m) { m.tileHeight = 15; })},
        // Map pixels past 16 bits would wrap in path points and positions.
        {"a map 70,400 pixels wide", with([](MapDescription& m) {
             // 1100 columns of 64 pixels are 70,400 pixels, while a signed 16-bit coordinate ends
             // at 32,767.
             m.columns = 1100;
             m.rows = 1;
             m.cells.resize(1100);
         })},
        {"a map 32,768 pixels high", with([](MapDescription& m) {
             m.tileHeight = 16;
             m.columns = 1;
             // 2048 rows of 16 pixels are 32,768, a single pixel more than the largest coordinate.
             m.rows = 2048;
             m.cells.resize(2048);
         })},
        {"negative tile height", with([](MapDescription& m) { m.tileHeight = -64; })},
        {"zero columns", with([](MapDescription& m) { m.columns = 0; })},
        {"negative rows", with([](MapDescription& m) { m.rows = -2; })},
        {"cell count past the end", with([](MapDescription& m) { m.cellCountOverrides[3] = 127; })},
        {"grid over the limit", with([](MapDescription& m) {
             // At 64 pixels a tile this is 1,440,000 cells of 16 pixels, far above the 262,136
             // that the limit test below loads. The map is only 19,200 pixels wide and high, so
             // its pixel size is within range.
             m.columns = 300;
             m.rows = 300;  // 1200 x 1200 cells of 16 pixels
             m.cells.resize(90000);
         })},
        {"grid one row over the limit", with([](MapDescription& m) {
             m.tileWidth = 16;
             m.tileHeight = 16;
             m.columns = 32767;
             m.rows = 9;
         })},
        {"packed body that does not inflate", std::string("\0\0\0\x08\x01garbage!", 13)},
        {"packed body that inflates to nothing", wrapMapBody("", true)},
        {"negative packed length", wrapMapBody(body, true, -5)},
        {"packed length past the end", wrapMapBody(body, true, 100000)},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(load(c.file), nullptr) << c.what;
    }
    EXPECT_EQ(qorSptMap::create((m_tFolder.path() + "missing.m").c_str()), nullptr);
    EXPECT_EQ(qorSptMap::create(nullptr), nullptr);
}

TEST_F(SptMapModelTest, GridAndMapSizeAtTheLimitsLoad) {
    // 1736 x 151 cells of 16 pixels are the grid's 8 x 32767 cells.
    MapDescription desc;
    desc.tileWidth = 16;
    desc.tileHeight = 16;
    desc.columns = 1736;
    desc.rows = 151;
    // 1736 x 151 is 262,136 cells, and at eight cells a byte exactly 32,767 bytes, the largest
    // positive signed 16-bit number.
    desc.passability.assign(32767, 0);
    desc.passability.back() = static_cast<uint8_t>(0x80);
    qorSptMap* map = load(desc);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCells().size(), 262136u);
    // 868 x 76 cells of 32 pixels; the last row is half outside.
    EXPECT_TRUE(map->canPassByTile(867, 74));
    // 151 rows of 16 pixels make 75 whole rows of 32 and a half one. Row 74 is the last whole row;
    // row 75 is blocked along its full width, whatever its bits say.
    EXPECT_FALSE(map->canPassByTile(0, 75));

    // 32,767 pixels wide, the most a 16-bit map pixel reaches.
    MapDescription wide = plainMap(1, 1, 1);
    // One tile carries the whole width, so the pixel limit is reached while the grid stays small.
    wide.tileWidth = 32767;
    wide.tileHeight = 64;
    map = load(wide);
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->getMapSizeByPixel().width, 32767);
}

TEST_F(SptMapModelTest, DownloadRegistersOnlyPlainNamesOfAWholeHead) {
    qorNetResMgr* mgr = new qorNetResMgr();
    MapDescription desc = plainMap(1, 1, 0);
    desc.images = {"a.png", "../up.png", "", "b.png", "x/y.png"};
    const std::string good = writeFile("good.m", writeMapFile(desc, true));
    // Only a.png and b.png are plain names; the other three are skipped without making the call
    // fail.
    EXPECT_EQ(qorSptMap::downloadpngFile(good.c_str(), 0, mgr), 2);
    EXPECT_EQ(mgr->getPendingCount(), 2u);
    EXPECT_NE(mgr->getResInfo(qorNetResMgr::getMapPngPathByName("a.png")), nullptr);
    EXPECT_NE(mgr->getResInfo(qorNetResMgr::getMapPngPathByName("b.png")), nullptr);

    // Fields 1 to 6 only: a file cut right after the names still registers.
    size_t headLength = 2 + desc.name.size() + 4 + 2 + 2 + 4;
    for (const std::string& name : desc.images) headLength += 2 + name.size();
    const std::string head = writeMapBody(desc).substr(0, headLength);
    const std::string cutAfterNames = writeFile("head.m", wrapMapBody(head, false));
    EXPECT_EQ(qorSptMap::downloadpngFile(cutAfterNames.c_str(), 0, mgr), 2);

    MapDescription lying = desc;
    lying.images = {"c.png", "d.png"};
    lying.overrideImageCount = true;
    // Both names are complete and readable, but the count promises 40. The call must return 0 and
    // leave c.png unknown, so nothing may be registered until the whole list has been read.
    lying.imageCount = 40;
    const std::string badCount = writeFile("bad.m", writeMapFile(lying, false));
    const std::string cutInNames = writeFile("cut.m", wrapMapBody(writeMapBody(desc).substr(0, 40), false));
    for (const std::string& path : {badCount, cutInNames, m_tFolder.path() + "missing.m"}) {
        EXPECT_EQ(qorSptMap::downloadpngFile(path.c_str(), 0, mgr), 0) << path;
    }
    EXPECT_EQ(mgr->getResInfo(qorNetResMgr::getMapPngPathByName("c.png")), nullptr);
    // Two entries come from good.m and two more from head.m, although the names are the same. The
    // three files that fail add none.
    EXPECT_EQ(mgr->getPendingCount(), 4u);
    mgr->release();
    mgr->release();
}

}  // namespace
}  // namespace sptmaptest
