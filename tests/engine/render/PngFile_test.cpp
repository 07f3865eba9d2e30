// The PNG writer: a frame written and read back, and a libpng error reported
// as a failure with nothing left on disk.
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>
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

TEST(PngFileTest, WrittenFrameReadsBackAndALibpngErrorLeavesNoFile) {
    enginetest::TempFolder folder;
    const std::string path = folder.path() + "frame.png";
    const std::vector<unsigned char> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 8, 7, 6};
    ASSERT_TRUE(engine::PngFile::write(path, 2, 2, rgba.data()));
    const std::vector<unsigned char> bytes = readAll(path);
    engine::PngFile::Decoded decoded;
    ASSERT_TRUE(engine::PngFile::decode(bytes.data(), bytes.size(), &decoded));
    EXPECT_EQ(decoded.width, 2);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.rgba, rgba);

    // libpng refuses a row this wide while writing the header: the error jump
    // is taken and the write must say so.
    const int wide = 2000000;
    const std::vector<unsigned char> row(size_t(wide) * 4, 7);
    const std::string refused = folder.path() + "wide.png";
    EXPECT_FALSE(engine::PngFile::write(refused, wide, 1, row.data()));
    EXPECT_FALSE(exists(refused));
    EXPECT_FALSE(exists(refused + ".tmp"));
}
