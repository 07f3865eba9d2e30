// The default anchor and placement of every kind of node: builders of the game
// position things without setting them, so a wrong default moves whole screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../render/VisualTestSupport.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Particles.h"
#include "engine/draw/ProgressNode.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FrameFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TintLayer.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "engine/ui/EditBox.h"

using namespace engine;

namespace {

// Gives each test a folder with one small picture and one font, enough to build the node kinds
// that need a file.
class DefaultAnchorsTest : public enginetest::FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The files are later asked for by bare name, so the root must point at the folder before
        // a node is created.
        Files::getInstance().setResourceRoot(m_dir.path());
        visualtest::writeSolidPng(m_dir.file("cell.png"), 16, 16, Color4(255, 255, 255, 255));
        // The font has one glyph, code 65 or "A", 8 by 10 pixels, cut from the same picture. The
        // bitmap label below therefore has "A" as its text.
        visualtest::writeText(m_dir.file("one.fnt"),
                              "common lineHeight=12\npage id=0 file=\"cell.png\"\n"
                              "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=9\n");
    }
    // The texture store is shared and outlives the test, while the folder does not, so the
    // textures are dropped here.
    void TearDown() override {
        Textures::getInstance().removeAllTextures();
        FrameFixture::TearDown();
    }
    // Made with the fixture, before SetUp runs, and deleted with it after TearDown.
    visualtest::TempDir m_dir;
};

}  // namespace

TEST_F(DefaultAnchorsTest, EveryKindHasItsDefaultAnchorAndPlacement) {
    // The picture that the progress node is built from; it is checked first because the table
    // below uses it unconditionally.
    Sprite* image = Sprite::create("cell.png");
    ASSERT_NE(image, nullptr);
    // With byCorner set, the position places the node's lower left corner, and the anchor is still
    // the pivot for scaling.
    struct Case {
        std::string kind;
        Node* node;
        Point anchor;
        bool byCorner;
    };
    const Point kOrigin(0, 0), kCentre(0.5f, 0.5f);
    const std::vector<Case> cases = {
        {"node", Node::create(), kOrigin, false},
        {"tint node", TintNode::create(), kOrigin, false},
        {"draw node", DrawNode::create(), kOrigin, false},
        {"atlas label", AtlasLabel::create("1", "cell.png", 8, 8, '0'), kOrigin, false},
        {"particles", Particles::createWithTotalParticles(1), kOrigin, false},
        {"sprite", Sprite::create("cell.png"), kCentre, false},
        {"bitmap label", BitmapFontLabel::create("A", "one.fnt"), kCentre, false},
        {"nine-slice", NineSliceSprite::create("cell.png"), kCentre, false},
        {"progress", ProgressNode::create(image), kCentre, false},
        {"menu item", MenuItem::create(), kCentre, false},
        {"image item", MenuItemImage::create("cell.png", "cell.png"), kCentre, false},
        {"label item", MenuItemLabel::create(Node::create()), kCentre, false},
        {"edit box", EditBox::create(Size(100, 30), NineSliceSprite::create("cell.png")), kCentre, false},
        {"layer", Layer::create(), kCentre, true},
        {"tint layer", TintLayer::create(), kCentre, true},
        {"colour layer", ColorLayer::create(), kCentre, true},
        {"scene", Scene::create(), kCentre, true},
        {"menu", Menu::create(), kCentre, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A kind that could not be built stops the test here, before the node is used.
        ASSERT_NE(c.node, nullptr);
        EXPECT_EQ(c.node->getAnchorPoint(), c.anchor);
        EXPECT_EQ(c.node->isPlacedByCorner(), c.byCorner);
        // The kinds placed by their corner also default to the window's size, 960 by 640.
        if (c.byCorner) {
            EXPECT_EQ(c.node->getContentSize(), Size(960, 640));
        }
    }
    // A menu sits at the window centre; the images of a sprite item at its corner.
    EXPECT_EQ(Menu::create()->getPosition(), Point(480, 320));
    MenuItemImage* item = MenuItemImage::create("cell.png", "cell.png");
    ASSERT_NE(item, nullptr);
    // A sprite made alone has a centred anchor, so the item must have changed it. Centred at (0,
    // 0), the picture would hang half outside the item, whose size is the picture's 16 by 16.
    EXPECT_EQ(item->getNormalImage()->getAnchorPoint(), kOrigin);
    EXPECT_EQ(item->getNormalImage()->getPosition(), kOrigin);
    EXPECT_EQ(item->getContentSize(), Size(16, 16));
}
