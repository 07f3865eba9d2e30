// The common copy records: a chapter's map point from its offset, a negative
// copy count, the chapter list of 107/3 and a chapter update of 107/17 cut at
// every byte (only whole records stay), and the copy array's ownership.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "support/records/CommonCopyRecords.h"
#include "ui/copy/xpChapterDesc.h"
#include "ui/copy/xpCopyDesc.h"

namespace {

using records::CommonChapterList;
using records::CommonChapterRecord;
using records::CommonCopyRecord;
using records::RecordStream;

// Writes common copy records to bytes, reads them back through xpChapterDesc and checks the
// chapters and copies that result. The builders derive each number from the copy id, so a mixed-up
// field or copy gives a visibly wrong value. The tests cover whole records, odd counts, streams
// that end early and the retain counts of the copy array. Objects from create() sit in the
// autorelease pool, which is drained after each test or, in the list cut test, on each pass.
CommonCopyRecord copyOf(int id, const std::string& name, bool open, const std::string& condition = "") {
    CommonCopyRecord copy;
    copy.copyId = id;
    copy.iconId = 300 + id;
    copy.iconDx = 100 * id;
    copy.iconDy = 40 + id;
    copy.name = name;
    copy.level = 10 + id;
    copy.open = open;
    copy.openCondition = condition;
    copy.firstKill = "P" + std::to_string(id);
    return copy;
}

// Chapter 1 has two copies and chapter 2 has one, so the cut tests can tell the chapters apart by
// their copy counts. The first chapter keeps the record's default name.
CommonChapterList twoChapters() {
    CommonChapterList list;
    list.hangGame = true;
    CommonChapterRecord first;
    first.chapterId = 1;
    first.offsetX = 10;
    first.offsetY = 179;
    first.copies = {copyOf(1, u8"林间小径", true), copyOf(2, u8"古树之心", false, u8"一#二")};
    CommonChapterRecord second;
    second.chapterId = 2;
    second.offsetX = 48;
    second.name = u8"第二章熔火山谷";
    second.copies = {copyOf(3, u8"炎石矿道", true)};
    list.chapters = {first, second};
    return list;
}

class xpChapterDescTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::PoolManager::drainMainPool(); }
};

TEST_F(xpChapterDescTest, AChapterReadsItsPointFromTheUnsignedHalvesOfItsOffset) {
    struct Case {
        int x, y, dx, dy;
    };
    // The point is the negated offset, and each half is read as unsigned: 0xFFFF becomes -65535. A
    // signed read would take it as -1 and put the point at +1.
    for (const Case& c : {Case{100, 50, -100, -50}, Case{0xFFFF, 0, -65535, 0}, Case{0, 0xFFFF, 0, -65535}}) {
        CommonChapterRecord record;
        record.offsetX = c.x;
        record.offsetY = c.y;
        record.copies = {copyOf(1, "a", true)};
        RecordStream in(record.rows());
        xpChapterDesc* chapter = xpChapterDesc::create();
        ASSERT_TRUE(chapter->load(in.get()));
        EXPECT_EQ(chapter->getChapterDx(), c.dx) << c.x;
        EXPECT_EQ(chapter->getChapterDy(), c.dy) << c.y;
        const xpCopyDesc* copy = chapter->getCopy(0);
        ASSERT_NE(copy, nullptr);
        // The chapter passes its point on to the copy, which holds it as a pair of floats.
        EXPECT_EQ(copy->getChapterPoint(), engine::Point(static_cast<float>(c.dx), static_cast<float>(c.dy)));
    }
}

TEST_F(xpChapterDescTest, AChapterAndItsCopiesReadEveryField) {
    RecordStream in(twoChapters().chapters[0].rows());
    xpChapterDesc* chapter = xpChapterDesc::create();
    ASSERT_TRUE(chapter->load(in.get()));
    EXPECT_EQ(in.left(), 0);
    EXPECT_EQ(chapter->getChapterId(), 1);
    EXPECT_EQ(chapter->getChapterName(), u8"第一章迷雾森林");
    ASSERT_EQ(chapter->getCopyDescArr()->count(), 2u);
    const xpCopyDesc* copy = chapter->getCopy(1);
    EXPECT_EQ(copy->getCopyId(), 2);
    EXPECT_EQ(copy->getCopyIconId(), 302);
    // For copy 2 the builder gives 100 * 2 = 200 here, 40 + 2 = 42 below and level 10 + 2 = 12.
    EXPECT_EQ(copy->getIconDx(), 200);
    EXPECT_EQ(copy->getIconDy(), 42);
    EXPECT_EQ(copy->getCopyName(), u8"古树之心");
    EXPECT_EQ(copy->getCopyLv(), 12);
    EXPECT_EQ(copy->getIsOpen(), 0);
    // The text keeps its separator: the reader stores the condition as it came and does not split
    // it.
    EXPECT_EQ(copy->getOpenCon(), u8"一#二");
    EXPECT_EQ(copy->getFirstKill(), "P2");
}

