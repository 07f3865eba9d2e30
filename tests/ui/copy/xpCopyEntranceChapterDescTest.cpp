// The instance chapter record: its fields, the icon points measured from the
// background's centre, where each path starts, the newest open copy, the
// acknowledgement of new copies (108/4, in copy order, to the loopback
// server), the mixed copy ids, and what a cut record or a negative count keeps.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/base/Array.h"
#include "support/records/ChapterRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceChapterDesc.h"
#include "ui/copy/xpCopyEntranceCopyDesc.h"
#include "ui/klib/KNetPopupFixture.h"

namespace {

using records::ChapterRecord;
using records::CopyRecord;

class ChapterReaderTest : public klibtest::KNetPopupFixture {
  protected:
    // Parses the bytes into a fresh chapter; length is where the stream is cut, and the other
    // overload passes -1 to leave the record whole. The chapter comes back even when load()
    // returns false, because the tests look at what a cut record kept. Callers that care about
    // completeness pass whole.
    static xpCopyEntranceChapterDesc* read(const DynArray<signed char>& bytes, int length, bool* whole = nullptr) {
        records::RecordStream in(bytes, length);
        xpCopyEntranceChapterDesc* chapter = xpCopyEntranceChapterDesc::create();
        const bool complete = chapter->load(in.get());
        if (whole != nullptr) *whole = complete;
        return chapter;
    }
    static xpCopyEntranceChapterDesc* read(const ChapterRecord& record, bool* whole = nullptr) {
        return read(records::write(record.rows()), -1, whole);
    }
    static CopyRecord copy(int id, bool pass, bool isNew = false) {
        CopyRecord c;
        c.copyId = id;
        c.pass = pass;
        c.isNew = isNew;
        return c;
    }
    // The copy ids of the 108/4 requests the server gets, until count came or a short bound passed.
    std::vector<int> acknowledged(size_t count) {
        // A timeout ends the loop with a short list, so a lost request shows up as an unequal
        // vector and does not hang the test. The 5000 bound applies to each wait, not to the whole
        // list.
        std::vector<int> ids;
        // Flushes the queued requests first; the waits below look at what has reached the test
        // server.
        net()->sendNetData();
        while (ids.size() < count) {
            std::optional<peer::GameTestMessage> got = m_tServer.waitForMessage(108, 4, 5000);
            if (!got.has_value()) break;
            if (auto* state = got->as<INSTANCE_SetInstanceState>()) ids.push_back(state->getCopyId());
        }
        return ids;
    }
};

TEST_F(ChapterReaderTest, FieldsIconPointsPathStartsAndNewCopiesAcknowledgedInOrder) {
    ChapterRecord record;
    record.chapterId = 3;
    record.iconId = 44;
    record.name = u8"幽暗森林";
    record.type = 0;
    CopyRecord first = copy(5, true);
    first.iconDx = -100;
    first.iconDy = 11;
    first.name = u8"林间小径";
    first.level = 12;
    first.star = 2;
    first.mapId = 601;
    first.battlePower = 3400;
    // Each drop is an item id followed by its icon id. The chapter splits the pairs into two
    // parallel lists, 9001, 9002 and 51, 52, checked below.
    first.drops = {{9001, 51}, {9002, 52}};
    CopyRecord second = copy(6, false, true);
    second.iconDx = 60;
    second.iconDy = -40;
    second.openCondition = u8"通关林间小径";
    CopyRecord third = copy(7, false, true);
    record.copies = {first, second, third};

    bool whole = false;
    xpCopyEntranceChapterDesc* chapter = read(record, &whole);
    EXPECT_TRUE(whole);
    EXPECT_EQ(chapter->getChapterId(), 3);
    EXPECT_EQ(chapter->getChapterIconId(), 44);
    EXPECT_EQ(chapter->getChapterName(), u8"幽暗森林");
    EXPECT_FALSE(chapter->bElite());
    // These two are ASSERTs because getCopy(0) to getCopy(2) are dereferenced right after; a short
    // list must stop the test here.
    ASSERT_EQ(chapter->getCopyNum(), 3);
    ASSERT_EQ(chapter->getCopyDescArr()->count(), 3u);
    const xpCopyEntranceCopyDesc* a = chapter->getCopy(0);
    const xpCopyEntranceCopyDesc* b = chapter->getCopy(1);
    const xpCopyEntranceCopyDesc* c = chapter->getCopy(2);
    EXPECT_EQ(a->getCopyName(), u8"林间小径");
    EXPECT_EQ(a->getCopyLv(), 12);
    EXPECT_EQ(a->getStar(), 2);
    EXPECT_EQ(a->getMapId(), 601);
    EXPECT_EQ(a->getBattlePower(), 3400);
    EXPECT_EQ(a->getItemIds(), DynArray<int>(2, 9001, 9002));
    EXPECT_EQ(a->getItemIconIds(), DynArray<int>(2, 51, 52));
    EXPECT_EQ(b->getOpenCon(), u8"通关林间小径");
    // The background measures 800 x 481: -100 + 400 and 11 + 240.5, truncated.
    EXPECT_EQ(a->getIconDx(), 300);
    EXPECT_EQ(a->getIconDy(), 251);
    // 60 + 400 = 460, and -40 + 240.5 = 200.5, which truncates to 200.
    EXPECT_EQ(b->getIconPoint(), engine::Point(460, 200));
    // Copy 0's path has no length; each other starts at the copy before.
    EXPECT_EQ(a->getPreCopyPoint(), a->getIconPoint());
    EXPECT_EQ(b->getPreCopyPoint(), a->getIconPoint());
    EXPECT_EQ(c->getPreCopyPoint(), b->getIconPoint());
    for (const xpCopyEntranceCopyDesc* each : {a, b, c}) {
        EXPECT_EQ(each->getChapterId(), 3);
        EXPECT_EQ(each->getChapterPoint(), engine::Point(0, 0));
    }
    // The server hears of the two new copies at once, in copy order; the records keep the mark.
    EXPECT_EQ(acknowledged(2), (std::vector<int>{xpCopyEntrance::mixChapterCopyId(3, 6),
                                                xpCopyEntrance::mixChapterCopyId(3, 7)}));
    EXPECT_TRUE(b->getIsNew() != 0 && c->getIsNew() != 0);
    // Both expected requests were taken off the server above, so a third one, for instance for
    // copy 5, would be caught here.
    EXPECT_TRUE(nothingSent(108, 4));
}

TEST_F(ChapterReaderTest, TheNewestOpenCopyIsTheOneBeforeTheFirstTwoUnclearedInARow) {
    // newest is the index of the first copy of the first adjacent uncleared pair. In {true, false,
    // true, false, false} copy 1 is skipped because copy 2 is cleared, and copies 3 and 4 form the
    // pair, giving 3. A single uncleared copy at the end has no partner, so {true, true, false}
    // marks none.
    const struct Case {
        std::vector<bool> cleared;
        int newest;  // -1: none
    } cases[] = {
        {{true, true, false, false, false}, 2},
        {{false, false}, 0},
        {{true, true, false}, -1},
        {{true, true, true}, -1},
        {{false}, -1},
        {{true, false, true, false, false}, 3},
        {{}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cleared));
        ChapterRecord record;
        for (size_t i = 0; i < c.cleared.size(); ++i) record.copies.push_back(copy(static_cast<int>(i) + 1, c.cleared[i]));
        xpCopyEntranceChapterDesc* chapter = read(record);
        ASSERT_EQ(chapter->getCopyDescArr()->count(), c.cleared.size());
        for (size_t i = 0; i < c.cleared.size(); ++i) {
            // Every copy is checked, not just the expected one, so a second mark fails too. With
            // newest at -1 no index matches and all marks must be 0.
            EXPECT_EQ(chapter->getCopy(static_cast<int>(i))->getNewEstOpen() != 0, static_cast<int>(i) == c.newest)
                << "copy " << i;
        }
    }
    EXPECT_TRUE(nothingSent(108, 4));
}

