// The battle's small pieces on the engine clock: flying numbers, the slot
// grid, the touched-unit panel, the portrait bar, and their pictures.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiLabelAtlas.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/battle/qorBattleGuaiLayer.h"
#include "ui/battle/qorBattleNum.h"
#include "ui/battle/qorBattlePositionDes.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/battle/qorNetPlayer.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "engine/texture/Textures.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/battle/xpBattleSkillBar.h"

namespace {

using TOVRA::qorMonster;

// Builds the small battle widgets one at a time on a running scene, moves the clock by frames or
// seconds, and compares text, sizes, positions and pixels with worked values. Values reach the
// widgets by two ways: the touched-unit panel reads its unit again in the frame update, so a frame
// must pass after a change, while the portrait bar is told through updateHp and updateMp and shows
// the result at once. The window size, the shared role and the image loader outlive a single
// widget, so tests set them before building what depends on them.
class qorBattlePanelsTest : public widgettest::WidgetPictureFixture {
  protected:
    engine::Node* stage() { return director()->getRunningScene(); }
    // Attributes 32 and 33 hold the current HP and MP, 30 and 31 their maxima. They are set before
    // the unit reaches a panel, which reads them while it is built.
    qorMonster* unit(const char* name, int hp, int maxHp, int mp, int maxMp) {
        qorMonster* m = qorMonster::create();
        m->m_strName = name;
        m->setAttribute(32, hp);
        m->setAttribute(30, maxHp);
        m->setAttribute(33, mp);
        m->setAttribute(31, maxMp);
        return m;
    }
    // The tag must belong to a progress bar that is already there: neither the lookup nor the cast
    // is checked.
    static float percent(engine::Node* panel, int tag) {
        return static_cast<qorUiProgessBar*>(panel->getChildByTag(tag))->getPercent();
    }
};

TEST_F(qorBattlePanelsTest, NumbersShowTheirTextAndLiveOneSecond) {
    struct Case {
        int value, kind;
        const char* text;
        float glyphHeight;
    };
    // Kind 1 puts a plus before a positive value, kind 3 does not, and a negative value brings its
    // own minus. Kind 0 uses the taller glyphs, 28 against 20.
    const Case kCases[] = {{35, 1, "+35", 20}, {-120, 2, "-120", 20}, {7, 0, "7", 28}, {42, 3, "42", 20}};
    for (const Case& c : kCases) {
        qorBattleNum* number = qorBattleNum::create(c.value, c.kind);
        ASSERT_NE(number, nullptr) << c.text;
        EXPECT_STREQ(number->getLabel()->getString(), c.text);
        EXPECT_FLOAT_EQ(number->getContentSize().height, c.glyphHeight);
    }
    qorBattleNum* number = qorBattleNum::create(-88, 0);
    number->setPosition(100, 100);
    stage()->addChild(number);
    seconds(0.25f);
    // The number climbs 58 points, from 100 to 158, within the first quarter second and then
    // stands still; the same height is expected at 0.75 s.
    EXPECT_NEAR(number->getPosition().y, 158, 0.5f);
    seconds(0.5f);
    EXPECT_NEAR(number->getPosition().y, 158, 0.5f);
    EXPECT_EQ(number->getParent(), stage());
    seconds(0.3f);
    // The total is now 1.05 s. The number was the stage's one child, so an empty list means that
    // it removed itself; the pointer must not be used from here on.
    EXPECT_EQ(stage()->getChildren().size(), 0u);  // gone after 1.0 s
}

// Slots fill columns of three from the top down, and columns lead away from the middle. At width
// 960, side 0 starts at 480 - 166 = 314, and slot 8 is two columns out and two rows down: 314 -
// 200 = 114 and 363.33 - 200 = 163.33. Side 1 mirrors this from 480 + 166 = 646. Slots outside 0
// to 8 land on the middle slot 4, as the rows for 9 and -1 show.
TEST_F(qorBattlePanelsTest, SlotGridAtBothWidths) {
    struct Case {
        float width;
        int slot, side;
        float x, y;
    };
    const Case kCases[] = {
        {960, 0, 0, 314, 363.33f},  {960, 2, 0, 314, 163.33f}, {960, 3, 0, 214, 363.33f}, {960, 8, 0, 114, 163.33f},
        {960, 0, 1, 646, 363.33f},  {960, 4, 1, 746, 263.33f}, {960, 8, 1, 846, 163.33f}, {1136, 0, 0, 402, 363.33f},
        {1136, 8, 1, 934, 163.33f}, {960, 9, 0, 214, 263.33f}, {960, -1, 1, 746, 263.33f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << " slot " << c.slot << " side " << c.side);
        // Set before the grid is created, as the same slot lies elsewhere at another width: slot 0
        // of side 0 moves from 314 to 402 when the width is 1136.
        qorUtil::setWinSize(engine::Size(c.width, 640));
        qorBattlePositionDes* grid = qorBattlePositionDes::create();
        const engine::Point p = grid->getPos(c.slot, c.side);
        EXPECT_NEAR(p.x, c.x, 0.01f);
        EXPECT_NEAR(p.y, c.y, 0.01f);
        EXPECT_FALSE(grid->getIsShowDebugInfo());
    }
    // The size is shared state, so the usual one is put back for the tests that follow.
    qorUtil::setWinSize(engine::Size(960, 640));
}

TEST_F(qorBattlePanelsTest, PanelRowsBarsAndEdges) {
    qorBattleGuaiLayer* panel = qorBattleGuaiLayer::create();
    panel->initWithBattleUnit(unit("Ogre", 30, 120, 0, 0));
    EXPECT_FLOAT_EQ(percent(panel, qorBattleGuaiLayer::kTagHpBar), 25);
    EXPECT_FLOAT_EQ(percent(panel, qorBattleGuaiLayer::kTagMpBar), 0);  // max 0 counts as 1
    stage()->addChild(panel);
    const engine::Size size = panel->getContentSize();
    EXPECT_FLOAT_EQ(size.width, 220);
    struct Case {
        float x, y, cornerX, cornerY;
    };
    // The position means the panel's centre, and the panel is pushed back inside the 960 by 640
    // window. At x = 10 its left edge would be 10 - 110 = -100, so it stops at 0; at x = 950 the
    // right edge would be 1060, so the left one stops at 740.
    const Case kCases[] = {{10, 300, 0, 300 - size.height / 2},
                           {950, 300, 960 - 220, 300 - size.height / 2},
                           {480, 2, 480 - 110, 0},
                           {480, 700, 480 - 110, 640 - size.height}};
    for (const Case& c : kCases) {
        panel->setPosition(c.x, c.y);
        // The panel's local origin is its centre, so the lower left corner is half the size away
        // in both directions. No frame runs in between: the limit applies as soon as the position
        // is set.
        const engine::Point corner = panel->convertToWorldSpace(engine::Point(-size.width / 2, -size.height / 2));
        EXPECT_NEAR(corner.x, c.cornerX, 0.01f) << c.x;
        EXPECT_NEAR(corner.y, c.cornerY, 0.01f) << c.y;
    }
    // The frame's update follows the unit; a maximum of 0 keeps its bar empty.
    panel->getBaseUnit()->setAttribute(32, 90);
    panel->getBaseUnit()->setAttribute(33, 5);
    // The new attributes show after an update, not when they are set. 90 of 120 gives 75 percent.
    frames(1);
    EXPECT_FLOAT_EQ(percent(panel, qorBattleGuaiLayer::kTagHpBar), 75);
    EXPECT_FLOAT_EQ(percent(panel, qorBattleGuaiLayer::kTagMpBar), 0);
    auto* hpNumber = static_cast<engine::BitmapFontLabel*>(panel->getChildByTag(qorBattleGuaiLayer::kTagHpNum));
    // The label shows the raw HP, not the percentage.
    EXPECT_STREQ(hpNumber->getString(), "90");
}

// Puts the same pairs through three ways of drawing a bar: the percent function, the panel at its
// build and after a frame, and the portrait bar's lengths. They have to agree, so a change to the
// limits in one place shows up here.
TEST_F(qorBattlePanelsTest, EveryBarStaysBetweenEmptyAndFullAtItsBuildAndEveryFrame) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // The cell below is made for id 8, the role's own id. That gives it a portrait, and a cell
    // without one ignores its updates.
    role->setID(8);
    role->setJob(1);
    xpBattleSkillBar* skills = xpBattleSkillBar::create();
    ASSERT_NE(skills, nullptr);
    stage()->addChild(skills);
    skills->initMerIds({8});
    xpBattleDesc* cell = skills->getCell(0);
    ASSERT_NE(cell->getPortrait(), nullptr);
    // A full bar is 12 points narrower than its background; the expected lengths are shares of
    // this width.
    const float full = cell->getBarsBackground()->getContentSize().width - 12;
    // Values above the maximum stop at 100 and negative ones at 0, and a maximum of 0 or less
    // gives an empty bar. The INT_MAX and INT_MIN rows catch arithmetic done in int: INT_MAX times
    // 100 does not fit.
    const struct {
        int value, maximum;
        float percent;
    } cases[] = {{150, 100, 100}, {-20, 100, 0},        {50, 0, 0},       {50, -10, 0},
                 {INT_MAX, 1, 100}, {INT_MIN, INT_MAX, 0}, {25, 100, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.maximum);
        EXPECT_FLOAT_EQ(qorBattleGuaiLayer::barPercent(c.value, c.maximum), c.percent);
        // The panel at its build and after a frame's update.
        qorBattleGuaiLayer* panel = qorBattleGuaiLayer::create();
        panel->initWithBattleUnit(unit("Ogre", c.value, c.maximum, c.value, c.maximum));
        EXPECT_FLOAT_EQ(percent(panel, qorBattleGuaiLayer::kTagHpBar), c.percent);
        EXPECT_FLOAT_EQ(percent(panel, qorBattleGuaiLayer::kTagMpBar), c.percent);
        stage()->addChild(panel);
        // Writes the value again, so that the percentage checked next is the one from the frame's
        // update.
        panel->getBaseUnit()->setAttribute(32, c.value);
        frames(1);
        EXPECT_FLOAT_EQ(percent(panel, qorBattleGuaiLayer::kTagHpBar), c.percent);
        // Takes the panel off the stage before the next row adds its own.
        panel->removeFromParent();
        // The portrait bar's lengths.
        skills->updateHp(8, c.value == 0 ? 1 : 0, 1);  // a change, so that the next value shows
        skills->updateHp(8, c.value, c.maximum);
        // Turns the percentage into a length: 25 of 100 must give a quarter of the full width.
        EXPECT_NEAR(cell->getHpBar()->getContentSize().width, full * c.percent / 100, 1e-3);
    }
}

