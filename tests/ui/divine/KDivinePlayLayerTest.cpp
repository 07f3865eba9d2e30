// The divination play screen against the loopback game server: its requests
// on entering and hidden start, the button and note of each hand, the award
// preview, the pool, turning cards down and replacing them, starting with its
// box, energy and touch lock, claiming with its toasts and sound, the
// fireworks of a hand equal to today's star, the early failures, what passes
// on, the purses, and pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "TRADE.h"
#include "engine/audio/AudioEngine.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "ui/divine/DivineFixture.h"
#include "ui/divine/KDivineCard.h"
#include "ui/divine/KDivineCardBriefLayer.h"
#include "ui/divine/KDivinePlayLayer.h"
#include "ui/divine/KPrayFireworks.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/SimpleAnimation.h"
#include "ui/klib/kPropertyChangedToast.h"

namespace divinetest {
namespace {

// The screen's registered layer name, used to push it, look it up, pop it and compare queued
// operations such as "pop " followed by the name.
constexpr const char* kName = KDivinePlayLayer::kName;
// Today's star as openWith hands it to the screen. A hand with these four ids counts as equal to
// it, and three of the four are not enough.
const int kToday[4] = {3001, 3008, 3014, 3019};

// Keeps the opened screen in m_pScreen, which card, shownButton and note read without a null
// check, so openWith has to run before them and again after close. Toasts and fireworks are looked
// up on the root node instead, since they hang there and outlive the screen.
class KDivinePlayLayerTest : public DivineFixture {
  protected:
    // The audio engine is shared between tests, so its call log is emptied here and sounds()
    // starts from zero.
    void SetUp() override {
        DivineFixture::SetUp();
        openHudUnder<KDivinePlayLayer>();
        engine::AudioEngine::getInstance()->clearCallLog();
    }
    // Popping the screen does not remove toasts and fireworks from the root, so they are taken off
    // before the base fixture tears down. The loop walks a copy of the child list because
    // removeFromParent changes the list itself.
    void TearDown() override {
        for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
            if (dynamic_cast<kPropertyChangedToast*>(child) != nullptr || dynamic_cast<KPrayFireworks*>(child) != nullptr) {
                child->removeFromParent();
            }
        }
        DivineFixture::TearDown();
    }
    // Opens the screen; its requests are answered with the catalogue, today's
    // star, the hand, the cool-down and the pool, and it shows.
    KDivinePlayLayer* openWith(const Hand& hand, int tokens = 100, int fee = 10) {
        // The answers are scripted before the layer is pushed, because it sends its requests on
        // entering. Each answer is keyed by the sub number of its request: 1, 5, 14, 3 and 11.
        STARCARD_ResponseStarCards cards;
        fill(cards, catalogue());
        answer(1, cards);
        STARCARD_ResponseDayStarCard day;
        // The replacement fee travels with today's star. The default of 10 is the base of the
        // prices in the notes.
        fill(day, kToday, 1, fee);
        answer(5, day);
        STARCARD_ResponsePlayerStarCard player;
        fill(player, hand);
        answer(14, player);
        STARCARD_UpdatePoolConsume poolNow;
        pool(poolNow, tokens);
        answer(3, poolNow);
        STARCARD_UpdateDivineCD cd;
        answer(11, cd);
        // Taken before the push, so the wait below ends on a new pool message and not on one
        // counted from an earlier opening in the same test.
        const int pools = m_pWire->count(103, 4);
        manager()->pushLayerAtOnce(kName, 0, true);
        auto* screen = dynamic_cast<KDivinePlayLayer*>(manager()->getLayer(kName));
        EXPECT_NE(screen, nullptr);
        // The pool is the reply that shows the screen and the last one asked for, so the wait is
        // for this message and not for the layer's mere existence.
        EXPECT_TRUE(framesUntil([&] { return m_pWire->count(103, 4) > pools; }));
        // From here on requests get no scripted reply. A test that claims or replaces decides
        // itself what arrives and when.
        m_tServer.clearScript();
        frames(20);  // the opening animation and the cards' turns
        m_pScreen = screen;
        return screen;
    }
    // Takes the first four entries without a bounds check, so the list must hold at least four. An
    // id of -1 means no card at that position, and the other fields keep Hand's defaults.
    static Hand dealt(const std::vector<int>& cards) {
        Hand hand;
        for (int i = 0; i < 4; ++i) hand.cards[i] = cards[static_cast<size_t>(i)];
        return hand;
    }
    // Pops the screen at once, drops whatever operations are still queued so they cannot run in
    // the next case, and lets one frame pass. Pointers taken from the screen, its cards or its
    // data must be fetched anew after the next openWith.
    void close() {
        manager()->popLayerAtOnce(kName, false);
        manager()->getOperatorArr()->removeAllObjects();
        frames(1);
        m_pScreen = nullptr;
    }
    // Cards are tagged with their position, 0 to 3. The result is null when the row holds no card
    // there, which happens once an unknown id has cut the row short.
    KDivineCard* card(int index) const {
        return dynamic_cast<KDivineCard*>(m_pScreen->getCardMenu()->getChildByTag(index));
    }
    // The caption of the play button shown now.
    std::string shownButton() const {
        engine::MenuItemSprite* button = m_pScreen->getShownPlayButton();
        return button != nullptr ? captionOf(button) : std::string();
    }
    // Searches depth first: the node's own text wins, then the first non-empty text among its
    // descendants. This finds a caption whether it sits on the button itself or on a label nested
    // inside it.
    static std::string captionOf(engine::Node* node) {
        const std::string text = textOf(node);
        if (!text.empty()) return text;
        for (engine::Node* child : node->getChildren()) {
            const std::string inner = captionOf(child);
            if (!inner.empty()) return inner;
        }
        return std::string();
    }
    // The first label of the note. at(0) throws when the note is empty, so a missing note fails
    // the test instead of reading past the end.
    std::string note() const { return texts(m_pScreen->getNoteNode()).at(0); }
    // Texts come in the order of the root's children, which lets the tests compare the sequence of
    // the lines as well as their content.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* toast = dynamic_cast<kPropertyChangedToast*>(child)) out.push_back(toast->getDisplayText());
        }
        return out;
    }
    int fireworks() const {
        int n = 0;
        for (engine::Node* child : root()->getChildren()) n += dynamic_cast<KPrayFireworks*>(child) != nullptr ? 1 : 0;
        return n;
    }
    // Counts the logged audio calls that mention the claim sound's file. The log runs on until it
    // is cleared, so a test that wants the sounds of one action clears it right before.
    int sounds() const {
        const std::vector<std::string>& calls = engine::AudioEngine::getInstance()->callLog();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.find(KDivinePlayLayer::kClaimSound) != std::string::npos;
        }));
    }

    KDivinePlayLayer* m_pScreen = nullptr;
};

