// The prayer screen against the loopback game server: choosing a rite, the
// cost lines, praying with its touch lock, the cool-down's offer and reset
// button, the miracle closing the screen, what passes on to the message
// processor, the wallet, the queued toasts with their fireworks, and a
// picture; and the fireworks node on its own.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/CQProtocolProcessor.h"
#include "net/protocol/ProtocolCreator.h"
#include "ui/divine/KPrayFireworks.h"
#include "ui/divine/KPrayPlayLayer.h"
#include "ui/divine/PrayFixture.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/SimpleAnimation.h"
#include "ui/klib/kPropertyChangedToast.h"
#include "ui/role/xpColdTimeManagement.h"

namespace praytest {
namespace {

// The fixture keeps one data object and at most one open screen. A test first shapes the day with
// loadDay(), then calls open(), then acts through the click handlers, prayed() and coolDown(),
// while frames() moves time on. Results are read back from the node tree by tag, so most checks
// look at what the player would see.
class KPrayPlayLayerTest : public PrayFixture {
  protected:
    void SetUp() override {
        PrayFixture::SetUp();
        // The cool-down store is a shared singleton, so it is emptied both before and after each
        // test. A cool-down left by one test would otherwise still be set in the next.
        xpColdTimeManagement::shareColdTimeManagement()->clearColdTimes();
        // The day as the temple choice screen left it.
        m_pData = KPrayData::retainData(false);
        loadDay(fiveRites());
    }
    void TearDown() override {
        // The pointer is null here when a test has already closed its own screen. The release
        // pairs with the retain in open(), and the screen goes before the data it was showing.
        if (m_pScreen != nullptr) {
            m_pScreen->removeFromParentAndCleanup(true);
            m_pScreen->release();
        }
        if (m_pData != nullptr) m_pData->release();
        xpColdTimeManagement::shareColdTimeManagement()->clearColdTimes();
        PrayFixture::TearDown();
    }
    // Hands both messages straight to the data object rather than through the server, so it works
    // before any screen exists. The player state set here is where the 3/10 prayer count in the
    // tests comes from.
    void loadDay(const std::vector<records::RiteRecord>& rites) {
        TEMPLEPRAY_ResponseTemplePray day;
        fill(day, 1, 3600, rites);
        m_pData->onReceiveData(&day);
        PlayerState state;
        state.totalTimes = 10;
        state.dayTimes = 3;
        state.prayTemple = 2;
        TEMPLEPRAY_ResponsePlayerPray player;
        fill(player, state);
        m_pData->onReceiveData(&player);
    }
    // Opens the screen; on entering it asks for the cool-down.
    KPrayPlayLayer* open() {
        // The extra retain keeps the pointer valid for the test even after the screen leaves its
        // parent, and TearDown gives it back.
        m_pScreen = KPrayPlayLayer::create();
        EXPECT_NE(m_pScreen, nullptr);
        m_pScreen->retain();
        root()->addChild(m_pScreen);
        EXPECT_TRUE(sent(104, 11).has_value());
        frames(1);
        return m_pScreen;
    }
    engine::Node* node(int tag) const { return KCocoUi::findNodeByTag(m_pScreen, tag, false); }
    // Gives null when the tag is missing or belongs to a node of another type, so callers that
    // look inside need the tag to be a menu item.
    engine::MenuItem* item(int tag) const { return dynamic_cast<engine::MenuItem*>(node(tag)); }
    // The labels of a node as lines, top to bottom, each left to right.
    static std::vector<std::vector<std::string>> lines(engine::Node* parent) {
        // The key is the exact y position in descending order, so labels count as one line only if
        // their y values are equal to the last bit. Within a line the pairs sort by x, then by
        // text when x is the same.
        std::map<float, std::vector<std::pair<float, std::string>>, std::greater<float>> rows;
        for (engine::Node* child : parent->getChildren()) {
            rows[child->getPosition().y].emplace_back(child->getPosition().x, textOf(child));
        }
        std::vector<std::vector<std::string>> out;
        for (auto& row : rows) {
            std::sort(row.second.begin(), row.second.end());
            out.emplace_back();
            for (auto& piece : row.second) out.back().push_back(piece.second);
        }
        return out;
    }
    // Keeps the order of the children, which the queue test relies on when it matches toasts to
    // expected texts by index.
    std::vector<kPropertyChangedToast*> toasts() const {
        std::vector<kPropertyChangedToast*> out;
        for (engine::Node* child : m_pScreen->getEffectsNode()->getChildren()) {
            if (auto* toast = dynamic_cast<kPropertyChangedToast*>(child)) out.push_back(toast);
        }
        return out;
    }
    // With the defaults a reply carries only the plain gains. The counts are fixed at 4 of 10, so
    // after any reply the times line should read 4/10, one more than loadDay() set.
    static void prayed(int faith, int contribution, int effect, int extraFaith = 0, int extraContribution = 0,
                       const std::string& message = std::string()) {
        TEMPLEPRAY_ResponsePray pray;
        pray.setFaithPoints(faith);
        pray.setContributionPoints(contribution);
        pray.setEffectId(static_cast<signed char>(effect));
        pray.setExtraFaithPoints(extraFaith);
        pray.setExtraContributionPoints(extraContribution);
        pray.setMessage(message);
        pray.setDayTimes(4);
        pray.setTotalTimes(10);
        deliver(pray);
    }
    // The default step and fee give a price: each started step of 60 seconds costs 5, so 130
    // seconds cost 15.
    static void coolDown(int seconds, bool cooling, int step = 60, int fee = 5) {
        TEMPLEPRAY_UpdatePrayCD cd;
        fill(cd, seconds, cooling, step, fee);
        deliver(cd);
    }

