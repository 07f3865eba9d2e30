// The dice task screen against the loopback game server: its layout, the die
// face from the vitality, throwing with its touch lock, the random task
// arriving, the task panel with commit and abandon, the chests, buying dice,
// and pictures of both panels.
#include <climits>
#include <string>
#include <vector>

#include "PLAYER.h"
#include "TASK.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Director.h"
#include "gameunit/RoleTaskFixture.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorErrProtocol.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/task/KRandomTask.h"

namespace {

using records::i16;
using records::i32;
using records::requirementRecord;
using records::Rows;
using records::text;
using TOVRA::Task;

// Plays both the server and the player for one KRandomTask screen. A test opens the screen with
// open(), feeds it server messages through describe(), sendTask() and failure(), calls its click
// handlers, then reads the requests that went out with sent() and nothingSent(). Order matters: a
// task counts for the panel once the role holds it, so tests send the task first and a description
// after it, or let frames run. The touch lock, the role's random task and the two flags in
// qorSharedData carry state from one step to the next.
constexpr int kTaskId = 9001;

class KRandomTaskScreenTest : public recordtest::RoleTaskFixtureOver<klibtest::KNetPopupFixture> {
  protected:
    // The two flags live in a shared object that outlasts a test, so they are cleared here and
    // again in TearDown. Otherwise a task received or finished in one test would show up in the
    // next.
    void SetUp() override {
        RoleTaskFixtureOver::SetUp();
        qorSharedData::sharedData()->setHaveReceiveTask(false);
        qorSharedData::sharedData()->setHaveTaskFinish(false);
    }
    // Gives back the reference taken in open() and does so before the base fixture is torn down.
    // The pointer stays null in a test that never calls open(), such as the layout test.
    void TearDown() override {
        if (m_pScreen != nullptr) {
            m_pScreen->removeFromParentAndCleanup(true);
            m_pScreen->release();
        }
        qorSharedData::sharedData()->setHaveReceiveTask(false);
        qorSharedData::sharedData()->setHaveTaskFinish(false);
        RoleTaskFixtureOver::TearDown();
    }
    // Opens the screen; its first request asks for the day's description.
    KRandomTask* open() {
        m_pScreen = KRandomTask::create();
        EXPECT_NE(m_pScreen, nullptr);
        // The extra reference keeps the screen alive after it closes itself. The exit and goto
        // tests still read getParent() from it once it has left the root.
        m_pScreen->retain();
        root()->addChild(m_pScreen);
        // The opening request is read here, so that a later sent(19, 22) or nothingSent(19, 22)
        // speaks of a new request and not of this one.
        auto first = sent(19, 22);
        EXPECT_TRUE(first.has_value());
        if (first) {
            EXPECT_EQ(first->as<TASK_GetEveryDayTaskDesc>()->getTaskId(), -1);
        }
        return m_pScreen;
    }
    // The three chest lists are passed on as given, with no check that their lengths agree,
    // because one test needs them to differ. A description also sets the dice left, the vitality
    // and the fee, so every call must give the values that should still hold.
    static void describe(int dice, const std::vector<int>& thresholds, const std::vector<int>& items,
                         const std::vector<int>& states, int vitality, int fee = 20) {
        TASK_SendEveryDayTaskDesc desc;
        desc.setRemainVitalityTimes(dice);
        desc.setVitalitys(toArray<int>(thresholds));
        desc.setRewards(toArray<int>(items));
        desc.setRewardsState(toArray<signed char>(states));
        desc.setNowVitality(vitality);
        desc.setBuyTimesUnitFee(fee);
        deliver(desc);
    }
    // For tests where just the vitality matters: three dice and no chests, so that neither a lack
    // of dice nor a chest plays a part.
    static void vitality(int now) { describe(3, {}, {}, {}, now); }
    template <typename T>
    static DynArray<T> toArray(const std::vector<int>& values) {
        // The array gets its full length first and is then filled by index. An empty vector gives
        // an array of length 0, which stands for a day without chests.
        DynArray<T> out(static_cast<int>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = static_cast<T>(values[i]);
        return out;
    }
    // The record of a daily random task with one goal.
    static records::TaskRecord randomRecord(int kind, int done, int target, int state = 1) {
        records::TaskRecord record;
        record.id = kTaskId;
        record.style = 5;
        record.state = state;
        record.name = "Wolf hunt";
        if (kind == 1) {
            // A kind 1 goal carries its progress, done and target. Its own state follows the
            // task's: 3 (met) when the task is in state 3, otherwise 2 (unmet).
            record.requirements = {requirementRecord(1, 1, state == 3 ? 3 : 2,
                                                     {text("wolf"), i32(done), i32(target), text("woods"), i16(5),
                                                      i16(1), i16(1), i32(-1)})};
        } else {
            // Any other kind gets a fixed set of three values and stays unmet, so done and target
            // have no effect here. The goto test uses this branch with kind 16.
            record.requirements = {requirementRecord(1, kind, 2, {i32(0), i32(1), text("bag")})};
        }
        // The amount 500 is what the target line test looks for in the panel's reward line.
        record.rewards = {records::rewardRecord(2, {i32(500)})};
        return record;
    }
    // Delivers the record as the server's message would, written out as data and with the remove
    // mark at 0, so that the role takes the task up instead of dropping it.
    static void sendTask(const records::TaskRecord& record) {
        TASK_SendTask message;
        message.setTaskId(record.id);
        message.setData(records::write(record.rows()));
        message.setRemove(0);
        deliver(message);
    }
    // The message has two pairs of types: the outer pair marks it as an error, the inner pair
    // names the request that failed. For example, failure(19, 26) reports a failed throw.
    static void failure(int mainType, int subType) {
        qorErrProtocol error;
        error.setMainType(qorErrProtocol::kMainType);
        error.setSubType(qorErrProtocol::kSubError);
        error.setErrMainType(static_cast<signed char>(mainType));
        error.setErrSubType(static_cast<signed char>(subType));
        deliver(error);
    }
    static std::string notice() {
        CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
        return msg != nullptr ? msg->getMsg() : std::string();
    }
    // Collects the texts of the panel's labels in node order and passes over other nodes. Without
    // a panel or nodes the list is empty, so callers check its length before they index it.
    std::vector<std::string> taskLines() const {
        std::vector<std::string> lines;
        auto* panel = dynamic_cast<KUiScrollLayer*>(m_pScreen->findNode("taskDescPanel"));
        if (panel == nullptr || panel->getNodes() == nullptr) return lines;
        for (engine::Node* node : *panel->getNodes()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) lines.push_back(label->getString());
        }
        return lines;
    }
    // A node that isn't found counts as hidden. The layout test checks separately that the button
    // names used here exist.
    bool visible(const char* name) const {
        engine::Node* node = m_pScreen->findNode(name);
        return node != nullptr && node->isVisible();
    }
    // The chests sit two levels below the award area, so the search looks at the children of its
    // children. The result keeps their order, and row[0] is the chest of the first threshold. Read
    // the list again after a new description, as the chest test does.
    std::vector<engine::MenuItemSprite*> chests() const {
        std::vector<engine::MenuItemSprite*> out;
        engine::Node* area = m_pScreen->findNode("awardArea");
        for (engine::Node* child : area->getChildren()) {
            for (engine::Node* item : child->getChildren()) {
                if (auto* chest = dynamic_cast<engine::MenuItemSprite*>(item)) out.push_back(chest);
            }
        }
        return out;
    }

