// The other-player figure: the full and update records, walking and way
// points, looks and the marriage text; a short record changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorLineMove.h"
#include "support/records/RecordWriter.h"
#include "ui/battle/BattleFixture.h"
#include "ui/battle/qorNetPlayer.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::Rows;
using records::text;
using TOVRA::qorNetPlayer;

// Where the figure stands, as both record builders take it, so a test can change the map, the
// mirror or the pixel position alone.
struct Where {
    int mapId, mirror, x, y;
};

// The rows stand in the order in which the loader reads them, and i8, i16 and i32 fix their
// widths, so a row added, dropped or resized shifts what follows. In the tests 80 and 20 come back
// as attributes 32 and 33, and the 100 and 50 after them as their maxima, attributes 30 and 31.
Rows fullRecord(Where w, int state, int marriage, int flags, int petId = 7) {
    return Rows{i8(1), i8(2), i16(w.mapId), i32(w.mirror), i16(w.x), i16(w.y), i8(state), i8(33), i8(2), i8(3),
                text("Aria"), i8(1), i8(0), text("guild"), i32(5), i32(6), text("title"), i16(80), i16(20),
                i16(100), i16(50), i16(100), i8(1), i16(200), i8(2), i16(300), i8(3), i16(-1), i8(4), i16(9),
                i8(5), i8(0), i32(petId), text(""), i8(0), i8(0), i32(0), i8(0), text("Bren"), i8(marriage),
                i32(flags), i8(0), text("last")};
}

// Begins with the same place, state, level, camp and job as the full record, but goes straight on
// to the values: name, sex, guild and title are left out, and so are the spouse's name and the
// marriage byte. Level 34 and the values 70 and 10 differ from the full record's 33, 80 and 20, so
// a test can tell which record was applied last.
Rows updateRecord(Where w, int state = 0) {
    return Rows{i8(1), i8(2), i16(w.mapId), i32(w.mirror), i16(w.x), i16(w.y), i8(state), i8(34), i8(2), i8(3),
                i16(70), i16(10), i16(100), i16(50), i16(100), i8(1), i16(200), i8(2), i16(300), i8(3),
                i16(-1), i8(4), i16(9), i8(5), i8(0), i32(7), text(""), i8(0), i8(0), i32(0), i8(0), i32(0), i8(0),
                text("")};
}

class qorNetPlayerTest : public battletest::BattleFixture {
  protected:
    // Holds one figure per test: the retain is paired with the release in TearDown, and a second
    // call would overwrite m_pPlayer, leaving the first figure without its release.
    qorNetPlayer* figure() {
        qorNetPlayer* player = qorNetPlayer::create();
        player->retain();
        m_pPlayer = player;
        return player;
    }
    void TearDown() override {
        if (m_pPlayer != nullptr) m_pPlayer->release();
        BattleFixture::TearDown();
    }
    // The stream lives only until this helper returns, so the figure must have copied what it
    // needs by then. The tests read its values afterwards.
    static bool load(qorNetPlayer* p, const Rows& rows) {
        records::RecordStream in(rows);
        return p->load(in.get());
    }
    static bool update(qorNetPlayer* p, const Rows& rows) {
        records::RecordStream in(rows);
        return p->update(in.get());
    }
    qorNetPlayer* m_pPlayer = nullptr;
};

