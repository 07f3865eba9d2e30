/*
 * Gives the layer manager the screens it can open by name and the rules that hold between them.
 * Each table sits behind an accessor, is built on the first call and is returned by const
 * reference. registerInto walks them in a fixed order: creators, relations, single flags, then
 * mutex members. The tables are tied together by screen name alone, so a name has to be spelled
 * alike wherever it appears. Creators come from the table the caller passes in, while the other
 * rows are read from the tables here.
 */
#include "qor/base/qorScreenRegistry.h"

#include "qor/base/qorGameMgr.h"
#include "ui/loagin/CQAccountManage.h"
#include "ui/loagin/CQFPLayer.h"
#include "ui/loagin/CQFPLoadResource.h"
#include "ui/loagin/CQLoginLayer.h"
#include "ui/loagin/CQSelectServerLayer.h"
#include "ui/loagin/KServerSelectLayer.h"
#include "ui/task/qorAppTaskLayer.h"
#include "ui/task/KRandomTask.h"
#include "ui/task/KRoutineLayer.h"
#include "ui/task/KTaskGoalLayer.h"
#include "ui/task/qorPlotLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "ui/activity/JAwardPanel.h"
#include "ui/activity/KAssistantLayer.h"
#include "ui/activity/xpActivity.h"
#include "ui/activity/xpBossInspire.h"
#include "ui/activity/xpCheckIn.h"
#include "ui/activity/xpSevenDays.h"
#include "ui/battle/KStanceLayer.h"
#include "ui/divine/KDivineCardBriefLayer.h"
#include "ui/divine/KDivineEntryLayer.h"
#include "ui/divine/KDivinePlayLayer.h"
#include "ui/divine/KPrayContributeRankLayer.h"
#include "ui/divine/KPrayEntryLayer.h"
#include "ui/divine/KPrayKnightRankLayer.h"
#include "ui/divine/KPrayPlayLayer.h"
#include "ui/pvp/KPvpArenaChallengeLayer.h"
#include "ui/pvp/KPvpLadderRankLayer.h"
#include "ui/pvp/KRankLayer.h"
#include "ui/pvp/KPvpVsPanel.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpBeiBaoSellAll.h"
#include "ui/role/xpOtherRenWu.h"
#include "ui/role/xpRenWu.h"
#include "ui/role/xpRoleLevelPropertyShow.h"
#include "ui/battle/qorBattlePrewarLayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/copy/KWorldBossCheckLayer.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/copy/xpCommonCopy.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/guild/KGuildListLayer.h"
#include "ui/guild/KGuildMainLayer.h"
#include "ui/guild/xpGuildMaoXian.h"
#include "ui/guild/xpGuildYiShiTing.h"
#include "ui/worldmap/xpWorldMap.h"
#include "ui/shop/KMoneyTreeLayer.h"
#include "ui/shop/KMysteryShop.h"
#include "ui/shop/xpFirstChargeLayer.h"
#include "ui/shop/xpMall.h"
#include "ui/shop/xpVipChongZhi.h"
#include "ui/shop/xpVipLayer.h"
#include "ui/legacy/ChatUI.h"
#include "ui/legacy/EditBoxTest.h"
#include "ui/legacy/EventMenu.h"
#include "ui/legacy/MainMenu.h"
#include "ui/legacy/SearchTaskBtn.h"
#include "ui/legacy/SystemMenuUI.h"
#include "ui/legacy/TestHyperTextLayer.h"
#include "ui/legacy/TestLoadingLayer.h"
#include "ui/legacy/TestNewScrollLayer.h"
#include "ui/legacy/TestOtherLayer.h"
#include "ui/mail/xpMail.h"
#include "ui/skill/KSkillLearnLayer.h"
#include "ui/skill/xpSkillLayer.h"
#include "ui/system/xpBugSubmit.h"
#include "ui/system/xpSystem.h"
#include "ui/yongbing/xpYongBing.h"
#include "ui/yongbing/xpYongBingZhaoMu.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace qorScreenRegistry {

namespace {

// Shared by relations() and singleScreens(). The row in screens() spells the same name out as a
// literal, so a rename has to change both, or the hide rules and the single flag would point at a
// name without a creator.
constexpr const char* kMainScreen = "CQMainSceneLayer";

}  // namespace