    static engine::Color4 pixel(int x, int y) { return engine::Director::getInstance()->frame().readPixel(x, y); }

    // Set by open() with a reference of its own, released in TearDown.
    KRandomTask* m_pScreen = nullptr;
};

TEST_F(KRandomTaskScreenTest, NeedsItsLayoutAndBothPanels) {
    KRandomTask* shipped = KRandomTask::create();
    ASSERT_NE(shipped, nullptr);
    for (const char* name : {"exitBn", "buyDiceBn", "diceBn", "giveUpBn", "gotoBn", "commitBn", "awardArea",
                             "vitalityBar", "vitalityCount", "diceCountLabel", "taskDescPanel"}) {
        EXPECT_NE(shipped->findNode(name), nullptr) << name;
    }
    // Both panels start hidden. Which one shows is decided by the first description, depending on
    // whether the role holds a random task.
    EXPECT_FALSE(shipped->findNode("diceOperatePanel")->isVisible());
    EXPECT_FALSE(shipped->findNode("taskOperatePanel")->isVisible());

    const std::string panel = R"({"classname": "Panel", "options": {"name": "%s"}, "children": []})";
    // Builds a minimal layout that holds just the named panels, so that a case can leave one out.
    // The buttons are missing from it too, and the first case shows that the screen can still be
    // created without them.
    auto tree = [&](const std::vector<std::string>& names) {
        std::string children;
        for (const std::string& name : names) {
            std::string one = panel;
            one.replace(one.find("%s"), 2, name);
            children += (children.empty() ? "" : ", ") + one;
        }
        return R"({"widgetTree": {"classname": "Panel", "options": {}, "children": [)" + children + "]}}";
    };
    // One layout file and whether the screen may be created from it. Both panels are required, and
    // text that can't be parsed must give null.
    struct Case {
        const char* name;
        std::string content;  // empty: no file at all in the folder
        bool created;
    } cases[] = {
        {"both panels", tree({"diceOperatePanel", "taskOperatePanel"}), true},
        {"no task panel", tree({"diceOperatePanel"}), false},
        {"no dice panel", tree({"taskOperatePanel"}), false},
        {"not a layout", "not json", false},
    };
    engine::Files& files = engine::Files::getInstance();
    const std::vector<std::string> old = files.getSearchPaths();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder folder;
        folder.write(KRandomTask::kLayoutFile, c.content);
        // The temporary folder has to come first in the search order. Behind the old paths, the
        // shipped layout would be found instead and the cases that expect null would get a screen.
        files.removeAllSearchPaths();
        files.addSearchPath(folder.path() + "/");
        for (const std::string& path : old) files.addSearchPath(path);
        EXPECT_EQ(KRandomTask::create() != nullptr, c.created);
        // The paths are put back within each round, since the folder exists only until the round
        // ends and later tests load the shipped files.
        files.removeAllSearchPaths();
        for (const std::string& path : old) files.addSearchPath(path);
    }
}

