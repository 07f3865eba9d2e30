// The world map: the city table as read, the travel requests, the screen's
// cities and figure, the walk on the engine clock and its picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "gameunit/Role.h"
#include "qor/base/qorLayerInfoNode.h"
#include "qor/shell/ShellFixture.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/worldmap/xpWorldMap.h"
#include "ui/worldmap/xpWorldMapItemDesc.h"
#include "ui/worldmap/xpWorldMapJsonPool.h"
#include "ui/worldmap/xpWorldMapManagement.h"
#include "ui/worldmap/xpWorldMapSetting.h"

namespace {

// City 1 (x 100, holds map 576) and city 2 (x 400, right of the picture's
// middle) are open from progress 0 and 5; city 3 has no "progress"; city 4
// has a path for an icon. Each icon is 72x64.
const char* const kTable = R"({"worldMap": [
  {"cityId": 1, "cityIconId": "city_01.png", "cityName": "新手村", "cityIconPosX": 12, "cityIconPosY": 100,
   "mapIdArr": [576, 577], "rolePosX": 10, "rolePosY": 8, "progress": 0, "relationMapIdArr": [578, 579]},
  {"cityId": 2, "cityIconId": "city_02.png", "cityName": "晨风镇", "cityIconPosX": 612, "cityIconPosY": 100,
   "mapIdArr": [592], "rolePosX": 12, "rolePosY": 6, "progress": 5, "relationMapIdArr": [578]},
  {"cityId": 3, "cityIconId": "city_03.png", "cityName": "落日城", "mapIdArr": [608]},
  {"cityId": 4, "cityIconId": "../city_03.png", "cityName": "王都", "cityIconPosX": 300, "cityIconPosY": 300,
   "mapIdArr": [624], "progress": 0}
]})";

// Runs the real world map screen on a small city table. The table goes through a file into the
// shared pool, the screen is registered under its name with the layer manager, and the role starts
// on a known map. Role, pool and travel state are shared by the process, so TearDown puts back
// what a test changed.
class WorldMapTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);  // drawn only for the picture
        useTable(kTable);
        manager()->getLayerInfo("xpWorldMap")->setCreateLayerFunc(&qorCreateLayer<xpWorldMap>);
        TOVRA::Role* role = TOVRA::Role::shareRole();
        m_nOldMap = role->getMapId();
        m_nOldProgress = role->m_nMainTaskProgress;
        // Map 576 puts the role in city 1, and progress 5 is the lowest value that opens city 2.
        role->setMapId(576);
        role->m_nMainTaskProgress = 5;
        travel()->setBautoLoad(false);
        travel()->setCity(nullptr);
        // Cleared here so that the tests which expect the flag to be true see it raised by their
        // own map change.
        qorSharedData::sharedData()->setIsNeedReflashNpc(false);
    }
    void TearDown() override {
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setMapId(m_nOldMap);
        role->m_nMainTaskProgress = m_nOldProgress;
        travel()->setBautoLoad(false);
        // The city is not owned by the travel state, so it is let go before the table it came from
        // is replaced below.
        travel()->setCity(nullptr);
        ShellFixture::TearDown();
        // The pool outlives the fixture, so the shipped table is loaded again; later tests would
        // otherwise see the one from the temporary folder.
        pool()->loadFile(xpWorldMapJsonPool::kFile);
    }
    void useTable(const std::string& text) {
        const std::string path = m_tFolder.path() + "/worldMap.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before loadFile() reads it.
        std::ofstream(path, std::ios::binary) << text;
        pool()->loadFile(path);
    }
    static xpWorldMapJsonPool* pool() { return xpWorldMapJsonPool::sharedWorldMapSettingPool(); }
    static xpWorldMapManagement* travel() { return xpWorldMapManagement::sharedXpWorldMapManagement(); }
    // Takes the place in the table and not the city id: city(0) is the city with id 1.
    static xpWorldMapSetting* city(unsigned int index) {
        return dynamic_cast<xpWorldMapSetting*>(pool()->getWorldMapArr()->objectAtIndex(index));
    }
    xpWorldMap* openMap() { return dynamic_cast<xpWorldMap*>(open("xpWorldMap")); }
    // The button of the city in the open screen, or null.
    static engine::MenuItemSprite* button(xpWorldMap* map, int cityId) {
        // A button carries its city's id as its tag.
        return dynamic_cast<engine::MenuItemSprite*>(map->getVirtualMenu()->getMenuItemByTag(cityId));
    }
    // A tap in scene points (y up).
    static void tap(float x, float y) {
        // Touches arrive with y down on a surface 640 high, so y is turned over: a scene y of 592
        // is sent as 48.
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(1, x, 640 - y);
        surface->handleTouchesEnd(1, x, 640 - y);
    }
    // Steps of 0.05 s: the walks last seconds.
    void seconds(float s) { frames(static_cast<int>(s * 20 + 0.5f), 0.05f); }
    // A button that was not made and one that is hidden both count as not shown.
    static bool shown(engine::Node* item) { return item != nullptr && qorUiVirtualMenu::isVisible(item); }
    // The frame is drawn whether or not a picture is wanted, so the drawing code runs in each test
    // run; the file is written only when WIDGET_PICTURE_DIR is set. Rendering goes off again to
    // keep the remaining frames quick.
    void snapshot(const std::string& name) {
        director()->setRenderingEnabled(true);
        engine::Renderer::instance().installIntoDirector();
        frames(1);
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
        director()->setRenderingEnabled(false);
    }

  private:
    enginetest::TempFolder m_tFolder;
    short m_nOldMap = 0;
    int m_nOldProgress = 0;
};

}  // namespace