// Adding a screen takes its header above and a row here; its relations and mutex membership are
// separate rows in the other tables. The vector is filled once, and the reference stays valid
// until static destruction at exit, so a caller may keep it.
const std::vector<Screen>& screens() {
    // A row normally takes qorCreateLayer instantiated for the class, but qorPlotLayer, xpCheckIn,
    // JAwardPanel and xpMall supply a creator of their own. The name is a free string and carries
    // no namespace: "SceneLoader" stands for TOVRA::SceneLoader and "qorBattleUI" for
    // TOVRA::qorBattleUI, and the other tables use these short forms.
    static const std::vector<Screen> s_screens = {
        {"CQLoginLayer", &qorCreateLayer<CQLoginLayer>},
        {"CQFPLayer", &qorCreateLayer<CQFPLayer>},
        {"CQSelectServerLayer", &qorCreateLayer<CQSelectServerLayer>},
        {"CQFPLoadResource", &qorCreateLayer<CQFPLoadResource>},
        {"qorPlotLayer", &qorPlotLayer::create},
        {"qorAppTaskLayer", &qorCreateLayer<qorAppTaskLayer>},
        {"CQMainSceneLayer", &qorCreateLayer<CQMainSceneLayer>},
        {"xpWorldMap", &qorCreateLayer<xpWorldMap>},
        {"CQAccountManage", &qorCreateLayer<CQAccountManage>},
        {"KServerSelectLayer", &qorCreateLayer<KServerSelectLayer>},
        {"xpSystem", &qorCreateLayer<xpSystem>},
        {"xpBugSubmit", &qorCreateLayer<xpBugSubmit>},
        {"MainMenu", &qorCreateLayer<MainMenu>},
        {"ChatUI", &qorCreateLayer<ChatUI>},
        {"EventMenu", &qorCreateLayer<EventMenu>},
        {"SearchTaskBtn", &qorCreateLayer<SearchTaskBtn>},
        {"SystemMenuUI", &qorCreateLayer<SystemMenuUI>},
        {"TestHyperTextLayer", &qorCreateLayer<TestHyperTextLayer>},
        {"TestNewScrollLayer", &qorCreateLayer<TestNewScrollLayer>},
        {"TestLoadingLayer", &qorCreateLayer<TestLoadingLayer>},
        {"TestOtherLayer", &qorCreateLayer<TestOtherLayer>},
        {"EditBoxTest", &qorCreateLayer<EditBoxTest>},
        {"SceneLoader", &qorCreateLayer<TOVRA::SceneLoader>},
        {"KTaskGoalLayer", &qorCreateLayer<KTaskGoalLayer>},
        {"KRoutineLayer", &qorCreateLayer<KRoutineLayer>},
        {"KRandomTask", &qorCreateLayer<KRandomTask>},
        {"qorBattleUI", &qorCreateLayer<TOVRA::qorBattleUI>},
        // A name without a screen: its creator refuses (qorBattlePrewarLayer.h).
        {"qorBattlePrewarLayer", &qorCreateLayer<qorBattlePrewarLayer>},
        {"KStanceLayer", &qorCreateLayer<KStanceLayer>},
        {"KWorldBossCheckLayer", &qorCreateLayer<KWorldBossCheckLayer>},
        {"KPrayEntryLayer", &qorCreateLayer<KPrayEntryLayer>},
        {"KPrayPlayLayer", &qorCreateLayer<KPrayPlayLayer>},
        {"KPrayContributeRankLayer", &qorCreateLayer<KPrayContributeRankLayer>},
        {"KPrayKnightRankLayer", &qorCreateLayer<KPrayKnightRankLayer>},
        {"KGuildListLayer", &qorCreateLayer<KGuildListLayer>},
        {"KGuildMainLayer", &qorCreateLayer<KGuildMainLayer>},
        {"xpGuildMaoXian", &qorCreateLayer<xpGuildMaoXian>},
        {"xpGuildYiShiTing", &qorCreateLayer<xpGuildYiShiTing>},
        {"xpMail", &qorCreateLayer<xpMail>},
        {"xpCopyEntrance", &qorCreateLayer<xpCopyEntrance>},
        {"xpCommonCopy", &qorCreateLayer<xpCommonCopy>},
        {"xpZhuangBei", &qorCreateLayer<xpZhuangBei>},
        {"xpSevenDays", &qorCreateLayer<xpSevenDays>},
        {"xpActivity", &qorCreateLayer<xpActivity>},
        {"KAssistantLayer", &qorCreateLayer<KAssistantLayer>},
        {"xpBossInspire", &qorCreateLayer<xpBossInspire>},
        {"xpCheckIn", &xpCheckIn::createScreen},
        {"JAwardPanel", &JAwardPanel::createScreen},
        {"xpVipChongZhi", &qorCreateLayer<xpVipChongZhi>},
        {"xpVipLayer", &qorCreateLayer<xpVipLayer>},
        {"xpFirstChargeLayer", &qorCreateLayer<xpFirstChargeLayer>},
        {"KDivineEntryLayer", &qorCreateLayer<KDivineEntryLayer>},
        {"KDivinePlayLayer", &qorCreateLayer<KDivinePlayLayer>},
        {"KDivineCardBriefLayer", &qorCreateLayer<KDivineCardBriefLayer>},
        {"xpSkillLayer", &qorCreateLayer<xpSkillLayer>},
        {"KSkillLearnLayer", &qorCreateLayer<KSkillLearnLayer>},
        {"KPvpArenaChallengeLayer", &qorCreateLayer<KPvpArenaChallengeLayer>},
        {"KPvpVsPanel", &qorCreateLayer<KPvpVsPanel>},
        {"xpYongBing", &qorCreateLayer<xpYongBing>},
        {"xpYongBingZhaoMu", &qorCreateLayer<xpYongBingZhaoMu>},
        {"xpMall", &xpMall::createMall},
        {"KMysteryShop", &qorCreateLayer<KMysteryShop>},
        {"KMoneyTreeLayer", &qorCreateLayer<KMoneyTreeLayer>},
        {"KPvpLadderRankLayer", &qorCreateLayer<KPvpLadderRankLayer>},
        {"KRankLayer", &qorCreateLayer<KRankLayer>},
        {"xpRoleLevelPropertyShow", &qorCreateLayer<xpRoleLevelPropertyShow>},
        {"xpBeiBao", &qorCreateLayer<xpBeiBao>},
        {"xpBeiBaoSellAll", &qorCreateLayer<xpBeiBaoSellAll>},
        {"xpRenWu", &qorCreateLayer<xpRenWu>},
        // A push by name has no player's record to give: its creator refuses (xpOtherRenWu.h).
        {"xpOtherRenWu", &qorCreateLayer<xpOtherRenWu>},
        {"huanxiangLayer", &qorCreateLayer<huanxiangLayer>},
    };
    return s_screens;
}

