// Map units: steps, way-point walks and patrol pauses, the per-frame choice
// of the body animation, facing, side, boxes and the role as a unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "gameunit/GameItem.h"
#include "gameunit/UnitFixture.h"
#include "lib/brewlib/System.h"

namespace {

using TOVRA::BaseUnit;
using unittest::TestUnit;

// Tests of movement and state on units at speed 6, mostly without a body. The two helpers walk a
// path with points 12 pixels apart, two steps each, so positions stay easy to work out.
class BaseUnitTest : public unittest::UnitFixture {
  protected:
    // Calls goWithWayPoint until n way points were stood on, and returns
    // them by letter (A, B, C for x 0, 12, 24); stops early when the walk ends.
    static std::string walk(BaseUnit* pUnit, size_t n) {
        // The walk starts on A, so that letter is there before the first step.
        std::string strSeen = "A";
        // The bound of 500 ends the loop for the modes that walk for ever, should the letters not
        // come.
        for (int i = 0; i < 500 && strSeen.size() < n && pUnit->hasWayPoints(); ++i) {
            const int nIndex = pUnit->getWayPointIndex();
            pUnit->goWithWayPoint();
            // The index moves on in the call after the one that reached the point, while x still
            // stands there: at x 12 the letter is 'A' + 1, B. Places between points, such as 6 or
            // 18, are left out.
            if (pUnit->getWayPointIndex() != nIndex && pUnit->getPixelX() % 12 == 0) {
                strSeen += char('A' + pUnit->getPixelX() / 12);
            }
        }
        return strSeen;
    }
    // initWayPoint must come before the points, since a unit without a path ignores them. It makes
    // the present position the first point, which is A for a unit at x 0.
    static void pathABC(BaseUnit* pUnit, signed char cMode) {
        pUnit->setWayPointMode(cMode);
        pUnit->initWayPoint(true);
        pUnit->addWayPointDirectly(12, 0);
        pUnit->addWayPointDirectly(24, 0);
    }
};

TEST_F(BaseUnitTest, MoveToTakesOneClampedStepAndTurns) {
    struct Case {
        short tx, ty;
        bool riding;
        signed char startDir;
        short x, y;
        signed char dir;
        bool arrived;
    };
    // Directions 0 and 1 are left and right on foot, 8 and 9 the same when riding. The longer
    // distance gets the full 6 pixels and the other a share cut to a whole number: for (-10, -4),
    // y moves by 6 x 4 / 10 = 2.
    const Case kCases[] = {
        {100, 3, false, 0, 6, 0, 1, false},  // 6 x 3 / 100 = 0
        {3, 100, false, 1, 0, 6, 1, false},  // vertical: the direction stays
        {4, 2, false, 0, 4, 2, 1, false},    // closer than the speed: reached exactly
        {0, 0, false, 1, 0, 0, 1, true},     // already there
        {0, 0, false, 0, 0, 0, 0, true},      {-10, 0, false, 1, -6, 0, 0, false},
        {-10, -4, true, 1, -6, -2, 8, false}, {10, 0, true, 0, 6, 0, 9, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        BaseUnit* pUnit = unit();
        pUnit->setDir(c.startDir);
        if (c.riding) pUnit->setRideType(1);
        // Arrival is reported only by a call that begins on the target. The step to (4, 2) gets
        // there and still returns false, so callers need one more call to learn of it.
        EXPECT_EQ(pUnit->moveTo(c.tx, c.ty), c.arrived);
        EXPECT_EQ(pUnit->getPixelX(), c.x);
        EXPECT_EQ(pUnit->getPixelY(), c.y);
        EXPECT_EQ(pUnit->getDir(), c.dir);
        EXPECT_EQ(pUnit->getPrePixelX(), 0);
    }
}

TEST_F(BaseUnitTest, PositionsAndTiles) {
    BaseUnit* pUnit = unit();
    // The tile comes from the size passed in, rounded down: 224 / 64 = 3.5 gives 3 and 352 / 64 =
    // 5.5 gives 5.
    pUnit->setPosition(224, 352, engine::Size(64, 64));
    EXPECT_EQ(pUnit->getTileX(), 3);
    EXPECT_EQ(pUnit->getTileY(), 5);
    EXPECT_FLOAT_EQ(pUnit->getPosition().x, 224);
    // go takes a distance, not a place, and counts in tiles of 16 whatever size setPosition was
    // given, so x 184 is now tile 11.
    pUnit->go(-40, 8);
    EXPECT_EQ(pUnit->getPixelX(), 184);
    EXPECT_EQ(pUnit->getTileX(), 184 / 16);
    EXPECT_EQ(pUnit->getTileY(), 360 / 16);
    EXPECT_EQ(pUnit->getPrePixelX(), 224);
    EXPECT_FLOAT_EQ(pUnit->getPosition().x, 224);    // go leaves the node
    pUnit->setPosition(10, 10, engine::Size(0, 0));  // no tile size: tile 0, no fault
    EXPECT_EQ(pUnit->getTileX(), 0);
}

TEST_F(BaseUnitTest, WayPointWalksByMode) {
    const struct {
        signed char mode;
        const char* seen;
        // Mode 1 walks to the end and back to the start again and again, mode 0 goes back and
        // forth between the last two points, and mode 2 walks once, then drops the path and
        // stands.
        signed char endState;
    } kCases[] = {{1, "ABCBABCB", BaseUnit::kWayPoint},
                  {0, "ABCBCBCB", BaseUnit::kWayPoint},
                  {2, "ABC", BaseUnit::kStand}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.mode));
        BaseUnit* pUnit = unit();
        pathABC(pUnit, c.mode);
        EXPECT_EQ(pUnit->getState(), BaseUnit::kWayPoint);
        EXPECT_EQ(walk(pUnit, 8), c.seen);
        EXPECT_EQ(pUnit->getState(), c.endState);
        EXPECT_EQ(pUnit->hasWayPoints(), c.mode != 2);
    }
}