// Each description compares its vitality with the one before (0 at first).
TEST_F(KRandomTaskScreenTest, DieFaceIsTheVitalityGained) {
    open();
    EXPECT_EQ(m_pScreen->getDiceFace(), 6);
    // The face is the gain over the previous vitality if that is 1 to 6, and 6 for anything else.
    // From 4 to 13 the gain is 9, so 6; from 13 to 15 it is 2; from 15 to 12 it is negative, so 6.
    // The INT_MAX to INT_MIN step catches a difference taken in plain int, which would wrap round
    // to 1 and show that face.
    struct Step {
        int vitality;
        int face;
    } steps[] = {{0, 6},         {4, 4},         {4, 4}, {13, 6}, {15, 2}, {12, 6}, {13, 1},
                 {INT_MIN, 6},   {INT_MAX, 6},   {INT_MIN, 6}, {INT_MIN + 3, 3}};
    for (const Step& s : steps) {
        vitality(s.vitality);
        EXPECT_EQ(m_pScreen->getDiceFace(), s.face) << s.vitality;
    }
    auto* die = dynamic_cast<engine::MenuItemSprite*>(m_pScreen->findNode("diceBn"));
    ASSERT_NE(die, nullptr);
    EXPECT_TRUE(die->isEnabled());
    EXPECT_TRUE(visible("diceOperatePanel"));
    EXPECT_FALSE(visible("taskOperatePanel"));
    EXPECT_EQ(die->getNormalImage()->getAnchorPoint(), engine::Point(0, 0));
}