// The list is empty, so a loop over it does nothing. registerInto does not read it, and a name put
// here gets no creator from that.
const std::vector<const char*>& pendingScreens() {
    static const std::vector<const char*> s_pending = {};
    return s_pending;
}

// The owner's opening is what acts on the related screen, so the direction of a row matters:
// {"xpMail", kMainScreen, 1} hides the main screen while xpMail is open and says nothing about the
// main screen opening over xpMail. One owner may have rows of different types: SceneLoader hides
// the main screen with type 1 and closes xpWorldMap with type 0.
const std::vector<Relation>& relations() {
    // To find what affects a screen, search both columns. xpWorldMap, for example, is the owner in
    // a row that hides the main screen and the related screen in a row that lets SceneLoader close
    // it.
    static const std::vector<Relation> s_relations = {
        // Opening the owner hides the main screen; closing it shows the main screen again.
        {"xpRoleLevelPropertyShow", kMainScreen, 1},
        {"xpGuildYiShiTing", kMainScreen, 1},
        {"xpGuildMaoXian", kMainScreen, 1},
        {"xpCopyEntrance", kMainScreen, 1},
        {"xpCommonCopy", kMainScreen, 1},
        {"xpBeiBao", kMainScreen, 1},
        {"qorBattlePrewarLayer", kMainScreen, 1},
        {"xpSkillLayer", kMainScreen, 1},
        {"qorBattlePrewarLayer", kMainScreen, 1},
        {"xpYongBingZhaoMu", kMainScreen, 1},
        {"xpYongBing", kMainScreen, 1},
        {"qorAppTaskLayer", kMainScreen, 1},
        {"xpSevenDays", kMainScreen, 1},
        {"xpFirstChargeLayer", kMainScreen, 1},
        {"xpCheckIn", kMainScreen, 1},
        {"xpWorldMap", kMainScreen, 1},
        {"xpBugSubmit", kMainScreen, 1},
        {"xpSystem", kMainScreen, 1},
        {"xpRenWu", kMainScreen, 1},
        {"xpZhuangBei", kMainScreen, 1},
        {"xpVipLayer", kMainScreen, 1},
        {"xpVipChongZhi", kMainScreen, 1},
        {"SceneLoader", kMainScreen, 1},
        {"qorPlotLayer", kMainScreen, 1},
        {"xpWorldMap", kMainScreen, 1},
        {"CQAccountManage", kMainScreen, 1},
        {"xpOtherRenWu", kMainScreen, 1},
        {"xpMail", kMainScreen, 1},
        {"xpActivity", kMainScreen, 1},
        {"xpBeiBaoSellAll", kMainScreen, 1},
        {"xpMall", kMainScreen, 1},
        {"JAwardPanel", kMainScreen, 1},
        {"KRandomTask", kMainScreen, 1},
        {"KSkillLearnLayer", kMainScreen, 1},
        {"KStanceLayer", kMainScreen, 1},
        {"KAssistantLayer", kMainScreen, 1},
        {"KMysteryShop", kMainScreen, 1},
        {"KRankLayer", kMainScreen, 1},
        {"KMoneyTreeLayer", kMainScreen, 1},
        {"huanxiangLayer", kMainScreen, 1},
        // The battle hides the map scene, the main screen and the arena on request.
        {"qorBattleUI", "SceneLoader", 2},
        {"qorBattleUI", kMainScreen, 2},
        {"qorBattleUI", "KPvpArenaChallengeLayer", 2},
        // A new map scene replaces the open one and closes the world map and the copy entrance.
        {"SceneLoader", "SceneLoader", 0},
        {"SceneLoader", "xpWorldMap", 0},
        {"SceneLoader", "xpCopyEntrance", 0},
    };
    return s_relations;
}

