// The money tree against the loopback game server: the figures of the
// opening answer with its result line scaling in, the exchange and its lock,
// no exchange left, what passes on, a missing layout and a picture.
#include <gtest/gtest.h>

#include <string>

#include "MallFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "support/scene/HostileTexts.h"

namespace shoptest {
namespace {

class KMoneyTreeLayerTest : public MallFixture {
  protected:
    KMoneyTreeLayer* open() {
        manager()->pushLayerAtOnce(KMoneyTreeLayer::kName, 0, false);
        frames(1);
        auto* tree = dynamic_cast<KMoneyTreeLayer*>(manager()->getLayer(KMoneyTreeLayer::kName));
        EXPECT_NE(tree, nullptr);
        return tree;
    }
    static void answerWith(int cost, int gold, int remain, const std::string& times, const std::string& msg) {
        TRADE_AskBuyMoneyResult result;
        result.setNeedToken(cost);
        result.setGetMoney(gold);
        result.setRemainTimes(remain);
        result.setTimes(times);
        result.setMsg(msg);
        deliver(result);
    }
    static engine::MenuItem* use(KMoneyTreeLayer* tree) {
        return dynamic_cast<engine::MenuItem*>(tree->findNode("useBn"));
    }
    static int askOf(const peer::GameTestMessage& m) { return m.as<TRADE_BuyMoney>()->getAsk(); }
};

TEST_F(KMoneyTreeLayerTest, OpeningAsksForTheFiguresAndShowsThem) {
    KMoneyTreeLayer* tree = open();
    const std::vector<peer::GameTestMessage> asked = requests(28, 111);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(askOf(asked[0]), 1);
    ASSERT_NE(use(tree), nullptr);
    EXPECT_FALSE(use(tree)->isEnabled());

    answerWith(20, 5000, 3, "3/3", "shake it");
    EXPECT_TRUE(use(tree)->isEnabled());
    EXPECT_EQ(std::string(dynamic_cast<engine::TtfLabel*>(tree->findNode("remainTimes"))->getString()), "3/3");
    engine::Node* diamonds = tree->findNode("diamondArea");
    ASSERT_EQ(diamonds->getChildren().size(), 1u);
    EXPECT_TRUE(showsText(diamonds, "20"));
    EXPECT_TRUE(showsText(tree->findNode("moneyArea"), "5000"));
    // The result line scales in from a tenth over half a second.
    engine::Node* result = tree->findNode("resultDesc");
    ASSERT_EQ(result->getChildren().size(), 1u);
    engine::Node* line = result->getChildren()[0];
    EXPECT_TRUE(showsText(result, "shake it"));
    EXPECT_FLOAT_EQ(line->getScale(), 0.1f);
    frames(40);
    EXPECT_FLOAT_EQ(line->getScale(), 1.0f);
    // An empty result line still scales in.
    answerWith(20, 5000, 3, "3/3", "");
    ASSERT_EQ(result->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(result->getChildren()[0]->getScale(), 0.1f);
}

// The tries left and the result line are the server's texts: each is cut before
// layout, so a hostile one builds about what an ordinary one does.
TEST_F(KMoneyTreeLayerTest, HostileTriesAndResultTextsAreCutBeforeLayout) {
    KMoneyTreeLayer* tree = open();
    answerWith(20, 5000, 3, "3/3", "shake it");
    const int usualNodes = scenesupport::countNodes(tree);
    const double usualArea = scenesupport::labelArea(tree);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        for (const bool inTries : {true, false}) {
            SCOPED_TRACE(std::string(hostile.name) + (inTries ? " in the tries" : " in the result"));
            answerWith(20, 5000, 3, inTries ? hostile.text : "3/3", inTries ? "shake it" : hostile.text);
            EXPECT_LT(scenesupport::countNodes(tree) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(tree) - usualArea, 300000);
        }
    }
}

// The use button exchanges once and is locked until the answer (or its refusal,
// or five seconds); with no exchange left it is disabled whatever the text says.
TEST_F(KMoneyTreeLayerTest, UsingTheTree) {
    KMoneyTreeLayer* tree = open();
    answerWith(20, 5000, 2, "2/3", "");
    tree->onUse(use(tree));
    std::vector<peer::GameTestMessage> asked = requests(28, 111, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(askOf(asked[1]), 0);
    EXPECT_TRUE(tree->isTouchLocked());
    tree->onUse(use(tree));
    EXPECT_EQ(requestCount(28, 111), 2u);
    answerWith(20, 5000, 1, "1/3", u8"获得5000金币");
    EXPECT_FALSE(tree->isTouchLocked());
    tree->onUse(use(tree));
    EXPECT_TRUE(tree->isTouchLocked());
    failure(28, 108);  // another screen's request
    EXPECT_TRUE(tree->isTouchLocked());
    failure(28, 111);
    EXPECT_FALSE(tree->isTouchLocked());
    tree->onUse(use(tree));
    failure(28, 111, qorErrProtocol::kSubOverTime);
    EXPECT_TRUE(tree->isTouchLocked());
    frames(5 * 60 + 2);
    EXPECT_FALSE(tree->isTouchLocked());

    answerWith(20, 5000, 0, "3/3", "none left");
    EXPECT_FALSE(use(tree)->isEnabled());
}

TEST_F(KMoneyTreeLayerTest, OnlyTheAnswerStopsHere) {
    open();
    Witness* below = Witness::attach(28, -2);
    answerWith(20, 5000, 2, "2/3", "");
    TRADE_SendStoreList list;
    deliver(list);
    EXPECT_FALSE(below->saw(28, 112));
    EXPECT_TRUE(below->saw(28, 53));
    below->detach();
}

TEST_F(KMoneyTreeLayerTest, AMissingLayoutMakesNoScreen) {
    engine::Files& files = engine::Files::getInstance();
    const std::string projectRoot = files.getResourceRoot();
    enginetest::TempFolder empty;
    files.setResourceRoot(empty.path());
    EXPECT_EQ(KMoneyTreeLayer::create(), nullptr);
    files.setResourceRoot(projectRoot);
    EXPECT_NE(KMoneyTreeLayer::create(), nullptr);
}

TEST_F(KMoneyTreeLayerTest, Picture) {
    openHud();
    TRADE_AskBuyMoneyResult figures;
    figures.setNeedToken(20);
    figures.setGetMoney(5000);
    figures.setRemainTimes(3);
    figures.setTimes("3/3");
    figures.setMsg(u8"每次摇动都有金币落下");
    answer(28, 111, figures);
    KMoneyTreeLayer* tree = open();
    ASSERT_TRUE(framesUntil([&] { return tree->getLastResult().getRemainTimes() == 3 && watchCount() == 0; }));
    frames(40);
    EXPECT_TRUE(use(tree)->isEnabled());
    snapshot("mall-money-tree");
}

}  // namespace
}  // namespace shoptest
