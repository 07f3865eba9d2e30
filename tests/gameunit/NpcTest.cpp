// NPCs: their map and copy records, the display before and after the figure
// arrives, task markers, touch, adornment queues; and stage doors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/Npc.h"
#include "gameunit/NpcPlugAniMgr.h"
#include "gameunit/NpcPlugAniQueue.h"
#include "gameunit/StageDoor.h"
#include "gameunit/UnitDownloadFixture.h"
#include "gameunit/UnitFixture.h"
#include "lib/brewlib/System.h"
#include "platform/WUtil.h"
#include "qor/base/qorSharedData.h"
#include "scene/qorBriefDes.h"
#include "support/records/RecordWriter.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::text;
using TOVRA::BaseUnit;
using TOVRA::Npc;

// Field values for one map record of an NPC, which rows() turns into the byte layout that
// Npc::load reads. A default record is a plain figure at tile (3, 5) with no overlay, no way
// points and no speech, so a test changes just the fields it is about.
struct MapRecord {
    std::string name = "Smith";
    int figure = 12;
    int group = 0;
    int overlay = 0;
    int tileX = 3, tileY = 5;
    int first = 1;
    int camp = 2;
    int flags = 0;
    int speed = 3;
    int points = 0;
    // Each pair is written as two signed bytes. The count the reader sees is the separate field
    // points, so a test that adds pairs must set points too, or leave them unequal to build a
    // broken record.
    std::vector<std::pair<int, int>> way;
    int kind = 0;
    std::string speech;

    // The order and width of the values are the format itself: a value moved or widened shifts the
    // ones read after it. The way points sit between the fixed head of fifteen values and a tail
    // of four, so a wrong count makes the reader take tail bytes for coordinates.
    records::Rows rows() const {
        records::Rows r = {i32(77),   text(name),   i16(figure), i32(5),    i8(0),
                           i8(group), i32(overlay), i8(tileX),   i8(tileY), i8(first),
                           i8(camp),  i32(flags),   i8(9),       i8(speed), i8(points)};
        for (const auto& p : way) r = r + records::Rows{i8(p.first), i8(p.second)};
        // The 1500 comes back from getCollectColdTime(), and the speech at the end becomes the
        // bubble text.
        return r + records::Rows{i8(kind), i32(1500), i8(3), text(speech)};
    }
};

std::string fullPath(const char* pName) {
    // Building a std::string from a null pointer is undefined, so a path that is not found becomes
    // an empty string and shows up as a failed comparison.
    const char* pFull = WUtil::GetAllFilePath(pName);
    return pFull != nullptr ? pFull : "";
}

// Npcs made here are plain new objects that belong to no scene. The fixture holds the one
// reference from new for each of them in m_vNpcs, and a test must not release them itself.
class NpcTest : public unittest::UnitFixture {
  protected:
    void TearDown() override {
        for (Npc* pNpc : m_vNpcs) {
            // destroy() comes first, while the reference still keeps the object alive; release()
            // may free it.
            pNpc->destroy();
            pNpc->release();
        }
        m_vNpcs.clear();
        // The touched NPC is a static pointer shared by all Npc objects. Without this reset it
        // could still point at an NPC freed in the loop above when the next test starts.
        Npc::setTouchingNpc(nullptr);
        unittest::UnitFixture::TearDown();
    }
    // Gives an NPC without a record, for tests that call loadCopy, feed a broken record or set the
    // fields by hand.
    Npc* npc() {
        m_vNpcs.push_back(new Npc());
        return m_vNpcs.back();
    }
    Npc* loaded(const MapRecord& tRecord) {
        Npc* pNpc = npc();
        records::RecordStream tIn(tRecord.rows());
        // EXPECT and not ASSERT, since a fatal gtest assertion can stand only in a function that
        // returns void. A failed load is therefore reported, but the test goes on with the
        // half-loaded NPC.
        EXPECT_TRUE(pNpc->load(tIn.get(), engine::Size(64, 64)));
        return pNpc;
    }
    std::vector<Npc*> m_vNpcs;
};

