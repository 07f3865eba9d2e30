// The map scene: entering a map against the loopback peers, a second map
// change while loading, copies, objects given before the map exists, the
// hit and reach tests, the cycle's banners, help screens and music, and a
// picture of an entered map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OPERATION.h"
#include "gameunit/Task.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/channel/Framework.h"
#include "engine/menu/MenuItem.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/battle/qorNetPlayer.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "qor/speAction/qorSpeActionAniPlay.h"
#include "qor/speAction/qorSpriteSplitRows.h"
#include "scene/KLoadingLayer.h"
#include "scene/SceneLoaderFixture.h"
#include "scene/qorAppSceneLayer.h"
#include "scene/qorBriefDes.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorServerText.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/guide/xpGuideFirstLayer.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/yongbing/xpYongBing.h"
#include "ui/yongbing/xpYongBingDes.h"
#include "gameunit/Role.h"

namespace scenetest {
namespace {

using TOVRA::Npc;
using TOVRA::SceneLoader;
using TOVRA::StageDoor;

// Looks at direct children only. The cast also accepts classes derived from T, and a child of
// another type adds nothing.
template <typename T>
int countOnRoot(engine::Node* root) {
    int n = 0;
    for (engine::Node* child : root->getChildren()) n += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
    return n;
}

// The task banners on the root layer, by the file each plays.
std::vector<std::string> bannersOn(engine::Node* root) {
    // Goes two levels down: a banner is a child of the root, and the player that knows the file is
    // a child of the banner. Files come out in child order, which lets the callers expect the
    // newer banner last.
    std::vector<std::string> files;
    for (engine::Node* child : root->getChildren()) {
        if (dynamic_cast<qorSpeActionAniPlay*>(child) == nullptr) continue;
        for (engine::Node* inner : child->getChildren()) {
            if (auto* player = dynamic_cast<TOVRA::AnimatePlayer*>(inner)) files.push_back(player->getPath());
        }
    }
    return files;
}

// The length is compared first, because the subtraction is unsigned and would wrap round for a
// string shorter than its tail. Paths are checked by their end since the part before it depends on
// where the resources lie.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class SceneLoaderTest : public SceneLoaderFixture {};

TEST_F(SceneLoaderTest, EnteringAMapWaitsForTheMapAndItsTilesThenPlaysWithTheHudAbove) {
    // Pushed here rather than through enter(), so that the scene can be looked at before it has
    // loaded anything: state 0, hidden, with its loading page on the root and not under the scene.
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    SceneLoader* loading = scene();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getGameState(), 0);
    EXPECT_FALSE(loading->isVisible());
    ASSERT_NE(loading->getLoadingLayer(), nullptr);
    EXPECT_EQ(loading->getLoadingLayer()->getParent(), root());
    EXPECT_EQ(loading->getLoadingLayer()->getZOrder(), SceneLoader::kLoadingZOrder);

    // Waits for any state but 0. State 1 may last less than a frame when nothing is left to
    // decode, so waiting for exactly 1 could miss it; the check for state 1 below is conditional
    // for the same reason.
    ASSERT_TRUE(framesUntil([&] { return loading->getGameState() != 0; }, 15000));
    ASSERT_NE(loading->getMapLayer(), nullptr);
    ASSERT_NE(loading->getMapLayer()->getSptMap(), nullptr);
    EXPECT_EQ(loading->getMapLayer()->getTag(), SceneLoader::kMapLayerTag);
    EXPECT_EQ(TOVRA::Role::shareRole()->getSceneValue(), 2500);
    // State 1 holds while the decoder still has images queued; the bar is asked to finish only then.
    if (loading->getGameState() == 1) {
        EXPECT_GT(qorAsyncDecodePng::getDecodeQueueCount(), 0);
    }
    EXPECT_FALSE(loading->isVisible());

    ASSERT_TRUE(untilState(3));
    // Play begins only with the decoder's queue empty, the scene visible and the loading page
    // gone, both from the scene's pointer and from the root.
    EXPECT_EQ(qorAsyncDecodePng::getDecodeQueueCount(), 0);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->getLoadingLayer(), nullptr);
    EXPECT_EQ(countOnRoot<KLoadingLayer>(root()), 0);
    engine::Layer* hud = manager()->getLayer("CQMainSceneLayer");
    ASSERT_NE(dynamic_cast<CQMainSceneLayer*>(hud), nullptr);
    EXPECT_EQ(hud->getZOrder(), SceneLoader::kHudZOrder);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_EQ(loading->getMapName(), u8"\u7fe0\u8c37");
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapName(), u8"\u7fe0\u8c37");
    // The role now stands in this scene's map layer, and the layer follows it.
    EXPECT_EQ(TOVRA::Role::shareRole()->getParent(), loading->getMapLayer());
    EXPECT_EQ(loading->getMapLayer()->getFocus(), TOVRA::Role::shareRole());

    std::optional<peer::GameTestMessage> position = sent(20, 102);
    ASSERT_TRUE(position.has_value());
    // The one position report of the creation; the cycle's first comes on its third run in play.
    ASSERT_TRUE(sent(21, 92).has_value());
    EXPECT_TRUE(nothingSent(21, 92));
    frames(3);
    EXPECT_TRUE(sent(21, 92).has_value());
    // The sound request must name the map that was entered, since the scene's music depends on the
    // answer.
    std::optional<peer::GameTestMessage> sound = sent(20, 104);
    ASSERT_TRUE(sound.has_value());
    ASSERT_NE(sound->as<OPERATION_GetMapSoundDetail>(), nullptr);
    EXPECT_EQ(sound->as<OPERATION_GetMapSoundDetail>()->getMapId(), kMapA);
}

