/*
 * Checks a bar made of two end caps and a middle that stretches, both across and down. The tests
 * first look at how one image is cut into the three pieces, then at where setLength() puts them
 * and how it scales them, and last at the pixels of a drawn frame. expectPieces() does the layout
 * checks for both directions. Positions are in the bar's own space with y upwards, and the pieces
 * are anchored at their top left corner.
 */
#include <gtest/gtest.h>

#include "engine/sprite/Sprite.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/qorScale2Sprite.h"

namespace {

const engine::Color4 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 200, 0, 255);

class qorScale2SpriteTest : public widgettest::WidgetPictureFixture {
  protected:
    qorScale2Sprite* across() {
        return qorScale2Sprite::create(fixture("ui/stretch_across_40x20.png").c_str(),
                                       qorScale2Sprite::kHorizontal);
    }
    qorScale2Sprite* down() {
        return qorScale2Sprite::create(fixture("ui/stretch_down_20x40.png").c_str(),
                                       qorScale2Sprite::kVertical);
    }
};

// Where a piece's top left corner is expected and its scale along the direction of the stretch.
struct Piece {
    float x, y, scale;
};

// across picks the axis that stretches. The scale on the other axis must stay 1, so the bar keeps
// its thickness at every length.
void expectPieces(qorScale2Sprite* s, const Piece (&want)[3], bool across, const char* what) {
    engine::Sprite* pieces[3] = {s->getBeginSprite(), s->getMiddleSprite(), s->getEndSprite()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i]->getPosition(), engine::Point(want[i].x, want[i].y)) << what << " piece " << i;
        EXPECT_FLOAT_EQ(across ? pieces[i]->getScaleX() : pieces[i]->getScaleY(), want[i].scale)
            << what << " piece " << i;
        EXPECT_FLOAT_EQ(across ? pieces[i]->getScaleY() : pieces[i]->getScaleX(), 1.0f)
            << what << " piece " << i;
    }
}

}  // namespace

TEST_F(qorScale2SpriteTest, OneImageIsCutIntoCapMiddleAndMirroredCap) {
    qorScale2Sprite* s = across();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size(60, 20)) << "two caps and one middle";
    EXPECT_EQ(s->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(s->getBeginSize(), engine::Size(20, 20));
    EXPECT_TRUE(s->isCascadeOpacityEnabled());
    EXPECT_FALSE(s->isCascadeColorEnabled());
    // The 40 pixel wide image gives a cap from 0 to 20 and a middle from 20 to 40. The end piece
    // uses the cap's part again, flipped, which makes the bar 20 + 20 + 20 = 60 wide.
    EXPECT_EQ(s->getBeginSprite()->getTextureRect(), engine::Rect(0, 0, 20, 20));
    EXPECT_EQ(s->getMiddleSprite()->getTextureRect(), engine::Rect(20, 0, 20, 20));
    EXPECT_EQ(s->getEndSprite()->getTextureRect(), engine::Rect(0, 0, 20, 20));
    EXPECT_TRUE(s->getEndSprite()->isFlipX());
    EXPECT_FALSE(s->getBeginSprite()->isFlipX());
    for (engine::Sprite* piece : {s->getBeginSprite(), s->getMiddleSprite(), s->getEndSprite()}) {
        EXPECT_EQ(piece->getAnchorPoint(), engine::Point(0, 1));
        EXPECT_EQ(piece->getParent(), s);
    }
    EXPECT_EQ(s->getChildren()[0], s->getBeginSprite());
    EXPECT_EQ(s->getChildren()[2], s->getEndSprite());

    // An image that can't be loaded gives null and not a bar with pieces missing. The same holds
    // for the form with two images if the second one fails.
    EXPECT_EQ(qorScale2Sprite::create("ui/none.png", 0), nullptr);
    EXPECT_EQ(qorScale2Sprite::create(nullptr, 0), nullptr);
    const std::string cap = fixture("ui/bar_end_12x30.png");
    EXPECT_EQ(qorScale2Sprite::create(cap.c_str(), "ui/none.png", 0), nullptr);
}

