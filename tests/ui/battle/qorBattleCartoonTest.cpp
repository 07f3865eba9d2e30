// Movie records parsed into cartoons, movie lists into the queue, and stored
// rounds of a whole battle, with damaged streams among them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/battle/BattleRecordWriter.h"
#include "engine/base/Array.h"
#include "ui/battle/BattleFixture.h"
#include "ui/battle/qorBattleCartoon.h"

namespace {

using battletest::BattleFixture;
using TOVRA::qorBattleCartoon;
using TOVRA::qorBattleRound;
namespace br = battlerec;

// Feeds hand-built binary records to the battle screen and compares what comes out: a cartoon or
// null for one record, the cartoon queue for a movie list, and rounds for a gzipped battle. The
// fixture first builds a battle with one own unit and one enemy, because records name units by id
// and the parser looks them up there. Intact records check the fields; cut or altered ones check
// that reading stops without keeping a half-read piece. Status reports are the exception to the
// flow through the queue: they change the units while the bytes are still being read.
const int kOwn = 1001;
const int kEnemy = 501;
// Belongs to neither list given to build(), so a lookup of this id finds no unit.
const int kNobody = 4242;

class qorBattleCartoonTest : public BattleFixture {
  protected:
    // The base set-up must run first, since build() fills the screen that it prepares. A failed
    // build ends the test here, before a body looks up units that do not exist.
    void SetUp() override {
        BattleFixture::SetUp();
        br::StartRecord r;
        r.players = {player(kOwn, 1, 1, 1)};
        r.enemies = {player(kEnemy, 1, 1, 1)};
        ASSERT_TRUE(build(r));
    }
    // Returns null when the record yields no cartoon. The result is not retained for the caller,
    // so a test that drains the pool has to retain it first.
    qorBattleCartoon* parse(const std::string& record) {
        return qorBattleCartoon::parseBattleMovie(ui(), br::toArray(record));
    }
    int queued() { return static_cast<int>(ui()->getCartoonQueue()->count()); }
    // The cast is unchecked and relies on the queue holding nothing but cartoons. Compare queued()
    // with the expected size before using an index.
    qorBattleCartoon* queuedAt(int i) {
        return static_cast<qorBattleCartoon*>(ui()->getCartoonQueue()->objectAtIndex(static_cast<unsigned int>(i)));
    }
};

// Runs one record per row through parse(). The flag says whether a cartoon must come back, and the
// check then looks at the fields which that kind fills. The last rows are damaged or carry kinds
// that give no cartoon.
TEST_F(qorBattleCartoonTest, EveryKind) {
    using Check = std::function<void(qorBattleCartoon*)>;
    struct Case {
        const char* name;
        std::string record;
        bool cartoon;
        Check check;
    };
    // Fills the check column of rows that expect null; the loop calls a check only on a real
    // cartoon.
    const Check none = [](qorBattleCartoon*) {};
    // The lambdas below capture these pointers by reference and compare identity, so a target must
    // be the very unit on the screen, not a copy with the same id.
    TOVRA::qorBattleUnit* own = ui()->findBattleUnit(kOwn);
    TOVRA::qorBattleUnit* enemy = ui()->findBattleUnit(kEnemy);
    const std::vector<Case> kCases = {
        {"moveto", br::moveTo(kOwn, {kEnemy}), true,
         [&](qorBattleCartoon* c) {
             EXPECT_EQ(c->m_pActor, own);
             // A failed ASSERT leaves just this lambda. That is enough to protect getTarget(0),
             // and the loop goes on with the next row.
             ASSERT_EQ(c->getTargetCount(), 1);
             EXPECT_EQ(c->getTarget(0), enemy);
         }},
        {"attack with an unknown target", br::attack(kOwn, {kEnemy, kNobody}, 3001, 2, "fire"), true,
         [&](qorBattleCartoon* c) {
             ASSERT_EQ(c->getTargetCount(), 2);
             // An unknown target keeps its place as null instead of being dropped, so index 1
             // still matches id 4242 in m_targetIds. Code that walks the targets has to expect
             // null.
             EXPECT_EQ(c->getTarget(1), nullptr);
             EXPECT_EQ(c->m_targetIds, (std::vector<int>{kEnemy, kNobody}));
             EXPECT_EQ(c->getSkillID(), 3001);
             EXPECT_EQ(c->getSkillJob(), 2);
             EXPECT_EQ(c->getSkillName(), "fire");
         }},
        {"moveback", br::moveBack(kOwn), true, [](qorBattleCartoon* c) { EXPECT_EQ(c->m_nKind, 2); }},
        {"useskill", br::useSkill(kEnemy, "skill7"), true,
         [](qorBattleCartoon* c) { EXPECT_EQ(c->m_strText, "skill7"); }},
        {"useitem", br::useItem(kOwn, {kOwn}, "potion"), true,
         [](qorBattleCartoon* c) { EXPECT_EQ(c->m_targetIds, (std::vector<int>{kOwn})); }},
        {"changeproperty", br::changeProperty(kOwn, {{32, -40}, {33, 5}}), true,
         [](qorBattleCartoon* c) {
             // The pairs are split into two lists matched by index: {32, -40} and {33, 5} become
             // ids 32, 33 and values -40, 5.
             EXPECT_EQ(c->m_propertyIds, (std::vector<signed char>{32, 33}));
             EXPECT_EQ(c->m_propertyValues, (std::vector<int>{-40, 5}));
         }},
        {"flystring without a subject", br::flyString(kNobody, -120, 0, true, 2), true,
         [](qorBattleCartoon* c) {
             // A missing subject still gives a cartoon here, while a hurt record for the same
             // unknown id gives none.
             EXPECT_EQ(c->m_pActor, nullptr);
             EXPECT_EQ(c->m_nFlyValue, -120);
             EXPECT_TRUE(c->m_bCritical);
             EXPECT_EQ(c->m_nFlyStyle, 2);
         }},
        {"hurt", br::hurt(kEnemy, 1), true, [](qorBattleCartoon* c) { EXPECT_EQ(c->m_nHurtFlag, 1); }},
        {"hurt of nobody", br::hurt(kNobody, 0), false, none},
        {"die", br::die(kEnemy), true, [](qorBattleCartoon* c) { EXPECT_EQ(c->m_nKind, 8); }},
        {"battleresult", br::battleResult(true), true, [](qorBattleCartoon* c) { EXPECT_TRUE(c->m_bWin); }},
        {"runaway", br::runaway(kOwn, false), true, [](qorBattleCartoon* c) { EXPECT_FALSE(c->m_bWin); }},
        {"buffchg", br::buffChg(kNobody, true, false, 50017, "bound", -1), true,
         [](qorBattleCartoon* c) {
             EXPECT_TRUE(c->m_bBuffAdd);
             EXPECT_EQ(c->m_nBuffId, 50017);
             EXPECT_EQ(c->m_strBuffText, "bound");
             EXPECT_EQ(c->m_nBuffIconId, -1);
         }},
        {"revive", br::revive(kOwn), true, [](qorBattleCartoon* c) { EXPECT_EQ(c->m_nKind, 12); }},
        {"showinfo", br::showInfo("note"), true, [](qorBattleCartoon* c) { EXPECT_EQ(c->m_strText, "note"); }},
        {"summonbu", br::summonBu(kNobody), true, [](qorBattleCartoon* c) { EXPECT_EQ(c->m_nKind, 15); }},
        {"statusreport", br::statusReport({kEnemy}, {1}), false, none},
        {"kind 14", br::bare(14, kOwn), false, none},
        {"kind 21", br::bare(21, kOwn), false, none},
        {"kind -1", br::bare(-1, kOwn), false, none},
        {"empty", std::string(), false, none},
        {"attack cut short", br::attack(kOwn, {kEnemy}, 3001, 2, "fire").substr(0, 20), false, none},
        {"target count 0xFF", br::moveTo(kOwn, {}).substr(0, 9) + std::string(1, '\xFF'), false, none},
        {"target count past the bytes", br::moveTo(kOwn, {}).substr(0, 9) + std::string("\x05\0\0\0\1", 5),
         false, none},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        qorBattleCartoon* cartoon = parse(c.record);
        // Both sides are compared as bools, so a null that should not be there ends the test
        // before check() can dereference it.
        ASSERT_EQ(cartoon != nullptr, c.cartoon);
        if (cartoon != nullptr) c.check(cartoon);
    }
    EXPECT_TRUE(enemy->isDie());  // the status report took effect at once
}

TEST_F(qorBattleCartoonTest, TargetsStayRetainedUntilTheCartoonGoes) {
    qorBattleCartoon* cartoon = parse(br::moveTo(kOwn, {kEnemy}));
    ASSERT_NE(cartoon, nullptr);
    // This reference carries the cartoon over the drain below. Without it the cartoon itself could
    // be gone by then, and the test would say nothing about its targets.
    cartoon->retain();
    ui()->clearBattle();  // the lists let the units go
    engine::PoolManager::drainMainPool();
    // After the clear and the drain, the cartoon's own reference is what keeps the unit alive;
    // without it this would read freed memory.
    EXPECT_EQ(cartoon->getTarget(0)->getID(), kEnemy);
    cartoon->release();
}

TEST_F(qorBattleCartoonTest, MovieListsIntoTheQueue) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<int> kinds;
    };
    // Three records of which the middle one makes no cartoon, so kinds 0 and 8 end up side by side
    // in the queue.
    const std::string good = br::movieList({br::moveTo(kOwn, {kEnemy}), br::hurt(kNobody, 0), br::die(kEnemy)});
    // A length that claims more than the record has: the list ends there.
    std::string claiming = br::movieList({br::moveBack(kOwn)}) + std::string("\x00\x40", 2) + br::die(kEnemy);
    // The count takes four bytes, high byte first, and movieList() wrote 1. Setting byte 3 to 2
    // announces the appended record too, whose length bytes 00 40 claim 64 bytes.
    claiming[3] = 2;
    // Offset 15 skips the four count bytes, the first length of two bytes and the nine bytes of
    // the moveBack record.
    std::string negative = br::movieList({br::moveBack(kOwn), br::die(kEnemy)});
    negative[4 + 2 + 9] = static_cast<char>(0xFF);  // the second length's high byte
    std::string tooMany = good;
    // The count becomes 0x10000003, over 268 million records. Such a list is refused whole, though
    // its first records are intact, whereas a bad length further on keeps the cartoons read before
    // it.
    tooMany[0] = 0x10;
    const std::vector<Case> kCases = {
        {"records without a cartoon leave no trace", good, {0, 8}},
        {"count 0", br::movieList({}), {}},
        {"length beyond the bytes", claiming, {2}},
        {"negative length", negative, {2}},
        {"count beyond the bytes", tooMany, {}},
        {"negative count", std::string("\xFF\xFF\xFF\xFF", 4) + good.substr(4), {}},
        {"cut inside a record", good.substr(0, good.size() - 3), {0}},
        {"nothing", std::string(), {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The rows share one screen and nothing empties the queue between them, so the expected
        // sizes also show that a new list replaces the old queue.
        ui()->readMovieList(br::toArray(c.list));
        ASSERT_EQ(queued(), static_cast<int>(c.kinds.size()));
        for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(queuedAt(static_cast<int>(i))->m_nKind, c.kinds[i]);
    }
}

TEST_F(qorBattleCartoonTest, StatusReportActsBeforeTheQueueReachesIt) {
    // Status 1 marks the enemy dead and 0x800 stops the own unit from acting. The queue holds just
    // the approach, since the report leaves no cartoon.
    ui()->readMovieList(br::toArray(br::movieList({br::moveTo(kOwn, {kEnemy}), br::statusReport({kEnemy, kOwn}, {1, 0x800})})));
    EXPECT_EQ(queued(), 1);
    EXPECT_TRUE(ui()->findBattleUnit(kEnemy)->isDie());
    EXPECT_FALSE(ui()->findBattleUnit(kOwn)->canAction());
    // A cut report applies nothing.
    ui()->readMovieList(br::toArray(br::movieList({br::statusReport({kOwn}, {0}).substr(0, 9)})));
    // The cut report carried status 0 for this unit. That it still cannot act shows that 0x800 was
    // not overwritten.
    EXPECT_FALSE(ui()->findBattleUnit(kOwn)->canAction());
    // A count that the bytes cannot hold allocates nothing and applies nothing.
    std::string huge = br::statusReport({kOwn}, {0});
    huge[1] = 0x7F;
    // Goes to the record parser directly, without a movie list around it.
    ui()->parseBattleInfo(br::toArray(huge));
    EXPECT_FALSE(ui()->findBattleUnit(kOwn)->canAction());
}

TEST_F(qorBattleCartoonTest, StoredBattles) {
    br::StoredRound first;
    first.battleId = 9;
    first.round = 1;
    first.ids = {kEnemy, kOwn};
    // One status for two ids, on purpose: the lists are paired by position, so the enemy gets 1
    // and the own unit has no partner.
    first.statuses = {1};
    first.steals = {5};
    first.movies = br::movieList({br::moveTo(kOwn, {kEnemy})});
    first.over = false;
    br::StoredRound second = first;
    second.round = 2;
    second.over = true;
    const std::string a = br::storedRound(first);
    const std::string b = br::storedRound(second);
    std::string badCount = b;
    // Four bytes of battle id and two of round come before it. Read as a signed byte, 0xFF is -1.
    badCount[4 + 2] = static_cast<char>(0xFF);  // the id count
    std::string longMovies = b;
    // The sum is 25: battle id 4, round 2, id count 1, two ids 8, status count 1, one status 4,
    // steal count 1, one steal 4. It holds for these list sizes, so a change to the ids, statuses
    // or steals above moves it.
    longMovies[4 + 2 + 1 + 8 + 1 + 4 + 1 + 4] = 0x7F;  // the movie length's high byte
    struct Case {
        const char* name;
        std::string packed;
        int count;
        int rounds;
    };
    // The count is what the caller announces, apart from the data. In the third row the intact
    // last round is not reached, because reading cannot resume behind a round whose size is
    // unknown.
    const std::vector<Case> kCases = {
        {"two rounds", br::gzip(a + b), 2, 2},
        {"fewer rounds than announced", br::gzip(a), 3, 1},
        {"a negative count ends the battle", br::gzip(a + badCount + a), 3, 1},
        {"movies past the data", br::gzip(a + longMovies), 2, 1},
        {"cut round", br::gzip(a + b.substr(0, b.size() - 1)), 2, 1},
        {"not gzip", a + b, 2, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Array* rounds = engine::Array::create();
        EXPECT_EQ(qorBattleRound::readStoredBattle(br::toArray(c.packed), c.count, rounds), c.rounds);
        ASSERT_EQ(static_cast<int>(rounds->count()), c.rounds);
        // Data that is not gzip gives no round to look into.
        if (c.rounds == 0) continue;
        auto* round = static_cast<qorBattleRound*>(rounds->objectAtIndex(0));
        EXPECT_EQ(round->m_nBattleId, 9);
        EXPECT_EQ(round->m_ids, (std::vector<int>{kEnemy, kOwn}));
        EXPECT_EQ(round->m_statuses, (std::vector<int>{1}));
        EXPECT_EQ(round->m_stealSkills, (std::vector<int>{5}));
        ui()->applyStatuses(round->m_ids, round->m_statuses);
        ui()->readMovieList(round->m_movies);
        EXPECT_EQ(queued(), 1);
    }
    EXPECT_TRUE(ui()->findBattleUnit(kEnemy)->isDie());
    // The second id had no status to go with it, so the own unit was left untouched.
    EXPECT_EQ(ui()->findBattleUnit(kOwn)->getStatus(), 0);
}

}  // namespace