TEST_F(KDivinePlayLayerTest, EnteringAsksForEverythingAndThePoolShowsTheScreen) {
    // Pushed directly and without a script, so the requests stay unanswered and the hidden state
    // can be checked between one message and the next.
    manager()->pushLayerAtOnce(kName, 0, true);
    auto* screen = dynamic_cast<KDivinePlayLayer*>(manager()->getLayer(kName));
    ASSERT_NE(screen, nullptr);
    // The pool is requested last, so once this request is in, the list compared below is complete.
    ASSERT_TRUE(sent(103, 3).has_value());
    EXPECT_EQ(requests(), (std::vector<int>{1, 5, 14, 11, 3}));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->isTouchClaimed());
    STARCARD_ResponseStarCards cards;
    fill(cards, catalogue());
    ASSERT_TRUE(arrive(cards));
    EXPECT_FALSE(screen->isVisible()) << "only the pool shows it";
    STARCARD_UpdatePoolConsume poolNow;
    // A negative pool checks the lower bound of the display: -5 is shown as 0 diamonds, and the
    // message still shows the screen.
    pool(poolNow, -5);
    ASSERT_TRUE(arrive(poolNow));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isTouchClaimed());
    EXPECT_FALSE(m_pHud->isVisible());
    EXPECT_EQ(texts(screen->getPoolNode()), (std::vector<std::string>{u8"【彩池金】: 0钻石"}));
    EXPECT_TRUE(screen->getCdNode()->getChildren().empty()) << "no cool-down shown";
}

