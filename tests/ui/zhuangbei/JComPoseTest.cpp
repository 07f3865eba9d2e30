// The compose page of the forging screen against the loopback game server:
// the material bag's pages, taps told from drags, the recipe and its two
// buttons, a recipe matched to the material asked for, the compose answer and what the item message changes, and what
// its handlers leave to the processor.
#include <gtest/gtest.h>

#include "PLAYER.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "support/records/RecordWriter.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/klib/CIcon.h"
#include "ui/zhuangbei/JComPose.h"
#include "ForgingFixture.h"

namespace forgingtest {
namespace {

class JComPoseTest : public ForgingFixture {
  protected:
    // Material n: make id 500 + n, item id 7000 + n, compound info 0 (every third -2).
    TOVRA::GameItem* material(int n, int count = 6) {
        records::ItemRecord record = stack(500 + n, count);
        record.itemId = 7000 + n;
        record.name = u8"铁矿石";
        record.matingInfoId = n % 3 == 2 ? -2 : 0;
        return item(record);
    }
    std::vector<TOVRA::GameItem*> materials(int n) {
        std::vector<TOVRA::GameItem*> out;
        for (int i = 0; i < n; ++i) out.push_back(material(i));
        return out;
    }
    // Something of the bag that composes into nothing.
    TOVRA::GameItem* other(int n) {
        records::ItemRecord record = stack(900 + n, 1);
        record.matingInfoId = -1;
        return item(record);
    }
    // The page of a screen opened with this bag, on the compose tab.
    JComPose* page(const std::vector<TOVRA::GameItem*>& bag) {
        fillBag(bag);
        m_pScreen = openSettled();
        if (m_pScreen == nullptr) return nullptr;
        m_pScreen->OpenTargetPanel(xpZhuangBei::kComposeTab, -1);
        frames(1);
        return m_pScreen->getComPose();
    }
    void close() {
        m_pScreen->onClose(nullptr);
        frames(60);
    }
    static xpBeiBaoGeDes* cell(JComPose* compose, int index) {
        return static_cast<xpBeiBaoGeDes*>(compose->getBagCells()->objectAtIndex(static_cast<unsigned int>(index)));
    }
    // The recipe asked for, by item id; -1 for none.
    int askedRecipe() {
        std::optional<peer::GameTestMessage> asked = sent(21, 76, 500);
        return asked.has_value() ? asked->as<PLAYER_ItemCompoundDesc>()->getItemId() : -1;
    }
    void recipe(const std::string& have) {
        PLAYER_ItemCompoundDescResult result;
        result.setCompoundItemId(7300);
        result.setItemIconId(1000);
        result.setItemName(u8"精铁锭");
        result.setItemCompoundDesc(u8"铁矿石X3");
        result.setNeedMoney(u8"金币：200");
        result.setHaveCountDesc(have);
        arrive(result);
    }
    // The bag's count of material 0 set by the server (kind 4: store, item id, kind, index, count).
    void countOfFirst(int count) {
        OPERATION_GetItem items;
        items.setFromBattle(0);
        items.setItems(elements({records::itemElement(
            4, {records::i8(1), records::i8(0), records::i32(7000), records::i8(1), records::i16(0), records::i16(count)})}));
        arrive(items);
    }