// Follows one full record through load() while no figure has arrived, so the placeholder stands in
// for the body. With 64-pixel tiles the NPC lands at the tile's centre: x = 3 * 64 + 32 = 224 and
// y = 5 * 64 + 32 = 352.
TEST_F(NpcTest, AMapRecordPlacesTheNpcAndShowsItBeforeItsFigure) {
    MapRecord tRecord;
    tRecord.name = u8"铁匠&shop";
    // The top bit is set, so the value is negative as an int. The alpha byte 0x80 must still come
    // out as 128 / 255, which fails if the sign is carried along when the bytes are split.
    tRecord.overlay = int(0x80FF4020u);
    tRecord.speech = "Welcome";
    tRecord.points = 2;
    tRecord.way = {{4, 5}, {6, 5}};
    Npc* pNpc = loaded(tRecord);
    EXPECT_EQ(pNpc->getClassType(), BaseUnit::kNpc);
    EXPECT_EQ(pNpc->getID(), 77);
    EXPECT_EQ(pNpc->getPixelX(), 224);
    EXPECT_EQ(pNpc->getPixelY(), 352);
    EXPECT_FLOAT_EQ(pNpc->getBirthPoint().x, 224);
    EXPECT_FLOAT_EQ(pNpc->getBirthPoint().y, 352);
    EXPECT_EQ(pNpc->getIwcoFullPath(), "imageresource/12/12.ani");
    EXPECT_EQ(pNpc->getIconID(), 12);
    EXPECT_EQ(pNpc->m_cCamp, 2);
    EXPECT_EQ(pNpc->getTaskState(), -1);
    EXPECT_TRUE(pNpc->m_bActive);
    EXPECT_FLOAT_EQ(pNpc->getCollectColdTime(), 1500);
    // The overlay colour: red, green, blue, alpha from the low byte up.
    const engine::Color4F& tOverlay = pNpc->getBodyPlayer()->getOverlayColor();
    EXPECT_FLOAT_EQ(tOverlay.r, 0x20 / 255.0f);
    EXPECT_FLOAT_EQ(tOverlay.g, 0x40 / 255.0f);
    EXPECT_FLOAT_EQ(tOverlay.b, 0xFF / 255.0f);
    EXPECT_FLOAT_EQ(tOverlay.a, 0x80 / 255.0f);
    // The first animation index waits on the empty body as a tool index.
    EXPECT_TRUE(pNpc->getBodyPlayer()->getIsToolIndex());
    EXPECT_EQ(pNpc->getBodyPlayer()->getAnimateIndex(), 1);
    // Name and function.
    EXPECT_EQ(pNpc->m_strName.getStlString(), u8"铁匠");
    EXPECT_EQ(pNpc->m_strFuncName.getStlString(), "shop");
    // The child with this tag is the placeholder figure; it goes away once the real one is there.
    ASSERT_NE(pNpc->getChildByTag(BaseUnit::kTagTmpMan), nullptr);
    auto* pIcon = dynamic_cast<engine::Sprite*>(pNpc->getChildByTag(BaseUnit::kTagNpcFunc));
    ASSERT_NE(pIcon, nullptr);
    // Compares texture pointers, which works because loading the same path again yields the
    // texture already held.
    EXPECT_EQ(pIcon->getTexture(), engine::Textures::getInstance().addImage(fullPath("ui/npcfunc/shop.png")));
    // With the placeholder the icon and the bubble share one height, 150 - 22 - 22 = 106. After
    // the figure arrives they are placed from its own height and differ by 22.
    EXPECT_FLOAT_EQ(pIcon->getPosition().y, 150 - 22 - 22);
    auto* pBubble = dynamic_cast<qorBriefDes*>(pNpc->getChildByTag(BaseUnit::kTagNpcTalk));
    ASSERT_NE(pBubble, nullptr);
    EXPECT_STREQ(pBubble->getText(), "Welcome");
    EXPECT_FLOAT_EQ(pBubble->getPosition().y, 150 - 22 - 22);
    // Way points: the first starts a path in state 2 at the NPC's position.
    EXPECT_EQ(pNpc->getState(), BaseUnit::kWayPoint);
    // The list holds the start position as well as the two points of the record, so 2 + 1 = 3.
    EXPECT_EQ(pNpc->getWayPointCount(), 3);
}

TEST_F(NpcTest, FunctionNamesThatAreNoPlainFileNameGiveNoIcon) {
    // The text after "&" becomes part of a picture path, so separators of both kinds, the dot
    // names, an empty text, a control character and a length of 65 must each give no icon name.
    // The visible name before "&" stays whole in every case.
    const std::vector<std::string> vBad = {"../x", "a/b", "", "..", ".", "a\\b", std::string(65, 'f'),
                                           "a\tb"};
    for (const std::string& strFunc : vBad) {
        SCOPED_TRACE(strFunc);
        MapRecord tRecord;
        tRecord.name = "Smith&" + strFunc;
        Npc* pNpc = loaded(tRecord);
        EXPECT_EQ(Npc::funcIconName(pNpc->m_strFuncName), "");
        EXPECT_EQ(pNpc->getChildByTag(BaseUnit::kTagNpcFunc), nullptr);
        EXPECT_EQ(pNpc->m_strName.getStlString(), "Smith");
    }
    // The longest name accepted is 64 characters; the 65 in the list above is the first length
    // refused.
    EXPECT_EQ(Npc::funcIconName(String(std::string(64, 'f'))), std::string(64, 'f'));
    // A name without "&" keeps its text and has no icon; a missing picture shows none.
    MapRecord tPlain;
    EXPECT_EQ(loaded(tPlain)->m_strName.getStlString(), "Smith");
    // This name has a valid form, so it gets past the name check, and it is the absent picture
    // that leaves the NPC without an icon.
    tPlain.name = "Smith&nosuchfunc";
    EXPECT_EQ(loaded(tPlain)->getChildByTag(BaseUnit::kTagNpcFunc), nullptr);
}