    KPrayData* m_pData = nullptr;
    KPrayPlayLayer* m_pScreen = nullptr;
};

TEST_F(KPrayPlayLayerTest, ChoosingARiteRebuildsItsCostPictureAndYield) {
    // Two stacks of the same item, so the owned count has to add them up: 2 + 3 gives the 5
    // expected below.
    putInBag(7002, 2);
    putInBag(7002, 3);
    KPrayPlayLayer* screen = open();
    EXPECT_EQ(texts(node(KPrayPlayLayer::kTagPlayTimes)), (std::vector<std::string>{u8"【祈祷次数】：3/10"}));
    // A rite button's tag is the base tag with the zero-based rite index in its low bits, so this
    // is the third rite.
    screen->onClickRiteButton(node(KPrayPlayLayer::kTagRiteButton | 2));
    EXPECT_EQ(m_pData->getData()->selectedRite, 2);
    EXPECT_EQ(lines(node(KPrayPlayLayer::kTagNeeds)),
              (std::vector<std::vector<std::string>>{{u8"【祈祷消耗】: ", u8"300金币", u8"圣水 * 1"},
                                                     {u8"【现有数量】: ", "5"}}));
    EXPECT_EQ(texts(node(KPrayPlayLayer::kTagPlayFaith)), (std::vector<std::string>{u8"【祈祷收益】：30信仰值"}));
    auto* girl = dynamic_cast<engine::Sprite*>(node(KPrayPlayLayer::kTagRiteGirl));
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->getTexture(), engine::Textures::getInstance().textureForKey("ui/pray/n_qidao003.png"));
    std::vector<engine::Node*> highlights;
    // Every rite has its own highlight node. Only visibility changes with the choice, so exactly
    // the one at index 2 may show.
    KCocoUi::findNodesByType(screen, KPrayPlayLayer::kKindHighlight, highlights);
    ASSERT_EQ(highlights.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(highlights[static_cast<size_t>(i)]->isVisible(), i == 2) << i;
    EXPECT_TRUE(item(KPrayPlayLayer::kTagPray)->isEnabled());
    // The list: the chains above, the five rites, the chains below.
    EXPECT_EQ(screen->getRiteList()->getItemCount(), 7);
}

TEST_F(KPrayPlayLayerTest, TheRightPanelsCornerLinksStandBehindIt) {
    open();
    // Looked up after open(), because the pictures are expected to be loaded by the screen. The
    // panel has no tag here and is recognised by its texture pointer, so the null checks matter: a
    // null texture could match an unrelated sprite.
    engine::Texture* panelPicture = engine::Textures::getInstance().textureForKey("ui/n_gongyong/n_jiemian05.png");
    engine::Texture* link = engine::Textures::getInstance().textureForKey("ui/n_gongyong/n_jiemian04.png");
    ASSERT_NE(panelPicture, nullptr);
    ASSERT_NE(link, nullptr);
    engine::Sprite* panel = nullptr;
    // Walks the tree with its own stack and stops at the first sprite that uses the panel picture.
    std::vector<engine::Node*> pending{m_pScreen};
    while (!pending.empty() && panel == nullptr) {
        engine::Node* at = pending.back();
        pending.pop_back();
        auto* sprite = dynamic_cast<engine::Sprite*>(at);
        if (sprite != nullptr && sprite->getTexture() == panelPicture) panel = sprite;
        for (engine::Node* child : at->getChildren()) pending.push_back(child);
    }
    ASSERT_NE(panel, nullptr);
    int links = 0;
    // Only direct children count, since a child's negative z-order places it behind its own
    // parent.
    for (engine::Node* child : panel->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite == nullptr || sprite->getTexture() != link) continue;
        ++links;
        EXPECT_LT(sprite->getZOrder(), 0) << "a corner link drawn over the panel stands on its lines";
    }
    // Without this count the loop would pass on a panel with no links at all.
    EXPECT_EQ(links, 4);
}

// Each part of the cost line appears only when the rite asks for it, and the owned-amount line
// only comes with an offering. A selected index past the day's rites must leave both the cost and
// the yield empty.
TEST_F(KPrayPlayLayerTest, TheCostShowsOnlyWhatTheRiteNeeds) {
    struct Case {
        const char* name;
        int gold, resourceId;
        int rites;     // rites held
        int selected;  // the chosen rite
        std::vector<std::vector<std::string>> cost;
        std::vector<std::string> yield;
    } cases[] = {
        {"no gold, no offering", 0, 0, 5, 0, {{u8"【祈祷消耗】: "}}, {u8"【祈祷收益】：10信仰值"}},
        {"gold only", 80, 0, 5, 0, {{u8"【祈祷消耗】: ", u8"80金币"}}, {u8"【祈祷收益】：10信仰值"}},
        {"an offering only", 0, 4, 5, 0, {{u8"【祈祷消耗】: ", u8"圣水 * 1"}, {u8"【现有数量】: ", "0"}},
         {u8"【祈祷收益】：10信仰值"}},
        {"a rite the day does not hold", 80, 4, 2, 3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<records::RiteRecord> rites = fiveRites();
        // Shrinking the list to two makes the selected index 3 point past its end in the last
        // case. Rite 0 remains in each case, so the writes below stay in range.
        rites.resize(static_cast<size_t>(c.rites));
        rites[0].gold = c.gold;
        rites[0].resourceId = c.resourceId;
        loadDay(rites);
        // Set before open(), so the screen's first drawing already uses this choice.
        m_pData->getData()->selectedRite = c.selected;
        open();
        EXPECT_EQ(lines(node(KPrayPlayLayer::kTagNeeds)), c.cost);
        EXPECT_EQ(texts(node(KPrayPlayLayer::kTagPlayFaith)), c.yield);
        // Each case needs a newly opened screen. Clearing the pointer keeps TearDown from
        // releasing it a second time.
        m_pScreen->removeFromParentAndCleanup(true);
        m_pScreen->release();
        m_pScreen = nullptr;
    }
}

TEST_F(KPrayPlayLayerTest, APrayerLocksTheTouchesUntilItsReply) {
    KPrayPlayLayer* screen = open();
    screen->onClickRiteButton(node(KPrayPlayLayer::kTagRiteButton | 3));
    engine::MenuItem* pray = item(KPrayPlayLayer::kTagPray);
    screen->onClickPrayButton(pray);
    auto request = sent(104, 7);
    ASSERT_TRUE(request.has_value());
    // The style in the request counts from one, while the button index counts from zero, so index
    // 3 is sent as 4.
    EXPECT_EQ(request->as<TEMPLEPRAY_RequestPray>()->getPrayStyle(), 4);
    EXPECT_TRUE(screen->isTouchLocked());
    EXPECT_FALSE(pray->isEnabled()) << "for half a second";
    // Two separate guards are told apart here. After 40 frames, about 0.67 seconds, the button's
    // half second is over and it is enabled again, yet the next click still sends nothing because
    // the touch lock waits for the reply.
    frames(40);
    EXPECT_TRUE(pray->isEnabled());
    screen->onClickPrayButton(pray);
    EXPECT_TRUE(nothingSent(104, 7)) << "the lock holds";

    prayed(5, 1, 1);
    EXPECT_FALSE(screen->isTouchLocked());
    EXPECT_EQ(texts(node(KPrayPlayLayer::kTagPlayTimes)), (std::vector<std::string>{u8"【祈祷次数】：4/10"}));
    const std::vector<std::string>& sounds = engine::AudioEngine::getInstance()->callLog();
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const std::string& call) { return call.find("yinxiao5.mp3") != std::string::npos; }));

    // An unanswered prayer frees the touches after five seconds.
    frames(40);
    // The earlier reply brought no cool-down, so this click sends a second prayer instead of
    // offering a price.
    screen->onClickPrayButton(pray);
    ASSERT_TRUE(sent(104, 7).has_value());
    // 302 frames are a little over five seconds; the two extra frames take the clock past the
    // limit.
    frames(5 * 60 + 2);
    EXPECT_FALSE(screen->isTouchLocked());
}