TEST_F(WorldMapTest, TheTableReadsMissingNumbersAsMinusOneAndShiftsTheIconRight) {
    ASSERT_NE(pool()->getWorldMapArr(), nullptr);
    ASSERT_EQ(pool()->getWorldMapArr()->count(), 4u);
    EXPECT_EQ(city(0)->getCityName(), "新手村");
    // The icon's x is moved right by 88 on reading, so 12 becomes 100; y is kept.
    EXPECT_TRUE(city(0)->getCityPosition().equals(engine::Point(100, 100)));
    EXPECT_TRUE(city(0)->getRolePosition().equals(engine::Point(10, 8)));
    EXPECT_EQ(city(0)->getCityMainMapId(), 576);
    // Related maps and the city's own maps are separate lists: 579 is related, and 578 is related
    // too but does not count as inside the city.
    EXPECT_TRUE(city(0)->bMapIdRelationCity(579));
    EXPECT_FALSE(city(0)->bMapIdInCity(578));

    xpWorldMapSetting* bare = city(2);
    EXPECT_EQ(bare->getProgress(), -1);
    // A missing coordinate is -1 before the shift, so x reads -1 + 88 = 87 while y stays -1.
    EXPECT_TRUE(bare->getCityPosition().equals(engine::Point(87, -1)));
    EXPECT_TRUE(bare->getRolePosition().equals(engine::Point(-1, -1)));
    EXPECT_TRUE(bare->getRelationMapIdArr().isNull());

    // No maps at all: main map -1 and it never holds the role.
    useTable(R"({"worldMap": [{"cityId": 9, "cityIconId": "a.png", "cityName": "x"}]})");
    EXPECT_EQ(city(0)->getCityMainMapId(), -1);
    EXPECT_EQ(city(0)->getCityId(), 9);
    EXPECT_TRUE(city(0)->getMapIdArr().isNull());

    // Valid JSON without "worldMap" and text that is no JSON must both leave a null array, not the
    // cities of the table loaded before.
    useTable(R"({"cities": []})");
    EXPECT_EQ(pool()->getWorldMapArr(), nullptr);
    useTable("not json");
    EXPECT_EQ(pool()->getWorldMapArr(), nullptr);
}

// The name is joined to a folder path, so separators of both kinds are refused, and so is "..png",
// which holds no separator at all.
TEST_F(WorldMapTest, OnlyPlainIconFileNamesAreUsed) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"city_01.png", true}, {"", false},      {"a/b.png", false},
                 {"a\\b.png", false},   {"..png", false}, {"../x.png", false}};
    for (const auto& c : cases) EXPECT_EQ(xpWorldMapItemDesc::isPlainFileName(c.name), c.plain) << c.name;
}