// A record that ends early must make load() return false and leave no body. A negative way point
// count is a different case: the record is complete, so it loads and the NPC just has no way
// points.
TEST_F(NpcTest, RecordsThatRunPastTheEndAreReported) {
    MapRecord tRecord;
    tRecord.points = 3;
    tRecord.way = {{1, 1}};  // two points short
    records::Rows vRows = tRecord.rows();
    // Drops the four tail values. Otherwise the reader would take kind, the 1500 and the rest as
    // the two absent points and run on without noticing the wrong count.
    vRows.resize(vRows.size() - 4);  // the list runs to the end of the bytes
    records::RecordStream tIn(vRows);
    Npc* pNpc = npc();
    EXPECT_FALSE(pNpc->load(tIn.get(), engine::Size(64, 64)));
    EXPECT_TRUE(tIn.get()->isOverRead());
    EXPECT_EQ(pNpc->getWayPointCount(), 2);  // the start and the one point read
    // The failure is noticed before the body is made, so a caller must not use getBodyPlayer()
    // after a failed load.
    EXPECT_EQ(pNpc->getBodyPlayer(), nullptr);

    MapRecord tNegative;
    // No pairs are written either, so the tail follows the count directly. loaded() itself checks
    // that this load succeeds.
    tNegative.points = -3;
    EXPECT_FALSE(loaded(tNegative)->hasWayPoints());

    // The copy record stops after its name and the door record after its first coordinate.
    records::RecordStream tShort(records::Rows{i32(1), text("x")});
    EXPECT_FALSE(npc()->loadCopy(tShort.get()));
    records::RecordStream tDoor(records::Rows{i32(1), i16(2)});
    TOVRA::StageDoor* pDoor = TOVRA::StageDoor::create();
    EXPECT_FALSE(pDoor->load(tDoor.get(), engine::Size(64, 64)));
    EXPECT_EQ(pDoor->getDoorPlayer(), nullptr);
}

// The copy record has a shorter layout, and loadCopy() takes no tile size, yet the result is again
// the tile's centre: 2 * 64 + 32 = 160 and 3 * 64 + 32 = 224. Unlike load(), it does not split the
// name at "&", gives no icon id and leaves the NPC inactive.
TEST_F(NpcTest, ACopyRecordLandsAtTheCentreOfItsTile) {
    records::RecordStream tIn(
        records::Rows{i32(9), text("Guard&x"), i32(300), i8(0), i16(2), i16(3), i8(2), text("")});
    Npc* pNpc = npc();
    ASSERT_TRUE(pNpc->loadCopy(tIn.get()));
    EXPECT_EQ(pNpc->getPixelX(), 160);
    EXPECT_EQ(pNpc->getPixelY(), 224);
    EXPECT_FLOAT_EQ(pNpc->getBirthPoint().x, 160);
    EXPECT_EQ(pNpc->m_strName.getStlString(), "Guard&x");
    EXPECT_EQ(pNpc->getIwcoFullPath(), "imageresource/300/300.ani");
    EXPECT_EQ(pNpc->getIconID(), 0);
    EXPECT_EQ(pNpc->getBodyPlayer()->getAnimateIndex(), 2);
    // The empty speech at the end of the record makes no bubble.
    EXPECT_EQ(pNpc->getChildByTag(BaseUnit::kTagNpcTalk), nullptr);
    EXPECT_FALSE(pNpc->m_bActive);
}

// States 1, 2 and 3 show animation 1, 2 and 0 of one marker file, and the other states tried show
// none. The cases run on a single NPC, so they also cover a marker changing to another, being
// removed, and coming back after a state without one.
TEST_F(NpcTest, TaskMarkers) {
    Npc* pNpc = loaded(MapRecord());
    const std::string strMarker = fullPath("animate/renwu/renwu.ani");
    const struct {
        int state, index;
    } kCases[] = {{1, 1}, {2, 2}, {3, 0}, {0, -1}, {2, 2}, {4, -1}, {3, 0}, {-1, -1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.state);
        pNpc->setTaskState(c.state);
        EXPECT_EQ(Npc::getWenHaoIndexByTaskState(c.state), c.index);
        EXPECT_EQ(pNpc->getTaskState(), c.state);
        TOVRA::AnimatePlayer* pMarker = pNpc->getEmotePlayer();
        if (c.index < 0) {
            // A state without a marker must take away the player of the state before, not just
            // stop it.
            EXPECT_EQ(pMarker, nullptr);
            continue;
        }
        ASSERT_NE(pMarker, nullptr);
        EXPECT_EQ(pMarker->getPath(), strMarker);
        EXPECT_EQ(pMarker->getParent(), pNpc);
        EXPECT_EQ(pMarker->getLoop(), 1);
        EXPECT_EQ(pMarker->getAnimationStatus(), c.index);
        // A marker set again has to start afresh; one left on its finished state would stand
        // still.
        EXPECT_FALSE(pMarker->isCurrentAnimationDone());
        EXPECT_FLOAT_EQ(pMarker->getPosition().y, pNpc->getTaskStateHeight());
    }
    pNpc->setTaskState(1);
    pNpc->showDownloadBefore();  // a marker present moves over the placeholder
    // The marker goes to 106, the height the icon and bubble have over the placeholder, and no
    // longer to getTaskStateHeight().
    EXPECT_FLOAT_EQ(pNpc->getEmotePlayer()->getPosition().y, 150 - 22 - 22);
}

