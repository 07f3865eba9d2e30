// The role cards: the four kinds built from the model and from another
// player's record, the per-frame refresh of own cards on the engine clock
// (experience, rolling power, the training and bag buttons, the locked
// training entry), and the dismiss question with its one request.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MERCENARY.h"
#include "PLAYER.h"
#include "RoleCardFixture.h"
#include "engine/base/Dictionary.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Equipment.h"
#include "qor/base/NotifyManager.h"
#include "support/records/NetPlayerRecords.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpBattlePowerFontNode.h"
#include "ui/guild/KGuildData.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "engine/sprite/NineSliceSprite.h"
#include "ui/role/xpQiTaShuXing.h"
#include "ui/role/xpRolePanel.h"

namespace rolecardtest {
namespace {

std::string textOf(engine::Node* node) {
    if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) return label->getString();
    if (auto* caption = dynamic_cast<engine::BitmapFontLabel*>(node)) return caption->getString();
    return "<none>";
}

// Holds the two menus that cards are built with, one for cells and one for buttons, plus a folder
// for an unlock table made by the test. Cards made through its helpers hang under the root, so
// running frames updates them.
class xpRolePanelTest : public RoleCardFixture {
  protected:
    void SetUp() override {
        // The base comes first because the menus are handed to its keep(). They are new for each
        // test, so counts of registered buttons start from zero.
        RoleCardFixture::SetUp();
        m_pCells = keep(qorUiVirtualMenu::create());
        m_pButtons = keep(qorUiVirtualMenu::create());
    }
    // Every card of these tests is put on the root here. A failed creation is recorded and passed
    // on as null, so the caller can stop before using it.
    xpRolePanel* onRoot(xpRolePanel* card) {
        EXPECT_NE(card, nullptr);
        if (card == nullptr) return nullptr;
        card->setPosition(100, 50);
        root()->addChild(card);
        return card;
    }
    xpRolePanel* roleCard() { return onRoot(xpRolePanel::createRole(m_pCells, m_pButtons)); }
    xpRolePanel* mercenaryCard(xpYongBingDes* mercenary) {
        return onRoot(xpRolePanel::createYongBing(mercenary, m_pCells, m_pButtons, 1));
    }
    // Another player's record read from the detail fixture.
    KNetPlayerInfo* player(const records::NetPlayerDetailRecord& detail) {
        // Builds the record by the route a server answer takes: rows are written into a message
        // and the info object reads them, so its parsing is exercised too.
        KNetPlayerInfo* info = keep(KNetPlayerInfo::create());
        PLAYER_SendNetPlayerDetail answer;
        answer.setPlayerId(4242);
        answer.setPlayerInfo(records::write(detail.infoRows()));
        answer.setPlayerEquipment(records::write(detail.equipmentRows()));
        answer.setBattleMercenary(records::write(detail.mercenaryRows()));
        // Puts the object in the state of one that has asked for player 4242, the id the answer
        // carries, before the answer is handed over.
        info->m_bRequesting = true;
        info->m_nAskedId = 4242;
        EXPECT_TRUE(info->onReceiveRemoteData(&answer));
        // Ends the object's work once the answer is read. The attributes and mercenaries it took
        // in stay readable, and the tests use them afterwards.
        info->uninit();
        return info;
    }
    // Locks or opens the training entry through an unlock table of its own (with its hint).
    void trainingEntry(bool locked) {
        // A required progress of 99 keeps the entry locked and 0 opens it. The tip text is in the
        // table both times, so a missing hint on the card is due to the unlock and not to the
        // data.
        m_tTables.write("ui/guide/menu_progress.json",
                        std::string("{\"menuprogress\": [{\"tag\": 4005, \"progress\": ") +
                            (locked ? "99" : "0") + ", \"tips\": \"完成第三章开放培养\"}]}");
        engine::Files& files = engine::Files::getInstance();
        const std::vector<std::string> old = files.getSearchPaths();
        files.removeAllSearchPaths();
        // The test's folder goes in front and the former paths follow in their old order, so this
        // one table is found first while other files are still found where they were.
        files.addSearchPath(m_tTables.path());
        for (const std::string& path : old) files.addSearchPath(path);
        // The table has to be read between the two changes of the paths: earlier it would be the
        // usual one, later the folder is no longer searched.
        xpGuideManagement::sharedXpGuideManagement()->initMenuItemProgress();
        // Restores the exact former list so that later loads do not look in the test's folder. The
        // unlock table already read stays in force until the next call.
        files.removeAllSearchPaths();
        for (const std::string& path : old) files.addSearchPath(path);
    }
    static KTOVRA::TouchTipsArea* tipsOf(engine::Node* node) {
        // Looks at direct children alone and gives null when none is a hint area, which the button
        // test reads as "no hint".
        for (engine::Node* child : node->getChildren()) {
            if (auto* area = dynamic_cast<KTOVRA::TouchTipsArea*>(child)) return area;
        }
        return nullptr;
    }