TEST_F(KPrayPlayLayerTest, ACoolDownWithoutAPriceOffersNoReset) {
    KPrayPlayLayer* screen = open();
    struct Case {
        const char* name;
        int step, fee;
    };
    // The price is the number of started steps times the fee. For 130 seconds these fees would
    // make it -45 or 0, and a step of 0 gives nothing to divide by. In each case both buttons must
    // open no box and leave the touches free.
    for (const Case& c : {Case{"a negative fee", 60, -15}, Case{"a fee of 0", 60, 0}, Case{"step 0", 0, 5}}) {
        SCOPED_TRACE(c.name);
        coolDown(130, true, c.step, c.fee);
        // Cleared after the cool-down arrives, so a message at the front could only come from the
        // two clicks below.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        screen->onClickResetCdButton(nullptr);
        screen->onClickPrayButton(item(KPrayPlayLayer::kTagPray));
        EXPECT_EQ(NotifyManager::shareNotifyManager()->frontNotifyMsg(), nullptr);
        EXPECT_FALSE(screen->isTouchLocked());
    }
}

TEST_F(KPrayPlayLayerTest, DuringTheCoolDownPrayingOffersItsPrice) {
    KPrayPlayLayer* screen = open();
    // 130 seconds hold two full steps of 60 and a started third, so the offer is 3 * 5 = 15
    // diamonds.
    coolDown(130, true, 60, 5);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    screen->onClickPrayButton(item(KPrayPlayLayer::kTagPray));
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"花费15钻石立即消除冷却时间");
    EXPECT_EQ(box->getShowType(), 0x10003);
    EXPECT_EQ(box->getWidth(), 450);
    EXPECT_EQ(box->getHeight(), 300);
    EXPECT_TRUE(screen->isTouchLocked());
    EXPECT_TRUE(nothingSent(104, 7));

    // Answer 1 declines: the lock goes and no reset request is sent. Answer 2, further down,
    // accepts and sends it.
    box->answer(1);
    EXPECT_FALSE(screen->isTouchLocked());
    EXPECT_TRUE(nothingSent(104, 13));
    // The first box is cleared so that the front message is surely the one opened by the reset
    // button.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    screen->onClickResetCdButton(nullptr);
    box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    box->answer(2);
    EXPECT_TRUE(sent(104, 13).has_value());
    EXPECT_TRUE(screen->isTouchLocked());
    // 62 frames are just over one second, enough for the lock to end with no reply delivered.
    frames(62);
    EXPECT_FALSE(screen->isTouchLocked()) << "a reset locks for one second";
}