// The speed is drawn at load time, so the range and the spread are checked over many loads. Base 5
// gives 4 to 6. Base 1 gives just 1 and 2, because a result of 0 would leave the NPC standing
// still.
TEST_F(NpcTest, SpeedIsTheBaseSpeedVariedByOneStep) {
    // A base speed below 1 counts as 1.
    const struct { int base, low, high; } kCases[] = {{0, 1, 2}, {-3, 1, 2}, {-128, 1, 2}, {1, 1, 2}, {5, 4, 6}};
    for (const auto& c : kCases) {
        // One entry for each allowed speed, for example three for the range 4 to 6, so that a
        // speed which never turns up is noticed too.
        std::vector<bool> vSeen(size_t(c.high - c.low + 1), false);
        // If three speeds are equally likely, the chance that 60 loads miss a given one is
        // (2/3)^60, less than one in ten billion, so a failure here points at the draw and not at
        // bad luck.
        for (int i = 0; i < 60; ++i) {
            MapRecord tRecord;
            tRecord.speed = c.base;
            // Scenery makes no placeholder, icon or bubble, which keeps these 300 NPCs small; they
            // all stay alive until TearDown().
            tRecord.kind = BaseUnit::kKindScenery;
            Npc* pNpc = loaded(tRecord);
            const int nSpeed = pNpc->getMoveSpeed();
            ASSERT_GE(nSpeed, c.low) << c.base;
            ASSERT_LE(nSpeed, c.high) << c.base;
            vSeen[size_t(nSpeed - c.low)] = true;
        }
        for (bool bSeen : vSeen) EXPECT_TRUE(bSeen) << c.base;
    }
}

// A speed taken as it stands would fail here: 0 never arrives and -3 walks away from the target.
// The test demands that each step brings the NPC nearer until it stands exactly on the way point.
TEST_F(NpcTest, ANegativeSpeedStillWalksToTheWayPoints) {
    for (int speed : {-3, 0}) {
        SCOPED_TRACE(speed);
        MapRecord tRecord;
        tRecord.speed = speed;
        tRecord.points = 1;
        tRecord.way = {{6, 5}};  // (96, 96), left of the NPC at (224, 352)
        Npc* pNpc = loaded(tRecord);
        EXPECT_GE(pNpc->getMoveSpeed(), 1);
        // The NPC's own x stops half its width to the right of the point, while its y takes the
        // point's value unchanged.
        const int nTargetX = 96 + pNpc->getWidth() / 2;
        auto distance = [&] { return std::abs(pNpc->getPixelX() - nTargetX) + std::abs(pNpc->getPixelY() - 96); };
        // The way is 352 - 96 = 256 pixels down the y axis plus at most 128 along x for widths up
        // to 512. Since each step must gain at least one pixel, 384 steps are enough and 400
        // leaves some room.
        for (int i = 0; i < 400 && distance() > 0; ++i) {
            const int nBefore = distance();
            pNpc->goWithWayPoint();
            ASSERT_LT(distance(), nBefore) << "step " << i;
        }
        EXPECT_EQ(distance(), 0);
        // A speed set below 1 later moves as 1 as well.
        pNpc->setMoveSpeed(-5);
        // The target is 10 pixels to the right at the same height, so a single call shows the step
        // length: one pixel towards it.
        pNpc->moveTo(static_cast<short>(nTargetX + 10), 96);
        EXPECT_EQ(pNpc->getPixelX(), nTargetX + 1);
    }
}