TEST_F(KDivinePlayLayerTest, TheButtonAndTheNoteFollowTheHand) {
    struct Case {
        const char* name;
        std::vector<int> cards;
        std::vector<int> turned;  // positions tapped face down
        int replaceTimes;
        const char* button;
        const char* note;
    } cases[] = {
        {"no hand", {-1, -1, -1, -1}, {}, 1, u8"开始", u8"点击【开始】按钮抽取卡牌"},
        {"a half hand", {3002, -1, 3003, 3004}, {}, 1, u8"开始", u8"点击【开始】按钮抽取卡牌"},
        {"all face up", {3002, 3003, 3004, 3005}, {}, 1, u8"领奖", u8"点击【领奖】按钮领取奖励"},
        {"two kept", {3002, 3003, 3004, 3005}, {0, 3}, 1, u8"换牌", u8"本次替换消耗: 20钻石"},
        {"three kept", {3002, 3003, 3004, 3005}, {1}, 2, u8"换牌", u8"本次替换消耗: 40钻石"},
        {"one kept", {3002, 3003, 3004, 3005}, {0, 1, 2}, 2, u8"换牌", u8"本次替换消耗: 10钻石"},
        {"none kept", {3002, 3003, 3004, 3005}, {0, 1, 2, 3}, 1, u8"换牌", u8"本次替换消耗: 3钻石"},
        {"the first replacement", {3002, 3003, 3004, 3005}, {2}, 0, u8"换牌", u8"本次替换消耗: 免费"},
    };
    // With the fee of 10, keeping three cards costs 40, two 20, one 10 and none 3, while a hand
    // not yet replaced pays nothing whatever is kept. A hand with even one position empty is
    // treated as no hand and offers the start button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hand hand = dealt(c.cards);
        hand.replaceTimes = c.replaceTimes;
        KDivinePlayLayer* screen = openWith(hand);
        for (int position : c.turned) {
            screen->onClickRoleCard(card(position));
            // A turn is over within 13 frames, so 15 let each card come to rest before the next
            // tap.
            frames(15);  // the turn
        }
        EXPECT_EQ(shownButton(), c.button);
        EXPECT_EQ(note(), c.note);
        close();
    }
    // With three cards kept the fee is multiplied by four: 2000000000 x 4 is 8000000000, past the
    // largest int, so the price stops at 2147483647 and does not wrap to a negative one.
    EXPECT_EQ(KDivinePlayLayer::replacePrice(2000000000, 3), 2147483647) << "the price clamped";
}

TEST_F(KDivinePlayLayerTest, TheAwardPreviewShowsOnlyWithFourCardsFaceUp) {
    struct Case {
        const char* name;
        std::vector<int> cards;
        Award award;
        std::vector<std::string> lines;  // the preview's labels
        int icons;
    } cases[] = {
        {"one card's grade", {3002, 3003, 3004, 3005}, {{300}, {""}, {0, 1, 0}}, {u8"【奖励】: ", u8"300金币"}, 0},
        {"three of a type", {3002, 3003, 3004, 3005}, {{0, 7001, 0, 7002}, {"", "a", "b", "c"}, {0, 3, 0}},
         {u8"【AA级奖励】: "}, 2},
        {"three alike", {3002, 3002, 3002, 3005}, {{120}, {""}, {5, 3, 0}}, {u8"【SS级奖励】: ", u8"120金币"}, 0},
        {"a grade past the hand", {3002, 3002, 3002, 3002}, {{1}, {""}, {5, 2000000000, 0}},
         {u8"【SSSS级奖励】: ", u8"1金币"}, 0},
        {"a grade without its three values", {3002, 3003, 3004, 3005}, {{300}, {""}, {0, 3}}, {}, 0},
        {"no award", {3002, 3003, 3004, 3005}, {{}, {}, {0, 3, 0}}, {}, 0},
        {"today's star: half the pool", {3001, 3008, 3014, 3019}, {{300}, {""}, {0, 2, 0}}, {u8"【彩池金奖励】: 50钻石"}, 0},
    };
    // The first award id is an amount of gold and the later ones are items; an id of 0 adds
    // nothing, so {0, 7001, 0, 7002} gives two icons and no gold line. In the grade, a first value
    // of 0 gives the letter A and 5 gives S. A second value of 1 gives no letter, 3 gives two, and
    // 2000000000 stops at four. Today's star replaces the award with half the pool, 50 of 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hand hand = dealt(c.cards);
        hand.award = c.award;
        KDivinePlayLayer* screen = openWith(hand);
        EXPECT_EQ(texts(screen->getPreviewNode()), c.lines);
        int icons = 0;
        for (engine::Node* child : screen->getPreviewNode()->getChildren()) {
            if (auto* icon = dynamic_cast<KTOVRA::CIcon*>(child)) {
                ++icons;
                EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
            }
        }
        EXPECT_EQ(icons, c.icons);
        // Cases without a preview have nothing to take away, so the tap is left out for them.
        if (!c.lines.empty()) {
            // A card turned down takes the preview away.
            screen->onClickRoleCard(card(1));
            // No frame runs between the tap and this check: the preview goes with the tap itself,
            // not at the end of the card's turn.
            EXPECT_TRUE(screen->getPreviewNode()->getChildren().empty());
        }
        close();
    }
}

