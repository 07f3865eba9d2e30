// The cool-down manager and its drawer against the loopback game server: the
// records the processor fills and what the drawer derives from them every
// frame, the buff lists rebuilt on every buff change and their cancel
// buttons, the reset question with its request, and the drawer's touches.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ACCOUNT.h"
#include "MERCENARY.h"
#include "PLAYER.h"
#include "TEMPLEPRAY.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Buff.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "support/records/GameRecords.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/role/BagFixture.h"
#include "ui/role/xpColdTime.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/role/xpColdTimeMer.h"
#include "ui/role/xpColdTimeRole.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using Kind = xpColdTimeManagement;

// Counts the touches that reach past the drawer.
class TouchWitness : public qorUiTouchLayer {
  public:
    // Two-phase construction: the autorelease hands back the reference taken by new, so the caller
    // must add the witness to a node soon or it is destroyed.
    static TouchWitness* create() {
        TouchWitness* witness = new TouchWitness();
        witness->init();
        witness->setTouchEnabled(true, true);
        witness->autorelease();
        return witness;
    }
    // Priority 0 lets the scene order decide who sees a touch first; the tests rely on the drawer,
    // added at 50, coming before the witness at 1.
    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, 0, true);
    }
    // Counted at the beginning of a touch, so a tap adds one however it moves or ends.
    bool touchBegan(engine::Touch* /*touch*/) override {
        ++began;
        return true;
    }
    int began = 0;
};