// 576 and 577 lie in the same city, and 999 lies in none. A travel goes through the map screen
// only if both ends have a city and the two differ.
TEST_F(WorldMapTest, TravelsThroughTheMapOnlyBetweenTwoCities) {
    const struct {
        int from, to;
        bool through;
    } cases[] = {{576, 592, true}, {576, 577, false}, {576, 999, false}, {999, 592, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(travel()->bLoadMapByWorldMap(c.from, c.to), c.through) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(travel()->findCityByMapId(592), city(1));
    EXPECT_EQ(travel()->findCityByMapId(999), nullptr);
    EXPECT_TRUE(travel()->bInMainCity());
    TOVRA::Role::shareRole()->setMapId(999);
    EXPECT_FALSE(travel()->bInMainCity());
}

TEST_F(WorldMapTest, BackToTheMainCityFromARelatedMap) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(999);
    travel()->loadMapThroughBackMainCity();
    // A scene change shows up some frames after the call, so these frames are needed before the
    // missing loader means that nothing was started.
    frames(2);
    EXPECT_EQ(manager()->getLayer("SceneLoader"), nullptr);
    EXPECT_EQ(role->getMapId(), 999);

    // 578 relates to both cities: the first one wins.
    role->setMapId(578);
    travel()->loadMapThroughBackMainCity();
    // The role is moved at once, to the city's main map and its role cell: 10*64 = 640 and 8*64 =
    // 512. The loader layer follows within the next frames.
    EXPECT_EQ(role->getMapId(), 576);
    EXPECT_EQ(role->getPixelX(), 640);
    EXPECT_EQ(role->getPixelY(), 512);
    EXPECT_TRUE(qorSharedData::sharedData()->getIsNeedReflashNpc());
    frames(2);
    EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
}

TEST_F(WorldMapTest, ShowsOpenCitiesAndIgnoresTheCurrentOne) {
    xpWorldMap* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(shown(button(map, 1)));
    EXPECT_TRUE(shown(button(map, 2)));   // progress 5 equals the role's
    EXPECT_FALSE(shown(button(map, 3)));  // no progress
    EXPECT_FALSE(shown(button(map, 4)));  // icon outside its folder
    // One name plate for each of the two cities shown; the two left out must not leave a plate
    // behind.
    EXPECT_EQ(map->getNameLayer()->getChildrenCount(), 2u);
    // The button's touch area covers its plate: 64 + 5 + plate height, at least the plate's 115 wide.
    EXPECT_GE(button(map, 2)->getContentSize().width, 115.0f);
    EXPECT_GT(button(map, 2)->getContentSize().height, 69.0f);

    // The current city's button does nothing: the screen stays.
    EXPECT_FALSE(button(map, 1)->isEnabled());
    // A point in the button's own space, well inside the 72x64 icon, turned into scene points for
    // tap().
    const engine::Point at = button(map, 1)->convertToWorldSpace(engine::Point(30, 30));
    tap(at.x, at.y);
    frames(2);
    EXPECT_NE(manager()->getLayer("xpWorldMap"), nullptr);
    // A walk takes the close menu away when it starts, so its presence shows that the tap started
    // none.
    EXPECT_NE(map->getChildByTag(xpWorldMap::kCloseMenuTag), nullptr);

    useTable(R"({"worldMap": [{"cityId": 2, "cityIconId": "city_02.png", "cityName": "x", "cityIconPosX": 0,
        "cityIconPosY": 0, "mapIdArr": [592], "progress": 6}]})");
    // The screen is closed and opened again so that its buttons are built from the new table; the
    // old map pointer must not be used past this line.
    manager()->popLayerAtOnce("xpWorldMap", false);
    map = openMap();
    EXPECT_FALSE(shown(button(map, 2)));  // progress 6 above the role's 5
}