TEST_F(BaseUnitTest, WayPointsKeepNegativeCoordinatesApart) {
    // x fills the upper 16 bits and y the lower 16. y has to be cut to 16 bits first: the sign
    // bits of -1 would otherwise overwrite x, and the 5 checked below would come back as -1.
    const int nPacked = BaseUnit::packWayPoint(-3, -1);
    EXPECT_EQ(nPacked >> 16, -3);
    EXPECT_EQ(nPacked & 0xFFFF, 0xFFFF);
    EXPECT_EQ(BaseUnit::packWayPoint(5, -1) >> 16, 5);
    // Walking to (-12, 7): x from the high half, y from the low half.
    BaseUnit* pUnit = unit();
    // The argument type picks the overload: short means pixels, signed char means tiles. The casts
    // are needed, as plain int literals would not say which is meant.
    pUnit->addWayPoint(short(-12), short(7));
    for (int i = 0; i < 5; ++i) pUnit->goWithWayPoint();
    EXPECT_EQ(pUnit->getPixelX(), -12);
    EXPECT_EQ(pUnit->getPixelY(), 7);
    // Tile points: (16 x, 16 y + 16).
    BaseUnit* pTiles = unit();
    pTiles->addWayPoint(static_cast<signed char>(2), static_cast<signed char>(3));
    // addWayPoint starts a path by itself, so the start counts as the first of the two points.
    // addWayPointDirectly does not do this, as the last unit shows.
    EXPECT_EQ(pTiles->getWayPointCount(), 2);
    for (int i = 0; i < 20; ++i) pTiles->goWithWayPoint();
    EXPECT_EQ(pTiles->getPixelX(), 32);
    EXPECT_EQ(pTiles->getPixelY(), 64);
    // Without a path, points are ignored.
    BaseUnit* pNone = unit();
    pNone->addWayPointDirectly(1, 1);
    EXPECT_FALSE(pNone->hasWayPoints());
}

TEST_F(BaseUnitTest, APathOfOnlyItsStartReadsNothingOutside) {
    for (signed char cMode : {0, 1, 2}) {
        SCOPED_TRACE(int(cMode));
        // Asserts are counted rather than ending the program, so comparing the count before and
        // after shows a read outside the path that leaves the position unchanged.
        const long nAsserts = engine::assertCount();
        BaseUnit* pUnit = unit();
        pUnit->setPosition(40, 40, engine::Size(16, 16));
        pUnit->setWayPointMode(cMode);
        pUnit->initWayPoint(true);
        for (int i = 0; i < 6; ++i) pUnit->goWithWayPoint();
        EXPECT_EQ(engine::assertCount(), nAsserts);
        EXPECT_EQ(pUnit->getPixelX(), 40);
        EXPECT_EQ(pUnit->getPixelY(), 40);
        EXPECT_EQ(pUnit->hasWayPoints(), cMode != 2);
    }
}

