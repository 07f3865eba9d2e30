// The divination entry screen against the loopback game server: hidden until
// the catalogue, closed by an early failure, the rule tables' rows, the ways
// on to the play screen and the catalogue with the data held, what passes on
// to lower handlers, and a picture.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/divine/DivineFixture.h"
#include "ui/divine/KDivineCardBriefLayer.h"
#include "ui/divine/KDivineEntryLayer.h"
#include "ui/divine/KDivinePlayLayer.h"

namespace divinetest {
namespace {

constexpr const char* kName = KDivineEntryLayer::kName;

class KDivineEntryLayerTest : public DivineFixture {
  protected:
    void SetUp() override {
        DivineFixture::SetUp();
        // The heads-up layer opens no first guide over the screen.
        openHudUnder<KDivineEntryLayer>();
    }
    // Opens the screen as the routine does; it asks for the catalogue.
    KDivineEntryLayer* open() {
        manager()->pushLayerAtOnce(kName, 0, true);
        auto* screen = dynamic_cast<KDivineEntryLayer*>(manager()->getLayer(kName));
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(sent(103, 1).has_value());
        return screen;
    }
    // The catalogue arrives as the answer to the screen's request.
    KDivineEntryLayer* openShown() {
        STARCARD_ResponseStarCards cards;
        fill(cards, catalogue());
        answer(1, cards);
        const int before = m_pWire->count(103, 2);
        KDivineEntryLayer* screen = open();
        EXPECT_TRUE(framesUntil([&] { return m_pWire->count(103, 2) > before; }));
        m_tServer.clearScript();
        frames(20);  // the opening animation
        return screen;
    }
    // The two tables of three rows: the scroll layer's second and fourth block.
    static engine::Node* table(KDivineEntryLayer* screen, int index) {
        std::vector<engine::Node*> blocks;
        for (engine::Node* child : screen->getScrollLayer()->getChildren()) {
            if (child->getContentSize().width >= 868) blocks.push_back(child);
        }
        return index < static_cast<int>(blocks.size()) ? blocks[static_cast<size_t>(index)] : nullptr;
    }

};

TEST_F(KDivineEntryLayerTest, HiddenAndLettingTouchesThroughUntilTheCatalogueArrives) {
    KDivineEntryLayer* screen = open();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->isTouchClaimed());
    EXPECT_TRUE(m_pHud->isVisible());
    STARCARD_UpdatePoolConsume pool;
    pool.setTokenPool(10);
    ASSERT_TRUE(arrive(pool));
    EXPECT_FALSE(screen->isVisible()) << "only the catalogue shows it";
    EXPECT_TRUE(nothingSent(103, 14));

    STARCARD_ResponseStarCards cards;
    fill(cards, catalogue());
    ASSERT_TRUE(arrive(cards));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isTouchClaimed());
    EXPECT_FALSE(m_pHud->isVisible());
    EXPECT_EQ(screen->getDivineData()->getCardSet()->size(), 22u);
    ASSERT_TRUE(sent(103, 14).has_value()) << "the hand, once shown";

    // Another screen's request for the catalogue brings a second one.
    ASSERT_TRUE(arrive(cards));
    const std::vector<int> asked = requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 14), 1);
}

TEST_F(KDivineEntryLayerTest, AFailureBeforeTheCatalogueClosesTheScreen) {
    struct Case {
        const char* name;
        int sub, failedMain;
        bool afterTheCatalogue;
        bool closes;
    } cases[] = {
        {"an error answer", qorErrProtocol::kSubError, 103, false, true},
        {"a divination request timed out", qorErrProtocol::kSubOverTime, 103, false, true},
        {"another request timed out", qorErrProtocol::kSubOverTime, 21, false, false},
        {"an error answer after the catalogue", qorErrProtocol::kSubError, 103, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (c.afterTheCatalogue) {
            STARCARD_ResponseStarCards cards;
            fill(cards, catalogue(3));
            ASSERT_TRUE(arrive(cards));
        }
        manager()->getOperatorArr()->removeAllObjects();
        failure(c.sub, c.failedMain, 1);
        EXPECT_EQ(queued() == std::vector<std::string>{std::string("pop ") + kName}, c.closes);
        EXPECT_EQ(m_pHud->isVisible(), c.closes || !c.afterTheCatalogue);
        manager()->popLayerAtOnce(kName, false);
        manager()->getOperatorArr()->removeAllObjects();
        frames(1);
        m_pHud->setVisible(true);
    }
}

TEST_F(KDivineEntryLayerTest, TheThreeCardRowStandsRightOfTheTwoAboveTheFour) {
    KDivineEntryLayer* screen = openShown();
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        engine::Node* rows = table(screen, t);
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->getChildren().size(), 3u);
        engine::Node* four = rows->getChildren()[0];
        engine::Node* three = rows->getChildren()[1];
        engine::Node* two = rows->getChildren()[2];
        EXPECT_EQ(four->getPosition(), engine::Point(10, 10));
        EXPECT_FLOAT_EQ(two->getPosition().x, 10);
        EXPECT_FLOAT_EQ(two->getPosition().y, 10 + 80 + 20) << "20 above the four-card row";
        EXPECT_FLOAT_EQ(three->getPosition().y, two->getPosition().y);
        EXPECT_FLOAT_EQ(three->getPosition().x, 10 + two->getContentSize().width + 40);
        // Rows of 4, 3 and 2 cards, each card drawn 47 x 80.
        for (engine::Node* row : {four, three, two}) {
            int cards = 0;
            for (engine::Node* child : row->getChildren()) {
                // The pictures (a text label is a sprite too).
                if (dynamic_cast<engine::Sprite*>(child) == nullptr || !textOf(child).empty()) continue;
                ++cards;
                EXPECT_FLOAT_EQ(child->boundingBox().size.width, 47);
                EXPECT_FLOAT_EQ(child->boundingBox().size.height, 80);
            }
            EXPECT_EQ(row->getContentSize().height, 80);
            EXPECT_EQ(cards, row == four ? 4 : row == three ? 3 : 2);
        }
        // The grade line of the four-card row: "获得", three grade letters, "级金币奖励!".
        engine::Node* grade = four->getChildren().back();
        ASSERT_EQ(grade->getChildren().size(), 5u);
        EXPECT_EQ(textOf(grade->getChildren().front()), u8"获得");
        EXPECT_EQ(textOf(grade->getChildren().back()), u8"级金币奖励!");
    }
    EXPECT_EQ(texts(table(screen, 0)->getChildren()[0]), (std::vector<std::string>{u8"4张卡牌的【卡牌类型】相同!"}));
    EXPECT_EQ(texts(table(screen, 1)->getChildren()[2]), (std::vector<std::string>{u8"拥有2张一样的【星象卡牌】!"}));
}

