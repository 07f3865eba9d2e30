// The star dial on a host layer of the test: the states of a main star from
// nothing lit through a completed level to an activation, each looked at
// after its fades and the needle's elastic turn have ended (plates, pips,
// stars and lines, totem mode, the needle's summed rotation), values the
// server should not send kept inside the table, the job groups' looks, and
// a line's clip rectangle as the renderer's scissor sees it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "SkillFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Surface.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/qorUiCliper.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/skill/xpXingYuLevelUpdateManagement.h"

namespace skilltest {
namespace {

// A colour fill that notes the scissor box at its draw.
class ScissorProbe : public engine::ColorLayer {
  public:
    static ScissorProbe* create(float w, float h) {
        auto* probe = new ScissorProbe();
        probe->initWithColor(engine::Color4{255, 0, 0, 255}, w, h);
        probe->autorelease();
        return probe;
    }
    void draw() override {
        engine::Surface* surface = engine::Surface::getInstance();
        m_vBoxes.push_back(surface->isScissorEnabled() ? surface->getScissorRect() : engine::Rect());
        engine::ColorLayer::draw();
    }
    std::vector<engine::Rect> m_vBoxes;
};

// The signed turn from plate a to plate b about the needle's pivot, clockwise positive.
float turn(int a, int b) {
    const engine::Point p = xpXingYuLevelUpdateManagement::needlePosition();
    const engine::Point pa = xpXingYuOuterBlock::labelPositionOf(a);
    const engine::Point pb = xpXingYuOuterBlock::labelPositionOf(b);
    const float degrees = std::fabs(std::atan2(pa.y - p.y, pa.x - p.x) - std::atan2(pb.y - p.y, pb.x - p.x)) *
                          180 / 3.14159265f;
    return b > a ? degrees : -degrees;
}

class xpXingYuLevelUpdateManagementTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        m_nJob = TOVRA::Role::shareRole()->m_nJob;
        m_pHost = engine::Layer::create();
        m_pHost->retain();
        root()->addChild(m_pHost, 5);
    }
    void TearDown() override {
        m_pHost->removeFromParentAndCleanup(true);
        m_pHost->release();
        TOVRA::Role::shareRole()->setJob(m_nJob);
        SkillFixture::TearDown();
    }
    xpXingYuLevelUpdateManagement* dial(int job) {
        TOVRA::Role::shareRole()->setJob(static_cast<signed char>(job));
        xpXingYuLevelUpdateManagement* made =
            xpXingYuLevelUpdateManagement::create(xpXingYuLevelUpdateManagement::kBackground);
        EXPECT_NE(made, nullptr);
        if (made != nullptr) m_pHost->addChild(made);
        return made;
    }
    // Past every fade and the needle's 5.5 s turn.
    void afterAnimations() { frames(14, 0.5f); }

    static int shownStars(xpXingYuMainBlock* block) {
        int n = 0;
        for (int i = 0; i < xpXingYuMainBlock::kStars; ++i) n += block->starAt(i)->isVisible() ? 1 : 0;
        return n;
    }
    static int shownLines(xpXingYuMainBlock* block) {
        int n = 0;
        for (unsigned int i = 0; i < block->getLineArray()->count(); ++i)
            n += block->lineAt(static_cast<int>(i))->isVisible() ? 1 : 0;
        return n;
    }
    static int litPips(xpXingYuLnnerBlock* block) {
        int n = 0;
        for (int i = 0; i < xpXingYuLnnerBlock::kPips; ++i) n += block->litLabel(i)->isVisible() ? 1 : 0;
        return n;
    }

    engine::Layer* m_pHost = nullptr;  // retained
    signed char m_nJob = 0;
};

