// The PNG writer: a frame written and read back by libpng, the same bytes each time, a
// picture too big refused with nothing left on disk, and what the path names kept.
#include "engine/render/PngFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/TempFolder.h"
#include "engine/texture/Image.h"

namespace {

std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The compressed data of a written file: its IDAT chunks joined.
std::vector<unsigned char> compressedData(const std::vector<unsigned char>& png) {
    std::vector<unsigned char> data;
    for (size_t pos = 8; pos + 12 <= png.size();) {
        const uint32_t length = bigEndian32(&png[pos]);
        if (std::string(png.begin() + long(pos) + 4, png.begin() + long(pos) + 8) == "IDAT")
            data.insert(data.end(), png.begin() + long(pos) + 8, png.begin() + long(pos) + 8 + long(length));
        pos += size_t(length) + 12;
    }
    return data;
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
        // The rows handed bottom first make the same file.
        std::vector<unsigned char> bottomFirst;
        for (int y = 2; y >= 0; --y)
            bottomFirst.insert(bottomFirst.end(), rgba->begin() + y * 12, rgba->begin() + y * 12 + 12);
        ASSERT_TRUE(
            engine::PngFile::write(path, 3, 3, bottomFirst.data(), engine::PngFile::RowOrder::BottomFirst));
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

// Pictures of every kind the compressor meets (noise, long runs, repeats one pixel and one row
// back, rows too long for the window, blocks joined) are read back with the same pixels by
// libpng, and their data inflates whole with libdeflate, which the direct decoder uses.
TEST(PngFileTest, EveryKindOfPictureReadsBackWithBothInflaters) {
    enginetest::TempFolder folder;
    struct Picture {
        const char* name;
        int width;
        int height;
        std::function<unsigned char(int x, int y, int channel)> value;
    };
    uint32_t seed = 12345;
    const auto noise = [&seed](int, int, int) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<unsigned char>(seed >> 16);
    };
    const Picture pictures[] = {
        {"one pixel", 1, 1, [](int, int, int c) { return static_cast<unsigned char>(40 * c); }},
        {"noise over many blocks", 300, 200, noise},
        {"one colour", 1000, 300,
         [](int, int, int c) { return static_cast<unsigned char>(c == 3 ? 255 : 17); }},
        {"rows each of their own colour", 200, 90,
         [](int, int y, int c) { return static_cast<unsigned char>(y * 7 + c); }},
        {"a gradient down the picture", 120, 80,
         [](int x, int y, int c) { return static_cast<unsigned char>(x + y * c); }},
        {"runs of every length", 700, 12,
         [](int x, int y, int c) {
             return static_cast<unsigned char>(c == 3 ? 255 : (x / (y * 23 + 1)) & 1);
         }},
        {"rows just inside the window", 8191, 4,
         [](int x, int y, int c) { return static_cast<unsigned char>(y == 2 ? x * 3 + c : (x >> 4) ^ c); }},
        {"rows wider than the window", 8192, 4,
         [](int x, int y, int c) { return static_cast<unsigned char>(y == 2 ? x * 3 + c : (x >> 4) ^ c); }},
    };
    const std::string path = folder.path() + "picture.png";
    for (const Picture& picture : pictures) {
        std::vector<unsigned char> rgba;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                for (int c = 0; c < 4; ++c) rgba.push_back(picture.value(x, y, c));
        ASSERT_TRUE(engine::PngFile::write(path, picture.width, picture.height, rgba.data())) << picture.name;
        const std::vector<unsigned char> bytes = readAll(path);
        engine::PngFile::Decoded decoded;
        ASSERT_TRUE(engine::PngFile::decodeWithLibpng(bytes.data(), bytes.size(), &decoded)) << picture.name;
        EXPECT_TRUE(decoded.rgba == rgba) << picture.name;

        const std::vector<unsigned char> data = compressedData(bytes);
        const size_t rows = (size_t(picture.width) * 4 + 1) * size_t(picture.height);
        std::vector<unsigned char> inflated(rows);
        size_t produced = 0;
        libdeflate_decompressor* d = libdeflate_alloc_decompressor();
        EXPECT_EQ(libdeflate_zlib_decompress(d, data.data(), data.size(), inflated.data(), rows, &produced),
                  LIBDEFLATE_SUCCESS)
            << picture.name;
        libdeflate_free_decompressor(d);
        EXPECT_EQ(produced, rows) << picture.name;
    }

    // A picture of the project's, through the decoder the game uses.
    engine::PngFile::Decoded original;
    std::vector<unsigned char> file;
    ASSERT_TRUE(
        engine::Image::readFile(std::string(PROJECT_RESOURCES_DIR) + "/ui/n_fnt_font/zhubiaoti.png", &file));
    ASSERT_TRUE(engine::PngFile::decode(file.data(), file.size(), &original));
    ASSERT_TRUE(engine::PngFile::write(path, original.width, original.height, original.rgba.data()));
    const std::vector<unsigned char> bytes = readAll(path);
    engine::PngFile::Decoded again;
    ASSERT_TRUE(engine::PngFile::decode(bytes.data(), bytes.size(), &again));
    EXPECT_TRUE(again.rgba == original.rgba);
}