// Works on the shared cool-down manager and the shared role: a test writes a record or a buff
// through them, runs a frame so that the drawer refreshes its rows, then reads the row objects
// back from the manager.
class xpColdTimeTest : public bagtest::BagFixture {
  protected:
    static xpColdTimeManagement* cold() { return xpColdTimeManagement::shareColdTimeManagement(); }
    // The clock counts microseconds, so 30.5 becomes 30,500,000. No frame runs here: labels keep
    // their old text until the next one.
    static void elapse(double seconds) {
        engine::Clock::getInstance().advance(static_cast<int64_t>(seconds * 1000000.0));
    }
    // Builds the buff by writing a record and loading it back, so it goes through the same reading
    // code as serialized data. A failed load is reported, but the buff is still returned.
    TOVRA::Buff* buff(int kind, const std::string& name) {
        records::BuffRecord record;
        record.kind = kind;
        record.name = name;
        records::RecordStream in(record.rows());
        TOVRA::Buff* read = TOVRA::Buff::create();
        EXPECT_TRUE(read->load(in.get()));
        return read;
    }
    // The mercenary joins the role's list before it gets its buffs. The panel is rebuilt by a buff
    // change and not by a change of the list, so the other order would leave its rows out.
    xpYongBingDes* mercenary(int id, const std::vector<std::pair<int, std::string>>& buffs) {
        xpYongBingDes* made = xpYongBingDes::create();
        made->id = id;
        role()->getMercenaryList()->addObject(made);
        for (const auto& entry : buffs) {
            TOVRA::Buff* added = buff(entry.first, entry.second);
            made->addBuff(added);
        }
        return made;
    }
    // An open drawer on the root layer, stepped into its first frame.
    xpColdTime* openDrawer() {
        // EXPECT and not ASSERT, because a fatal gtest assertion needs a function that returns
        // void.
        xpColdTime* drawer = xpColdTime::create();
        EXPECT_NE(drawer, nullptr);
        root()->addChild(drawer, 50);
        // Opens through the handler itself, not a tap on the arrow, so tests of other parts don't
        // depend on where the arrow stands.
        drawer->onClickDown_StateMenu(nullptr);
        frames(1);
        return drawer;
    }
    // Half the node's size is a point in its own space; converting it to world space takes in the
    // offsets of its parents, including an open or closed drawer.
    static engine::Point centreOf(engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Point(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // Goes through real touch delivery, so a closed drawer, a hidden tab or a spinner on top
    // changes what the tap reaches.
    static void tapOn(engine::Node* node) {
        const engine::Point at = centreOf(node);
        tap(at.x, at.y);
    }
    // The names on the rows of a buff list, top row first.
    static std::vector<std::string> rowNames(engine::Node* list) {
        // Takes the first text label of each row and skips the rest, so the name has to be added
        // to a row before its other labels. A row without a label adds no entry, which shows up as
        // a shorter list.
        std::vector<std::string> names;
        for (engine::Node* row : list->getChildren()) {
            for (engine::Node* child : row->getChildren()) {
                if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) {
                    names.push_back(label->getString());
                    break;
                }
            }
        }
        return names;
    }
    static std::string textOf(engine::Node* node) {
        auto* label = dynamic_cast<engine::TtfLabel*>(node);
        return label != nullptr ? label->getString() : std::string("<none>");
    }
    // Looks at the front of the queue without removing it, and gives null when the queue is empty.
    // A leftover message would be mistaken for the new one, so tests clear the queue before they
    // expect a question.
    static CQNotifyMsg* question() { return NotifyManager::shareNotifyManager()->frontNotifyMsg(); }
    // A request waiting for its reply holds the busy spinner, which takes every touch: the
    // request got no answer here, so the spinner goes.
    std::optional<peer::GameTestMessage> sentAndSettled(signed char mainType, signed char subType) {
        std::optional<peer::GameTestMessage> got = sent(mainType, subType);
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        return got;
    }
};

TEST_F(xpColdTimeTest, RecordsFromTheServerGiveTheRemainingTimeAndTheFee) {
    xpColdTime* drawer = openDrawer();
    // CdTime and ColdTime get different values on purpose: 120 - 30.5 = 89.5 comes out below only
    // if the remaining time is taken from CdTime.
    TEMPLEPRAY_UpdatePrayCD pray;
    pray.setCdTime(120);
    pray.setCdCold(1);
    pray.setColdTime(9);
    pray.setClearFeeUnit(60);
    pray.setClearFee(2);
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(pray)));
    // The message travels over a socket, so the number of frames until it arrives isn't fixed; the
    // record's set flag tells when it has been handled.
    ASSERT_TRUE(framesUntil([] { return cold()->getPrayerTime().set; }));
    elapse(30.5);
    // The frame refreshes the label. Its 0 matters: the exact 89.5 would not hold if the frame
    // moved the clock as well.
    frames(1, 0);
    EXPECT_DOUBLE_EQ(cold()->getPrayerTime().remainTime, 89.5);
    // The label drops the fraction: 89.5 s shows as 89 s, which is 1 minute 29.
    EXPECT_EQ(textOf(cold()->getTimeLabel(Kind::DEF_PRAYER_CD)), "00:01:29");
    EXPECT_EQ(cold()->getClearFee(Kind::DEF_PRAYER_CD), 4);  // 89 s: two started minutes
    drawer->removeFromParent();

    // The price is the number of started units times the fee: 250 s in units of 60 is 4.17, so 5
    // units at 2 make 10, while 240 s is exactly 4 units and makes 8. A unit, a fee or a time that
    // isn't positive gives kNoClearFee; a unit of 0 must be caught before the division.
    const struct {
        double time;
        int fee, unit, expected;
    } fees[] = {{250, 2, 0, xpCommon::kNoClearFee},
                {250, 2, -60, xpCommon::kNoClearFee},
                {250, 2, 60, 10},
                {240, 2, 60, 8},
                {250, -3, 60, xpCommon::kNoClearFee},
                {250, 0, 60, xpCommon::kNoClearFee},
                {0, 2, 60, xpCommon::kNoClearFee}};
    for (const auto& c : fees) {
        SCOPED_TRACE(c.expected);
        // The equipment record has no row in the drawer, and the drawer is already gone: the price
        // comes from the record alone.
        cold()->setEquipTime(c.time, 1, c.fee, c.unit);
        EXPECT_EQ(cold()->getClearFee(Kind::DEF_EQUIP_CD), c.expected);
    }
    // A bare number in place of a named kind must still be answered, with 0.
    EXPECT_EQ(cold()->getClearFee(7), 0);
}

