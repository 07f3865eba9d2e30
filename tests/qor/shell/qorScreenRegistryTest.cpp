// The screen registry: every name it will hold is registered or pending, the
// relations, the single screen and the group as registered, and the services
// registration prepares.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ShellFixture.h"
#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"
#include "engine/texture/Textures.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorLayerRelationNode.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "ui/system/qorSettingDlg.h"
#include "ui/base/qorComMenuItemDelegate.h"

using shelltest::ShellFixture;

namespace {

// The 71 names of the registry, in registration order.
const char* const kRegistryNames[] = {
    "huanxiangLayer",
    "qorBattleUI",
    "qorBattlePrewarLayer",
    "qorAppTaskLayer",
    "xpCopyEntrance",
    "xpRoleLevelPropertyShow",
    "xpGuildMaoXian",
    "xpGuildYiShiTing",
    "xpCommonCopy",
    "xpSkillLayer",
    "xpBeiBao",
    "xpYongBingZhaoMu",
    "xpYongBing",
    "xpBossInspire",
    "xpZhuangBei",
    "xpRenWu",
    "xpSystem",
    "xpActivity",
    "xpBugSubmit",
    "xpCheckIn",
    "xpMall",
    "xpFirstChargeLayer",
    "xpSevenDays",
    "SceneLoader",
    "SearchTaskBtn",
    "EventMenu",
    "ChatUI",
    "MainMenu",
    "SystemMenuUI",
    "TestHyperTextLayer",
    "TestNewScrollLayer",
    "TestLoadingLayer",
    "TestOtherLayer",
    "CQLoginLayer",
    "CQMainSceneLayer",
    "CQFPLayer",
    "CQSelectServerLayer",
    "EditBoxTest",
    "CQAccountManage",
    "CQFPLoadResource",
    "qorPlotLayer",
    "xpVipLayer",
    "xpVipChongZhi",
    "xpWorldMap",
    "xpOtherRenWu",
    "xpMail",
    "xpBeiBaoSellAll",
    "JAwardPanel",
    "KPvpArenaChallengeLayer",
    "KPvpVsPanel",
    "KDivineEntryLayer",
    "KDivinePlayLayer",
    "KDivineCardBriefLayer",
    "KPrayEntryLayer",
    "KPrayPlayLayer",
    "KPrayContributeRankLayer",
    "KPrayKnightRankLayer",
    "KTaskGoalLayer",
    "KRoutineLayer",
    "KStanceLayer",
    "KRankLayer",
    "KPvpLadderRankLayer",
    "KGuildListLayer",
    "KGuildMainLayer",
    "KRandomTask",
    "KAssistantLayer",
    "KSkillLearnLayer",
    "KWorldBossCheckLayer",
    "KServerSelectLayer",
    "KMysteryShop",
    "KMoneyTreeLayer",
};

// Turns each relation of the owner into "name/type", in the order the manager stores them, so a
// whole list can be compared with one vector. A relation of type 1 to CQMainSceneLayer reads
// "CQMainSceneLayer/1". The owner must be registered, since getLayerInfo gives null for an unknown
// name and the result is used unchecked.
std::vector<std::string> relationsOf(qorGameMgr* manager, const std::string& owner) {
    std::vector<std::string> out;
    // The array holds plain engine objects; the static cast relies on every entry being a
    // qorLayerRelationNode.
    for (engine::Object* object : *manager->getLayerInfo(owner)->getRelationNodeArr()) {
        auto* relation = static_cast<qorLayerRelationNode*>(object);
        out.push_back(relation->getRelationLayerName() + "/" + std::to_string(relation->getRelationType()));
    }
    return out;
}

class ScreenRegistryTest : public ShellFixture {};

}  // namespace

// Multisets keep repeats, so a name that is both built and pending, or listed twice in either
// table, counts 2 against the expected 1 and fails the comparison. Plain sets would hide that.
TEST(ScreenRegistryTables, EveryRegistryNameIsBuiltOrPendingExactlyOnce) {
    std::multiset<std::string> known;
    for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
        EXPECT_NE(screen.create, nullptr) << screen.name;
        known.insert(screen.name);
    }
    for (const char* name : qorScreenRegistry::pendingScreens()) known.insert(name);
    std::multiset<std::string> expected(std::begin(kRegistryNames), std::end(kRegistryNames));
    // Checks the expected table itself, so that a name dropped from both the table and the
    // registry at once still shows up.
    EXPECT_EQ(expected.size(), 71u);
    EXPECT_EQ(known, expected);
}

