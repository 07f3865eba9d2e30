// Data streams over files, bytes and gzip data, the counted array readers,
// the JSON loader, the file writer and its folders, and clocks and counters.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/platform/Json.h"
#include "io/io_base/DataInputStream.h"
#include "platform/IFileManager.h"
#include "qor/base/qorUtil.h"

namespace {

// Copies raw bytes into the signed array type that the streams and saveFile take. Values above 127
// turn negative, so 0xFF becomes -1, with the same bits.
DynArray<signed char> bytesOf(const std::vector<unsigned char>& raw) {
    DynArray<signed char> out(static_cast<int>(raw.size()));
    for (size_t i = 0; i < raw.size(); ++i) {
        out[static_cast<int>(i)] = static_cast<signed char>(raw[i]);
    }
    return out;
}

// Packs the bytes as gzip data in a single deflate call, so the output buffer has to hold the
// whole result at once.
std::vector<unsigned char> gzipped(const std::vector<unsigned char>& raw) {
    z_stream z{};
    // The 16 added to the window bits makes zlib write a gzip header and trailer instead of its
    // own wrapper.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The 64 spare bytes leave room for the header and trailer even when the data hardly shrinks.
    // If they did not suffice, deflate would not report Z_STREAM_END.
    std::vector<unsigned char> out(raw.size() + 64);
    z.next_in = const_cast<unsigned char*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Cuts the unused rest of the buffer, which would otherwise follow the gzip trailer.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Reads in binary, so zero bytes and line ends arrive unchanged. A file that cannot be opened also
// gives "", so an empty result alone does not prove that the file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each test a temporary folder of its own and makes it the writable root, which saveFile
// needs before it creates folders. The old root comes back in TearDown, as it is a static shared
// by the process.
class QorUtilStreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char folder[] = "/tmp/qorutil_XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_strDir = std::string(folder) + "/";
        m_strSavedRoot = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_strDir;
    }
    void TearDown() override {
        IFileManager::m_strWriteablePath = m_strSavedRoot;
        engine::PoolManager::drainMainPool();
        std::system(("rm -rf '" + m_strDir + "'").c_str());
    }
    // Puts a file into the test's folder and returns its path. The unnamed stream is closed at the
    // end of its statement, so the content is on disk before the caller opens it.
    std::string write(const char* name, const std::string& content) {
        const std::string path = m_strDir + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::string m_strDir;
    std::string m_strSavedRoot;
};

TEST_F(QorUtilStreamTest, StreamsOverBytesFilesAndGzip) {
    const std::vector<unsigned char> raw = {0x00, 0x01, 0x02, 0x03, 0xFF, 0xFE};
    signed char bytes[6];
    for (int i = 0; i < 6; ++i) bytes[i] = static_cast<signed char>(raw[static_cast<size_t>(i)]);

    SmartPointer<DataInputStream> fromBytes = qorUtil::getDataInputStream(bytes, 0, 6);
    ASSERT_TRUE(fromBytes);
    bytes[0] = 0x7F;  // the stream holds a copy
    // Numbers are read high byte first: 00 01 02 03 is 0x00010203, and the next two bytes, FF FE,
    // are the signed short -2.
    EXPECT_EQ(fromBytes->readInt(), 0x00010203);
    EXPECT_EQ(fromBytes->readShort(), -2);
    // A null buffer or a negative length gives a null stream.
    EXPECT_FALSE(qorUtil::getDataInputStream(nullptr, 0, 4));
    EXPECT_FALSE(qorUtil::getDataInputStream(bytes, 0, -1));

    const std::string path = write("data.bin", std::string("\x12\x34\x56\x78", 4));
    SmartPointer<DataInputStream> fromFile = qorUtil::getDataInputStream(path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->available(), 4);
    EXPECT_EQ(fromFile->readInt(), 0x12345678);
    // A missing file is not reported as null: the stream exists but has no bytes, so callers must
    // look at available().
    SmartPointer<DataInputStream> missing = qorUtil::getDataInputStream(m_strDir + "none.bin");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->available(), 0);