TEST_F(ChapterReaderTest, MixedCopyIdsHoldTheChapterInTheTopByteAndTheCopyBelowIt) {
    // The chapter is shifted left by 24 bits and the copy by 16: chapter 3 and copy 5 give
    // 0x03050000. Chapter 200 is 0xC8, which sets the sign bit of the int, so it comes back as 200
    // - 256 = -56. Copy 255 still comes back as 255.
    const struct Case {
        int chapter, copy;
        int mixed;
        int chapterBack;  // shifted back with its sign
    } cases[] = {
        {3, 5, 0x03050000, 3},
        {200, 1, static_cast<int>(0xC8010000u), -56},
        {1, 255, 0x01FF0000, 1},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        const int mixed = xpCopyEntrance::mixChapterCopyId(c.chapter, c.copy);
        EXPECT_EQ(mixed, c.mixed);
        EXPECT_EQ(mixed & 0xFFFF, 0);
        EXPECT_EQ(xpCopyEntrance::getChapterId(mixed), c.chapterBack);
        EXPECT_EQ(xpCopyEntrance::getCopyId(mixed), c.copy);
    }
}

// Cut at every byte offset, a chapter of three new copies keeps the copies read
// whole before the cut and acknowledges only those, in order.
TEST_F(ChapterReaderTest, ACutRecordKeepsItsWholeCopiesAndAcknowledgesOnlyThose) {
    // The three names are 1, 2 and 3 characters long, so that the copies do not all end at
    // multiples of one size.
    ChapterRecord record;
    record.chapterId = 9;
    for (int id = 1; id <= 3; ++id) {
        CopyRecord c = copy(id, false, true);
        c.name = std::string(static_cast<size_t>(id), 'x');
        c.drops = {{100 + id, 200 + id}};
        record.copies.push_back(c);
    }
    const DynArray<signed char> bytes = records::write(record.rows());
    // Where each copy record ends.
    ChapterRecord head = record;
    head.copies.clear();
    // With the copies cleared but the count still 3, the header is written as in the full record,
    // and its length is the offset at which the first copy begins.
    head.copyCount = 3;
    std::vector<int> ends;
    int end = records::write(head.rows()).length();
    for (const CopyRecord& c : record.copies) {
        end += records::write(c.rows()).length();
        ends.push_back(end);
    }
    // Guards the computed offsets: header plus copies must add up to the full record, or the
    // expectations in the loop would rest on wrong ends.
    ASSERT_EQ(ends.back(), bytes.length());

    // Collects the requests of all cuts. Each read acknowledges its whole copies afresh, so the
    // same ids recur once for every length that still holds them.
    std::vector<int> expected;
    // Runs from an empty stream up to and including the full length, the one case in which load()
    // must report a complete record.
    for (int length = 0; length <= bytes.length(); ++length) {
        SCOPED_TRACE(length);
        bool whole = false;
        xpCopyEntranceChapterDesc* chapter = read(bytes, length, &whole);
        // A copy counts as kept only if its last byte lies within the cut; a cut one byte short of
        // ends[1] keeps one copy.
        int kept = 0;
        while (kept < 3 && ends[static_cast<size_t>(kept)] <= length) ++kept;
        EXPECT_EQ(whole, length == bytes.length());
        ASSERT_EQ(static_cast<int>(chapter->getCopyDescArr()->count()), kept);
        // The number follows the copies really read, not the 3 written in the header.
        EXPECT_EQ(chapter->getCopyNum(), kept);
        for (int i = 0; i < kept; ++i) {
            EXPECT_EQ(chapter->getCopy(i)->getCopyId(), i + 1);
            expected.push_back(xpCopyEntrance::mixChapterCopyId(9, i + 1));
        }
        // Releases the pooled objects of this round so that they do not pile up over all the
        // lengths. The chapter must not be used after this.
        engine::PoolManager::drainMainPool();
    }
    EXPECT_EQ(acknowledged(expected.size()), expected);
    EXPECT_TRUE(nothingSent(108, 4));
}

