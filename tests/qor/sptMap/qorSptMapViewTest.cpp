// The map's view window: which cells are requested and drawn, the order of
// leaving and entering cells, object-tile sprites, and use counts that stay
// equal to a recount of the window over random walks.
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "qor/sptMap/IqorSptMapObjOpr.h"
#include "qor/sptMap/SptMapFixture.h"
#include "qor/sptMap/TileFixture.h"
#include "qor/sptMap/qorSptTileDes.h"

namespace sptmaptest {
namespace {

// Records the cells of the sprites it is given and taken back.
class ObjRecorder : public IqorSptMapObjOpr {
  public:
    // Drops the references pushObj took on nodes that were never popped, so a map that lost its
    // operator midway leaves no held sprite behind.
    ~ObjRecorder() override {
        for (engine::Node* node : live) node->release();
    }
    void pushObj(engine::Node* node) override {
        pushed.push_back(node->getTag());
        live.insert(node);
        node->retain();
    }
    // The tag is read before the release, which may be the last reference to the node. A node that
    // is not in live counts as an unknown pop, and the random walk expects none of those.
    void popObj(engine::Node* node) override {
        popped.push_back(node->getTag());
        if (live.erase(node) == 0) ++unknownPops;
        node->release();
    }
    std::vector<int> pushed;
    std::vector<int> popped;
    std::set<engine::Node*> live;
    int unknownPops = 0;
};

// A window keeps its exclusive end column and row in size, not a width and height: "1,1-24,19"
// covers columns 1 to 23 and rows 1 to 18.
std::string rect(const engine::Rect& r) {
    return std::to_string(static_cast<int>(r.origin.x)) + "," + std::to_string(static_cast<int>(r.origin.y)) + "-" +
           std::to_string(static_cast<int>(r.size.width)) + "," + std::to_string(static_cast<int>(r.size.height));
}

class SptMapViewTest : public TileFixture {
  protected:
    // Gives up the reference build took on each map that a test did not destroy itself, before the
    // base fixture is torn down.
    void TearDown() override {
        for (qorSptMap* map : m_vMaps) map->release();
        m_vMaps.clear();
        TileFixture::TearDown();
    }
    // Returns null when the map cannot be created. Otherwise the fixture holds one reference until
    // destroy or TearDown. The file name comes from the number of maps held, so maps alive
    // together have separate files, while a map built after a destroy may reuse a name.
    qorSptMap* build(const MapDescription& desc, float winW = 960, float winH = 640) {
        qorSptMap* map = qorSptMap::create(m_tFolder.write("m" + std::to_string(m_vMaps.size()) + ".m",
                                                           writeMapFile(desc, false)).c_str());
        if (map == nullptr) return nullptr;
        map->retain();
        map->setWinSize(engine::Size(winW, winH));
        m_vMaps.push_back(map);
        return map;
    }
    // Takes only a map that build returned and that is still listed, since erasing a pointer that
    // is not found is undefined. Unlisting it keeps TearDown from releasing it twice, and draining
    // the pool drops pending references before the caller checks the use counts.
    void destroy(qorSptMap* map) {
        m_vMaps.erase(std::find(m_vMaps.begin(), m_vMaps.end(), map));
        map->release();
        engine::PoolManager::drainMainPool();
    }
    // Cells of 40 x 30 tiles, each an object tile of its own cell's number
    // (image cell mod 50) over a ground tile.
    static MapDescription bigMap() {
        MapDescription desc = plainMap(40, 30, 50);
        for (int i = 0; i < 1200; ++i) {
            // The offset of 7 gives the two tiles of a cell different images: cell 45 has object
            // image 45 and ground image 52 mod 50 = 2.
            desc.cells[static_cast<size_t>(i)] = {tileValue(i % 50, 1), tileValue((i + 7) % 50)};
        }
        return desc;
    }
    // Uses of each image the window should hold, counted cell by cell.
    static std::map<std::string, int> recount(qorSptMap* map, bool withObjects) {
        std::map<std::string, int> uses;
        const engine::Rect r = map->getViewRect();
        const int columns = static_cast<int>(map->getMapSizeByTile().width);
        for (int y = static_cast<int>(r.origin.y); y < static_cast<int>(r.size.height); ++y) {
            for (int x = static_cast<int>(r.origin.x); x < static_cast<int>(r.size.width); ++x) {
                // Cells are stored row by row, so with 40 columns cell (20, 2) is number 100. The
                // window must lie inside the map for this index to be valid.
                for (int32_t v : map->getCells()[static_cast<size_t>(y * columns + x)]) {
                    if (!qorSptMap::isGroundTile(v) && !withObjects) continue;
                    const unsigned int image = static_cast<unsigned int>(qorSptMap::getTileImageIndex(v));
                    // Tiles whose index lies past the image list, or whose image is not usable,
                    // are left out because the map is expected to request nothing for them.
                    if (image >= map->getTileDes()->count()) continue;
                    qorSptTileDes* des = static_cast<qorSptTileDes*>(map->getTileDes()->objectAtIndex(image));
                    if (des->isUsable()) ++uses[des->getPngName()];
                }
            }
        }
        return uses;
    }
    static std::map<std::string, int> poolUses(qorSptMap* map) {
        std::map<std::string, int> uses;
        for (unsigned int i = 0; i < map->getTileDes()->count(); ++i) {
            const std::string& name = static_cast<qorSptTileDes*>(map->getTileDes()->objectAtIndex(i))->getPngName();
            qorSptMapPng* slot = pool()->getUsedMapPng(name);
            // Assigned rather than added, because images with the same name share one slot whose
            // count already covers them all. Names without a slot stay out, as names without uses
            // do in recount, so the two results compare directly.
            if (slot != nullptr) uses[name] = slot->getUseRef();
        }
        return uses;
    }