TEST_F(KPrayPlayLayerTest, TheResetButtonNeedsTimeLeft) {
    open();
    // Both lambdas search the tree on each call, because the time label may be replaced when its
    // text changes and a stored pointer would then be stale.
    auto reset = [this] { return item(KPrayPlayLayer::kTagResetCd); };
    auto time = [this] { return dynamic_cast<engine::TtfLabel*>(node(KPrayPlayLayer::kTagCdTime)); };
    ASSERT_NE(reset(), nullptr);
    EXPECT_FALSE(reset()->isEnabled());
    EXPECT_STREQ(time()->getString(), "00:00:00");
    coolDown(30, true);
    EXPECT_TRUE(reset()->isEnabled());
    EXPECT_STREQ(time()->getString(), "00:00:30");
    EXPECT_EQ(time()->getColor(), engine::Color3(150, 0, 0));
    engine::Node* before = time();
    // Half a second leaves 29.5 seconds, which still reads 00:00:30, so the same label node has to
    // be there.
    frames(30);
    EXPECT_EQ(time(), before) << "redrawn only when the seconds change";
    // These frames last one second each, so 30 of them run past the 29.5 seconds that remain and
    // the clock must stop at zero.
    frames(30, 1.0f);
    EXPECT_STREQ(time()->getString(), "00:00:00");
    EXPECT_FALSE(reset()->isEnabled());
    EXPECT_NE(time()->getColor(), engine::Color3(150, 0, 0));
}

