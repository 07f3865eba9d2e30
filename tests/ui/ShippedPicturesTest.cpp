// The shipped pictures show what they stand for: a picture that carries a word has the light
// strokes of the word on it, a frame or ring meant to sit round something leaves its middle clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/PngFile.h"

namespace {

engine::PngFile::Decoded shipped(const std::string& path) {
    engine::PngFile::Decoded png;
    std::vector<unsigned char> bytes;
    if (!engine::Files::readWholeFile(std::string(PROJECT_RESOURCES_DIR) + "/" + path, &bytes)) return png;
    engine::PngFile::decode(bytes.data(), bytes.size(), &png);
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

// The first column (from the left, or from the right) and the first row (from the top) with a
// pixel that is not clear; the width or height when there is none.
int firstInkedColumn(const engine::PngFile::Decoded& png, bool fromRight) {
    for (int n = 0; n < png.width; ++n) {
        const int x = fromRight ? png.width - 1 - n : n;
        for (int y = 0; y < png.height; ++y)
            if (alphaAt(png, x, y) != 0) return n;
    }
    return png.width;
}

int firstInkedRow(const engine::PngFile::Decoded& png) {
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x)
            if (alphaAt(png, x, y) != 0) return y;
    return png.height;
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
        // The arena frame's band and the temples of the prayer screen.
        "ui/pvp/nui_pvp04.png", "ui/pray/n_qidao4.png", "ui/pray/n_qidao5.png", "ui/pray/n_qidao6.png",
        // The mystery shop's sold mark and the award tabs' claimed mark.
        "ui/mall/x_shangdian02.png", "ui/award/nui_lianxdl2.png",
        // The world boss's ranking strip.
        "ui/worldboss/nui_sjboss4.png",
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

TEST(ShippedPictures, OrnamentsAreAsWideAsWhatTheyShowAndTheChosenButtonIsOpaque) {
    // A link or rivet with clear columns round it runs past the list that clips it or the window
    // whose edge it sits on: some pixel of each picture stands within 2 of its left and right ends.
    for (const char* path : {"ui/n_gongyong/n_jiemian04.png", "ui/n_gongyong/n_jiemian13.png"}) {
        const engine::PngFile::Decoded png = shipped(path);
        ASSERT_GT(png.width, 0) << path;
        auto columnInked = [&png](int x) {
            for (int y = 0; y < png.height; ++y)
                if (alphaAt(png, x, y) != 0) return true;
            return false;
        };
        EXPECT_TRUE(columnInked(2) && columnInked(png.width - 3)) << path;
    }
    // The chosen button's highlight carries its own caption over the button and the chains behind.
    const engine::PngFile::Decoded chosen = shipped("ui/n_gongyong/n_jiemian10.png");
    ASSERT_GT(chosen.width, 0);
    EXPECT_EQ(alphaAt(chosen, chosen.width / 2, chosen.height / 2), 255);
}

TEST(ShippedPictures, ARivetOnAPanelsEdgeLiesInsideItBehindTheWallet) {
    // The left panels stand the rivet centred on their upper edge and, flipped, on their lower
    // edge, where the wallet plate starts 4 points up: the stud keeps to the picture's lower rows,
    // at least 4 from its middle, and the wallet over it lets nothing of it through.
    const engine::PngFile::Decoded rivet = shipped("ui/n_gongyong/n_jiemian13.png");
    ASSERT_GT(rivet.width, 0);
    int firstInked = rivet.height;
    for (int y = 0; y < rivet.height && firstInked == rivet.height; ++y)
        for (int x = 0; x < rivet.width; ++x)
            if (alphaAt(rivet, x, y) != 0) {
                firstInked = y;
                break;
            }
    EXPECT_LT(firstInked, rivet.height) << "the rivet shows something";
    EXPECT_GE(firstInked, rivet.height / 2 + 4);
    const engine::PngFile::Decoded wallet = shipped("ui/n_gongyong/n_jiemian11.png");
    ASSERT_GT(wallet.width, 0);
    for (int up = 0; up < 7; ++up)
        for (int x : {47, wallet.width - 47}) EXPECT_EQ(alphaAt(wallet, x, wallet.height - 1 - up), 255) << x;
}

TEST(ShippedPictures, MessageBoxTitleBarIsPartOfTheFramesBand) {
    // The message box background lays its title bar over the top of its frame, and its screens
    // centre their titles across the bar's lower edge: bar and frame are of one colour below the
    // bar's top rule, so the title stands on one band.
    const engine::PngFile::Decoded bar = shipped("ui/gongyong/ui_g_9_03.png");
    const engine::PngFile::Decoded frame = shipped("ui/gongyong/ui_g_9_01.png");
    ASSERT_GT(bar.width, 0);
    ASSERT_GT(frame.width, 0);
    auto at = [](const engine::PngFile::Decoded& png, int x, int y) {
        const unsigned char* p = &png.rgba[(size_t(y) * png.width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    const std::vector<int> body = at(frame, frame.width / 2, frame.height / 2);
    for (int y = 8; y < bar.height; ++y)
        for (int x : {6, bar.width / 2, bar.width - 7}) EXPECT_EQ(at(bar, x, y), body) << x << "," << y;
}

TEST(ShippedPictures, LoadingBarFrameKeepsItsBorderOffTheLoadingText) {
    // The loading text stands 2 over the frame's middle and runs from 2 to 25 of its 28 points: the
    // rows between are the frame's body, no border.
    const engine::PngFile::Decoded bar = shipped("ui/loading/n_laoding4.png");
    ASSERT_EQ(bar.height, 28);
    auto at = [&bar](int x, int y) {
        const unsigned char* p = &bar.rgba[(size_t(y) * bar.width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    const std::vector<int> body = at(bar.width / 2, bar.height / 2);
    for (int up = 3; up < 25; ++up) EXPECT_EQ(at(bar.width / 2, bar.height - 1 - up), body) << up;
}

// The popups' frame is drawn over the panel they centre in it (489 x 380 or 485 x 374): its
// sides and top reach in to the panels' edges, so nothing under the popup shows between them.
TEST(ShippedPictures, ThePopupFrameReachesItsPanels) {
    const engine::PngFile::Decoded png = shipped("ui/tishixinxi/n_tishixinxi1.png");
    ASSERT_EQ(png.width, 520);
    ASSERT_EQ(png.height, 404);
    // How far in from an edge the frame is opaque, along the middle row or column.
    auto reach = [&](int x, int y, int dx, int dy) {
        const int limit = dx != 0 ? png.width : png.height;
        int n = 0;
        while (n < limit && alphaAt(png, x + n * dx, y + n * dy) == 255) ++n;
        return n;
    };
    const int side = (png.width - 485) / 2, top = (png.height - 380) / 2;
    EXPECT_GT(reach(0, png.height / 2, 1, 0), side) << "left";
    EXPECT_GT(reach(png.width - 1, png.height / 2, -1, 0), side) << "right";
    EXPECT_GE(reach(png.width / 2, 0, 0, 1), top) << "top";
    EXPECT_EQ(alphaAt(png, png.width / 2, png.height / 2), 0);
}

// A mark centred on a disabled button stands over the button's caption, in 20-point characters
// in the button's middle: the mark is opaque over all of it, so the caption does not read
// through the mark's word.
TEST(ShippedPictures, MarksOnAButtonHideTheCaptionUnderThem) {
    struct Case {
        const char* path;
        int halfWidth;  // of the caption, its outline included
        int halfHeight;
    };
    const Case kCases[] = {
        // The mystery shop's sold mark over "购买".
        {"ui/mall/x_shangdian02.png", 24, 13},
        // The award tabs' claimed mark over "领取奖励".
        {"ui/award/nui_lianxdl2.png", 42, 12},
    };
    for (const Case& c : kCases) {
        const engine::PngFile::Decoded png = shipped(c.path);
        ASSERT_GT(png.width, 0) << c.path;
        int clear = 0;
        for (int y = png.height / 2 - c.halfHeight; y < png.height / 2 + c.halfHeight; ++y)
            for (int x = png.width / 2 - c.halfWidth; x < png.width / 2 + c.halfWidth; ++x)
                clear += alphaAt(png, x, y) != 255;
        EXPECT_EQ(clear, 0) << c.path;
    }
}

// The activity tasks' collected and missed marks are rings with their sign in the middle (a
// tick, a cross): a bare ring tells neither.
TEST(ShippedPictures, TaskMarksCarryTheirSign) {
    for (const char* path : {"ui/activity/n_huodong09.png", "ui/activity/n_huodong10.png"}) {
        const engine::PngFile::Decoded png = shipped(path);
        ASSERT_GT(png.width, 0) << path;
        int drawn = 0;
        for (int y = png.height / 2 - 8; y < png.height / 2 + 8; ++y)
            for (int x = png.width / 2 - 8; x < png.width / 2 + 8; ++x) drawn += alphaAt(png, x, y) == 255;
        EXPECT_GE(drawn, 30) << path;
        // A sign of strokes, clear between them (6 above the middle), not a filled disc.
        EXPECT_EQ(alphaAt(png, png.width / 2, png.height / 2 - 6), 0) << path;
    }
}

// The role screen centres the experience figures, in a font 23 points high, at 34 up the attribute
// table and lays the 6-high fill at 26: the table's trough runs round both, so the figures stand
// on the bar and not across its rim.
TEST(ShippedPictures, TheAttributeTablesTroughHoldsTheExperienceFigures) {
    const engine::PngFile::Decoded png = shipped("ui/renwushuxing/n_renwushuxing05.png");
    ASSERT_GT(png.width, 0);
    auto at = [&png](int x, int up) {
        const unsigned char* p = &png.rgba[(size_t(png.height - 1 - up) * png.width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    const int x = 300;
    const std::vector<int> panel = at(x, 70);
    const std::vector<int> trough = at(x, 34);
    EXPECT_NE(trough, panel);
    for (int up = 23; up <= 44; ++up) EXPECT_EQ(at(x, up), trough) << up;
}

// The calendar centres the sign-in stamp on a signed day's cell, over the day's number (up to two
// digits, 26 x 16 points with their outline): the stamp marks the day round the number and leaves
// the number clear.
TEST(ShippedPictures, TheSignInStampLeavesTheDaysNumberClear) {
    const engine::PngFile::Decoded png = shipped("ui/checkin/n_qiandao1.png");
    ASSERT_GT(png.width, 0);
    int drawn = 0, overNumber = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            if (alphaAt(png, x, y) == 0) continue;
            ++drawn;
            if (std::abs(2 * x + 1 - png.width) < 26 && std::abs(2 * y + 1 - png.height) < 16) ++overNumber;
        }
    EXPECT_GT(drawn, 40);
    EXPECT_EQ(overNumber, 0);
}

// The goal screen's side panel stands 16 into the window and wraps the goal's description 330
// points from 14 into it; the goal list stands 8 left of the panel's right edge and centres its
// 553-wide rows on its 546 points. The row's card starts far enough into the row that the
// selection frame, laid 15 left of the card, keeps its 4-wide rim round the card and clear of the
// description; the card is centred on the row, under its title.
TEST(ShippedPictures, TheGoalRowsCardStartsRightOfTheDescription) {
    const engine::PngFile::Decoded panel = shipped("ui/beibao/n_beibao05.png");
    const engine::PngFile::Decoded card = shipped("ui/routine/n_mubiao1.png");
    const engine::PngFile::Decoded frame = shipped("ui/routine/n_mubiao2.png");
    ASSERT_GT(panel.width, 0);
    ASSERT_EQ(card.width, 553);
    ASSERT_GT(frame.width, 0);
    const double wrapEnd = 16 + 14 + 330;
    const double rowStart = 16 + panel.width - 8 - (553 - 546) / 2.0;
    const int cardLeft = firstInkedColumn(card, false);
    EXPECT_EQ(firstInkedColumn(frame, false) - 15, cardLeft - 4) << "the frame's rim lies round the card";
    EXPECT_GT(rowStart + cardLeft - 4, wrapEnd) << "the frame stands clear of the description";
    EXPECT_EQ(firstInkedColumn(card, true), cardLeft) << "centred on the row";
    EXPECT_EQ(card.width - firstInkedColumn(card, true) + 4, frame.width - firstInkedColumn(frame, true) - 15);
}

// The loading page sets its 27-high bar's middle 8 under the top of its frame, whose gold rim is 3
// rows, and the bar's shine 7 above that: trough, filling and shine are clear above the rim's foot,
// so the bar lies in the frame instead of standing over its top edge.
TEST(ShippedPictures, TheLoadingBarStartsUnderItsFramesRim) {
    const struct {
        const char* path;
        double middleUnderTop;  // where the picture's middle stands under the frame's top
    } kCases[] = {{"ui/loading/ui_loading03_282x27.png", 8},
                  {"ui/loading/ui_loading01_280x25.png", 8},
                  {"ui/loading/ui_loading02_277x12.png", 8 - 7}};
    for (const auto& c : kCases) {
        const engine::PngFile::Decoded png = shipped(c.path);
        ASSERT_GT(png.height, 0) << c.path;
        EXPECT_GE(c.middleUnderTop - png.height / 2.0 + firstInkedRow(png), 3) << c.path;
    }
}

// The illusion forest steps its card rows 182 apart and centres each card's stars 90 under the
// card's middle: a card ends above its own stars and starts under the stars of the row above. Its
// hidden copy button, centred 243 under the window's middle, ends over the window opening's lower
// rim, 283 under it.
TEST(ShippedPictures, TheIllusionCardsLeaveRoomForTheirStars) {
    const engine::PngFile::Decoded star = shipped("ui/n_fubeng/n_huanxiangzhisen9.png");
    ASSERT_GT(star.height, 0);
    for (int i = 1; i <= 8; ++i) {
        const std::string path = "ui/n_fubeng/n_huanxiangzhisen14_0" + std::to_string(i) + ".png";
        const engine::PngFile::Decoded card = shipped(path);
        ASSERT_GT(card.height, 0) << path;
        EXPECT_LT(card.height / 2.0, 90 - star.height / 2.0) << path;
        EXPECT_LT(card.height / 2.0, 182 - 90 - star.height / 2.0) << path;
    }
    const engine::PngFile::Decoded hidden = shipped("ui/n_fubeng/n_huanxiangzhisen11.png");
    ASSERT_GT(hidden.height, 0);
    EXPECT_LT(243 + hidden.height / 2.0, 283);
}

namespace {

std::vector<int> pixelAt(const engine::PngFile::Decoded& png, int x, int y) {
    const unsigned char* p = &png.rgba[(size_t(y) * png.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Rows, from the top of column x, until the colour of the middle row shows.
int rowsToTheMiddle(const engine::PngFile::Decoded& png, int x) {
    const std::vector<int> middle = pixelAt(png, x, png.height / 2);
    int y = 0;
    while (y < png.height / 2 && pixelAt(png, x, y) != middle) ++y;
    return y;
}

// The topmost and lowest rows where a word is drawn, strokes and outline: rows in which a pixel
// between the columns `column` in from each side differs from the row's pixel at that column,
// which no word reaches. -1 when there is none.
std::pair<int, int> wordRows(const engine::PngFile::Decoded& png, int column) {
    int top = -1, bottom = -1;
    for (int y = 0; y < png.height; ++y) {
        const std::vector<int> plain = pixelAt(png, column, y);
        for (int x = column + 1; x < png.width - column - 1; ++x)
            if (pixelAt(png, x, y) != plain) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    }
    return {top, bottom};
}

}  // namespace

// Words written on a mark or a ribbon keep clear of its rim: their strokes and outline stand at
// least two rows inside the rows of the rim, above and below.
TEST(ShippedPictures, WordsOnMarksAndRibbonsStandInsideTheirRims) {
    const struct {
        const char* path;
        int column;  // a column through the rim, clear of the word, as far in as the word's end
    } kCases[] = {{"ui/award/nui_yaoqingjl1.png", 40}, {"ui/activity/n_huodong07.png", 4}};
    for (const auto& c : kCases) {
        const engine::PngFile::Decoded png = shipped(c.path);
        ASSERT_GT(png.height, 0) << c.path;
        // The rim: the run of one colour from the first opaque row down the column.
        int rimFoot = 0;
        while (rimFoot < png.height && alphaAt(png, c.column, rimFoot) != 255) ++rimFoot;
        ASSERT_LT(rimFoot, png.height) << c.path;
        const std::vector<int> rim = pixelAt(png, c.column, rimFoot);
        while (rimFoot < png.height && pixelAt(png, c.column, rimFoot) == rim) ++rimFoot;
        const std::pair<int, int> word = wordRows(png, c.column);
        ASSERT_GE(word.first, 0) << c.path;
        EXPECT_GE(word.first, rimFoot + 2) << c.path;
        // The picture's rim lies as deep at its foot as at its top.
        EXPECT_LE(word.second, png.height - 1 - rimFoot - 2) << c.path;
    }
}

// Texts that screens hang in boxes and bands keep clear of their edges:
// - the NPC dialog hangs its talk text from 264 up its box, which ends far enough above it;
// - the plot bars are stretched to 112 high, and the speaker's name hangs 22 under the top of the
//   bottom bar: its gold rim stays a thin line, well above the name;
// - the task list centres an entry's title on the title plate, whose rim stays 2 rows thin, so
//   that the title's glyphs (about 24 rows) stand inside it.
TEST(ShippedPictures, BoxesAndBandsLeaveRoomForTheTextsInThem) {
    const engine::PngFile::Decoded talk = shipped("ui/npcdialog/n_duihua03.png");
    ASSERT_GT(talk.height, 0);
    EXPECT_GE(talk.height - 264, 16);

    const engine::PngFile::Decoded bar = shipped("ui/task/plotBg.png");
    ASSERT_GT(bar.height, 0);
    EXPECT_LE(rowsToTheMiddle(bar, bar.width / 2) * 112.0 / bar.height, 4.0);

    const engine::PngFile::Decoded plate = shipped("ui/task/n_renwu2.png");
    ASSERT_GT(plate.height, 0);
    EXPECT_LE(rowsToTheMiddle(plate, plate.width / 2), 2);
    EXPECT_GE(plate.height - 2 * rowsToTheMiddle(plate, plate.width / 2), 28);
}

// The activity banner hangs from 546 up the backdrop, centred 4 right of its middle (455.5), over
// both the list, whose first row starts at 470 and spans 27 to 277 across, and the page, whose
// title bar starts at 454, from 307 across: over the row the banner ends above it, over the page it
// reaches down to the bar.
TEST(ShippedPictures, TheActivityBannerEndsOverTheListsFirstRow) {
    const engine::PngFile::Decoded banner = shipped("ui/activity/nui_xiaozhushou2.jpg");
    ASSERT_GT(banner.height, 0);
    const double left = 455.5 - banner.width / 2.0;
    auto footAt = [&](double backdropX) {
        const int x = int(backdropX - left);
        int clear = 0;
        while (clear < banner.height && alphaAt(banner, x, banner.height - 1 - clear) == 0) ++clear;
        return 546 - banner.height + clear;
    };
    for (double x : {27.0, 150.0, 277.0}) EXPECT_GT(footAt(x), 470) << x;
    for (double x : {307.0, 600.0}) EXPECT_LE(footAt(x), 454) << x;
}

// The line maker sets a currency or mark icon right after the text before it and the next text
// right after the icon's picture: each drawing keeps clear columns on both sides, so that the
// words do not touch it.
TEST(ShippedPictures, IconsInALineOfTextKeepClearOfTheWordsBesideThem) {
    for (const char* name : {"gold", "diamond", "faith", "exp", "lilian"}) {
        const std::string path = std::string("ui/n_gongyong/") + name + "_icon.png";
        const engine::PngFile::Decoded png = shipped(path);
        ASSERT_GT(png.width, 0) << path;
        EXPECT_GE(firstInkedColumn(png, false), 2) << path;
        EXPECT_GE(firstInkedColumn(png, true), 2) << path;
    }
}

// The VIP page view stands its dots 18 up the page, where both panels stand with their foot, and
// centres the marker on the first dot: the panels' drawing starts above the dots and the marker.
TEST(ShippedPictures, TheVipPanelsStandAboveThePageDots) {
    const engine::PngFile::Decoded dot = shipped("ui/n_gongyong/n_jiemian21.png");
    const engine::PngFile::Decoded marker = shipped("ui/n_gongyong/n_jiemian22.png");
    ASSERT_GT(dot.height, 0);
    ASSERT_GT(marker.height, 0);
    const double dotsTop = std::max(18.0 + dot.height, 18 + dot.height / 2.0 + marker.height / 2.0);
    for (const char* path : {"ui/vip/nui_vip3.png", "ui/vip/nui_vip4.png"}) {
        const engine::PngFile::Decoded panel = shipped(path);
        ASSERT_GT(panel.height, 0) << path;
        int clearFoot = 0;
        while (clearFoot < panel.height && [&] {
            for (int x = 0; x < panel.width; ++x)
                if (alphaAt(panel, x, panel.height - 1 - clearFoot) != 0) return false;
            return true;
        }())
            ++clearFoot;
        EXPECT_GT(clearFoot, dotsTop) << path;
    }
}