TEST_F(qorBattlePanelsTest, PortraitBarCellsAndGlow) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setID(8);
    role->setJob(1);
    xpBattleSkillBar* bar = xpBattleSkillBar::create();
    ASSERT_NE(bar, nullptr);
    // Id 8, the role's own and the first given, leads, and the others follow in rising order: 8,
    // 9, 4, 7 become 8, 4, 7, 9. Cells beyond the list report -1.
    bar->initMerIds({8, 9, 4, 7});
    EXPECT_EQ(bar->getCell(0)->getMerId(), 8);
    EXPECT_EQ(bar->getCell(1)->getMerId(), 4);
    EXPECT_EQ(bar->getCell(2)->getMerId(), 7);
    EXPECT_EQ(bar->getCell(3)->getMerId(), 9);
    EXPECT_EQ(bar->getCell(4)->getMerId(), -1);
    xpBattleDesc* cell = bar->getCell(0);
    ASSERT_NE(cell->getPortrait(), nullptr);
    EXPECT_EQ(bar->getCell(1)->getPortrait(), nullptr);  // no such mercenary
    bar->updateMp(4, 10, 10);                             // no portrait: nothing
    EXPECT_FALSE(bar->getCell(1)->isGlowing());

    const float full = cell->getBarsBackground()->getContentSize().width - 12;
    bar->updateHp(8, 50, 100);
    EXPECT_FLOAT_EQ(cell->getHpBar()->getContentSize().width, full / 2);
    bar->updateMp(8, 30, 100);
    EXPECT_FALSE(cell->isGlowing());
    // The glow marks full MP: it starts at 100 of 100 and stops at 99.
    bar->updateMp(8, 100, 100);
    EXPECT_TRUE(cell->isGlowing());
    bar->updateMp(8, 100, 100);  // the same value changes nothing
    EXPECT_TRUE(cell->isGlowing());
    bar->updateMp(8, 99, 100);
    EXPECT_FALSE(cell->isGlowing());
    bar->updateMp(8, 1, 0);  // a maximum of 0 counts as 1
    EXPECT_TRUE(cell->isGlowing());
    // Nothing is compared here; the call just has to return for an id that is in no cell.
    bar->updateHp(12345, 1, 1);  // no cell: ignored
}

