// The scene layer: depth from map y over frames, and centring the focus on
// big and small maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/TileFixture.h"
#include "qor/sptMap/qorSptMap.h"
#include "scene/qorAppSceneLayer.h"
#include "support/sptMap/MapFileWriter.h"

namespace sptmaptest {
namespace {

// Gives each test a fresh scene layer inside the tile fixture's scene, without a map until attach
// is called. Nodes are then registered by map or layer coordinates, and update sorts them by map y
// and follows the focus.
class qorAppSceneLayerTest : public TileFixture {
  protected:
    void SetUp() override {
        TileFixture::SetUp();
        // The centring figures below are worked out for this window size.
        qorUtil::setWinSize(engine::Size(960, 640));
        m_pLayer = qorAppSceneLayer::create();
        m_pScene->addChild(m_pLayer);
    }
    // Tiles are 64 pixels, so 10 x 6 gives a map of 640 x 384 and 40 x 30 one of 2560 x 1920. The
    // same file name is written each time, so a later call replaces the earlier file.
    void attach(int columns, int rows) {
        const std::string path = m_tFolder.write("map.m", writeMapFile(plainMap(columns, rows, 4), false));
        m_pLayer->attachMap(path.c_str());
        ASSERT_NE(nullptr, m_pLayer->getSptMap());
    }
    static engine::Node* node() { return engine::Node::create(); }
    // Index of the child in draw order.
    int drawIndex(engine::Node* child) const {
        const std::vector<engine::Node*>& children = m_pLayer->getChildren();
        return static_cast<int>(std::find(children.begin(), children.end(), child) - children.begin());
    }