TEST_F(KPrayPlayLayerTest, TheMiracleClosesTheScreen) {
    open();
    TEMPLEPRAY_NotifyTemplePray miracle;
    deliver(miracle);
    EXPECT_EQ(notice(), u8"神迹已降临, 请返回重新选择祈祷神殿!");
    // The pop is only queued with the scene manager, so the screen is still in the tree when this
    // is read.
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop KPrayPlayLayer"}));
}

TEST_F(KPrayPlayLayerTest, CoolDownsAndFailuresPassOnToTheProcessor) {
    open();
    struct Case {
        // The flag says whether the message still reaches listeners behind the screen. Only the
        // cool-down update, 12, and 17 do; the others end at the screen.
        int sub;
        bool passes;
    } cases[] = {{8, false}, {10, false}, {12, true}, {16, false}, {17, true}};
    klibtest::PassedOn* witness = klibtest::PassedOn::attach(104);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        // An empty message made from its number is enough, since only its route matters. The test
        // owns it and deletes it after delivery.
        AbstractData* message = ProtocolCreator::New(104, static_cast<signed char>(c.sub));
        ASSERT_NE(message, nullptr);
        deliver(*message);
        delete message;
        EXPECT_EQ(witness->count(104, c.sub), c.passes ? 1 : 0);
    }
    // The witness comes off before the real processor goes on, so the second half tests the
    // processor's own effect.
    witness->detach();

    CQProtocolProcessor* processor = CQProtocolProcessor::create();
    root()->addChild(processor);
    // One message has to reach two places: the shared cool-down store through the processor, and
    // the screen's own data. SetUp emptied the store, so if the screen kept the message to itself,
    // the set flag would stay false.
    coolDown(130, true, 60, 5);
    const xpColdTimeManagement::ColdTime& kept = xpColdTimeManagement::shareColdTimeManagement()->getPrayerTime();
    EXPECT_TRUE(kept.set);
    EXPECT_EQ(kept.time, 130);
    EXPECT_EQ(m_pScreen->getPrayData()->getData()->prayCD.getCdTime(), 130);
    processor->removeFromParent();
}

TEST_F(KPrayPlayLayerTest, TheWalletFollowsTheRole) {
    TOVRA::Role::shareRole()->m_nGold = 1234567;
    TOVRA::Role::shareRole()->m_nFaith = 88;
    open();
    auto text = [this](int tag) { return textOf(node(tag)); };
    // Large amounts are shown in units of 10,000 with the rest dropped: 1234567 becomes 123.
    EXPECT_EQ(text(KPrayPlayLayer::kTagGold), u8"123万");
    EXPECT_EQ(text(KPrayPlayLayer::kTagFaith), "88");
    // No message announces this change. A single frame must be enough, which means the screen
    // compares the role's values as it runs.
    TOVRA::Role::shareRole()->m_nFaith = 90;
    frames(1);
    EXPECT_EQ(text(KPrayPlayLayer::kTagFaith), "90");
}

TEST_F(KPrayPlayLayerTest, TheGainsQueueBehindEachOther) {
    open();
    // A gain of zero makes no toast, so only the contribution appears. It starts at once and
    // reserves 1.5 seconds for whatever comes next.
    prayed(0, 5, 1);
    std::vector<kPropertyChangedToast*> first = toasts();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->getDisplayText(), u8"贡献度 +5");
    EXPECT_FLOAT_EQ(first[0]->getDelay(), 0);
    EXPECT_FLOAT_EQ(m_pScreen->getToastDelay(), 1.5f);

    frames(30);  // half a second
    EXPECT_NEAR(m_pScreen->getToastDelay(), 1.0f, 1e-3);
    // The plain gains wait out the 1.0 second still reserved. The message and the extra faith
    // follow 1.5 seconds later, at 2.5, and the zero extra contribution is left out. That second
    // group reserves 2.5 seconds, which brings the queue to 5.0.
    prayed(4, 2, 2, 3, 0, u8"神迹显现！");
    std::vector<kPropertyChangedToast*> all = toasts();
    std::vector<kPropertyChangedToast*> next;
    // Toasts of the first reply may still be on show, so they are sorted out by pointer and only
    // the new ones are compared.
    for (kPropertyChangedToast* toast : all) {
        if (std::find(first.begin(), first.end(), toast) == first.end()) next.push_back(toast);
    }
    ASSERT_EQ(next.size(), 4u);
    const struct {
        const char* text;
        float delay;
    } expected[] = {{u8"信仰点 +4", 1.0f}, {u8"贡献度 +2", 1.0f}, {u8"神迹显现！", 2.5f}, {u8"额外信仰点 +3", 2.5f}};
    for (size_t i = 0; i < next.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(next[i]->getDisplayText(), expected[i].text);
        EXPECT_NEAR(next[i]->getDelay(), expected[i].delay, 1e-3);
    }
    EXPECT_EQ(next[2]->getTextColour(), engine::Color3(255, 0, 0));
    KPrayFireworks* fireworks = nullptr;
    for (engine::Node* child : m_pScreen->getEffectsNode()->getChildren()) {
        if (auto* found = dynamic_cast<KPrayFireworks*>(child)) fireworks = found;
    }
    ASSERT_NE(fireworks, nullptr);
    // The fireworks start together with the red message, not with the plain gains.
    EXPECT_NEAR(fireworks->getDelay(), 2.5f, 1e-3);
    EXPECT_NEAR(m_pScreen->getToastDelay(), 5.0f, 1e-3);

    // Without an extra gain: no red line, no fireworks.
    m_pScreen->getEffectsNode()->removeAllChildrenWithCleanup(true);
    // Extra points and a message are filled in on purpose: with effect 1 they must be ignored, so
    // one faith toast is all that remains.
    prayed(6, 0, 1, 9, 9, u8"无");
    std::vector<kPropertyChangedToast*> plain = toasts();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->getDisplayText(), u8"信仰点 +6");
    EXPECT_EQ(m_pScreen->getEffectsNode()->getChildren().size(), 1u);
}