    qorUiVirtualMenu* m_pCells = nullptr;
    qorUiVirtualMenu* m_pButtons = nullptr;
    enginetest::TempFolder m_tTables;
};

TEST_F(xpRolePanelTest, EveryKindOfCard) {
    records::EquipmentRecord helm;
    helm.makeId = 301;
    helm.slot = 1;
    records::EquipmentRecord beyond;
    beyond.makeId = 302;
    beyond.slot = 9;
    // Keyed by attribute number: 0 is the value shown as power, and 2, 5, 7, 9 and 10 fill the
    // five number rows of the mercenary's grid in that order.
    const std::map<int, int> fighter = {{0, 2100}, {2, 640}, {5, 45}, {7, 38}, {9, 27}, {10, 19}};
    records::NetPlayerDetailRecord detail = records::NetPlayerDetailRecord::full();
    // With entry n holding n, a label's text tells which entry it was read from: the expected 14,
    // 17, 16, 15 means strength, constitution, wisdom, agility, which is not the order of storage.
    detail.attributeBase = 0;  // entry n holds n: strength 14, agility 15, wisdom 16, constitution 17
    const std::vector<std::string> roleGrid = {u8"战士", "880", "71", "52", "33", "24"};
    const std::vector<std::string> mercenaryGrid = {u8"游侠", "640", "45", "38", "27", "19"};

    struct Case {
        const char* kind;
        std::function<xpRolePanel*()> build;
        std::vector<int> filledSlots;
        bool marker;
        std::vector<std::string> values;  // tags 16 on
        std::string top, second;          // tags 32 and 33
        int power;
        std::string name, level;
    };
    const Case cases[] = {
        {"own role without equipment",
         [&] { return roleCard(); },
         {},
         false,
         roleGrid,
         u8"公会: -",
         "<none>",
         5400,
         "Hero",
         u8"31级"},
        {"own role with a helm and a piece of slot 9",
         [&] {
             role()->m_pEquipments->setObject(equipment(helm), 1);
             // No cell belongs to slot 9, so this piece must leave the card exactly as the helm
             // alone would.
             role()->m_pEquipments->setObject(equipment(beyond), 9);
             return roleCard();
         },
         {1},
         false,
         roleGrid,
         u8"公会: -",
         "<none>",
         5400,
         "Hero",
         u8"31级"},
        {"own role in the guild the game has entered",
         [&] {
             // The guild's name appears when the role's guild id equals that of the entered guild.
             // Here both are 4201.
             role()->m_nGuildId = 4201;
             KGuildData::getRoleGuildInfo().id = 4201;
             KGuildData::getRoleGuildInfo().name = u8"晨曦盟";
             return roleCard();
         },
         {},
         false,
         roleGrid,
         u8"公会: 晨曦盟",
         "<none>",
         5400,
         "Hero",
         u8"31级"},
        {"own role in a guild the game has not entered",
         [&] {
             // Just the role's id is set. There is no matching guild to take a name from, so the
             // line shows a dash.
             role()->m_nGuildId = 4201;
             return roleCard();
         },
         {},
         false,
         roleGrid,
         u8"公会: -",
         "<none>",
         5400,
         "Hero",
         u8"31级"},
        {"own role that has left the guild the game entered",
         [&] {
             // The reverse: the entered guild is still known but the role's id is 0, so the old
             // name must not linger on the card.
             KGuildData::getRoleGuildInfo().id = 4201;
             KGuildData::getRoleGuildInfo().name = u8"晨曦盟";
             return roleCard();
         },
         {},
         false,
         roleGrid,
         u8"公会: -",
         "<none>",
         5400,
         "Hero",
         u8"31级"},
        {"mercenary in the line-up",
         [&] {
             xpYongBingDes* ranger = mercenary(77, "Ranger", fighter);
             // Being in the line-up is what brings up the marker; the next case leaves this out
             // and expects none.
             ranger->setBattle(1);
             return mercenaryCard(ranger);
         },
         {},
         true,
         mercenaryGrid,
         u8"技能: 此佣兵无绝技",
         "<none>",
         2100,
         "Ranger",
         u8"30级"},
        {"mercenary out of it",
         [&] { return mercenaryCard(mercenary(78, "Monk", fighter)); },
         {},
         false,
         mercenaryGrid,
         u8"技能: 此佣兵无绝技",
         "<none>",
         2100,
         "Monk",
         u8"30级"},
        {"another player",
         [&] { return onRoot(xpRolePanel::createRole(m_pCells, player(detail), nullptr)); },
         {0, 3},
         false,
         {"14", "17", "16", "15"},
         u8"职业: 法师",
         u8"公会: -",
         43210,
         "Rival",
         u8"57级"},
        {"another player's mercenary",
         [&] {
             KNetPlayerInfo* info = player(detail);
             auto* his = static_cast<xpYongBingDes*>(info->m_arrMercenaries->objectAtIndex(0));
             // The marker also applies to another player's mercenary, whose state is set on the
             // object held by that player's record.
             his->setBattle(1);
             return onRoot(xpRolePanel::createRole(m_pCells, info, his));
         },
         {},
         true,
         {},
         u8"职业: 游侠",
         u8"绝技: 此佣兵无绝技",
         1000,
         "Ranger",
         u8"30级"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Every case starts from the same role. Equipment, mercenaries and guild left by the
        // previous case would otherwise show on this card, so all of it is reset before the build.
        records::clearRoleModel();
        role()->m_nGuildId = 0;
        KGuildData::getRoleGuildInfo() = KGuildData::GuildInfo();
        role()->m_strName = "Hero";
        role()->setLevel(31);
        role()->setJob(0);
        role()->m_nPower = 5400;
        role()->m_nMaxHp = 880;
        role()->m_nMinPhyAttack = 71;
        role()->m_nMinMagAttack = 52;
        role()->m_nArmor = 33;
        role()->m_nResistance = 24;
        xpRolePanel* card = c.build();
        ASSERT_NE(card, nullptr);
        frames(1);
        EXPECT_EQ(card->getContentSize().height, 535);
        for (int i = 0; i < xpRolePanel::kCellCount; ++i) {
            // Cells are laid out in an order of their own: the tag is the position i, while
            // getCell() takes the equipment slot, so the table translates one to the other.
            const int slot = xpRolePanel::kSlotOrder[i];
            xpBeiBaoGeDes* cell = card->getCell(slot);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getTag(), i);
            EXPECT_EQ(cell->getParent(), card->getPortrait());
            EXPECT_EQ(cell->getType(), 2);
            const bool filled =
                std::find(c.filledSlots.begin(), c.filledSlots.end(), slot) != c.filledSlots.end();
            EXPECT_EQ(cell->getState(), filled ? 1 : 0) << "slot " << slot;
            EXPECT_EQ(cell->getItemEntry() != nullptr, filled) << "slot " << slot;
        }
        // Asking for a slot without a cell gives null.
        EXPECT_EQ(card->getCell(9), nullptr);
        EXPECT_EQ(card->getCell(7)->getPosition(), engine::Point(44, 60));
        EXPECT_EQ(card->getCell(0)->getPosition(), engine::Point(296, 298));
        EXPECT_EQ(card->getCell(8)->getPosition(), engine::Point(170, 60));
        // Asserted in both directions, so the position below is read just when the marker exists.
        ASSERT_EQ(card->getInBattleMarker() != nullptr, c.marker);
        if (c.marker) {
            EXPECT_EQ(card->getInBattleMarker()->getPosition(), engine::Point(245, 135));
        }
        // The length follows the case: six rows for own cards, four for another player, and none
        // for that player's mercenary, where the loop checks nothing.
        for (size_t j = 0; j < c.values.size(); ++j) {
            EXPECT_EQ(textOf(card->getBoardLabel(16 + static_cast<int>(j))), c.values[j]) << "tag " << 16 + j;
        }
        EXPECT_EQ(textOf(card->getBoardLabel(32)), c.top);
        EXPECT_EQ(textOf(card->getBoardLabel(33)), c.second);
        EXPECT_EQ(card->getPowerNumber()->getNum(), c.power);
        EXPECT_EQ(card->getNameLabel()->getString(), c.name);
        EXPECT_EQ(card->getLevelLabel()->getString(), c.level);
        // Six rows mark the cards that follow the game's own model. Those with four or none come
        // from another player's record and must be static.
        EXPECT_EQ(card->isStatic(), c.values.size() != 6);
        card->removeFromParentAndCleanup(true);
    }
    // The guild information is shared and outlives the test, so the last case's values are cleared
    // here.
    role()->m_nGuildId = 0;
    KGuildData::getRoleGuildInfo() = KGuildData::GuildInfo();
}

TEST_F(xpRolePanelTest, OwnCardsFollowTheModelAndOthersKeepTheirRecord) {
    role()->setJob(8);
    role()->m_nMaxHp = 880;
    role()->m_nMinPhyAttack = 71;
    role()->m_nMinMagAttack = 52;
    role()->m_nArmor = 33;
    role()->m_nResistance = 24;
    role()->m_nPower = 5000;
    xpRolePanel* own = roleCard();
    records::NetPlayerDetailRecord detail = records::NetPlayerDetailRecord::full();
    KNetPlayerInfo* info = player(detail);
    xpRolePanel* other = onRoot(xpRolePanel::createRole(m_pCells, info, nullptr));
    // Taken before anything changes, to be compared once the record behind the card has been
    // altered.
    const std::string otherStrength = textOf(other->getBoardLabel(16));
    frames(1);
    const std::vector<std::string> grid = {u8"法师", "880", "71", "52", "33", "24"};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(textOf(own->getBoardLabel(16 + j)), grid[j]);

    // Experience of the next level's 100, on the engine clock.
    role()->m_nMaxExp = 100;
    // The full fill is 309 and the divisor is one more than the next level's amount: 100 of 100
    // gives 309 * 100 / 101, about 305.9, just short of full. 150 is capped at 309 and -1 gives 0.
    const std::pair<int, float> fills[] = {{0, 0}, {100, 309.0f * 100 / 101}, {150, 309}, {-1, 0}};
    for (const auto& fill : fills) {
        role()->m_nExp = fill.first;
        frames(1);
        EXPECT_FLOAT_EQ(own->getExpFill()->getContentSize().width, fill.second) << fill.first;
        EXPECT_FLOAT_EQ(xpRolePanel::experienceLength(fill.first, 100), fill.second);
    }
    // With a next level of -1 the divisor would be 0, so the length has to be 0 without dividing.
    EXPECT_FLOAT_EQ(xpRolePanel::experienceLength(5, -1), 0);

    // The power rolls once for a change and never for the same value.
    auto rollingFrames = [&](int count) {
        int rolling = 0;
        for (int i = 0; i < count; ++i) {
            frames(1);
            rolling += own->getPowerNumber()->getMoveDone() ? 0 : 1;
        }
        return rolling;
    };
    // Lets the roll from the card's creation run out. Its count is ignored; the next line makes
    // sure that 200 frames were enough.
    rollingFrames(200);
    ASSERT_TRUE(own->getPowerNumber()->getMoveDone());
    EXPECT_EQ(rollingFrames(200), 0) << "the same power does not roll";
    role()->m_nPower = 6123;
    frames(1);
    // The target is taken over within one frame although the digits are still rolling, as the
    // count below shows. Both values can therefore be compared at once.
    EXPECT_EQ(own->getShownPower(), 6123);
    EXPECT_EQ(own->getPowerNumber()->getNum(), 6123);
    EXPECT_GT(rollingFrames(200), 0);
    EXPECT_TRUE(own->getPowerNumber()->getMoveDone());
    EXPECT_EQ(rollingFrames(200), 0) << "once";

    // Level and the other player's record.
    role()->setLevel(44);
    // Changes the record after the card was built from it. The card must go on showing its old
    // strength and level 57, so it may not read the record again.
    info->m_arrAttributes[14] = 9999;
    info->m_nLevel = 99;
    frames(2);
    EXPECT_EQ(own->getLevelLabel()->getString(), std::string(u8"44级"));
    EXPECT_EQ(textOf(other->getBoardLabel(16)), otherStrength);
    EXPECT_EQ(other->getLevelLabel()->getString(), std::string(u8"57级"));
}

TEST_F(xpRolePanelTest, TheButtonsFollowTheBagSideAndTheTrainingUnlock) {
    xpShareData* share = xpShareData::shareXpShareData();
    // Side 0 shows the training button and side 1 the bag button. Training is enabled when it is
    // visible and not held back by a locked entry, and the lock counts just while tutorials are
    // on.
    struct Case {
        const char* name;
        bool guideOn, locked;
        unsigned char side;
        bool training, trainingEnabled, bag, tips;
    };
    const Case cases[] = {
        {"bag side", false, false, 0, true, true, false, false},
        {"training side", false, false, 1, false, false, true, false},
        {"tutorials off, entry locked", false, true, 0, true, true, false, false},
        {"tutorials on, entry open", true, false, 0, true, true, false, false},
        {"tutorials on, entry locked", true, true, 0, true, false, false, true},
        {"tutorials on, entry locked, training side", true, true, 1, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call takes "off" as true, hence the negation. Tutorials, unlock table and side are
        // all set before the card is built.
        xpGuideManagement::sharedXpGuideManagement()->closeGuide(!c.guideOn);
        trainingEntry(c.locked);
        share->setBeiBaoState(c.side);
        xpRolePanel* card = mercenaryCard(mercenary(77, "Ranger"));
        frames(1);
        EXPECT_EQ(card->getTrainingButton()->isVisible(), c.training);
        EXPECT_EQ(card->getTrainingButton()->isEnabled(), c.trainingEnabled);
        EXPECT_EQ(card->getBagButton()->isVisible(), c.bag);
        EXPECT_EQ(card->getBagButton()->isEnabled(), c.bag);
        KTOVRA::TouchTipsArea* tips = tipsOf(card->getTrainingButton());
        ASSERT_EQ(tips != nullptr, c.tips);
        // The button menu holds the dismiss, training, bag and more-attributes buttons.
        EXPECT_EQ(m_pButtons->getItemArray()->count(), 4u);
        EXPECT_EQ(m_pButtons->getItemArray()->objectAtIndex(0), card->getDismissButton());
        card->removeFromParentAndCleanup(true);
        // Empties the button menu by hand, so that the next pass counts four buttons again and the
        // check after the loop can expect none.
        m_pButtons->removeAllItem(false);
        // Removes mercenary 77 from the model, since the next pass makes one with the same id.
        records::clearRoleModel();
    }
    // The card of a screen without a button menu registers nothing.
    xpRolePanel* bare = onRoot(xpRolePanel::createRole(m_pCells, nullptr));
    EXPECT_NE(bare->getTrainingButton(), nullptr);
    EXPECT_EQ(m_pButtons->getItemArray()->count(), 0u);
}

TEST_F(xpRolePanelTest, DismissSendsOneRequestOnOkOnly) {
    NotifyManager* notices = NotifyManager::shareNotifyManager();
    xpRolePanel* card = mercenaryCard(mercenary(77, "Ranger"));
    // Cancel and close send nothing.
    for (int answer : {3, 4}) {
        card->onClickDownFangQi(nullptr);
        CQNotifyMsg* box = notices->frontNotifyMsg();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMsg(), u8"是否放弃该佣兵");
        EXPECT_EQ(box->getShowType(), 3);
        // The box is held here because clearing the queue drops it from the manager, and it still
        // has to be answered afterwards.
        box->retain();
        notices->clearAllNotifyMsg();
        box->answer(answer);
        box->release();
        // 60 and 4 identify the dismiss request, the same pair that yields the message further
        // down.
        EXPECT_TRUE(nothingSent(60, 4)) << answer;
        // A refused question leaves the card's mercenary in place, so it can be asked again.
        EXPECT_EQ(card->getMerId(), 77);
    }
    // Two presses, both answered OK: one request, marked for its reply.
    card->onClickDownFangQi(nullptr);
    card->onClickDownFangQi(nullptr);
    std::vector<CQNotifyMsg*> boxes;
    // Takes the boxes out until the queue gives null, holding each one so that it lives until it
    // is answered.
    while (CQNotifyMsg* box = notices->popNotifyMsgBox()) {
        box->retain();
        boxes.push_back(box);
    }
    // The second press does ask again. What keeps it to one request has to happen when the boxes
    // are answered, not when they are opened.
    ASSERT_EQ(boxes.size(), 2u);
    for (CQNotifyMsg* box : boxes) {
        // Both boxes get OK, and the second must add neither a request nor another hold on the
        // waiting spinner.
        box->answer(2);
        box->release();
    }
    EXPECT_EQ(spinnerHolds(), 1);
    std::optional<peer::GameTestMessage> dismiss = sent(60, 4);
    ASSERT_TRUE(dismiss.has_value());
    ASSERT_NE(dismiss->as<MERCENARY_MercenaryDismiss>(), nullptr);
    EXPECT_EQ(dismiss->as<MERCENARY_MercenaryDismiss>()->getMerId(), 77);
    EXPECT_TRUE(nothingSent(60, 4));
    // The card lets go of its mercenary when the request is sent, without waiting for the reply:
    // the id is already -1 here.
    EXPECT_EQ(card->getMerId(), -1);
    // No reply arrives in this test, so the spinner's hold is taken off by hand.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
}

TEST_F(xpRolePanelTest, ACardGoneWithItsQuestionOpenIsNotAnswered) {
    NotifyManager* notices = NotifyManager::shareNotifyManager();
    xpRolePanel* card = mercenaryCard(mercenary(77, "Ranger"));
    card->onClickDownFangQi(nullptr);
    CQNotifyMsg* box = notices->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    // Keeps the box alive on its own, so that it outlasts the card that opened it.
    box->retain();
    card->removeFromParentAndCleanup(true);
    frames(1);  // the card is freed with the frame's pool
    // OK on a box whose card is gone must send nothing, though the same answer on a living card
    // sends the request.
    box->answer(2);
    box->release();
    EXPECT_TRUE(nothingSent(60, 4));
}

}  // namespace
}  // namespace rolecardtest