// The town's heads-up and chat pictures are decoded behind the loading page, asked for once the
// page's first frame is drawn: that frame waits on the page's own pictures alone. They are asked
// for once.
TEST_F(SceneLoaderTest, TheTownsPicturesAreAskedForOnceTheLoadingPagesFirstFrameIsDrawn) {
    engine::Textures& cache = engine::Textures::getInstance();
    // Starts from an empty cache, so that the kept count below measures this scene's requests and
    // nothing left by an earlier test.
    cache.removeAllTextures();
    ASSERT_EQ(cache.keptCount(), 0);
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    ASSERT_NE(scene(), nullptr);
    ASSERT_NE(scene()->getLoadingLayer(), nullptr);
    EXPECT_EQ(cache.decodeAheadCount(), 0u) << "nothing asked for while the page is made";
    frames(1);
    // Decoding ahead runs on its own time. Finishing it here turns a request made too early into a
    // kept picture, so the zero below means that nothing was asked for and not that it was still
    // under way.
    cache.finishDecodingAhead();
    EXPECT_EQ(cache.keptCount(), 0) << "nothing asked for in the page's first frame";
    frames(1);
    cache.finishDecodingAhead();
    const int kept = cache.keptCount();
    EXPECT_GT(kept, 0);
    // The two picture lists together set the upper limit. More kept pictures than that would mean
    // something else was decoded behind the page as well.
    EXPECT_LE(kept, int(CQMainSceneLayer::pictures().size() + KChatBaseChannel::pictures().size()));
    // With the cache emptied again, a scene that asked in every frame would fill it within the
    // next three. It has to stay at 0.
    cache.removeAllTextures();
    frames(3);
    cache.finishDecodingAhead();
    EXPECT_EQ(cache.keptCount(), 0) << "asked for once";
}

// A heads-up layer opened by name lies at the depth it was given, under a map scene opened after
// it: the scene lifts it over itself when it plays.
TEST_F(SceneLoaderTest, AHeadsUpLayerOpenedByNameStandsOverTheNextMapScene) {
    // The order matters: the heads-up layer goes first and at depth 0, so the scene pushed after
    // it at the same depth would cover it if the scene did not raise it on entering play.
    manager()->pushLayerAtOnce("CQMainSceneLayer", 0, false);
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    ASSERT_TRUE(untilState(3));
    engine::Layer* hud = manager()->getLayer("CQMainSceneLayer");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getZOrder(), SceneLoader::kHudZOrder);
    // Being at the fixed depth is not enough by itself; it must also be above the scene's own
    // depth.
    EXPECT_GT(hud->getZOrder(), scene()->getZOrder());
    EXPECT_TRUE(hud->isVisible());
}

TEST_F(SceneLoaderTest, AMissingTileHoldsTheSceneBeforeItsMapLayer) {
    const std::string tile = qorNetResMgr::getMapPngPathByName("tile1001.png");
    // The resource manager's path tells where the tiles come from. Only tiles that are downloaded
    // can be held back by the server, so with packaged ones there is nothing to test.
    if (tile.find("png8") == std::string::npos) GTEST_SKIP() << "the tiles ship in the package";
    m_tResServer.reRequestAlways({tile});
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    ASSERT_NE(scene(), nullptr);
    // The map file, the tiles, then the held tile asked for again.
    ASSERT_TRUE(framesUntil([&] { return m_tResServer.posts().size() >= 3; }, 15000));
    // The map file has already arrived in the cache, so the missing tile alone keeps the scene at
    // state 0 without a map layer.
    EXPECT_TRUE(std::filesystem::exists(m_tRoot.path() + "cache/export/map5.m"));
    EXPECT_EQ(scene()->getGameState(), 0);
    EXPECT_EQ(scene()->getMapLayer(), nullptr);
    // The values (7, 7) are a marker: without a map layer the conversion must return false and
    // leave the caller's point as it was.
    engine::Point mapPoint(7, 7);
    EXPECT_FALSE(SceneLoader::getMapPosition(engine::Point(1, 1), mapPoint));
    EXPECT_EQ(mapPoint, engine::Point(7, 7));
}

TEST_F(SceneLoaderTest, AnUnreadableMapStillReachesPlayWithoutAMap) {
    // Replaces the map file the resource server hands out. The download succeeds and the reading
    // fails, which must still end in play, with a map layer that has no map in it.
    m_tServed.write("export/map5.m", "not a map");
    SceneLoader* playing = enter();
    ASSERT_NE(playing, nullptr);
    ASSERT_NE(playing->getMapLayer(), nullptr);
    EXPECT_EQ(playing->getMapLayer()->getSptMap(), nullptr);
    EXPECT_TRUE(playing->isVisible());
    EXPECT_EQ(SceneLoader::getMapOrgPt(), engine::Point());
    // Without a map the origin is (0, 0) and a tile is 64 wide: 130 / 64 is 2 with the rest
    // dropped, and 0 stays 0.
    EXPECT_EQ(SceneLoader::getMapPositionByTile(engine::Point(130, 0)), engine::Point(2, 0));
    // Lets the cycle run a few times with no map to read from.
    frames(3);
}

TEST_F(SceneLoaderTest, ASecondMapChangeWhileLoadingClosesTheFirstAndItsDownloads) {
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    SceneLoader* first = scene();
    ASSERT_NE(first, nullptr);
    // Opening the second scene closes this one and the manager lets go of it. The extra reference
    // keeps it alive, so that its state can still be read below; the release at the end gives it
    // back.
    first->retain();
    // The first scene's map file has been asked for.
    ASSERT_TRUE(framesUntil([&] { return m_tResServer.posts().size() >= 1; }, 5000));
    TOVRA::Role::shareRole()->setMapId(kMapB);
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    // The first scene is replaced within the push itself, not in a later frame. Its object array
    // and its loading page are gone at once.
    EXPECT_EQ(manager()->getLayerInstanceCount("SceneLoader"), 1u);
    SceneLoader* second = scene();
    ASSERT_NE(second, first);
    EXPECT_EQ(first->getNpcArr(), nullptr);
    EXPECT_EQ(first->getLoadingLayer(), nullptr);
    // The first file still arrives; nobody is called with it.
    ASSERT_TRUE(untilState(3));
    // The second scene has played by now, and the first is still where it was closed: state 0 and
    // no map layer. Its late file has therefore not continued the loading.
    EXPECT_EQ(first->getGameState(), 0);
    EXPECT_EQ(first->getMapLayer(), nullptr);
    EXPECT_EQ(countOnRoot<KLoadingLayer>(root()), 0);
    // One scene and no loading page remain on the root, so the closed scene took its own page
    // along.
    EXPECT_EQ(countOnRoot<SceneLoader>(root()), 1);
    EXPECT_EQ(second->getMapName(), "Copy Hall");
    // The scene was closed above, so this is a second teardown. It must find nothing left to do
    // and leave the pointers null.
    first->destroy();
    EXPECT_EQ(first->getNpcArr(), nullptr);
    EXPECT_EQ(first->getRoleWalker(), nullptr);
    first->release();
    frames(3);
}

