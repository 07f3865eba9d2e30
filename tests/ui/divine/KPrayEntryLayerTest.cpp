// The temple choice screen against the loopback game server: hidden until
// the day's state, closed by an early failure, the enter button's steps, a
// fixed temple greying the others, marking a temple, the weekly
// contribution, the miracle countdown, the chest, and pictures.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/shader/Shaders.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/divine/KPrayEntryLayer.h"
#include "ui/divine/KPrayPlayLayer.h"
#include "ui/divine/PrayFixture.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/kPropertyChangedToast.h"
#include "ui/task/DailyScreenFixture.h"

namespace praytest {
namespace {

// Opens the temple choice screen through the layer manager, feeds it server replies, and checks
// its nodes, its requests and the layer changes it queues. Most tests script the day and the
// player's state first and then open the screen, which asks for both by itself. The screen and the
// tests share one KPrayData, so a test can set a mark there directly or tap for it. Temples are
// indexes from 0 on the screen and ids from 1 in the messages and in prayTemple.
constexpr const char* kName = KPrayEntryLayer::kName;

class KPrayEntryLayerTest : public PrayFixture {
  protected:
    void SetUp() override {
        PrayFixture::SetUp();
        // The heads-up layer opens no first guide over the screen.
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 1;
        // Kept so that tests can see whether the screen hides this layer and brings it back.
        m_pHud = dailytest::openHud();
        // A creator already held under this name is dropped first, so that the manager builds the
        // real screen.
        manager()->unRegisterLayerCeateFunc(kName);
        manager()->registerLayerCreateFunc(kName, &qorCreateLayer<KPrayEntryLayer>);
    }
    void TearDown() override {
        // The role is shared by the whole process, so the flag is put back for the tests that
        // follow.
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 0;
        PrayFixture::TearDown();
    }
    // Opens the screen as the routine does; its first two requests ask for the day.
    KPrayEntryLayer* open() {
        // The layer is made within this call and not left in the queue, which is why it can be
        // looked up on the next line.
        manager()->pushLayerAtOnce(kName, 0, true);
        auto* screen = dynamic_cast<KPrayEntryLayer*>(manager()->getLayer(kName));
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(sent(104, 1).has_value());
        EXPECT_TRUE(sent(104, 3).has_value());
        return screen;
    }
    // The server answers the two requests with the day (the miracle at
    // templeId) and the player's state: the screen shows.
    KPrayEntryLayer* openWith(int templeId, const PlayerState& state, int comeTime = 3600) {
        TEMPLEPRAY_ResponseTemplePray day;
        fill(day, templeId, comeTime, fiveRites());
        // Both answers are scripted before the screen opens, because it sends its requests while
        // opening.
        answer(1, day);
        TEMPLEPRAY_ResponsePlayerPray player;
        fill(player, state);
        answer(3, player);
        // Replies are counted from before the opening. A test that opens the screen several times
        // has earlier replies in these counts, so the wait below looks for a rise and not for a
        // fixed number.
        const int days = m_pWire->count(104, 2);
        const int states = m_pWire->count(104, 4);
        KPrayEntryLayer* screen = open();
        EXPECT_TRUE(framesUntil([&] { return m_pWire->count(104, 2) > days && m_pWire->count(104, 4) > states; }));
        // From here on requests 1 and 3 get no scripted answer, so the state stays as given until
        // the test itself changes it.
        m_tServer.clearScript();
        frames(20);  // the opening animation
        return screen;
    }
    static engine::Menu* row(KPrayEntryLayer* screen) {
        return dynamic_cast<engine::Menu*>(screen->getContent()->getChildByTag(KPrayEntryLayer::kTagTempleRow));
    }
    // The tag of a cell is its temple index. The row can be rebuilt, so look the cell up again
    // after a frame and do not keep the pointer.
    static engine::MenuItem* cell(KPrayEntryLayer* screen, int index) {
        return dynamic_cast<engine::MenuItem*>(row(screen)->getChildByTag(index));
    }
    // The picture has no tag and is recognised by its shape: exactly one child and no text. A
    // change to how the cell is built can make this return null or another node.
    static engine::Node* templePicture(KPrayEntryLayer* screen, int index) {
        for (engine::Node* child : cell(screen, index)->getChildren()) {
            if (child->getChildren().size() == 1 && textOf(child).empty()) return child;  // the temple, its frame inside
        }
        return nullptr;
    }
    // Taps the middle of the node in world coordinates, so the touch goes through the normal
    // dispatch and not straight to a handler.
    static void tapNode(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    static engine::ShaderProgram* grey() {
        return engine::Shaders::getInstance().programForKey(qorSpeShader::kGrayShader);
    }
    // Returns an empty string while the countdown has no label yet.
    std::string comeDownText(KPrayEntryLayer* screen) const {
        engine::Node* node = screen->getContent()->getChildByTag(KPrayEntryLayer::kTagComeDown);
        return node->getChildren().empty() ? std::string() : textOf(node->getChildren()[0]);
    }

    dailytest::BadgeHud* m_pHud = nullptr;
};

TEST_F(KPrayEntryLayerTest, HiddenAndLettingTouchesThroughUntilTheDayArrives) {
    KPrayEntryLayer* screen = open();
    EXPECT_FALSE(screen->isVisible());
    // While hidden the screen must not claim touches, or it would block the layers below without
    // being seen.
    EXPECT_FALSE(screen->isTouchClaimed());
    EXPECT_TRUE(m_pHud->isVisible());
    TEMPLEPRAY_ResponsePlayerPray player;
    fill(player, PlayerState());
    // The player's state is sent first on purpose: it must not show the screen, whichever of the
    // two replies comes first.
    ASSERT_TRUE(arrive(player));
    EXPECT_FALSE(screen->isVisible()) << "only the day's state shows it";

    TEMPLEPRAY_ResponseTemplePray day;
    fill(day, 2, 60, fiveRites());
    ASSERT_TRUE(arrive(day));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isTouchClaimed());
    EXPECT_FALSE(m_pHud->isVisible());
    EXPECT_FALSE(screen->isWaitingFirstReply());
    EXPECT_EQ(screen->getPrayData()->getRites().size(), 5u);

