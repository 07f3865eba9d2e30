// The skill-effect and sound pools over tables of their own: which files load,
// which entry wins, and the definitions built from a skill file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "ui/battle/qorBattleMp3Pool.h"
#include "ui/battle/qorBattleSkill.h"
#include "ui/battle/qorBattleSkillPool.h"

namespace {

// Makes a temporary folder the resource root for the whole test, so that each test writes its own
// tables first and then constructs a pool over them. A pool built before the files are written
// would not see them.
class qorBattlePoolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_strOldRoot = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(m_tRoot.path());
    }
    void TearDown() override {
        // Autoreleased objects are let go here, while the test's root is still set, so that none
        // of them lives on into the next test.
        engine::PoolManager::drainMainPool();
        engine::Files::getInstance().setResourceRoot(m_strOldRoot);
    }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(m_tRoot.path()) / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a pool opens it. Binary mode keeps the bytes as given on each platform.
        std::ofstream(path, std::ios::binary) << text;
    }
    // A table with two jobs and a monster; "猎人" has no role-list entry.
    void writeTable() {
        // "旋风斩" has a different file under each of two jobs, while whirl.json is shared by "战士",
        // "法师" and "普通技能". missing.json is named here but not written, which gives the
        // unreadable-file cases.
        write("battle/aniEffect.json", u8R"({
            "设置": {"职业名称": ["战士", "猎人", "法师"], "动画类型": ["挥砍", "施法"],
                     "攻击方式": ["近攻", "远攻"], "默认近攻距离": 120},
            "角色列表": {
                "战士": {"旋风斩": "whirl.json", "裂地": "split.json", "坏技能": "missing.json"},
                "法师": {"旋风斩": "other.json", "火球": "whirl.json", "冰箭": "plain.json"},
                "巨龙": {"龙息": "breath.json"},
                "普通技能": {"火球": "whirl.json"}}})");
        // The three effects cover the offset choices: both offsets, the target one alone, and
        // neither. The last two also leave out the timing and scale keys to bring out the
        // defaults.
        write("battle/skilljson/whirl.json", u8R"({"delayPerUnit": 0.1, "动画类型": "施法",
            "攻击方式": "远攻", "单一光效": 2, "光效": [
              {"delayPerUnit": 0.05, "scale": 1.5, "delay": 0.25, "aniPath": "eff/a.anim", "aniName": "hit",
               "srcOffset": "{3,4}", "desOffset": "{9,9}"},
              {"aniPath": "eff/b.anim", "aniName": "boom", "desOffset": "{-5,6}"},
              {"aniPath": "eff/c.anim"}]})");
        // Neither value is in the settings lists, which must give type -1 and a near attack rather
        // than a failed lookup.
        write("battle/skilljson/split.json", u8R"({"动画类型": "未知", "攻击方式": "未知"})");
        write("battle/skilljson/other.json", u8R"({"动画类型": "挥砍", "攻击方式": "近攻"})");
        write("battle/skilljson/plain.json", u8R"({"攻击方式": "远攻"})");
        // This file does exist, so a null answer for "龙息" below comes from the lookup rules and
        // not from a missing file.
        write("battle/skilljson/breath.json", u8R"({"动画类型": "施法"})");
    }

    enginetest::TempFolder m_tRoot;
    std::string m_strOldRoot;
};