TEST_F(qorNetPlayerTest, FullRecordFillsTheFigure) {
    qorNetPlayer* p = figure();
    ASSERT_TRUE(load(p, fullRecord({5, 9, 100, 200}, 0, 0, 4)));
    EXPECT_EQ(p->getMapIdOfUnit(), 5);
    EXPECT_EQ(p->getMirrorId(), 9);
    EXPECT_EQ(p->getPixelX(), 100);
    EXPECT_EQ(p->getPixelY(), 200);
    EXPECT_EQ(p->getWayPointCount(), 0);  // placed, not walking: another map
    EXPECT_EQ(p->getActionState(), 6);    // the flag bit 4
    EXPECT_EQ(p->getLevel(), 33);
    EXPECT_EQ(p->m_cKindFlags, 16);
    EXPECT_EQ(p->m_cCamp, 2);
    EXPECT_EQ(p->getJob(), 3);
    EXPECT_EQ(p->getSex(), 1);
    EXPECT_EQ(p->m_strName.getStlString(), "Aria");
    EXPECT_EQ(p->getAttribute(32), 80);
    EXPECT_EQ(p->getAttribute(30), 100);
    EXPECT_EQ(p->getAttribute(33), 20);
    EXPECT_EQ(p->getAttribute(31), 50);
    EXPECT_EQ(p->getAttribute(48), 33);
    // With sex 1 the job is added to the look id: job 3 turns 100 into 103 and 200 into 203. The
    // shield's -1 stays -1, and the ride's 9 comes through without an offset.
    EXPECT_EQ(p->getHelmetType(), 103);
    EXPECT_EQ(p->getClothesType(), 203);
    EXPECT_EQ(p->getShieldType(), -1);
    EXPECT_EQ(p->getRideType(), 9);
    EXPECT_EQ(p->getEffectType(), 3);
    // Marriage 0 puts "的老婆" (wife) after the spouse's name.
    EXPECT_EQ(p->getSpouseText(), std::string("Bren的老婆"));
    EXPECT_NE(p->getLineMove(), nullptr);
    EXPECT_EQ(p->m_strThirdText.getStlString(), "last");
}

TEST_F(qorNetPlayerTest, SameMapWalksAnotherPlaces) {
    qorNetPlayer* p = figure();
    ASSERT_TRUE(load(p, fullRecord({5, 9, 100, 200}, 0, -1, 0)));
    // Marriage -1 gives the bare name, while 2 in the next record gives "的老公" (husband).
    EXPECT_EQ(p->getSpouseText(), "Bren");
    EXPECT_EQ(p->getActionState(), 0);
    // Map 5 and mirror 9 are unchanged, so the new position becomes the goal of a walk and the
    // pixel position waits. Map and mirror must both match for this.
    ASSERT_TRUE(load(p, fullRecord({5, 9, 300, 250}, 0, 2, 0)));
    EXPECT_EQ(p->getSpouseText(), std::string("Bren的老公"));
    EXPECT_EQ(p->getPixelX(), 100);  // it walks there
    EXPECT_GE(p->getWayPointCount(), 2);
    ASSERT_TRUE(load(p, fullRecord({5, 10, 400, 260}, 0, -1, 0)));  // another mirror: placed at once
    EXPECT_EQ(p->getPixelX(), 400);
    EXPECT_EQ(p->getMirrorId(), 10);
}

TEST_F(qorNetPlayerTest, UpdatesKeepAtMostFiveWayPoints) {
    qorNetPlayer* p = figure();
    ASSERT_TRUE(load(p, fullRecord({5, 9, 100, 200}, 0, -1, 0)));
    // Eight steps of 10 pixels on both axes, with no walking in between to use up way points. The
    // limit is checked after each update, and the count ends exactly on it.
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(update(p, updateRecord({5, 9, 100 + 10 * i, 200 + 10 * i})));
        EXPECT_LE(p->getWayPointCount(), 5) << i;
    }
    EXPECT_EQ(p->getWayPointCount(), 5);
    EXPECT_EQ(p->getHp(), 70);
    EXPECT_EQ(p->getAttribute(32), 80);  // the update changes only the copies
    EXPECT_EQ(p->getLevel(), 34);
    // Only x changes: no straight walk, but still a way point.
    qorNetPlayer* q = qorNetPlayer::create();
    // This second figure bypasses figure(), which can hold only one. The temporary stream lives to
    // the end of the full expression, long enough for load to read it.
    ASSERT_TRUE(q->load(records::RecordStream(fullRecord({5, 9, 100, 200}, 0, -1, 0)).get()));
    ASSERT_TRUE(update(q, updateRecord({5, 9, 150, 200})));
    EXPECT_TRUE(q->getLineMove()->getIsFinish());
    EXPECT_EQ(q->getWayPointCount(), 2);
    // Both change: the walker has a path and steps along it.
    ASSERT_TRUE(update(q, updateRecord({5, 9, 180, 260})));
    // From y 200 to y 260 there is now a distance on both axes, so a single lineMoveRun must
    // already move y off 200.
    EXPECT_FALSE(q->getLineMove()->getIsFinish());
    q->lineMoveRun();
    EXPECT_NE(q->getPixelY(), 200);
    // Another map: placed, way points emptied.
    ASSERT_TRUE(update(q, updateRecord({6, 9, 10, 20})));
    EXPECT_EQ(q->getPixelX(), 10);
    EXPECT_EQ(q->getWayPointCount(), 0);
    EXPECT_EQ(q->getMapIdOfUnit(), 6);
}

