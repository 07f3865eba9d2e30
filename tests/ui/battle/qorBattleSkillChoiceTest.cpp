// Which skill an attack plays: the attacker's job or monster entry first, then
// the fixed jobs in order, then the skill name alone; and the rage flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "ui/battle/BattleFixture.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleSkill.h"
#include "ui/battle/qorBattleSkillPool.h"

namespace {

using battletest::BattleFixture;
using TOVRA::qorBattleCartoon;
using TOVRA::qorBattleUnit;

// Plays a recorded fight's units against a small skill table in a temporary folder instead of the
// shipped one. The test calls build before loadPool, because loadPool needs a UI to hand its pool
// to.
class qorBattleSkillChoiceTest : public BattleFixture {
  protected:
    void write(const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(m_tRoot.path()) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Each skill file is told apart by its seconds per frame.
    void loadPool() {
        // "旋风" stands under three entries, so its frame time tells which entry answered: 0.1 comes
        // from "战士", 0.4 from "游侠" or "巨龙". "巨龙" is missing from the job names, which makes it a
        // monster entry.
        write("battle/aniEffect.json", u8R"({
            "设置": {"职业名称": ["战士", "牧师", "法师", "游侠", "战士转职1"], "动画类型": [], "攻击方式": []},
            "角色列表": {
                "战士": {"旋风": "w.json"},
                "牧师": {"圣光": "p.json"},
                "法师": {"火球": "m.json"},
                "游侠": {"旋风": "y.json"},
                "战士转职1": {"秘术": "s.json"},
                "巨龙": {"旋风": "y.json", "龙息": "m.json"},
                "普通技能": {"火球": "m.json"}}})");
        const std::pair<const char*, const char*> files[] = {
            {"w.json", "0.1"}, {"p.json", "0.2"}, {"m.json", "0.3"}, {"y.json", "0.4"}, {"s.json", "0.5"}};
        for (const auto& f : files) write(std::string("battle/skilljson/") + f.first, std::string("{\"delayPerUnit\": ") + f.second + "}");
        // The resource root points at the temporary folder just while the pool is constructed. The
        // lookups run after it is restored, so the pool has to have read its files by then.
        const std::string oldRoot = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(m_tRoot.path());
        m_pPool = std::make_unique<qorBattleSkillPool>();
        engine::Files::getInstance().setResourceRoot(oldRoot);
        ui()->setSkillPool(m_pPool.get());
    }
    void TearDown() override {
        // The UI gets the shared pool back before m_pPool is destroyed; in the reverse order it
        // would keep a dangling pointer through the base teardown. The null check covers a test
        // that stopped before a UI existed.
        if (m_pUi != nullptr) m_pUi->setSkillPool(qorBattleSkillPool::sharedSkillPool());
        BattleFixture::TearDown();
        m_pPool.reset();
    }

    enginetest::TempFolder m_tRoot;
    std::unique_ptr<qorBattleSkillPool> m_pPool;
};

TEST_F(qorBattleSkillChoiceTest, SearchOrderAndRageFlag) {
    battlerec::StartRecord record;
    record.battleId = 5;
    record.players = {player(1001, 8, 0, 2)};
    record.enemyPets = {pet(3001, -1, 4)};
    ASSERT_TRUE(build(record));
    qorBattleUnit* role = at(ui()->getFriendArr(), 0);
    qorBattleUnit* monster = at(ui()->getEnemyMonsterArr(), 0);
    ASSERT_TRUE(role->getIsRole());
    ASSERT_FALSE(monster->getIsRole());
    // The monster's own entry is found by name, so the name has to equal the table's key exactly.
    monster->m_strName = String(u8"巨龙");
    loadPool();

    struct Case {
        const char* what;
        qorBattleUnit* attacker;
        int skillJob;
        const char* skill;
        float perFrame;  // 0: no skill
        bool rage;
    };
    // "火球" and "龙息" both load m.json, yet their rage flags differ, so the flag can't come from the
    // skill file. With the same attacker, changing the skill job from 8 to 12 turns "旋风" from 0.1
    // into 0.4.
    const Case cases[] = {
        {"the skill's own job", role, 8, u8"火球", 0.3f, false},
        {"a fixed job next, in order", role, 8, u8"旋风", 0.1f, true},
        {"the skill job, not the role's", role, 12, u8"旋风", 0.4f, true},
        {"the second fixed job", role, 8, u8"圣光", 0.2f, true},
        {"by name at last", role, 8, u8"秘术", 0.5f, true},
        {"a monster's own entry", monster, 0, u8"旋风", 0.4f, true},
        {"a monster's file by its entry", monster, 0, u8"龙息", 0.3f, true},
        {"a monster falls back to the jobs", monster, 0, u8"圣光", 0.2f, true},
        {"unknown skill", role, 8, u8"无此技能", 0.0f, false},
        {"no skill name", role, 8, "", 0.0f, false},
        {"no attacker: the fixed jobs", nullptr, 0, u8"圣光", 0.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qorBattleCartoon* cartoon = qorBattleCartoon::create(ui());
        cartoon->m_pActor = c.attacker;
        cartoon->setSkillJob(static_cast<signed char>(c.skillJob));
        cartoon->setSkillName(c.skill);
        qorBattleSkill* skill = ui()->getBattleSkill(cartoon);
        // The exact comparison is sound because 0.0f is a literal marker in the table, not a
        // computed value.
        if (c.perFrame == 0.0f) {
            EXPECT_EQ(skill, nullptr);
            continue;
        }
        ASSERT_NE(skill, nullptr);
        EXPECT_FLOAT_EQ(skill->getAniDelayPerUnit(), c.perFrame);
        EXPECT_EQ(skill->getIsAngrySkill(), c.rage);
    }
    // A missing cartoon is answered with null as well.
    EXPECT_EQ(ui()->getBattleSkill(nullptr), nullptr);
}

}  // namespace