// The touched NPC turns back when three things hold together: the key is 4, an NPC is touched, and
// its camp differs from the role's camp 1. The last three cases break one condition each and must
// leave state, speed and touch time alone.
TEST_F(NpcTest, KeyFourTurnsATouchedHostileNpcBack) {
    TOVRA::Role::shareRole()->m_cCamp = 1;
    const struct {
        int key;
        bool touching;
        int camp;
        int speed;  // the speed before
        bool returns;
        // The gain is not a fixed amount: a speed of 1 rises to 4 and a speed of 5 to 7.
        int after;
    } kCases[] = {
        {4, true, 2, 1, true, 4},  {4, true, 2, 5, true, 7},   {4, true, 1, 5, false, 5},
        {3, true, 2, 5, false, 5}, {4, false, 2, 5, false, 5},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        Npc* pNpc = npc();
        pNpc->m_cCamp = static_cast<signed char>(c.camp);
        pNpc->m_nFlags = 1;
        pNpc->setMoveSpeed(c.speed);
        // Sets the position the NPC stands at when the key comes, which it must remember as the
        // saved pixels.
        pNpc->go(30, 40);
        Npc::setTouchingNpc(c.touching ? pNpc : nullptr);
        // A touch time of 0 is read below as no touch, so the clock must not stand at 0 when the
        // key is pressed.
        advanceMs(1000);
        Npc::keyPressed(c.key);
        EXPECT_EQ(pNpc->getState() == BaseUnit::kGoBack, c.returns);
        EXPECT_EQ(pNpc->getMoveSpeed(), c.after);
        EXPECT_EQ(pNpc->getTouchTime() != 0, c.returns);
        if (c.returns) {
            EXPECT_EQ(pNpc->getTouchTime(), System::currentTimeMillis());
            EXPECT_EQ(pNpc->getSavedPixelX(), 30);
            EXPECT_EQ(pNpc->getSavedPixelY(), 40);
        }
    }
    // The role is shared between tests, so its camp has to be put back. The loop uses EXPECT
    // throughout, so a failed check does not skip this line.
    TOVRA::Role::shareRole()->m_cCamp = 0;
}

TEST_F(NpcTest, ParseFlagSplitsThePackedByte) {
    Npc* pNpc = npc();
    // 0x83 is 1000 0011 in binary and negative as a signed char. Its three set bits match the
    // three flags expected to be true below.
    pNpc->m_cPackedFlags = static_cast<signed char>(0x83);
    // Starts at something other than 0 so that the reset done by parseFlag() can be seen.
    pNpc->m_nValueB = 9;
    pNpc->parseFlag();
    EXPECT_TRUE(pNpc->m_bFlagA);
    EXPECT_TRUE(pNpc->m_bFlagB);
    EXPECT_TRUE(pNpc->m_bActive);
    EXPECT_EQ(pNpc->m_nValueB, 0);
    EXPECT_EQ(pNpc->m_sValueA, 20);
    EXPECT_EQ(pNpc->m_sValueB, 6);
    EXPECT_TRUE(pNpc->getIsCanAutoAttack());
}

// A queue goes through three steps: pushAni() makes the players, attachAni() hangs them on an NPC,
// and playAni() starts them. Players that have no parent yet stay stopped at status -1.
TEST_F(NpcTest, AdornmentQueuesPlayOnlyAttachedPlayers) {
    NpcPlugAniMgr* pMgr = NpcPlugAniMgr::create();
    NpcPlugAniQueue* pBack = pMgr->getBackAniQueue();
    NpcPlugAniQueue* pFront = pMgr->getFrontAniQueue();
    // A path that gives no animation still returns a player, so the caller need not test for null,
    // but the queue does not keep it.
    TOVRA::AnimatePlayer* pMissing = pBack->pushAni(engine::Point(0, 0), "none.ccbi", -1);
    ASSERT_NE(pMissing, nullptr);  // an empty player, not queued
    EXPECT_EQ(pBack->getAnis()->count(), 0u);
    // The last argument is the drawing order within the NPC: -1 puts the circle behind the body
    // and 1 puts the marker in front.
    TOVRA::AnimatePlayer* pCircle = pBack->pushAni(engine::Point(0, 0), fullPath("animate/csm/csm.ani"), -1);
    TOVRA::AnimatePlayer* pMark =
        pFront->pushAni(engine::Point(0, 40), fullPath("animate/npcEffect/bossbiaoji/bossbiaoji.ani"), 1);
    ASSERT_EQ(pFront->getAnis()->count(), 1u);
    EXPECT_FLOAT_EQ(pMark->getPosition().y, 40);
    EXPECT_EQ(pMark->getZOrder(), 1);
    // Playing before attaching must be harmless and must not use up the start: the same call after
    // attachAni() sets status 0.
    pBack->playAni();
    pFront->playAni();
    EXPECT_EQ(pCircle->getAnimationStatus(), -1);
    EXPECT_EQ(pMark->getAnimationStatus(), -1);
    Npc* pNpc = npc();
    // A null NPC leaves the queue as it was, so the later call with a real one still attaches the
    // marker.
    pFront->attachAni(nullptr);
    pBack->attachAni(pNpc);
    pFront->attachAni(pNpc);
    EXPECT_EQ(pCircle->getParent(), pNpc);
    EXPECT_EQ(pCircle->getZOrder(), -1);
    pBack->playAni();
    pFront->playAni();
    EXPECT_EQ(pCircle->getAnimationStatus(), 0);
    EXPECT_EQ(pMark->getAnimationStatus(), 0);
    EXPECT_FALSE(pMark->isCurrentAnimationDone());
}