    // Closed by name (not by its own button), it shows the heads-up layer again.
    manager()->popLayerAtOnce(kName, false);
    frames(2);
    EXPECT_TRUE(m_pHud->isVisible());
}

// The screen closes when the failure concerns message group 104 and the day has not arrived yet. A
// timeout of group 21, or an error after the day, leaves it open.
TEST_F(KPrayEntryLayerTest, AFailureBeforeTheDayClosesTheScreen) {
    struct Case {
        const char* name;
        int sub, failedMain;
        bool afterTheDay;
        bool closes;
    } cases[] = {
        {"an error answer", qorErrProtocol::kSubError, 104, false, true},
        {"a prayer request timed out", qorErrProtocol::kSubOverTime, 104, false, true},
        {"another request timed out", qorErrProtocol::kSubOverTime, 21, false, false},
        {"an error answer after the day", qorErrProtocol::kSubError, 104, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (c.afterTheDay) {
            TEMPLEPRAY_ResponseTemplePray day;
            fill(day, 1, 60, fiveRites());
            ASSERT_TRUE(arrive(day));
        }
        failure(c.sub, c.failedMain, 1);
        const std::vector<std::string> ops = queued();
        // Closing means that the queue holds the pop of this screen and nothing else. Comparing
        // the result with closes covers both outcomes in one line.
        EXPECT_EQ(ops == std::vector<std::string>{std::string("pop ") + kName}, c.closes);
        // The heads-up layer is hidden in one case alone, the error after the day, where the
        // screen is already showing. In the case of the unrelated timeout the screen is still
        // hidden, so the layer stays visible.
        EXPECT_EQ(m_pHud->isVisible(), c.closes || !c.afterTheDay);
        manager()->popLayerAtOnce(kName, false);
        frames(1);
        // Puts the heads-up layer back to its starting state, so the next case does not inherit a
        // hidden one.
        m_pHud->setVisible(true);
    }
}

// Several rows meet more than one condition, which fixes the order: the chest is checked before
// the prayers left, those before the fixed temple, and that before the mark.
TEST_F(KPrayEntryLayerTest, TheEnterButtonTakesItsStepsInOrder) {
    struct Case {
        const char* name;
        // In these rows a draw flag of 0 means a chest is waiting and 3 means none, and 10 prayers
        // use up the day. prayTemple is an id from 1, selectedTemple an index from 0, and -1 means
        // none in both.
        int lastDrawFlag, dayTimes, prayTemple, selectedTemple;
        const char* notice;  // UTF-8; null for none
        bool selects;        // sends 104/5
        bool opensPrayer;
    } cases[] = {
        {"a chest waits, no prayers left", 0, 10, -1, -1, u8"请先点击领取【神恩宝箱】!", false, false},
        {"no prayers left", 3, 10, 2, 1, u8"祈祷次数已用完!", false, false},
        {"today's temple fixed", 3, 2, 2, -1, nullptr, false, true},
        {"a temple marked", 3, 2, -1, 1, nullptr, true, false},
        {"nothing marked", 3, 2, -1, -1, u8"请先选定一个〖神殿〗作为今日的〖祈祷场所〗！", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState state;
        state.lastDrawFlag = c.lastDrawFlag;
        state.dayTimes = c.dayTimes;
        state.prayTemple = c.prayTemple;
        KPrayEntryLayer* screen = openWith(1, state);
        screen->getPrayData()->setSelectedTemple(c.selectedTemple);
        // Notices left from opening the screen are removed, so the text read below can come from
        // the button alone.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        screen->onClickEnterButton(nullptr);
        EXPECT_EQ(notice(), c.notice != nullptr ? c.notice : "");
        if (c.selects) {
            auto request = sent(104, 5);
            ASSERT_TRUE(request.has_value());
            // The marked index 1 goes out as temple id 2.
            EXPECT_EQ(request->as<TEMPLEPRAY_RequestSelectTemple>()->getTempleId(), 2);
        } else {
            EXPECT_TRUE(nothingSent(104, 5));
        }
        // The prayer screen is queued before this one is removed, and the comparison depends on
        // that order.
        const std::vector<std::string> opens = {"push KPrayPlayLayer", std::string("pop ") + kName};
        EXPECT_EQ(queued() == opens, c.opensPrayer);
        manager()->popLayerAtOnce(kName, false);
        frames(1);
    }
}

TEST_F(KPrayEntryLayerTest, TheConfirmedTempleOpensThePrayerScreen) {
    PlayerState state;
    KPrayEntryLayer* screen = openWith(1, state);
    screen->getPrayData()->setSelectedTemple(0);
    screen->onClickEnterButton(nullptr);
    ASSERT_TRUE(sent(104, 5).has_value());
    // Sending the choice does not open the prayer screen yet; that waits for the server's
    // confirmation.
    EXPECT_TRUE(queued().empty());
    TEMPLEPRAY_ResponseSelectTemple confirmed;
    ASSERT_TRUE(arrive(confirmed));
    EXPECT_EQ(queued(), (std::vector<std::string>{"push KPrayPlayLayer", std::string("pop ") + kName}));
    // Index 0 was marked, so the confirmed id is 1.
    EXPECT_EQ(screen->getPrayData()->getData()->prayTemple, 1);
}

// The two screens share a mutex group: the manager closes the old one before
// it makes the new one, and the day must survive that, both ways.
TEST_F(KPrayEntryLayerTest, TheDaySurvivesTheSwitchesToThePrayerScreenAndBack) {
    // The real prayer screen is registered here, so the queued switch is carried out with both
    // layers' own code.
    manager()->unRegisterLayerCeateFunc(KPrayPlayLayer::kName);
    manager()->registerLayerCreateFunc(KPrayPlayLayer::kName, &qorCreateLayer<KPrayPlayLayer>);
    PlayerState state;
    state.dayTimes = 2;
    KPrayEntryLayer* entry = openWith(1, state);
    KPrayData* data = entry->getPrayData();
    // A fresh instance starts with 0 here, so the 3 found after both switches shows that the data
    // was never destroyed in between.
    data->getData()->selectedRite = 3;
    TEMPLEPRAY_ResponseSelectTemple confirmed;
    data->setSelectedTemple(1);
    data->sTEMPLEPRAY_RequestSelectTemple(1);
    deliver(confirmed);
    // The confirmation merely queues the switch; the manager needs frames to carry it out.
    frames(2);
    auto* play = dynamic_cast<KPrayPlayLayer*>(manager()->getLayer(KPrayPlayLayer::kName));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(manager()->getLayer(kName), nullptr);
    // The same pointer alone would not prove survival, since a new object can reuse an address.
    // The rites and selectedRite, checked as well, settle it.
    EXPECT_EQ(play->getPrayData(), data);
    EXPECT_EQ(data->getRites().size(), 5u);
    EXPECT_EQ(texts(KCocoUi::findNodeByTag(play, KPrayPlayLayer::kTagPlayTimes, false)),
              (std::vector<std::string>{u8"【祈祷次数】：2/10"}));

    play->onClickBackButton(nullptr);
    frames(2);
    auto* back = dynamic_cast<KPrayEntryLayer*>(manager()->getLayer(kName));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(manager()->getLayer(KPrayPlayLayer::kName), nullptr);
    EXPECT_EQ(back->getPrayData(), data);
    EXPECT_EQ(data->getData()->selectedRite, 3);
}

TEST_F(KPrayEntryLayerTest, AFixedTempleGreysTheOthersAndTakesNoTouch) {
    PlayerState state;
    state.prayTemple = 2;
    KPrayEntryLayer* screen = openWith(1, state);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Node* temple = templePicture(screen, i);
        ASSERT_NE(temple, nullptr);
        // prayTemple 2 is the id of the temple at index 1, so that one keeps its colours and the
        // other two are greyed.
        const bool greyed = i != 1;
        EXPECT_EQ(temple->getShaderProgram() == grey(), greyed);
        // The frame is a node with a shader of its own and has to be greyed together with the
        // picture.
        EXPECT_EQ(temple->getChildren()[0]->getShaderProgram() == grey(), greyed) << "the frame inside";
        EXPECT_FALSE(cell(screen, i)->isEnabled());
        // The cells are disabled, the fixed temple's own included, so a tap changes no mark.
        tapNode(cell(screen, i));
        frames(1);
        EXPECT_EQ(screen->getPrayData()->getData()->selectedTemple, -1);
    }
    // With the temple already fixed, the button opens the prayer screen directly and sends no
    // choice.
    screen->onClickEnterButton(nullptr);
    EXPECT_EQ(queued(), (std::vector<std::string>{"push KPrayPlayLayer", std::string("pop ") + kName}));
    EXPECT_TRUE(nothingSent(104, 5));
}

// The tap changes the data at once, but the row is rebuilt a frame later. The tapped item
// therefore still exists while its own touch is being handled.
TEST_F(KPrayEntryLayerTest, ATappedTempleIsMarkedOnTheNextFrame) {
    KPrayEntryLayer* screen = openWith(1, PlayerState());
    engine::MenuItem* before = cell(screen, 2);
    const size_t children = before->getChildren().size();
    tapNode(before);
    EXPECT_EQ(screen->getPrayData()->getData()->selectedTemple, 2);
    EXPECT_EQ(cell(screen, 2), before) << "not rebuilt at once";
    frames(1);
    ASSERT_NE(cell(screen, 2), before);
    // The mark is one extra child of the cell, so the counts tell marked from unmarked: one more
    // at index 2, unchanged at index 1.
    EXPECT_EQ(cell(screen, 2)->getChildren().size(), children + 1) << "the mark";
    EXPECT_EQ(cell(screen, 1)->getChildren().size(), children);
    // Marking does not grey the picture; that is kept for a temple fixed by the server.
    EXPECT_NE(templePicture(screen, 2)->getShaderProgram(), grey());
}

// The data keeps a negative contribution as it came. The limit applies to the label, so -5 is
// shown as 0 while 1234 passes unchanged.
TEST_F(KPrayEntryLayerTest, TheWeeklyContributionShowsAtLeastZero) {
    PlayerState state;
    state.week[0] = -5;
    state.week[1] = 0;
    state.week[2] = 1234;
    KPrayEntryLayer* screen = openWith(1, state);
    const char* expected[] = {u8"周贡献度：0", u8"周贡献度：0", u8"周贡献度：1234"};
    for (int i = 0; i < 3; ++i) {
        std::vector<std::string> labels = texts(cell(screen, i));
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0], expected[i]);
        // It stands on the temple's ground band, clear of the picture's left edge.
        for (engine::Node* child : cell(screen, i)->getChildren()) {
            // The cell's other children, such as the picture, are skipped; the position rule is
            // for the text alone.
            if (dynamic_cast<engine::BitmapFontLabel*>(child) == nullptr) continue;
            EXPECT_GE(child->boundingBox().getMinX(), templePicture(screen, i)->boundingBox().getMinX() + 4) << i;
        }
    }
}

TEST_F(KPrayEntryLayerTest, TheMiracleLineAndItsCountdown) {
    KPrayEntryLayer* screen = open();
    // Handed over directly, so that the countdown starts on a known frame.
    TEMPLEPRAY_ResponseTemplePray day;
    fill(day, 2, 2, fiveRites());
    deliver(day);
    TEMPLEPRAY_ResponsePlayerPray player;
    fill(player, PlayerState());
    deliver(player);
    engine::Node* miracle = screen->getContent()->getChildByTag(KPrayEntryLayer::kTagMiracle);
    // Temple id 2 is index 1, whose name appears in the line.
    EXPECT_EQ(texts(miracle), (std::vector<std::string>{u8"---昨日【神迹】降临在【风暴祭坛】"}));
    frames(1);
    EXPECT_EQ(comeDownText(screen), u8"【神迹降临】：00:00:02");
    engine::Node* node = screen->getContent()->getChildByTag(KPrayEntryLayer::kTagComeDown);
    engine::Node* label = node->getChildren()[0];
    // The label first appeared one frame ago, so this makes 59 frames and the text must not have
    // changed. The next frame is the 60th and takes the countdown from 2 to 1.
    frames(58);
    EXPECT_EQ(node->getChildren()[0], label) << "not rebuilt within the second";
    frames(1);
    EXPECT_EQ(comeDownText(screen), u8"【神迹降临】：00:00:01");
    // Two more seconds pass although one second was left, so this also shows that the countdown
    // stops at zero and does not go negative.
    frames(120);
    EXPECT_EQ(comeDownText(screen), u8"【神迹降临】：00:00:00");

    TEMPLEPRAY_ResponseTemplePray none;
    // A temple id of 0 means no miracle, and the line drawn earlier has to be removed, not left
    // standing.
    fill(none, 0, 10, fiveRites());
    deliver(none);
    deliver(player);
    EXPECT_TRUE(miracle->getChildren().empty());
}

TEST_F(KPrayEntryLayerTest, TheChestStandsOverTheMiracleTempleAndIsClaimed) {
    struct Case {
        int templeId;
        // The expected place of the chest: 560 over the third temple, and 0 when there is no
        // miracle temple, where the chest must still appear.
        float x;
    } cases[] = {{3, 560}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templeId);
        PlayerState state;
        state.lastDrawFlag = 0;
        KPrayEntryLayer* screen = openWith(c.templeId, state);
        engine::Node* award = screen->getContent()->getChildByTag(KPrayEntryLayer::kTagAward);
        ASSERT_EQ(award->getChildren().size(), 1u);
        EXPECT_FLOAT_EQ(award->getChildren()[0]->getPosition().x, c.x);
        TEMPLEPRAY_ResponseTempleReward claimed;
        // Both answers are scripted before the tap, because the claim is followed by a new request
        // for the player's state without further input.
        answer(9, claimed);
        PlayerState after = state;
        // The new state carries flag 3, and this is what takes the chest away.
        after.lastDrawFlag = 3;
        TEMPLEPRAY_ResponsePlayerPray player;
        fill(player, after);
        answer(3, player);
        // Counted before the tap, so that the waits below react to these replies and not to those
        // from opening the screen.
        const int claims = m_pWire->count(104, 10);
        const int states = m_pWire->count(104, 4);
        tapNode(award->getChildren()[0]->getChildren()[0]);
        ASSERT_TRUE(sent(104, 9).has_value());
        ASSERT_TRUE(framesUntil([&] { return m_pWire->count(104, 10) > claims; }));
        std::vector<std::string> toasts;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* toast = dynamic_cast<kPropertyChangedToast*>(child)) toasts.push_back(toast->getDisplayText());
        }
        EXPECT_EQ(toasts, (std::vector<std::string>{u8"获得: 神恩宝箱"}));
        ASSERT_TRUE(sent(104, 3).has_value()) << "the chest goes with the new state";
        ASSERT_TRUE(framesUntil([&] { return m_pWire->count(104, 4) > states; }));
        m_tServer.clearScript();
        EXPECT_TRUE(award->getChildren().empty());
        // The loop runs over a copy of the children, because removing a toast changes the list it
        // came from. Toasts left on the root would be counted in the next case.
        for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
            if (dynamic_cast<kPropertyChangedToast*>(child) != nullptr) child->removeFromParent();
        }
        manager()->popLayerAtOnce(kName, false);
        frames(1);
    }
}

TEST_F(KPrayEntryLayerTest, Pictures) {
    struct Case {
        const char* name;
        // The first picture has temple index 1 marked with a chest waiting, the second has temple
        // id 2 fixed without a chest.
        int prayTemple, selected, lastDrawFlag;
    } cases[] = {{"pray-entry-marked", -1, 1, 0}, {"pray-entry-fixed", 2, -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState state;
        state.prayTemple = c.prayTemple;
        state.lastDrawFlag = c.lastDrawFlag;
        state.week[0] = 120;
        state.week[1] = 45;
        KPrayEntryLayer* screen = openWith(3, state);
        screen->getPrayData()->setSelectedTemple(c.selected);
        // The setter changes the data alone and no tap has asked for a rebuild, so the row is
        // built again by hand to show the mark in the picture.
        screen->initUiTempleNode(0);
        picture(c.name);
        manager()->popLayerAtOnce(kName, false);
        frames(1);
    }
}

}  // namespace
}  // namespace praytest
