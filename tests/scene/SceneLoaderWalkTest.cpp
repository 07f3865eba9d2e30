// Walking on the map scene: touches injected through the surface, the walk
// along the map's path, its targets and what reaches the loopback server.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OPERATION.h"
#include "engine/actions/Delay.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Surface.h"
#include "gameunit/qorAutoTransData.h"
#include "peer/game/GameTestRecords.h"
#include "qor/speAction/qorActionList.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAStar.h"
#include "qor/sptMap/qorLineMove.h"
#include "scene/SceneLoaderFixture.h"
#include "scene/qorAppSceneLayer.h"
#include "ui/guide/xpGuideFirstLayer.h"
#include "ui/task/qorNpcTaskDialog.h"

namespace scenetest {
namespace {

using TOVRA::Npc;
using TOVRA::SceneLoader;
using TOVRA::StageDoor;

// Drives a live scene from the outside: a test injects touches at the surface, runs frames until
// the role's walker finishes, then looks at the touch mode, the current target and the records the
// loopback server received. The tests share one order of work: SetUp enters the scene and clears
// the screens over it, placeObjects adds targets where a test needs them, and only then is a touch
// pressed. The touch and walk checks start from a standing role.
class SceneLoaderWalkTest : public SceneLoaderFixture {
  protected:
    void SetUp() override {
        SceneLoaderFixture::SetUp();
        // Puts an empty file at the path footstepsLoop searches for, before the scene is entered.
        m_tPackage.write("sound/yinxiao2.mp3", "");
        m_pScene = enter();
        // A fatal failure in SetUp keeps the test body from running, so the tests use m_pScene
        // without checking it again.
        ASSERT_NE(m_pScene, nullptr);
        // The heads-up layer's buttons and the guide's first page take the
        // touches that land on them.
        manager()->setLayerVisable("CQMainSceneLayer", false);
        // Taken as a copy, because removeFromParent changes the parent's own child list while this
        // loop is running.
        const std::vector<engine::Node*> shown = manager()->getSharedLayer()->getChildren();
        for (engine::Node* child : shown) {
            if (dynamic_cast<xpGuideFirstLayer*>(child) != nullptr) child->removeFromParent();
        }
        // The guide manager keeps a flag of its own for the first page, so it is cleared here in
        // addition to taking the node away.
        xpGuideManagement::sharedXpGuideManagement()->setFirstLayerExist(false);
    }
    // Puts a friend (id 77, tile 13, 6), an enemy (id 78, tile 11, 4) and a
    // door (id 41, tile 12, 7) on the map through the server's refresh, right
    // of the role where no other screen lies over the map.
    void placeObjects() {
        // Only the tile is set here. The record keeps its default id, which the lookups of 77
        // depend on.
        NpcRecord friendly;
        friendly.tileX = 13;
        friendly.tileY = 6;
        NpcRecord enemy;
        enemy.id = 78;
        enemy.tileX = 11;
        enemy.tileY = 4;
        OPERATION_RefreshNpc refresh;
        DynArray<DynArray<signed char>> npcs(2);
        npcs[0] = friendly.bytes();
        npcs[1] = enemy.bytes();
        DynArray<DynArray<signed char>> doors(1);
        doors[0] = doorBytes(41, 12, 7);
        refresh.setNpcBytes(npcs);
        refresh.setDoorBytes(doors);
        // The refresh goes in as a server record, and two frames run before the new objects are
        // looked up.
        deliver(refresh);
        frames(2);
        Npc* hostile = m_pScene->getNpc(78);
        // The fatal assertions in this helper are the reason it returns void; googletest does not
        // allow them in a function that returns a value.
        ASSERT_NE(hostile, nullptr);
        // Figures with outlines, as a downloaded figure has.
        for (Npc* npc : {m_pScene->getNpc(77), hostile}) {
            // The path has to be set before the player is created from it. npcPoint later aims at
            // the centre of the outline this figure has.
            npc->setIwcoFullPath("animate/sword/sword.ani");
            npc->createAnimatePlayer();
        }
        // Set on the object itself, not through the record. With the lowest flag bit and camp 1
        // the tests expect a touch to end in a 24/1 battle request, while the friend, left as it
        // arrived, gets the 20/65 talk request.
        hostile->m_nFlags |= 1;
        hostile->m_cCamp = 1;
        ASSERT_NE(m_pScene->getNpc(77)->getParent(), nullptr);
    }
    // The surface point over a layer-space point of the map.
    static engine::Point onSurface(const engine::Point& layerPoint) {
        // World y grows upwards and surface y downwards, so y is taken from the window height: in
        // a window 640 high, world y 600 becomes surface y 40. The point is worked out anew on
        // every call, because the map layer may have moved since the last one.
        const engine::Point world = scene()->getMapLayer()->convertToWorldSpace(layerPoint);
        return engine::Point(world.x, engine::Director::getInstance()->getWinSize().height - world.y);
    }
    // press, moveTo and lift all pass touch id 1, so together they describe one finger. A press
    // should be matched by a lift before the next press.
    static void press(const engine::Point& layerPoint) {
        const engine::Point at = onSurface(layerPoint);
        engine::Surface::getInstance()->handleTouchesBegin(1, at.x, at.y);
    }
    static void moveTo(const engine::Point& layerPoint) {
        const engine::Point at = onSurface(layerPoint);
        engine::Surface::getInstance()->handleTouchesMove(1, at.x, at.y);
    }
    static void lift(const engine::Point& layerPoint) {
        const engine::Point at = onSurface(layerPoint);
        engine::Surface::getInstance()->handleTouchesEnd(1, at.x, at.y);
    }
    // The outline is relative to the figure's position, so its centre is added to that position.
    // An outline with origin (-20, 0) and size 40 x 80 gives a point 40 above the figure's own.
    static engine::Point npcPoint(Npc* npc) {
        const engine::Rect outline = npc->getOutRect();
        return npc->getPosition() + engine::Point(outline.origin.x + outline.size.width / 2,
                                                  outline.origin.y + outline.size.height / 2);
    }
    // Takes map pixels and returns a layer point, ready for press and lift. The map's y runs
    // opposite to the layer's, so map values must not be passed to press directly.
    engine::Point spot(float mapX, float mapY) const { return m_pScene->getMapLayer()->msConvertToCCS(mapX, mapY); }
    bool walking() const { return !m_pScene->getRoleWalker()->getIsFinish(); }
    // Both conditions count: an effect from this file that plays once is not the walking sound.
    // The path is searched for as a part, so a folder in front of it does not matter.
    static bool footstepsLoop() {
        for (const auto& live : engine::AudioEngine::getInstance()->liveEffects()) {
            if (live.second.path.find("sound/yinxiao2.mp3") != std::string::npos && live.second.loop) return true;
        }
        return false;
    }