// A door is placed by the corner of its tile and not by the centre as an NPC is: 2 * 64 = 128 and
// 3 * 64 = 192. Its size is 60 by 60 whatever the picture, while the touch area follows the
// picture's outline.
TEST_F(NpcTest, StageDoors) {
    records::RecordStream tIn(
        records::Rows{i32(41), i16(2), i16(3), i16(7), text("Gate"), i16(8), i16(9), i8(1), text("")});
    TOVRA::StageDoor* pDoor = TOVRA::StageDoor::create();
    ASSERT_TRUE(pDoor->load(tIn.get(), engine::Size(64, 64)));
    EXPECT_EQ(pDoor->m_nId, 41);
    EXPECT_EQ(pDoor->m_sPixelX, 128);
    EXPECT_EQ(pDoor->m_sPixelY, 192);
    EXPECT_EQ(pDoor->m_strName.getStlString(), "Gate");
    EXPECT_FALSE(pDoor->m_bHasAniName);
    EXPECT_EQ(pDoor->m_cKind, 7);
    TOVRA::AnimatePlayer* pPlayer = pDoor->getDoorPlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->getPath(), fullPath("animate/csm/csm.ani"));
    EXPECT_EQ(pPlayer->getParent(), pDoor);
    EXPECT_EQ(pPlayer->getAnimationStatus(), 0);
    EXPECT_FALSE(pPlayer->isCurrentAnimationDone());
    pDoor->setPosition(engine::Point(128, 192));
    const engine::Rect tOutline = pPlayer->getOutRect();
    // An empty outline would make the comparisons below pass without showing anything.
    ASSERT_GT(tOutline.size.width, 0);
    const engine::Rect tTouch = pDoor->getOutRect();
    // The player's outline is relative to the door, so the touch area is that outline moved by the
    // door's position, with its size unchanged.
    EXPECT_FLOAT_EQ(tTouch.origin.x, tOutline.origin.x + 128);
    EXPECT_FLOAT_EQ(tTouch.origin.y, tOutline.origin.y + 192);
    EXPECT_FLOAT_EQ(tTouch.size.width, tOutline.size.width);
    EXPECT_EQ(pDoor->getWidth(), 60);
    EXPECT_EQ(pDoor->getHeight(), 60);
    EXPECT_EQ(pDoor->getRedrawTiles(), 0);
    records::RecordStream tNamed(
        records::Rows{i32(42), i16(0), i16(0), i16(0), text(""), i16(0), i16(0), i8(0), text("door2")});
    TOVRA::StageDoor* pNamed = TOVRA::StageDoor::create();
    ASSERT_TRUE(pNamed->load(tNamed.get(), engine::Size(64, 64)));
    // The text at the end of the record sets this flag, but the player uses the same file with or
    // without it.
    EXPECT_TRUE(pNamed->m_bHasAniName);
    EXPECT_EQ(pNamed->getDoorPlayer()->getPath(), fullPath("animate/csm/csm.ani"));
}

// ---- with the figure served ----

class Watcher : public engine::Object {
  public:
    // Stores the bare pointer without a reference, so the entries serve for counting and for
    // comparing addresses; an NPC in the list may already be gone.
    void onNpc(engine::Object* pNpc) { m_vSeen.push_back(pNpc); }
    std::vector<engine::Object*> m_vSeen;
};

// Here figure 40 is really served, so the tests see the moment it arrives and what changes then.
// The NPCs belong to the scene, not to a list in the fixture, and each test calls destroy() on
// those it made.
class NpcDownloadTest : public unittest::UnitDownloadFixture {
  protected:
    void SetUp() override {
        unittest::UnitDownloadFixture::SetUp();
        m_strFigure = serveFigure(40, sptAni::roleFigure(40));
        m_pWatcher = new Watcher();
    }
    void TearDown() override {
        m_pWatcher->release();
        // Map type and copy type live in shared data and decide about shadows and adornments, so
        // values left by a test would change the next one.
        qorSharedData::sharedData()->setMapType(0);
        qorSharedData::sharedData()->m_nCopyType = 0;
        unittest::UnitDownloadFixture::TearDown();
    }
    // An NPC of figure 40 on the scene, told to the watcher.
    Npc* loaded(MapRecord tRecord) {
        // The record must ask for the served figure, or the watcher would never be told.
        tRecord.figure = 40;
        records::RecordStream tIn(tRecord.rows());
        Npc* pNpc = Npc::create();
        m_pScene->addChild(pNpc);
        // Target and function are set before load(), because load() is what sends for the figure
        // and the notice follows from its arrival.
        pNpc->setNpcNotifyTarget(m_pWatcher);
        pNpc->setNpcNotifyFunc(TOVRA::npcnotifyfunc_selector(&Watcher::onNpc));
        EXPECT_TRUE(pNpc->load(tIn.get(), engine::Size(64, 64)));
        return pNpc;
    }
    void runUntilTold(size_t n) {
        // Waits for a total, not for further notices; a test that loads several NPCs has to add
        // the number already seen.
        runUntil([&] { return m_pWatcher->m_vSeen.size() >= n; });
    }
    // The shadow is looked up by its texture among the sprite children. Null means there is none,
    // which some tests expect.
    static engine::Sprite* shadowOf(Npc* pNpc) {
        engine::Texture* pShadow = engine::Textures::getInstance().addImage("animate/npcshadow.png");
        for (engine::Node* pChild : pNpc->getChildren()) {
            auto* pSprite = dynamic_cast<engine::Sprite*>(pChild);
            if (pSprite != nullptr && pSprite->getTexture() == pShadow) return pSprite;
        }
        return nullptr;
    }