TEST_F(KDivinePlayLayerTest, ATappedCardTurnsAndTogglesItsMarkOnceItHasTurned) {
    KDivinePlayLayer* screen = openWith(dealt({3002, 3003, 3004, 3005}));
    KDivineData::RoleInfo* hand = screen->getDivineData()->getRoleInfo();
    KDivineCard* second = card(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getState(), KDivineCard::kFace);
    screen->onClickRoleCard(second);
    EXPECT_EQ(second->getState(), KDivineCard::kTurning);
    // The mark is the lowest bit of the position's flag, hence the mask. It is set by the tap,
    // while the card is still turning.
    EXPECT_EQ(hand->backFlags[1] & 1, 1);
    // Were this tap accepted, it would toggle the mark back to 0 while the card went on to show
    // its back.
    screen->onClickRoleCard(second);
    EXPECT_EQ(hand->backFlags[1] & 1, 1) << "a tap mid-turn does nothing";
    frames(13);
    EXPECT_EQ(second->getState(), KDivineCard::kBack);
    screen->onClickRoleCard(second);
    frames(13);
    EXPECT_EQ(hand->backFlags[1] & 1, 0);
    EXPECT_EQ(second->getState(), KDivineCard::kFace);
    // A position without a card takes no tap.
    close();
    // Four times -1 is a hand without cards. Its positions count as turned down from the start, so
    // the flags are 1 before any tap.
    screen = openWith(dealt({-1, -1, -1, -1}));
    // Fetched again because the earlier pointer belongs to the data of the screen just closed.
    hand = screen->getDivineData()->getRoleInfo();
    EXPECT_EQ(std::vector<int>(hand->backFlags, hand->backFlags + 4), (std::vector<int>{1, 1, 1, 1}));
    screen->onClickRoleCard(card(2));
    EXPECT_EQ(card(2)->getState(), KDivineCard::kBack);
    EXPECT_EQ(hand->backFlags[2], 1);
}

TEST_F(KDivinePlayLayerTest, ReplacingSendsTheCardsKeptAndTheNewOnesTurnFaceUp) {
    Hand hand = dealt({3002, 3003, 3004, 3005});
    hand.replaceTimes = 1;
    KDivinePlayLayer* screen = openWith(hand);
    // Both cards are tapped in the same frame and turn side by side, so one wait covers the two.
    screen->onClickRoleCard(card(0));
    screen->onClickRoleCard(card(2));
    frames(15);
    screen->onClickReplaceButton(screen->getShownPlayButton());
    auto request = sent(103, 16);
    ASSERT_TRUE(request.has_value());
    auto* replace = request->as<STARCARD_RequestReplace>();
    ASSERT_NE(replace, nullptr);
    // Positions turned down are sent as -1 and kept cards stay in their own slots: cards 0 and 2
    // down of 3002, 3003, 3004, 3005 gives -1, 3003, -1, 3005.
    EXPECT_EQ(std::vector<int>({replace->getCardId1(), replace->getCardId2(), replace->getCardId3(),
                                replace->getCardId4()}),
              (std::vector<int>{-1, 3003, -1, 3005}));
    EXPECT_FALSE(screen->getShownPlayButton()->isEnabled()) << "half a second";

    Hand replaced = dealt({3010, 3003, 3011, 3005});
    replaced.replaceTimes = 2;
    STARCARD_ResponseReplace message;
    fill(message, replaced);
    // The reply puts new cards at positions 0 and 2 and repeats the kept ones. Card 0 already
    // carries its new id while turning, and card 1 does not turn at all.
    ASSERT_TRUE(arrive(message));
    EXPECT_EQ(card(0)->getState(), KDivineCard::kTurning) << "the new card turns face up";
    EXPECT_EQ(card(1)->getState(), KDivineCard::kFace);
    EXPECT_EQ(card(0)->getCard().id, 3010);
    frames(13);
    EXPECT_EQ(card(0)->getState(), KDivineCard::kFace);
    // The new hand has no card turned down, so the button changes from replacing to claiming.
    EXPECT_EQ(shownButton(), u8"领奖");
    EXPECT_TRUE(screen->getShownPlayButton()->isEnabled());
    // A card not in the catalogue ends the row there.
    Hand unknown = dealt({3010, 9999, 3011, 3005});
    fill(message, unknown);
    deliver(message);
    // The row is built from the left and stops at the first id the catalogue lacks: 3010 is
    // placed, 9999 ends it, and the valid cards 3011 and 3005 after it are not added.
    EXPECT_EQ(screen->getCardMenu()->getChildrenCount(), 1u);
}