TEST_F(BaseUnitTest, APausingNpcHoldsItsPlaceUntilTheClockPassesThePause) {
    TestUnit* pNpc = figure(BaseUnit::kNpc);
    // Replaces the random chance a new unit draws, since the test needs a pause at the first
    // arrival.
    pNpc->m_nPauseChance = 100;  // every arrival pauses
    pathABC(pNpc, 1);
    pNpc->setDir(1);
    pNpc->goWithWayPoint();
    pNpc->goWithWayPoint();
    ASSERT_EQ(pNpc->getPixelX(), 12);
    EXPECT_EQ(pNpc->goWithWayPoint(), 2);  // arrives at B: the pause starts
    ASSERT_TRUE(pNpc->isPausing());
    const int nPause = pNpc->getPauseLength();
    EXPECT_GE(nPause, 3000);
    EXPECT_LE(nPause, 11000);
    EXPECT_EQ(nPause % 1000, 0);
    EXPECT_EQ(pNpc->getBodyPlayer()->getAnimateIndex(), 3);  // standing, facing right
    // One millisecond short of the pause the unit still holds its place. The next millisecond
    // makes the time passed equal to the pause, which is enough to end it, and the same call
    // already takes a step, from 12 to 18.
    advanceMs(nPause - 1);
    EXPECT_EQ(pNpc->goWithWayPoint(), 0);
    EXPECT_EQ(pNpc->getPixelX(), 12);
    advanceMs(1);
    pNpc->goWithWayPoint();
    EXPECT_FALSE(pNpc->isPausing());
    EXPECT_EQ(pNpc->getPixelX(), 18);

    // Without a pause the arrival still shows the standing animation.
    TestUnit* pBusy = figure(BaseUnit::kNpc);
    pBusy->m_nPauseChance = 0;
    pathABC(pBusy, 1);
    // Two calls walk the 12 pixels and the third notices the arrival at B.
    for (int i = 0; i < 3; ++i) pBusy->goWithWayPoint();
    EXPECT_FALSE(pBusy->isPausing());
    EXPECT_EQ(pBusy->getFaceto(), 1);
    EXPECT_EQ(pBusy->getBodyPlayer()->getAnimateIndex(), 3);

    // The pause chance of a new unit is drawn from 50 to 79.
    for (int i = 0; i < 50; ++i) {
        TestUnit tUnit(BaseUnit::kNpc);
        EXPECT_GE(tUnit.m_nPauseChance, 50);
        EXPECT_LT(tUnit.m_nPauseChance, 80);
    }
}

