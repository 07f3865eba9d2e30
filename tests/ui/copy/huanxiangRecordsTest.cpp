// The illusion copy records: the overview of 105/3 in its
// wire order, chapter lookups, counts of 128 or more, and the overview, a
// chapter, the grade list and the super copy list cut at every byte (only whole
// records stay; the super copies only whole).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "support/records/IllusionCopyRecords.h"
#include "ui/copy/huanXiang_copyGrade.h"
#include "ui/copy/huanXiang_selectCopyDetail.h"
#include "ui/copy/huanxiang_chapterData.h"
#include "ui/copy/huanxiang_comData.h"
#include "ui/copy/huanxiang_copyData.h"

namespace {

using records::IllusionChapterRecord;
using records::IllusionCopyRecord;
using records::IllusionGradeList;
using records::IllusionGradeRecord;
using records::IllusionOverview;
using records::IllusionSuperCopyList;
using records::RecordStream;

// Feeds record structs, written out as bytes, to the illusion copy readers and compares what each
// reader stores with what the struct held. The two builders supply one shared sample of two
// chapters; a test changes a field or a count in it, writes its rows and loads them through a
// RecordStream. Cut tests first measure where the head and the first item end, then try every
// length from nothing to the full record. The objects under test come from create() without a
// matching release, so the autorelease pool must be drained after each test.
IllusionCopyRecord copyOf(int id, const std::string& name, bool open, int grade, int stars) {
    IllusionCopyRecord copy;
    copy.copyId = id;
    copy.iconId = 500 + id;
    copy.name = name;
    copy.open = open;
    copy.curGrade = grade;
    copy.curGradeName = "G" + std::to_string(grade);
    copy.weekStar = stars;
    return copy;
}

// Chapter 1 has copies 1 and 2, and chapter 2 has copy 3, so copy ids do not repeat across
// chapters and a lookup in the wrong chapter shows up as null. The first chapter's name is not set
// here, so tests see the record's own default for it. Changing the number of chapters or copies
// also changes the expected counts written as 2u and 1u in the cut tests.
IllusionOverview twoChapters() {
    IllusionOverview overview;
    overview.weekStar = 321;
    overview.forbidRandom = true;
    overview.needFeeForbid = 88;
    overview.openHide = true;
    // The four key parts differ from one another, so a reader that mixed up or dropped part of the
    // packed value would not return the same number.
    overview.curSel = records::illusionKey(2, 3, 1, 0x5A);
    overview.randomDesc = u8"命运之轮";
    overview.goInCopy = false;
    overview.failed = true;
    IllusionChapterRecord first;
    first.chapterId = 1;
    first.rewardItemId = 9001;
    first.rewardItemName = u8"幻象宝箱";
    first.superCopyId = 2;
    first.copies = {copyOf(1, u8"勇气之森", true, 2, 3), copyOf(2, u8"智慧之塔", false, 0, 0)};
    IllusionChapterRecord second;
    second.chapterId = 2;
    second.name = u8"第二章";
    second.copies = {copyOf(3, u8"力量神殿", true, 5, 5)};
    overview.chapters = {first, second};
    return overview;
}

class huanxiangRecordsTest : public ::testing::Test {
  protected:
    // Runs after a failed assertion too, so objects left in the pool by one test do not live on
    // into the next.
    void TearDown() override { engine::PoolManager::drainMainPool(); }
};

TEST_F(huanxiangRecordsTest, TheOverviewReadsEveryFieldInItsWireOrder) {
    RecordStream in(twoChapters().rows());
    huanxiang_comData* data = huanxiang_comData::create();
    ASSERT_TRUE(data->loadSendAllMagicCopyDetail(in.get()));
    // Nothing left over means the reader took exactly the bytes written. A field read too narrow
    // or skipped would leave some behind, even if the values checked below happened to match.
    EXPECT_EQ(in.left(), 0);
    EXPECT_EQ(data->getWeekStar(), 321);
    EXPECT_TRUE(data->getIsForbidRandom());
    EXPECT_EQ(data->getNeedFeeForbid(), 88);
    EXPECT_TRUE(data->getIsOpenHide());
    EXPECT_EQ(data->getCurSelCopyIdComplex(), records::illusionKey(2, 3, 1, 0x5A));
    EXPECT_EQ(data->getRandomDesc(), u8"命运之轮");
    EXPECT_FALSE(data->getIsGoInCopy());
    EXPECT_TRUE(data->getIsFailed());
    ASSERT_EQ(data->getChapterDataArr()->count(), 2u);
    const huanxiang_chapterData* first = data->getChapterDataByIndex(0);
    EXPECT_EQ(first->getChapterId(), 1);
    // This text is not set in twoChapters(); it is the default name carried by
    // IllusionChapterRecord.
    EXPECT_EQ(first->getChapterName(), u8"第一章幻象之始");
    EXPECT_EQ(first->getCurRewardItemId(), 9001);
    EXPECT_EQ(first->getCurRewardItemName(), u8"幻象宝箱");
    EXPECT_EQ(first->getSuperCopyId(), 2);
    const huanxiang_copyData* copy = first->getCopyDataByID(1);
    ASSERT_NE(copy, nullptr);
    // copyOf gives icon id 500 + id, so copy 1 has 501. Keeping icon and copy ids apart shows a
    // reader that swaps the two.
    EXPECT_EQ(copy->getCopyIconId(), 501);
    EXPECT_EQ(copy->getCopyName(), u8"勇气之森");
    EXPECT_TRUE(copy->getIsOpen());
    EXPECT_EQ(copy->getCurGrade(), 2);
    EXPECT_EQ(copy->getCurGradeName(), "G2");
    EXPECT_EQ(copy->getCopyWeekStar(), 3);
    EXPECT_FALSE(first->getCopyDataByIndex(1)->getIsOpen());
    // The first chapter has two copies, so index 2 is one past the end. Both ends of the range
    // must give null instead of reading the array out of bounds.
    EXPECT_EQ(first->getCopyDataByIndex(2), nullptr);
    EXPECT_EQ(first->getCopyDataByIndex(-1), nullptr);
    // Copy 3 exists, but in chapter 2. The id lookup stays within its own chapter, and the next
    // line finds the same id through chapter 2.
    EXPECT_EQ(first->getCopyDataByID(3), nullptr);
    EXPECT_EQ(data->getChapterDataByID(2)->getCopyDataByID(3)->getCopyName(), u8"力量神殿");
}

TEST_F(huanxiangRecordsTest, ChapterLookupsTakeTheFirstMatchAndMinusOneNamesTheFirstChapter) {
    huanxiang_comData* data = huanxiang_comData::create();
    // Before any load there is no chapter array at all, and both lookups have to cope with that,
    // the special id -1 included.
    EXPECT_EQ(data->getChapterDataByID(-1), nullptr);
    EXPECT_EQ(data->getChapterDataByIndex(0), nullptr);
    IllusionOverview overview = twoChapters();
    // Both chapters now carry id 1, so the id lookup has two candidates and must settle on the one
    // at index 0.
    overview.chapters[1].chapterId = 1;
    RecordStream in(overview.rows());
    ASSERT_TRUE(data->loadSendAllMagicCopyDetail(in.get()));
    EXPECT_EQ(data->getChapterDataByID(1), data->getChapterDataByIndex(0));
    // As an id, -1 stands for the first chapter. As an index, -1 is out of range and gives null,
    // as checked a few lines below.
    EXPECT_EQ(data->getChapterDataByID(-1), data->getChapterDataByIndex(0));
    EXPECT_EQ(data->getChapterDataByID(7), nullptr);
    EXPECT_EQ(data->getChapterDataByIndex(2), nullptr);
    EXPECT_EQ(data->getChapterDataByIndex(-1), nullptr);

    // Loading into the same object again replaces the two chapters read before. An overview
    // without chapters leaves an empty array, not a null one, and id -1 then has no first chapter
    // to name.
    IllusionOverview empty;
    RecordStream none(empty.rows());
    ASSERT_TRUE(data->loadSendAllMagicCopyDetail(none.get()));
    ASSERT_NE(data->getChapterDataArr(), nullptr);
    EXPECT_EQ(data->getChapterDataArr()->count(), 0u);
    EXPECT_EQ(data->getChapterDataByID(-1), nullptr);
}

TEST_F(huanxiangRecordsTest, ACountOf128OrMoreReadsAsAnEmptyList) {
    // 0x80 and 0xFF are the lowest and highest byte values with the top bit set. Read as a signed
    // byte they are -128 and -1, so a loop up to the count runs zero times.
    for (int count : {0x80, 0xFF}) {
        IllusionOverview overview = twoChapters();
        // Overrides the announced count while the two chapters stay in the record, so the count
        // and the content disagree on purpose. The load still reports success, because an empty
        // list is a valid result.
        overview.chapterCount = count;
        RecordStream in(overview.rows());
        huanxiang_comData* data = huanxiang_comData::create();
        EXPECT_TRUE(data->loadSendAllMagicCopyDetail(in.get())) << count;
        EXPECT_EQ(data->getChapterDataArr()->count(), 0u) << count;

        // The same rule one level down: a chapter's copy count is read in the same way as the
        // overview's chapter count.
        IllusionChapterRecord chapter = twoChapters().chapters[0];
        chapter.copyCount = count;
        RecordStream chapterIn(chapter.rows());
        huanxiang_chapterData* read = huanxiang_chapterData::create();
        EXPECT_TRUE(read->load(chapterIn.get())) << count;
        EXPECT_EQ(read->getCopyDataArr()->count(), 0u) << count;

        IllusionGradeList grades;
        // One real grade is present, so the empty result must come from the count and not from a
        // lack of data.
        grades.grades = {IllusionGradeRecord{}};
        grades.count = count;
        RecordStream gradeIn(grades.rows());
        engine::Array* out = engine::Array::create();
        EXPECT_TRUE(huanXiang_copyGrade::loadList(gradeIn.get(), out)) << count;
        EXPECT_EQ(out->count(), 0u) << count;
    }
}

// Each reader reports failure on a null stream and leaves its object as created: the chapter array
// is still null and the selected key still -1.
TEST_F(huanxiangRecordsTest, ANullStreamReadsNothing) {
    huanxiang_comData* data = huanxiang_comData::create();
    EXPECT_FALSE(data->loadSendAllMagicCopyDetail(nullptr));
    EXPECT_EQ(data->getChapterDataArr(), nullptr);
    EXPECT_EQ(data->getCurSelCopyIdComplex(), -1);
    EXPECT_FALSE(huanxiang_chapterData::create()->load(nullptr));
    EXPECT_FALSE(huanxiang_copyData::create()->load(nullptr));
    EXPECT_FALSE(huanXiang_copyGrade::create()->load(nullptr));
    // The vector starts with an entry so that the test can tell a cleared output from an untouched
    // one. A failed read empties it.
    std::vector<std::pair<int, int>> pairs{{1, 1}};
    EXPECT_FALSE(huanxiang_comData::loadSuperCopyList(nullptr, pairs));
    EXPECT_TRUE(pairs.empty());
}

// Cut at every offset, the overview keeps the chapters read whole, each with
// all of its copies; cut in its head it stays as it was.
TEST_F(huanxiangRecordsTest, AnOverviewCutAnywhereKeepsWholeChaptersOnly) {
    const IllusionOverview overview = twoChapters();
    const DynArray<signed char> bytes = records::write(overview.rows());
    // A copy of the overview without its chapters measures the head, meaning all that stands
    // before the first chapter, the count included.
    IllusionOverview head = overview;
    head.chapters.clear();
    head.chapterCount = 2;
    const int headLength = records::write(head.rows()).length();
    // The first length at which chapter 1 is complete. From here until the last byte, one chapter
    // is expected.
    const int firstEnd = headLength + records::write(overview.chapters[0].rows()).length();
    for (int length = 0; length <= bytes.length(); ++length) {
        RecordStream in(bytes, length);
        // Frees the objects of each cut at the end of its pass, so they do not pile up over the
        // whole loop.
        engine::PoolScope pool;
        huanxiang_comData* data = huanxiang_comData::create();
        const bool whole = data->loadSendAllMagicCopyDetail(in.get());
        EXPECT_EQ(whole, length == bytes.length()) << length;
        // Head fields are stored together or not at all. At each length short of the full head the
        // week star is still 0 and the array still null, so a caller cannot meet a half-filled
        // overview.
        if (length < headLength) {
            EXPECT_EQ(data->getChapterDataArr(), nullptr) << length;
            EXPECT_EQ(data->getWeekStar(), 0) << length;
            continue;
        }
        EXPECT_EQ(data->getWeekStar(), 321) << length;
        // Two chapters at full length, one from firstEnd on, none before that. A cut inside
        // chapter 2 therefore still gives 1, even when just its last byte is missing.
        const unsigned int expected = length == bytes.length() ? 2u : (length >= firstEnd ? 1u : 0u);
        ASSERT_EQ(data->getChapterDataArr()->count(), expected) << length;
        // Checks that a chapter which was kept has its full number of copies; one that lost a copy
        // to the cut must not be in the array.
        for (unsigned int i = 0; i < expected; ++i) {
            EXPECT_EQ(data->getChapterDataByIndex(static_cast<int>(i))->getCopyDataArr()->count(),
                      overview.chapters[i].copies.size())
                << length;
        }
    }
}

// A chapter as 105/24 sends it reads as one inside the overview; cut, it keeps its whole copies.
TEST_F(huanxiangRecordsTest, AChapterCutAnywhereKeepsItsWholeCopiesOnly) {
    // Chapter 1 is used because it has two copies, so there is a range of cuts where one copy is
    // whole and the other is not.
    const IllusionChapterRecord record = twoChapters().chapters[0];
    const DynArray<signed char> bytes = records::write(record.rows());
    IllusionChapterRecord head = record;
    head.copies.clear();
    head.copyCount = 2;
    // Length of the chapter's own fields with the copy count, before the first copy begins.
    const int headLength = records::write(head.rows()).length();
    const int firstEnd = headLength + records::write(record.copies[0].rows()).length();
    for (int length = 0; length <= bytes.length(); ++length) {
        RecordStream in(bytes, length);
        engine::PoolScope pool;
        huanxiang_chapterData* chapter = huanxiang_chapterData::create();
        EXPECT_EQ(chapter->load(in.get()), length == bytes.length()) << length;
        // The chapter follows the same rule as the overview: until its head is complete, the id
        // stays 0 and no copy array exists.
        if (length < headLength) {
            EXPECT_EQ(chapter->getCopyDataArr(), nullptr) << length;
            EXPECT_EQ(chapter->getChapterId(), 0) << length;
            continue;
        }
        const unsigned int expected = length == bytes.length() ? 2u : (length >= firstEnd ? 1u : 0u);
        EXPECT_EQ(chapter->getCopyDataArr()->count(), expected) << length;
        if (expected > 0) {
            // Copy 1 was built with 3 stars, so the copy that survives a cut is the first one and
            // its content is intact.
            EXPECT_EQ(chapter->getCopyDataByIndex(0)->getCopyWeekStar(), 3);
        }
    }
}

TEST_F(huanxiangRecordsTest, AGradeListCutAnywhereKeepsWholeGradesOnly) {
    IllusionGradeList list;
    list.grades = {IllusionGradeRecord{1, u8"普通", 1200}, IllusionGradeRecord{2, u8"困难", 3400}};
    const DynArray<signed char> bytes = records::write(list.rows());
    // One byte for the count comes before the first grade. This list has no other head.
    const int firstEnd = 1 + records::write(list.grades[0].rows()).length();
    for (int length = 0; length <= bytes.length(); ++length) {
        RecordStream in(bytes, length);
        engine::PoolScope pool;
        engine::Array* grades = engine::Array::create();
        // The return value tells whether the list was whole, while the array keeps what could be
        // read. A caller that needs the full list has to look at the result and not just at the
        // array.
        EXPECT_EQ(huanXiang_copyGrade::loadList(in.get(), grades), length == bytes.length()) << length;
        const unsigned int expected = length == bytes.length() ? 2u : (length >= firstEnd ? 1u : 0u);
        ASSERT_EQ(grades->count(), expected) << length;
        for (unsigned int i = 0; i < expected; ++i) {
            auto* grade = static_cast<huanXiang_copyGrade*>(grades->objectAtIndex(i));
            EXPECT_EQ(grade->getGrade(), list.grades[i].grade);
            EXPECT_EQ(grade->getGradeName(), list.grades[i].name);
            EXPECT_EQ(grade->getNeedBattlePower(), list.grades[i].needBattlePower);
        }
    }
}

// Unlike the lists above, this one is all or nothing: a cut after the complete pair 1, 4 still
// gives an empty vector.
TEST_F(huanxiangRecordsTest, TheSuperCopyListIsTakenOnlyWhole) {
    IllusionSuperCopyList list;
    list.pairs = {{1, 4}, {2, 7}};
    const DynArray<signed char> bytes = records::write(list.rows());
    for (int length = 0; length <= bytes.length(); ++length) {
        RecordStream in(bytes, length);
        // The entry 9, 9 must be gone after each read, successful or not; old pairs are neither
        // kept nor added to.
        std::vector<std::pair<int, int>> pairs{{9, 9}};
        const bool whole = huanxiang_comData::loadSuperCopyList(in.get(), pairs);
        EXPECT_EQ(whole, length == bytes.length()) << length;
        const std::vector<std::pair<int, int>> expected =
            whole ? list.pairs : std::vector<std::pair<int, int>>();
        EXPECT_EQ(pairs, expected) << length;
    }
    IllusionSuperCopyList negative;
    negative.pairs = {{1, 4}};
    // A negative count makes this read fail. That differs from the chapter, copy and grade lists,
    // where a count byte of 128 or more succeeds with an empty list.
    negative.count = -1;
    RecordStream in(negative.rows());
    std::vector<std::pair<int, int>> pairs;
    EXPECT_FALSE(huanxiang_comData::loadSuperCopyList(in.get(), pairs));
    EXPECT_TRUE(pairs.empty());
}

// A new detail has key -1, no data and no grades, so a window can tell that nothing was chosen
// yet.
TEST_F(huanxiangRecordsTest, TheDetailStartsUnchosenAndOwnsItsGrades) {
    huanXiang_selectCopyDetail* detail = huanXiang_selectCopyDetail::create();
    EXPECT_EQ(detail->getCopyIdComplex(), -1);
    EXPECT_FALSE(detail->getIsDataReady());
    EXPECT_EQ(detail->getGradeArr(), nullptr);
    engine::Array* grades = engine::Array::create();
    grades->addObject(huanXiang_copyGrade::create());
    detail->setGradeArr(grades);
    // Keeps the detail itself alive through the drain below. The grade array gets no such hold
    // here, so it survives only if the setter retained it.
    detail->retain();
    engine::PoolManager::drainMainPool();
    ASSERT_NE(detail->getGradeArr(), nullptr);
    EXPECT_EQ(detail->getGradeArr()->count(), 1u);
    // Null is accepted and lets go of the array; the getter then returns null.
    detail->setGradeArr(nullptr);
    EXPECT_EQ(detail->getGradeArr(), nullptr);
    // Balances the retain above, which the pool drain in TearDown would not do.
    detail->release();
}

}  // namespace