TEST_F(WorldMapTest, TheFigureStandsOnTheCityOfMap576AndFacesTheMiddle) {
    // Map 999 belongs to no city, so the figure falls back to the city that holds 576.
    TOVRA::Role::shareRole()->setMapId(999);
    xpWorldMap* map = openMap();
    ASSERT_NE(map->getRoleFigure(), nullptr);
    EXPECT_EQ(map->getCurCity(), city(0));
    // A positive x scale faces right and a negative one faces left. City 1 at x 100 is left of the
    // picture's middle at 450, so the figure looks right, towards it.
    EXPECT_NEAR(map->getRoleFigure()->getScaleX(), 0.71f, 1e-4);
    EXPECT_TRUE(map->getRoleFigure()->getPosition().equals(engine::Point(100, 100)));

    manager()->popLayerAtOnce("xpWorldMap", false);
    TOVRA::Role::shareRole()->setMapId(592);
    map = openMap();
    EXPECT_EQ(map->getCurCity(), city(1));
    EXPECT_NEAR(map->getRoleFigure()->getScaleX(), -0.71f, 1e-4);  // x 700 of a 900-wide picture

    // Walking back left keeps it facing left.
    const engine::Point at = button(map, 1)->convertToWorldSpace(engine::Point(30, 30));
    tap(at.x, at.y);
    EXPECT_NEAR(map->getRoleFigure()->getScaleX(), -0.71f, 1e-4);
}

// The icons are 612 - 12 = 600 points apart. At 60 points a second that is 10 s, and the map is
// entered 0.2 s after arriving.
TEST_F(WorldMapTest, TheWalkOf600PointsEntersTheMainMapAfter10Point2Seconds) {
    xpWorldMap* map = openMap();
    const engine::Point at = button(map, 2)->convertToWorldSpace(engine::Point(30, 30));
    tap(at.x, at.y);
    // While the figure walks, the close menu is gone and the screen takes no touches, so the walk
    // can be neither left nor aimed at another city.
    EXPECT_EQ(map->getChildByTag(xpWorldMap::kCloseMenuTag), nullptr);
    EXPECT_FALSE(map->isTouchEnabled());
    EXPECT_NEAR(map->getRoleFigure()->getScaleX(), 0.71f, 1e-4);  // faces right already
    // The destination is noted when the walk starts, but the role's own map changes only on
    // arrival, as the check at 10.1 s shows.
    EXPECT_EQ(travel()->getMapId(), 592);

    seconds(10.1f);
    EXPECT_EQ(manager()->getLayer("SceneLoader"), nullptr);
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), 576);
    seconds(0.2f);
    EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
    EXPECT_EQ(manager()->getLayer("xpWorldMap"), nullptr);  // closed by the map scene
    TOVRA::Role* role = TOVRA::Role::shareRole();
    EXPECT_EQ(role->getMapId(), 592);
    // A tapped travel enters at the city's own role cell, (12, 6) in the table, at 64 pixels a
    // cell.
    EXPECT_EQ(role->getPixelX(), 12 * 64);
    EXPECT_EQ(role->getPixelY(), 6 * 64);
    EXPECT_TRUE(qorSharedData::sharedData()->getIsNeedReflashNpc());
    EXPECT_FALSE(travel()->getBautoLoad());
}

TEST_F(WorldMapTest, TravelModeWalksByItselfAndEntersAtTheServersCell) {
    // 300 points between the two cities.
    useTable(R"({"worldMap": [
      {"cityId": 1, "cityIconId": "city_01.png", "cityName": "a", "cityIconPosX": 12, "cityIconPosY": 100,
       "mapIdArr": [576], "progress": 0},
      {"cityId": 2, "cityIconId": "city_02.png", "cityName": "b", "cityIconPosX": 192, "cityIconPosY": 340,
       "mapIdArr": [592], "progress": 0}]})");
    // The server's pixels become whole cells by integer division: 1000/64 = 15 and 130/64 = 2. The
    // role therefore ends at 15*64 = 960 and 2*64 = 128, the corner of the cell and not the exact
    // pixel.
    travel()->loadMapThroughWorldMap(592, 1000 / 64, 130 / 64);
    EXPECT_TRUE(travel()->getBautoLoad());
    EXPECT_EQ(travel()->getCity(), city(1));
    frames(1);
    ASSERT_NE(manager()->getLayer("xpWorldMap"), nullptr);
    // The icons are 180 apart in x and 240 in y, which makes 300 points: 5 s of walking plus the
    // same 0.2 s. No tap is needed, since travel mode starts the walk.
    seconds(5.1f);
    EXPECT_EQ(manager()->getLayer("SceneLoader"), nullptr);
    seconds(0.2f);
    EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
    EXPECT_EQ(TOVRA::Role::shareRole()->getPixelX(), 960);
    EXPECT_EQ(TOVRA::Role::shareRole()->getPixelY(), 128);
}