TEST_F(xpColdTimeTest, DrawerRowsFollowTheirRecordsEveryFrame) {
    xpColdTime* drawer = openDrawer();
    // Two inputs vary separately. The cool flag picks the colour and the state text, the time
    // picks the digits, and either of them is enough to enable the reset button. 3725.8 s loses
    // its fraction and splits into 1 h, 2 min and 5 s.
    const struct {
        const char* name;
        unsigned char cool;
        double time;
        const char* shown;
        engine::Color3 colour;
        const char* state;
        bool enabled;
    } rows[] = {
        {"ready", 0, 0, "00:00:00", engine::Color3(255, 255, 0), u8"可技能升级", false},
        {"locked", 1, 0, "00:00:00", engine::Color3(255, 0, 0), u8"技能升级冷却", true},
        {"running", 0, 3725.8, "01:02:05", engine::Color3(255, 255, 0), u8"可技能升级", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        cold()->setRoleSkillTime(r.time, r.cool, 3, 60);
        frames(1, 0);
        auto* time = dynamic_cast<engine::TtfLabel*>(cold()->getTimeLabel(Kind::DEF_SKILL_CD_ROLE));
        auto* state = dynamic_cast<engine::TtfLabel*>(cold()->getStateLabel(Kind::DEF_SKILL_CD_ROLE));
        ASSERT_NE(time, nullptr);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(std::string(time->getString()), r.shown);
        EXPECT_EQ(std::string(state->getString()), r.state);
        EXPECT_EQ(time->getColor(), r.colour);
        EXPECT_EQ(state->getColor(), r.colour);
        EXPECT_EQ(cold()->getResetButton(Kind::DEF_SKILL_CD_ROLE)->isEnabled(), r.enabled);
    }
    // Reads the record left by the last row of the table, so this check has to stay directly after
    // the loop.
    EXPECT_EQ(cold()->getClearFee(Kind::DEF_SKILL_CD_ROLE), 63 * 3);  // 3725 s: 63 started minutes
    // The cool flag is set but no time is left: the button would be enabled as in the "locked"
    // row, yet no unit has started, so there is no price.
    cold()->setRoleSkillTime(0, 1, 3, 60);
    frames(1, 0);
    EXPECT_EQ(cold()->getClearFee(Kind::DEF_SKILL_CD_ROLE), xpCommon::kNoClearFee);
    // The other role rows and the mercenary row read their own records.
    cold()->setDivineTime(65, 1, 1, 60);
    cold()->setMercenarySkillTime(0, 0, 1, 60);
    frames(1, 0);
    // The star card row is fed by the divine record set above, despite the different names.
    EXPECT_EQ(textOf(cold()->getStateLabel(Kind::DEF_STARCARD_CD)), u8"卡牌冷却");
    // This test sets no prayer record, so the row must read as ready; picking up the divine record
    // by mistake would show it cooling.
    EXPECT_EQ(textOf(cold()->getStateLabel(Kind::DEF_PRAYER_CD)), u8"可进行祈祷");
    EXPECT_EQ(textOf(cold()->getStateLabel(Kind::DEF_SKILL_CD_MERCENARY)), u8"可技能升级");
    EXPECT_EQ(cold()->getTimeLabel(Kind::DEF_EQUIP_CD), nullptr);  // no row
    EXPECT_TRUE(drawer->getRoleTab()->isVisible());
    EXPECT_FALSE(drawer->getMerTab()->isVisible());
}

TEST_F(xpColdTimeTest, BuffListsAreRebuiltOnEveryBuffChange) {
    // The panels can be built before any drawer exists. An empty list still gets one placeholder
    // row, which has a label but no cancel button, hence the menu count of 0.
    cold()->initRoleBuffPanel();
    cold()->initMerBuffPanel();
    EXPECT_EQ(rowNames(cold()->getRoleBuffNode()), (std::vector<std::string>{u8"无"}));
    EXPECT_EQ(cold()->getRoleBuffMenu()->getItemArray()->count(), 0u);
    EXPECT_EQ(rowNames(cold()->getMerBuffNode()), (std::vector<std::string>{u8"无"}));

    mercenary(7, {{3, "Iron"}, {4, "Swift"}});
    mercenary(8, {{5, "Calm"}});
    // Rows follow the order of the mercenaries in the role's list, and within each one the order
    // of its buffs.
    EXPECT_EQ(rowNames(cold()->getMerBuffNode()), (std::vector<std::string>{"Iron", "Swift", "Calm"}));
    EXPECT_EQ(cold()->getMerBuffMenu()->getItemArray()->count(), 3u);

    // A rebuild while the drawer shows the list keeps the list where it is.
    xpColdTime* drawer = openDrawer();
    // Switches to the mercenary tab, so that its list is attached and has a parent and a position
    // to compare.
    drawer->onclickYongBing(nullptr);
    // This pointer is used again after the rebuild: the list node itself must survive, with just
    // its rows replaced.
    engine::Node* list = cold()->getMerBuffNode();
    engine::Node* parent = list->getParent();
    const engine::Point at = list->getPosition();
    ASSERT_NE(parent, nullptr);
    TOVRA::Buff* haste = buff(6, "Haste");
    role()->addBuff(haste);
    // Index 1 is the mercenary with id 8, which was added second.
    auto* mer = static_cast<xpYongBingDes*>(role()->getMercenaryList()->objectAtIndex(1));
    // Same kind 5 as "Calm", so it takes that buff's place: the list stays at three rows instead
    // of growing to four.
    TOVRA::Buff* newer = buff(5, "Calmer");
    mer->addBuff(newer);
    EXPECT_EQ(rowNames(cold()->getRoleBuffNode()), (std::vector<std::string>{"Haste"}));
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"Iron", "Swift", "Calmer"}));
    EXPECT_EQ(list->getParent(), parent);
    EXPECT_EQ(list->getPosition(), at);
    // The name label sits in a row and the row in the list, so two steps up must lead to the list
    // that was there before the rebuild.
    EXPECT_EQ(newer->getNameLabel()->getParent()->getParent(), list);
    EXPECT_EQ(textOf(newer->getNameLabel()), "Calmer");
}