TEST_F(xpXingYuLevelUpdateManagementTest, StatesFromNothingLitToAnActivationAndValuesOutsideTheTable) {
    xpXingYuLevelUpdateManagement* shown = dial(5);
    ASSERT_NE(shown, nullptr);
    const struct {
        int level, lit, exp, clicked;
        int map, stars, lines;
        int plateLevels[4];
        bool shining[4];
        int pips, mode;
        bool title;
        int turnFrom, turnTo;  // -1: the needle stays
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0}, {true, false, false, false}, 0, 0, false, -1, -1},
        {0, 5, 0, 1, 0, 5, 4, {0, 0, 0, 0}, {true, false, false, false}, 5, 1, false, -1, -1},
        // The sixth star by a click: the map stays full, the needle moves to plate 1.
        {0, 6, 0, 1, 0, 6, 5, {1, 0, 0, 0}, {false, true, false, false}, 0, 1, false, 0, 1},
        // The first star of the next main star loads its map.
        {0, 7, 0, 1, 1, 1, 0, {1, 0, 0, 0}, {false, true, false, false}, 1, 1, false, -1, -1},
        {0, 19, 0, 1, 3, 1, 0, {1, 1, 1, 0}, {false, false, false, true}, 1, 1, false, 1, 3},
        {0, 24, 0, 0, 3, 6, 5, {1, 1, 1, 1}, {true, true, true, true}, 0, 0, false, -1, -1},
        // Faith going into the activation: the stars give way to the breathing totem.
        {0, 24, 5, 0, 3, 0, 0, {1, 1, 1, 1}, {true, true, true, true}, 0, 2, false, -1, -1},
        // The activation: a new level, back to plate 0 anticlockwise.
        {1, 0, 0, 0, 3, 0, 0, {1, 1, 1, 1}, {true, false, false, false}, 0, 3, true, 3, 0},
        // Counts the server should not send are kept inside 0..24 and the level at 0 or more.
        {1, -6, 0, 0, 3, 0, 0, {1, 1, 1, 1}, {true, false, false, false}, 0, 3, true, -1, -1},
        {1, 30, 0, 0, 3, 6, 5, {2, 2, 2, 2}, {true, true, true, true}, 0, 0, true, 0, 3},
        {-1, 3, 0, 0, 3, 3, 2, {0, 0, 0, 0}, {true, false, false, false}, 3, 0, false, 3, 0},
    };
    float rotation = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.lit << "/" << c.exp << "/" << c.clicked);
        shown->setShineLevel(c.level, c.lit, c.exp, static_cast<unsigned char>(c.clicked));
        afterAnimations();
        xpXingYuMainBlock* block = shown->getMainBlock();
        EXPECT_EQ(block->getMapIndex(), c.map);
        EXPECT_EQ(shownStars(block), c.stars);
        EXPECT_EQ(shownLines(block), c.lines);
        EXPECT_EQ(block->getLineArray()->count(), 5u);
        for (int i = 0; i < c.stars; ++i) EXPECT_EQ(block->starAt(i)->getOpacity(), 255) << "star " << i;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shown->getOuterBlock(i)->getLevelColor(), c.plateLevels[i]) << "plate " << i;
            EXPECT_EQ(shown->getOuterBlock(i)->getImageBMFont()->getString(),
                      std::to_string(c.plateLevels[i]));
            EXPECT_EQ(shown->getOuterBlock(i)->getShineImage()->isVisible(), c.shining[i]) << "plate " << i;
        }
        EXPECT_EQ(litPips(shown->getInnerBlock()), c.pips);
        EXPECT_EQ(block->getAnimalMode(), c.mode);
        EXPECT_EQ(block->getStarTitleBMFont()->isVisible(), c.title);
        if (c.title) {
            EXPECT_EQ(block->getStarTitleBMFont()->getString(), std::to_string(c.level));
        }
        if (c.turnFrom >= 0) rotation += turn(c.turnFrom, c.turnTo);
        EXPECT_NEAR(shown->getNeedle()->getRotation(), rotation, 0.01f);
    }
}