TEST_F(KDivinePlayLayerTest, StartingAsksForTheEnergyAndLocksTheTouches) {
    struct Case {
        const char* name;
        int nextFatigue, energy, answer;  // answer -1: no box
        bool divines, buysEnergy;
        float lock;
    } cases[] = {
        {"free", 0, 0, -1, true, false, 5},
        {"cancelled", 5, 10, 1, false, false, 0},
        {"too little energy", 5, 4, 2, false, true, 1},
        {"enough energy", 5, 5, 2, true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The energy is compared with the cost of the next round, 5 in the paid cases: 4 is too
        // little and exactly 5 is enough.
        TOVRA::Role::shareRole()->m_nFatigue = c.energy;
        Hand hand;
        hand.nextFatigue = c.nextFatigue;
        KDivinePlayLayer* screen = openWith(hand);
        // Emptied after opening, so that the front message below can only be the box this start
        // brings up.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        engine::MenuItemSprite* start = screen->getShownPlayButton();
        ASSERT_EQ(shownButton(), u8"开始");
        screen->onClickDivineButton(start);
        EXPECT_FALSE(start->isEnabled());
        // A round that costs no energy starts without asking. Otherwise nothing is sent until the
        // box is answered, 1 cancelling and 2 agreeing.
        if (c.answer >= 0) {
            CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getMsg(), u8"本次星象将需要消耗5体力");
            EXPECT_EQ(box->getShowType(), 0x10003);
            EXPECT_EQ(box->getWidth(), 450);
            EXPECT_EQ(box->getHeight(), 300);
            EXPECT_TRUE(screen->isTouchLocked()) << "while the box waits";
            EXPECT_TRUE(nothingSent(103, 7));
            box->answer(c.answer);
        }
        // Read directly after the answer: a cancelled box releases the touches, a started round
        // holds them for 5 seconds and an energy purchase for 1 second.
        EXPECT_EQ(screen->isTouchLocked(), c.lock > 0);
        if (c.divines) {
            auto request = sent(103, 7);
            ASSERT_TRUE(request.has_value());
            auto* divine = request->as<STARCARD_RequestDivine>();
            // A new round keeps no cards, so the four ids are sent as -1.
            EXPECT_EQ(std::vector<int>({divine->getCardId1(), divine->getCardId2(), divine->getCardId3(),
                                        divine->getCardId4()}),
                      (std::vector<int>{-1, -1, -1, -1}));
        } else {
            EXPECT_TRUE(nothingSent(103, 7));
        }
        if (c.buysEnergy) {
            auto request = sent(28, 105);
            ASSERT_TRUE(request.has_value());
            EXPECT_EQ(request->as<TRADE_BuyFatigue>()->getType(), 0);
        }
        if (c.lock > 0) {
            // The lock holds a second start, then runs out.
            frames(static_cast<int>(c.lock * 60) - 2);
            EXPECT_TRUE(screen->isTouchLocked());
            frames(4);
            EXPECT_FALSE(screen->isTouchLocked());
        }
        close();
        // Clears what this case sent, so the next case's sent and nothingSent checks do not meet
        // its requests.
        drainRequests();
    }
}

TEST_F(KDivinePlayLayerTest, TheRepliesAndAFailureUnlockTheTouches) {
    KDivinePlayLayer* screen = openWith(Hand());
    screen->onClickDivineButton(screen->getShownPlayButton());
    ASSERT_TRUE(sent(103, 7).has_value());
    ASSERT_TRUE(screen->isTouchLocked());
    // Forty frames outlast the half second for which the button is disabled, but not the 5 seconds
    // of the touch lock, so the lock is what is being tested here.
    frames(40);
    screen->onClickDivineButton(screen->getShownPlayButton());
    drainRequests();
    EXPECT_TRUE(nothingSent(103, 7)) << "the lock holds";
    STARCARD_ResponseDivine divined;
    fill(divined, dealt({3002, 3003, 3004, 3005}));
    ASSERT_TRUE(arrive(divined));
    EXPECT_FALSE(screen->isTouchLocked());
    // The hand before was empty, so each of the four positions gets a new card and turns.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(card(i)->getState(), KDivineCard::kTurning) << "the new hand turns face up";

    close();
    screen = openWith(Hand());
    screen->onClickDivineButton(screen->getShownPlayButton());
    ASSERT_TRUE(screen->isTouchLocked());
    // An error answer to the start request has to release the lock as a reply does, or the player
    // would wait out the full 5 seconds. Unlike a failure before the pool arrives, it queues no
    // pop.
    failure(qorErrProtocol::kSubError, 103, 7);
    EXPECT_FALSE(screen->isTouchLocked());
    EXPECT_TRUE(queued().empty()) << "shown: the screen stays";
}