// The role's own map does not count here: the detail decides the map, the tile and the name, and
// its monster bytes stand in for the server's NPC list.
TEST_F(SceneLoaderTest, AMagicCopyTakesItsMapAndTileFromTheDetailAndLoadsItsMonsters) {
    qorSendGoInCopyDetail* detail = qorSendGoInCopyDetail::create();
    detail->setMapId(kMapB);
    // Tiles are 64 pixels wide and high, so tile (3, 2) becomes pixel (192, 128), which the role's
    // position and the scene's default position are checked against below.
    detail->setDefTilex(3);
    detail->setDefTiley(2);
    detail->setCopyName(u8"\u5e7b\u5883");
    // The list opens with one signed byte for the number of monsters, here 2, followed by the rows
    // of each.
    detail->setMonsterBytes(records::write(records::Rows{i8(2)} + copyMonsterRows(901, 2, 3) +
                                           copyMonsterRows(902, 4, 4)));
    qorSharedData::sharedData()->setCopyDetail(detail);
    SceneLoader* copy = enter();
    ASSERT_NE(copy, nullptr);
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // A magic copy is type 1, and the same number has to show in the scene, the role's scene type
    // and the shared data.
    EXPECT_EQ(copy->getCopyType(), 1);
    EXPECT_EQ(TOVRA::Role::getRoleCurSceneType(), 1);
    EXPECT_EQ(role->getMapId(), kMapB);
    EXPECT_EQ(role->getPixelX(), 192);
    EXPECT_EQ(role->getPixelY(), 128);
    EXPECT_TRUE(qorSharedData::sharedData()->getIsLoadedCopy());
    EXPECT_EQ(qorSharedData::sharedData()->m_nCopyType, 1);
    ASSERT_EQ(copy->getNpcArr()->count(), 2u);
    EXPECT_NE(copy->getNpc(901), nullptr);
    // The monsters are not just listed but already placed in the map layer when play begins.
    EXPECT_EQ(copy->getNpc(902)->getParent(), copy->getMapLayer());
    EXPECT_EQ(copy->getMapName(), u8"\u5e7b\u5883");
    EXPECT_EQ(copy->getDefaultPosition(), engine::Point(192, 128));
}

// A copy's name is the server's: the scene keeps it cut to a name's bytes, so
// the name banner and the chat's area channel lay out no more than that.
TEST_F(SceneLoaderTest, AHostileCopyNameIsCutToANamesBytes) {
    // Each text enters a scene of its own, so the name checked is the one set in that round. The
    // trace names the text that failed.
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        qorSendGoInCopyDetail* detail = qorSendGoInCopyDetail::create();
        detail->setMapId(kMapB);
        detail->setDefTilex(3);
        detail->setDefTiley(2);
        detail->setCopyName(hostile.text);
        // A count of 0: the copy has no monsters, and the name is the only thing that varies.
        detail->setMonsterBytes(records::write(records::Rows{i8(0)}));
        qorSharedData::sharedData()->setCopyDetail(detail);
        SceneLoader* copy = enter();
        ASSERT_NE(copy, nullptr);
        // Compared with cutName itself, so the scene must cut just as the rest of the screens do.
        // The limit is in bytes and not in characters, which matters for names in multi-byte
        // letters.
        EXPECT_EQ(copy->getMapName(), qorServerText::cutName(hostile.text));
        EXPECT_LE(copy->getMapName().size(), qorServerText::kMaxNameBytes);
    }
}

TEST_F(SceneLoaderTest, CopyMonsterListsAreReadOnlyAsFarAsTheyGo) {
    // This scene is never pushed, so there is neither a map nor a role's entry involved: the
    // records are read and listed, and nothing is placed.
    SceneLoader* loose = SceneLoader::create();
    ASSERT_NE(loose, nullptr);
    // A row is a list, the bytes cut off its end and the number of monsters expected. The count is
    // signed, so -3 reads nothing. A count of 5 with one record behind it yields 1, and two
    // records with the last 3 bytes missing also yield 1.
    const struct {
        const char* what;
        records::Rows rows;
        int cut;  // bytes taken off the end
        unsigned int loaded;
    } cases[] = {
        {"count 0", records::Rows{i8(0)} + copyMonsterRows(1, 1, 1), 0, 0},
        {"negative count", records::Rows{i8(-3)} + copyMonsterRows(1, 1, 1), 0, 0},
        {"count past the records", records::Rows{i8(5)} + copyMonsterRows(1, 1, 1), 0, 1},
        {"a cut last record", records::Rows{i8(2)} + copyMonsterRows(1, 1, 1) + copyMonsterRows(2, 2, 2), 3, 1},
        {"two whole", records::Rows{i8(2)} + copyMonsterRows(1, 1, 1) + copyMonsterRows(2, 2, 2), 0, 2},
    };
    for (const auto& c : cases) {
        // The array is emptied in each round, since loading adds to it and the counts would
        // otherwise run on from the case before.
        loose->getNpcArr()->removeAllObjects();
        const DynArray<signed char> whole = records::write(c.rows);
        DynArray<signed char> bytes(whole.getPtr(), whole.length() - c.cut);
        loose->loadCopyNpc(bytes);
        EXPECT_EQ(loose->getNpcArr()->count(), c.loaded) << c.what;
    }
    // An empty array does not even hold the count byte. The call has to return without reading
    // one.
    loose->loadCopyNpc(DynArray<signed char>());
    // Single records: a cut one is dropped.
    loose->getNpcArr()->removeAllObjects();
    EXPECT_NE(loose->loadMapNpc(NpcRecord().bytes()), nullptr);
    const DynArray<signed char> npc = NpcRecord().bytes();
    // Two bytes short is enough to drop the record: the result is null and the array keeps only
    // the whole one loaded before it.
    EXPECT_EQ(loose->loadMapNpc(DynArray<signed char>(npc.getPtr(), npc.length() - 2)), nullptr);
    EXPECT_EQ(loose->getNpcArr()->count(), 1u);
    const DynArray<signed char> door = doorBytes(41, 2, 3);
    // The same rule for doors: 3 bytes short gives null, and the count of 1 below is the whole
    // door alone.
    EXPECT_EQ(loose->loadMapDoor(DynArray<signed char>(door.getPtr(), door.length() - 3)), nullptr);
    ASSERT_NE(loose->loadMapDoor(door), nullptr);
    EXPECT_EQ(loose->getDoorArr()->count(), 1u);
    loose->destroy();
    // After destroy() the scene has no array to put an NPC in, so even a whole record gives null.
    EXPECT_EQ(loose->loadMapNpc(NpcRecord().bytes()), nullptr);
}