TEST_F(xpChapterDescTest, ACopyCountOf0x80OrMoreReadsNoCopies) {
    // 0x80 and 0xFF are -128 and -1 as signed bytes, and 0 is the ordinary empty chapter; the
    // three must behave alike.
    for (int count : {0x80, 0xFF, 0}) {
        CommonChapterRecord record;
        record.copyCount = count;
        // A copy is set in the record although the count denies it, so the reader has to go by the
        // count.
        record.copies = {copyOf(1, "a", true)};
        RecordStream in(record.rows());
        xpChapterDesc* chapter = xpChapterDesc::create();
        EXPECT_TRUE(chapter->load(in.get())) << count;
        EXPECT_EQ(chapter->getCopyDescArr()->count(), 0u) << count;
        EXPECT_FALSE(in.overRead());
    }
    CommonChapterList list = twoChapters();
    list.chapterCount = 0x90;
    RecordStream in(list.rows());
    engine::Array* chapters = engine::Array::create();
    // Both flags start as the opposite of what is expected, which shows that the loader writes
    // them even when it reads no chapters.
    bool goIn = true, hang = false;
    EXPECT_TRUE(xpChapterDesc::loadChapterList(in.get(), chapters, goIn, hang));
    EXPECT_EQ(chapters->count(), 0u);
    EXPECT_FALSE(goIn);
    EXPECT_TRUE(hang);
}

// Cut at every offset, the list keeps the chapters that were whole, each with all of its copies.
TEST_F(xpChapterDescTest, AChapterListCutAnywhereKeepsWholeChaptersOnly) {
    const CommonChapterList list = twoChapters();
    const DynArray<signed char> bytes = records::write(list.rows());
    // Three bytes stand before the first chapter, so the shortest stream that can yield one is 3
    // bytes plus that chapter.
    const int headLength = 3;
    const int firstEnd = headLength + records::write(list.chapters[0].rows()).length();
    for (int length = 0; length <= bytes.length(); ++length) {
        RecordStream in(bytes, length);
        engine::PoolScope pool;
        engine::Array* chapters = engine::Array::create();
        bool goIn = false, hang = false;
        // False means the list was cut, yet the chapters that were whole stay in the array.
        const bool whole = xpChapterDesc::loadChapterList(in.get(), chapters, goIn, hang);
        EXPECT_EQ(whole, length == bytes.length()) << length;
        const unsigned int expected = length == bytes.length() ? 2u : (length >= firstEnd ? 1u : 0u);
        ASSERT_EQ(chapters->count(), expected) << length;
        for (unsigned int i = 0; i < chapters->count(); ++i) {
            auto* chapter = static_cast<xpChapterDesc*>(chapters->objectAtIndex(i));
            EXPECT_EQ(chapter->getCopyDescArr()->count(), list.chapters[i].copies.size()) << length;
        }
    }
}

// A cut chapter record is not whole at any length short of its end, and never reads past the bytes.
TEST_F(xpChapterDescTest, AChapterUpdateCutAnywhereIsNotWhole) {
    const DynArray<signed char> bytes = records::write(twoChapters().chapters[0].rows());
    // Begins at 4 because the id is taken off the stream first, and stops before the full length,
    // where the update would be whole.
    for (int length = 4; length < bytes.length(); ++length) {
        RecordStream in(bytes, length);
        // The update starts after the chapter id, which the caller reads to find the chapter.
        // Without this read the remaining fields would be shifted by four bytes.
        in->readInt();
        xpChapterDesc* chapter = xpChapterDesc::create();
        // Sets the id that the caller would have matched. A failed update must leave it at 1.
        chapter->setChapterId(1);
        EXPECT_FALSE(chapter->updateChapter(in.get())) << length;
        EXPECT_EQ(chapter->getChapterId(), 1);
        // The record has two copies, so a cut one yields at most one. The array is there even when
        // the cut falls before the first copy.
        EXPECT_LT(chapter->getCopyDescArr()->count(), 2u) << length;
    }
}

TEST_F(xpChapterDescTest, TheCopyArraySetterHoldsTheNewArrayAndLetsGoOfTheOld) {
    xpChapterDesc* chapter = xpChapterDesc::create();
    engine::Array* first = engine::Array::create();
    // The count after create() is taken as a baseline, so the test measures just what the setter
    // adds.
    const unsigned int before = first->retainCount();
    chapter->setCopyDescArr(first);
    EXPECT_EQ(first->retainCount(), before + 1);
    // Setting the array already held must change nothing. An extra retain would leak it, and a
    // release without a retain could free it while in use.
    chapter->setCopyDescArr(first);
    EXPECT_EQ(first->retainCount(), before + 1);
    // Keeps the first array readable after the chapter drops it. The count is then before + 2, and
    // the chapter's release brings it back to before + 1.
    first->retain();
    engine::Array* second = engine::Array::create();
    chapter->setCopyDescArr(second);
    EXPECT_EQ(first->retainCount(), before + 1);
    EXPECT_EQ(chapter->getCopyDescArr(), second);
    first->release();
    // Null does not leave the chapter without an array: it gets an empty one, so code that asks
    // for the count needs no null check.
    chapter->setCopyDescArr(nullptr);
    ASSERT_NE(chapter->getCopyDescArr(), nullptr);
    EXPECT_EQ(chapter->getCopyDescArr()->count(), 0u);
}

}  // namespace
