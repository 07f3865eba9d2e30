/*
 * Feeds plist text to the parser from memory and through files, and checks the object tree that
 * comes back or the null that stands for malformed input. Dictionaries and arrays keep their
 * nesting, while numbers, booleans and strings all arrive as String objects. A tree returned by
 * the parser belongs to the caller, who releases its root; containers made from files are
 * autoreleased and go when the main pool is drained at the end of their test.
 */
#include "engine/platform/PlistReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"

using namespace engine;

namespace {

// The size is passed along with the bytes, so an empty text reaches the parser as length 0. The
// caller must release a result that is not null.
Object* parseText(const std::string& text) {
    return PlistReader::parse(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// Gives null both for a missing key and for a value that is not a String. EXPECT_STREQ tells null
// from "", so a lost entry cannot pass for an empty one. Use the pointer before the root is
// released.
const char* textAt(Dictionary* dictionary, const char* key) {
    String* text = dynamic_cast<String*>(dictionary->objectForKey(key));
    return text ? text->getCString() : nullptr;
}

// Shared by the parsing test and the file test, which both expect version 203. The declaration,
// the doctype and the comment must leave no trace in the result.
const char kSettings[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" \"http://example.invalid/PropertyList.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<!-- settings -->\n"
    "<dict>\n"
    "  <key>version</key><integer>203</integer>\n"
    "  <key>scale</key><real>1.5</real>\n"
    "  <key>music</key><true/>\n"
    "  <key>effect</key><false/>\n"
    "  <key>title</key><string>A &amp; B &lt;&#x4E2D;&#25991;&gt; &quot;x&apos;</string>\n"
    "  <key>raw</key><string><![CDATA[<b>&amp;</b>]]></string>\n"
    "  <key>empty</key><string/>\n"
    "  <key>servers</key>\n"
    "  <array>\n"
    "    "
    "<dict><key>name</key><string>one</string><key>ports</key><array><integer>1</integer></array></dict>\n"
    "    <string>two</string>\n"
    "    <array/>\n"
    "  </array>\n"
    "  <key>nothing</key><dict/>\n"
    "</dict>\n"
    "</plist>\n";

TEST(PlistReader, ReadsNestedDictionariesAndArraysWithScalarsAsText) {
    Object* root = parseText(kSettings);
    Dictionary* settings = dynamic_cast<Dictionary*>(root);
    ASSERT_NE(nullptr, settings);
    EXPECT_STREQ("203", textAt(settings, "version"));
    EXPECT_STREQ("1.5", textAt(settings, "scale"));
    EXPECT_STREQ("1", textAt(settings, "music"));
    EXPECT_STREQ("0", textAt(settings, "effect"));
    // Hexadecimal 4E2D becomes the UTF-8 bytes E4 B8 AD, and decimal 25991, which is hexadecimal
    // 6587, becomes E6 96 87.
    EXPECT_STREQ("A & B <\xE4\xB8\xAD\xE6\x96\x87> \"x'", textAt(settings, "title"));
    // Inside CDATA neither the tags nor the entity are interpreted, so &amp; stays five characters
    // long.
    EXPECT_STREQ("<b>&amp;</b>", textAt(settings, "raw"));
    EXPECT_STREQ("", textAt(settings, "empty"));

    Array* servers = dynamic_cast<Array*>(settings->objectForKey("servers"));
    ASSERT_NE(nullptr, servers);
    ASSERT_EQ(3u, servers->count());
    Dictionary* first = dynamic_cast<Dictionary*>(servers->objectAtIndex(0));
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("one", textAt(first, "name"));
    EXPECT_EQ(1u, static_cast<Array*>(first->objectForKey("ports"))->count());
    EXPECT_STREQ("two", static_cast<String*>(servers->objectAtIndex(1))->getCString());
    EXPECT_EQ(0u, static_cast<Array*>(servers->objectAtIndex(2))->count());
    EXPECT_EQ(0u, static_cast<Dictionary*>(settings->objectForKey("nothing"))->count());

    // Keys keep document order.
    std::string order;
    for (const Dictionary::Element& element : *settings) {
        order += element.strKey + ",";
    }
    EXPECT_EQ("version,scale,music,effect,title,raw,empty,servers,nothing,", order);
    root->release();
}

TEST(PlistReader, GbkBytesPassUnchanged) {
    // These bytes are not valid UTF-8, so a reader that checked or converted the encoding would
    // reject or alter them. The key has to survive as well as the value, or the lookup below finds
    // nothing.
    Object* root = parseText("<plist><dict><key>\xC4\xE3</key><string>\xBA\xC3\x80</string></dict></plist>");
    Dictionary* dictionary = dynamic_cast<Dictionary*>(root);
    ASSERT_NE(nullptr, dictionary);
    EXPECT_STREQ("\xBA\xC3\x80", textAt(dictionary, "\xC4\xE3"));
    root->release();
}

TEST(PlistReader, MalformedInputGivesNull) {
    // An empty text is an error too, not an empty result. The doctype case declares its own
    // entity, and the null result shows that such a declaration does not make the reference
    // acceptable.
    const char* cases[] = {
        "",
        "<plist><dict><key>a</key><string>x</string></plist>",  // dict not closed
        "<plist><dict><key>a</key></dict></plist>",             // key without value
        "<plist><dict><string>x</string></dict></plist>",       // value without key
        "<plist><array><string>x</array></plist>",              // mismatched close
        "<plist><string>a &nbsp; b</string></plist>",           // unknown entity
        "<plist><string>a &#0; b</string></plist>",             // NUL reference
        "<plist><string>a &#xD800; b</string></plist>",         // surrogate reference
        "<plist><string>a & b</string></plist>",                // bare ampersand
        "<plist><widget/></plist>",                             // unknown element
        "<plist><string>x</string></plist> trailing",           // text after the root
        "<plist><string>x</string><string>y</string></plist>",  // two roots
        "<!DOCTYPE plist [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><plist><string>&e;</string></plist>",
        "<plist><string>unterminated",
        "<plist><true>x</true></plist>",
        "<plist><string a=b>x</string></plist>",  // unquoted attribute
        "not xml at all",
    };
    for (const char* text : cases) {
        Object* root = parseText(text);
        EXPECT_EQ(nullptr, root) << text;
        // Reached only when a case fails; the release keeps that failure from leaking, and the
        // loop goes on to the remaining texts.
        if (root) {
            root->release();
        }
    }
}

TEST(PlistReader, NestingIsLimited) {
    // For depth 2 this gives two nested arrays inside the plist element. Exactly kMaxDepth arrays
    // must be accepted, so the plist element itself does not use up a level.
    auto nested = [](int depth) {
        std::string text = "<plist>";
        for (int i = 0; i < depth; ++i) {
            text += "<array>";
        }
        for (int i = 0; i < depth; ++i) {
            text += "</array>";
        }
        return text + "</plist>";
    };
    Object* ok = parseText(nested(PlistReader::kMaxDepth));
    EXPECT_NE(nullptr, ok);
    if (ok) {
        ok->release();
    }
    EXPECT_EQ(nullptr, parseText(nested(PlistReader::kMaxDepth + 1)));
    // Far beyond the limit, where a reader that recursed once per level without a bound could run
    // out of stack instead of returning null.
    EXPECT_EQ(nullptr, parseText(nested(100000)));
}

TEST(PlistReader, ContainersFromFilesCheckTheRootKindAndLogFailures) {
    enginetest::TempFolder folder;
    std::string dictPath = folder.write("setting.plist", kSettings);
    std::string arrayPath = folder.write("list.plist", "<plist><array><string>a</string></array></plist>");
    std::string badPath = folder.write("bad.plist", "<plist><array>");

    Dictionary* dictionary = Dictionary::createWithContentsOfFile(dictPath);
    ASSERT_NE(nullptr, dictionary);
    EXPECT_STREQ("203", textAt(dictionary, "version"));
    // The one reference belongs to the autorelease pool, so the test must not release the
    // dictionary itself.
    EXPECT_EQ(1u, dictionary->retainCount());  // autoreleased, not leaked
    Array* array = Array::createWithContentsOfFile(arrayPath);
    ASSERT_NE(nullptr, array);
    EXPECT_EQ(1u, array->count());

    // Both files are well formed, but a root of the other kind counts as a failure and must not be
    // returned under the wrong type.
    EXPECT_EQ(nullptr, Array::createWithContentsOfFile(dictPath));
    EXPECT_EQ(nullptr, Dictionary::createWithContentsOfFile(arrayPath));
    LogCapture capture;
    EXPECT_EQ(nullptr, Dictionary::createWithContentsOfFile(badPath));
    // The message has to name the file, for a syntax error as well as for a file that does not
    // exist.
    EXPECT_TRUE(capture.contains("bad.plist"));
    EXPECT_EQ(nullptr, Dictionary::createWithContentsOfFile(folder.path() + "missing.plist"));
    EXPECT_TRUE(capture.contains("missing.plist"));
    // Frees the autoreleased containers; the dictionary and array pointers above are invalid from
    // here on.
    PoolManager::drainMainPool();
}

}  // namespace