TEST_F(SceneLoaderTest, TheNpcRefreshSendsThePlayerListUnlessInACopy) {
    // Copy kind 1 is the only one that leaves the player list out. Kind 2 asks for it just as kind
    // 0 does, so a test for "not zero" would be wrong here.
    const struct {
        int copyKind;
        bool players;
    } cases[] = {{1, false}, {0, true}, {2, true}};
    SceneLoader* playing = enter();
    ASSERT_NE(playing, nullptr);
    for (const auto& c : cases) {
        m_tServer.setKeepRecords(true);
        qorSharedData::sharedData()->m_nCopyType = c.copyKind;
        // The flag is a request for one refresh. A single frame must act on it and clear it, or
        // the lists would be asked for again in every frame.
        qorSharedData::sharedData()->setIsNeedReflashNpc(true);
        frames(1);
        EXPECT_FALSE(qorSharedData::sharedData()->getIsNeedReflashNpc());
        std::optional<peer::GameTestMessage> list = sent(21, 91);
        ASSERT_TRUE(list.has_value()) << c.copyKind;
        ASSERT_NE(list->as<PLAYER_GetMapNpcList>(), nullptr);
        EXPECT_EQ(list->as<PLAYER_GetMapNpcList>()->getMapId(), kMapA);
        if (c.players) {
            EXPECT_TRUE(sent(21, 47).has_value()) << c.copyKind;
        } else {
            EXPECT_TRUE(nothingSent(21, 47)) << c.copyKind;
        }
    }
    // The shared data outlives the scene, and the last row leaves it at 2.
    qorSharedData::sharedData()->m_nCopyType = 0;
}

// Covers records that come in while the map is still loading. They are listed at once but have no
// layer to stand in, and the scene has to place them when the layer is made.
TEST_F(SceneLoaderTest, ObjectsGivenBeforeTheMapArePlacedWhenTheLayerAppears) {
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    SceneLoader* loading = scene();
    ASSERT_NE(loading, nullptr);
    NpcRecord smith;
    Npc* npc = loading->loadMapNpc(smith.bytes());
    ASSERT_NE(npc, nullptr);
    StageDoor* door = loading->loadMapDoor(doorBytes(41, 8, 4));
    ASSERT_NE(door, nullptr);
    // The player gets only pixel coordinates and an id, and goes straight into the array without
    // passing through a loading method.
    TOVRA::qorNetPlayer* player = TOVRA::qorNetPlayer::create();
    player->setPixelX(500);
    player->setPixelY(300);
    player->setID(3001);
    loading->getNetPlayerArr()->addObject(player);
    frames(2);
    // Two frames of the cycle have run without a map layer, and the NPC waits without a parent.
    EXPECT_EQ(npc->getParent(), nullptr);
    ASSERT_TRUE(framesUntil([&] { return loading->getMapLayer() != nullptr; }, 15000));
    EXPECT_EQ(npc->getParent(), loading->getMapLayer());
    EXPECT_EQ(door->getParent(), loading->getMapLayer());
    EXPECT_EQ(player->getParent(), loading->getMapLayer());
    // The place in the layer is worked out from the map pixels by the layer's own conversion,
    // which could not be done before it existed.
    EXPECT_EQ(npc->getPosition(), loading->getMapLayer()->msConvertToCCS(npc->getPixelX(), npc->getPixelY()));
    // The same array and not a copy, so later changes to the scene's NPCs are seen through the
    // shared data too.
    EXPECT_EQ(qorSharedData::sharedData()->getSceneNpcArr(), loading->getNpcArr());
    EXPECT_EQ(loading->getNetPlayerByID(3001), player);
    EXPECT_EQ(loading->getDoor(41), door);
    // The banner shows the map's name in the middle of the window.
    bool banner = false;
    for (engine::Node* child : loading->getChildren()) banner = banner || dynamic_cast<qorSpriteSplitRows*>(child);
    EXPECT_TRUE(banner);
    // A player already on the map is moved to its new place.
    player->setPixelX(520);
    frames(1);
    EXPECT_EQ(player->getPosition(), loading->getMapLayer()->msConvertToCCS(520, 300));
}

// Tests picking, reach and look-ups on a scene that is never pushed. With no map layer and no
// frames run by the fixture, objects stay exactly where a test puts them.
class SceneLoaderHitTest : public SceneLoaderFixture {
  protected:
    void SetUp() override {
        SceneLoaderFixture::SetUp();
        m_pScene = SceneLoader::create();
        // Holds the scene for the length of the test, as no manager owns it. The release in
        // TearDown is the other half.
        m_pScene->retain();
    }
    void TearDown() override {
        m_pScene->destroy();  // a scene off the stage cancels its map download itself
        m_pScene->release();
        SceneLoaderFixture::TearDown();
    }
    // An NPC with the packaged figure at a layer point.
    Npc* npcAt(int id, float x, float y) {
        // The figure must be created for the NPC to have an outline, and its path has to be set
        // before that. NPCs join the end of the array, so the order of the calls is the order in
        // which touches consider them.
        Npc* npc = Npc::create();
        npc->setID(id);
        npc->setIwcoFullPath("animate/sword/sword.ani");
        npc->createAnimatePlayer();
        npc->setPosition(x, y);
        m_pScene->getNpcArr()->addObject(npc);
        return npc;
    }
    SceneLoader* m_pScene = nullptr;
};