TEST_F(xpXingYuLevelUpdateManagementTest, TheNewestStarAndLineFadeInAndTheTotemsFollowTheirModes) {
    xpXingYuLevelUpdateManagement* shown = dial(0);
    ASSERT_NE(shown, nullptr);
    xpXingYuMainBlock* block = shown->getMainBlock();
    shown->setShineLevel(0, 5, 0, 1);
    afterAnimations();
    shown->setShineLevel(0, 6, 0, 1);
    EXPECT_EQ(block->starAt(5)->getOpacity(), 0);
    EXPECT_EQ(block->lineAt(4)->getOpacity(), 0);
    EXPECT_EQ(block->starAt(4)->getOpacity(), 255);
    EXPECT_EQ(block->lineAt(3)->getOpacity(), 255);
    frames(24);  // 0.4 s: half way
    EXPECT_GT(block->starAt(5)->getOpacity(), 60);
    EXPECT_LT(block->starAt(5)->getOpacity(), 200);
    frames(30);
    EXPECT_EQ(block->starAt(5)->getOpacity(), 255);
    EXPECT_EQ(block->lineAt(4)->getOpacity(), 255);
    // Mode 1 plays once and hides both copies at its end.
    EXPECT_FALSE(block->getAnimalImage()->isVisible());
    EXPECT_FALSE(block->getAnimalImage2()->isVisible());
    // The first star of a new map fades in over 0.6 s and the first pip pops.
    shown->setShineLevel(0, 7, 0, 1);
    EXPECT_EQ(block->starAt(0)->getOpacity(), 0);
    EXPECT_EQ(shown->getInnerBlock()->litLabel(0)->getScale(), 0);
    frames(6);  // 0.1 s: the pip at its largest
    EXPECT_NEAR(shown->getInnerBlock()->litLabel(0)->getScale(), 1.3f, 0.01f);
    frames(30);
    EXPECT_EQ(block->starAt(0)->getOpacity(), 255);
    EXPECT_NEAR(shown->getInnerBlock()->litLabel(0)->getScale(), 1.0f, 0.01f);
    // Mode 2 breathes between 20 and 100 without end; mode 3 keeps both copies.
    shown->setShineLevel(0, 24, 3, 0);
    frames(120);
    EXPECT_TRUE(block->getAnimalImage()->isVisible());
    EXPECT_NEAR(block->getAnimalImage()->getOpacity(), 100, 2);
    frames(120);
    EXPECT_NEAR(block->getAnimalImage()->getOpacity(), 20, 2);
    shown->setShineLevel(1, 0, 0, 0);
    frames(300);
    EXPECT_TRUE(block->getAnimalImage()->isVisible());
    EXPECT_TRUE(block->getAnimalImage2()->isVisible());
    EXPECT_GT(block->getAnimalImage()->numberOfRunningActions(), 0u);
}