    // The scene entered in SetUp. It is not updated when the director changes scenes, which the
    // last test uses to notice the change.
    SceneLoader* m_pScene = nullptr;
};

// Follows the touch mode through a whole walk: 2 while the finger is down, 3 once it is lifted and
// the role still walks, and 0 when the walk has ended. The looping sound must stop with the walk
// and its stored id go back to -1.
TEST_F(SceneLoaderWalkTest, ASpotTouchWalksThePathWithTheMarkAndTheFootstepsUntilItEnds) {
    const engine::Point target = spot(900, 420);
    press(target);
    EXPECT_EQ(m_pScene->getTouchMode(), 2);
    EXPECT_TRUE(walking());
    EXPECT_FALSE(m_pScene->getRoleWalker()->getPath().empty());
    EXPECT_TRUE(m_pScene->getTouchEffect()->isVisible());
    EXPECT_TRUE(footstepsLoop());
    lift(target);
    EXPECT_EQ(m_pScene->getTouchMode(), 3);
    // Read after the lift and before any frame has been run by the test, so the later comparison
    // shows that the frames moved the role.
    const engine::Point start = TOVRA::Role::shareRole()->getPosition();
    ASSERT_TRUE(framesUntil([&] { return m_pScene->getTouchMode() == 0; }, 10000));
    EXPECT_NE(TOVRA::Role::shareRole()->getPosition(), start);
    EXPECT_FALSE(walking());
    EXPECT_FALSE(footstepsLoop());
    EXPECT_EQ(m_pScene->getWalkingSoundId(), -1);
}

// The target is settled when the finger goes down. A figure under the press stays the target while
// it is held; a figure the finger only slides onto is treated as ground.
TEST_F(SceneLoaderWalkTest, HeldFingersKeepTheirTargetAndWalkToNewOnesAsSpots) {
    placeObjects();
    Npc* smith = m_pScene->getNpc(77);
    press(npcPoint(smith));
    EXPECT_EQ(m_pScene->getCurTouchNpc(), smith);
    // A copy, so that it still holds the first path if the walker replaces its own during the
    // frames below.
    const qorPath first = m_pScene->getRoleWalker()->getPath();
    frames(4);  // held past a re-aim on the target: no new path from the moved role
    const qorPath& now = m_pScene->getRoleWalker()->getPath();
    ASSERT_EQ(now.size(), first.size());
    ASSERT_FALSE(now.empty());
    // A path built again from the moved role would start at another point, so the same size and
    // the same first point show that the old one was kept.
    EXPECT_EQ(now.front().x, first.front().x);
    EXPECT_EQ(now.front().y, first.front().y);
    EXPECT_EQ(m_pScene->getCurTouchNpc(), smith);
    lift(npcPoint(smith));

    // Pressed beside the enemy and slid onto it: a spot, not a target.
    Npc* enemy = m_pScene->getNpc(78);
    press(spot(760, 300));
    moveTo(npcPoint(enemy));
    frames(6);
    EXPECT_EQ(m_pScene->getCurTouchNpc(), nullptr);
    EXPECT_TRUE(walking());
    lift(npcPoint(enemy));
    // 24/1 is the request that touching the enemy as a target would bring.
    EXPECT_TRUE(nothingSent(24, 1));
}

// Separates two outcomes: a claimed touch changes the mode without starting a walk, while a
// refused one leaves the mode as it was.
TEST_F(SceneLoaderWalkTest, TouchesRefusedOrIdleClaimed) {
    // While the action list runs the touch is claimed but starts nothing.
    m_pScene->getRoleActionList()->addSequenceNode(TOVRA::Role::shareRole(), engine::Delay::create(60));
    m_pScene->getRoleActionList()->startRun();
    ASSERT_TRUE(m_pScene->getRoleActionList()->isStartRun());
    press(spot(900, 420));
    EXPECT_EQ(m_pScene->getTouchMode(), 1);
    EXPECT_FALSE(walking());
    lift(spot(900, 420));
    EXPECT_EQ(m_pScene->getTouchMode(), 3) << "the touch was claimed";
    // The list must be idle again before the refusals, or it would be a second reason for the role
    // to stand still.
    m_pScene->getRoleActionList()->stopRun();
    frames(2);

    const struct {
        const char* what;
        std::function<void()> block, unblock;
    } refusals[] = {
        {"state 0", [&] { m_pScene->setGameState(0); }, [&] { m_pScene->setGameState(3); }},
        {"state 4", [&] { m_pScene->setGameState(4); }, [&] { m_pScene->setGameState(3); }},
        {"hidden before play", [&] { m_pScene->setVisible(false); }, [&] { m_pScene->setVisible(true); }},
        {"auto travel pending",
         [] { qorSharedData::sharedData()->setAutoTransData(qorAutoTransData::create()); },
         [] { qorSharedData::sharedData()->setAutoTransData(nullptr); }},
        {"plot", [] { qorPlotManager::setIsPlotShowing(true); }, [] { qorPlotManager::setIsPlotShowing(false); }},
    };
    // No frame runs between block and unblock. That matters for the auto travel row, as the scene
    // clears pending travel data while frames run. Each unblock restores the playing state, so the
    // rows do not affect each other.
    for (const auto& c : refusals) {
        // Compared with the mode just before the press, not with a fixed number, so the row does
        // not depend on what earlier touches left behind.
        const int mode = m_pScene->getTouchMode();
        c.block();
        press(spot(900, 420));
        EXPECT_EQ(m_pScene->getTouchMode(), mode) << c.what;
        EXPECT_FALSE(walking()) << c.what;
        lift(spot(900, 420));
        c.unblock();
    }
}

TEST_F(SceneLoaderWalkTest, AFriendIsTalkedToInReachAndItsAnswerOpensTheDialog) {
    placeObjects();
    OPERATION_TouchNpcResult answer;
    answer.setMapNpcId(77);
    // The reply is scripted before the touch, so it is ready whenever the walk ends and the 20/65
    // request arrives.
    m_tServer.script(20, 65, peer::GameTestReply::of(answer));
    Npc* smith = m_pScene->getNpc(77);
    press(npcPoint(smith));
    lift(npcPoint(smith));
    // The request is looked for after the walk, and the range check that follows confirms that the
    // role stopped within reach of the friend.
    ASSERT_TRUE(framesUntil([&] { return !walking(); }, 10000));
    const auto touched = sent(20, 65);
    ASSERT_TRUE(touched.has_value());
    EXPECT_TRUE(m_pScene->qorIsInTouchNpcRange(smith));
    EXPECT_EQ(m_pScene->getTouchMode(), 0);
    auto* decoded = touched->as<OPERATION_TouchNpc>();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->getNpcId(), 77);
    EXPECT_EQ(decoded->getType(), 0);
    EXPECT_EQ(decoded->getTypeParam(), 0);
    EXPECT_TRUE(framesUntil([] { return qorNpcTaskDialog::getIsShowing(); }));
}

// The 20/71 request must wait for the walker: none at the start of the walk, one after its end.
TEST_F(SceneLoaderWalkTest, ADoorIsPassedOnlyOnceTheWalkerHasFinished) {
    placeObjects();
    StageDoor* door = m_pScene->getDoor(41);
    ASSERT_NE(door, nullptr);
    // A released touch, then the walk to the door.
    press(spot(900, 420));
    lift(spot(900, 420));
    // Called directly instead of touching the door, so the test does not depend on where the
    // door's picture can be hit.
    m_pScene->moveToTouchDoor(door);
    EXPECT_EQ(m_pScene->getCurTouchDoor(), door);
    EXPECT_TRUE(nothingSent(20, 71));
    ASSERT_TRUE(framesUntil([&] { return !walking(); }, 10000));
    // One more frame gives the scene a pass in which it sees the finished walker and sends the
    // request.
    frames(1);
    const auto passed = sent(20, 71);
    ASSERT_TRUE(passed.has_value());
    auto* decoded = passed->as<OPERATION_TouchDoor>();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->getDoorId(), 41);
    EXPECT_EQ(decoded->getX(), 0);
    EXPECT_EQ(TOVRA::Role::shareRole()->getTouchDoorId(), 41);
}