TEST_F(qorNetPlayerTest, ShortRecordChangesNothing) {
    qorNetPlayer* p = figure();
    ASSERT_TRUE(load(p, fullRecord({5, 9, 100, 200}, 0, -1, 0)));
    // The refused records carry another map, position and state, and the full one also another
    // marriage and flag. A loader that stored fields while still reading would show up below as
    // map 7, x 1, a changed action state or a longer spouse text.
    const std::string full = records::writeString(fullRecord({7, 1, 1, 1}, 3, 0, 4));
    const std::string upd = records::writeString(updateRecord({7, 1, 1, 1}, 3));
    // Cuts at every third length from 0, the empty record, and always below the full size, so at
    // least one byte is missing.
    for (size_t cut = 0; cut < full.size(); cut += 3) {
        records::RecordStream in(records::bytesOf(full.substr(0, cut)));
        EXPECT_FALSE(p->load(in.get())) << cut;
    }
    for (size_t cut = 0; cut < upd.size(); cut += 3) {
        records::RecordStream in(records::bytesOf(upd.substr(0, cut)));
        EXPECT_FALSE(p->update(in.get())) << cut;
    }
    EXPECT_FALSE(p->load(nullptr));
    EXPECT_EQ(p->getMapIdOfUnit(), 5);
    EXPECT_EQ(p->getPixelX(), 100);
    EXPECT_EQ(p->getActionState(), 0);
    EXPECT_EQ(p->getAttribute(32), 80);
    EXPECT_EQ(p->getSpouseText(), "Bren");
}

TEST_F(qorNetPlayerTest, LookIdsAndAttributesMirror) {
    qorNetPlayer* p = figure();
    struct Case {
        int sex, job, id, kind, expected;
    };
    // Sex 1 adds the job, sex 0 adds the job plus 9: job 8 gives 100 + 8 = 108, and job 0 gives
    // 100 + 9 = 109. Id -1 stays -1 for kind 0, but for kind 3 it counts as 0, hence 9 + 2 = 11.
    // Job 9 and sex 2 are out of range and give -1.
    const Case kCases[] = {{1, 2, -1, 0, -1}, {0, 2, -1, 3, 11}, {1, 9, 100, 4, -1},
                           {1, 8, 100, 4, 108}, {0, 0, 100, 1, 109}, {2, 1, 100, 4, -1}};
    for (const Case& c : kCases) {
        p->setSex(static_cast<signed char>(c.sex));
        p->setJob(static_cast<signed char>(c.job));
        EXPECT_EQ(p->resIdTrans(static_cast<short>(c.id), c.kind), c.expected)
            << c.sex << " " << c.job << " " << c.id << " " << c.kind;
    }
    // These keys are also kept in members of their own, so setAttribute must write both places: 45
    // the camp, 46 the job, 47 the sex, 48 the level and 30 the maximum HP.
    p->setAttribute(45, 3);
    p->setAttribute(46, 7);
    p->setAttribute(47, 0);
    p->setAttribute(48, 40);
    p->setAttribute(30, 500);
    EXPECT_EQ(p->m_cCamp, 3);
    EXPECT_EQ(p->getJob(), 7);
    EXPECT_EQ(p->getSex(), 0);
    EXPECT_EQ(p->getLevel(), 40);
    EXPECT_EQ(p->getMaxHp(), 500);
    p->lineMoveRun();  // before any walk: nothing
}

}  // namespace
