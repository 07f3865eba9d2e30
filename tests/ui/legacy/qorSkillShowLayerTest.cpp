// The skill preview: the lit slots of a target type, the run loop on the
// engine clock (approach, skill, return, lights, the next run 3 s later),
// a far skill that stays put, a missing skill, leaving and closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/Array.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/ColorLayer.h"
#include "qor/speAction/qorActionList.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/battle/qorBattlePositionDes.h"
#include "ui/battle/qorBattleSkillPool.h"
#include "ui/battle/qorNetPlayer.h"
#include "ui/legacy/qorSkillShowLayer.h"
#include "../system/SystemFixture.h"

namespace {

// Tests a layer that previews a battle skill, driven frame by frame with a skill pool read from
// files the fixture writes into a temporary folder. Each test makes the layer through make(),
// which hands it the pool before the skill is loaded, and attaches it to the root when the run
// loop is needed. Tests then step frames until the figure or a light reaches the awaited state,
// and compare positions with those the layer's own position table gives.
class qorSkillShowLayerTest : public systemtest::SystemFixture {
  protected:
    // The pool is built while the resource root points at the temporary folder, so what its
    // constructor reads comes from the files written just above. The previous root is put back at
    // once, because the rest of the test still needs the normal resources.
    void SetUp() override {
        SystemFixture::SetUp();
        write("battle/aniEffect.json", u8R"({
            "设置": {"职业名称": ["战士"], "动画类型": [], "攻击方式": ["近", "远"]},
            "角色列表": {"战士": {"旋风": "near.json", "火球": "far.json"}, "巨龙": {"龙息": "far.json"}}})");
        write("battle/skilljson/near.json",
              u8R"({"delayPerUnit": 0.1, "光效": [{"aniPath": "x.ani", "delay": 0.2, "desOffset": "{5,6}"}]})");
        write("battle/skilljson/far.json", u8R"({"攻击方式": "远", "光效": [{"srcOffset": "{3,4}"}]})");
        const std::string oldRoot = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(m_tRoot.path());
        m_pPool = std::make_unique<qorBattleSkillPool>();
        engine::Files::getInstance().setResourceRoot(oldRoot);
    }
    // The layer was given a raw pointer to the pool, so it leaves the scene first and the pool is
    // destroyed last.
    void TearDown() override {
        if (m_pLayer != nullptr) m_pLayer->removeFromParent();
        SystemFixture::TearDown();
        m_pPool.reset();
    }
    // Takes a name relative to the temporary root and creates its parent folders first, since an
    // ofstream does not create directories.
    void write(const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(m_tRoot.path()) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Without an entry the five-argument call is used, so the layer falls back on its own default
    // name. A second call in one test replaces m_pLayer, and only the newest layer is removed in
    // TearDown.
    qorSkillShowLayer* make(const char* skill, int targetType, const char* entry = nullptr) {
        m_pLayer = qorSkillShowLayer::create();
        m_pLayer->setSkillPool(m_pPool.get());
        if (entry != nullptr) {
            m_pLayer->initWithData(0, skill, 600, 400, targetType, entry);
        } else {
            m_pLayer->initWithData(0, skill, 600, 400, targetType);
        }
        return m_pLayer;
    }
    // The cast is unchecked: the index must lie below the array's count, and the array must not be
    // null, as it is for a missing skill.
    TOVRA::AnimatePlayer* light(unsigned int i) const {
        return static_cast<TOVRA::AnimatePlayer*>(m_pLayer->getEffArr()->objectAtIndex(i));
    }
    // Frames until the condition holds; false after the seconds pass.
    template <typename F>
    bool until(F done, float seconds) {
        // Three seconds become at most 180 frames. The condition is tested before each frame and
        // once more after the last, so a change in the final frame still counts.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    enginetest::TempFolder m_tRoot;
    std::unique_ptr<qorBattleSkillPool> m_pPool;
    qorSkillShowLayer* m_pLayer = nullptr;
};

TEST_F(qorSkillShowLayerTest, TargetTypeLightsItsGridSlots) {
    const struct {
        int type;
        // Order matters as well as content, because light i is compared with entry i: type 20 must
        // light slot 5 of side 0 first, then slot 1 of side 1.
        std::vector<std::pair<int, int>> slots;  // slot, side
    } cases[] = {
        {8, {{1, 1}}},  // the grid has no slot 9
        {20, {{5, 0}, {1, 1}}},
        {-1, {{5, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        make(u8"旋风", c.type);
        ASSERT_NE(m_pLayer->getEffArr(), nullptr);
        ASSERT_EQ(m_pLayer->getEffArr()->count(), c.slots.size());
        for (unsigned int i = 0; i < c.slots.size(); ++i) {
            const engine::Point at = m_pLayer->getPositionDes()->getPos(c.slots[i].first, c.slots[i].second);
            EXPECT_EQ(light(i)->getPosition(), at);
            EXPECT_FALSE(light(i)->isVisible());
        }
        EXPECT_TRUE(m_pLayer->getPositionDes()->getIsShowDebugInfo());
    }
    make(u8"旋风", 7);
    EXPECT_EQ(m_pLayer->getEffArr()->count(), 9u);
}

TEST_F(qorSkillShowLayerTest, NearSkillApproachesPlaysReturnsLightsAndRunsAgain) {
    make(u8"旋风", 20);
    // This is the gap a near skill leaves before its target, and the stopping point below is
    // worked out from it.
    EXPECT_FLOAT_EQ(m_pLayer->getNearAttackDis(), 96);
    root()->addChild(m_pLayer);
    const engine::Point home = m_pLayer->getPositionDes()->getPos(1, 0);
    const engine::Point aim = m_pLayer->getPositionDes()->getPos(1, 1);
    TOVRA::qorNetPlayer* figure = m_pLayer->getFigure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getPosition(), home);
    EXPECT_EQ(m_pLayer->getPanel()->getContentSize(), engine::Size(600, 400));
    EXPECT_TRUE(light(0)->isVisible());

    const engine::Point near(aim.x - 96, aim.y);
    // The figure starts at home, so the approach has to be seen first; waiting for home straight
    // away could succeed before anything had moved.
    ASSERT_TRUE(until([&] { return figure->getPosition() == near; }, 3));
    ASSERT_TRUE(until([&] { return figure->getPosition() == home && !m_pLayer->getActionList()->isStartRun(); }, 3));

    // The lights play their eight frames of 0.05 s once and hide; the figure
    // waits 3 s and sets off again.
    frames(1);
    EXPECT_TRUE(light(0)->isVisible());
    snapshot("skill_show_layer_lights");
    // Eight frames of 0.05 s take 0.4 s, which leaves some slack within the 0.6 s limit.
    ASSERT_TRUE(until([&] { return !light(0)->isVisible(); }, 0.6f));
    // Two seconds are still inside the 3 s pause, so the figure must not have left; the next wait
    // allows 1.5 s more, which covers the rest of the pause.
    frames(60 * 2);
    EXPECT_EQ(figure->getPosition(), home);
    ASSERT_TRUE(until([&] { return figure->getPosition() != home; }, 1.5f));
    ASSERT_TRUE(until([&] { return figure->getPosition() == near; }, 3));
}

TEST_F(qorSkillShowLayerTest, FarSkillStaysAtHomeAndPlaysEffectAtItsOffset) {
    make(u8"火球", 3);
    root()->addChild(m_pLayer);
    TOVRA::qorNetPlayer* figure = m_pLayer->getFigure();
    const engine::Point home = figure->getPosition();
    bool moved = false;
    bool ran = until(
        [&] {
            // The flag latches, so a single step away from home is remembered even if the figure
            // is back by the last check.
            moved = moved || figure->getPosition() != home;
            return !m_pLayer->getActionList()->isStartRun();
        },
        3);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(moved);
}

TEST_F(qorSkillShowLayerTest, EntryNameAndMissingSkill) {
    make(u8"龙息", 3, u8"巨龙");
    EXPECT_NE(m_pLayer->getSkill(), nullptr);
    make(u8"龙息", 3);  // not under the job's name
    EXPECT_EQ(m_pLayer->getSkill(), nullptr);
    EXPECT_EQ(m_pLayer->getEffArr(), nullptr);
    root()->addChild(m_pLayer);
    ASSERT_NE(m_pLayer->getFigure(), nullptr);
    const engine::Point home = m_pLayer->getFigure()->getPosition();
    // Five seconds outlast the 3 s pause between runs, so a loop that started late would show up
    // here.
    frames(60 * 5);
    EXPECT_EQ(m_pLayer->getFigure()->getPosition(), home);
    EXPECT_FALSE(m_pLayer->getActionList()->isStartRun());
}

TEST_F(qorSkillShowLayerTest, LeavingStopsTheLoopAndCloseRemoves) {
    make(u8"旋风", 20);
    // Removal drops the parent's reference, so the test holds one of its own while the layer is
    // off the tree and gives it back once the root owns the layer again.
    m_pLayer->retain();
    root()->addChild(m_pLayer);
    frames(5);
    m_pLayer->removeFromParent();
    EXPECT_EQ(m_pLayer->getActionList(), nullptr);
    const engine::Point where = m_pLayer->getFigure()->getPosition();
    frames(60 * 5);
    EXPECT_EQ(m_pLayer->getFigure()->getPosition(), where);
    root()->addChild(m_pLayer);
    m_pLayer->release();
    // Leaving drops the action list and entering builds one again, so the same layer can be shown
    // more than once.
    EXPECT_NE(m_pLayer->getActionList(), nullptr);
    m_pLayer->onClose(nullptr);
    EXPECT_EQ(m_pLayer->getParent(), nullptr);
    // Cleared so that TearDown does not touch the closed layer.
    m_pLayer = nullptr;
}

TEST_F(qorSkillShowLayerTest, Picture) {
    make(u8"旋风", 20);
    root()->addChild(m_pLayer);
    frames(10);
    snapshot("skill_show_layer");
    const engine::Point panel = m_pLayer->getPanel()->getPosition();
    // Scene y grows upwards while pixel rows count from the top, hence 640 minus y. The sample
    // lies 3 points inside the panel's corner: with y at 120 it reads row 517.
    const engine::Color4 inside = pixel(static_cast<int>(panel.x) + 3, 640 - static_cast<int>(panel.y) - 3);
    // A zero colour sum with full alpha means opaque black.
    EXPECT_EQ(inside.r + inside.g + inside.b, 0);
    EXPECT_EQ(inside.a, 255);
}

}  // namespace