TEST_F(xpXingYuLevelUpdateManagementTest, EachJobGroupHasItsStarsTotemAndFontsAndOtherJobsUseTheFirst) {
    const struct {
        int job;
        const char* totem;
        const char* title;
        const char* plate0;
        engine::Point firstStar;
    } cases[] = {
        {2, "ui/xingyu/ui_xy09.png", "ui/fnt_font/xy_bm.fnt", "ui/fnt_font/a1.fnt", {93, 265}},
        {7, "ui/xingyu/ui_xy11.png", "ui/fnt_font/xy_fh.fnt", "ui/fnt_font/c1.fnt", {209, 373}},
        {8, "ui/xingyu/ui_xy08.png", "ui/fnt_font/xy_ys.fnt", "ui/fnt_font/d1.fnt", {198, 197}},
        {15, "ui/xingyu/ui_xy12.png", "ui/fnt_font/xy_cl.fnt", "ui/fnt_font/b1.fnt", {383, 306}},
        {16, "ui/xingyu/ui_xy09.png", "ui/fnt_font/xy_bm.fnt", "ui/fnt_font/a1.fnt", {93, 265}},
        {-1, "ui/xingyu/ui_xy09.png", "ui/fnt_font/xy_bm.fnt", "ui/fnt_font/a1.fnt", {93, 265}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        EXPECT_STREQ(xpXingYuMainBlock::getAnimalStarByRoleJob(c.job), c.totem);
        EXPECT_STREQ(xpXingYuMainBlock::getTitleBMFontByRoleJob(c.job), c.title);
        EXPECT_STREQ(xpXingYuOuterBlock::getFontPathByRoleJob(c.job)[0], c.plate0);
        xpXingYuLevelUpdateManagement* shown = dial(c.job);
        ASSERT_NE(shown, nullptr);
        shown->setShineLevel(0, 1, 0, 0);
        EXPECT_EQ(shown->getMainBlock()->starAt(0)->getPosition(), c.firstStar);
        // Line k joins star k + 1 to star k + 2.
        xpXingYuLineDesc* line = shown->getMainBlock()->lineAt(2);
        EXPECT_EQ(line->getPosition(), shown->getMainBlock()->starAt(2)->getPosition());
        EXPECT_EQ(line->getTailPoint(), shown->getMainBlock()->starAt(3)->getPosition());
        shown->removeFromParent();
    }
    // A few table entries read back: the last star of the last map of each group.
    EXPECT_EQ(xpXingYuMainBlock::starPoint(0, 3, 5), engine::Point(257, 280));
    EXPECT_EQ(xpXingYuMainBlock::starPoint(1, 2, 3), engine::Point(128, 268));
    EXPECT_EQ(xpXingYuMainBlock::starPoint(2, 1, 4), engine::Point(311, 358));
    EXPECT_EQ(xpXingYuMainBlock::starPoint(3, 3, 5), engine::Point(231, 295));
    // The needle turns about the pixel (122, 20) of its picture.
    xpXingYuLevelUpdateManagement* shown = dial(0);
    const engine::Size needle = shown->getNeedle()->getContentSize();
    EXPECT_GE(needle.width, 123);
    EXPECT_GE(needle.height, 21);
    EXPECT_FLOAT_EQ(shown->getNeedle()->getAnchorPoint().x * needle.width, 122);
    EXPECT_FLOAT_EQ(shown->getNeedle()->getAnchorPoint().y * needle.height, 20);
}

TEST_F(xpXingYuLevelUpdateManagementTest, ALineBackwardsClipsToTheNegativeSideAndInsideAnEnclosingClip) {
    engine::Renderer::instance().installIntoDirector();
    const struct {
        engine::Point head, tail;
        bool enclosed;
        engine::Rect box;
    } cases[] = {
        {{300, 300}, {200, 250}, false, engine::Rect(190, 240, 120, 70)},
        {{300, 300}, {400, 380}, false, engine::Rect(290, 290, 120, 100)},
        // Inside a clip of (0, 0, 250, 260): only the overlap.
        {{300, 300}, {200, 250}, true, engine::Rect(190, 240, 60, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head.x - c.tail.x);
        xpXingYuLineDesc* line = xpXingYuLineDesc::create(c.head, c.tail);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isEnableClip());
        ScissorProbe* probe = ScissorProbe::create(400, 400);
        probe->setPosition(-200, -200);
        line->addChild(probe);
        line->setDisplay(true, false);
        engine::Node* holder = line;
        if (c.enclosed) {
            qorUiScrollLayer* scroll = qorUiScrollLayer::create();
            scroll->setPosition(0, 0);
            scroll->setClipContentSize(engine::Size(250, 260));
            scroll->addChild(line);
            holder = scroll;
        }
        m_pHost->addChild(holder);
        frames(1);
        ASSERT_FALSE(probe->m_vBoxes.empty());
        const engine::Rect& box = probe->m_vBoxes.back();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 0.5f);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 0.5f);
        EXPECT_NEAR(box.size.width, c.box.size.width, 0.5f);
        EXPECT_NEAR(box.size.height, c.box.size.height, 0.5f);
        holder->removeFromParent();
    }
}

TEST_F(xpXingYuLevelUpdateManagementTest, TheDialDrawsItsPlatesPipsNeedleAndConstellation) {
    xpXingYuLevelUpdateManagement* shown = dial(4);
    ASSERT_NE(shown, nullptr);
    shown->setAnchorPoint(engine::Point(0.5f, 0.5f));
    shown->setPosition(engine::Point(480, 320));
    shown->setShineLevel(3, 8, 0, 1);
    afterAnimations();
    shown->setShineLevel(3, 9, 0, 1);
    frames(60);
    snapshot("xingyu_dial");
    // Plate 1 being filled: three pips lit, three stars of map 1 shown.
    EXPECT_EQ(litPips(shown->getInnerBlock()), 3);
    EXPECT_EQ(shownStars(shown->getMainBlock()), 3);
}

}  // namespace
}  // namespace skilltest
