// The common background frames: each part where the frame places it, the
// titles in their bitmap fonts, and the whole look drawn for a person to check.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/label/BitmapFontLabel.h"
#include "engine/platform/Files.h"
#include "engine/render/PngFile.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/klib/KTOVRABg.h"

namespace {

class KTOVRABgTest : public widgettest::WidgetPictureFixture {};

// The child of `parent` drawn from that picture (the n-th of them), or null.
engine::Node* partOf(engine::Node* parent, const std::string& file, int nth = 0) {
    for (engine::Node* child : parent->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite != nullptr && sprite->getTexture() != nullptr &&
            sprite->getTexture() == engine::Textures::getInstance().textureForKey(file) && nth-- == 0) {
            return child;
        }
    }
    return nullptr;
}

template <typename T>
T* childOfType(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (T* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

}  // namespace

TEST_F(KTOVRABgTest, FramesPlaceTheirParts) {
    struct Part {
        const char* frame;  // "tab", "title", "box", "note"; "plate" for the box's inner plate
        const char* file;
        int nth;
        float x, y, ax, ay;
        int z;
    };
    engine::Node* tab = KTOVRA::createCommonBgForTab();
    engine::Node* title = KTOVRA::createCommonBgForTitle(u8"信息");
    engine::Node* box = KTOVRA::createCommonBgForBox(u8"副本");
    engine::Node* note = KTOVRA::createCommonBgForNote(u8"提示");
    ASSERT_TRUE(tab && title && box && note);
    EXPECT_EQ(tab->getContentSize(), engine::Size(916, 600));
    EXPECT_EQ(title->getContentSize(), engine::Size(916, 606));
    EXPECT_EQ(box->getContentSize(), engine::Size(920, 560));
    EXPECT_EQ(note->getContentSize(), engine::Size(520, 404));
    engine::Node* plate = partOf(box, "ui/commoncopy/n_fuben05.png");
    ASSERT_NE(plate, nullptr);
    const Part parts[] = {
        {"tab", "ui/renwushuxing/n_renwushuxing13.png", 0, 0, 0, 0, 0, 0},
        {"title", "ui/n_gongyong/n_jiemian01.png", 0, 0, 0, 0, 0, 0},
        {"box", "ui/commoncopy/n_fuben04.png", 0, 0, 0, 0, 0, 0},
        {"box", "ui/commoncopy/n_fuben05.png", 0, 460, 20, 0.5f, 0, 0},
        {"plate", "ui/task/n_renwu1.png", 0, 442, 252.5f, 0.5f, 0.5f, 0},
        {"plate", "ui/n_gongyong/n_jiemian04.png", 0, 90, 501, 0.5f, 0, -1},
        {"plate", "ui/n_gongyong/n_jiemian04.png", 1, 794, 501, 0.5f, 0, -1},
        {"plate", "ui/n_gongyong/n_jiemian13.png", 0, 90, 537, 0.5f, 0.5f, -1},
        {"plate", "ui/n_gongyong/n_jiemian13.png", 1, 794, 537, 0.5f, 0.5f, -1},
        {"box", "ui/activity/n_huodong01.png", 0, 460, 528, 0.5f, 0.5f, 0},
        {"note", "ui/tishixinxi/n_tishixinxi1.png", 0, 0, 0, 0, 0, 0},
        {"note", "ui/tishixinxi/n_tishixinxi6.png", 0, 8, 374, 0, 1, -1},
        {"note", "ui/tishixinxi/n_tishixinxi2.png", 0, 6, 396, 0, 1, -1},
        {"note", "ui/tishixinxi/n_tishixinxi3.png", 0, 0, 93, 0, 1, -1},
    };
    for (const Part& p : parts) {
        engine::Node* parent = std::string(p.frame) == "tab"     ? tab
                               : std::string(p.frame) == "title" ? title
                               : std::string(p.frame) == "box"   ? box
                               : std::string(p.frame) == "note"  ? note
                                                                 : plate;
        engine::Node* part = partOf(parent, p.file, p.nth);
        ASSERT_NE(part, nullptr) << p.frame << " " << p.file;
        EXPECT_EQ(part->getPosition(), engine::Point(p.x, p.y)) << p.file;
        EXPECT_EQ(part->getAnchorPoint(), engine::Point(p.ax, p.ay)) << p.file;
        EXPECT_EQ(part->getZOrder(), p.z) << p.file;
    }

    // The 896 x 540 panel: behind the tab page, far behind the titled page.
    for (auto [frame, z] : {std::pair<engine::Node*, int>{tab, -1}, {title, -100}}) {
        auto* panel = childOfType<engine::NineSliceSprite>(frame);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getContentSize(), engine::Size(896, 540));
        EXPECT_EQ(panel->getPosition(), engine::Point(10, 12));
        EXPECT_EQ(panel->getAnchorPoint(), engine::Point(0, 0));
        EXPECT_EQ(panel->getZOrder(), z);
    }

    // Titles in their fonts and places.
    auto* titleLabel = childOfType<engine::BitmapFontLabel>(title);
    ASSERT_NE(titleLabel, nullptr);
    EXPECT_EQ(titleLabel->getPosition(), engine::Point(458, 538));
    EXPECT_EQ(titleLabel->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    engine::Node* titlePlate = partOf(box, "ui/activity/n_huodong01.png");
    auto* boxLabel = childOfType<engine::BitmapFontLabel>(titlePlate);
    ASSERT_NE(boxLabel, nullptr);
    EXPECT_EQ(boxLabel->getPosition(), engine::Point(140, 26));
    auto* noteLabel = childOfType<engine::BitmapFontLabel>(note);
    ASSERT_NE(noteLabel, nullptr);
    EXPECT_EQ(noteLabel->getPosition(), engine::Point(260, 374));
    EXPECT_EQ(noteLabel->getZOrder(), -1);
}

TEST_F(KTOVRABgTest, WithoutTitleNoLabelAndMissingPictureGivesNull) {
    engine::Node* title = KTOVRA::createCommonBgForTitle(nullptr);
    engine::Node* box = KTOVRA::createCommonBgForBox(nullptr);
    engine::Node* note = KTOVRA::createCommonBgForNote(nullptr);
    ASSERT_TRUE(title && box && note);
    EXPECT_EQ(childOfType<engine::BitmapFontLabel>(title), nullptr);
    EXPECT_EQ(partOf(box, "ui/activity/n_huodong01.png"), nullptr);
    EXPECT_EQ(childOfType<engine::BitmapFontLabel>(note), nullptr);

    // Without the project's resources no frame can be made.
    engine::Files& files = engine::Files::getInstance();
    const std::string root = files.getResourceRoot();
    files.setResourceRoot(TEST_FIXTURES_DIR);
    EXPECT_EQ(KTOVRA::createCommonBgForTab(), nullptr);
    EXPECT_EQ(KTOVRA::createCommonBgForBox(u8"副本"), nullptr);
    files.setResourceRoot(root);
}

TEST_F(KTOVRABgTest, PanelDrawsBehindTitledPage) {
    engine::Node* page = KTOVRA::createCommonBgForTitle(u8"背包属性");
    ASSERT_NE(page, nullptr);
    page->setPosition(22, 20);
    scene()->addChild(page);
    snapshot("common_bg_title");
    // The page's picture is an open frame: its middle shows the panel behind.
    const engine::Color4 middle = pixel(480, 320);
    EXPECT_EQ(middle, engine::Color4(205, 190, 160, 255));
    engine::Node* box = KTOVRA::createCommonBgForBox(u8"副本任务");
    page->removeFromParent();
    box->setPosition(40, 50);
    scene()->addChild(box);
    snapshot("common_bg_box");
    // The box's inner plate shows at its middle.
    EXPECT_NE(pixel(480, 640 - 280), engine::Color4(0, 0, 0, 255));
}

// How many pixels of a shipped picture are not opaque in a box (in the picture's points, y up).
static int clearPixelsIn(const std::string& picture, const engine::Rect& box) {
    size_t size = 0;
    unsigned char* data = engine::Files::getInstance().getFileData(picture, &size);
    engine::PngFile::Decoded png;
    const bool decoded = data != nullptr && engine::PngFile::decode(data, size, &png);
    delete[] data;
    if (!decoded) return -1;
    int clear = 0;
    for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y)
        for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x)
            if (png.rgba[(size_t(png.height - 1 - y) * png.width + x) * 4 + 3] != 255) ++clear;
    return clear;
}

TEST_F(KTOVRABgTest, TitlesAndTabsStandWhollyOnTheirFramesBand) {
    // The longest title a screen gives the common titled background: none of its box lies on the
    // frame's opening, where the panel's top edge runs.
    engine::Node* page = KTOVRA::createCommonBgForTitle(u8"服务器选择");
    ASSERT_NE(page, nullptr);
    auto* label = childOfType<engine::BitmapFontLabel>(page);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(clearPixelsIn("ui/n_gongyong/n_jiemian01.png", label->boundingBox()), 0);

    // The tab pages set their tab row's foot 66 under the frame's top, 20 in: three tabs of the
    // common tab picture stand on the band.
    engine::Node* tabPage = KTOVRA::createCommonBgForTab();
    engine::Sprite* tab = engine::Sprite::create("ui/renwushuxing/n_renwushuxing06.png");
    ASSERT_TRUE(tabPage && tab);
    const engine::Size tabSize = tab->getContentSize();
    const float foot = tabPage->getContentSize().height - 66;
    EXPECT_EQ(clearPixelsIn("ui/renwushuxing/n_renwushuxing13.png",
                            engine::Rect(20, foot, 3 * tabSize.width, tabSize.height)),
              0);
}