    xpZhuangBei* m_pScreen = nullptr;
};

TEST_F(JComPoseTest, TheBagHasAPageForEveryTwentyMaterialsAndShowsAtMostItsCells) {
    const struct {
        int materials;
        int pages;
    } cases[] = {{0, 1}, {20, 2}, {41, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.materials);
        std::vector<TOVRA::GameItem*> bag = materials(c.materials);
        bag.insert(bag.begin(), other(0));
        JComPose* compose = page(bag);
        ASSERT_NE(compose, nullptr);
        EXPECT_FALSE(m_pScreen->getLeftPanel()->isVisible());
        EXPECT_EQ(compose->getPageCount(), c.pages);
        ASSERT_EQ(compose->getBagCells()->count(), static_cast<unsigned int>(c.pages * 20));
        for (int i = 0; i < c.pages * 20; ++i) {
            EXPECT_EQ(cell(compose, i)->getTag(), i);
            EXPECT_EQ(cell(compose, i)->getState(), i < c.materials ? 1 : 0) << i;
        }
        if (c.pages == 1) {
            EXPECT_EQ(compose->getIndicator(), nullptr);
            EXPECT_EQ(compose->getScrollLayer(), nullptr);
            // Cell 0 is selected and empty: nothing is asked.
            EXPECT_TRUE(nothingSent(21, 76));
            EXPECT_FALSE(compose->getSelectionFrame()->isVisible());
        } else {
            ASSERT_NE(compose->getIndicator(), nullptr);
            // The dots and the marker.
            EXPECT_EQ(compose->getIndicator()->getChildrenCount(), static_cast<unsigned int>(c.pages + 1));
            EXPECT_NE(compose->getScrollLayer(), nullptr);
            EXPECT_EQ(cell(compose, 0)->getGameItem(), bag[1]);
            EXPECT_EQ(askedRecipe(), 7000);
        }
        if (c.materials == 41) {
            // The pages stay: of 65 materials, 60 show.
            fillBag(materials(65));
            compose->insert2BagCell();
            EXPECT_EQ(compose->getMaterials()->count(), 65u);
            for (int i = 0; i < 60; ++i) EXPECT_EQ(cell(compose, i)->getState(), 1) << i;
        }
        close();
    }
}

TEST_F(JComPoseTest, ATouchThatTravelledTenSelectsNothingTheNextTapSelectsItsCell) {
    JComPose* compose = page(materials(3));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(askedRecipe(), 7000);
    recipe("6");
    const engine::Point at = middleOf(cell(compose, 1));
    press(at.x, at.y);
    frames(1);
    // 4, then 4 and 4 again from the start: 12 travelled.
    for (int i = 0; i < 3; ++i) {
        move(at.x + 4, at.y);
        frames(1);
    }
    EXPECT_FALSE(compose->isTap());
    release(at.x + 4, at.y);
    frames(1);
    EXPECT_TRUE(nothingSent(21, 76));
    EXPECT_EQ(compose->getSelectionFrame()->getParent(), cell(compose, 0));

    tap(cell(compose, 1)->getItemEntry());
    EXPECT_EQ(askedRecipe(), 7001);
    EXPECT_EQ(compose->getSelectedItemId(), 7001);
    EXPECT_EQ(compose->getSelectionFrame()->getParent(), cell(compose, 1));
    EXPECT_EQ(compose->getSelectionFrame()->getZOrder(), JComPose::kSelectionZ);
    EXPECT_TRUE(compose->getSelectionFrame()->isVisible());
    EXPECT_EQ(compose->getMaterialFrame()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<KTOVRA::CIcon*>(compose->getMaterialFrame()->getChildren().front()), nullptr);
    // The frame blinks.
    const int before = compose->getSelectionFrame()->getOpacity();
    frames(15);
    EXPECT_NE(compose->getSelectionFrame()->getOpacity(), before);
}

TEST_F(JComPoseTest, TheRecipesHaveCountEnablesTheButtonsWhichSendTheCompose) {
    JComPose* compose = page(materials(2));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(askedRecipe(), 7000);
    const struct {
        const char* have;
        bool compose;
        bool oneKey;
    } cases[] = {{"5", true, false}, {"6", true, true}, {"2", false, false}, {"x", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.have);
        // A new selection empties the panel first.
        compose->ForcedSelectByIndex(0);
        EXPECT_EQ(std::string(compose->getCountLabel()->getString()), "");
        recipe(c.have);
        EXPECT_EQ(std::string(compose->getCountLabel()->getString()), c.have);
        EXPECT_EQ(compose->getComposeButton()->isEnabled(), c.compose);
        EXPECT_EQ(compose->getOneKeyButton()->isEnabled(), c.oneKey);
    }
    EXPECT_EQ(std::string(compose->getNameLabel()->getString()), u8"合成道具：精铁锭");
    EXPECT_EQ(std::string(compose->getCostLabel()->getString()), u8"合成消耗：铁矿石X3");
    EXPECT_EQ(std::string(compose->getMoneyLabel()->getString()), u8"金币：200");
    EXPECT_EQ(compose->getResultFrame()->getChildrenCount(), 1u);

    // Asked again, so that the answer is one asked for.
    compose->ForcedSelectByIndex(0);
    recipe("6");
    for (signed char once : {0, 1}) {
        tap(once == 0 ? compose->getComposeButton() : compose->getOneKeyButton());
        std::optional<peer::GameTestMessage> asked = sent(21, 74);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->as<PLAYER_ItemCompound>()->getCompoundId(), 7000);
        EXPECT_EQ(asked->as<PLAYER_ItemCompound>()->getOnce(), once);
    }
}

TEST_F(JComPoseTest, ARecipeIsShownOnlyForTheMaterialItWasAskedFor) {
    JComPose* compose = page(materials(2));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(askedRecipe(), 7000);
    // The second material waits for the first one's answer: one request is out at a time.
    tap(cell(compose, 1)->getItemEntry());
    EXPECT_EQ(askedRecipe(), -1);
    auto shows = [compose](const std::string& count, bool composes, bool oneKey) {
        EXPECT_EQ(std::string(compose->getCountLabel()->getString()), count);
        EXPECT_EQ(compose->getComposeButton()->isEnabled(), composes);
        EXPECT_EQ(compose->getOneKeyButton()->isEnabled(), oneKey);
    };
    // The answer for the first material comes after the second was chosen.
    recipe("6");
    shows("", false, false);
    EXPECT_EQ(compose->getResultFrame()->getChildrenCount(), 0u);
    EXPECT_EQ(askedRecipe(), 7001);
    recipe("4");
    shows("4", true, false);
    // One nobody asked for: the buttons wait for a fresh answer, asked once more.
    recipe("9");
    shows("4", false, false);
    EXPECT_EQ(askedRecipe(), 7001);
    recipe("4");
    shows("4", true, false);

    // A refused request is answered by its failure: the next recipe answers the next request.
    tap(cell(compose, 0)->getItemEntry());
    EXPECT_EQ(askedRecipe(), 7000);
    qorErrProtocol refused;
    refused.setMainType(qorErrProtocol::kMainType);
    refused.setSubType(qorErrProtocol::kSubError);
    refused.setErrMainType(21);
    refused.setErrSubType(76);
    net()->processProtocol(&refused);
    takeFloating();
    tap(cell(compose, 1)->getItemEntry());
    EXPECT_EQ(askedRecipe(), 7001);
    recipe("6");
    shows("6", true, true);
}

// A recipe reply that comes twice is not taken as the next material's for
// good: the next material's own answer, now a doubt, asks again, and the
// buttons follow the fresh answer.
TEST_F(JComPoseTest, ARecipeAnswerTwiceLeavesTheNextMaterialWaitingForAFreshAnswer) {
    JComPose* compose = page({material(0, 6), material(1, 1)});
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(askedRecipe(), 7000);
    tap(cell(compose, 1)->getItemEntry());
    recipe("6");
    EXPECT_EQ(askedRecipe(), 7001);
    recipe("6");  // the first material's answer again
    recipe("1");  // the second material's own
    EXPECT_FALSE(compose->getComposeButton()->isEnabled());
    EXPECT_FALSE(compose->getOneKeyButton()->isEnabled());
    EXPECT_EQ(askedRecipe(), 7001);
    recipe("1");
    EXPECT_EQ(std::string(compose->getCountLabel()->getString()), "1");
    EXPECT_FALSE(compose->getComposeButton()->isEnabled());
    // A second doubt for the same selection asks no more.
    recipe("6");
    EXPECT_FALSE(compose->getComposeButton()->isEnabled());
    EXPECT_EQ(askedRecipe(), -1);
}

// A recipe request that is never answered ends after its time-out: the
// material chosen meanwhile is asked for then and takes its own answer.
TEST_F(JComPoseTest, ALostRecipeRequestEndsAfterItsTimeOut) {
    JComPose* compose = page({material(0, 6), material(1, 5)});
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(askedRecipe(), 7000);
    tap(cell(compose, 1)->getItemEntry());
    frames(1, JComPose::kRecipeTimeOutMillis / 1000.0f - 1);
    EXPECT_EQ(askedRecipe(), -1);
    frames(1, 1.5f);
    EXPECT_EQ(askedRecipe(), 7001);
    recipe("5");
    EXPECT_EQ(std::string(compose->getCountLabel()->getString()), "5");
    EXPECT_TRUE(compose->getComposeButton()->isEnabled());
}

TEST_F(JComPoseTest, TheComposeAnswerShowsItsTextAndOnSuccessPlaysTheAnimationOnce) {
    JComPose* compose = page(materials(1));
    ASSERT_NE(compose, nullptr);
    ASSERT_NE(compose->getAnimation(), nullptr);
    for (bool success : {false, true}) {
        SCOPED_TRACE(success);
        PLAYER_ItemCompoundResult result;
        result.setMsg(success ? u8"合成成功" : u8"材料不足");
        result.setSuccess(success);
        arrive(result);
        EXPECT_EQ(takeFloating(), std::vector<std::string>{result.getMsg()});
        EXPECT_EQ(compose->getAnimation()->isVisible(), success);
        EXPECT_EQ(effectsPlayed("yinxiao5"), success ? 1 : 0);
    }
    // Played once, then hidden.
    frames(300);
    EXPECT_FALSE(compose->getAnimation()->isVisible());
}

TEST_F(JComPoseTest, AnItemChangeRefillsTheCellsAndTheCountTheButtonsFollowIt) {
    std::vector<TOVRA::GameItem*> bag = materials(2);
    JComPose* compose = page(bag);
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(askedRecipe(), 7000);
    recipe("6");
    ASSERT_TRUE(compose->getOneKeyButton()->isEnabled());
    Witness& behind = watch(20);
    countOfFirst(2);
    EXPECT_EQ(bag[0]->getCount(), 2);
    EXPECT_EQ(std::string(compose->getCountLabel()->getString()), "2/3");
    EXPECT_FALSE(compose->getComposeButton()->isEnabled());
    EXPECT_FALSE(compose->getOneKeyButton()->isEnabled());
    EXPECT_EQ(cell(compose, 0)->getGameItem(), bag[0]);
    EXPECT_EQ(behind.count(20, 52), 0);
    EXPECT_TRUE(nothingSent(21, 76));

    // Used up (kind 3 removes bag index 0): the panel empties and cell 0, now the other material, is asked for.
    OPERATION_GetItem items;
    items.setFromBattle(0);
    items.setItems(elements({records::itemElement(3, {records::i8(1), records::i32(0)})}));
    arrive(items);
    EXPECT_EQ(cell(compose, 0)->getGameItem(), bag[1]);
    EXPECT_EQ(cell(compose, 1)->getState(), 0);
    EXPECT_EQ(askedRecipe(), 7001);
    EXPECT_EQ(std::string(compose->getCountLabel()->getString()), "");
    EXPECT_EQ(compose->getSelectionFrame()->getParent(), cell(compose, 0));
}

TEST_F(JComPoseTest, ItAppliesTheItemMessageWholeOnceAndLeavesOtherMessagesToTheProcessor) {
    JComPose* compose = page(materials(1));
    ASSERT_NE(compose, nullptr);
    Witness& behind = watch(20);
    watch(21);
    // A bank item (kind 6) goes through the processor's table, once.
    records::ItemRecord banked = stack(77, 2);
    banked.matingInfoId = -1;
    OPERATION_GetItem items;
    items.setFromBattle(0);
    items.setItems(elements({records::itemElement(6, records::Rows{records::i8(1)} + banked.rows() + records::Rows{records::i32(0)}),
                             goldAdded(25)}));
    const unsigned int bankBefore = role()->m_pBankItems->count();
    arrive(items);
    EXPECT_EQ(role()->m_pBankItems->count(), bankBefore + 1);
    EXPECT_EQ(role()->m_nGold, kRoleGold + 25);
    EXPECT_EQ(behind.count(20, 52), 0);

    // A battle's items and a friend push go on.
    items.setFromBattle(1);
    arrive(items);
    EXPECT_EQ(behind.count(20, 52), 1);
    PLAYER_FriendState friends;
    friends.setIds(records::arrayOf(std::vector<int>{5}));
    friends.setStates(records::arrayOf(std::vector<int>{1}));
    arrive(friends);
    EXPECT_EQ(behind.count(21, 32), 1);
    // The battle's gold is the processor's, once.
    EXPECT_EQ(role()->m_nGold, kRoleGold + 50);
}

TEST_F(JComPoseTest, PictureOfTheComposeTab) {
    JComPose* compose = page(materials(7));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(askedRecipe(), 7000);
    recipe("6");
    deliverDownloads();
    frames(30);
    snapshot("forging-compose");
    for (const char* text : {u8"材料合成", u8"材料栏", u8"合成", u8"一键合成", "6"}) {
        EXPECT_TRUE(showsText(compose, text)) << text;
    }
    const engine::Color4 pixel = director()->frame().readPixel(600, 300);
    EXPECT_NE(pixel.r + pixel.g + pixel.b, 0);
}

}  // namespace
}  // namespace forgingtest