TEST_F(xpColdTimeTest, TheLoginBuildsTheMercenariesBuffList) {
    // The serialized buffs start with their count as one signed byte, followed by the rows of each
    // buff. The count must match the rows, or the reader would lose its place in the data after
    // them.
    auto mercenaryWith = [](int id, const std::vector<std::pair<int, std::string>>& buffs) {
        records::MercenaryRecord record;
        record.id = id;
        record.buffs = {records::i8(static_cast<int64_t>(buffs.size()))};
        for (const auto& entry : buffs) {
            records::BuffRecord buff;
            buff.kind = entry.first;
            buff.name = entry.second;
            record.buffs = record.buffs + buff.rows();
        }
        return record.rows();
    };
    records::PlayerDataBlock block;
    // The two entries differ in their leading flag, and the buffs of both must reach the list.
    block.mercenaries = {{true, mercenaryWith(7, {{3, "Iron"}, {4, "Swift"}})},
                         {false, mercenaryWith(8, {{5, "Calm"}})}};
    ACCOUNT_RoleActorLoginOk login;
    login.setPlayerName("hero");
    login.setPlayerData(records::write(block.rows()));
    // The manager is shared, so the counter may already be above zero; the test compares it with
    // its value just before the login.
    const int builds = cold()->getMerBuffPanelBuilds();
    role()->initPlayerData(&login);
    EXPECT_GT(cold()->getMerBuffPanelBuilds(), builds);
    EXPECT_EQ(rowNames(cold()->getMerBuffNode()), (std::vector<std::string>{"Iron", "Swift", "Calm"}));
    // The login registered the shared role's own handlers: later tests count them.
    net()->unRegisterHandleSegment(role());
}

TEST_F(xpColdTimeTest, CancelButtonsSendOneRequestAndOutliveTheirMercenary) {
    // A negative kind checks that the sign survives the way into the request and back.
    TOVRA::Buff* roleBuff = buff(-3, "Haste");
    role()->addBuff(roleBuff);
    xpYongBingDes* first = mercenary(7, {{3, "Iron"}, {4, "Swift"}});
    mercenary(8, {{5, "Calm"}});
    xpColdTime* drawer = openDrawer();
    engine::Node* roleButton = roleBuff->getCancelButton();
    ASSERT_NE(roleButton, nullptr);
    tapOn(roleButton);
    auto removed = sentAndSettled(21, 4);
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->as<PLAYER_RemovePlayerBuff>()->getBuffType(), -3);
    EXPECT_TRUE(nothingSent(21, 4)) << "one request per press";
    // Pressing cancel just asks the server. The buff stays in the role's list, and so does its
    // row.
    EXPECT_EQ(rowNames(cold()->getRoleBuffNode()), (std::vector<std::string>{"Haste"})) << "the row stays";

    drawer->onclickYongBing(nullptr);
    frames(1);
    // Index 1 is "Swift" of kind 4, the values expected in the request below.
    engine::Node* swift = static_cast<TOVRA::Buff*>(first->getBuffs()->objectAtIndex(1))->getCancelButton();
    ASSERT_NE(swift, nullptr);
    // The button is tapped again after its mercenary has been removed, so the test holds its own
    // reference until the release at the end.
    swift->retain();
    tapOn(swift);
    auto merRemoved = sentAndSettled(60, 54);
    ASSERT_TRUE(merRemoved.has_value());
    EXPECT_EQ(merRemoved->as<MERCENARY_RemoveMercenaryBuff>()->getMercenaryId(), 7);
    EXPECT_EQ(merRemoved->as<MERCENARY_RemoveMercenaryBuff>()->getBuffType(), 4);
    EXPECT_TRUE(nothingSent(60, 54));

    // Dismissed: the mercenary and its buffs go, nothing rebuilds the list, and
    // the old row's button still sends what it carries.
    role()->getMercenaryList()->removeObjectAtIndex(0);
    frames(1);
    // The buff and its mercenary may be destroyed by now, so the button must carry the id 7 and
    // the kind 4 as values and not look them up through either object.
    tapOn(swift);
    merRemoved = sentAndSettled(60, 54);
    ASSERT_TRUE(merRemoved.has_value());
    EXPECT_EQ(merRemoved->as<MERCENARY_RemoveMercenaryBuff>()->getMercenaryId(), 7);
    EXPECT_EQ(merRemoved->as<MERCENARY_RemoveMercenaryBuff>()->getBuffType(), 4);
    swift->release();
}

