/*
 * Tests a label that draws each character as one tile cut from a strip picture. Most checks read
 * the quads the label builds in its texture atlas and turn texture coordinates back into tile
 * numbers. The helpers assume a strip 264 pixels wide with eleven tiles in one row. The last test
 * draws a label and looks for lit and dark bars in the pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/texture/TextureAtlas.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/qorUiLabelAtlas.h"

namespace {

class qorUiLabelAtlasTest : public widgettest::WidgetPictureFixture {
  protected:
    void TearDown() override {
        // The factor belongs to the shared director, so it is put back for the tests that follow
        // the one that doubles it.
        director()->setContentScaleFactor(1.0f);
        WidgetPictureFixture::TearDown();
    }
    // The map starts with the minus, so every digit sits one tile later than its value: '5' is
    // tile 6.
    qorUiLabelAtlas* minusDigits() {
        return qorUiLabelAtlas::create("-0123456789", fixture("ui/digits_24x28.png").c_str(), 24, 28, '0');
    }
};

// The tile a quad shows, from its texture coordinates, for a one-row strip of 11 tiles.
int tileOf(const engine::Quad& q, float itemPixels = 24) {
    // u times 264 over the tile width gives the column, and each whole step of v stands for one
    // more row of 11; adding 0.5 rounds instead of cutting off. For u = 48/264 and v = 23 this is
    // 2 + 11 * 23 = 255.
    return int(q.tl.u * 264 / itemPixels + 0.5f) + 11 * int(q.tl.v + 0.5f);
}

std::vector<int> tiles(qorUiLabelAtlas* label, float itemPixels = 24) {
    std::vector<int> out;
    engine::TextureAtlas* atlas = label->getTextureAtlas();
    for (unsigned int i = 0; i < atlas->getTotalQuads(); ++i)
        out.push_back(tileOf(atlas->getQuads()[i], itemPixels));
    return out;
}

}  // namespace

TEST_F(qorUiLabelAtlasTest, TilesComeFromThePositionInTheMap) {
    qorUiLabelAtlas* label = minusDigits();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "-0123456789") << "shows the map first";
    label->setString("-5");
    EXPECT_EQ(tiles(label), (std::vector<int>{0, 6}));
    EXPECT_EQ(label->getContentSize(), engine::Size(48, 28));

    const engine::Quad& five = label->getTextureAtlas()->getQuads()[1];
    // Tile 6 starts at pixel 6 * 24 = 144 and ends at 168, while its vertices run from 24 to 48
    // because it is the second character shown.
    EXPECT_FLOAT_EQ(five.tl.u, 144.0f / 264);
    EXPECT_FLOAT_EQ(five.tr.u, 168.0f / 264);
    EXPECT_FLOAT_EQ(five.tl.v, 0.0f) << "the texture's top row on the top vertices";
    EXPECT_FLOAT_EQ(five.bl.v, 1.0f);
    EXPECT_EQ(five.bl.x, 24.0f);
    EXPECT_EQ(five.bl.y, 0.0f);
    EXPECT_EQ(five.tr.x, 48.0f);
    EXPECT_EQ(five.tr.y, 28.0f);

    // A character outside the map takes tile 255: column 255 % 11, row 255 / 11.
    label->setString(" 1");
    const engine::Quad& space = label->getTextureAtlas()->getQuads()[0];
    EXPECT_FLOAT_EQ(space.tl.u, 2 * 24.0f / 264);
    EXPECT_FLOAT_EQ(space.tl.v, 23.0f);
    EXPECT_EQ(tiles(label), (std::vector<int>{255, 2}));

    qorUiLabelAtlas* slash =
        qorUiLabelAtlas::create("0123456789/", fixture("ui/digits_slash_24x28.png").c_str(), 24, 28, '0');
    ASSERT_NE(slash, nullptr);
    // The slash comes before '0' in ASCII but last in this map, so tile 10 shows that the map
    // decides and not the character code.
    slash->setString("12/5");
    EXPECT_EQ(tiles(slash), (std::vector<int>{1, 2, 10, 5}));

    // A picture that cannot be loaded and a null map both give a null label.
    EXPECT_EQ(qorUiLabelAtlas::create("-0123456789", "ui/none.png", 24, 28, '0'), nullptr);
    EXPECT_EQ(qorUiLabelAtlas::create(nullptr, fixture("ui/digits_24x28.png").c_str(), 24, 28, '0'), nullptr);
}

TEST_F(qorUiLabelAtlasTest, ContentScaleTwoCutsPixelTilesAndKeepsPointVertices) {
    // Texture coordinates are cut in pixels and vertices laid out in points, so the u values equal
    // those at scale 1 while positions and sizes are halved.
    director()->setContentScaleFactor(2.0f);
    // The same strip read as 12 x 14 point tiles of 24 x 28 pixels.
    qorUiLabelAtlas* label =
        qorUiLabelAtlas::create("-0123456789", fixture("ui/digits_24x28.png").c_str(), 12, 14, '0');
    ASSERT_NE(label, nullptr);
    label->setString("-5");
    const engine::Quad& five = label->getTextureAtlas()->getQuads()[1];
    EXPECT_FLOAT_EQ(five.tl.u, 144.0f / 264);
    EXPECT_FLOAT_EQ(five.tr.u, 168.0f / 264);
    EXPECT_FLOAT_EQ(five.bl.v, 1.0f);
    EXPECT_EQ(five.bl.x, 12.0f);
    EXPECT_EQ(five.tr.x, 24.0f);
    EXPECT_EQ(five.tr.y, 14.0f);
    EXPECT_EQ(label->getContentSize(), engine::Size(24, 14));
}

TEST_F(qorUiLabelAtlasTest, QuadsCarryTheDisplayedColourAndDraw) {
    qorUiLabelAtlas* label = minusDigits();
    ASSERT_NE(label, nullptr);
    label->setColor(engine::Color3(255, 0, 0));
    label->setOpacity(200);
    // The text is set after colour and opacity, so newly built quads have to pick up both.
    // Different corners are read because each vertex carries its own colour.
    label->setString("-8");
    const engine::Quad& q = label->getTextureAtlas()->getQuads()[0];
    EXPECT_EQ(q.tl.r, 255);
    EXPECT_EQ(q.br.g, 0);
    EXPECT_EQ(q.bl.a, 200);

    qorUiLabelAtlas* damage = minusDigits();
    ASSERT_NE(damage, nullptr);
    damage->setString("-1024");
    damage->setPosition(100, 100);
    damage->setScale(2);
    scene()->addChild(damage);
    snapshot("atlas_damage");
    // In the picture's rows (top down) a tile's bars are: top 3-5, middle 13-15;
    // right column 18-20. Drawn at scale 2 from (100, 100).
    auto at = [&](int tile, int column, int row) {
        // Rows count from the top of a 28-high tile but the screen's y goes up, hence 27 - row.
        // For at(1, 19, 8) this reads x = 100 + (24 + 19) * 2 = 186 and y = 100 + 19 * 2 = 138.
        return pixel(100 + (tile * 24 + column) * 2, 100 + (27 - row) * 2);
    };
    // The tile number here is the place in "-1024", not in the map: 0 is the minus, 1 the digit 1
    // and 2 the digit 0.
    EXPECT_GT(at(0, 12, 14).r, 200) << "the minus has its middle bar";
    EXPECT_EQ(at(0, 12, 4).r, 0) << "and no top bar";
    EXPECT_GT(at(1, 19, 8).r, 200) << "the 1 has its right column";
    EXPECT_EQ(at(1, 12, 4).r, 0) << "and no top bar";
    EXPECT_GT(at(2, 12, 4).r, 200) << "the 0 has a top bar";
    EXPECT_EQ(at(2, 12, 14).r, 0) << "and no middle bar";
}
