// The property block: values by id, a later entry of an id winning, and
// blocks that end early keeping only their whole entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "support/records/RecordWriter.h"
#include "ui/base/xpCommonProperty.h"

namespace {

using records::i32;
using records::i8;
using records::text;

// Rows from the record writers become bytes, read() turns them into a property, and entries()
// flattens its dictionary into texts, so one comparison covers ids, values, their types and their
// order.
class xpCommonPropertyTest : public ::testing::Test {
  protected:
    // No test releases what it creates; draining the main pool ends the life of the pooled
    // objects, so a pointer from read() is good only within its own test.
    void TearDown() override { engine::PoolManager::drainMainPool(); }

    // The dictionary as "id=value" texts in insertion order (texts quoted).
    static std::vector<std::string> entries(const xpCommonProperty* property) {
        std::vector<std::string> out;
        for (const engine::Dictionary::Element& e : *property->getDict()) {
            // The quotes tell the two classes apart: a String 12 under id 65 prints as 65="12", an
            // Integer 12 as 65=12. An object of neither class adds nothing and shows only as a
            // missing entry.
            if (auto* s = dynamic_cast<engine::String*>(e.object)) {
                out.push_back(std::to_string(e.intKey) + "=\"" + s->getString() + "\"");
            } else if (auto* n = dynamic_cast<engine::Integer*>(e.object)) {
                out.push_back(std::to_string(e.intKey) + "=" + std::to_string(n->getValue()));
            }
        }
        return out;
    }
    static xpCommonProperty* read(const DynArray<signed char>& bytes) {
        xpCommonProperty* property = xpCommonProperty::create();
        property->initWithData(bytes);
        return property;
    }
};

TEST_F(xpCommonPropertyTest, ReadsIntegersAndTheTextOfId69) {
    xpCommonProperty* property = read(records::write({i8(0), i8(2), i8(65), i32(500), i8(69), text("ab")}));
    EXPECT_EQ(entries(property), (std::vector<std::string>{"65=500", "69=\"ab\""}));
    auto* reward = dynamic_cast<engine::Integer*>(property->getValue(65));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getValue(), 500);
    auto* words = dynamic_cast<engine::String*>(property->getValue(69));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getString(), "ab");
    EXPECT_EQ(property->getValue(70), nullptr);
}

TEST_F(xpCommonPropertyTest, BlocksOfEveryShape) {
    struct Case {
        const char* name;
        records::Rows rows;
        int cut;  // bytes kept, -1 for all
        std::vector<std::string> entries;
        bool logged;  // the early end is reported
    };
    // The second byte is the signed entry count, and an integer entry takes five bytes, one for
    // the id and four for the value. With two bytes ahead of the entries, the first integer ends
    // at byte 7. A cut at 9 therefore keeps the id 66 and one byte of its value, and a cut at 10
    // keeps the id 69 and two bytes of its text record; both leave only 65=7.
    const std::vector<Case> cases = {
        {"count 0", {i8(0), i8(0), i8(65), i32(1)}, -1, {}, false},
        {"a repeated id keeps the later value, in the first place",
         {i8(9), i8(3), i8(65), i32(1), i8(70), i32(2), i8(65), i32(-3)},
         -1,
         {"65=-3", "70=2"},
         false},
        {"negative ids and values",
         {i8(0), i8(1), i8(-2), i32(-2147483647 - 1)},
         -1,
         {"-2=-2147483648"},
         false},
        {"a negative count reads nothing", {i8(0), i8(-1), i8(65), i32(1)}, -1, {}, false},
        {"an empty block", {}, -1, {}, false},
        {"a count past the data", {i8(0), i8(5), i8(65), i32(7), i8(66), i32(8)}, -1, {"65=7", "66=8"}, true},
        {"an integer cut short", {i8(0), i8(2), i8(65), i32(7), i8(66), i32(8)}, 9, {"65=7"}, true},
        {"a text length past the end",
         {i8(0), i8(2), i8(65), i32(7), i8(69), text("abcdef")},
         10,
         {"65=7"},
         true},
        {"an empty text", {i8(0), i8(1), i8(69), text("")}, -1, {"69=\"\""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DynArray<signed char> bytes = records::write(c.rows);
        if (c.cut >= 0) {
            DynArray<signed char> shorter(c.cut);
            for (int i = 0; i < c.cut; ++i) shorter[i] = bytes[i];
            bytes = shorter;
        }
        // The capture starts before the read and is new for each case, so a message from an
        // earlier case can't satisfy this one.
        engine::LogCapture log;
        xpCommonProperty* property = read(bytes);
        EXPECT_EQ(entries(property), c.entries);
        // Compared in both directions: a block whose count is met, zero or negative must also stay
        // silent.
        EXPECT_EQ(log.contains("the block ends"), c.logged);
    }
    // The null array reads as an empty block.
    EXPECT_EQ(read(DynArray<signed char>())->getDict()->count(), 0u);
}

}  // namespace