TEST_F(xpColdTimeTest, ResetQuestionAndItsAnswers) {
    xpColdTime* drawer = openDrawer();
    // 250 s in units of 60 is 5 started units, at 2 each the 10 diamonds of the question. The cool
    // flag is 0, but the remaining time alone enables the button once a frame has run.
    cold()->setPrayerTime(250, 0, 2, 60);
    frames(1, 0);
    // Answer 2 confirms; 3 and 4 send nothing. The second 2 at the end shows that a refusal leaves
    // the button working.
    const struct {
        int answer;
        bool sends;
    } answers[] = {{2, true}, {3, false}, {4, false}, {2, true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        tapOn(cold()->getResetButton(Kind::DEF_PRAYER_CD));
        CQNotifyMsg* box = question();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMsg(), u8"是否花费10钻石重置CD?");
        EXPECT_EQ(box->getShowType(), 0x10003);
        box->answer(a.answer);
        if (a.sends) {
            EXPECT_TRUE(sentAndSettled(104, 13).has_value());
        } else {
            EXPECT_TRUE(nothingSent(104, 13));
        }
    }
    // The mercenary tab asks for its own kind and sends only its reset.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    drawer->onclickYongBing(nullptr);
    // 100 s in units of 60 is 2 started units at 1 each, so the question names 2 diamonds.
    cold()->setMercenarySkillTime(100, 1, 1, 60);
    frames(1, 0);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    tapOn(cold()->getResetButton(Kind::DEF_SKILL_CD_MERCENARY));
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->getMsg(), u8"是否花费2钻石重置CD?");
    question()->answer(2);
    EXPECT_TRUE(sentAndSettled(60, 40).has_value());
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    // The mercenary tab is asked for a kind that belongs to the role tab. The question still
    // appears, with a price of 0, but confirming it must not send the role's reset.
    drawer->getMerTab()->initResetCdByZuanShi(Kind::DEF_SKILL_CD_ROLE);
    EXPECT_EQ(question()->getMsg(), u8"是否花费0钻石重置CD?");
    question()->answer(2);
    EXPECT_TRUE(nothingSent(42, 7));
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    // A unit or a fee of 0 or below gives no price: no reset is offered.
    drawer->onclickRenWu(nullptr);
    for (auto [fee, unit] : {std::pair{2, -6}, std::pair{2, 0}, std::pair{-3, 60}, std::pair{0, 60}}) {
        SCOPED_TRACE(std::to_string(fee) + " per " + std::to_string(unit));
        cold()->setPrayerTime(250, 0, fee, unit);
        frames(1, 0);
        // Called directly and not through a tap, so the missing price itself has to stop the
        // question, whatever state the button is in.
        drawer->getRoleTab()->initResetCdByZuanShi(Kind::DEF_PRAYER_CD);
        EXPECT_EQ(question(), nullptr);
    }
}

TEST_F(xpColdTimeTest, AMoveOfMoreThanFortyFivePointsPressesNothing) {
    cold()->setPrayerTime(250, 1, 2, 60);
    // The limit is inclusive and the same both ways: 45 points up or down still count as a press,
    // 46 don't.
    for (int distance : {46, -46, 45, -45}) {
        SCOPED_TRACE(distance);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        // A fresh drawer for each distance, so no scrolling or touch state carries over from the
        // round before.
        xpColdTime* drawer = openDrawer();
        const engine::Point at = centreOf(cold()->getResetButton(Kind::DEF_PRAYER_CD));
        press(at.x, at.y);
        move(at.x, at.y + static_cast<float>(distance));
        release(at.x, at.y + static_cast<float>(distance));
        EXPECT_EQ(question() != nullptr, std::abs(distance) <= 45);
        // Holds for both outcomes: the button must drop its pressed look whether the touch became
        // a press or a move.
        EXPECT_FALSE(cold()->getResetButton(Kind::DEF_PRAYER_CD)->isSelected());
        drawer->removeFromParent();
        frames(1);
    }
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
}