TEST_F(SceneLoaderWalkTest, EnemiesAndCopyMonstersAskForTheirBattles) {
    placeObjects();
    // Calls the arrival step directly, without a walk, so only the choice of request is tested.
    m_pScene->onTouchNpc(m_pScene->getNpc(78));
    EXPECT_TRUE(sent(24, 1).has_value());
    EXPECT_EQ(qorSharedData::sharedData()->getBattleMaster(), m_pScene->getNpc(78));
    // The copy type decides which request goes out for the same friend 77: type 1 gives 105/35 and
    // type 2 gives 107/19. The check after the loop makes sure that neither also sends the 20/65
    // talk request.
    const struct {
        int copyType;
        signed char main, sub;
    } copies[] = {{1, 105, 35}, {2, 107, 19}};
    for (const auto& c : copies) {
        m_pScene->setCopyType(c.copyType);
        m_pScene->onTouchNpc(m_pScene->getNpc(77));
        EXPECT_TRUE(sent(c.main, c.sub).has_value()) << c.copyType;
    }
    EXPECT_TRUE(nothingSent(20, 65));
}

TEST_F(SceneLoaderWalkTest, AutoTravelWalksToTheTileCentreOrNowhere) {
    placeObjects();
    qorAutoTransData* toTile = qorAutoTransData::create();
    toTile->setDesMapId(kMapA);
    toTile->setDesX(12);
    toTile->setDesY(6);
    qorSharedData::sharedData()->setAutoTransData(toTile);
    // The scene drops the data once it has taken it up, so a null here means the travel was
    // handled.
    ASSERT_TRUE(framesUntil([] { return qorSharedData::sharedData()->getAutoTransData() == nullptr; }));
    EXPECT_TRUE(m_pScene->getIsSearchAutoMove());
    EXPECT_EQ(m_pScene->getTouchMode(), 3);
    ASSERT_TRUE(framesUntil([&] { return !walking(); }, 10000));
    // Converted back to map space because the tile rows are counted along the map's y, not the
    // layer's.
    const engine::Point end = m_pScene->getMapLayer()->ccsConvertToMS(TOVRA::Role::shareRole()->getPositionX(),
                                                                      TOVRA::Role::shareRole()->getPositionY());
    // Tiles are 64 pixels wide, so tile 12 covers x from 768 up to 832 and its centre is 800; 800
    // / 64 gives 12 in whole numbers. Tile row 6 has its centre at 416.
    EXPECT_EQ(static_cast<int>(end.x) / 64, 12);
    EXPECT_EQ(static_cast<int>(end.y) / 64, 6);

    qorAutoTransData* toNobody = qorAutoTransData::create();
    toNobody->setDesMapId(kMapA);
    // With x at -1 the destination is given by the figure's id, and 999 is not among the objects
    // placed here. The data must still be consumed, but no walk may start.
    toNobody->setDesX(-1);
    toNobody->setMapNpcID(999);
    qorSharedData::sharedData()->setAutoTransData(toNobody);
    ASSERT_TRUE(framesUntil([] { return qorSharedData::sharedData()->getAutoTransData() == nullptr; }));
    EXPECT_FALSE(walking());
    EXPECT_FALSE(m_pScene->getIsSearchAutoMove());
}

TEST_F(SceneLoaderWalkTest, ASceneLeftMidWalkSendsNothingForItsTarget) {
    placeObjects();
    Npc* enemy = m_pScene->getNpc(78);
    press(npcPoint(enemy));
    lift(npcPoint(enemy));
    // Without a walk in progress the rest would pass without testing anything.
    ASSERT_TRUE(walking());
    OPERATION_SendGotoMap other;
    other.setMapID(kMapB);
    other.setX(128);
    other.setY(128);
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(other)));
    // The current scene may be null during the change, so both conditions are needed. From here on
    // m_pScene serves only as an address to compare with and must not be dereferenced.
    ASSERT_TRUE(framesUntil([&] { return scene() != nullptr && scene() != m_pScene; }));
    frames(3);
    EXPECT_TRUE(nothingSent(24, 1));
    EXPECT_EQ(qorSharedData::sharedData()->getBattleMaster(), nullptr);
}

}  // namespace
}  // namespace scenetest
