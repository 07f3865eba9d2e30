// The shipped pictures show what they stand for: a picture that carries a word has the light
// strokes of the word on it, a frame or ring meant to sit round something leaves its middle clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/PngFile.h"

namespace {

engine::PngFile::Decoded shipped(const std::string& path) {
    engine::PngFile::Decoded png;
    size_t size = 0;
    unsigned char* data =
        engine::Files::getInstance().getFileData(std::string(PROJECT_RESOURCES_DIR) + "/" + path, &size);
    if (data == nullptr) return png;
    engine::PngFile::decode(data, size, &png);
    delete[] data;
    return png;
}

// Pixels of the light fill the picture tools write words in (none of the plates, bands and
// buttons under the words is that light).
int wordPixels(const engine::PngFile::Decoded& png) {
    int count = 0;
    for (size_t i = 0; i + 3 < png.rgba.size(); i += 4) {
        const unsigned char* p = &png.rgba[i];
        if (p[3] == 255 && p[0] >= 230 && p[1] >= 230 && p[2] >= 230) ++count;
    }
    return count;
}

unsigned char alphaAt(const engine::PngFile::Decoded& png, int x, int y) {
    return png.rgba[(size_t(y) * png.width + x) * 4 + 3];
}

}  // namespace

TEST(ShippedPictures, PicturesOfAWordCarryIt) {
    const char* const kWorded[] = {
        // The battle's skill banners, by skill.
        "ui/skillname/01.png", "ui/skillname/02.png", "ui/skillname/03.png", "ui/skillname/04.png",
        // The chat lines' channel badges.
        "ui/chat/n_duihua11.png", "ui/chat/n_duihua12.png", "ui/chat/n_duihua13.png", "ui/chat/n_duihua14.png",
        "ui/chat/n_duihua18.png",
        // The level-up panel's title ribbon and the head panel's 战力.
        "ui/guide/n_tishixinxi15_02.png", "ui/main/nui_touxiang1.png",
        // The older system menu's title and entries.
        "text_sys.png", "menu_account.png", "menu_bug.png", "menu_exit.png",
    };
    for (const char* path : kWorded) {
        const engine::PngFile::Decoded png = shipped(path);
        ASSERT_GT(png.width, 0) << path;
        EXPECT_GE(wordPixels(png), 8) << path;
    }
}

TEST(ShippedPictures, FramesAndLinksLeaveTheirMiddleClear) {
    struct Case {
        const char* path;
        int edgeX;         // on the middle row, a pixel of the frame itself (-1: none checked)
        bool cornerClear;  // a link is no block: its corners are clear too
    };
    // The selection frame over a cell and the chain link that hangs plates.
    const Case kCases[] = {{"ui/beibao/n_beibao10.png", 3, false}, {"ui/n_gongyong/n_jiemian04.png", -1, true}};
    for (const Case& c : kCases) {
        const engine::PngFile::Decoded png = shipped(c.path);
        ASSERT_GT(png.width, 0) << c.path;
        EXPECT_EQ(alphaAt(png, png.width / 2, png.height / 2), 0) << c.path;
        if (c.edgeX >= 0) {
            EXPECT_EQ(alphaAt(png, c.edgeX, png.height / 2), 255) << c.path;
        }
        if (c.cornerClear) {
            EXPECT_EQ(alphaAt(png, 0, 0), 0) << c.path;
        }
    }
}