    std::string m_strFigure;
    Watcher* m_pWatcher = nullptr;
};

// Covers the change from placeholder to figure with everything switched on at once: icon, speech,
// task marker, shadow and both adornments. What was placed at the placeholder's height must move
// to the height of the real figure.
TEST_F(NpcDownloadTest, TheFigureArrivesAndTheDisplayMovesOverIt) {
    // The circle behind the NPC needs this effect file; without it the back queue stays empty, as
    // the next test shows.
    m_tPackage.write("ccb/mofa_z.ccbi", R"({"root": {"type": "node"}})");
    qorSharedData::sharedData()->setMapType(1);
    MapRecord tRecord;
    tRecord.name = "Smith&shop";
    tRecord.speech = "Welcome";
    // Group 100 gives the boss marker; group 7 in the next test gives a different one.
    tRecord.group = 100;
    Npc* pNpc = loaded(tRecord);
    pNpc->setTaskState(2);
    runUntilTold(1);
    ASSERT_EQ(m_pWatcher->m_vSeen, std::vector<engine::Object*>{pNpc});
    // One reference is the test's own, so the NPC has given back whatever it held on its target
    // once the notice was sent.
    EXPECT_EQ(m_pWatcher->retainCount(), 1u);
    EXPECT_EQ(pNpc->getNpcNotifyTarget(), nullptr);
    EXPECT_EQ(pNpc->getChildByTag(BaseUnit::kTagTmpMan), nullptr);
    EXPECT_TRUE(pNpc->getBodyPlayer()->getAniReady());
    EXPECT_EQ(pNpc->getBodyPlayer()->getAnimationStatus(), 1);  // tool index 1 is "stand_right"
    const int nBrief = pNpc->getBriefHeight();
    // Makes sure the height comes from a loaded figure before the positions below are measured
    // against it.
    ASSERT_GT(nBrief, 32);
    EXPECT_FLOAT_EQ(pNpc->getChildByTag(BaseUnit::kTagNpcFunc)->getPosition().y, nBrief + 22);
    EXPECT_FLOAT_EQ(pNpc->getChildByTag(BaseUnit::kTagNpcTalk)->getPosition().y, nBrief);
    EXPECT_FLOAT_EQ(pNpc->getEmotePlayer()->getPosition().y, pNpc->getTaskStateHeight());
    ASSERT_NE(pNpc->getNamePlate(), nullptr);
    engine::Sprite* pShadow = shadowOf(pNpc);
    ASSERT_NE(pShadow, nullptr);
    EXPECT_EQ(pShadow->getZOrder(), -1);
    // The adornments: the circle behind, the boss marker over the head.
    NpcPlugAniQueue* pFront = pNpc->getPlugAniMgr()->getFrontAniQueue();
    NpcPlugAniQueue* pBack = pNpc->getPlugAniMgr()->getBackAniQueue();
    ASSERT_EQ(pFront->getAnis()->count(), 1u);
    ASSERT_EQ(pBack->getAnis()->count(), 1u);
    auto* pMark = static_cast<TOVRA::AnimatePlayer*>(pFront->getAnis()->objectAtIndex(0));
    EXPECT_EQ(pMark->getPath(), fullPath("animate/npcEffect/bossbiaoji/bossbiaoji.ani"));
    EXPECT_EQ(pMark->getParent(), pNpc);
    EXPECT_FLOAT_EQ(pMark->getPosition().y, nBrief);
    auto* pCircle = static_cast<TOVRA::AnimatePlayer*>(pBack->getAnis()->objectAtIndex(0));
    EXPECT_EQ(pCircle->getParent(), pNpc);
    EXPECT_EQ(pCircle->getZOrder(), -1);
    // The one child is the effect read from the file written above.
    EXPECT_EQ(pCircle->getChildrenCount(), 1u);
    pNpc->plugAniPlay();
    EXPECT_EQ(pMark->getAnimationStatus(), 0);
    // Further frames must not send the notice a second time.
    for (int i = 0; i < 5; ++i) sharedFrame();
    EXPECT_EQ(m_pWatcher->m_vSeen.size(), 1u);
    pNpc->destroy();
}