TEST_F(KRandomTaskScreenTest, ThrowLocksTapsUntilAnErrorOrFiveSeconds) {
    open();
    // The throw needs at least one die left; with none, no request goes out and no lock is set.
    describe(2, {}, {}, {}, 0);
    m_pScreen->onClickDiceButton(nullptr);
    ASSERT_TRUE(sent(19, 26).has_value());
    EXPECT_TRUE(m_pScreen->isTouchLocked());
    EXPECT_EQ(m_pScreen->getLastRequestSubType(), 26);
    auto* die = dynamic_cast<engine::MenuItemSprite*>(m_pScreen->findNode("diceBn"));
    EXPECT_FALSE(die->isEnabled());
    EXPECT_NE(die->getChildByTag(KRandomTask::kRollingTag), nullptr);

    // The second click comes while the lock is set, so it must not lead to another throw.
    m_pScreen->onClickDiceButton(nullptr);
    EXPECT_TRUE(nothingSent(19, 26));

    // A failed request unlocks at once and is passed on.
    auto* witness = klibtest::PassedOn::attach(qorErrProtocol::kMainType);
    // The error names the request the screen sent last, 26, and that ends the lock without waiting
    // for the time to run out. The witness then counts one error, which shows that the screen
    // didn't swallow it.
    failure(19, 26);
    EXPECT_FALSE(m_pScreen->isTouchLocked());
    EXPECT_EQ(witness->count(qorErrProtocol::kMainType, qorErrProtocol::kSubError), 1);
    witness->detach();
    m_pScreen->onClickDiceButton(nullptr);
    EXPECT_TRUE(sent(19, 26).has_value());

    // Otherwise the lock runs out after five seconds.
    frames(60 * 5 - 10);
    // At 60 frames a second, 290 frames fall just short of five seconds. The 12 frames that follow
    // bring the total to 302, just past it.
    EXPECT_TRUE(m_pScreen->isTouchLocked());
    frames(12);
    EXPECT_FALSE(m_pScreen->isTouchLocked());
}

// The layout's buttons take real taps (once the busy spinner of the request
// before is gone): the die throws, the close button closes.
TEST_F(KRandomTaskScreenTest, TheLayoutButtonsTakeTaps) {
    open();
    describe(2, {}, {}, {}, 0);
    // The die has to be tapped first, because the tap on the exit button takes the screen off its
    // parent.
    for (const char* name : {"diceBn", "exitBn"}) {
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        frames(1);
        engine::Node* button = m_pScreen->findNode(name);
        const engine::Size size = button->getContentSize();
        // The tap needs world coordinates, so the middle of the button, half its width and height,
        // is converted from the button's own space.
        const engine::Point at = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    EXPECT_TRUE(sent(19, 26).has_value());
    EXPECT_EQ(m_pScreen->getParent(), nullptr);
}

TEST_F(KRandomTaskScreenTest, NoDiceLeftSaysSoAndSendsNothing) {
    open();
    describe(0, {}, {}, {}, 0);
    // notice() reads the front message, so older ones must go first or one of them could be
    // compared instead.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    m_pScreen->onClickDiceButton(nullptr);
    EXPECT_EQ(notice(), std::string(u8"色子次数已用完!"));
    EXPECT_TRUE(nothingSent(19, 26));
    EXPECT_FALSE(m_pScreen->isTouchLocked());
}

// The wait has no limit: a task that comes six seconds after the throw is
// still picked up, and the task panel follows within two seconds.
TEST_F(KRandomTaskScreenTest, TheArrivingTaskTurnsTheDiceIntoTheTaskPanel) {
    open();
    describe(2, {}, {}, {}, 0);
    m_pScreen->onClickDiceButton(nullptr);
    ASSERT_TRUE(sent(19, 26).has_value());
    // 360 frames are six seconds, longer than the touch lock lasts. The dice panel must still
    // show, as no task has arrived.
    frames(360);
    EXPECT_TRUE(visible("diceOperatePanel"));
    // The vitality goes from 0 to 3, which gives face 3. The role holds no task yet, so this
    // description must not set the received flag.
    describe(1, {}, {}, {}, 3);  // the raised vitality: the die stays rolling meanwhile
    EXPECT_EQ(m_pScreen->getDiceFace(), 3);
    EXPECT_FALSE(qorSharedData::sharedData()->getHaveReceiveTask());

    sendTask(randomRecord(1, 2, 5));
    ASSERT_NE(role()->getRandomTask(), nullptr);
    // No description follows the task here. The screen has to notice the role's new task by itself
    // while the frames run.
    frames(2 * 60);
    EXPECT_TRUE(visible("taskOperatePanel"));
    EXPECT_FALSE(visible("diceOperatePanel"));
    EXPECT_TRUE(qorSharedData::sharedData()->getHaveReceiveTask());
    EXPECT_TRUE(visible("giveUpBn"));
    EXPECT_TRUE(visible("gotoBn"));
    EXPECT_FALSE(visible("commitBn"));
}

TEST_F(KRandomTaskScreenTest, TargetLineWithAndWithoutCounts) {
    open();
    // The counts appear in brackets after the name when there is a target, as in 2 of 5. With a
    // target of 0 the name stands alone.
    struct Case {
        int done, target;
        std::string line;
    } cases[] = {
        {2, 5, std::string(u8"目标: ") + "Wolf hunt(2/5)"},
        {0, 0, std::string(u8"目标: ") + "Wolf hunt"},
    };
    for (const Case& c : cases) {
        sendTask(randomRecord(1, c.done, c.target));
        // The description makes the screen fill the panel again from the task the role now holds,
        // so it has to come after sendTask().
        describe(1, {}, {}, {}, 0);
        const std::vector<std::string> lines = taskLines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], c.line);
        EXPECT_EQ(lines[1], std::string(u8"奖励: "));
        EXPECT_NE(lines[2].find("500"), std::string::npos);
    }
}

