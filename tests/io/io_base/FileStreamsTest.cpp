// File streams: a file written and read back through the C library, packaged
// files loaded whole through the engine, and files that cannot be opened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DataInputStream.h"
#include "FileInputStream.h"
#include "FileOutputStream.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "lib/brewlib/AssertCapture.h"

namespace {

// Gives each test its own temporary folder. The resource root belongs to a shared engine object,
// so it is saved before a test and put back afterwards; otherwise one test's folder would leak
// into the next.
class FileStreams : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/filestreams_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_oldRoot = engine::Files::getInstance().getResourceRoot();
    }
    void TearDown() override {
        engine::Files::getInstance().setResourceRoot(m_oldRoot);
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }
    // Writes the bytes 0, 1, ..., n - 1 through a FileOutputStream.
    std::string writeCounting(const std::string& name, int n) {
        const std::string path = m_dir + "/" + name;
        FileOutputStream out(path);
        EXPECT_TRUE(out.isOpen());
        DynArray<signed char> a(n);
        for (int i = 0; i < n; ++i) {
            a[i] = static_cast<signed char>(i);
        }
        // The first half goes out through the array write and the rest byte by byte, so both paths
        // must append to the same file. For n = 40 that is 20 bytes each.
        EXPECT_EQ(out.write(a, 0, n / 2), n / 2);
        for (int i = n / 2; i < n; ++i) {
            out.write(i + 0x100);  // low 8 bits only
        }
        // Closing puts buffered bytes in the file before a caller opens it by the returned path.
        out.close();
        return path;
    }

    std::string m_dir;
    std::string m_oldRoot;
};

// The same reads on a file opened by path and on a packaged file.
void expectCountingStream(FileInputStream& in) {
    // Each byte equals its offset, so a value read also tells the position it came from.
    EXPECT_EQ(in.available(), 40);
    EXPECT_TRUE(in.markSupported());
    EXPECT_EQ(in.read(), 0);
    in.mark(10);  // a position in the file, not a read limit
    // Setting the mark leaves the current position alone: the next byte is still 1. Only reset
    // jumps to offset 10, which had not been read yet.
    EXPECT_EQ(in.read(), 1);
    in.reset();
    EXPECT_EQ(in.read(), 10);
    // After the byte at 10, skipping five passes 11 to 15.
    EXPECT_EQ(in.skip(5), 5);
    EXPECT_EQ(in.read(), 16);
    DynArray<signed char> b(30);
    // The position is 17, so 40 - 17 = 23 bytes remain of the 28 asked for; they land in b[2] to
    // b[24].
    EXPECT_EQ(in.read(b, 2, 28), 23);
    EXPECT_EQ(b[2], 17);
    EXPECT_EQ(b[24], 39);
    EXPECT_EQ(in.available(), 0);
    EXPECT_EQ(in.read(), -1);
    EXPECT_EQ(in.read(b, 0, 4), -1);
    EXPECT_EQ(in.skip(3), 0);
    // The mark survives both an earlier reset and reaching the end of the file.
    in.reset();
    EXPECT_EQ(in.read(), 10);
}

TEST_F(FileStreams, FileWrittenAndReadBack) {
    const std::string path = writeCounting("counting.bin", 40);
    FileInputStream in(path);
    expectCountingStream(in);
}

TEST_F(FileStreams, PackagedFileIsLoadedWhole) {
    writeCounting("packaged.bin", 40);
    // The file was written by its full path; with the root set to the same folder, the bare name
    // below finds it.
    engine::Files::getInstance().setResourceRoot(m_dir);
    FileInputStream in(std::string("packaged.bin"));
    expectCountingStream(in);
}

TEST_F(FileStreams, StreamOverAnOpenFile) {
    const std::string path = writeCounting("handle.bin", 40);
    FileInputStream in(std::fopen(path.c_str(), "rb"));
    expectCountingStream(in);
}