    std::vector<unsigned char> big(5000);
    // A pattern that wraps at 256, so a lost or shifted byte shows up in the value read at the
    // end.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>(i * 7);
    DynArray<signed char> packed = bytesOf(gzipped(big));
    SmartPointer<DataInputStream> fromGzip = qorUtil::getGzipInputStream(packed);
    ASSERT_TRUE(fromGzip);
    ASSERT_EQ(fromGzip->available(), 5000);
    // Leaves just the last byte. 4999 * 7 = 34993, which is 177 modulo 256; read as unsigned it
    // stays 177 and not -79.
    fromGzip->skipBytes(4999);
    EXPECT_EQ(fromGzip->readUnsignedByte(), static_cast<int>(static_cast<unsigned char>(4999 * 7)));
    DynArray<signed char> notGzip = bytesOf(raw);
    // Data without a gzip header gives a null stream, not an empty one.
    EXPECT_FALSE(qorUtil::getGzipInputStream(notGzip));
}

TEST_F(QorUtilStreamTest, CountedArrays) {
    // count 2: true, false | count 3: bytes | count 2: shorts | count 1: int | count 2: strings
    const std::vector<unsigned char> raw = {
        2, 1,    0,                       //
        3, 0x01, 0xFF, 0x7F,              //
        2, 0x80, 0x00, 0x00, 0x05,        //
        1, 0xFF, 0xFF, 0xFF, 0xFE,        //
        2, 0,    2,    'h',  'i',  0, 0,  //
    };
    // Each array starts with a count of one byte, and each string with a length of two bytes. The
    // readers all move the same stream on, so they have to be called in the order of the rows
    // above.
    DynArray<signed char> data = bytesOf(raw);
    SmartPointer<DataInputStream> in = qorUtil::getDataInputStream(data.getPtr(), 0, data.length());
    // The readers take a plain pointer; the smart pointer keeps the ownership.
    DynArray<bool> flags = qorUtil::readArr_boolean(in.operator->());
    ASSERT_EQ(flags.length(), 2);
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    DynArray<signed char> bytes = qorUtil::readArr_byte(in.operator->());
    ASSERT_EQ(bytes.length(), 3);
    EXPECT_EQ(bytes[1], -1);
    EXPECT_EQ(bytes[2], 127);
    DynArray<short> shorts = qorUtil::readArr_short(in.operator->());
    ASSERT_EQ(shorts.length(), 2);
    // 0x8000 is the lowest short; the sign must survive putting the two bytes together.
    EXPECT_EQ(shorts[0], -32768);
    EXPECT_EQ(shorts[1], 5);
    DynArray<int> ints = qorUtil::readArr_int(in.operator->());
    ASSERT_EQ(ints.length(), 1);
    EXPECT_EQ(ints[0], -2);
    DynArray<std::string> texts = qorUtil::readArr_string(in.operator->());
    ASSERT_EQ(texts.length(), 2);
    EXPECT_EQ(texts[0], "hi");
    EXPECT_EQ(texts[1], "");
}

