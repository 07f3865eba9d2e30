/*
 * Writes a framed 8 x 8 picture to a temporary folder, draws it at 40 x 20 through a nine-slice
 * sprite and reads pixels back, to see that the border keeps its width while the centre stretches.
 * The resource root must point at that folder before the sprite is created by file name. The same
 * sprite is then drawn in black, and creation without a usable picture comes last.
 */
#include "engine/sprite/NineSliceSprite.h"

#include <gtest/gtest.h>

#include "../render/VisualTestSupport.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/texture/Textures.h"

using namespace engine;

namespace {

// 8 x 8: a 2-pixel red frame around a green centre.
std::vector<unsigned char> framedPicture() {
    std::vector<unsigned char> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Green is left where x and y both lie in 2 to 5, the same 4 x 4 centre the default
            // cap insets must give.
            bool edge = x < 2 || y < 2 || x >= 6 || y >= 6;
            unsigned char c[4] = {edge ? (unsigned char)255 : (unsigned char)0,
                                  edge ? (unsigned char)0 : (unsigned char)255, 0, 255};
            px.insert(px.end(), c, c + 4);
        }
    return px;
}

}  // namespace

TEST(NineSliceSprite, StretchesTheCentreAndKeepsCornersAndTheSizeGiven) {
    visualtest::TempDir dir;
    Files::getInstance().setResourceRoot(dir.path());
    visualtest::writePng(dir.file("frame.png"), 8, 8, framedPicture());
    visualtest::resetFrame(64, 64);
    NineSliceSprite* n = NineSliceSprite::create("frame.png");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getCapInsets(), Rect(2, 2, 4, 4));
    EXPECT_EQ(n->getOriginalSize(), Size(8, 8));
    n->setPreferredSize(Size(40, 20));
    EXPECT_EQ(n->getContentSize(), Size(40, 20));
    n->setAnchorPoint(Point(0, 0));
    n->setPosition(4, 4);
    n->setOpacity(255);
    n->visit();
    Renderer& r = Renderer::instance();
    EXPECT_EQ(visualtest::litBounds(), Rect(4, 4, 40, 20));
    EXPECT_EQ(r.readPixel(5, 5), Color4(255, 0, 0, 255));  // corner
    EXPECT_EQ(r.readPixel(7, 14), Color4(0, 255, 0, 255)) << "the red border stays 2 wide";
    // The sprite covers x 4 to 43 and y 4 to 23, so this is the innermost pixel of the top right
    // corner; a narrower cap would show green here.
    EXPECT_EQ(r.readPixel(42, 22), Color4(255, 0, 0, 255));
    EXPECT_EQ(r.readPixel(24, 14), Color4(0, 255, 0, 255));  // stretched centre

    // Colour reaches every region.
    visualtest::resetFrame(64, 64);
    n->setColor(Color3(0, 0, 0));
    n->visit();
    EXPECT_EQ(visualtest::countLit(), 0);

    EXPECT_EQ(NineSliceSprite::create("missing.png"), nullptr);
    NineSliceSprite* empty = NineSliceSprite::create();
    ASSERT_NE(empty, nullptr);
    empty->visit();
    Textures::getInstance().removeAllTextures();
}