TEST_F(BaseUnitTest, SetUnitDirChoosesTheBodyAnimation) {
    struct Case {
        signed char state;
        bool pause;
        bool riding;
        signed char facing;
        bool npc;  // an NPC without the hostile flag does not count as a moving figure
        int index;
    };
    // The index is 1 for facing right (1 or 9), plus 2 when standing or pausing, plus 8 when
    // riding: standing, riding and facing 9 give 1 + 2 + 8 = 11. For the NPC rows neither standing
    // nor riding adds anything, only a pause does, so state 0 facing 1 gives 1.
    const Case kCases[] = {
        {0, false, false, 0, false, 2}, {0, false, false, 1, false, 3}, {0, false, false, 8, false, 2},
        {0, false, false, 9, false, 3}, {0, false, true, 0, false, 10}, {0, false, true, 1, false, 11},
        {0, false, true, 8, false, 10}, {0, false, true, 9, false, 11}, {1, false, false, 0, false, 0},
        {1, false, false, 8, false, 0}, {1, false, false, 9, false, 1}, {1, false, true, 0, false, 8},
        {1, false, true, 1, false, 9},  {1, false, true, 9, false, 9},  {2, false, false, 1, false, 1},
        {2, true, false, 1, false, 3},  {2, true, false, 0, true, 2},   {2, false, false, 0, true, 0},
        {0, false, false, 1, true, 1},  {1, false, true, 0, true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        TestUnit* pUnit = figure(c.npc ? BaseUnit::kNpc : BaseUnit::kBattleUnit);
        if (c.riding) pUnit->setRideType(0);
        pUnit->setDir(c.facing);
        pUnit->setState(c.state);
        // A pause counts from its start time, so starting it now makes the unit pause during the
        // call below.
        if (c.pause) pUnit->m_nPauseStart = System::currentTimeMillis();
        // 15 is no row's expected index, so a call that chose nothing would be noticed.
        pUnit->getBodyPlayer()->setAnimateIndex(15);
        pUnit->setUnitDir();
        EXPECT_EQ(pUnit->getBodyPlayer()->getAnimateIndex(), c.index);
        EXPECT_TRUE(pUnit->m_bAniChanged);
    }
    // The battle display stops the choice.
    TestUnit* pBattle = figure();
    pBattle->m_bBattleDisplay = true;
    pBattle->getBodyPlayer()->setAnimateIndex(15);
    pBattle->setUnitDir();
    EXPECT_EQ(pBattle->getBodyPlayer()->getAnimateIndex(), 15);
    EXPECT_FALSE(pBattle->m_bAniChanged);
}

TEST_F(BaseUnitTest, DoCycleRunsOnlyWhileActiveAndKeepsTheChangeFlagWhileStanding) {
    TestUnit* pUnit = figure();
    pUnit->doCycle();
    EXPECT_EQ(pUnit->m_nCycles, 0);
    pUnit->m_bActive = true;
    // A unit in the way-point state without a path would have nothing to do, so the cycle returns
    // it to standing. The change flag set by the choice of animation survives that cycle and is
    // cleared in the walking one.
    pUnit->setState(BaseUnit::kWayPoint);  // no path: back to standing
    pUnit->doCycle();
    EXPECT_EQ(pUnit->m_nCycles, 1);
    EXPECT_EQ(pUnit->getState(), BaseUnit::kStand);
    EXPECT_TRUE(pUnit->m_bAniChanged);
    pUnit->setState(BaseUnit::kWalk);
    pUnit->doCycle();
    EXPECT_FALSE(pUnit->m_bAniChanged);
    TestUnit* pBare = unit();  // no body player
    pBare->m_bActive = true;
    // Being active is not enough: without a body player the cycle is not run either.
    pBare->doCycle();
    EXPECT_EQ(pBare->m_nCycles, 0);
}

TEST_F(BaseUnitTest, SetDirMirrorsTheBodyForRightAndLeavesRiding) {
    TestUnit* pUnit = figure();
    TOVRA::AnimatePlayer* pBody = pUnit->getBodyPlayer();
    // The sign is dropped because the figure may already be mirrored when the test begins.
    const float fScale = std::fabs(pBody->getScaleX());
    ASSERT_GT(fScale, 0);
    const struct {
        signed char dir;
        float scale;
        // The steps run on one unit, so each starts from the scale the last one left. On foot, 1
        // mirrors the body and 0 undoes it; 8 and 9 leave the scale alone, which is why 8 after 1
        // stays negative. Direction 5 is stored but changes neither scale nor facing.
        signed char facing;
    } kSteps[] = {{1, -fScale, 1}, {0, fScale, 0},  {9, fScale, 9},
                  {1, -fScale, 1}, {8, -fScale, 8}, {5, -fScale, 8}};
    for (const auto& s : kSteps) {
        pUnit->setDir(s.dir);
        EXPECT_FLOAT_EQ(pBody->getScaleX(), s.scale) << int(s.dir);
        EXPECT_EQ(pUnit->getFaceto(), s.facing) << int(s.dir);
        EXPECT_EQ(pUnit->getDir(), s.dir);
    }
}

TEST_F(BaseUnitTest, CycleGoBackReturnsToTheSavedPoint) {
    BaseUnit* pUnit = unit();
    pUnit->go(10, 0);
    pUnit->savePosition();
    pUnit->go(20, 0);
    pUnit->setState(BaseUnit::kGoBack);
    // The way back from 30 to 10 at speed 6 passes 24, 18 and 12 and ends on 10 with a shorter
    // fourth step.
    for (int i = 0; i < 4; ++i) pUnit->cycleGoBack();
    EXPECT_EQ(pUnit->getPixelX(), 10);
    EXPECT_EQ(pUnit->getState(), BaseUnit::kGoBack);  // arrived; told at the next call
    pUnit->cycleGoBack();
    EXPECT_EQ(pUnit->getState(), BaseUnit::kStand);
    // The unit already stands on the saved point, so a single call ends the return. With a path to
    // follow it goes on to the way-point state instead of standing.
    pUnit->initWayPoint(false);
    pUnit->setState(BaseUnit::kGoBack);
    pUnit->cycleGoBack();
    EXPECT_EQ(pUnit->getState(), BaseUnit::kWayPoint);
}

TEST_F(BaseUnitTest, SidesByCampAndHostileBit) {
    struct Case {
        signed char camp, otherCamp;
        int flags, otherFlags;
        bool isFriend;
    };
    // One hostile bit on either side is enough to part two units, and the answer does not depend
    // on which of them is asked.
    const Case kCases[] = {
        {0, 0, 1, 1, true},  // same camp wins over the hostile bits
        {3, 3, 0, 0, true},  // camp 3 is nobody's camp: the flags decide
        {3, 3, 1, 0, false}, {3, 3, 0, 1, false}, {0, 3, 0, 0, true},
        {0, 3, 1, 0, false}, {3, 0, 0, 1, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        BaseUnit* pUnit = unit();
        BaseUnit* pOther = unit();
        pUnit->m_cCamp = c.camp;
        pUnit->m_nFlags = c.flags;
        pOther->m_cCamp = c.otherCamp;
        pOther->m_nFlags = c.otherFlags;
        EXPECT_EQ(pUnit->isFriend(pOther), c.isFriend);
    }
}

TEST_F(BaseUnitTest, BoxesOfPlayerFigures) {
    BaseUnit* pPlayer = unit(BaseUnit::kOtherPlayer);
    pPlayer->setPosition(100, 200, engine::Size(16, 16));
    EXPECT_EQ(pPlayer->getWidth(), 20);
    EXPECT_EQ(pPlayer->getHeight(), 50);
    EXPECT_EQ(pPlayer->getFootWidth(), 18);
    pPlayer->setRideType(2);
    EXPECT_EQ(pPlayer->getWidth(), 50);
    EXPECT_EQ(pPlayer->getHeight(), 85);
    // The values are x, y, width and height after the count of 4. Riding shifts the flat box 17 to
    // the left, giving (83, 192, 50, 16); with the tall-box flag it starts at x itself and covers
    // the full height of 85.
    EXPECT_EQ(pPlayer->getCollisionBox(), DynArray<int>(4, 100 - 17, 200 + 8 - 16, 50, 16));
    EXPECT_EQ(pPlayer->getTouchUnitBox(), pPlayer->getCollisionBox());
    pPlayer->m_cKindFlags = BaseUnit::kKindTallBox;
    EXPECT_EQ(pPlayer->getCollisionBox(), DynArray<int>(4, 100, 200 - 85, 50, 85));
    EXPECT_EQ(pPlayer->getTouchUnitBox(), pPlayer->getCollisionBox());
    // In the battle display the role's flag puts every player on foot.
    TOVRA::Role::shareRole()->m_bBattleDisplay = true;
    EXPECT_EQ(pPlayer->getWidth(), 20);
    TOVRA::Role::shareRole()->m_bBattleDisplay = false;
    // Another unit: from its body player's frame, 32 high.
    BaseUnit* pOther = unit();
    // This unit has no body player, so there is no frame to take a width from and it stays 0.
    EXPECT_EQ(pOther->getCollisionBox(), DynArray<int>(4, 8, -16, 0, 32));
    EXPECT_EQ(pOther->getOutRect().size.width, 0);
    // One number carries both values: in 0x35 the upper four bits give area 3 and the lower four
    // give map 5.
    EXPECT_EQ(BaseUnit::getSenceName(0x35), "map/area3.pkg");
    EXPECT_EQ(BaseUnit::getMapId(0x35), 5);
}

TEST_F(BaseUnitTest, TheRoleIsAUnit) {
    TOVRA::Role* pRole = TOVRA::Role::shareRole();
    EXPECT_EQ(pRole->getClassType(), BaseUnit::kRole);
    EXPECT_EQ(pRole->getMoveSpeed(), 0);
    // The cast changes the answer, so the function is not virtual: code that holds the role as a
    // BaseUnit pointer gets 6, not the role's own 0.
    EXPECT_EQ(static_cast<BaseUnit*>(pRole)->getMoveSpeed(), 6);
    pRole->setPixelPosition(100.7f, 200.2f);
    EXPECT_EQ(pRole->getPixelX(), 100);
    EXPECT_EQ(pRole->getPixelY(), 200);
    ASSERT_EQ(BaseUnit::TASK_NAME_CLR.length(), 5);
    EXPECT_EQ(BaseUnit::TASK_NAME_CLR[1], DynArray<int>(3, 255, 165, 0));
    EXPECT_EQ(BaseUnit::TASK_NAME_CLR[4], DynArray<int>(3, 160, 160, 160));
    EXPECT_EQ(BaseUnit::EMEMY_NAME_CLR.length(), -1);
}

TEST_F(BaseUnitTest, DeleteMySellBagRemovesEveryEntryOfTheId) {
    engine::Array* pBag = BaseUnit::getMySellBag();
    BaseUnit::deleteMySellBag(3);  // empty: nothing
    // The last two matches lie side by side. A forward loop that steps on after a removal would
    // pass over the second of them.
    for (int nId : {3, 4, 3, 3}) {
        TOVRA::GameItem* pItem = TOVRA::GameItem::create();
        pItem->m_nMakeId = nId;
        pBag->addObject(pItem);
    }
    BaseUnit::deleteMySellBag(3);
    ASSERT_EQ(pBag->count(), 1u);
    EXPECT_EQ(static_cast<TOVRA::GameItem*>(pBag->objectAtIndex(0))->m_nMakeId, 4);
    // The bag is static and shared, so it is emptied for the tests that come after.
    pBag->removeAllObjects();
}

}  // namespace