TEST_F(xpColdTimeTest, OutsideTouchesCloseTheDrawerAndPassHiddenTabsIgnoreTouches) {
    TouchWitness* witness = TouchWitness::create();
    // Placed below the drawer's 50, so the witness sees just what the drawer lets through.
    root()->addChild(witness, 1);
    xpColdTime* drawer = openDrawer();
    ASSERT_TRUE(drawer->getIsOpen());
    EXPECT_EQ(drawer->getPositionX(), 0);
    tap(100, 100);  // inside the background: taken
    EXPECT_TRUE(drawer->getIsOpen());
    EXPECT_EQ(witness->began, 0);
    tap(800, 300);
    EXPECT_FALSE(drawer->getIsOpen());
    // The closed drawer is moved left by the full width of its background, which puts the
    // background off the screen.
    EXPECT_EQ(drawer->getPositionX(), -drawer->getBackground()->getContentSize().width);
    EXPECT_TRUE(drawer->getStateArrow()->isFlipX());
    EXPECT_EQ(witness->began, 1) << "the closing touch went on";
    tap(800, 300);  // closed: nothing to close
    EXPECT_FALSE(drawer->getIsOpen());
    EXPECT_EQ(witness->began, 2);

    // A touch made by hand and given straight to the tabs: it tests each tab's own refusal,
    // without the dispatcher or the drawer deciding first.
    engine::Touch touch;
    touch.setTouchInfo(9, 100, 540);
    EXPECT_FALSE(drawer->getMerTab()->touchBegan(&touch)) << "the hidden tab";
    EXPECT_TRUE(drawer->getRoleTab()->touchBegan(&touch));
    // The role tab accepted the touch above and would go on waiting for its end; cancelling
    // finishes it without pressing anything.
    drawer->getRoleTab()->touchCancelled(&touch);
    witness->removeFromParent();
}

TEST_F(xpColdTimeTest, ADestroyedDrawerLeavesNothingBehind) {
    cold()->setPrayerTime(250, 1, 2, 60);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    xpColdTime* drawer = openDrawer();
    tapOn(cold()->getResetButton(Kind::DEF_PRAYER_CD));
    CQNotifyMsg* box = question();
    ASSERT_NE(box, nullptr);
    // Keeps the question alive for the answer below, even if destroying the drawer takes it out of
    // the queue.
    box->retain();
    drawer->removeFromParent();
    frames(1);
    // The records keep their row objects; setters, frames and the old question's answer are safe.
    cold()->setPrayerTime(10, 0, 1, 60);
    cold()->initRoleBuffPanel();
    frames(2);
    // With a live drawer this answer sends the prayer reset. Here the drawer that asked is gone,
    // so the callback must neither reach it nor send anything.
    box->answer(2);
    EXPECT_TRUE(nothingSent(104, 13));
    box->release();
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
}

TEST_F(xpColdTimeTest, PictureOfTheOpenDrawerWithACoolDownAndTwoBuffs) {
    cold()->setPrayerTime(1800, 1, 2, 60);
    TOVRA::Buff* first = buff(3, u8"力量药剂");
    TOVRA::Buff* second = buff(4, u8"敏捷药剂");
    role()->addBuff(first);
    role()->addBuff(second);
    xpColdTime* drawer = openDrawer();
    snapshot("xpColdTime");
    EXPECT_EQ(textOf(cold()->getStateLabel(Kind::DEF_PRAYER_CD)), u8"祈祷冷却");
    EXPECT_EQ(rowNames(cold()->getRoleBuffNode()), (std::vector<std::string>{u8"力量药剂", u8"敏捷药剂"}));
    // The buff record's default duration is used. The frame that opened the drawer has taken a
    // fraction of a second, and dropping the rest turns 90 into 89 s.
    EXPECT_EQ(textOf(first->getTimeLabel()), "00:01:29");  // 90 s, a little of it gone
    // The drawer is drawn at the left; right of it the frame stays cleared.
    const engine::Color4 inside = director()->frame().readPixel(200, 320);
    const engine::Color4 outside = director()->frame().readPixel(800, 320);
    // The sum of the colour channels is 0 just for black, so one comparison tells a drawn pixel
    // from a cleared one, whatever its alpha.
    EXPECT_NE(inside.r + inside.g + inside.b, 0);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
    drawer->removeFromParent();
}

}  // namespace
