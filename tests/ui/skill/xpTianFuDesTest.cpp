// The talent records' block readers over bytes written from records: the
// seven-mark detail block (counts 0, 3 and 9), one mark record, and the
// replaceable-talent groups (none, an empty later group, an empty first
// group), each also cut at every offset; and a talent record asking for its
// icon only once read whole.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Array.h"
#include "qor/base/qorNetResMgr.h"
#include "support/records/TalentRecords.h"
#include "ui/skill/xpTianFu.h"
#include "ui/skill/xpTianFuDes.h"
#include "ui/skill/xpTianFuGe.h"

namespace {

using records::MarkRecord;
using records::TalentRecord;

// Copies the first length bytes, as a block looks when its end is missing. length must lie between
// 0 and bytes.length(), since the loop has no bound of its own; 0 gives an empty array.
DynArray<signed char> cut(const DynArray<signed char>& bytes, int length) {
    DynArray<signed char> out(length);
    for (int i = 0; i < length; ++i) out[i] = bytes[i];
    return out;
}

// Each record carries its index in level, talentId and name, so a skipped or swapped one shows:
// record 2 has level 2, id 7002 and 天赋2. For n up to 10 the names are equally long and so are the
// written records, which the cut test needs when it measures one record for all.
std::vector<MarkRecord> marks(int n) {
    std::vector<MarkRecord> out;
    for (int i = 0; i < n; ++i) {
        MarkRecord mark;
        mark.level = i;
        mark.talentId = 7000 + i;
        mark.talentName = u8"天赋" + std::to_string(i);
        out.push_back(mark);
    }
    return out;
}

// Reading a talent record registers it with the shared resource manager for its icon. The manager
// outlives a test's arrays, so the registrations are cancelled record by record. The cast is
// unchecked: the elements of groups must themselves be arrays.
void forget(engine::Array* groups) {
    for (engine::Object* group : *groups) {
        for (engine::Object* record : *static_cast<engine::Array*>(group)) {
            qorNetResMgr::sharedResMgr()->cancleCallBack(record);
        }
    }
}

TEST(xpTianFuDesTest, TheMarkBlockReadsAtMostSevenWholeRecords) {
    const struct {
        int count;
        int read;
    } cases[] = {{0, 0}, {3, 3}, {9, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<xpTianFuGe::Record> out;
        // The return value is the count byte as written, not the number of records kept: a block
        // of 9 returns 9 while out holds seven.
        EXPECT_EQ(xpTianFu::readMarkBlock(records::write(records::markBlock(marks(c.count))), out), c.count);
        ASSERT_EQ(out.size(), static_cast<size_t>(c.read));
        for (int i = 0; i < c.read; ++i) {
            EXPECT_EQ(out[i].level, i);
            EXPECT_EQ(out[i].talentId, 7000 + i);
            EXPECT_EQ(out[i].talentName, u8"天赋" + std::to_string(i));
            EXPECT_TRUE(out[i].opened);
        }
    }
}

TEST(xpTianFuDesTest, EveryBlockCutShortKeepsOnlyTheWholeRecordsBeforeTheCut) {
    // The mark block: the count byte, then whole records only.
    const DynArray<signed char> block = records::write(records::markBlock(marks(3)));
    const int recordLength = records::write(marks(1)[0].rows()).length();
    for (int length = 0; length < block.length(); ++length) {
        SCOPED_TRACE(length);
        std::vector<xpTianFuGe::Record> out;
        const int count = xpTianFu::readMarkBlock(cut(block, length), out);
        // Without its count byte the block gives -1, which tells a missing count from a count of
        // 0. With it the answer is 3, however few records follow.
        EXPECT_EQ(count, length == 0 ? -1 : 3);
        // One byte goes to the count, and the division drops a record cut midway. If a record took
        // 40 bytes, length 80 would give 79 / 40 = 1 and length 81 would give 80 / 40 = 2.
        EXPECT_EQ(out.size(), static_cast<size_t>(length == 0 ? 0 : (length - 1) / recordLength));
    }
    // One mark record: read whole or not at all (the target keeps what it held).
    const DynArray<signed char> record = records::write(marks(1)[0].rows());
    for (int length = 0; length < record.length(); ++length) {
        records::RecordStream in(cut(record, length));
        xpTianFuGe::Record out;
        out.markName = "kept";
        EXPECT_FALSE(xpTianFuGe::readRecord(in.get(), out)) << length;
        EXPECT_EQ(out.markName, "kept");
    }
    // The talent groups: the groups begun, with the records that were whole.
    const DynArray<signed char> groups =
        records::write(records::talentGroups({{TalentRecord(), TalentRecord()}, {TalentRecord()}}));
    const int talentLength = records::write(TalentRecord().rows()).length();
    for (int length = 0; length < groups.length(); ++length) {
        SCOPED_TRACE(length);
        engine::Array* read = engine::Array::create();
        const int made = xpTianFuDes::readGroups(cut(groups, length), read);
        ASSERT_EQ(static_cast<unsigned int>(made), read->count());
        int records = 0;
        for (engine::Object* group : *read)
            records += static_cast<int>(static_cast<engine::Array*>(group)->count());
        // Group 0's count byte at 1, its records from 2, group 1's count after them.
        const int secondCount = 2 + 2 * talentLength;
        // A group exists once its own count byte is there, even with no whole record after it. If
        // a record took 10 bytes, secondCount would be 22: length 22 gives one group with two
        // records, length 23 two groups with the same two.
        const int expectedGroups = length < 2 ? 0 : length <= secondCount ? 1 : 2;
        // The max holds lengths 0 and 1 at no records. The loop stops one byte short of the full
        // block, so group 1's single record is never whole and the second branch stays at 2.
        const int expectedRecords = length <= secondCount ? std::max(0, (length - 2) / talentLength)
                                                          : 2 + (length - secondCount - 1) / talentLength;
        EXPECT_EQ(made, expectedGroups);
        EXPECT_EQ(records, expectedRecords);
        forget(read);
    }
}

TEST(xpTianFuDesTest, TalentGroupsKeepTheirOrderAndEmptyGroups) {
    TalentRecord first = TalentRecord();
    first.talentId = 7101;
    first.name = u8"巨岩";
    // second starts as a copy of first and then differs in id, name and cost, so a record in the
    // wrong place fails the comparison. Both keep the same iconId and wait for the same picture,
    // so the callback is checked for each record.
    TalentRecord second = first;
    second.talentId = 7102;
    second.name = u8"烈焰";
    second.costItemName = u8"月之砂";
    second.costItemId = 9200;
    second.costCount = 5;
    const struct {
        const char* name;
        std::vector<std::vector<TalentRecord>> groups;
        std::vector<int> sizes;
    } cases[] = {
        {"no group", {}, {}},
        {"an empty later group", {{first, second}, {}, {second}}, {2, 0, 1}},
        {"an empty first group", {{}, {first}}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Array* read = engine::Array::create();
        EXPECT_EQ(xpTianFuDes::readGroups(records::write(records::talentGroups(c.groups)), read),
                  static_cast<int>(c.sizes.size()));
        ASSERT_EQ(read->count(), c.sizes.size());
        for (size_t g = 0; g < c.sizes.size(); ++g) {
            auto* group = static_cast<engine::Array*>(read->objectAtIndex(static_cast<unsigned int>(g)));
            ASSERT_EQ(group->count(), static_cast<unsigned int>(c.sizes[g]));
            for (unsigned int i = 0; i < group->count(); ++i) {
                auto* record = static_cast<xpTianFuDes*>(group->objectAtIndex(i));
                const TalentRecord& want = c.groups[g][i];
                EXPECT_EQ(record->talentId, want.talentId);
                EXPECT_EQ(record->iconId, want.iconId);
                EXPECT_EQ(record->name, want.name);
                EXPECT_EQ(record->desc, want.desc);
                EXPECT_EQ(record->costItemName, want.costItemName);
                EXPECT_EQ(record->costItemId, want.costItemId);
                EXPECT_EQ(record->costCount, want.costCount);
                EXPECT_FALSE(record->iconReady);
                // Its icon is asked for as soon as it is read.
                EXPECT_TRUE(qorNetResMgr::sharedResMgr()->hasCallBack(record, "itemimage/itemImage_301.png"));
            }
        }
        forget(read);
    }
    // A negative group count reads as none.
    engine::Array* none = engine::Array::create();
    // The block is just the byte -3. The result is 0, not the -3 that was read, and the array
    // stays empty.
    EXPECT_EQ(xpTianFuDes::readGroups(records::write({records::i8(-3)}), none), 0);
    EXPECT_EQ(none->count(), 0u);
}

}  // namespace
