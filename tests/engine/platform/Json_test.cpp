/*
 * Checks the JSON parser, the lookups and the tree builders on small documents. A container points
 * to its first child, and siblings are linked both ways through next and prev in document order.
 * Parsing gives null for bad text, and lastError() then holds the byte offset of the trouble, or
 * -1 after a good parse, so it has to be read before the next parse. Most trees are freed by a
 * scope guard; built and detached nodes are freed by hand, because freeing a node also frees the
 * siblings after it.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "tests/engine/base/AssertRecorder.h"

using namespace engine;

namespace {

// Owns a parsed tree.
struct Parsed {
    explicit Parsed(const std::string& text) : root(json::parse(text.data(), text.size())) {}
    // Runs for failed parses too, so json::free() is also called with null.
    ~Parsed() { json::free(root); }
    json::Node* root;
};

TEST(Json, NodesHaveTheWalkedShapeInDocumentOrder) {
    Parsed doc(R"({"a": false, "b": true, "c": null, "d": -2.75, "e": "txt", "f": [1, 2, 3], "g": {}})");
    ASSERT_NE(nullptr, doc.root);
    EXPECT_EQ(json::TypeObject, doc.root->type);
    EXPECT_EQ(nullptr, doc.root->name);
    // Written as plain numbers, so reordering the type constants fails here even if the parser and
    // its named constants still agree.
    const int expectedTypes[] = {0, 1, 2, 3, 4, 5, 6};
    const char* expectedNames[] = {"a", "b", "c", "d", "e", "f", "g"};
    int i = 0;
    json::Node* previous = nullptr;
    for (json::Node* member = doc.root->child; member != nullptr; member = member->next, ++i) {
        // Stops a list that is too long before it indexes past the expected arrays.
        ASSERT_LT(i, 7);
        EXPECT_EQ(expectedTypes[i], member->type);
        EXPECT_STREQ(expectedNames[i], member->name);
        // For the first member this is null: prev does not wrap round to the last sibling.
        EXPECT_EQ(previous, member->prev);
        previous = member;
    }
    EXPECT_EQ(7, i);

    json::Node* number = json::getObjectItem(doc.root, "d");
    // Conversion cuts toward zero; rounding down would give -3.
    EXPECT_EQ(-2, number->valueint);
    EXPECT_FLOAT_EQ(-2.75f, number->valuefloat);
    EXPECT_STREQ("txt", json::getObjectItem(doc.root, "e")->valuestring);
    json::Node* list = json::getObjectItem(doc.root, "f");
    EXPECT_EQ(3, json::getArraySize(list));
    EXPECT_EQ(3, json::getArrayItem(list, 2)->valueint);
    EXPECT_EQ(nullptr, json::getArrayItem(list, 3));
    EXPECT_EQ(nullptr, json::getArrayItem(list, -1));
    EXPECT_EQ(0, json::getArraySize(json::getObjectItem(doc.root, "g")));
    EXPECT_EQ(-1, json::lastError());
}

// Values outside the range have to be clamped before the conversion, since converting an
// out-of-range double to an integer is undefined in C++. 2147483648 is just one above the maximum
// and already clamps.
TEST(Json, NumbersTruncateAndClampIntoInt32) {
    struct Case {
        const char* text;
        int32_t valueint;
    } cases[] = {
        {"7.9", 7},           {"-7.9", -7},          {"2147483647", INT32_MAX},  {"2147483648", INT32_MAX},
        {"1e300", INT32_MAX}, {"-1e300", INT32_MIN}, {"-2147483648", INT32_MIN}, {"0", 0},
    };
    for (const Case& c : cases) {
        Parsed doc(c.text);
        ASSERT_NE(nullptr, doc.root) << c.text;
        EXPECT_EQ(json::TypeNumber, doc.root->type);
        EXPECT_EQ(c.valueint, doc.root->valueint) << c.text;
    }
}

// Whether a number is whole is read from its digits: near 2^53 the double no longer tells.
TEST(Json, ANumberIsWholeByItsDigitsNotItsDouble) {
    // 4503599627370497.3 lies above 2^52, where doubles are 1 apart, so its fraction is lost in
    // the double. The exponent shifts the point: 7.7e1 is 77 but 7.75e1 is 77.5, and 100e-2 is 1
    // but 123e-2 is 1.23. 1e400 is whole although no double can hold it.
    struct Case {
        const char* text;
        bool whole;
    } cases[] = {
        {"0", true},         {"-12", true},        {"12.000", true},      {"1.5", false},
        {"4503599627370497.3", false},            {"4503599627370497", true},
        {"7.7e1", true},     {"7.75e1", false},    {"100e-2", true},      {"123e-2", false},
        {"0.0e-400", true},  {"1e400", true},      {"-0.5", false},       {"5E+0", true},
    };
    for (const Case& c : cases) {
        Parsed doc(c.text);
        ASSERT_NE(nullptr, doc.root) << c.text;
        EXPECT_EQ(c.whole, doc.root->valuewhole) << c.text;
    }
    // Each number node gets the digits of its own literal, strings with digits in between.
    Parsed doc(R"({"a1.5": "2.5", "b": [3, 4.25, {"c": 5}], "d": -0.0})");
    ASSERT_NE(nullptr, doc.root);
    json::Node* list = json::getObjectItem(doc.root, "b");
    EXPECT_TRUE(json::getArrayItem(list, 0)->valuewhole);
    EXPECT_FALSE(json::getArrayItem(list, 1)->valuewhole);
    EXPECT_TRUE(json::getObjectItem(json::getArrayItem(list, 2), "c")->valuewhole);
    EXPECT_TRUE(json::getObjectItem(doc.root, "d")->valuewhole);
    // A built number has no literal to read, so here the answer comes from the double itself.
    json::Node* made = json::createNumber(2.5);
    EXPECT_FALSE(made->valuewhole);
    json::free(made);
}

TEST(Json, LookupFoldsAsciiCaseOnlyAndTakesTheFirstMatch) {
    // "\xC4" and "\xE4" differ only in a bit that a non-ASCII case rule would fold.
    Parsed doc("{\"ZOrder\": 1, \"zorder\": 2, \"\xC4\xE3\": 3, \"\xE4\xE3\": 4}");
    ASSERT_NE(nullptr, doc.root);
    // The first member wins even though the second one matches the case exactly.
    EXPECT_EQ(1, json::getObjectItem(doc.root, "zorder")->valueint);
    EXPECT_EQ(1, json::getObjectItem(doc.root, "ZORDER")->valueint);
    EXPECT_EQ(3, json::getObjectItem(doc.root, "\xC4\xE3")->valueint);
    EXPECT_EQ(4, json::getObjectItem(doc.root, "\xE4\xE3")->valueint);
    EXPECT_EQ(nullptr, json::getObjectItem(doc.root, "\xC4"));
    // A name must match over its whole length: neither a shorter nor a longer one is taken.
    EXPECT_EQ(nullptr, json::getObjectItem(doc.root, "zorde"));
    EXPECT_EQ(nullptr, json::getObjectItem(doc.root, "zorderx"));
    EXPECT_EQ(nullptr, json::getObjectItem(nullptr, "zorder"));
}

TEST(Json, StringBytesPassAndEscapesBecomeUtf8) {
    Parsed doc("[\"\xC4\xE3\xBA\xC3\", \"\\u4e2d\\u6587\", \"\\ud83d\\ude00\", \"a\\\"\\\\\\n\"]");
    ASSERT_NE(nullptr, doc.root);
    // These bytes are not valid UTF-8 and still have to come through unchanged.
    EXPECT_STREQ("\xC4\xE3\xBA\xC3", json::getArrayItem(doc.root, 0)->valuestring);
    EXPECT_STREQ("\xE4\xB8\xAD\xE6\x96\x87", json::getArrayItem(doc.root, 1)->valuestring);
    // The two escapes are a surrogate pair that joins into one code point: 0x10000 + (0x3D << 10)
    // + 0x200 = 0x1F600, which takes four bytes in UTF-8.
    EXPECT_STREQ("\xF0\x9F\x98\x80", json::getArrayItem(doc.root, 2)->valuestring);
    EXPECT_STREQ("a\"\\\n", json::getArrayItem(doc.root, 3)->valuestring);
}

TEST(Json, NestingBeyondTheLimitGivesNull) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    {
        Parsed ok(nested(json::kMaxDepth));
        EXPECT_NE(nullptr, ok.root);
    }
    Parsed deep(nested(json::kMaxDepth + 1));
    EXPECT_EQ(nullptr, deep.root);
    // The allowed brackets fill offsets 0 to kMaxDepth - 1, so the first one too many sits at
    // offset kMaxDepth.
    EXPECT_EQ(json::kMaxDepth, json::lastError());  // the bracket that went too deep
    // Without the limit, a parser that recurses per bracket could run out of stack at this depth.
    Parsed huge(nested(200000));
    EXPECT_EQ(nullptr, huge.root);
    // Brackets inside strings do not count.
    Parsed quoted("[\"" + std::string(2000, '[') + "\\\"\"]");
    // The escaped quote after the brackets must not end the string early.
    EXPECT_NE(nullptr, quoted.root);
}

TEST(Json, BadTextGivesNullAndThePosition) {
    // Positions count bytes from 0, and blanks are skipped before the trouble is reported: in the
    // second text the value is missing at the closing brace, offset 6, not at the blank before it.
    struct Case {
        std::string text;
        int32_t position;
    } cases[] = {
        {"", 0},
        {"{\"a\": }", 6},
        {"[1, 2] x", 7},
        {"{\"a\" 1}", 5},
    };
    for (const Case& c : cases) {
        Parsed doc(c.text);
        EXPECT_EQ(nullptr, doc.root) << c.text;
        EXPECT_EQ(c.position, json::lastError()) << c.text;
    }
    Parsed spaced(" [1] \n");
    EXPECT_NE(nullptr, spaced.root);
    // Only the given length is read.
    const char text[] = "[1]garbage";
    // Length 3 covers just "[1]"; reading on would fail on the text after the array, as in the
    // third case above.
    json::Node* cut = json::parse(text, 3);
    EXPECT_NE(nullptr, cut);
    json::free(cut);
}

TEST(Json, BuildersDetachAndFreeFollowingSiblings) {
    json::Node* object = json::createObject();
    // The object takes over the nodes added to it, so freeing the object at the end frees them as
    // well.
    json::addItemToObject(object, "name", json::createString("hero"));
    json::addItemToObject(object, "level", json::createNumber(12.5));
    json::addItemToObject(object, "vip", json::createBool(true));
    json::Node* list = json::createArray();
    json::addItemToArray(list, json::createNull());
    json::addItemToArray(list, json::createBool(false));
    json::addItemToObject(object, "list", list);

    EXPECT_EQ(12, json::getObjectItem(object, "LEVEL")->valueint);
    EXPECT_EQ(json::TypeTrue, json::getObjectItem(object, "vip")->type);
    EXPECT_EQ(2, json::getArraySize(list));

    // Detaching closes the gap, leaving name, vip and list linked to each other, and hands the
    // node to the caller, who has to free it.
    json::Node* level = json::detachItem(object, json::getObjectItem(object, "level"));
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(nullptr, level->next);
    EXPECT_EQ(nullptr, level->prev);
    EXPECT_EQ(nullptr, json::getObjectItem(object, "level"));
    EXPECT_EQ(object->child->next, json::getObjectItem(object, "vip"));
    EXPECT_EQ(object->child, json::getObjectItem(object, "vip")->prev);
    EXPECT_EQ(nullptr, json::detachItem(object, level));  // not a child any more
    json::free(level);

    // Freeing a node frees the siblings after it; the leak checker sees any miss.
    json::Node* second = json::detachItem(list, json::getArrayItem(list, 1));
    // The list is now empty but still belongs to the object and is freed with it.
    json::Node* first = json::detachItem(list, json::getArrayItem(list, 0));
    // Linked by hand into a chain without a parent, so that freeing the first node has to reach
    // the second.
    first->next = second;
    second->prev = first;
    json::free(first);
    json::free(object);

    // Must exist before the call below, whose null array is reported as one assertion instead of
    // being followed.
    enginetest::AssertRecorder asserts;
    json::addItemToArray(nullptr, nullptr);
    EXPECT_EQ(1, asserts.count());
}

}  // namespace
