// Every generated class of every table present: its tag sequence is the one its table row
// implies, and it decodes what it encodes, fresh and with every field set.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AbstractData.h"
#include "MessageFieldAccess.h"
#include "ProtocolCatalogue.h"
#include "ProtocolTestUtil.h"

using namespace protocol_test;

namespace {

std::vector<std::string> splitTypes(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) {
        // Empty words are skipped, so a row without fields yields no types and the walk expects
        // the head alone.
        if (!word.empty()) out.push_back(word);
    }
    return out;
}

// An array's tag is its element's tag with 0x80 added, so int 0x04 becomes 0x84. "bytes[]"
// differs: it starts with its element count, written as a tagged byte, hence 0x01.
int tagOf(const std::string& type) {
    static const struct {
        const char* word;
        int tag;
    } kTags[] = {{"byte", 0x01},     {"bool", 0x02},    {"short", 0x03},  {"int", 0x04},
                 {"long", 0x05},     {"string", 0x06},  {"float", 0x07},  {"bytes", 0x81},
                 {"bool[]", 0x82},   {"short[]", 0x83}, {"int[]", 0x84},  {"long[]", 0x85},
                 {"string[]", 0x86}, {"float[]", 0x87}, {"bytes[]", 0x01}};
    for (const auto& t : kTags) {
        if (type == t.word) return t.tag;
    }
    // No byte equals -1, so an unknown type word shows up as a tag mismatch in walkBody.
    return -1;
}

int elementSize(const std::string& type) {
    if (type == "byte" || type == "bool" || type == "bool[]") return 1;
    if (type == "short" || type == "short[]") return 2;
    if (type == "int" || type == "float" || type == "int[]" || type == "float[]") return 4;
    if (type == "long" || type == "long[]") return 8;
    // Strings and byte arrays have no fixed width; walkBody reads their lengths from the message
    // instead.
    return 0;
}

// Walks the body along the field types; describes the first difference, or returns "".
// valueCount receives the number of tagged values found.
std::string walkBody(const Bytes& message, const std::vector<std::string>& types, int* valueCount) {
    // The body starts right after the eight-byte head.
    size_t pos = 8;
    int values = 0;
    auto u16 = [&](size_t at) { return (message[at] << 8) | message[at + 1]; };
    // The top byte is widened to unsigned before the shift, since shifting a byte of 0x80 or more
    // by 24 would not fit an int. FF FF FF FF comes out as -1, the length of a null array.
    auto s32 = [&](size_t at) {
        return static_cast<int>((static_cast<uint32_t>(message[at]) << 24) | (message[at + 1] << 16) |
                                (message[at + 2] << 8) | message[at + 3]);
    };
    // Consumes one tag and counts it, moving pos on to the value. An empty result means success;
    // on a mismatch pos stays where it was.
    auto expectTag = [&](int tag, const std::string& field) -> std::string {
        if (pos >= message.size()) return "body ends before " + field;
        if (message[pos] != tag) {
            std::ostringstream out;
            out << field << ": tag " << int(message[pos]) << " at " << pos << ", expected " << tag;
            return out.str();
        }
        ++pos;
        ++values;
        return "";
    };
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string& type = types[i];
        const std::string field = "field " + std::to_string(i) + " (" + type + ")";
        std::string problem = expectTag(tagOf(type), field);
        if (!problem.empty()) return problem;
        if (type == "string") {
            // Skips the two length bytes and the text: 00 03 61 62 63 moves pos by 5.
            pos += 2 + u16(pos);
        } else if (type == "bytes") {
            const int length = s32(pos);
            // A negative length stands for null and has no data after it, so only the four length
            // bytes are skipped.
            pos += 4 + (length > 0 ? length : 0);
        } else if (type == "bytes[]") {
            // The count is a signed byte, so a null array's FF reads as -1 and the loop does not
            // run. Each element has a tag of its own and counts as a value: two elements add 3
            // values, the count included.
            const int count = static_cast<signed char>(message[pos]);
            pos += 1;
            for (int k = 0; k < count; ++k) {
                problem = expectTag(0x81, field + " element " + std::to_string(k));
                if (!problem.empty()) return problem;
                const int length = s32(pos);
                pos += 4 + (length > 0 ? length : 0);
            }
        } else if (type.back() == ']') {
            int count = static_cast<short>(u16(pos));
            pos += 2;
            // A null array has the count FF FF, which is -1 as a short, and no elements.
            if (count < 0) count = 0;
            for (int k = 0; k < count; ++k) {
                // Elements here carry no tags, so the whole array counts as one value whatever its
                // size.
                pos += type == "string[]" ? 2 + u16(pos) : elementSize(type);
            }
        } else {
            pos += elementSize(type);
        }
        if (pos > message.size()) return field + " runs past the end";
    }
    // Leftover bytes mean that the class writes more than its row lists.
    if (pos != message.size()) return "bytes left after the last field";
    *valueCount = values;
    return "";
}