TEST_F(KPrayPlayLayerTest, Picture) {
    putInBag(7000, 12);
    TOVRA::Role::shareRole()->m_nGold = 56000;
    TOVRA::Role::shareRole()->m_nFaith = 320;
    open();
    // A running cool-down puts a time on the clock and enables the reset button in the picture.
    coolDown(95, true);
    frames(1);
    picture("pray-play");
}

// The fireworks node on its own: the bursts' times, places and scales, and its end.
class KPrayFireworksTest : public shelltest::ShellFixture {};

TEST_F(KPrayFireworksTest, FiveBurstsAfterTheDelayThenItGoes) {
    engine::Node* holder = engine::Node::create();
    root()->addChild(holder);
    KPrayFireworks* fireworks = KPrayFireworks::create();
    ASSERT_NE(fireworks, nullptr);
    fireworks->retain();  // it leaves its parent
    fireworks->setDelay(0.1f);
    holder->addChild(fireworks);
    // Listed in the order the bursts must appear. A sixth burst would need a sixth entry, because
    // the loop indexes this table by the burst count.
    const struct {
        float x, y, scale;
    } places[] = {{200, 200, 1}, {-100, -200, 0.5f}, {-200, 200, 1}, {200, -100, 0.5f}, {0, 0, 1}};
    std::vector<int> burstFrames;
    int frame = 0;
    // The cap ends the loop if the node never leaves its parent; the expected end at frame 246
    // lies well below it.
    while (fireworks->getParent() != nullptr && frame < 400) {
        frames(1);
        ++frame;
        const int bursts = fireworks->getBurstCount();
        // Notes the frame in which the count first grew. At most one burst is recorded per frame,
        // which fits bursts 30 frames apart.
        if (bursts > static_cast<int>(burstFrames.size())) {
            burstFrames.push_back(frame);
            // The newest burst is taken to be the last child, so this has to run in the same frame
            // in which the count rose.
            auto* burst = dynamic_cast<KTOVRA::SimpleAnimation*>(fireworks->getChildren().back());
            ASSERT_NE(burst, nullptr);
            const auto& place = places[bursts - 1];
            EXPECT_FLOAT_EQ(burst->getPosition().x, place.x) << bursts;
            EXPECT_FLOAT_EQ(burst->getPosition().y, place.y) << bursts;
            EXPECT_FLOAT_EQ(burst->getScale(), place.scale) << bursts;
            EXPECT_EQ(burst->getFile(), KPrayFireworks::kAnimationFile);
        }
    }
    // At 60 frames a second: the first at 0.1 s, then every half second; gone at 4.1 s.
    EXPECT_EQ(burstFrames, (std::vector<int>{6, 36, 66, 96, 126}));
    // 4.1 seconds at 60 frames each give 246, two seconds after the last burst at frame 126.
    EXPECT_EQ(frame, 246);
    EXPECT_EQ(fireworks->getParent(), nullptr);
    fireworks->release();
    holder->removeFromParent();
}

}  // namespace
}  // namespace praytest