TEST_F(qorBattlePoolsTest, SkillFileBuildsItsDefinitionAndEffects) {
    writeTable();
    qorBattleSkillPool pool;
    // 120 is the table's own distance; without usable settings the pool answers 96, as the
    // broken-table test shows.
    EXPECT_FLOAT_EQ(pool.getNearAttackDis(), 120.0f);
    qorBattleSkill* skill = pool.getImageSet(u8"战士", u8"旋风斩");
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->getAniDelayPerUnit(), 0.1f);
    // The type is an index into the settings list: "施法" is second in ["挥砍", "施法"], hence 1.
    EXPECT_EQ(skill->getAniType(), 1);
    EXPECT_TRUE(skill->getIsFarAttack());
    // The value is passed on as a number, 2, and not reduced to true or false.
    EXPECT_EQ(skill->getIsSingleEff(), 2);
    // The lookup leaves the name unset even though it was asked by name; code that needs it has to
    // fill it in.
    EXPECT_TRUE(skill->getSkillName().empty());
    ASSERT_NE(skill->getEffArr(), nullptr);
    ASSERT_EQ(skill->getEffArr()->count(), 3u);

    struct Expected {
        bool atTargets;
        float x, y, perFrame, scale, delay;
        const char* path;
        const char* name;
    };
    // The first effect ignores its target offset {9,9} because a source offset is present.
    // Left-out keys fall back to 0.075 s per frame, scale 1 and no delay; a left-out name becomes
    // an empty string object, not null.
    const Expected expected[] = {
        {false, 3, 4, 0.05f, 1.5f, 0.25f, "eff/a.anim", "hit"},  // both offsets: the source one
        {true, -5, 6, 0.075f, 1.0f, 0.0f, "eff/b.anim", "boom"},
        {false, 0, 0, 0.075f, 1.0f, 0.0f, "eff/c.anim", ""},
    };
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* effect = static_cast<qorBattleEffect*>(skill->getEffArr()->objectAtIndex(i));
        EXPECT_EQ(effect->getIsRelateEnemy(), expected[i].atTargets);
        EXPECT_FLOAT_EQ(effect->getOffset().x, expected[i].x);
        EXPECT_FLOAT_EQ(effect->getOffset().y, expected[i].y);
        EXPECT_FLOAT_EQ(effect->getAniDelayPerUnit(), expected[i].perFrame);
        EXPECT_FLOAT_EQ(effect->getScale(), expected[i].scale);
        EXPECT_FLOAT_EQ(effect->getDelay(), expected[i].delay);
        // The path object is asserted first because the next line dereferences it.
        ASSERT_NE(effect->getAniPath(), nullptr);
        EXPECT_EQ(effect->getAniPath()->getString(), expected[i].path);
        EXPECT_EQ(effect->getAniName()->getString(), expected[i].name);
    }
    EXPECT_NE(pool.getImageSet(u8"战士", u8"旋风斩"), skill) << "every lookup builds a new definition";
}

