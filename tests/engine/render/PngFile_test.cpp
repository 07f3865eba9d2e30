// The PNG writer: a frame written and read back by libpng, the same bytes each time, a
// picture too big refused with nothing left on disk, and what the path names kept.
#include "engine/render/PngFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/TempFolder.h"

namespace {

std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

}  // namespace

TEST(PngFileTest, WrittenFrameReadsBackTheSameEveryTimeAndAnOversizedOneLeavesNoFile) {
    enginetest::TempFolder folder;
    const std::string path = folder.path() + "frame.png";
    // Three rows of three, so the first row and the rows below it are filtered differently; an
    // opaque picture reads back as one with alpha too, as it was written.
    const std::vector<unsigned char> translucent = {255, 0, 0, 255, 0,   255, 0,   128, 0, 0, 255, 0,
                                                    9,   8, 7, 6,   250, 251, 252, 253, 1, 2, 3,   4,
                                                    0,   0, 0, 0,   255, 255, 255, 255, 9, 8, 7,   6};
    std::vector<unsigned char> opaque = translucent;
    for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    const std::vector<unsigned char>* const forms[] = {&translucent, &opaque};
    for (const std::vector<unsigned char>* rgba : forms) {
        ASSERT_TRUE(engine::PngFile::write(path, 3, 3, rgba->data()));
        const std::vector<unsigned char> bytes = readAll(path);
        engine::PngFile::Decoded decoded;
        ASSERT_TRUE(engine::PngFile::decodeWithLibpng(bytes.data(), bytes.size(), &decoded));
        EXPECT_EQ(decoded.width, 3);
        EXPECT_EQ(decoded.height, 3);
        EXPECT_TRUE(decoded.hasAlpha);
        EXPECT_EQ(decoded.rgba, *rgba);
        ASSERT_TRUE(engine::PngFile::write(path, 3, 3, rgba->data()));
        EXPECT_EQ(bytes, readAll(path));
    }

    // Wider than readers take: refused, and nothing is left behind.
    const int wide = 2000000;
    const std::vector<unsigned char> row(size_t(wide) * 4, 7);
    const std::string refused = folder.path() + "wide.png";
    EXPECT_FALSE(engine::PngFile::write(refused, wide, 1, row.data()));
    EXPECT_FALSE(exists(refused));
    EXPECT_FALSE(exists(refused + ".tmp"));
}

// What the path names is kept: a symbolic link is written through (the file it names gets the
// picture, the link stays a link), a pipe and a device are written in place and stay what they
// are, and a device that refuses the bytes makes the write fail.
TEST(PngFileTest, ALinkIsWrittenThroughAndAPipeOrADeviceInPlace) {
    enginetest::TempFolder folder;
    const std::vector<unsigned char> rgba(4 * 4 * 4, 200);

    const std::string file = folder.path() + "picture.png";
    const std::string link = folder.path() + "link.png";
    ASSERT_EQ(symlink("picture.png", link.c_str()), 0);
    ASSERT_TRUE(engine::PngFile::write(link, 4, 4, rgba.data()));
    struct stat info;
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    const std::vector<unsigned char> written = readAll(file);
    EXPECT_TRUE(engine::PngFile::isPng(written.data(), written.size()));
    EXPECT_FALSE(exists(file + ".tmp"));

    const std::string pipe = folder.path() + "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(engine::PngFile::write(pipe, 4, 4, rgba.data()));
    std::vector<unsigned char> bytes(4096);
    const ssize_t got = read(reader, bytes.data(), bytes.size());
    close(reader);
    ASSERT_GT(got, 0);
    EXPECT_TRUE(engine::PngFile::isPng(bytes.data(), static_cast<size_t>(got)));
    ASSERT_EQ(lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    EXPECT_FALSE(engine::PngFile::write("/dev/full", 4, 4, rgba.data()));
    ASSERT_EQ(lstat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_FALSE(engine::PngFile::write(folder.path(), 4, 4, rgba.data()));
}