TEST_F(KDivinePlayLayerTest, ClaimingToastsTheAwardAndAsksForTheNewHand) {
    struct Case {
        const char* name;
        std::vector<int> cards;
        int tokens;
        std::vector<std::string> toasts;
        int sounds;
    } cases[] = {
        {"an ordinary hand", {3002, 3003, 3004, 3005}, 100, {u8"金币 +300", u8"获得: 星之砂", u8"获得: 月光石"}, 1},
        {"today's star", {3001, 3008, 3014, 3019}, 100,
         {u8"金币 +300", u8"获得: 星之砂", u8"获得: 月光石", u8"钻石 +50"}, 2},
        {"today's star, an empty pool", {3001, 3008, 3014, 3019}, 0,
         {u8"金币 +300", u8"获得: 星之砂", u8"获得: 月光石"}, 2},
    };
    // The pool adds a toast only when there is something to win: 100 tokens give 50 diamonds, 0
    // give no line. The second sound comes with today's star in both cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hand hand = dealt(c.cards);
        // Ids and names run in parallel from index 0, where the gold stands with an empty name. Id
        // 0 at index 2 is skipped together with its name, and 7003 has no entry in the names and
        // brings no toast.
        hand.award.ids = {300, 7001, 0, 7002, 7003};
        hand.award.names = {"", u8"星之砂", u8"无", u8"月光石"};  // the last one without a name
        KDivinePlayLayer* screen = openWith(hand, c.tokens);
        // Cleared after opening, so that sounds belonging to the opening do not enter the count
        // for the claim.
        engine::AudioEngine::getInstance()->clearCallLog();
        // Opening the screen already asked for the hand. That request is dropped here, so the
        // 103/14 found after the claim is the new one.
        drainRequests();
        screen->onClickAwardButton(screen->getShownPlayButton());
        ASSERT_TRUE(sent(103, 9).has_value());
        STARCARD_ResponseRedraw claimed;
        ASSERT_TRUE(arrive(claimed));
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(sounds(), c.sounds);
        const KDivineData::RoleInfo* reset = screen->getDivineData()->getRoleInfo();
        // The cards are reset by the claim's reply itself; no new hand has arrived at this point.
        EXPECT_EQ(std::vector<int>(reset->cards, reset->cards + 4), (std::vector<int>{-1, -1, -1, -1}));
        ASSERT_TRUE(sent(103, 14).has_value()) << "the new hand";
        // Closing the screen leaves the toasts on the root, where the next case would count them
        // among its own.
        for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
            if (dynamic_cast<kPropertyChangedToast*>(child) != nullptr) child->removeFromParent();
        }
        close();
    }
}

// A hand of 12,000 awards (unnamed, to fit a packet): the preview holds the icons that fit
// before today's star, and the claim toasts a bounded number of lines, the rest summed up in one.
TEST_F(KDivinePlayLayerTest, AHandOfManyAwardsBuildsWhatShowsAndToastsABoundedNumber) {
    struct Case {
        int awards;
        size_t lines;  // toasted
        std::string last;
    };
    // The gold line is followed by at most seven award lines and then one for the rest. 7 awards
    // make 1 + 7 = 8 lines without a summary, 8 make 9 with 1 left over, and 12000 make 9 with
    // 11993 left over.
    for (const Case& c : {Case{12000, 9, u8"另有11993件奖励"}, Case{7, 8, u8"获得: 奖7"}, Case{8, 9, u8"另有1件奖励"}}) {
        SCOPED_TRACE(c.awards);
        Hand hand = dealt({3002, 3003, 3004, 3005});
        hand.award.ids = {300};
        hand.award.names = {""};
        for (int i = 1; i <= c.awards; ++i) {
            hand.award.ids.push_back(7000 + i);
            hand.award.names.push_back(c.awards > 100 ? std::string() : u8"奖" + std::to_string(i));
        }
        // The grade needs its three values, as the preview stays empty without them and there
        // would be no icons to count.
        hand.award.desc = {0, 3, 0};
        KDivinePlayLayer* screen = openWith(hand);
        int icons = 0;
        for (engine::Node* child : screen->getPreviewNode()->getChildren()) {
            auto* icon = dynamic_cast<KTOVRA::CIcon*>(child);
            if (icon == nullptr) continue;
            ++icons;
            // Icons are drawn at half scale while the content size is unscaled, so half of it is
            // the drawn width. An icon reaching past 430 would run into today's star.
            EXPECT_LE(icon->getPositionX() + icon->getContentSize().width * 0.5f, 430.0f);
        }
        EXPECT_GT(icons, 0);
        // However long the award list is, the number of icons stays within what the row can hold:
        // at most 7 for 7 awards and at most 43 for 12000.
        EXPECT_LE(icons, std::min(c.awards, 43));
        drainRequests();
        screen->onClickAwardButton(screen->getShownPlayButton());
        ASSERT_TRUE(sent(103, 9).has_value());
        STARCARD_ResponseRedraw claimed;
        ASSERT_TRUE(arrive(claimed));
        const std::vector<std::string> shown = toasts();
        // Asserted and not merely expected, because front() and back() below are undefined on an
        // empty list.
        ASSERT_EQ(shown.size(), c.lines);
        EXPECT_EQ(shown.front(), u8"金币 +300");
        EXPECT_EQ(shown.back(), c.last);
        for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
            if (dynamic_cast<kPropertyChangedToast*>(child) != nullptr) child->removeFromParent();
        }
        close();
    }
}