TEST_F(qorBattlePoolsTest, LookupsFollowTheJobEntriesAndTheFirstFileForAName) {
    writeTable();
    qorBattleSkillPool pool;
    struct Case {
        const char* what;
        qorBattleSkill* skill;
        bool found;
        int aniType;
        bool far;
        unsigned int effects;
    };
    // All lookups run while this array is being filled, so the results have to stay alive together
    // until the loop has read them. "旋风斩" by name must give type 1, far, with 3 effects, from
    // whirl.json; the later other.json would give 0, near and none. "猎人" is a listed job without
    // an entry and gets null, with no fallback to another job's skill of that name.
    const Case cases[] = {
        {"unlisted type and way", pool.getImageSet(u8"战士", u8"裂地"), true, -1, false, 0},
        {"second job, its own file", pool.getImageSet(u8"法师", u8"旋风斩"), true, 0, false, 0},
        {"shared file loaded once", pool.getImageSet(u8"法师", u8"火球"), true, 1, true, 3},
        {"absent type and effect list", pool.getImageSet(u8"法师", u8"冰箭"), true, -1, true, 0},
        {"by name: first job's file wins", pool.getImageSetByPool_skillName(u8"旋风斩"), true, 1, true, 3},
        {"by path", pool.getImageSetByPool_skillPath("other.json"), true, 0, false, 0},
        {"monster entry: file never loaded", pool.getImageSet(u8"巨龙", u8"龙息"), false, 0, false, 0},
        {"monster skill by name", pool.getImageSetByPool_skillName(u8"龙息"), false, 0, false, 0},
        {"job without an entry", pool.getImageSet(u8"猎人", u8"旋风斩"), false, 0, false, 0},
        {"unknown skill", pool.getImageSet(u8"战士", u8"无"), false, 0, false, 0},
        {"unreadable file", pool.getImageSet(u8"战士", u8"坏技能"), false, 0, false, 0},
        {"unreadable file by name", pool.getImageSetByPool_skillName(u8"坏技能"), false, 0, false, 0},
        {"ordinary entry", pool.getImageSet(u8"普通技能", u8"火球"), true, 1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing presence first stops the test before a null result could be dereferenced on a
        // row that expects a skill.
        ASSERT_EQ(c.skill != nullptr, c.found);
        if (!c.found) continue;
        EXPECT_EQ(c.skill->getAniType(), c.aniType);
        EXPECT_EQ(c.skill->getIsFarAttack(), c.far);
        // A skill without effects still carries an array, an empty one, so its count can be read
        // without a null check.
        ASSERT_NE(c.skill->getEffArr(), nullptr);
        EXPECT_EQ(c.skill->getEffArr()->count(), c.effects);
        // Three effects identify whirl.json, the one file here that sets a frame time of its own;
        // the others take the default 0.075.
        EXPECT_FLOAT_EQ(c.skill->getAniDelayPerUnit(), c.effects == 3 ? 0.1f : 0.075f);
    }
}

TEST_F(qorBattlePoolsTest, MissingOrBrokenTableAnswersNothing) {
    // The four kinds are no file, text that does not parse, a role list without settings, and
    // valid JSON that is not an object. The third shows that the role list alone is not enough:
    // its job names have to come from the settings.
    const char* tables[] = {nullptr, "{", u8R"({"角色列表": {"战士": {"a": "whirl.json"}}})", "[1, 2]"};
    for (const char* table : tables) {
        SCOPED_TRACE(table != nullptr ? table : "no file");
        // Clearing the folder keeps one round's table from serving the next. Removing a folder
        // that is not there is no error.
        std::filesystem::remove_all(std::filesystem::path(m_tRoot.path()) / "battle");
        if (table != nullptr) write("battle/aniEffect.json", table);
        // The skill file is present in every round, so the null answers below can be put down to
        // the table.
        write("battle/skilljson/whirl.json", "{}");
        // A new pool per round is needed because the tables are read when it is constructed.
        qorBattleSkillPool pool;
        EXPECT_FLOAT_EQ(pool.getNearAttackDis(), 96.0f);
        EXPECT_EQ(pool.getImageSet(u8"战士", "a"), nullptr);
        EXPECT_EQ(pool.getImageSetByPool_skillName("a"), nullptr);
        EXPECT_EQ(pool.getImageSetByPool_skillPath("whirl.json"), nullptr);
    }
}

TEST_F(qorBattlePoolsTest, SoundEntriesFallBackToDefault) {
    // "default" stands under "nor" but not under "skill", which separates the two lookups: an
    // unknown attacker still gets hit.mp3, an unknown skill gets nothing. The default entry has no
    // delay, so 0 is expected for it.
    write("sound/skillMp3.json", u8R"({
        "nor": {"战士": {"mp3name": "slash.mp3", "delay": 0.5}, "default": {"mp3name": "hit.mp3"}},
        "skill": {"火球": {"mp3name": "fire.mp3", "delay": 1.25}, "坏": {"delay": 1}}})");
    qorBattleMp3Pool pool;
    struct Case {
        qorBattleMp3Info* info;
        const char* path;  // null: no entry
        float delay;
    };
    // The expected paths carry the folder in front: "slash.mp3" in the table comes back as
    // "sound/skillMp3/slash.mp3".
    const Case cases[] = {
        {pool.getMp3ByNor(u8"战士"), "sound/skillMp3/slash.mp3", 0.5f},
        {pool.getMp3ByNor(u8"巨龙"), "sound/skillMp3/hit.mp3", 0.0f},
        {pool.getMp3BySkill(u8"火球"), "sound/skillMp3/fire.mp3", 1.25f},
        {pool.getMp3BySkill(u8"冰箭"), nullptr, 0},  // no "default" among the skills
        {pool.getMp3BySkill(u8"坏"), nullptr, 0},    // an entry without a file plays nothing
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(i);
        if (cases[i].path == nullptr) {
            EXPECT_EQ(cases[i].info, nullptr);
            continue;
        }
        ASSERT_NE(cases[i].info, nullptr);
        EXPECT_EQ(cases[i].info->getMp3Path(), cases[i].path);
        EXPECT_FLOAT_EQ(cases[i].info->getDelayTime(), cases[i].delay);
    }
}

TEST_F(qorBattlePoolsTest, MissingOrMalformedSoundTableGivesEmptyMaps) {
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile. The last table parses but has an array and a number where maps belong.
    for (const char* table : {static_cast<const char*>(nullptr), "{", u8R"({"nor": [1], "skill": 3})"}) {
        std::filesystem::remove_all(std::filesystem::path(m_tRoot.path()) / "sound");
        if (table != nullptr) write("sound/skillMp3.json", table);
        qorBattleMp3Pool pool;
        // Asking for "default" itself checks the key that the fallback would end in, so a leftover
        // default entry would show up here.
        EXPECT_EQ(pool.getMp3ByNor("default"), nullptr);
        EXPECT_EQ(pool.getMp3BySkill("default"), nullptr);
    }
}

}  // namespace