TEST_F(ChapterReaderTest, NegativeCountsReadNothing) {
    ChapterRecord none;
    none.copies = {copy(1, false, true)};
    // The count contradicts the one copy listed. A negative count means no copies and is not a
    // failed read, so whole must still turn true.
    none.copyCount = -1;
    bool whole = false;
    xpCopyEntranceChapterDesc* empty = read(none, &whole);
    EXPECT_TRUE(whole);
    EXPECT_EQ(empty->getCopyDescArr()->count(), 0u);
    EXPECT_EQ(empty->getCopyNum(), 0);

    // A negative drop count reads no drops: the next copy follows at once.
    ChapterRecord record;
    CopyRecord first = copy(1, true);
    first.dropCount = -2;
    CopyRecord second = copy(2, false);
    // The name shows that the reader stayed aligned: had the first copy's drop count consumed any
    // bytes, the second copy's id and name would come out wrong.
    second.name = u8"第二关";
    record.copies = {first, second};
    xpCopyEntranceChapterDesc* chapter = read(record, &whole);
    EXPECT_TRUE(whole);
    ASSERT_EQ(chapter->getCopyDescArr()->count(), 2u);
    EXPECT_EQ(chapter->getCopy(0)->getDropItemNum(), 0);
    EXPECT_EQ(chapter->getCopy(0)->getItemIds().length(), 0);
    EXPECT_EQ(chapter->getCopy(1)->getCopyId(), 2);
    EXPECT_EQ(chapter->getCopy(1)->getCopyName(), u8"第二关");
    // Covers both records: the new copy behind the count of -1 was never read, so it must not be
    // acknowledged either.
    EXPECT_TRUE(nothingSent(108, 4));
}

}  // namespace
