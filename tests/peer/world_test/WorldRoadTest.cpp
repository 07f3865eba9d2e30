// The game core's road against the local world, as a person walks it: the first page, the
// server list over HTTP, the account and the role, the town, the friendly NPC's talk, the
// door into the field, the battle with the enemy there and its result, the mail box and the skill window from the
// heads-up layer; and the three faults of the world, each ending in what the game shows for it. Pictures of the screens go to WIDGET_PICTURE_DIR when it is set.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <string>

#include "WorldRoadFixture.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "peer/world/WorldCopy.h"
#include "peer/world/WorldMail.h"
#include "support/records/PlayerDataWriter.h"
#include "peer/world/WorldSkills.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/mail/xpMail.h"
#include "ui/mail/xpMailContentNode.h"
#include "ui/mail/xpMailSystem.h"
#include "ui/skill/xpJiNengBeiZhanDes.h"
#include "ui/skill/xpNewJiNengLayer.h"
#include "ui/skill/xpSkillLayer.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceChapterDesc.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/task/qorNpcTaskDialog.h"

namespace worldtest {
namespace {

namespace ids = peer::world;

class WorldRoadTest : public WorldRoadFixture {
  protected:
    void enterTheTown();
    void walkIntoTheField();
    void reachTheTownFromAMapCutShort(bool checked);
    static TOVRA::qorBattleUI* battleScreen() {
        return dynamic_cast<TOVRA::qorBattleUI*>(qorGameMgr::sharedGameMgr()->getLayer("qorBattleUI"));
    }
    // Touches the heads-up layer's button of the tag once it shows; false when it never does.
    bool tapHudButton(CQMainSceneLayer* hud, int tag) {
        engine::MenuItem* button = hud->getMenuItemByTag(tag);
        if (button == nullptr || !runUntil([&] { return button->isVisible(); })) return false;
        const engine::Point at = button->convertToWorldSpace(
            engine::Point(button->getContentSize().width / 2, button->getContentSize().height / 2));
        engine::Surface::getInstance()->handleTouchesBegin(1, at.x, 640 - at.y);
        engine::Surface::getInstance()->handleTouchesEnd(1, at.x, 640 - at.y);
        return true;
    }
    // Touches the field's enemy; the battle screen once it has entered its battle.
    TOVRA::qorBattleUI* fightTheEnemy() {
        TOVRA::Npc* enemy = scene()->getNpc(ids::kEnemyNpcId);
        if (enemy == nullptr) return nullptr;
        touchMap(middleOf(enemy));
        if (!runUntil([] { return battleScreen() != nullptr && battleScreen()->getIsEnterBattle(); })) return nullptr;
        return battleScreen();
    }
    // Frames until the result layer is up (30 s of battle at most).
    qorBattleSucLayer* playToResult(TOVRA::qorBattleUI* battle) {
        qorBattleSucLayer* found = nullptr;
        runUntil([&] {
            for (engine::Node* child : battle->getChildren()) {
                if ((found = dynamic_cast<qorBattleSucLayer*>(child)) != nullptr) return true;
            }
            return false;
        }, 1.0f / 60.0f, 60 * 30);
        return found;
    }
};

// The road from the launch into the town, checking what a person reads on the way.
void WorldRoadTest::enterTheTown() {
    ASSERT_NO_FATAL_FAILURE(launchToLogin());
    EXPECT_EQ(data()->getGameAreaServer(), world().addresses().areaUrl);

    // The server list from the area server: the one area, by its name.
    javaInitialisesTheSdk();
    ASSERT_TRUE(runUntil([&] { return panel() != nullptr && panel()->getServerItems()->count() == 1; }));
    EXPECT_TRUE(shows(panel(), ids::kServerName));
    snapshot("world_server_list");
    ASSERT_TRUE(choose(ids::kServiceId));

    // The account and the role: the town opens with the role on it.
    ASSERT_TRUE(inPlayOn(ids::kTownMap, ids::kTownMapName));
    TOVRA::Role* role = TOVRA::Role::shareRole();
    EXPECT_EQ(role->m_strName.getStlString(), ids::kRoleName);
    EXPECT_GT(role->m_pBagItems->count(), 0u);
    ASSERT_TRUE(runUntil([&] { return scene()->getNpc(ids::kFriendNpcId) != nullptr; }));
    EXPECT_NE(scene()->getDoor(ids::kDoorId), nullptr);
    // The door's sign says where it leads.
    TOVRA::Npc* sign = scene()->getNpc(ids::kTownSignId);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->m_strName.getStlString(), ids::kDoorName);
    frames(30);
    snapshot("world_town");
}

// On from the town through the friendly NPC's talk and the door into the field.
void WorldRoadTest::walkIntoTheField() {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());