TEST_F(KRandomTaskScreenTest, CommitAbandonAndTheCompletedAnswer) {
    open();
    // State 3 marks the task as finished, so commit is offered in place of give up and goto.
    sendTask(randomRecord(1, 5, 5, 3));
    describe(1, {}, {}, {}, 0);
    EXPECT_TRUE(visible("commitBn"));
    EXPECT_FALSE(visible("giveUpBn"));
    EXPECT_FALSE(visible("gotoBn"));

    m_pScreen->onClickCommitButton(nullptr);
    auto commit = sent(19, 5);
    ASSERT_TRUE(commit.has_value());
    EXPECT_EQ(commit->as<TASK_CommitTask>()->getTask(), kTaskId);
    EXPECT_EQ(commit->as<TASK_CommitTask>()->getItemId(), -1);
    EXPECT_TRUE(m_pScreen->isTouchLocked());

    // An answer with finished set to false changes nothing: the lock stays and no new description
    // is asked for.
    TASK_TaskCompleted notYet;
    notYet.setTaskId(kTaskId);
    notYet.setFinished(false);
    deliver(notYet);
    EXPECT_TRUE(m_pScreen->isTouchLocked());
    EXPECT_TRUE(nothingSent(19, 22));

    // A finished answer ends the lock, sets the shared finish flag and asks for a fresh
    // description.
    TASK_TaskCompleted done;
    done.setTaskId(kTaskId);
    done.setFinished(true);
    deliver(done);
    EXPECT_FALSE(m_pScreen->isTouchLocked());
    EXPECT_TRUE(qorSharedData::sharedData()->getHaveTaskFinish());
    EXPECT_TRUE(sent(19, 22).has_value());

    // Abandoning sends the task id, then asks for the description again.
    sendTask(randomRecord(1, 1, 5));
    m_pScreen->onClickGiveUpButton(nullptr);
    auto abandon = sent(19, 7);
    ASSERT_TRUE(abandon.has_value());
    EXPECT_EQ(abandon->as<TASK_AbandonTask>()->getTaskId(), kTaskId);
    EXPECT_TRUE(sent(19, 22).has_value());
    EXPECT_TRUE(m_pScreen->isTouchLocked());
    // Giving up has set the lock again, and the commit handler respects it, so no commit goes out.
    m_pScreen->onClickCommitButton(nullptr);  // locked
    EXPECT_TRUE(nothingSent(19, 5));
}