TEST_F(QorUtilStreamTest, CountedArraysRefuseBadCounts) {
    struct Case {
        std::vector<unsigned char> raw;
        int which;  // 0 bool, 1 byte, 2 short, 3 int, 4 string
    };
    // The count is a signed byte, so 0x80 means -128. An array cut short is refused whole: {3, 1,
    // 2} promises three bytes, holds two, and gives null instead of the two that are there.
    const Case cases[] = {
        {{0x80, 1, 1}, 0},    // negative count
        {{0xFF, 1}, 1},       // negative count
        {{3, 1, 2}, 1},       // fewer bytes than counted
        {{2, 0, 1}, 2},       // the second short is missing
        {{1, 0, 0}, 3},       // a short int
        {{1, 0, 9, 'a'}, 4},  // a string longer than the data
        {{}, 3},              // no count at all
    };
    for (const Case& c : cases) {
        DynArray<signed char> data = bytesOf(c.raw);
        SmartPointer<DataInputStream> in = qorUtil::getDataInputStream(data.getPtr(), 0, data.length());
        bool isNull = false;
        // The readers return different array types, so the null check is made in each branch and
        // only its result is shared.
        switch (c.which) {
            case 0:
                isNull = qorUtil::readArr_boolean(in.operator->()).isNull();
                break;
            case 1:
                isNull = qorUtil::readArr_byte(in.operator->()).isNull();
                break;
            case 2:
                isNull = qorUtil::readArr_short(in.operator->()).isNull();
                break;
            case 3:
                isNull = qorUtil::readArr_int(in.operator->()).isNull();
                break;
            default:
                isNull = qorUtil::readArr_string(in.operator->()).isNull();
                break;
        }
        EXPECT_TRUE(isNull) << "case of kind " << c.which << " with " << c.raw.size() << " bytes";
    }
    DynArray<signed char> zero = bytesOf({0});
    SmartPointer<DataInputStream> in = qorUtil::getDataInputStream(zero.getPtr(), 0, 1);
    DynArray<int> none = qorUtil::readArr_int(in.operator->());
    // A count of 0 is valid and gives an empty array, which callers can tell from the null of a
    // refused one.
    EXPECT_FALSE(none.isNull());
    EXPECT_EQ(none.length(), 0);
}

TEST_F(QorUtilStreamTest, JsonLoader) {
    // The path returned by write() lives until the end of the full statement, so its c_str() is
    // valid for the whole call.
    engine::json::Node* doc = qorUtil::createJson(write("ok.json", "{\"a\":[1,2]}").c_str());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(engine::json::getArraySize(engine::json::getObjectItem(doc, "a")), 2);
    // The caller owns the document and has to free it.
    engine::json::free(doc);
    // An empty file, broken JSON, a missing file and a null path all give null, so there is
    // nothing to free.
    EXPECT_EQ(qorUtil::createJson(write("empty.json", "").c_str()), nullptr);
    EXPECT_EQ(qorUtil::createJson(write("bad.json", "{\"a\":").c_str()), nullptr);
    EXPECT_EQ(qorUtil::createJson((m_strDir + "missing.json").c_str()), nullptr);
    EXPECT_EQ(qorUtil::createJson(nullptr), nullptr);
}

TEST_F(QorUtilStreamTest, SaveFileCreatesFoldersAndReportsFailure) {
    DynArray<signed char> data = bytesOf({'a', 0, 'b', 0xFF});
    const std::string path = m_strDir + "cache/x/y/file.bin";
    // None of the folders cache, x and y exists yet.
    ASSERT_TRUE(qorUtil::saveFile(path.c_str(), data));
    // The length is given because the data holds a zero byte; a plain literal would end after "a".
    EXPECT_EQ(readFile(path), std::string("a\0b\xFF", 4));

    DynArray<signed char> empty(0);
    // Saving nothing is a success and makes an empty file.
    EXPECT_TRUE(qorUtil::saveFile((m_strDir + "cache/empty.bin").c_str(), empty));
    EXPECT_EQ(readFile(m_strDir + "cache/empty.bin"), "");

    // The target is a folder: it cannot be created as a file.
    EXPECT_FALSE(qorUtil::saveFile((m_strDir + "cache/x").c_str(), data));
    // A file is replaced only whole: a write that cannot finish (its temporary file cannot be
    // made here) leaves the old file as it was, and a finished one leaves no temporary file.
    ASSERT_EQ(mkdir((path + ".part").c_str(), 0700), 0);
    // The folder named like the temporary file, path plus ".part", blocks the write.
    EXPECT_FALSE(qorUtil::saveFile(path.c_str(), empty));
    EXPECT_EQ(readFile(path), std::string("a\0b\xFF", 4));
    ASSERT_EQ(rmdir((path + ".part").c_str()), 0);
    EXPECT_TRUE(qorUtil::saveFile(path.c_str(), empty));
    EXPECT_EQ(readFile(path), "");
    EXPECT_NE(access((path + ".part").c_str(), F_OK), 0);
    // Outside the writable root the folder maker refuses.
    EXPECT_FALSE(qorUtil::saveFile("/proc/no/such/place.bin", data));
    EXPECT_FALSE(qorUtil::saveFile(nullptr, data));

    // A bare name is written where it stands: no folder of that name is made first.
    char saved[4096];
    // The working directory belongs to the process, so it is noted here and put back below.
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(m_strDir.c_str()), 0);
    const bool bare = qorUtil::saveFile("bare.bin", data);
    // Goes back before the result is checked, so the checks and later tests run in the old
    // directory whatever saveFile returned.
    ASSERT_EQ(chdir(saved), 0);
    EXPECT_TRUE(bare);
    EXPECT_EQ(readFile(m_strDir + "bare.bin"), std::string("a\0b\xFF", 4));
}