    // Walking to the friend: its talk opens with its text.
    TOVRA::Npc* elder = scene()->getNpc(ids::kFriendNpcId);
    touchMap(middleOf(elder));
    ASSERT_TRUE(runUntil([] { return qorNpcTaskDialog::getIsShowing(); }));
    EXPECT_TRUE(onScreen(ids::kFriendNpcDialog));
    EXPECT_TRUE(onScreen(ids::kFriendNpcName));
    qorNpcTaskDialog* talk = nullptr;
    for (engine::Node* child : scene()->getChildren()) {
        if (auto* dialog = dynamic_cast<qorNpcTaskDialog*>(child)) talk = dialog;
    }
    ASSERT_NE(talk, nullptr);
    // His portrait, downloaded by the picture id of his record, stands beside his name plate.
    ASSERT_TRUE(runUntil([&] { return talk->getPortrait()->getContentSize().height > 0; }));
    EXPECT_EQ(talk->getPortrait()->getContentSize(), engine::Size(150, 190));
    snapshot("world_npc_dialog");
    talk->onClose(nullptr);
    ASSERT_TRUE(runUntil([] { return !qorNpcTaskDialog::getIsShowing(); }));

    // Through the door: the field opens with its enemy.
    TOVRA::StageDoor* door = scene()->getDoor(ids::kDoorId);
    ASSERT_NE(door, nullptr);
    touchMap(door->getPosition());
    ASSERT_TRUE(inPlayOn(ids::kFieldMap, ids::kFieldMapName));
    ASSERT_TRUE(runUntil([&] { return scene()->getNpc(ids::kEnemyNpcId) != nullptr; }));
    EXPECT_EQ(world().mapOf(0), ids::kFieldMap);
    frames(30);
    snapshot("world_field");
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(WorldRoadTest, FromTheFirstPageThroughTheTownAndTheDoorIntoTheFieldAndAWonBattle) {
    launchWorld();
    ASSERT_NO_FATAL_FAILURE(walkIntoTheField());

    // Touching the enemy starts the battle, which the role wins.
    TOVRA::qorBattleUI* battle = fightTheEnemy();
    ASSERT_NE(battle, nullptr);
    qorBattleSucLayer* result = playToResult(battle);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->getWin());
    EXPECT_TRUE(shows(result, std::to_string(ids::kBattleExp)));
    EXPECT_TRUE(shows(result, std::to_string(ids::kBattleGold)));
    // The level-up came with the rewards: the next level, the new life, healed, and more power.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    EXPECT_EQ(role->getLevel(), ids::kRoleLevel + 1);
    EXPECT_GT(role->m_nMaxHp, ids::kRoleAttributes[ids::kRoleLifePlace]);
    EXPECT_EQ(role->m_nHp, role->m_nMaxHp);
    EXPECT_GT(role->m_nPower, records::PlayerDataBlock().power);
    frames(30);
    snapshot("world_battle_result");
    // Confirming goes back to the field.
    result->onClickDown(result->getMenu()->getChildByTag(qorBattleSucLayer::kConfirmTag));
    ASSERT_TRUE(runUntil([] { return battleScreen() == nullptr; }));
    EXPECT_NE(scene(), nullptr);
    EXPECT_TRUE(world().game().errors().empty());
    // The beaten monster has left the map; the sign back to the town stands.
    EXPECT_TRUE(runUntil([&] { return scene()->getNpc(ids::kEnemyNpcId) == nullptr; }));
    EXPECT_NE(scene()->getNpc(ids::kFieldSignId), nullptr);
}