TEST_F(qorScale2SpriteTest, LengthLaysThePiecesOut) {
    struct Case {
        float length;
        Piece pieces[3];
    };
    // At 100 the caps keep their 20 each and the middle covers 60, a scale of 3. At 40 nothing is
    // left for the middle. At 10 the caps no longer fit and shrink to 10 / 40 = 0.25, 5 wide each.
    // At zero and below all scales are 0.
    const Case cases[] = {
        {100, {{0, 20, 1}, {20, 20, 3}, {80, 20, 1}}},      {40, {{0, 20, 1}, {20, 20, 0}, {20, 20, 1}}},
        {10, {{0, 20, 0.25f}, {5, 20, 0}, {5, 20, 0.25f}}}, {0, {{0, 20, 0}, {0, 20, 0}, {0, 20, 0}}},
        {-8, {{0, 20, 0}, {0, 20, 0}, {0, 20, 0}}},
    };
    qorScale2Sprite* s = across();
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        s->setLength(c.length);
        // The content size takes the length as given, even -8, though the scales stop at 0.
        EXPECT_EQ(s->getContentSize(), engine::Size(c.length, 20)) << c.length;
        expectPieces(s, c.pieces, true, std::to_string(c.length).c_str());
    }
    // The anchor moves the box, never the pieces inside it.
    s->setLength(100);
    // Setting 100 after -8 also shows that the pieces come back from scale 0.
    s->setAnchorPoint(engine::Point(0, 0.5f));
    expectPieces(s, cases[0].pieces, true, "anchor (0, 0.5)");
}

TEST_F(qorScale2SpriteTest, VerticalBarStretchesDownwards) {
    qorScale2Sprite* s = down();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size(20, 60));
    EXPECT_EQ(s->getBeginSprite()->getTextureRect(), engine::Rect(0, 0, 20, 20));
    EXPECT_EQ(s->getMiddleSprite()->getTextureRect(), engine::Rect(0, 20, 20, 20));
    EXPECT_TRUE(s->getEndSprite()->isFlipY());
    s->setLength(100);
    EXPECT_EQ(s->getContentSize(), engine::Size(20, 100));
    // The bar starts at the top: the first cap hangs from 100, the middle from 80 over 60 pixels,
    // and the end cap from 20 down to 0.
    const Piece want[3] = {{0, 100, 1}, {0, 80, 3}, {0, 20, 1}};
    expectPieces(s, want, false, "down 100");
}

TEST_F(qorScale2SpriteTest, DrawnEndCapIsTheBeginCapMirrored) {
    qorScale2Sprite* s = across();
    ASSERT_NE(s, nullptr);
    s->setLength(100);
    // With the anchor in the corner, a frame pixel is the position plus the offset in the bar.
    s->setAnchorPoint(engine::Point(0, 0));
    s->setPosition(100, 100);
    qorScale2Sprite* v = down();
    ASSERT_NE(v, nullptr);
    v->setLength(100);
    v->setAnchorPoint(engine::Point(0, 0));
    v->setPosition(300, 100);
    scene()->addChild(s);
    scene()->addChild(v);
    snapshot("stretch_sprites");

    // Across: red edge at both outer ends, blue caps, green middle from 120 to 180.
    struct Px {
        int x, y;
        engine::Color4 colour;
    };
    // The caps cover 100 to 119 and 180 to 199. The red edge at 198 and 199 proves the mirroring,
    // since an unflipped cap would have it at 180.
    const Px across[] = {{100, 110, kRed},   {101, 110, kRed},   {102, 110, kBlue}, {119, 110, kBlue},
                         {120, 110, kGreen}, {179, 110, kGreen}, {180, 110, kBlue}, {197, 110, kBlue},
                         {198, 110, kRed},   {199, 110, kRed}};
    for (const Px& p : across) EXPECT_EQ(pixel(p.x, p.y), p.colour) << "across x " << p.x;
    // One pixel past the end is still background, so the bar is no longer than 100.
    EXPECT_EQ(pixel(200, 110), engine::Color4(0, 0, 0, 255));
    // Down: red edge at the top and the bottom, green middle from y 120 to 180.
    const Px downward[] = {{310, 199, kRed},   {310, 197, kBlue}, {310, 180, kBlue}, {310, 179, kGreen},
                           {310, 120, kGreen}, {310, 119, kBlue}, {310, 101, kRed},  {310, 100, kRed}};
    // y grows upwards in the frame too, so the first cap is at 180 to 199 and the mirrored one at
    // 100 to 119.
    for (const Px& p : downward) EXPECT_EQ(pixel(p.x, p.y), p.colour) << "down y " << p.y;

    // Opacity reaches the pieces.
    s->setOpacity(128);
    // Displayed opacity includes what comes from the parent, so 128 here shows the cascade at
    // work.
    EXPECT_EQ(s->getEndSprite()->getDisplayedOpacity(), 128);
}