TEST_F(SceneLoaderHitTest, TouchesPickTheEarlierNpcAndSkipTheUnpickable) {
    Npc* first = npcAt(1, 100, 100);
    Npc* second = npcAt(2, 104, 100);
    // The outline is relative to the NPC's foot, so the position is added to it to get a point in
    // the layer.
    const engine::Rect outline = first->getOutRect();
    ASSERT_GT(outline.size.width, 8);
    // The feet are at x 100 and 104, and the point is measured from 102, which puts it 2 away from
    // the middle of either figure. An outline wider than 8 reaches more than 4 to each side, so
    // both figures cover the point.
    const engine::Point overlap(102 + outline.origin.x + outline.size.width / 2,
                                100 + outline.origin.y + outline.size.height / 2);
    EXPECT_EQ(m_pScene->findTouchNpc(overlap), first);

    // Three states that take an NPC out of picking but not out of the array. The lambdas capture
    // nothing, which is what lets them be stored as plain function pointers.
    const struct {
        const char* what;
        void (*spoil)(Npc*);
    } cases[] = {
        {"dead", [](Npc* n) { n->setIsDie(true); }},
        {"invisible", [](Npc* n) { n->setVisible(false); }},
        {"scenery", [](Npc* n) { n->m_cKindFlags = TOVRA::BaseUnit::kKindScenery; }},
    };
    for (const auto& c : cases) {
        // Placed far from the first two, so a hit at (400, 400) could only be this one.
        Npc* spoilt = npcAt(10, 400, 400);
        c.spoil(spoilt);
        EXPECT_EQ(m_pScene->findTouchNpc(engine::Point(400, 400)), nullptr) << c.what;
        EXPECT_EQ(m_pScene->getNpc(10), spoilt) << c.what;
        int index = -1;
        EXPECT_EQ(m_pScene->findNpcByID(10, &index), spoilt) << c.what;
        // The two NPCs made first hold places 0 and 1. Removing this one at the end of the round
        // makes the next one number 2 again and frees the id 10.
        EXPECT_EQ(index, 2) << c.what;
        m_pScene->removeNpc(10);
        EXPECT_EQ(m_pScene->getNpc(10), nullptr) << c.what;
    }
    first->setIsDie(true);
    // The point is unchanged. With the earlier NPC dead, the search must go on to the later one
    // and not stop at the first figure it meets.
    EXPECT_EQ(m_pScene->findTouchNpc(overlap), second);
    // A figure without an outline is still hit in the 4 x 4 box on its foot.
    Npc* bare = Npc::create();
    bare->setID(3);
    bare->setPosition(700, 50);
    m_pScene->getNpcArr()->addObject(bare);
    // The box reaches 2 to each side of (700, 50). The point (701.5, 48.5) is 1.5 away on both
    // axes and inside; (703, 50) is 3 away and outside.
    EXPECT_EQ(m_pScene->findTouchNpc(engine::Point(701.5f, 48.5f)), bare);
    EXPECT_EQ(m_pScene->findTouchNpc(engine::Point(703, 50)), nullptr);
}

TEST_F(SceneLoaderHitTest, EnemiesAndTheNearestOneThatAttacksByItself) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // With the role at the origin and the NPCs all on its line, an NPC's x is its distance: 10,
    // 50, 100 and 300.
    role->setPosition(0, 0);
    Npc* friendly = npcAt(1, 10, 0);
    Npc* far = npcAt(2, 300, 0);
    Npc* near = npcAt(3, 100, 0);
    Npc* passive = npcAt(4, 50, 0);
    // These three become enemies by flag bit 0 and camp 1. The friendly one, nearest of all, is
    // left as it was created and must not enter the list.
    for (Npc* enemy : {far, near, passive}) {
        enemy->m_nFlags |= 1;
        enemy->m_cCamp = 1;
    }
    far->setIsCanAutoAttack(true);
    near->setIsCanAutoAttack(true);
    // The passive enemy at 50 is the nearest in the list, but it does not attack by itself, so the
    // search has to settle on the one at 100.
    passive->setIsCanAutoAttack(false);
    far->m_strName = "Wolf";
    near->m_strName = "Bear";
    engine::Array* enemies = m_pScene->getEnemyArr();
    ASSERT_EQ(enemies->count(), 3u);
    EXPECT_FALSE(enemies->containsObject(friendly));
    EXPECT_EQ(SceneLoader::findNearestNpc(enemies, ""), near);
    // A name narrows the search before distance counts: the wolf at 300 is chosen although the
    // bear is nearer.
    EXPECT_EQ(SceneLoader::findNearestNpc(enemies, "Wolf"), far);
    // Hidden enemies are passed over as well, which leaves the one at 300.
    near->setVisible(false);
    EXPECT_EQ(SceneLoader::findNearestNpc(enemies, ""), far);
    EXPECT_EQ(SceneLoader::findNearestNpc(nullptr, ""), nullptr);
    // An id that no NPC has gives a rectangle of no width, so a caller can use the result without
    // a null check.
    EXPECT_EQ(m_pScene->getNpcRect(99).size.width, 0);
}

// Two doors share the id 41, and the hidden one comes first in the array. The look-up must go on
// past it; stopping at the first equal id would find no door.
TEST_F(SceneLoaderHitTest, DoorsByIdAreOnlyTheVisibleOnes) {
    StageDoor* hidden = StageDoor::create();
    hidden->m_nId = 41;
    hidden->setVisible(false);
    StageDoor* shown = StageDoor::create();
    shown->m_nId = 41;
    m_pScene->getDoorArr()->addObject(hidden);
    EXPECT_EQ(m_pScene->getDoor(41), nullptr);
    m_pScene->getDoorArr()->addObject(shown);
    EXPECT_EQ(m_pScene->getDoor(41), shown);
    EXPECT_EQ(m_pScene->findTouchDoor(41), shown);
    EXPECT_EQ(m_pScene->getDoor(42), nullptr);
}