TEST_F(QorUtilStreamTest, DirectoryPart) {
    EXPECT_STREQ(qorUtil::getDirectory("cache/a/b.png"), "cache/a/");
    EXPECT_STREQ(qorUtil::getDirectory("c:\\dir\\b.png"), "c:\\dir\\");
    // The last separator of either kind ends the directory part, and it is kept in the result.
    EXPECT_STREQ(qorUtil::getDirectory("a\\b/c.png"), "a\\b/");
    // Without a separator the result is empty and not "./".
    EXPECT_STREQ(qorUtil::getDirectory("b.png"), "");
    EXPECT_STREQ(qorUtil::getDirectory(""), "");
    EXPECT_STREQ(qorUtil::getDirectory(nullptr), "");
}

TEST(QorUtilTime, ClockMarkRandomAndSerials) {
    // The clock counts microseconds: 1700000000 s and 250000 us are 1700000000250 ms.
    engine::Clock::getInstance().useManualTime(1700000000LL * 1000000 + 250000);
    EXPECT_DOUBLE_EQ(qorUtil::getCurrentTime(), 1700000000250.0);
    EXPECT_DOUBLE_EQ(qorUtil::useTimePush(), 1700000000250.0);
    engine::Clock::getInstance().advance(1500);  // 1.5 ms
    EXPECT_DOUBLE_EQ(qorUtil::useTimePop(), 1.5);
    engine::Clock::getInstance().advance(1000);
    // 1.5 + 1.0 ms: popping reads the time since the push and does not remove the mark.
    EXPECT_DOUBLE_EQ(qorUtil::useTimePop(), 2.5);  // the mark stays

    // A fixed seed makes the 50 rounds the same in each run.
    engine::random::srand48(7);
    for (int i = 0; i < 50; ++i) {
        // The upper bound is never returned, so 3 is the only value between 3 and 4.
        EXPECT_EQ(qorUtil::random(3, 4), 3);
        const int r = qorUtil::random(-5, 5);
        EXPECT_GE(r, -5);
        EXPECT_LT(r, 5);
    }
    // An empty or reversed range gives the first argument.
    EXPECT_EQ(qorUtil::random(5, 5), 5);
    EXPECT_EQ(qorUtil::random(5, 2), 5);

    const int first = qorUtil::genID();
    // Other tests of the process may have drawn numbers already, so only the step of 1 is exact.
    EXPECT_GE(first, 1);
    EXPECT_EQ(qorUtil::genID(), first + 1);

    EXPECT_FLOAT_EQ(qorUtil::battleGetMoveTime(), 2100);
    EXPECT_FLOAT_EQ(qorUtil::battleRoundDuration(), 0.225f);
    EXPECT_FLOAT_EQ(qorUtil::battleSpeCharMoveDis(), 55);
}

// The process-wide starting values, seen in a new process (the threadsafe
// death-test style runs the test again in a freshly started program).
TEST(QorUtilStartValues, WindowSerialAndTimeMarkStartAtZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failed expectations in the child process would not reach this one, so the three checks are
    // passed back as an exit code. With the time mark still at 0, useTimePop returns the full
    // clock time in milliseconds.
    EXPECT_EXIT(
        {
            engine::Clock::getInstance().useManualTime(1700000000LL * 1000000);
            const bool ok = qorUtil::getWinSize() == engine::Size(0, 0) && qorUtil::genID() == 1 &&
                            qorUtil::useTimePop() == 1700000000000.0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