// However the screen leaves the stage, the heads-up layer it hid shows again on the next
// frame; a switch to the card brief keeps it hidden until the brief leaves too.
TEST_F(KDivinePlayLayerTest, TheHeadsUpLayerShowsAgainWheneverTheScreenLeaves) {
    constexpr const char* kPlain = "HudTestPlainScreen";
    manager()->registerLayerCreateFunc(kPlain, &engine::Layer::create);
    // Sharing a mutex group makes the two screens exclude each other, so pushing the plain one
    // removes the play screen without a pop by name.
    manager()->pushMutex("hudtest", kName);
    manager()->pushMutex("hudtest", kPlain);
    // The real brief layer is registered in place of the earlier entry, because it is the brief
    // itself that has to keep the heads-up layer hidden after the switch.
    manager()->unRegisterLayerCeateFunc(KDivineCardBriefLayer::kName);
    manager()->registerLayerCreateFunc(KDivineCardBriefLayer::kName, &qorCreateLayer<KDivineCardBriefLayer>);
    for (const char* how : {"by name", "by its mutex group", "by way of the brief"}) {
        SCOPED_TRACE(how);
        KDivinePlayLayer* screen = openWith(dealt({3002, 3003, 3004, 3005}));
        ASSERT_FALSE(m_pHud->isVisible());
        const std::string way = how;
        if (way == "by name") {
            manager()->popLayerAtOnce(kName, false);
        } else if (way == "by its mutex group") {
            manager()->pushLayerAtOnce(kPlain, 0, false);
        } else {
            screen->onClickBriefButton(nullptr);
            // The button queues the switch and does not carry it out at once, so frames are run
            // until the play screen is gone from the manager.
            ASSERT_TRUE(framesUntil([&] { return manager()->getLayer(kName) == nullptr; }));
            frames(30);  // the play screen's closing fade
            ASSERT_NE(manager()->getLayer(KDivineCardBriefLayer::kName), nullptr);
            EXPECT_FALSE(m_pHud->isVisible()) << "the brief keeps it hidden";
            manager()->popLayerAtOnce(KDivineCardBriefLayer::kName, false);
        }
        frames(2);
        EXPECT_TRUE(m_pHud->isVisible());
        // The plain screen is there only after the mutex case. Left on the stage, it would share
        // its group with the screen opened next.
        if (manager()->getLayer(kPlain) != nullptr) manager()->popLayerAtOnce(kPlain, false);
        manager()->getOperatorArr()->removeAllObjects();
        frames(1);
        m_pScreen = nullptr;
    }
    // The group and the plain screen's registration were added for this test alone and are
    // withdrawn again.
    manager()->popMutex("hudtest", kName);
    manager()->popMutex("hudtest", kPlain);
    manager()->unRegisterLayerCeateFunc(kPlain);
}

TEST_F(KDivinePlayLayerTest, AHandEqualToTodaysStarShowsTheFireworksAndTheShine) {
    KDivinePlayLayer* screen = openWith(dealt({3001, 3008, 3014, 3019}));
    EXPECT_EQ(fireworks(), 1) << "with the first hand";
    int shining = 0;
    // The shine sits two levels down, inside the holder of a card of today's star, so both levels
    // are walked. Four matching cards give four looping animations.
    for (engine::Node* holder : screen->getTodayStarNode()->getChildren()) {
        for (engine::Node* child : holder->getChildren()) {
            if (auto* shine = dynamic_cast<KTOVRA::SimpleAnimation*>(child)) {
                ++shining;
                EXPECT_EQ(shine->getFile(), KDivinePlayLayer::kMatchAnimation);
                EXPECT_TRUE(shine->getLoop());
            }
        }
    }
    EXPECT_EQ(shining, 4);
    close();
    // The fireworks outlive the screen on the root; without this the count for the second hand
    // would still find them.
    for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
        if (dynamic_cast<KPrayFireworks*>(child) != nullptr) child->removeFromParent();
    }
    openWith(dealt({3001, 3008, 3014, 3002}));
    EXPECT_EQ(fireworks(), 0) << "three of four";
}