// The look-up has to agree with the array whoever changes it. Nothing tells the scene of a change,
// so anything it remembers from an earlier look-up must be checked against the array before use.
TEST_F(SceneLoaderHitTest, PlayersByIdFollowEveryChangeOfTheirArray) {
    engine::Array* players = m_pScene->getNetPlayerArr();
    auto make = [](int id) {
        TOVRA::qorNetPlayer* player = TOVRA::qorNetPlayer::create();
        player->setID(id);
        return player;
    };
    std::vector<TOVRA::qorNetPlayer*> made;
    // Ids 3000 to 3005 go to places 0 to 5, so made[n] has the id 3000 + n until a change below
    // alters it.
    for (int id = 3000; id < 3006; ++id) {
        made.push_back(make(id));
        players->addObject(made.back());
    }
    for (TOVRA::qorNetPlayer* player : made) EXPECT_EQ(m_pScene->getNetPlayerByID(player->getID()), player);
    EXPECT_EQ(m_pScene->getNetPlayerByID(4000), nullptr);
    // Each change is made on the array itself, after a lookup that read it as it was.
    struct Change {
        const char* what;
        // Applies the change, or does nothing where the row only checks another result of the
        // change before it.
        std::function<void()> make;
        int id;
        // A function and not a plain pointer, so the expected player is read when the row is
        // checked, after its change.
        std::function<TOVRA::qorNetPlayer*()> expected;
    };
    TOVRA::qorNetPlayer* newcomer = make(3100);
    TOVRA::qorNetPlayer* replacement = make(3200);
    // Has the same id as made[4]. Put in front of it later, it must win, since the first match in
    // the array counts.
    TOVRA::qorNetPlayer* twin = make(3004);
    // The rows build on one another and cannot be reordered. Once made[1] has left, place 1
    // belongs to id 3002, so that is the player the replacement pushes out, and the row after it
    // expects 3002 to be gone.
    const std::vector<Change> changes = {
        {"one in the middle leaves", [&] { players->removeObject(made[1]); }, 3001, [] { return nullptr; }},
        {"the ones after it moved up", [] {}, 3004, [&] { return made[4]; }},
        {"one comes at the end", [&] { players->addObject(newcomer); }, 3100, [&] { return newcomer; }},
        {"one replaces another in place", [&] { players->replaceObjectAtIndex(1, replacement); }, 3200,
         [&] { return replacement; }},
        {"the replaced one is gone", [] {}, 3002, [] { return nullptr; }},
        {"an id changes", [&] { made[3]->setID(3300); }, 3300, [&] { return made[3]; }},
        {"the old id is free", [] {}, 3003, [] { return nullptr; }},
        {"a second of an id comes first", [&] { players->insertObject(twin, 0); }, 3004,
         [&] { return twin; }},
    };
    for (const Change& change : changes) {
        // The result is not needed. The call makes the scene read the array in its present form,
        // so that anything it keeps is out of date once the change is made.
        m_pScene->getNetPlayerByID(3005);
        change.make();
        EXPECT_EQ(m_pScene->getNetPlayerByID(change.id), change.expected()) << change.what;
        // Player 3005 is never changed itself but is moved about: from place 5 to 4 when one
        // leaves, and back to 5 when the twin is put in front.
        EXPECT_EQ(m_pScene->getNetPlayerByID(3005), made[5]) << change.what;
    }
}

TEST_F(SceneLoaderHitTest, TheReachBoundsAreHalfOpen) {
    Npc* npc = npcAt(1, 300, 200);
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const engine::Rect outline = npc->getOutRect();
    // The reach is taken from the NPC's outline in layer coordinates: sideways from its left to
    // its right edge, and up and down from its bottom edge.
    const float left = 300 + outline.origin.x;
    const float right = left + outline.size.width;
    const float bottom = 200 + outline.origin.y;
    const float half = role->getOutRect().size.width / 2;
    // With a role of no width, the rows that widen the reach by half of it would prove nothing.
    ASSERT_GT(half, 0);
    // Rows stand in pairs, on a bound and half a pixel beside it. The left and lower bounds belong
    // to the reach, the right and upper ones do not. With a bottom of 200, y may run from 136 up
    // to but not including 264.
    const struct {
        float x, y;
        bool in;
    } cases[] = {
        {left - half, bottom, true},          {left - half - 0.5f, bottom, false},
        {right + half - 0.5f, bottom, true},  {right + half, bottom, false},
        {left, bottom - 64, true},            {left, bottom - 64.5f, false},
        {left, bottom + 63.5f, true},         {left, bottom + 64, false},
    };
    for (const auto& c : cases) {
        role->setPosition(c.x, c.y);
        EXPECT_EQ(m_pScene->qorIsInTouchNpcRange(npc), c.in) << c.x << "," << c.y;
    }
    EXPECT_FALSE(m_pScene->qorIsInTouchNpcRange(nullptr));
}

TEST_F(SceneLoaderHitTest, BubbleVisibilityChangesOnlyOnAChange) {
    Npc* early = npcAt(1, 100, 100);
    qorBriefDes* bubble = qorBriefDes::create("hi");
    ASSERT_NE(bubble, nullptr);
    // The talk tag marks the child as the NPC's bubble, so it is put on before the scene is told
    // to hide the bubbles.
    early->addChild(bubble, 0, TOVRA::BaseUnit::kTagNpcTalk);
    m_pScene->setIsNpcBriefVisable(false);
    EXPECT_FALSE(bubble->isVisible());
    // The same value again leaves a bubble that was shown since alone.
    bubble->setVisible(true);
    m_pScene->setIsNpcBriefVisable(false);
    EXPECT_TRUE(bubble->isVisible());
    // This time the value does change, and the bubble is to be seen.
    m_pScene->setIsNpcBriefVisable(true);
    EXPECT_TRUE(bubble->isVisible());
    m_pScene->clearNpcTaskState();
    // Cleared means 255, which a signed char holds as -1, hence the cast on the expected side.
    EXPECT_EQ(early->getTaskState(), static_cast<signed char>(255));
}