// Adornments appear in the case with map type 1 and copy type 0. Map types 0 and 2 drop them but
// keep the shadow, and copy type 2 takes away both, even on map type 1.
TEST_F(NpcDownloadTest, ShadowAndAdornmentsDependOnTheMapAndTheCopy) {
    const struct {
        int mapType, copyType, group;
        bool shadow;
        const char* marker;  // null: no adornments
    } kCases[] = {
        {1, 0, 7, true, "animate/npcEffect/xiaoguaibiaoji/xiaoguaibiaoji.ani"},
        {0, 0, 100, true, nullptr},
        {2, 0, 100, true, nullptr},
        {1, 2, 100, false, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        qorSharedData::sharedData()->setMapType(c.mapType);
        qorSharedData::sharedData()->m_nCopyType = c.copyType;
        MapRecord tRecord;
        tRecord.group = c.group;
        Npc* pNpc = loaded(tRecord);
        // The watcher lives through all cases and its list keeps growing, so each case waits for
        // one notice more than before.
        const size_t nTold = m_pWatcher->m_vSeen.size();
        runUntilTold(nTold + 1);
        ASSERT_EQ(m_pWatcher->m_vSeen.size(), nTold + 1);
        EXPECT_EQ(shadowOf(pNpc) != nullptr, c.shadow);
        NpcPlugAniQueue* pFront = pNpc->getPlugAniMgr()->getFrontAniQueue();
        if (c.marker == nullptr) {
            EXPECT_EQ(pFront->getAnis()->count(), 0u);
            EXPECT_EQ(pNpc->getPlugAniMgr()->getBackAniQueue()->getAnis()->count(), 0u);
        } else {
            ASSERT_EQ(pFront->getAnis()->count(), 1u);
            EXPECT_EQ(static_cast<TOVRA::AnimatePlayer*>(pFront->getAnis()->objectAtIndex(0))->getPath(),
                      fullPath(c.marker));
            // No effect file on disk: the back queue stays empty.
            EXPECT_EQ(pNpc->getPlugAniMgr()->getBackAniQueue()->getAnis()->count(), 0u);
        }
        // destroy() ends the NPC's own work first; then the scene lets it go, so the next case
        // starts without it.
        pNpc->destroy();
        pNpc->removeFromParentAndCleanup(true);
    }
}

// The name and speech would normally give an icon and a bubble, and map type 1 an adornment, but
// the scenery kind overrules them all. The figure is still fetched and the watcher still told.
TEST_F(NpcDownloadTest, SceneryGetsOnlyItsFigure) {
    qorSharedData::sharedData()->setMapType(1);
    MapRecord tRecord;
    tRecord.name = "Tree&shop";
    tRecord.speech = "rustle";
    tRecord.kind = BaseUnit::kKindScenery;
    Npc* pNpc = loaded(tRecord);
    EXPECT_EQ(pNpc->getChildByTag(BaseUnit::kTagTmpMan), nullptr);
    EXPECT_EQ(pNpc->getChildByTag(BaseUnit::kTagNpcFunc), nullptr);
    EXPECT_EQ(pNpc->getChildByTag(BaseUnit::kTagNpcTalk), nullptr);
    runUntilTold(1);
    ASSERT_EQ(m_pWatcher->m_vSeen.size(), 1u);
    EXPECT_TRUE(pNpc->getBodyPlayer()->getAniReady());
    EXPECT_EQ(pNpc->getNamePlate(), nullptr);
    EXPECT_EQ(shadowOf(pNpc), nullptr);
    EXPECT_EQ(pNpc->getPlugAniMgr()->getFrontAniQueue()->getAnis()->count(), 0u);
    EXPECT_EQ(pNpc->getChildrenCount(), 1u);  // the body alone
    pNpc->destroy();
}

TEST_F(NpcDownloadTest, DestroyBeforeTheFigureArrivesStopsEveryCallback) {
    Npc* pNpc = loaded(MapRecord());
    // Keeps the object alive through destroy() and the removal from the scene, so that the
    // reference count can be read afterwards.
    pNpc->retain();
    pNpc->destroy();
    EXPECT_EQ(m_pWatcher->retainCount(), 1u);
    pNpc->removeFromParentAndCleanup(true);
    // Drops the references left to the autorelease pool; the 1 checked next is then the one taken
    // by retain() above.
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(pNpc->retainCount(), 1u);
    pNpc->release();  // freed while its figure is still on its way
    // Lets the download finish and its result be handed out after the NPC is freed. A request
    // still tied to it would call into freed memory or tell the watcher.
    for (int i = 0; i < 40; ++i) {
        sharedFrame();
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
    }
    EXPECT_TRUE(m_pWatcher->m_vSeen.empty());
}

}  // namespace