// Going to the task ignores the lock: the screen closes and the task's goal
// opens its place (the bag for kind 16).
TEST_F(KRandomTaskScreenTest, GotoWorksWhileLocked) {
    open();
    sendTask(randomRecord(16, 0, 0));
    describe(1, {}, {}, {}, 0);
    m_pScreen->onClickDiceButton(nullptr);  // no throw with a task held, but the lock is set
    ASSERT_TRUE(m_pScreen->isTouchLocked());
    // The bag is queued in the manager and not opened at once, so the test compares the queue
    // length before and after. Exactly one entry may be added.
    const unsigned int queued = manager()->getQueuedOperatorCount();
    m_pScreen->onClickGotoButton(nullptr);
    EXPECT_EQ(m_pScreen->getParent(), nullptr);
    EXPECT_EQ(manager()->getQueuedOperatorCount(), queued + 1);
}

TEST_F(KRandomTaskScreenTest, ChestsOpenReadyOnesAndShowTipsForTheRest) {
    open();
    // State 1 is a chest ready to open; 0 and 2 are not. Positions and the bar scale with the last
    // threshold, 40: the second chest sits at 20/40, half the width, and a vitality of 15 fills
    // 15/40 = 0.375 of the bar.
    describe(1, {10, 20, 40}, {101, 102, 103}, {1, 0, 2}, 15);
    std::vector<engine::MenuItemSprite*> row = chests();
    ASSERT_EQ(row.size(), 3u);
    const float width = m_pScreen->findNode("awardArea")->getContentSize().width;
    EXPECT_FLOAT_EQ(row[1]->getPositionX(), width * 20 / 40);
    auto* bar = dynamic_cast<KUiLoadingBar*>(m_pScreen->findNode("vitalityBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 15.0f / 40);
    auto* count = dynamic_cast<engine::TtfLabel*>(m_pScreen->findNode("vitalityCount"));
    EXPECT_EQ(count->getString(), std::string(u8"活跃度:") + "15");

    m_pScreen->onClickTakeAwardButton(row[0]);
    auto open = sent(19, 28);
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(open->as<TASK_GetVitalityReward>()->getItemId(), 101);
    EXPECT_TRUE(m_pScreen->isTouchLocked());

    TASK_VitalityRewardResult result;
    result.setItemId(101);
    result.setSuccess(true);
    result.setMsg("chest opened");
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    // The result shows the server's own text and makes the screen ask for a new description; the
    // chest states change when that arrives.
    deliver(result);
    EXPECT_EQ(notice(), "chest opened");
    EXPECT_TRUE(sent(19, 22).has_value());

    describe(1, {10, 20, 40}, {101, 102, 103}, {2, 0, 2}, 15);  // unlocks
    row = chests();
    // States 0 and 2 both lead to a request for the item's tip, (21, 53), and never to one that
    // opens the chest.
    for (int i : {1, 2}) {
        m_pScreen->onClickTakeAwardButton(row[static_cast<size_t>(i)]);
        auto tip = sent(21, 53);
        ASSERT_TRUE(tip.has_value()) << i;
        EXPECT_TRUE(nothingSent(19, 28));
    }
}

TEST_F(KRandomTaskScreenTest, ChestTablesOfOtherShapesAreSafe) {
    open();
    // The shortest of the three lists sets the number of chests, and the last threshold within
    // that length is the bar's divisor. Thresholds 10, 20, 30 with one item give one chest and
    // 15/10 = 1.5, which isn't cut to 1. With no chests, or a last threshold of 0, the divisor is
    // 32767, so nothing is divided by 0.
    struct Case {
        const char* name;
        std::vector<int> thresholds, items, states;
        size_t chests;
        float fraction;
    } cases[] = {
        {"no chests", {}, {}, {}, 0, 15.0f / 32767},
        {"last threshold 0", {0}, {7}, {1}, 1, 15.0f / 32767},
        {"lengths differ", {10, 20, 30}, {101}, {1, 1}, 1, 15.0f / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        describe(1, c.thresholds, c.items, c.states, 15);
        EXPECT_EQ(chests().size(), c.chests);
        EXPECT_FLOAT_EQ(dynamic_cast<KUiLoadingBar*>(m_pScreen->findNode("vitalityBar"))->getPercentage(),
                        c.fraction);
    }
    // A tag outside the shared length does nothing.
    engine::Node outside;
    // The last case left one chest, so 0 is the only valid tag and 1 is the first one beyond the
    // end.
    outside.setTag(1);
    m_pScreen->onClickTakeAwardButton(&outside);
    EXPECT_TRUE(nothingSent(19, 28));
    EXPECT_TRUE(nothingSent(21, 53));
}

TEST_F(KRandomTaskScreenTest, BuyingDiceSendsTheChosenCountAndAddsOnlyOnSuccess) {
    open();
    // The fee of 30 differs from the default of 20, which shows that the dialog's price comes from
    // the description.
    describe(2, {}, {}, {}, 0, 30);
    m_pScreen->onClickBuyDiceButton(nullptr);
    xpCopyEntranceEliteBuy* dialog = nullptr;
    // The dialog is added as a direct child of the screen and is found by its type.
    for (engine::Node* child : m_pScreen->getChildren()) {
        if (auto* found = dynamic_cast<xpCopyEntranceEliteBuy*>(child)) dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText(), std::string(u8"购买色子包(每包5个色子)"));
    EXPECT_EQ(dialog->getPrice(), 30);
    EXPECT_EQ(dialog->getCount(), -1);
    dialog->setChosenCount(3);
    dialog->getBuyButton()->activate();
    auto buy = sent(19, 24);
    ASSERT_TRUE(buy.has_value());
    EXPECT_EQ(buy->as<TASK_BuyTaskTimes>()->getBuyTimes(), 3);

    // Both answers carry 15 times. A failed one leaves the 2 dice as they are; a successful one
    // adds to them, 2 + 15 = 17.
    struct Case {
        bool success;
        int dice;
    } cases[] = {{false, 2}, {true, 17}};
    for (const Case& c : cases) {
        TASK_BuyTaskTimesResult result;
        result.setSuccess(c.success);
        result.setTimes(15);
        deliver(result);
        EXPECT_EQ(m_pScreen->getTaskDesc().getRemainVitalityTimes(), c.dice) << c.success;
    }
    auto* label = dynamic_cast<engine::TtfLabel*>(m_pScreen->findNode("diceCountLabel"));
    EXPECT_EQ(label->getString(), std::string(u8"我的色子: ") + "17");

    // A count the server sends past the field's range stops at its end.
    TASK_BuyTaskTimesResult huge;
    huge.setSuccess(true);
    huge.setTimes(INT_MAX);
    deliver(huge);
    EXPECT_EQ(m_pScreen->getTaskDesc().getRemainVitalityTimes(), INT_MAX);
    huge.setTimes(INT_MIN);
    // The count must be below zero before INT_MIN is added. From INT_MAX the sum would be -1,
    // which is in range and would never reach the lower end.
    describe(-5, {}, {}, {}, 0, 30);
    deliver(huge);
    EXPECT_EQ(m_pScreen->getTaskDesc().getRemainVitalityTimes(), INT_MIN);
}

TEST_F(KRandomTaskScreenTest, PicturesOfTheDiceAndTheTaskPanels) {
    open();
    describe(4, {20, 50, 80, 120}, {101, 102, 103, 104}, {2, 1, 0, 0}, 60);
    snapshot("krandomtask_dice");
    // The window is drawn in the middle of the screen.
    EXPECT_NE(pixel(480, 320), engine::Color4(0, 0, 0, 255));
    sendTask(randomRecord(1, 2, 5));
    describe(3, {20, 50, 80, 120}, {101, 102, 103, 104}, {2, 1, 0, 0}, 60);
    snapshot("krandomtask_task");
    EXPECT_TRUE(visible("taskOperatePanel"));
}

}  // namespace