TEST_F(SceneLoaderTest, FinishAndAcceptBannersPlayInConsecutiveFrames) {
    SceneLoader* playing = enter();
    ASSERT_NE(playing, nullptr);
    qorSharedData* shared = qorSharedData::sharedData();
    // Both flags are raised before the same frame. The cycle may serve only one of them per run,
    // the finished task first, and clears just the flag it has served; the other has to survive
    // until the next frame.
    shared->setHaveTaskFinish(true);
    shared->setHaveReceiveTask(true);
    frames(1);
    std::vector<std::string> banners = bannersOn(root());
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(endsWith(banners[0], "animate/rwwc/rwwc.ani"));
    EXPECT_FALSE(shared->getHaveTaskFinish());
    EXPECT_TRUE(shared->getHaveReceiveTask());
    frames(1);
    banners = bannersOn(root());
    ASSERT_EQ(banners.size(), 2u);
    // The banners stay on the root while they play, so the second joins the first and stands after
    // it.
    EXPECT_TRUE(endsWith(banners[1], "animate/jsrw/jsrw.ani"));
    EXPECT_FALSE(shared->getHaveReceiveTask());
    frames(1);
    // With both flags cleared a third frame adds nothing: each flag gives one banner.
    EXPECT_EQ(bannersOn(root()).size(), 2u);
}

// The task dialogs the scene holds.
std::vector<qorNpcTaskDialog*> dialogsOf(SceneLoader* scene) {
    // Dialogs are children of the scene, unlike the banners, which hang on the root.
    std::vector<qorNpcTaskDialog*> dialogs;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* dialog = dynamic_cast<qorNpcTaskDialog*>(child)) dialogs.push_back(dialog);
    }
    return dialogs;
}

TEST_F(SceneLoaderTest, FinishedThenAcceptedTasksOpenTheirDialogsOneAtATime) {
    SceneLoader* playing = enter();
    ASSERT_NE(playing, nullptr);
    qorSharedData* shared = qorSharedData::sharedData();
    // Both tasks wait from the start, and the finished one goes first. Its pointer is cleared as
    // its dialog opens, while the accepted task is kept for later.
    shared->setFinishTask(TOVRA::Task::create());
    shared->setNewAcceptTask(TOVRA::Task::create());
    frames(1);
    ASSERT_EQ(dialogsOf(playing).size(), 1u);
    EXPECT_EQ(shared->getFinishTask(), nullptr);
    EXPECT_NE(shared->getNewAcceptTask(), nullptr);
    // While the dialog shows, the bubbles are hidden and nothing else opens.
    frames(2);
    EXPECT_TRUE(qorNpcTaskDialog::getIsShowing());
    EXPECT_FALSE(playing->getIsNpcBriefVisable());
    EXPECT_EQ(dialogsOf(playing).size(), 1u);
    // Removing the dialog is what closes it here. The next frame finds none showing, turns the
    // bubbles back on and, in the same run, opens the dialog for the accepted task.
    dialogsOf(playing)[0]->removeFromParent();
    frames(1);
    EXPECT_TRUE(playing->getIsNpcBriefVisable());
    EXPECT_EQ(dialogsOf(playing).size(), 1u);
    EXPECT_EQ(shared->getNewAcceptTask(), nullptr);
    // Whether a dialog shows is known to the class and not to one scene, so the last one is closed
    // before the test ends.
    dialogsOf(playing)[0]->removeFromParent();
    frames(1);
}

TEST_F(SceneLoaderTest, EachHelpValueOpensItsScreenOnce) {
    // The mercenary screen stays open for a role with a mercenary.
    manager()->getLayerInfo("xpYongBing")->setCreateLayerFunc(&qorCreateLayer<xpYongBing>);
    // The list belongs to the shared role, so the mercenary added here is taken out again at the
    // end of the test.
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->id = 77;
    TOVRA::Role::shareRole()->getMercenaryList()->addObject(mercenary);
    SceneLoader* playing = enter();
    ASSERT_NE(playing, nullptr);
    // Each value and the layer it opens. The layers are checked by their registered names.
    const struct {
        int value;
        const char* name;
    } cases[] = {{1, "xpBeiBao"}, {2, "xpSkillLayer"}, {3, "xpZhuangBei"}, {4, "xpYongBing"}, {5, "KStanceLayer"}};
    for (const auto& c : cases) {
        qorSharedData::sharedData()->setScenePopType(c.value);
        // Three frames and still one instance: the value goes back to 0 as the screen opens, so
        // later runs of the cycle do not open it again.
        frames(3);
        EXPECT_EQ(qorSharedData::sharedData()->getScenePopType(), 0) << c.value;
        EXPECT_EQ(manager()->getLayerInstanceCount(c.name), 1u) << c.value;
        // The mercenary screen is to open on its second tab. Both the tab control and the screen's
        // own record of the tab must say so, as one could change without the other.
        if (c.value == 4) {
            auto* mercenaries = dynamic_cast<xpYongBing*>(manager()->getLayer(c.name));
            ASSERT_NE(mercenaries, nullptr);
            EXPECT_EQ(mercenaries->getTabControl()->getSelectedItem(),
                      mercenaries->getTabControl()->getChildren()[1]);
            EXPECT_EQ(mercenaries->getCurTab(), xpYongBing::kStarTab);
        }
        // Closed before the next value is set, with frames for the layer to go, so that no round
        // counts a screen of the one before.
        manager()->popLayerAtOnce(c.name, false);
        frames(2);
        EXPECT_EQ(manager()->getLayerInstanceCount(c.name), 0u) << c.value;
    }
    // A value with no screen of its own is cleared like the others, or the cycle would meet it
    // again in every frame.
    qorSharedData::sharedData()->setScenePopType(9);
    frames(1);
    EXPECT_EQ(qorSharedData::sharedData()->getScenePopType(), 0);
    TOVRA::Role::shareRole()->getMercenaryList()->removeObject(mercenary);
}