// A cached map file cut short (a kill while it was written, by an older build) is downloaded
// again: the town has its map, not a black screen. With the resource list's check value the
// manager finds the damage; without one the map's reader refuses the file.
void WorldRoadTest::reachTheTownFromAMapCutShort(bool checked) {
    launchWorld();
    const std::string name = peer::world::WorldFiles::mapName(ids::kTownMap);
    std::ifstream in(world().files().servedFolder() + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 40u);
    m_tCache.write("cache/" + name, bytes.substr(0, bytes.size() / 2));
    if (!checked) {
        // The list the release build reads first names no file.
        m_tCache.write("resources/cache/" + peer::world::WorldFiles::resourceListName(), "");
    }
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(launchToLogin());
    javaInitialisesTheSdk();
    ASSERT_TRUE(runUntil([&] { return panel() != nullptr && panel()->getServerItems()->count() == 1; }));
    ASSERT_TRUE(choose(ids::kServiceId));
    ASSERT_TRUE(inPlayOn(ids::kTownMap, ids::kTownMapName));
    ASSERT_NE(scene()->getMapLayer(), nullptr);
    EXPECT_NE(scene()->getMapLayer()->getSptMap(), nullptr);
    std::ifstream again(m_tCache.path() + "cache/" + name, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), bytes);
    EXPECT_TRUE(log.contains(checked ? name + " in the cache does not match its check value"
                                     : name + " in the cache cannot be read"));
}

TEST_F(WorldRoadTest, ATownMapCutShortInTheCacheFailsItsCheckValueAndIsDownloadedAgain) {
    reachTheTownFromAMapCutShort(true);
}

TEST_F(WorldRoadTest, ATownMapCutShortInTheCacheThatItsReaderRefusesIsDownloadedAgain) {
    reachTheTownFromAMapCutShort(false);
}

TEST_F(WorldRoadTest, ABattleCutShortEndsInTheResultOfABattleNotWonAndGoesBackToTheField) {
    launchWorld(Fault::BattleCut);
    ASSERT_NO_FATAL_FAILURE(walkIntoTheField());
    TOVRA::qorBattleUI* battle = fightTheEnemy();
    ASSERT_NE(battle, nullptr);
    qorBattleSucLayer* result = playToResult(battle);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->getWin());
    EXPECT_FALSE(shows(result, std::to_string(ids::kBattleGold)));
    frames(30);
    snapshot("world_fault_battle_cut");
    result->onClickDown(result->getMenu()->getChildByTag(qorBattleSucLayer::kConfirmTag));
    ASSERT_TRUE(runUntil([] { return battleScreen() == nullptr; }));
    EXPECT_NE(scene(), nullptr);
    // Not beaten, the monster stays.
    frames(60);
    EXPECT_NE(scene()->getNpc(ids::kEnemyNpcId), nullptr);
}

TEST_F(WorldRoadTest, TheHeadsUpMailButtonOpensTheMailBoxOnTheSystemTabWithTheWorldsMail) {
    launchWorld();
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    // The world told of unread mail: the mail button shows.
    auto* hud = dynamic_cast<CQMainSceneLayer*>(manager()->getLayer("CQMainSceneLayer"));
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TOVRA::Role::shareRole()->m_nNewMailCount, peer::world::WorldMail::unreadCount());
    ASSERT_TRUE(tapHudButton(hud, 312));

    // The box on its system tab: the titles of the world's system mail and the first one read.
    const std::vector<peer::world::WorldMail::Mail> mails = peer::world::WorldMail::mailsOf(-1);
    ASSERT_GE(mails.size(), 2u);
    xpMail* box = nullptr;
    ASSERT_TRUE(runUntil([&] {
        box = dynamic_cast<xpMail*>(manager()->getLayer("xpMail"));
        return box != nullptr && box->getSystemTab()->getContentNode() != nullptr &&
               box->getSystemTab()->getContentNode()->getDetail().id == mails[0].id;
    }));
    EXPECT_EQ(box->getShownTab(), xpMail::kSystemTab);
    EXPECT_FALSE(hud->isVisible());
    for (const auto& mail : mails) EXPECT_TRUE(shows(box, mail.title)) << mail.title;
    xpMailContentNode* panel = box->getSystemTab()->getContentNode();
    EXPECT_TRUE(shows(panel->getHeader(), mails[0].sender));
    EXPECT_TRUE(shows(panel->getContentScroll(), u8"欢迎来到晨曦一区"));
    EXPECT_TRUE(shows(panel->getContentScroll(), mails[0].attachmentName));
    // The attachment's icon comes from the resource server.
    ASSERT_TRUE(runUntil([&] { return panel->getIconFrame()->getChildrenCount() >= 2; }));
    frames(10);
    snapshot("world_mail_box");

    box->onClose(nullptr);
    EXPECT_TRUE(hud->isVisible());
    ASSERT_TRUE(runUntil([&] { return manager()->getLayer("xpMail") == nullptr; }));
    EXPECT_TRUE(world().game().errors().empty());
}