namespace rolecardtest {
namespace {

TEST_F(xpRolePanelTest, TheOtherAttributesPopupTakesEveryTouchAndClosesOutside) {
    // Lies under the popup and counts the touches that get through to it.
    TouchWitness* below = keep(TouchWitness::create());
    root()->addChild(below);
    // The popup is kept by the test because closing takes it off its parent, and it is still read
    // after that.
    xpQiTaShuXing* popup = keep(xpQiTaShuXing::create());
    ASSERT_NE(popup, nullptr);
    popup->setPosition(300, 200);
    root()->addChild(popup);
    // The four numbers appear in the order given, and -3 keeps its sign in the text.
    popup->initShuXing(11, 22, -3, 44);
    std::vector<std::string> lines;
    labelTexts(popup->getInnerBox(), lines);
    EXPECT_EQ(lines, (std::vector<std::string>{u8"物穿: 11", u8"法穿: 22", u8"回血: -3", u8"反伤: 44"}));
    EXPECT_TRUE(showsText(popup, u8"更多属性"));
    frames(1);
    // The touch inside the box comes first, since the one outside closes the popup and ends what
    // can be tested on it.
    tap(400, 300);
    EXPECT_EQ(popup->getParent(), root()) << "a touch on the box keeps it";
    tap(800, 600);
    EXPECT_EQ(popup->getParent(), nullptr) << "one outside closes it";
    // Counts both taps, so the one that closes the popup must not reach what lies beneath either.
    EXPECT_EQ(below->m_nBegan, 0) << "both swallowed";
    below->removeFromParentAndCleanup(true);
}

}  // namespace
}  // namespace rolecardtest