// registerInto sets the single flag to true for the names listed here. A screen left out gets no
// call at all, so its flag keeps whatever the manager starts with.
const std::vector<const char*>& singleScreens() {
    static const std::vector<const char*> s_single = {kMainScreen};
    return s_single;
}

// Membership is independent of relations(): xpMail hides the main screen but is not in the group,
// while KRoutineLayer is in the group and owns no relation. A change to one table therefore does
// not carry over to the other.
const std::vector<MutexMember>& mutexMembers() {
    // The lambda runs once, when the static is initialised, and lets the names be listed without
    // repeating the group in each row. Its first pass yields {"xp", "xpGuildMaoXian"}.
    static const std::vector<MutexMember> s_members = [] {
        std::vector<MutexMember> members;
        // A name needs no row in screens() to stand here, as CQChatLayer and qorNpcTaskDialog
        // show; registerInto passes it on without looking for a creator.
        for (const char* name : {"xpGuildMaoXian",
                                 "xpGuildYiShiTing",
                                 "xpRoleLevelPropertyShow",
                                 "xpCommonCopy",
                                 "xpCopyEntrance",
                                 "xpBeiBao",
                                 "qorBattlePrewarLayer",
                                 "xpSkillLayer",
                                 "xpYongBingZhaoMu",
                                 "xpYongBing",
                                 "qorAppTaskLayer",
                                 "xpSevenDays",
                                 "xpFirstChargeLayer",
                                 "xpCheckIn",
                                 "xpWorldMap",
                                 "xpBugSubmit",
                                 "xpSystem",
                                 "xpRenWu",
                                 "xpZhuangBei",
                                 "xpVipLayer",
                                 "xpVipChongZhi",
                                 "xpOtherRenWu",
                                 "xpActivity",
                                 "xpBeiBaoSellAll",
                                 "xpMall",
                                 "KMysteryShop",
                                 "KMoneyTreeLayer",
                                 "KRandomTask",
                                 "KRoutineLayer",
                                 "KTaskGoalLayer",
                                 "KPvpEntryPanel",
                                 "KPrayEntryLayer",
                                 "KDivinePlayLayer",
                                 "KPrayPlayLayer",
                                 "KPvpArenaChallengeLayer",
                                 "CQChatLayer",
                                 "KStanceLayer",
                                 "KMercenarySkillLearnLayer",
                                 "qorNpcTaskDialog",
                                 "xpYongBingZhaoMu"}) {
            members.push_back({"xp", name});
        }
        return members;
    }();
    return s_members;
}

// The manager is used unchecked and must not be null. The given table decides only which creators
// are registered; the other tables are offered in full whatever it holds. With a table of just the
// CQLoginLayer row, one creator is registered and every relation is still handed over, leaving the
// manager to sort out owners it does not know.
void registerInto(qorGameMgr* manager, const std::vector<Screen>& screenTable) {
    for (const Screen& screen : screenTable) {
        // A row with a null creator is skipped, so a caller's table may carry a name without
        // registering it. The rows of screens() each hold a function's address and pass.
        if (screen.create != nullptr) {
            manager->registerLayerCreateFunc(screen.name, screen.create);
        }
    }
    // Has to follow the creators: the manager drops a relation whose owner is not registered, so
    // on a fresh manager these rows would be lost if they came first.
    for (const Relation& relation : relations()) {
        manager->setLayerRelation(relation.owner, relation.related, relation.type);
    }
    for (const char* name : singleScreens()) {
        manager->setLayerSingle(name, true);
    }
    // Members are pushed in table order with no filtering here, so a name listed twice is pushed
    // twice.
    for (const MutexMember& member : mutexMembers()) {
        manager->pushMutex(member.group, member.name);
    }
}

}  // namespace qorScreenRegistry