TEST_F(KDivineEntryLayerTest, TheWaysOnHoldTheCatalogue) {
    manager()->unRegisterLayerCeateFunc(KDivinePlayLayer::kName);
    manager()->registerLayerCreateFunc(KDivinePlayLayer::kName, &qorCreateLayer<KDivinePlayLayer>);
    manager()->unRegisterLayerCeateFunc(KDivineCardBriefLayer::kName);
    manager()->registerLayerCreateFunc(KDivineCardBriefLayer::kName, &qorCreateLayer<KDivineCardBriefLayer>);
    struct Case {
        const char* next;
        void (KDivineEntryLayer::*click)(engine::Object*);
    } cases[] = {{KDivinePlayLayer::kName, &KDivineEntryLayer::onClickEnterButton},
                 {KDivineCardBriefLayer::kName, &KDivineEntryLayer::onClickCardBriefButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        KDivineEntryLayer* entry = openShown();
        KDivineData* data = entry->getDivineData();
        manager()->getOperatorArr()->removeAllObjects();
        (entry->*c.click)(nullptr);
        EXPECT_EQ(queued(), (std::vector<std::string>{std::string("push ") + c.next, std::string("pop ") + kName}));
        frames(2);
        EXPECT_EQ(manager()->getLayer(kName), nullptr);
        ASSERT_NE(manager()->getLayer(c.next), nullptr);
        EXPECT_EQ(KDivineData::getShared(), data);
        EXPECT_EQ(data->getCardSet()->size(), 22u) << "the catalogue before any new reply";
        manager()->popLayerAtOnce(c.next, false);
        frames(30);  // the entry screen's closing animation
        EXPECT_EQ(KDivineData::getShared(), nullptr);
    }
}

// From the entry to the play screen the heads-up layer stays hidden, also in the frames the play
// screen waits unseen for its first reply; it shows again once the play screen leaves.
TEST_F(KDivineEntryLayerTest, TheHeadsUpLayerStaysHiddenWhileThePlayScreenWaitsForItsFirstReply) {
    manager()->unRegisterLayerCeateFunc(KDivinePlayLayer::kName);
    manager()->registerLayerCreateFunc(KDivinePlayLayer::kName, &qorCreateLayer<KDivinePlayLayer>);
    KDivineEntryLayer* entry = openShown();
    ASSERT_FALSE(m_pHud->isVisible());
    entry->onClickEnterButton(nullptr);
    int shown = 0;
    for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        shown += m_pHud->isVisible() ? 1 : 0;
    }
    auto* play = dynamic_cast<KDivinePlayLayer*>(manager()->getLayer(KDivinePlayLayer::kName));
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isWaitingFirstReply());
    EXPECT_EQ(manager()->getLayer(kName), nullptr);
    EXPECT_EQ(shown, 0);
    manager()->popLayerAtOnce(KDivinePlayLayer::kName, false);
    frames(2);
    EXPECT_TRUE(m_pHud->isVisible());
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
}

TEST_F(KDivineEntryLayerTest, OnlyTheCatalogueAndThePoolAreTaken) {
    openShown();
    klibtest::PassedOn* after = klibtest::PassedOn::attach(103);
    STARCARD_UpdatePoolConsume pool;
    pool.setTokenPool(3);
    deliver(pool);
    STARCARD_UpdateDivineCD cd;
    deliver(cd);
    STARCARD_ResponseRedraw claimed;
    deliver(claimed);
    EXPECT_EQ(after->count(103, 4), 0);
    EXPECT_EQ(after->count(103, 2), 0);
    EXPECT_EQ(after->count(103, 12), 1);
    EXPECT_EQ(after->count(103, 10), 1);
    after->detach();
}

TEST_F(KDivineEntryLayerTest, Pictures) {
    KDivineEntryLayer* screen = openShown();
    picture("divine-entry");
    // The rules scrolled to their end (the layer's hidden mover stays).
    for (engine::Node* child : screen->getScrollLayer()->getChildren()) {
        if (child->isVisible()) child->setPositionY(child->getPositionY() + 556);
    }
    picture("divine-entry-end");
}

}  // namespace
}  // namespace divinetest
