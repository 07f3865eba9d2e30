// Battle units: attributes and status, the buff icons' stacking, the buff
// effect nodes and the slot animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "ui/battle/BattleBuffer.h"
#include "ui/battle/BattleFixture.h"
#include "qor/speAction/qorSortNode.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/speAction/qorSortNodeMgr.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/battle/qorBattleUnit.h"

namespace {

using TOVRA::BattleBuffer;
using TOVRA::qorBattleUnit;
using TOVRA::qorMonster;

// Icons that are asked for and never arrive here (the shared download
// manager keeps the requests: ids no other test serves).
const int kIconA = 90701;
const int kIconB = 90702;

class qorBattleUnitTest : public battletest::BattleFixture {
  protected:
    qorMonster* monster() {
        qorMonster* unit = qorMonster::create();
        unit->retain();
        m_vKept.push_back(unit);
        return unit;
    }
    void TearDown() override {
        for (qorMonster* unit : m_vKept) {
            unit->destroy();
            unit->release();
        }
        m_vKept.clear();
        qorSortNodeMgr::sharedSortNodeMgr()->destroy();
        BattleFixture::TearDown();
    }
    // An icon of the unit whose picture has arrived (a fixture picture).
    static void arrive(BattleBuffer* icon, const std::string& picture) {
        icon->downloadFinish((std::string(TEST_FIXTURES_DIR) + "/" + picture).c_str(), "", 0);
    }
    // Where the depth sorting will put the icon next.
    static engine::Point sortedAt(engine::Node* icon) {
        for (engine::Object* object : *qorSortNodeMgr::sharedSortNodeMgr()->getSortNodeArr()) {
            auto* record = static_cast<qorSortNode*>(object);
            if (record->getMyselfNode() == icon && !record->getIsUnuse()) return record->getMySelPt();
        }
        return engine::Point(-999, -999);
    }
    std::vector<qorMonster*> m_vKept;
};

TEST_F(qorBattleUnitTest, ChangeAttrKeepsHpAndMpInRange) {
    struct Case {
        int key, value, maxKey, maximum, delta, expected;
    };
    const Case kCases[] = {
        {32, 120, 30, 200, -500, 0}, {32, 90, 30, 100, 50, 100}, {48, 5, 30, 0, 3, 8},
        {32, 10, 30, -5, 20, 0},     {33, 10, 31, 20, 30, 20},   {33, 10, 31, 20, -4, 6},
        {77, 1, 30, 0, -9, -8},
        // A server's delta of any size: summed in 64 bits, kept within the range.
        {32, 90, 30, 100, INT_MAX, 100},
        {32, 10, 30, 100, INT_MIN, 0},
        {33, 5, 31, INT_MAX, INT_MAX, INT_MAX},
        {48, INT_MAX - 3, 30, 0, INT_MAX, INT_MAX},
        {48, INT_MIN + 3, 30, 0, INT_MIN, INT_MIN},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value << " " << c.delta);
        qorMonster* unit = monster();
        unit->setAttribute(c.key, c.value);
        unit->setAttribute(c.maxKey, c.maximum);
        unit->changeAttr(c.key, c.delta);
        EXPECT_EQ(unit->getAttribute(c.key), c.expected);
    }
    // The level raised by the largest delta twice stays at the top.
    qorMonster* unit = monster();
    unit->changeAttr(48, INT_MAX);
    unit->changeAttr(48, INT_MAX);
    EXPECT_EQ(unit->getAttribute(48), INT_MAX);
    EXPECT_EQ(monster()->getAttribute(32), 0);  // a missing key reads 0
}