TEST_F(WorldRoadTest, TheMainMenusSkillEntryOpensTheSkillWindowWithTheWorldsSkillsAndBars) {
    launchWorld();
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    auto* hud = dynamic_cast<CQMainSceneLayer*>(manager()->getLayer("CQMainSceneLayer"));
    ASSERT_NE(hud, nullptr);
    // The skill entry opens with the first main task; the role here is still on it (a host on
    // the world's settings has no tutorial and every entry open).
    if (hud->getMenuItemByTag(101) == nullptr) hud->addMainMenuItem(101);
    hud->openMainMenu();
    engine::MenuItem* entry = hud->getMenuItemByTag(101);
    ASSERT_NE(entry, nullptr);
    frames(60);
    const engine::Point at = entry->convertToWorldSpace(
        engine::Point(entry->getContentSize().width / 2, entry->getContentSize().height / 2));
    engine::Surface::getInstance()->handleTouchesBegin(1, at.x, 640 - at.y);
    engine::Surface::getInstance()->handleTouchesEnd(1, at.x, 640 - at.y);

    // The role's lists and bar as the world keeps them.
    const std::vector<ids::WorldSkills::Owner>& owners = ids::WorldSkills::owners();
    const ids::WorldSkills::Owner& self = owners[0];
    xpSkillLayer* window = nullptr;
    auto barOf = [](xpNewJiNengLayer* page) {
        std::vector<int> bar;
        for (int i = 0; i < xpNewJiNengLayer::kSlotCount; ++i) bar.push_back(page->getSlot(i)->getSkillId());
        return bar;
    };
    const std::vector<int> roleBar(self.bar, self.bar + ids::WorldSkills::kSlots);
    ASSERT_TRUE(runUntil([&] {
        window = dynamic_cast<xpSkillLayer*>(manager()->getLayer("xpSkillLayer"));
        return window != nullptr && window->getSkillPage()->getSkillRecords()->count() ==
                                        self.active.size() + self.passive.size() &&
               barOf(window->getSkillPage()) == roleBar;
    }));
    xpNewJiNengLayer* page = window->getSkillPage();
    EXPECT_FALSE(hud->isVisible());
    EXPECT_EQ(page->getActiveCount(), static_cast<int>(self.active.size()));
    for (const auto& skill : self.active) EXPECT_TRUE(shows(window, skill.name)) << skill.name;
    EXPECT_TRUE(shows(window, std::string(u8"名字:") + ids::kRoleName));
    // The bar's icons come from the resource server.
    ASSERT_TRUE(runUntil([&] { return page->getSlot(0)->getIconButton() != nullptr; }));
    frames(10);
    snapshot("world_skill_window");

    // A mercenary chosen: its lists and bar replace the role's.
    const ids::WorldSkills::Owner& hired = owners[1];
    window->selectNewJiNengLayerItem(hired.id);
    const std::vector<int> hiredBar(hired.bar, hired.bar + ids::WorldSkills::kSlots);
    ASSERT_TRUE(runUntil([&] { return page->getOwnerId() == hired.id && barOf(page) == hiredBar; }));
    EXPECT_EQ(page->getSkillRecords()->count(), hired.active.size() + hired.passive.size());

    window->onClose(nullptr);
    ASSERT_TRUE(runUntil([&] { return manager()->getLayer("xpSkillLayer") == nullptr; }));
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(world().game().errors().empty());
}