    qorAppSceneLayer* m_pLayer = nullptr;
};

TEST_F(qorAppSceneLayerTest, TheRoleStoresItsNodePositionInMapSpace) {
    attach(10, 6);
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const engine::Point saved = role->getPosition();
    role->setPixelPosition(7, 7);
    // Without a layer there is nothing to convert with, so the stored pixels must stay at 7.
    role->saveCurPosition(nullptr);
    EXPECT_EQ(role->getPixelX(), 7);
    role->setPosition(engine::Point(100.7f, 50.2f));
    role->saveCurPosition(m_pLayer);
    const engine::Point expected = m_pLayer->ccsConvertToMS(100.7f, 50.2f);
    EXPECT_NE(expected.y, 50.2f);  // the map's y runs the other way
    // The cast drops the fraction: x 100.7 is stored as 100, and y 384 - 50.2 = 333.8 as 333.
    EXPECT_EQ(role->getPixelX(), static_cast<short>(expected.x));
    EXPECT_EQ(role->getPixelY(), static_cast<short>(expected.y));
    // The role is shared beyond this test, so its position is put back.
    role->setPosition(saved);
}

TEST_F(qorAppSceneLayerTest, RegisteredNodesDrawByMapYThenRegistrationOrderFrameAfterFrame) {
    attach(10, 6);
    engine::Node* role = node();
    engine::Node* npc = node();
    engine::Node* lower = node();
    engine::Node* lifted = node();
    engine::Node* object = node();
    // A map object at y 100 handed in before anything was registered there.
    object->setPosition(300, 100);
    // The object arrives with map coordinates as its position, and pushObj turns them into layer
    // coordinates: y 100 becomes 284 on a map 384 high, while the depth stays the map y.
    m_pLayer->pushObj(object);
    EXPECT_EQ(100, object->getZOrder());
    EXPECT_FLOAT_EQ(384 - 100, object->getPositionY());

    m_pLayer->addNodeByMS(lower, 50, 100, -1);
    m_pLayer->addNodeByMS(role, 10, 100, 0);
    m_pLayer->addNodeByMS(npc, 20, 100, 0);
    // Given in layer coordinates, so its map y is 90; with the offset of 20 its depth is 110, in
    // front of nodes at 100.
    m_pLayer->addNodeByCC(lifted, 30, 384 - 90, 20);
    EXPECT_FLOAT_EQ(384 - 100, role->getPositionY());
    // Repeated because nodes of equal depth must not swap places from one pass to the next:
    // object, role and npc all have 100 and keep their order.
    for (int i = 0; i < 3; ++i) {
        m_pLayer->update(1.0f / 60);
        frame();
        EXPECT_EQ(99, lower->getZOrder());
        EXPECT_EQ(100, role->getZOrder());
        EXPECT_EQ(110, lifted->getZOrder());
        EXPECT_LT(drawIndex(lower), drawIndex(object));
        EXPECT_LT(drawIndex(object), drawIndex(role));
        EXPECT_LT(drawIndex(role), drawIndex(npc));
        EXPECT_LT(drawIndex(npc), drawIndex(lifted));
    }
    // A node that walks below another draws in front from the next pass on.
    role->setPositionY(384 - 130);
    // Without the offset, lifted falls back from 110 to its map y of 90, behind npc at 100.
    m_pLayer->setTargetSortAdd(lifted, 0);
    m_pLayer->update(0);
    EXPECT_EQ(130, role->getZOrder());
    EXPECT_EQ(90, lifted->getZOrder());
    EXPECT_LT(drawIndex(lifted), drawIndex(npc));
    EXPECT_LT(drawIndex(npc), drawIndex(role));

    // Removing: registered and not.
    engine::Node* stray = node();
    m_pLayer->addChild(stray);
    m_pLayer->removeNode(stray);
    m_pLayer->setTargetSortAdd(stray, 5);
    // The four are lower, role, npc and lifted. The stray node was never registered, and a pushed
    // map object is not counted in this list.
    EXPECT_EQ(4u, m_pLayer->getSortList()->count());
    // The test's own hold keeps both nodes alive after removal, so their parent and count can be
    // read.
    npc->retain();
    object->retain();
    m_pLayer->removeNode(npc);
    EXPECT_EQ(3u, m_pLayer->getSortList()->count());
    EXPECT_EQ(nullptr, npc->getParent());
    // Only the test's hold is left, so the layer has let go of the node both as a child and in its
    // sort list.
    EXPECT_EQ(1u, npc->retainCount());
    m_pLayer->popObj(object);
    EXPECT_EQ(nullptr, object->getParent());
    npc->release();
    object->release();
    // One more pass after the removals, which must work on the shorter list.
    m_pLayer->update(0);
}

TEST_F(qorAppSceneLayerTest, WithoutAMapTheYConversionsGiveZeroAndDepthIsTheOffset) {
    EXPECT_EQ(0, m_pLayer->msConvertToCCS_y(250));
    EXPECT_EQ(0, m_pLayer->ccsConvertToMS_y(-40));
    EXPECT_EQ(77, m_pLayer->msConvertToCCS_x(77));
    engine::Node* focus = node();
    engine::Node* other = node();
    m_pLayer->addNodeByMS(focus, 10, 300, 7);
    m_pLayer->addNodeByMS(other, 10, 300, -3);
    m_pLayer->attachFocus(focus);
    m_pLayer->update(0);
    // With no map the y part of the depth is 0, whatever y was given, so the offset alone remains:
    // 7 and -3.
    EXPECT_EQ(7, focus->getZOrder());
    EXPECT_EQ(-3, other->getZOrder());
    EXPECT_EQ(engine::Point(0, 0), m_pLayer->getPosition());

    // A file that does not read leaves the layer without a map.
    m_pLayer->attachMap(m_tFolder.write("bad.m", "xx").c_str());
    EXPECT_EQ(nullptr, m_pLayer->getSptMap());
}

TEST_F(qorAppSceneLayerTest, AnotherMapTakesTheObjectSpritesOfTheOldMapOffTheLayer) {
    MapDescription desc = plainMap(3, 3, 8);
    // Index 4 is the middle cell of the 3 x 3 grid; it holds the one object whose sprite is
    // followed here.
    desc.cells[4] = {tileValue(5, 1)};
    const std::string path = m_tFolder.write("objects.m", writeMapFile(desc, false));
    m_pLayer->attachMap(path.c_str());
    ASSERT_NE(nullptr, m_pLayer->getSptMap());
    engine::PoolManager::drainMainPool();  // the layer alone holds the map
    // The object sprites are there only after the map window has been placed, so this call comes
    // before getObjSprites, and again for the second map.
    m_pLayer->getSptMap()->moveMapTo(0, 0);
    const std::vector<engine::Sprite*> sprites = m_pLayer->getSptMap()->getObjSprites();
    ASSERT_EQ(1u, sprites.size());
    engine::Sprite* object = sprites[0];
    // Keeps the sprite alive past the old map, so that its parent and count can still be checked.
    object->retain();
    EXPECT_EQ(m_pLayer, object->getParent());

    // The old map goes with its image slots, and its sprite with them.
    m_pLayer->attachMap(path.c_str());
    EXPECT_EQ(nullptr, object->getParent());
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(1u, object->retainCount());  // nothing but the test holds it
    object->release();
    m_pLayer->getSptMap()->moveMapTo(0, 0);
    EXPECT_EQ(1u, m_pLayer->getSptMap()->getObjSprites().size());
}

// One row of the centring table. The focus and the layer position are in layer coordinates, with y
// upwards; focusAfter is the focus once it is held to the map's edges.
struct CentreCase {
    const char* name;
    int columns, rows;
    engine::Point focus;
    engine::Point focusAfter;
    engine::Point layer;
};

// The layer goes to half the window minus the focus, then is held so that a big map fills the
// window. Focus (1000, 700) gives 480 - 1000 = -520 and 320 - 700 = -380. At the right edge 480 -
// 2560 = -2080 is held to 960 - 2560 = -1600. The small map's y is 640 - 384 = 256 in its rows,
// with its top at the window's top.
TEST_F(qorAppSceneLayerTest, CentringClampsTheFocusAndMovesTheWindowWithTheLayer) {
    // Window 960 x 640; big map 2560 x 1920, small map 640 x 384.
    const CentreCase cases[] = {
        {"big, left of the map", 40, 30, {-50, 1000}, {0, 1000}, {0, -680}},
        {"big, right of the map", 40, 30, {2600, 1000}, {2560, 1000}, {-1600, -680}},
        {"big, inside", 40, 30, {1000, 700}, {1000, 700}, {-520, -380}},
        {"big, above the top", 40, 30, {1000, 2000}, {1000, 1920}, {-520, -1280}},
        {"big, below the bottom", 40, 30, {1000, -10}, {1000, 0}, {-520, 0}},
        {"small, left of the map", 10, 6, {-20, 200}, {0, 200}, {0, 256}},
        {"small, right of the map", 10, 6, {700, 200}, {640, 200}, {320, 256}},
        {"small, inside", 10, 6, {300, 200}, {300, 200}, {0, 256}},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        attach(c.columns, c.rows);
        const float mapHeight = 64.0f * c.rows;
        engine::Node* focus = node();
        m_pLayer->addNodeByCC(focus, c.focus.x, c.focus.y, 0);
        // Attaching centres at once, so the checks need no update first.
        m_pLayer->attachFocus(focus);
        EXPECT_EQ(c.focusAfter, focus->getPosition());
        EXPECT_EQ(c.layer, m_pLayer->getPosition());
        // The map's origin is the window's upper left corner in map space. For the layer at (-520,
        // -380) that is x 520 and y 1920 - (640 + 380) = 900.
        EXPECT_EQ(engine::Point(-c.layer.x, mapHeight - (640 - c.layer.y)), m_pLayer->getSptMap()->getOrgPt());
        // The layer is used again for the next row, so the old focus must be gone before another
        // map is attached.
        m_pLayer->removeNode(focus);
        m_pLayer->detachCurFocus();
    }
}

TEST_F(qorAppSceneLayerTest, TheFocusIsRecentredOnlyWhenItMoved) {
    attach(40, 30);
    engine::Node* focus = node();
    m_pLayer->addNodeByCC(focus, 1000, 700, 0);
    m_pLayer->attachFocus(focus);
    m_pLayer->update(0);
    // Moves the layer away by hand; if the next update centred again with a resting focus, this
    // position would be lost.
    m_pLayer->setPosition(5, 5);
    m_pLayer->update(0);
    EXPECT_EQ(engine::Point(5, 5), m_pLayer->getPosition());
    focus->setPositionX(1010);
    m_pLayer->update(0);
    // Moving the focus by 10 brings the centring back: 480 - 1010 = -530, with y again at 320 -
    // 700 = -380.
    EXPECT_EQ(engine::Point(-530, -380), m_pLayer->getPosition());
    EXPECT_EQ(engine::Point(530, 900), m_pLayer->getSptMap()->getOrgPt());
}

}  // namespace
}  // namespace sptmaptest