TEST_F(qorBattleUnitTest, StatusBits) {
    struct Case {
        int bits;
        bool dead, acts;
    };
    const Case kCases[] = {{0, false, true},      {0x1, true, false},     {0x2, false, true},
                           {0x800, false, false}, {0x1000, false, false}, {0x8000, false, false},
                           {0x10000, false, false}, {0x800000, false, false}, {0x400, false, true}};
    qorMonster* unit = monster();
    for (const Case& c : kCases) {
        unit->setStatus(c.bits);
        EXPECT_EQ(unit->isDie(), c.dead) << c.bits;
        EXPECT_EQ(unit->canAction(), c.acts) << c.bits;
    }
    EXPECT_EQ(unit->getClassType(), TOVRA::BaseUnit::kBattleMonster);
    EXPECT_TRUE(unit->m_bActive);
}

TEST_F(qorBattleUnitTest, ReorderSkipsHiddenIconsAndClampsX) {
    qorMonster* bare = monster();
    bare->addBuffer(true, false, 1, "a", kIconA);   // waits for its picture: hidden
    bare->addBuffer(true, false, 2, "b", -1);  // no picture at all
    bare->addBuffer(true, false, 3, "c", kIconB);
    auto icon = [](qorBattleUnit* unit, int i) {
        return static_cast<BattleBuffer*>(unit->getBufferArr()->objectAtIndex(static_cast<unsigned int>(i)));
    };
    EXPECT_FALSE(icon(bare, 0)->isVisible());
    arrive(icon(bare, 2), "ui/solid_green_40x40.png");
    arrive(icon(bare, 0), "ui/bar_end_12x30.png");
    // Without a figure the stack starts at x 0; the icon without a picture
    // is visible but has no size.
    EXPECT_EQ(sortedAt(icon(bare, 0)), engine::Point(0, 0));
    EXPECT_EQ(sortedAt(icon(bare, 1)), engine::Point(0, 30));
    EXPECT_EQ(sortedAt(icon(bare, 2)), engine::Point(0, 30));
    EXPECT_EQ(bare->findBuffer(3), icon(bare, 2));
    EXPECT_EQ(bare->findBuffer(9), nullptr);

    // With a figure far to the right or left the start is clamped to 64.
    for (int dir = 0; dir < 2; ++dir) {
        SCOPED_TRACE(dir);
        qorMonster* unit = monster();
        unit->setIwcoFullPath("animate/sword/sword.ani");
        unit->BaseUnit::createAnimatePlayer();
        ASSERT_NE(unit->getBodyPlayer(), nullptr);
        unit->getBodyPlayer()->setScale(5);
        unit->setDir(static_cast<signed char>(dir));
        const engine::Rect outline = unit->getOutRect();
        unit->addBuffer(true, false, 1, "", kIconA);
        unit->addBuffer(true, false, 2, "", kIconA);
        unit->addBuffer(true, false, 3, "", kIconA);
        arrive(icon(unit, 0), "ui/stretch_down_20x40.png");  // 40 high
        arrive(icon(unit, 2), "ui/solid_green_40x40.png");   // 40 high; icon 1 stays hidden
        const float expectedX = dir == 0 ? std::max(-64.0f, std::min(64.0f, outline.getMinX()))
                                         : std::max(-64.0f, std::min(64.0f, outline.getMaxX()));
        EXPECT_FLOAT_EQ(std::fabs(expectedX), 64) << "the figure's edge " << outline.getMinX() << " "
                                                  << outline.getMaxX();
        EXPECT_EQ(icon(unit, 0)->getAnchorPoint(), dir == 0 ? engine::Point(1, 0) : engine::Point(0, 0));
        EXPECT_EQ(sortedAt(icon(unit, 0)), engine::Point(expectedX, 0));
        EXPECT_EQ(sortedAt(icon(unit, 2)), engine::Point(expectedX, 40));  // the hidden one takes no room
        unit->removeBuffer(2);  // the hidden one goes; the others restack
        EXPECT_EQ(unit->getBufferArr()->count(), 2u);
        unit->removeBuffer(99);  // nothing to remove: only restacks
        EXPECT_EQ(unit->getBufferArr()->count(), 2u);
    }
}

