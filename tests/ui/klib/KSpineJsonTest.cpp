// The JSON value handle: lookups, typed getters, building and editing,
// deep copies and printing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Json.h"
#include "ui/klib/KLog.h"
#include "ui/klib/KSpineJson.h"

namespace {

// The text includes the node's own name when it has one, so a member taken from an object prints
// as "a":{...} and not as a bare value.
std::string print(const KSpineJson& json) {
    std::string out;
    json.toString(out);
    return out;
}

// Parses text and frees the tree at the end of the test.
class KSpineJsonTest : public ::testing::Test {
  protected:
    // The returned handle and m_root refer to the same tree, which TearDown frees. A test should
    // therefore call this once, since a second call replaces m_root, and must not dispose the
    // returned handle itself. A failed parse is only noted, and the test goes on with an empty
    // handle.
    KSpineJson parse(const char* text) {
        KSpineJson json;
        EXPECT_TRUE(json.initWithString(text)) << text;
        m_root = json;
        return json;
    }
    // Tests that leave m_root unset dispose an empty handle here, which has to be harmless.
    void TearDown() override { m_root.dispose(); }

    KSpineJson m_root;
};

TEST_F(KSpineJsonTest, ParsingAndEmptyHandles) {
    KSpineJson json;
    EXPECT_TRUE(json.empty());
    // Empty, cut off and null text all fail and leave the handle empty.
    EXPECT_FALSE(json.initWithString(""));
    EXPECT_FALSE(json.initWithString("{\"a\":"));
    EXPECT_FALSE(json.initWithString(nullptr));
    EXPECT_TRUE(json.empty());
    EXPECT_GE(KSpineJson::getError(), 0);

    // Reads on an empty handle answer with -1, 0, null, another empty handle or the caller's
    // default, so lookups can be chained without a check at each step.
    EXPECT_EQ(json.getType(), -1);
    EXPECT_EQ(json.getItemCount(), 0);
    EXPECT_TRUE(json.getItem("a").empty());
    EXPECT_STREQ(json.getItemString("a", "def"), "def");
    EXPECT_EQ(json.getItemInt("a", 7), 7);
    EXPECT_EQ(json.getInt(9), 9);
    EXPECT_EQ(json.getName(), nullptr);

    std::string out = "left over";
    // The output is replaced, not appended to, even when there is nothing to print.
    json.toString(out);
    EXPECT_EQ(out, "");
}

TEST_F(KSpineJsonTest, LookupIgnoresCaseButRemovalDoesNot) {
    KSpineJson json = parse("{\"ZOrder\":3,\"zorder\":4}");
    // The first member that matches without regard to case wins, so "zorder" finds ZOrder with 3
    // although a later key matches exactly.
    EXPECT_EQ(json.getItemInt("zorder", -1), 3);
    EXPECT_EQ(json.getItem("ZORDER").getInt(0), 3);
    // Removal compares exactly and takes the second member, the one with 4. The detached node now
    // belongs to the caller, as disposing the root no longer reaches it.
    KSpineJson removed = json.removeItem("zorder");
    ASSERT_FALSE(removed.empty());
    EXPECT_EQ(removed.getInt(0), 4);
    removed.dispose();
    EXPECT_TRUE(json.removeItem("zorder").empty());
    EXPECT_TRUE(json.removeItem(nullptr).empty());
    EXPECT_EQ(json.getItemCount(), 1);
}

TEST_F(KSpineJsonTest, TypedGettersAndTheirDefaults) {
    KSpineJson json = parse(
        "{\"s\":\"text\",\"n\":-2.75,\"i\":5,\"t\":true,\"f\":false,\"one\":1,\"str_true\":\"true\",\"nul\":"
        "null,"
        "\"arr\":[10,20,30]}");
    EXPECT_STREQ(json.getItemString("s", "d"), "text");
    EXPECT_STREQ(json.getItemString("n", "d"), "d");  // not a string
    EXPECT_STREQ(json.getItemString("missing", "d"), "d");
    // For numbers the default stands in only for a missing member; one of another type reads as 0.
    // Strings differ: a wrong type gives the default as well.
    EXPECT_EQ(json.getItemInt("s", 99), 0);   // present, not a number
    EXPECT_EQ(json.getItemInt("n", 99), -2);  // truncated toward zero
    EXPECT_EQ(json.getItemInt("missing", 99), 99);
    EXPECT_FLOAT_EQ(json.getItemFloat("n", 1), -2.75f);
    EXPECT_FLOAT_EQ(json.getItemFloat("s", 1), 0);
    EXPECT_FLOAT_EQ(json.getItemFloat("missing", 1.5f), 1.5f);
    EXPECT_TRUE(json.getItemBoolean("t", false));
    EXPECT_FALSE(json.getItemBoolean("f", true));
    // Only a JSON true counts as true. The number 1 and the string "true" are present, so they
    // give false even though the default is true.
    EXPECT_FALSE(json.getItemBoolean("one", true));
    EXPECT_FALSE(json.getItemBoolean("str_true", true));
    EXPECT_TRUE(json.getItemBoolean("missing", true));
    // Type codes checked in this test: 2 for null, 5 for an array, 6 for an object.
    EXPECT_EQ(json.getItem("nul").getType(), 2);
    EXPECT_EQ(json.getType(), 6);

    KSpineJson arr = json.getItem("arr");
    EXPECT_EQ(arr.getType(), 5);
    EXPECT_EQ(arr.getItemCount(), 3);
    // A negative index is taken as the first item, while one past the end gives an empty handle.
    EXPECT_EQ(arr.getItemAt(-4).getInt(0), 10);
    EXPECT_EQ(arr.getItemAt(2).getInt(0), 30);
    EXPECT_TRUE(arr.getItemAt(3).empty());
    EXPECT_STREQ(json.getItem("s").getName(), "s");
    EXPECT_STREQ(json.getItem("s").getString("d"), "text");
    EXPECT_STREQ(json.getItem("i").getString("d"), "d");
}

TEST_F(KSpineJsonTest, AddOnlyDetachedNodes) {
    KSpineJson json = parse("{\"a\":1,\"b\":2}");
    KSpineJson other = KSpineJson::createArray();
    KSpineJson linked = json.getItem("a");
    other.addItem(linked);  // still has a next sibling
    EXPECT_EQ(other.getItemCount(), 0);

    // Once removed, b has no siblings and can be added elsewhere. The array then owns it, and
    // disposing the array frees it.
    KSpineJson b = json.removeItemByIndex(1);
    EXPECT_EQ(json.getItemCount(), 1);
    other.addItem(b);
    EXPECT_EQ(other.getItemCount(), 1);
    // Unlike getItemAt, removal does not turn a negative index into 0; out of range nothing is
    // removed.
    EXPECT_TRUE(json.removeItemByIndex(-1).empty());
    EXPECT_TRUE(json.removeItemByIndex(5).empty());
    // The node keeps its name inside an array and prints with it.
    EXPECT_EQ(print(other), "[\"b\":2]");
    other.dispose();
}

TEST_F(KSpineJsonTest, InsertPositions) {
    KSpineJson arr = KSpineJson::createArray();
    m_root = arr;
    // Step by step the array becomes [1], [2,1], [3,2,1], [3,2,1,4] and [3,2,5,1,4]. A negative
    // position means the front, and a position equal to the count appends.
    arr.insertItem(KSpineJson::createValue(1), 3);  // no children: the only one
    arr.insertItem(KSpineJson::createValue(2), 0);
    arr.insertItem(KSpineJson::createValue(3), -5);
    arr.insertItem(KSpineJson::createValue(4), arr.getItemCount());
    arr.insertItem(KSpineJson::createValue(5), 2);
    EXPECT_EQ(print(arr), "[3,2,5,1,4]");
}

TEST_F(KSpineJsonTest, RemoveAllItems) {
    KSpineJson json = parse("{\"a\":{\"x\":1},\"b\":[1,2],\"c\":\"s\"}");
    // The handles are taken before the removal, because afterwards the parent no longer leads to
    // these nodes. With false they are detached but not freed, so each needs its own dispose.
    KSpineJson a = json.getItem("a");
    KSpineJson b = json.getItem("b");
    KSpineJson c = json.getItem("c");
    json.removeAllItems(false);
    EXPECT_EQ(json.getItemCount(), 0);
    // Former children stand alone and keep their own children.
    EXPECT_EQ(print(a), "\"a\":{\"x\":1}");
    EXPECT_EQ(print(b), "\"b\":[1,2]");
    EXPECT_EQ(print(c), "\"c\":\"s\"");
    a.dispose();
    b.dispose();
    c.dispose();

    KSpineJson again = KSpineJson::createObject();
    // The value comes first and the member name second.
    again.addItem(KSpineJson::createValue("v", "k1"));
    again.addItem(KSpineJson::createValue("w", "k2"));
    again.removeAllItems(true);  // frees both (the sanitizer sees a leak otherwise)
    EXPECT_EQ(print(again), "{}");
    again.dispose();
}

TEST_F(KSpineJsonTest, PrintsNumbers) {
    struct Case {
        KSpineJson node;
        const char* text;
    };
    // A value prints as an integer when it is whole, within the small tolerance, and fits an int;
    // otherwise it gets four decimals. So -2147483648 prints plainly, while 2147483648 is one past
    // the largest int and gets ".0000".
    const Case cases[] = {
        {KSpineJson::createValue(2.5f), "2.5000"},
        {KSpineJson::createValue(-0.25f), "-0.2500"},
        {KSpineJson::createValue(3.0f), "3"},
        {KSpineJson::createValue(3), "3"},
        {KSpineJson::createValue(-7), "-7"},
        {KSpineJson::createValue(0), "0"},
        {KSpineJson::createValue(0.12349f), "0.1234"},  // truncated, not rounded
        {KSpineJson::createValue(3.0000005f), "3"},     // within 0.000001
        {KSpineJson::createValue(static_cast<int>(-2147483647 - 1)), "-2147483648"},
        {KSpineJson::createValue(3.0e9f), "3000000000.0000"},
        {KSpineJson::createValue(2147483648.0f), "2147483648.0000"},
        {KSpineJson::createValue(2147483647), "2147483647"},
        {KSpineJson::createValue(-2147483648.0f), "-2147483648"},
        {KSpineJson::createValue(-5.0e9f), "-5000000000.0000"},
    };
    for (const Case& c : cases) {
        // Disposing changes the handle, so it works on a copy of the const case that refers to the
        // same node.
        KSpineJson node = c.node;
        EXPECT_EQ(print(node), c.text);
        node.dispose();
    }
    KSpineJson parsed = parse("[4294967296,1.5,-3,2147483648,2147483647]");
    EXPECT_EQ(print(parsed), "[4294967296.0000,1.5000,-3,2147483648.0000,2147483647]");
    // The clone must carry the full number, not just its int form, or 4294967296 would print
    // differently.
    KSpineJson copy = parsed.clone();
    EXPECT_EQ(print(copy), print(parsed));
    copy.dispose();
}

TEST_F(KSpineJsonTest, PrintsStringsEscaped) {
    KSpineJson obj = KSpineJson::createObject();
    m_root = obj;
    // The value contains text that looks like a further member. Without escaped quotes it would
    // read back as a separate "vip", which the lookup below rules out.
    obj.addItem(KSpineJson::createValue("Tom\",\"vip\":\"9", "roleName"));
    obj.addItem(KSpineJson::createValue("a\\b\n\t\x01", "ctl"));
    obj.addItem(KSpineJson::createValue(u8"名字", "utf8"));
    // A null string prints as an empty string, not as null. The cast selects the string overload.
    obj.addItem(KSpineJson::createValue(static_cast<const char*>(nullptr), "none"));
    obj.addItem(KSpineJson::createValue(true, "t"));
    obj.addItem(KSpineJson::createNullValue("n"));
    const std::string text = print(obj);
    EXPECT_EQ(text,
              "{\"roleName\":\"Tom\\\",\\\"vip\\\":\\\"9\",\"ctl\":\"a\\\\b\\n\\t\\u0001\",\"utf8\":\"" +
                  std::string(u8"名字") + "\",\"none\":\"\",\"t\":true,\"n\":null}");
    // What was printed reads back as the same members.
    KSpineJson back;
    ASSERT_TRUE(back.initWithString(text.c_str()));
    EXPECT_STREQ(back.getItemString("roleName", ""), "Tom\",\"vip\":\"9");
    EXPECT_STREQ(back.getItemString("ctl", ""), "a\\b\n\t\x01");
    EXPECT_TRUE(back.getItem("vip").empty());
    // m_root still holds obj, so the tree read back is freed separately.
    back.dispose();
}

TEST_F(KSpineJsonTest, CloneIsDeepAndSetNameCopies) {
    KSpineJson json = parse("{\"list\":[1,{\"k\":\"v\"}],\"f\":0.5}");
    KSpineJson copy = json.getItem("list").clone();
    EXPECT_EQ(print(copy), "\"list\":[1,{\"k\":\"v\"}]");
    // Renaming the copy and then emptying the source list shows that neither the name nor the
    // children are shared.
    copy.setName("other");
    EXPECT_STREQ(json.getItem("list").getName(), "list");
    json.getItem("list").removeAllItems(true);
    EXPECT_EQ(print(copy), "\"other\":[1,{\"k\":\"v\"}]");
    // A null name is ignored and the old one stays.
    copy.setName(nullptr);
    EXPECT_STREQ(copy.getName(), "other");
    copy.dispose();
    // Disposing also empties the handle it is called on.
    EXPECT_TRUE(copy.empty());
}

TEST_F(KSpineJsonTest, ReadsFiles) {
    // mkstemp writes the name it chose over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char path[] = "/tmp/kspinejsonXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char text[] = "{\"name\":\"file\"}";
    // The size less one leaves out the terminating zero byte.
    ASSERT_EQ(write(fd, text, sizeof text - 1), static_cast<ssize_t>(sizeof text - 1));
    close(fd);
    KSpineJson json;
    ASSERT_TRUE(json.initWithFile(path));
    EXPECT_STREQ(json.getItemString("name", ""), "file");
    json.dispose();
    std::remove(path);
    EXPECT_FALSE(json.initWithFile(path));
    EXPECT_FALSE(json.initWithFile(nullptr));
}

TEST(KSpineJsonHelpers, CloneStringAndBreakpoint) {
    char* copy = KSpineJson::cloneString("abc");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "abc");
    // The copy is allocated with new[] and belongs to the caller.
    delete[] copy;
    EXPECT_EQ(KSpineJson::cloneString(nullptr), nullptr);
    EXPECT_EQ(k_gt_InsertBreakpoint(-1), -1);
}

TEST(KSpineJsonHelpers, TraceNestingFollowsBeginAndEnd) {
    // The depth is a static counter shared by the whole program, so the test compares with its
    // starting value and not with 0.
    const int start = KLog::mTabCount;
    KLog::Beg("outer");
    KLog::Beg("inner");
    EXPECT_EQ(KLog::mTabCount, start + 2);
    KLog::Out("here", "%s %d", std::string(3000, 'x').c_str(), 5);  // longer than the buffer
    KLog::End("inner");
    KLog::End("outer");
    EXPECT_EQ(KLog::mTabCount, start);
}

}  // namespace