TEST_F(ScreenRegistryTest, RelationsSingleScreenAndGroupAsRegistered) {
    // The fixture registered every name with a test screen, in table order.
    std::vector<std::string> names = manager()->getRegisteredNames();
    // The two extra names are test screens outside the registry. They are taken out so that the
    // count covers registry names alone.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& n) { return n == "TestOpener" || n == "TestBroken"; }),
                names.end());
    EXPECT_EQ(names.size(), 71u);

    // Vectors compare in order, so these checks fix the sequence of the relations as well as their
    // content.
    EXPECT_EQ(relationsOf(manager(), "xpBeiBao"), (std::vector<std::string>{"CQMainSceneLayer/1"}));
    EXPECT_EQ(relationsOf(manager(), "qorBattleUI"),
              (std::vector<std::string>{"SceneLoader/2", "CQMainSceneLayer/2", "KPvpArenaChallengeLayer/2"}));
    // A screen may be related to itself: SceneLoader has a type 0 relation to its own name.
    EXPECT_EQ(relationsOf(manager(), "SceneLoader"),
              (std::vector<std::string>{"CQMainSceneLayer/1", "SceneLoader/0", "xpWorldMap/0",
                                        "xpCopyEntrance/0"}));
    EXPECT_EQ(relationsOf(manager(), "qorBattlePrewarLayer").size(), 1u);
    EXPECT_EQ(relationsOf(manager(), "xpWorldMap").size(), 1u);
    EXPECT_TRUE(relationsOf(manager(), "CQMainSceneLayer").empty());
    // Counts the screens with a type 1 relation to CQMainSceneLayer. xpBeiBao and SceneLoader,
    // checked above, are two of the 38.
    int owners = 0;
    for (const std::string& name : names) {
        // This only shows that no other screen is single. It would also pass if none were, which
        // is why CQMainSceneLayer is checked by itself after the loop.
        if (manager()->getLayerInfo(name)->getSingle()) {
            EXPECT_EQ(name, "CQMainSceneLayer");
        }
        for (const std::string& relation : relationsOf(manager(), name)) {
            if (relation == "CQMainSceneLayer/1") ++owners;
        }
    }
    EXPECT_EQ(owners, 38);
    EXPECT_TRUE(manager()->getLayerInfo("CQMainSceneLayer")->getSingle());

    std::vector<std::string> group = manager()->getMutexMembers("xp");
    EXPECT_EQ(group.size(), 39u);
    EXPECT_EQ(std::count(group.begin(), group.end(), "xpYongBingZhaoMu"), 1);
    // A set drops repeats, so 39 here as well as in the vector means no member was put into the
    // group twice.
    EXPECT_EQ(std::set<std::string>(group.begin(), group.end()).size(), 39u);
}

// After the reset a single screen is registered, so the relation table names many owners that do
// not exist. Those entries must be skipped without creating an owner. The target of a relation
// need not be registered: xpBeiBao keeps its relation to CQMainSceneLayer, which is absent here.
TEST_F(ScreenRegistryTest, RelationsOfUnregisteredOwnersAreDropped) {
    manager()->reset();
    qorScreenRegistry::registerInto(manager(), {{"xpBeiBao", &qorCreateLayer<shelltest::TestScreen>}});
    EXPECT_EQ(manager()->getRegisteredNames(), (std::vector<std::string>{"xpBeiBao"}));
    EXPECT_EQ(relationsOf(manager(), "xpBeiBao"), (std::vector<std::string>{"CQMainSceneLayer/1"}));
    EXPECT_EQ(manager()->getLayerInfo("qorBattleUI"), nullptr);
}

// The window size and the stored music setting are put in place before each registration, because
// registration derives the pool size and the music switch from them.
TEST_F(ScreenRegistryTest, RegistrationPreparesTheServicesScreensNeedFirst) {
    struct Case {
        float width;
        int slots;
    } cases[] = {{960, 450}, {1136, 532}};
    // Registration runs once per width, so it has to bear being repeated and the pool must follow
    // the new size: 450 slots at width 960, then 532 at 1136. The checks after the loop see the
    // state left by the second run.
    for (const Case& c : cases) {
        qorUtil::setWinSize(engine::Size(c.width, 640));
        engine::KeyValueStore::getInstance().setBoolForKey(qorSettingDlg::kMusicKey, false);
        qorGameMgr::registerGameLayerRelation();
        EXPECT_EQ(qorSptMapPool::sharedQorSptMapPool()->getMapPngPoolSize(), c.slots);
    }
    EXPECT_EQ(qorSptMapPool::sharedQorSptMapPool()->getImageType(), 1);
    EXPECT_EQ(qorAsyncDecodePng::sharedAsyncDecodePng()->getProcessCapacity(), 4);
    EXPECT_NE(qorPngResPool::sharedPngResPool()->getFilePath().find("cache/qorPngFilePool.bin"),
              std::string::npos);
    EXPECT_EQ(engine::MenuItem::getDefaultDelegate(), qorComMenuItemDelegate::sharedComMenuItemDelegate());
    EXPECT_EQ(engine::Textures::getInstance().getDefaultTextureFile(), "defaultnull_release.png");
    // Music follows the stored false, while effects, for which this test stores nothing, stay on.
    EXPECT_FALSE(qorAudio::getMusicOpen());
    EXPECT_TRUE(qorAudio::getEffectOpen());
    // Registration has run at least twice by now. A rise of exactly one per texture reload shows
    // that the pool reloads once, however often registration was repeated.
    int reloads = qorSptMapPool::sharedQorSptMapPool()->getReloadCount();
    engine::Textures::getInstance().reloadAllTextures();
    EXPECT_EQ(qorSptMapPool::sharedQorSptMapPool()->getReloadCount(), reloads + 1);
    // The music switch is static and outlives this test, so it is turned back on by hand.
    qorAudio::setMusicOpen(true);
}