class EveryMessageClass : public ::testing::Test {
  protected:
    void check(const ProtocolClassInfo& info, bool filled) {
        // Names the class in each failure below, as one loop runs them all. A failed ASSERT leaves
        // only this function, so the loop goes on to the next class.
        SCOPED_TRACE(std::string(info.className) + (filled ? " filled" : " fresh"));
        const message_test::MessageFieldAccess* access = message_test::findFieldAccess(info.className);
        ASSERT_NE(nullptr, access);
        std::unique_ptr<AbstractData> original(info.create());
        if (filled) access->fill(original.get());
        const Bytes wire = bytesOf(original->abstractDataToBytes());
        ASSERT_GE(wire.size(), 8u);

        // Head: flag 0, the pair, the total length, the value count.
        EXPECT_EQ(0, wire[0]);
        EXPECT_EQ(static_cast<unsigned char>(info.mainType), wire[1]);
        EXPECT_EQ(static_cast<unsigned char>(info.subType), wire[2]);
        EXPECT_EQ(static_cast<int>(wire.size()),
                  (wire[3] << 24) | (wire[4] << 16) | (wire[5] << 8) | wire[6]);
        // walkBody sets this only on success, so -1 remains if the walk stops early.
        int values = -1;
        const std::string problem = walkBody(wire, splitTypes(info.fieldTypes), &values);
        EXPECT_EQ("", problem);
        // The head has one byte for the count, so both sides are narrowed alike: 200 values would
        // appear as -56 in each.
        EXPECT_EQ(static_cast<signed char>(values), static_cast<signed char>(wire[7]));
        EXPECT_EQ(static_cast<signed char>(values), original->getParamNum());

        std::unique_ptr<AbstractData> decoded(info.create());
        auto reader = readerOf(wire);
        ASSERT_TRUE(decoded->protocolReaderToAbstractData(reader.get()));
        EXPECT_EQ(static_cast<int>(wire.size()), decoded->getLength());
        // Decoding must consume the message exactly; bytes left over would point to a field that
        // was not read.
        EXPECT_EQ(0, reader->available());
        std::string diff;
        if (filled) {
            EXPECT_TRUE(access->same(original.get(), decoded.get(), &diff)) << diff;
        }
        // Encoding the decoded object gives the same bytes (covers fields without accessors);
        // a fresh object's null arrays come back empty, so only a filled one compares whole.
        if (filled) {
            EXPECT_EQ(hexOf(wire), hexOf(bytesOf(decoded->abstractDataToBytes())));
        }
    }
};

TEST_F(EveryMessageClass, EncodesItsRowAndDecodesBackFreshAndFilled) {
    // Without this, an empty catalogue would pass with nothing checked.
    ASSERT_GT(ProtocolCatalogue::classCount(), 0);
    for (int i = 0; i < ProtocolCatalogue::classCount(); ++i) {
        check(ProtocolCatalogue::classes()[i], false);
        check(ProtocolCatalogue::classes()[i], true);
    }
}

TEST_F(EveryMessageClass, FillingChangesEveryAccessibleField) {
    // Guards the round trip above: a fill that left a field at its start value would let a
    // field that is never written or read pass unnoticed.
    for (int i = 0; i < ProtocolCatalogue::classCount(); ++i) {
        const ProtocolClassInfo& info = ProtocolCatalogue::classes()[i];
        const message_test::MessageFieldAccess* access = message_test::findFieldAccess(info.className);
        ASSERT_NE(nullptr, access);
        std::unique_ptr<AbstractData> fresh(info.create());
        std::unique_ptr<AbstractData> filled(info.create());
        access->fill(filled.get());
        std::string diff;
        // The result is ignored because a difference is expected here; only the description in
        // diff matters.
        access->same(fresh.get(), filled.get(), &diff);
        int changed = 0;
        // Each differing field adds one "; " to the description, so counting separators counts
        // changed fields. Stepping by 2 moves past the separator just found.
        for (size_t at = diff.find("; "); at != std::string::npos; at = diff.find("; ", at + 2)) ++changed;
        EXPECT_EQ(access->accessorCount, changed) << info.className << ": " << diff;
    }
}

TEST_F(EveryMessageClass, DecodedArraysAreNeverNull) {
    // A fresh object writes its null arrays as count -1; they come back as empty arrays.
    std::unique_ptr<AbstractData> fresh(nullptr);
    for (int i = 0; i < ProtocolCatalogue::classCount(); ++i) {
        const ProtocolClassInfo& info = ProtocolCatalogue::classes()[i];
        fresh.reset(info.create());
        const Bytes wire = bytesOf(fresh->abstractDataToBytes());
        std::unique_ptr<AbstractData> decoded(info.create());
        auto reader = readerOf(wire);
        ASSERT_TRUE(decoded->protocolReaderToAbstractData(reader.get()));
        const message_test::MessageFieldAccess* access = message_test::findFieldAccess(info.className);
        std::string diff;
        access->same(fresh.get(), decoded.get(), &diff);
        // The decoded object is passed second, so a null on its side reads "vs null". Other
        // differences are allowed, since null arrays on the fresh side become empty ones.
        EXPECT_EQ(std::string::npos, diff.find("vs null")) << info.className << ": " << diff;
    }
}

}  // namespace