TEST_F(FileStreams, MissingFileIsLoggedOnceAndReadsAsEmpty) {
    // The capture has to exist before the stream, since the constructor is what logs the failure.
    engine::LogCapture log;
    FileInputStream in(std::string("/no/such/file"));
    int lines = 0;
    for (const engine::LogLine& line : log.lines()) {
        lines += line.text.find("/no/such/file") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    // The log takes UTF-8.
    EXPECT_TRUE(log.contains(u8"打开输入文件失败 /no/such/file"));
    EXPECT_EQ(in.read(), -1);
    EXPECT_EQ(in.available(), 0);
    // Its array read gives 0; a data stream over it still ends.
    DataInputStream data(&in, false);
    DynArray<signed char> b(4);
    EXPECT_EQ(data.readFully(b), -1);

    engine::Files::getInstance().setResourceRoot(m_dir);
    FileInputStream packaged(std::string("absent.bin"));
    EXPECT_EQ(packaged.read(), -1);
    EXPECT_EQ(packaged.available(), 0);
}

TEST_F(FileStreams, PreconditionsAreReportedWithTheirTexts) {
    const std::string path = writeCounting("checks.bin", 8);
    FileInputStream in(path);
    AssertCapture capture;
    // The file has 8 bytes, so a mark at 9 is refused. The calls after it fail one check each, and
    // the expected list below relies on their order: the negative skip, a range of 1 + 2 in an
    // array of 2, and the null handle.
    in.mark(9);
    EXPECT_EQ(in.skip(-1), 0);
    DynArray<signed char> b(2);
    EXPECT_EQ(in.read(b, 1, 2), -1);
    FileInputStream none(static_cast<FILE*>(nullptr));
    // Stops the test on a wrong count, so that the index into the reports below is valid.
    ASSERT_EQ(AssertCapture::reports().size(), 4u);
    EXPECT_EQ(AssertCapture::expressions(),
              (std::vector<std::string>{"readlimit >= 0 && (unsigned long)readlimit <= m_filesize", "n>0",
                                        "false", "m_pFile !=NULL"}));
    EXPECT_EQ(AssertCapture::reports()[0].file, "jni/../../Classes/io/io_base/FileInputStream_Android");
    EXPECT_EQ(none.read(), -1);
    in.reset();  // the refused mark left the mark at 0
    EXPECT_EQ(in.read(), 0);
}

TEST_F(FileStreams, OutputThatCannotOpenSaysSo) {
    engine::LogCapture log;
    FileOutputStream out(m_dir + "/no/such/folder/file.bin");
    EXPECT_FALSE(out.isOpen());
    EXPECT_TRUE(log.contains("file.bin"));
    DynArray<signed char> a(3);
    // With no file open, the write reports 0 bytes, and the calls after it must simply return.
    EXPECT_EQ(out.write(a, 0, 3), 0);
    out.write(1);
    out.flush();
    out.close();

    // Started only now, so the list holds just the report for the null handle and nothing from the
    // failed open above.
    AssertCapture capture;
    FileOutputStream none(static_cast<FILE*>(nullptr));
    EXPECT_EQ(AssertCapture::expressions(), std::vector<std::string>{"m_pFile != NULL"});
    EXPECT_EQ(AssertCapture::reports()[0].file, "jni/../../Classes/io/io_base/FileOutputStream");
    EXPECT_FALSE(none.isOpen());
    EXPECT_EQ(none.write(a, 0, 3), 0);
}

TEST_F(FileStreams, OutputArrayWriteStaysInsideTheArray) {
    const std::string path = m_dir + "/range.bin";
    {
        // The inner block ends the stream's life, and so closes the file, before it is opened for
        // reading.
        FileOutputStream out(path);
        DynArray<signed char> a(4);
        DynArray<signed char> null;
        // Start 2 plus count 3 passes the length of 4, and the whole write is refused instead of
        // being shortened to two bytes.
        EXPECT_EQ(out.write(a, 2, 3), 0);
        EXPECT_EQ(out.write(a, -1, 1), 0);
        EXPECT_EQ(out.write(a, 0, 0), 0);
        EXPECT_EQ(out.write(null, 0, 1), 0);
        EXPECT_EQ(out.write(a, 1, 3), 3);
    }
    FileInputStream in(path);
    // Only the last write, elements 1 to 3, added to the file.
    EXPECT_EQ(in.available(), 3);
}

}  // namespace