// Saves a picture and then probes single pixels, so that a bar drawn with the wrong length or
// colour fails even where the numbers behind it are right.
TEST_F(qorBattlePanelsTest, PictureOfPanelAndPortraitBar) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setID(8);
    role->setJob(1);
    engine::Layer* back = engine::Layer::create();
    stage()->addChild(back);
    qorBattleGuaiLayer* panel = qorBattleGuaiLayer::create();
    panel->initWithBattleUnit(unit("Ogre", 90, 120, 30, 100));
    back->addChild(panel);
    panel->setPosition(300, 420);
    xpBattleSkillBar* bar = xpBattleSkillBar::create();
    bar->initMerIds({8});
    bar->setPosition(200, 60);
    back->addChild(bar);
    bar->updateHp(8, 60, 100);
    bar->updateMp(8, 100, 100);
    snapshot("battle_panel_and_portrait_bar");
    // The HP bar's filling reaches three quarters of the trough, the MP bar's
    // under a third: red at 70 % along the HP row, none at 70 % of the MP row.
    const engine::Point hp = panel->getChildByTag(qorBattleGuaiLayer::kTagHpBar)->convertToWorldSpace(
        engine::Point(0, 0));
    // The bar is 100 points wide around its origin, so it starts at x - 50 and this probe lies 70
    // points in. HP is 90 of 120, filled up to 75, so the probe meets the filling near its end.
    const engine::Color4 red = pixel(static_cast<int>(hp.x - 50 + 0.7f * 100), static_cast<int>(hp.y));
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.b, 100);
    const engine::Point mp = panel->getChildByTag(qorBattleGuaiLayer::kTagMpBar)->convertToWorldSpace(
        engine::Point(0, 0));
    // MP is 30 of 100: the probe at 15 points lies in the filling, the one at 70 well past it.
    const engine::Color4 left = pixel(static_cast<int>(mp.x - 50 + 0.15f * 100), static_cast<int>(mp.y));
    const engine::Color4 right = pixel(static_cast<int>(mp.x - 50 + 0.7f * 100), static_cast<int>(mp.y));
    EXPECT_GT(left.b, 150);
    EXPECT_LT(right.b, 100);
}