TEST_F(WorldMapTest, WithoutFigureOrDestinationCityTheMapIsEnteredAtOnce) {
    // A travel to a map of no city.
    travel()->loadMapThroughWorldMap(999, 3, 4);
    // With no city there is nothing to walk to, yet the travel must not be lost: the role still
    // gets map 999 and the given cell, 3*64 = 192.
    EXPECT_EQ(travel()->getCity(), nullptr);
    frames(3);
    EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), 999);
    EXPECT_EQ(TOVRA::Role::shareRole()->getPixelX(), 192);

    // Neither the role's map nor 576 belongs to a city: no figure.
    manager()->popLayerAtOnce("SceneLoader", false);
    useTable(R"({"worldMap": [{"cityId": 2, "cityIconId": "city_02.png", "cityName": "b", "cityIconPosX": 0,
        "cityIconPosY": 0, "mapIdArr": [592], "progress": 0}]})");
    // Here the destination has a city, but the start has none and the table has no city with 576
    // to fall back on.
    TOVRA::Role::shareRole()->setMapId(999);
    travel()->loadMapThroughWorldMap(592, 5, 5);
    frames(3);
    EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), 592);
}

TEST_F(WorldMapTest, CloseShowsTheHeadsUpLayerAgain) {
    engine::Layer* hud = open("CQMainSceneLayer");
    xpWorldMap* map = openMap();
    EXPECT_FALSE(hud->isVisible());
    auto* menu = dynamic_cast<engine::Menu*>(map->getChildByTag(xpWorldMap::kCloseMenuTag));
    ASSERT_NE(menu, nullptr);
    snapshot("world_map");
    // 48 points in from the top right corner of the 960x640 scene, so (912, 592), where the close
    // button is.
    const engine::Point corner = engine::Point(480 + 480 - 48, 320 + 320 - 48);
    tap(corner.x, corner.y);
    // Closing takes several frames; the heads-up layer is looked at after the screen is gone.
    frames(40);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_EQ(manager()->getLayer("xpWorldMap"), nullptr);
}

// Guards the shipped data. A city with an unusable icon name or without a progress is not shown on
// the map, and one without maps has nothing to enter, so such an entry would be missing in the
// game without any error.
TEST_F(WorldMapTest, TheShippedTableHasOpenableCitiesWithTheirPictures) {
    pool()->loadFile(xpWorldMapJsonPool::kFile);
    ASSERT_NE(pool()->getWorldMapArr(), nullptr);
    ASSERT_GE(pool()->getWorldMapArr()->count(), 2u);
    for (unsigned int i = 0; i < pool()->getWorldMapArr()->count(); ++i) {
        xpWorldMapSetting* c = city(i);
        EXPECT_TRUE(xpWorldMapItemDesc::isPlainFileName(c->getCityIconId())) << i;
        EXPECT_TRUE(engine::Files::getInstance().isFileExist("ui/worldmap/" + c->getCityIconId())) << i;
        EXPECT_NE(c->getCityMainMapId(), -1) << i;
        EXPECT_NE(c->getProgress(), -1) << i;
    }
    // The fallback map must itself belong to a city, or a role on a map outside all cities would
    // get no figure.
    EXPECT_NE(travel()->findCityByMapId(xpWorldMap::kFallbackMapId), nullptr);
}
