// Readers of packed message fields: chat batches, chat player descriptions and the resource
// file container.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByteArrayOutputStream.h"
#include "ChatRecords.h"
#include "DataOutputStream.h"
#include "ProtocolTestUtil.h"
#include "ResourceRecords.h"

using namespace protocol_test;

namespace {

// Builds big-endian untagged bytes the way the server packs these fields.
class Packer {
  public:
    Packer() : m_out(&m_bytes) {}
    Packer& i32(int v) {
        m_out.writeInt(v);
        return *this;
    }
    Packer& i16(int v) {
        m_out.writeShort(v);
        return *this;
    }
    Packer& i8(int v) {
        m_out.writeByte(v);
        return *this;
    }
    Packer& str(const std::string& s) {
        m_out.writeString(s);
        return *this;
    }
    Packer& raw(const Bytes& b) {
        for (unsigned char c : b) m_out.writeByte(c);
        return *this;
    }
    DynArray<signed char> bytes() { return m_bytes.toByteArray(); }

  private:
    ByteArrayOutputStream m_bytes;
    DataOutputStream m_out;
};

void packLine(Packer& p, int src, const std::string& srcName, int dest, const std::string& msg) {
    p.i32(src).str(srcName).i32(dest).str("").str(msg).i32(-1).i32(0).i32(3).i32(1);
}

TEST(ChatRecords, ReadsCountLinesInTheirOrder) {
    Packer p;
    packLine(p, 7, "", -1, "hi");
    packLine(p, 8, "bob", 12345, u8"\u4f60\u597d");
    CHANNEL_ChatSync sync;
    sync.setCount(2);
    sync.setChatSync(p.bytes());
    std::vector<CHANNEL_Chat> lines;
    ASSERT_TRUE(ChatRecords::readChatSync(sync, lines));
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(7, lines[0].getSrc());
    EXPECT_EQ("", lines[0].getSrcName());
    EXPECT_EQ(-1, lines[0].getDest());
    EXPECT_EQ("hi", lines[0].getMsg());
    EXPECT_EQ(-1, lines[0].getGameitemId());
    EXPECT_EQ(0, lines[0].getGameitemType());
    EXPECT_EQ(3, lines[0].getTaskId());
    EXPECT_EQ(1, lines[0].getSpeedType());
    EXPECT_EQ(22, lines[0].getMainType());
    EXPECT_EQ(1, lines[0].getSubType());
    EXPECT_EQ("bob", lines[1].getSrcName());
    EXPECT_EQ(12345, lines[1].getDest());
    EXPECT_EQ(u8"\u4f60\u597d", lines[1].getMsg());
}

TEST(ChatRecords, CountDecidesHowManyLinesAreRead) {
    Packer p;
    packLine(p, 1, "a", -1, "x");
    packLine(p, 2, "b", -1, "y");
    const DynArray<signed char> two = p.bytes();
    std::vector<CHANNEL_Chat> lines;
    for (int count : {0, -3}) {
        EXPECT_TRUE(ChatRecords::readChatLines(count, two, lines)) << count;
        EXPECT_TRUE(lines.empty()) << count;
    }
    EXPECT_TRUE(ChatRecords::readChatLines(1, two, lines));
    EXPECT_EQ(1u, lines.size()) << "bytes after Count lines are left alone";
    EXPECT_FALSE(ChatRecords::readChatLines(3, two, lines)) << "the bytes end before the third line";
    EXPECT_EQ(2u, lines.size()) << "complete lines before the end are kept";
    EXPECT_FALSE(ChatRecords::readChatLines(1, DynArray<signed char>(), lines));
    EXPECT_TRUE(lines.empty());
}

TEST(ChatRecords, TruncatedLineStopsAtTheEnd) {
    Packer p;
    p.i32(5).i16(40).raw(hex("61 62"));  // a name that claims 40 bytes
    std::vector<CHANNEL_Chat> lines;
    EXPECT_FALSE(ChatRecords::readChatLines(1, p.bytes(), lines));
    EXPECT_TRUE(lines.empty());
}

TEST(ChatRecords, ReadsChatPlayerDescriptions) {
    Packer p;
    p.i32(2).i32(11).str("ann").i32(30).i8(2).i8(5).i32(12).str("").i32(1).i8(-1).i8(0);
    std::vector<ChatPlayerDesc> players;
    ASSERT_TRUE(ChatRecords::readChatPlayerDescs(p.bytes(), players));
    ASSERT_EQ(2u, players.size());
    EXPECT_EQ(11, players[0].playerId);
    EXPECT_EQ("ann", players[0].name);
    EXPECT_EQ(30, players[0].level);
    EXPECT_EQ(2, players[0].job);
    EXPECT_EQ(5, players[0].vipLevel);
    EXPECT_EQ(12, players[1].playerId);
    EXPECT_EQ("", players[1].name);
    EXPECT_EQ(-1, players[1].job);

    Packer none;
    none.i32(0);
    EXPECT_TRUE(ChatRecords::readChatPlayerDescs(none.bytes(), players));
    EXPECT_TRUE(players.empty()) << "a count of 0 empties the list";
}

TEST(ChatRecords, MalformedPlayerDescriptionsGiveNoEntries) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"negative count", hex("FF FF FF FF")},
        {"huge count", hex("7F FF FF FF 00 00 00 01 00 00 00 00 00 01 02 03")},
        {"entry cut short", hex("00 00 00 01 00 00 00 0B 00 03 61 6E 6E 00 00 00 1E 02")},
        {"count cut short", hex("00 00")},
        {"empty", Bytes()},
    };
    for (const auto& c : cases) {
        std::vector<ChatPlayerDesc> players(1);
        EXPECT_FALSE(ChatRecords::readChatPlayerDescs(arrayOf(c.bytes), players)) << c.name;
        EXPECT_TRUE(players.empty()) << c.name;
    }
}