TEST_F(WorldRoadTest, TheHeadsUpEliteCopyIconOpensTheWorldsEliteChapter) {
    // The world's settings close the guide (the host does so at start), so the elite copy icon shows.
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    struct Reopen {
        xpGuideManagement* guide;
        bool closed;
        ~Reopen() { guide->closeGuide(closed); }
    } reopen{guide, guide->isCloseGuide()};
    guide->closeGuide(true);
    launchWorld();
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    auto* hud = dynamic_cast<CQMainSceneLayer*>(manager()->getLayer("CQMainSceneLayer"));
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(tapHudButton(hud, 318));

    // 108/13 brings the chapter and the day's tries: the cards with their names and powers.
    xpCopyEntrance* screen = nullptr;
    ASSERT_TRUE(runUntil([&] {
        screen = dynamic_cast<xpCopyEntrance*>(manager()->getLayer(xpCopyEntrance::kName));
        return screen != nullptr && screen->getRemainLabel() != nullptr &&
               std::string(screen->getRemainLabel()->getString()) == std::to_string(ids::WorldCopy::kTriesLeft);
    }));
    EXPECT_FALSE(hud->isVisible());
    engine::Array* chapters = xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->getInstanceArr();
    ASSERT_EQ(chapters->count(), 1u);
    auto* chapter = static_cast<xpCopyEntranceChapterDesc*>(chapters->objectAtIndex(0));
    EXPECT_EQ(chapter->getChapterId(), ids::WorldCopy::kEliteChapterId);
    EXPECT_TRUE(chapter->bElite());
    ASSERT_EQ(chapter->getCopyNum(), static_cast<int>(ids::WorldCopy::eliteCards().size()));
    // Each card is built once its picture has come from the resource server.
    ASSERT_TRUE(runUntil([&] {
        for (const auto& card : ids::WorldCopy::eliteCards()) {
            if (!shows(screen, card.name) || !shows(screen, u8"推荐战力:" + std::to_string(card.battlePower))) {
                return false;
            }
        }
        return true;
    }));
    frames(30);
    snapshot("world_elite_copies");

    screen->onClose(nullptr);
    ASSERT_TRUE(runUntil([&] { return manager()->getLayer(xpCopyEntrance::kName) == nullptr; }));
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(world().game().errors().empty());
}

TEST_F(WorldRoadTest, ADamagedServerListLeavesThePanelWithNoServerAndItsRefreshButton) {
    launchWorld(Fault::ServerList);
    ASSERT_NO_FATAL_FAILURE(launchToLogin());
    javaInitialisesTheSdk();
    ASSERT_TRUE(runUntil([&] { return panel() != nullptr && world().area().requestCount() > 0; }));
    frames(60);
    EXPECT_EQ(panel()->getServerItems()->count(), 0u);
    EXPECT_FALSE(onScreen(ids::kServerName));
    EXPECT_TRUE(shows(panel(), u8"\u5237\u65b0\u5217\u8868"));  // the refresh button
    EXPECT_EQ(world().game().clientCount(), 0u);
    snapshot("world_fault_server_list");
}

TEST_F(WorldRoadTest, ALinkDroppedInTheTownEndsInTheLostConnectionBoxAndTheLoginScreen) {
    launchWorld(Fault::LinkDrop);
    ASSERT_NO_FATAL_FAILURE(launchToLogin());
    javaInitialisesTheSdk();
    ASSERT_TRUE(runUntil([&] { return panel() != nullptr && panel()->getServerItems()->count() == 1; }));
    ASSERT_TRUE(choose(ids::kServiceId));
    // The town's objects come, then the link closes; the game logs the role in again on a new
    // link, which the world refuses.
    ASSERT_TRUE(runUntil([&] { return world().game().clientCount() >= 2; }));
    const char* box = u8"\u5bf9\u4e0d\u8d77\uff0c\u7f51\u7edc\u8fde\u63a5\u4e0d\u53ef\u7528\uff0c\u8bf7\u68c0\u67e5\u7f51\u7edc\u8bbe\u7f6e";
    ASSERT_TRUE(boxShown(box));
    EXPECT_TRUE(world().game().waitForMessage(10, 24, 1000).has_value());
    frames(30);  // the box's opening
    snapshot("world_fault_link_box");
    answerBox(1);
    ASSERT_TRUE(runUntil([&] { return manager()->getLayer("CQLoginLayer") != nullptr; }));
    EXPECT_EQ(scene(), nullptr);
}

}  // namespace
}  // namespace worldtest