TEST_F(SceneLoaderTest, TheMapsMusicPlaysOnlyOnceKnownAndOnlyWhileVisible) {
    SceneLoader* playing = enter();
    ASSERT_NE(playing, nullptr);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // The scene is in play, but the map's sound is not known yet, so asking for the music is
    // refused.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(playing->playBackGroundMusic());
    playing->setIsMapSoundReady(true);
    // A request for one replay: the cycle clears it and starts the music, which is possible now
    // that the sound is marked as known.
    qorSharedData::sharedData()->setIsReplayBackgroundMusic(true);
    frames(1);
    EXPECT_FALSE(qorSharedData::sharedData()->getIsReplayBackgroundMusic());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(endsWith(audio->currentMusic(), "sound/music2.mp3"));
    EXPECT_TRUE(audio->isMusicLooping());
    // Hiding the scene stops the music and showing it starts it again, without the replay flag
    // being raised.
    playing->setVisible(false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    playing->setVisible(true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // A named file that is not there plays nothing.
    playing->setBackGroundMusicPath("sound/none.mp3");
    // Setting the path does not touch what is playing. Hiding and showing the scene makes it start
    // the music afresh, now with the new path.
    playing->setVisible(false);
    playing->setVisible(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(SceneLoader::isMp3Effect(""));
}

TEST_F(SceneLoaderTest, ACopyPlaysTheCopyMusicOnceInPlay) {
    // A common copy is type 2. Like a magic copy it brings its own map, tile and monsters.
    qorSendGoInCommonCopy* copy = qorSendGoInCommonCopy::create();
    copy->setMapId(kMapB);
    copy->setDefTilex(2);
    copy->setDefTiley(2);
    copy->setMonsterBytes(records::write(records::Rows{i8(1)} + copyMonsterRows(905, 5, 5)));
    qorSharedData::sharedData()->setCommonCopy(copy);
    SceneLoader* playing = enter();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->getCopyType(), 2);
    EXPECT_NE(playing->getNpc(905), nullptr);
    EXPECT_EQ(playing->getMapName(), "");  // the common copy carries no name
    // One frame in play is enough: the scene marks the sound as ready by itself, without a sound
    // message from the server, and plays the copy's music in place of the map's.
    frames(1);
    EXPECT_TRUE(playing->getIsMapSoundReady());
    EXPECT_TRUE(endsWith(engine::AudioEngine::getInstance()->currentMusic(), "sound/music5.mp3"));
}

TEST_F(SceneLoaderTest, TheBackKeyExitsOnlyInPlay) {
    engine::channel::Framework& channel = engine::channel::Framework::getInstance();
    // The exit call reaches the log only if the channel offers a function of that name, so it is
    // configured and its plugins loaded before the key is pressed.
    engine::channel::Config config;
    config.userFunctions = {"exit"};
    channel.configure(config);
    channel.loadPlugins();
    auto exits = [&] {
        // Kept in a local so that begin and end belong to one and the same list for the count.
        const std::vector<std::string> calls = channel.callLog();
        return std::count(calls.begin(), calls.end(), std::string("user.callFunction(exit)"));
    };
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    SceneLoader* loading = scene();
    ASSERT_NE(loading, nullptr);
    // State 0: the scene is still loading, and the key must do nothing.
    loading->keyBackClicked();
    EXPECT_EQ(exits(), 0);
    ASSERT_TRUE(untilState(3));
    loading->keyBackClicked();
    EXPECT_EQ(exits(), 1);
    // State 1 stands for a scene that is not in play; going back to the scene has to return it to
    // state 3.
    loading->setGameState(1);
    SceneLoader::backtoScene(false);
    EXPECT_EQ(loading->getGameState(), 3);
    // The channel is shared by the whole process, so its configuration and log are cleared for the
    // tests after this one.
    channel.reset();
}

TEST_F(SceneLoaderTest, PictureOfAnEnteredMap) {
    SceneLoader* playing = enter();
    ASSERT_NE(playing, nullptr);
    // Three NPCs on different tiles. Their ids come from the column, 508, 512 and 506, so no
    // column may appear twice in this list.
    for (const auto& at : std::vector<std::pair<int, int>>{{8, 5}, {12, 7}, {6, 8}}) {
        NpcRecord record;
        record.id = 500 + at.first;
        record.tileX = at.first;
        record.tileY = at.second;
        ASSERT_NE(playing->loadMapNpc(record.bytes()), nullptr);
    }
    // The NPC figures arrive from the resource server.
    ASSERT_TRUE(framesUntil([&] {
        for (engine::Object* entry : *playing->getNpcArr()) {
            auto* npc = static_cast<Npc*>(entry);
            // A figure passes through two stages: no player at all, then a player whose animation
            // is not ready. The picture may be taken only when every NPC is past both.
            if (npc->getBodyPlayer() == nullptr || !npc->getBodyPlayer()->getAniReady()) return false;
        }
        return true;
    }, 15000));
    frames(150);  // the name banner slides away
    director()->setRenderingEnabled(true);
    // Drawing is switched on only for the last frames; the waiting above does not need it.
    engine::Renderer::instance().installIntoDirector();
    // The tutorial's first page would cover the middle of the picture.
    for (engine::Node* child : root()->getChildren()) {
        if (dynamic_cast<xpGuideFirstLayer*>(child) != nullptr) child->setVisible(false);
    }
    frames(6);  // the window's tiles are decoded four a frame
    // A queue that still held images would leave gaps in the picture.
    EXPECT_EQ(qorAsyncDecodePng::getDecodeQueueCount(), 0);
    snapshot("scene_loader_entered_map");
    // A tile shows beside the role, the role's figure in the middle of the window.
    const engine::Color4 ground = engine::Director::getInstance()->frame().readPixel(700, 250);
    // The pixel beside the role must be more green than red or blue, which an empty background of
    // equal parts would not satisfy.
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
    // The role's foot in window coordinates. The map layer follows the role, so it should lie at
    // the window's centre, to within one pixel.
    const engine::Point centre = TOVRA::Role::shareRole()->convertToWorldSpace(engine::Point(0, 0));
    EXPECT_NEAR(centre.x, 480, 1);
    EXPECT_NEAR(centre.y, 320, 1);
}

}  // namespace
}  // namespace scenetest