TEST(ResourceRecords, DeliversFilesInContainerOrder) {
    Packer p;
    p.i16(2).str("export/map1.m").i32(3).raw(hex("01 02 03")).str("a/b.png").i32(0);
    std::vector<ResourceFile> files;
    ASSERT_TRUE(ResourceRecords::readResourceFiles(p.bytes(), files));
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("export/map1.m", files[0].path);
    EXPECT_EQ("01 02 03", hexOf(bytesOf(files[0].data)));
    EXPECT_EQ("a/b.png", files[1].path);
    EXPECT_EQ(0, files[1].data.length());
    EXPECT_FALSE(files[1].data.isNull());

    Packer none;
    none.i16(0);
    EXPECT_TRUE(ResourceRecords::readResourceFiles(none.bytes(), files));
    EXPECT_TRUE(files.empty()) << "a count of 0 delivers no file";
}

TEST(ResourceRecords, InPlaceEntriesWithNamesToAskForAgain) {
    Packer p;
    p.i16(1).i16(2).str("m.png").i32(2).raw(hex("AA BB")).str("x").str("y");
    const DynArray<signed char> bytes = p.bytes();
    std::vector<ResourceEntry> entries;
    std::vector<std::string> names;
    ASSERT_TRUE(ResourceRecords::readEntries(bytes.getPtr(), bytes.length(), true, entries, names));
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("m.png", entries[0].path);
    EXPECT_EQ(15, entries[0].offset);
    EXPECT_EQ(2, entries[0].length);
    EXPECT_EQ((std::vector<std::string>{"x", "y"}), names);
    // Without re-requests the second count is read as the first path's length.
    EXPECT_FALSE(ResourceRecords::readEntries(bytes.getPtr(), bytes.length(), false, entries, names));
    EXPECT_EQ(1u, entries.size()) << "a refused container leaves the outputs as they were";
}

TEST(ResourceRecords, MalformedContainersDeliverNothing) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"negative file length", hex("00 01 00 01 61 FF FF FF FE")},
        {"file longer than the container", hex("00 01 00 01 61 00 00 00 05 01 02")},
        {"path longer than the container", hex("00 01 00 09 61")},
        {"second file missing", hex("00 02 00 01 61 00 00 00 00")},
        {"count cut short", hex("00")},
        {"count with the sign bit set", hex("80 01 00 01 61 00 00 00 00")},
    };
    for (const auto& c : cases) {
        std::vector<ResourceFile> files(1);
        EXPECT_FALSE(ResourceRecords::readResourceFiles(arrayOf(c.bytes), files)) << c.name;
        EXPECT_TRUE(files.empty()) << c.name;
    }
}

}  // namespace