TEST_F(KDivinePlayLayerTest, AFailureBeforeThePoolClosesTheScreen) {
    struct Case {
        const char* name;
        int sub, failedMain;
        bool closes;
    } cases[] = {
        {"an error answer", qorErrProtocol::kSubError, 103, true},
        {"a divination request timed out", qorErrProtocol::kSubOverTime, 103, true},
        {"another request timed out", qorErrProtocol::kSubOverTime, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager()->pushLayerAtOnce(kName, 0, true);
        ASSERT_NE(manager()->getLayer(kName), nullptr);
        // Drops operations left from the push, so the queue compared below holds just what the
        // failure added: one pop of this screen, or something else when it stays.
        manager()->getOperatorArr()->removeAllObjects();
        failure(c.sub, c.failedMain, 1);
        EXPECT_EQ(queued() == std::vector<std::string>{std::string("pop ") + kName}, c.closes);
        // The heads-up layer is hidden when the screen shows, not when it is pushed, so a failure
        // this early leaves it visible in each case.
        EXPECT_TRUE(m_pHud->isVisible());
        // The failure only queues the pop, and in the last case not even that, so the layer is
        // removed here before the next push.
        close();
    }
}

TEST_F(KDivinePlayLayerTest, TheCoolDownAndTheTurnOfTheDayPassOn) {
    openWith(Hand());
    // Attached after the screen, it counts the messages the screen's handler lets through. The
    // cool-down and the change of day reach it, while the pool is consumed by the screen.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(103);
    STARCARD_UpdateDivineCD cd;
    deliver(cd);
    STARCARD_NotifyDayStarCard turned;
    deliver(turned);
    STARCARD_UpdatePoolConsume poolNow;
    deliver(poolNow);
    EXPECT_EQ(after->count(103, 12), 1);
    EXPECT_EQ(after->count(103, 18), 1);
    EXPECT_EQ(after->count(103, 4), 0);
    after->detach();
    ASSERT_TRUE(sent(103, 14).has_value());
}

TEST_F(KDivinePlayLayerTest, TheGoldAndDiamondsFollowTheRole) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_nGold = 1234;
    role->m_nDiamond = 2500000;
    KDivinePlayLayer* screen = openWith(Hand());
    EXPECT_EQ(texts(screen->getGoldNode()), (std::vector<std::string>{u8"现有金币: 1234"}));
    // Large amounts are shortened to units of ten thousand: 2500000 is 250 of them, while 1234 is
    // written out in full.
    EXPECT_EQ(texts(screen->getDiamondNode()), (std::vector<std::string>{u8"现有钻石: 250万"}));
    // The label node is remembered to compare identity, not text: a redraw would put a new node in
    // its place even with the same number.
    engine::Node* gold = screen->getGoldNode()->getChildren()[0];
    frames(2);
    EXPECT_EQ(screen->getGoldNode()->getChildren()[0], gold) << "not redrawn while the same";
    role->m_nGold = 99;
    // The purse is compared with the role on each frame, so one frame is enough for the new amount
    // to show without any message.
    frames(1);
    EXPECT_EQ(texts(screen->getGoldNode()), (std::vector<std::string>{u8"现有金币: 99"}));
    Hand hand;
    hand.nextFatigue = 7;
    STARCARD_ResponsePlayerStarCard player;
    fill(player, hand);
    deliver(player);
    EXPECT_EQ(texts(screen->getStrengthNode()), (std::vector<std::string>{u8"【下轮游戏消耗】: ", u8"7点体力"}));
    EXPECT_EQ(texts(screen->getTimesNode()), (std::vector<std::string>{u8"【次数】: 0/10"}));
}

TEST_F(KDivinePlayLayerTest, Pictures) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_nGold = 52300;
    role->m_nDiamond = 180;
    // Three cards match today's star and the third does not, 3005 against 3014, so the picture
    // shows a near miss without fireworks and with the ordinary award preview.
    Hand hand = dealt({3001, 3008, 3005, 3019});
    hand.dayTimes = 2;
    hand.nextFatigue = 5;
    hand.award.ids = {300, 7001};
    hand.award.names = {"", u8"星之砂"};
    hand.award.desc = {0, 2, 0};
    KDivinePlayLayer* screen = openWith(hand, 640);
    frames(30);
    picture("divine-play");
    // Turns down the card that does not match, which brings up the replace button and its price
    // for the second picture.
    screen->onClickRoleCard(card(2));
    frames(30);
    picture("divine-play-replace");
    close();
    // A hand without cards gives the third picture its start button, with the same pool of 640.
    openWith(Hand(), 640);
    frames(30);
    picture("divine-play-start");
}

}  // namespace
}  // namespace divinetest