    std::vector<qorSptMap*> m_vMaps;
};

TEST_F(SptMapViewTest, Windows) {
    struct Case {
        int columns, rows;
        float x, y;
        const char* view;
        const char* drawn;
    };
    // Tiles are 64 pixels. At x = 300 the drawn columns start at 300 / 64 rounded down, 4, and end
    // at 1260 / 64 rounded up, 20. The view adds 4 tiles on each side, and both are cut to the
    // map: 4 - 4 = 0 and 20 + 4 = 24.
    const Case cases[] = {
        {40, 30, 0, 0, "0,0-19,14", "0,0-15,10"},
        {40, 30, 300, 0, "0,0-24,14", "4,0-20,10"},
        {40, 30, 320, 320, "1,1-24,19", "5,5-20,15"},
        {40, 30, 2000, 1500, "27,19-40,30", "31,23-40,30"},
        {10, 6, 0, 0, "0,0-10,6", "0,0-10,6"},  // smaller than the screen
        {40, 30, -500, -500, "0,0-12,7", "0,0-8,3"},
    };
    for (const Case& c : cases) {
        qorSptMap* map = build(plainMap(c.columns, c.rows, 1));
        ASSERT_NE(map, nullptr);
        map->moveMapTo(c.x, c.y);
        EXPECT_EQ(rect(map->getViewRect()), c.view) << c.x << "," << c.y;
        EXPECT_EQ(rect(map->getDrawRect()), c.drawn) << c.x << "," << c.y;
    }
}

TEST_F(SptMapViewTest, OneTileDiagonalMoveLeavesAndEntersStripByStrip) {
    qorSptMap* map = build(bigMap());
    ASSERT_NE(map, nullptr);
    ObjRecorder recorder;
    map->setIObjOpr(&recorder);
    // 330 is not on a tile edge, so the drawn part is 16 by 11 tiles and the view, with 4 more on
    // each side, is 24 by 19. Each cell has one object tile, hence one push per cell.
    map->moveMapTo(330, 330);
    EXPECT_EQ(recorder.pushed.size(), 24u * 19u);  // the whole window, no cell released
    EXPECT_TRUE(recorder.popped.empty());
    recorder.pushed.clear();

    map->moveMapTo(335, 335);  // a few pixels: the window stays
    EXPECT_TRUE(recorder.pushed.empty());
    EXPECT_TRUE(recorder.popped.empty());

    // On a tile edge the view is one column and one row smaller, 23 by 18. Starting and ending on
    // edges keeps that size, so the next move only shifts the window. What this step itself
    // records is cleared.
    map->moveMapTo(320, 320);
    recorder.pushed.clear();
    recorder.popped.clear();
    map->moveMapTo(384, 384);
    std::vector<int> leaving, entering;
    // The view goes from columns 1-23, rows 1-18 to columns 2-24, rows 2-19. The column strip
    // comes first and takes the corner cell, so the row strip starts at x = 2 and no cell is
    // reported twice.
    for (int y = 1; y <= 18; ++y) leaving.push_back(y * 40 + 1);
    for (int x = 2; x <= 23; ++x) leaving.push_back(1 * 40 + x);
    for (int y = 2; y <= 19; ++y) entering.push_back(y * 40 + 24);
    for (int x = 2; x <= 23; ++x) entering.push_back(19 * 40 + x);
    EXPECT_EQ(recorder.popped, leaving);
    EXPECT_EQ(recorder.pushed, entering);
    destroy(map);
}

TEST_F(SptMapViewTest, ObjectTileBecomesASpriteBelowItsCell) {
    MapDescription desc = plainMap(3, 3, 8);
    // Emptied so that only the two cells filled below can request images, which makes the exact
    // counts of 1 possible.
    for (std::vector<int32_t>& cell : desc.cells) cell.clear();
    desc.cells[4] = {tileValue(5, 1), tileValue(7)};    // cell (1, 1)
    desc.cells[5] = {tileValue(6, -1)};                  // cell (2, 1)
    qorSptMap* map = build(desc);
    ASSERT_NE(map, nullptr);
    ObjRecorder recorder;
    map->setIObjOpr(&recorder);
    map->moveMapTo(0, 0);
    ASSERT_EQ(map->getObjSprites().size(), 2u);
    engine::Sprite* below = map->getObjSprites()[0];
    EXPECT_EQ(below->getTag(), 4);
    // x is the column times 64. Both cells are in row 1, so the different y and anchor come from
    // the sign of the second tileValue argument.
    EXPECT_EQ(below->getPosition(), engine::Point(64, 128));
    EXPECT_EQ(below->getAnchorPoint(), engine::Point(0, 0));
    engine::Sprite* above = map->getObjSprites()[1];
    EXPECT_EQ(above->getPosition(), engine::Point(128, 0));
    EXPECT_EQ(above->getAnchorPoint(), engine::Point(0, 2));
    EXPECT_EQ(pool()->getUsedMapPng(desc.images[5])->getUseRef(), 1);
    EXPECT_EQ(pool()->getUsedMapPng(desc.images[7])->getUseRef(), 1);
    destroy(map);
    EXPECT_EQ(pool()->debugInfo(), 0);
    EXPECT_TRUE(recorder.live.empty());

    // An operator taken away while sprites are shown: the map still returns their uses.
    map = build(desc);
    map->setIObjOpr(&recorder);
    map->moveMapTo(0, 0);
    map->setIObjOpr(nullptr);
    destroy(map);
    EXPECT_EQ(pool()->debugInfo(), 0);

    // Without an operator object tiles request nothing.
    map = build(desc);
    // This map stays listed and is released by TearDown. The pool was empty before it was built,
    // so the counts below are its own.
    map->moveMapTo(0, 0);
    EXPECT_TRUE(map->getObjSprites().empty());
    EXPECT_EQ(pool()->getUsedMapPng(desc.images[5]), nullptr);
    EXPECT_EQ(pool()->getUsedMapPng(desc.images[7])->getUseRef(), 1);
}

TEST_F(SptMapViewTest, RandomWalksKeepUseCountsEqualToARecount) {
    MapDescription desc = bigMap();
    desc.images[3] = "../refused.png";
    desc.cells[100] = {tileValue(4000), tileValue(9, 2), tileValue(3)};  // index past the images, refused name
    // A fixed seed repeats the same walk on every run. The generator is shared by both passes, so
    // the pass without an operator takes a different path.
    std::mt19937 random(99);
    for (bool withOperator : {true, false}) {
        qorSptMap* map = build(desc);
        ASSERT_NE(map, nullptr);
        ObjRecorder recorder;
        if (withOperator) map->setIObjOpr(&recorder);
        float x = 0, y = 0;
        for (int step = 0; step < 300; ++step) {
            const int kind = static_cast<int>(random() % 10);
            if (kind < 6) {  // a frame's walk
                // The cast to int comes before the subtraction because the generator's result is
                // unsigned and would wrap below zero. The step ranges from -10 to 10 pixels.
                x += static_cast<float>(static_cast<int>(random() % 21) - 10);
                y += static_cast<float>(static_cast<int>(random() % 21) - 10);
            } else if (kind < 8) {  // a jump of a few tiles
                x += static_cast<float>(static_cast<int>(random() % 801) - 400);
                y += static_cast<float>(static_cast<int>(random() % 801) - 400);
            } else if (kind < 9) {  // a teleport, possibly off the map
                // Covers -400 to 2999 across a map 2560 pixels wide, and the next line -400 to
                // 2199 down a height of 1920, so the target can fall outside on each side.
                x = static_cast<float>(static_cast<int>(random() % 3400) - 400);
                y = static_cast<float>(static_cast<int>(random() % 2600) - 400);
            } else {
                // The position stays the same here, so the following moveMapTo tests a full
                // refresh in place, which must not count any use twice.
                map->setRefreshAll();
            }
            map->moveMapTo(x, y);
            ASSERT_EQ(poolUses(map), recount(map, withOperator)) << "step " << step;
            size_t objects = 0;
            // All uses minus the ground uses leaves the usable object tiles in the window, which
            // is the number of sprites an operator should be holding.
            for (const auto& use : recount(map, true)) objects += static_cast<size_t>(use.second);
            for (const auto& use : recount(map, false)) objects -= static_cast<size_t>(use.second);
            ASSERT_EQ(recorder.live.size(), withOperator ? objects : 0u) << "step " << step;
            ASSERT_EQ(map->getObjSprites().size(), recorder.live.size()) << "step " << step;
        }
        // Must run while the recorder still exists, because the map hands its remaining sprites
        // back to the operator as it goes. That is what makes pushes and pops equal below.
        destroy(map);
        EXPECT_EQ(pool()->debugInfo(), 0);
        EXPECT_TRUE(recorder.live.empty());
        EXPECT_EQ(recorder.unknownPops, 0);
        EXPECT_EQ(recorder.pushed.size(), recorder.popped.size());
    }
}

}  // namespace
}  // namespace sptmaptest