TEST_F(qorBattleUnitTest, BuffEffectNodes) {
    enginetest::TempFolder folder;
    std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/ccb/klib_two_timelines.ccbi", std::ios::binary);
    const std::string graph((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ifstream dotIn(std::string(TEST_FIXTURES_DIR) + "/ccb/klib_dot_20x20.png", std::ios::binary);
    const std::string dot((std::istreambuf_iterator<char>(dotIn)), std::istreambuf_iterator<char>());
    for (const char* name : {"dbuff_jingu01.ccbi", "dbuff_jingu02.ccbi", "buff_linghuo.ccbi"}) {
        folder.write(std::string("ccb/") + name, graph);
    }
    folder.write("ccb/klib_dot_20x20.png", dot);
    engine::Files::getInstance().addSearchPath(folder.path());

    qorMonster* unit = monster();
    unit->setIwcoFullPath("animate/sword/sword.ani");
    unit->BaseUnit::createAnimatePlayer();
    const engine::Rect outline = unit->getOutRect();
    const size_t children = unit->getChildren().size();
    unit->addBuffEffects(50017);
    ASSERT_EQ(unit->getBuffEffArr()->count(), 2u);
    auto node = [&](int i) {
        return static_cast<engine::Node*>(unit->getBuffEffArr()->objectAtIndex(static_cast<unsigned int>(i)));
    };
    EXPECT_EQ(node(0)->getTag(), 50017);
    EXPECT_FLOAT_EQ(node(0)->getPosition().y, outline.getMidY());
    EXPECT_EQ(node(0)->getZOrder(), 0);
    EXPECT_FLOAT_EQ(node(1)->getPosition().y, 0);
    EXPECT_EQ(node(1)->getZOrder(), -1);
    unit->addBuffEffects(40104);
    EXPECT_FLOAT_EQ(node(2)->getPosition().y, outline.getMidY() + 10);
    EXPECT_EQ(node(2)->getZOrder(), -1);
    unit->addBuffEffects(12345);      // not in the table
    unit->addBuffEffects(40010);      // the shipped effect
    EXPECT_EQ(unit->getBuffEffArr()->count(), 4u);
    EXPECT_EQ(unit->getChildren().size(), children + 4);
    unit->removeBuffEff(50017);
    EXPECT_EQ(unit->getBuffEffArr()->count(), 2u);
    EXPECT_EQ(unit->getChildren().size(), children + 2);
    unit->removeAllBufferAndEffect();
    EXPECT_EQ(unit->getBuffEffArr()->count(), 0u);
    EXPECT_NE(unit->getBodyPlayer(), nullptr);  // the figure stays
    engine::Files::getInstance().removeAllSearchPaths();
}

TEST_F(qorBattleUnitTest, SlotAnimationsAndHpBar) {
    qorMonster* unit = monster();
    unit->setBattlePos(0);
    EXPECT_EQ(unit->getBattlePos(), 0);
    unit->setIsInBattle(true);
    unit->addBar();
    ASSERT_NE(unit->getHpBar(), nullptr);
    EXPECT_FLOAT_EQ(unit->getHpBar()->getPosition().y, -16);  // no figure
    EXPECT_FLOAT_EQ(unit->getHpBar()->getPercent(), 100);
}

TEST_F(qorBattleUnitTest, SlotAnimationsThatWereNeverShownGoWithTheirUnit) {
    qorMonster* unit = qorMonster::create();
    unit->setBattlePos(5);
    TOVRA::AnimatePlayer* ring = unit->getCycleAniMatePlayer();
    TOVRA::AnimatePlayer* mark = unit->getCycleEffectAniMatePlayer();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(mark, nullptr);
    ring->retain();
    mark->retain();
    unit->setBattlePos(2);  // the first two are let go of
    engine::PoolManager::drainMainPool();
    // Nothing but the test holds them: their waiting plays hold them no more.
    EXPECT_EQ(ring->retainCount(), 1u);
    EXPECT_EQ(mark->retainCount(), 1u);
    ring->release();
    mark->release();
}

}  // namespace