TEST_F(qorBattlePanelsTest, PictureOfNumbersAndFigures) {
    // Has to be in place before the figures load their textures. It is held by the shared texture
    // store, which is why the test ends by setting the loader to null.
    qorCryptFileData::installTextureLoader();
    engine::Layer* back = engine::Layer::create();
    stage()->addChild(back);
    const int kinds[][2] = {{-120, 0}, {35, 1}, {-64, 2}, {9, 3}};
    for (int i = 0; i < 4; ++i) {
        qorBattleNum* number = qorBattleNum::create(kinds[i][0], kinds[i][1]);
        number->setPosition(140 + 100 * i, 560);
        back->addChild(number);
    }
    // A player character in battle (role figure, shadow, HP bar, level
    // plate) and the same job walking on the map.
    for (int i = 0; i < 2; ++i) {
        TOVRA::qorNetPlayer* player = TOVRA::qorNetPlayer::create();
        player->m_strName = i == 0 ? "Aria" : "Bren";
        player->m_cKindFlags = 16;
        player->m_nLevel = 12 + i;
        player->setIsInBattle(i == 0);
        // State, job, flags and level are given before sceneNetPlayerShow() puts the figure
        // together; the parts checked below exist after that call.
        player->setJob(i == 0 ? 0 : 8);
        player->sceneNetPlayerShow();
        player->setPosition(300 + 300 * i, 200);
        back->addChild(player);
        if (i == 0) {
            ASSERT_NE(player->getHpBar(), nullptr);
            player->getHpBar()->setPercent(40);
        }
        ASSERT_NE(player->getBodyPlayer(), nullptr);
    }
    frames(2);
    snapshot("battle_numbers_and_figures");
    // The damage number's yellow glyphs are drawn where it rises (pixels
    // are read in scene points, y up).
    bool lit = false;
    // The first number starts at (140, 560) and rises 58 points to 618, so the area covers its
    // whole path and 50 points to either side. One yellow pixel is enough, and both loops stop at
    // it.
    for (int y = 540; y < 620 && !lit; ++y) {
        for (int x = 90; x < 190 && !lit; ++x) lit = pixel(x, y).r > 200 && pixel(x, y).g > 180 && pixel(x, y).b < 100;
    }
    EXPECT_TRUE(lit);
    engine::Textures::getInstance().setImageLoader(nullptr);
}

}  // namespace
