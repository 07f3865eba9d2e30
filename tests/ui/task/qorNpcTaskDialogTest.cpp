// The NPC task dialog: entries from a touch answer, the talk pages of
// accepting and handing in, the requests they send to the game server, the
// answers and lost answers, and a picture of the dialog.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OPERATION.h"
#include "TASK.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/String.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "gameunit/RoleTaskFixture.h"
#include "net/socket/HandlersOf.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/task/qorNpcTaskDialog.h"

namespace recordtest {
namespace {

using records::i32;
using records::text;
using TOVRA::Task;

// Counts the error pseudo-messages that reach it after the dialog.
class ErrorWitness : public engine::Object {
  public:
    // The count runs on over a whole test, so callers compare it with a running total or with a
    // value saved just before the step. It returns false for every message, counted or not.
    bool handle(AbstractData* message) {
        if (message->getMainType() == qorErrProtocol::kMainType) ++seen;
        return false;
    }
    int seen = 0;
};

// The three lists belong together by index: texts[i], cmd[i] and params[i] describe one entry.
// Each array gets its length from its own vector, so a test can pass lists of unequal length on
// purpose. In the default title the part from the "&" on is not shown: a dialog opened with it
// reports "老村长" as its title.
std::unique_ptr<OPERATION_TouchNpcResult> touchResult(int npc, const std::vector<std::string>& texts,
                                                      const std::vector<std::string>& cmd,
                                                      const std::vector<int>& params,
                                                      const std::string& title = "老村长&1") {
    auto result = std::make_unique<OPERATION_TouchNpcResult>();
    result->setMapNpcId(npc);
    DynArray<std::string> t(static_cast<int>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i) t[static_cast<int>(i)] = texts[i];
    DynArray<std::string> c(static_cast<int>(cmd.size()));
    for (size_t i = 0; i < cmd.size(); ++i) c[static_cast<int>(i)] = cmd[i];
    DynArray<int> p(static_cast<int>(params.size()));
    for (size_t i = 0; i < params.size(); ++i) p[static_cast<int>(i)] = params[i];
    result->setTexts(t);
    result->setCmd(c);
    result->setParams(p);
    // The talk has a fixed text here and is not a parameter; a test that needs another one calls
    // setContext on the returned result before it opens the dialog.
    result->setContext("村口最近不太平。");
    result->setTitle(title);
    return result;
}

// Most of these tests feed answers straight into the dispatcher; only those that check what the
// dialog sends call connect() for a real socket to the test server. Role, guide and game manager
// are shared objects, so SetUp and TearDown bring them back to a known state around each test.
class qorNpcTaskDialogTest : public RoleTaskFixtureOver<widgettest::WidgetPictureFixture> {
  protected:
    void SetUp() override {
        RoleTaskFixtureOver::SetUp();
        qorGameMgr::sharedGameMgr()->reset();
        guidetest::loadFixtureTables();
        // Progress 5 and the flag set to 1 each keep guide 104 from starting when a dialog opens;
        // the guide 104 test sets both back to 0 for the case that should start it.
        role()->m_nMainTaskProgress = 5;
        role()->m_bFirstGuideDone = 1;
    }
    void TearDown() override {
        if (m_bConnected) {
            // The client closes its side before the server stops. Loading circles and notices
            // belong to the shared NotifyManager, so those left by an unanswered request would
            // otherwise stay for the next test.
            qorNetConnect::sharedNetConnect()->closeConnection();
            m_tServer.stop();
            NotifyManager::shareNotifyManager()->closeAllCircleLoading();
            NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        }
        // Dialogs still in the scene go before the base fixture takes down the role. Removing a
        // dialog also clears getIsShowing(), so the next test starts with none showing.
        scene()->removeAllChildren();
        qorGameMgr::sharedGameMgr()->reset();
        RoleTaskFixtureOver::TearDown();
    }
    // A failed ASSERT here returns from this helper only, and the calling test runs on. The flag
    // is set last, once the server has seen the client, and TearDown decides by it whether there
    // is a connection to close.
    void connect() {
        ASSERT_TRUE(m_tServer.start());
        qorSharedData::sharedData()->getReConnect()->setIsConnectAreadySuccess(false);
        qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3,
                                                           4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
        m_bConnected = true;
    }
    // Pushes out what the client has queued, then waits for a message of this main and sub type.
    // The result is empty if none arrives in waitMs, so checks that nothing was sent pass 100 or
    // 200 to keep the test short, while expected messages get the full 2000.
    std::optional<peer::GameTestMessage> sent(int main, int sub, int waitMs = 2000) {
        qorNetConnect::sharedNetConnect()->sendNetData();
        return m_tServer.waitForMessage(main, sub, waitMs);
    }
    // The dialog is filled before it enters the scene. It gets a plain pointer, and the result
    // stays owned by the calling test.
    qorNpcTaskDialog* openWith(const std::unique_ptr<OPERATION_TouchNpcResult>& result, int pictureId = 0) {
        qorNpcTaskDialog* dialog = qorNpcTaskDialog::create();
        dialog->initWithTouchNpcResult(pictureId, result.get());
        scene()->addChild(dialog);
        return dialog;
    }
    // A closed dialog has no parent. Reading that needs a live object, so the tests retain the
    // dialog before the step that closes it and release it after the last check.
    static bool inScene(qorNpcTaskDialog* dialog) { return dialog->getParent() != nullptr; }
    // Dispatches the message within the call, without the server, so the effects can be checked on
    // the next line and tests without connect() can use it too.
    static void deliver(AbstractData* message) {
        qorNetConnect::sharedNetConnect()->processProtocol(message);
    }
    // Gives the role a side task as if it had been accepted earlier. The tests use state 1 for a
    // task in progress and 3 for a finished one. A click on an entry whose parameter equals this
    // id then follows the held task's state instead of asking the server.
    Task* hold(int id, int state, const std::string& finishText) {
        records::TaskRecord record;
        record.id = id;
        record.style = 1;
        record.state = state;
        record.finishText = finishText;
        record.rewards = {records::rewardRecord(2, {i32(500)})};
        records::RecordStream in(record.rows());
        Task* t = Task::create();
        EXPECT_TRUE(t->load(in.get()));
        role()->TaskArr->addObject(t);
        return t;
    }

    peer::GameTestServer m_tServer;
    bool m_bConnected = false;
};

// Pieces between "%" signs alternate between talk and button, two to a page. "A%B%C" gives page A
// with button B, then page C, whose missing button is filled with the substitute text. The last
// page's talk ends in a line break, and an empty text still gives one complete page, so there is
// always a button to press.
TEST_F(qorNpcTaskDialogTest, CreatePageSplitsTalkIntoPagesAndMendsMissingButtons) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> pages;
    } cases[] = {
        {"", {{"数据错误补上\n", "数据错误补上：接受任务"}}},
        {"A%B%C", {{"A", "B"}, {"C\n", "数据错误补上：接受任务"}}},
        {"A%B", {{"A\n", "B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Array* pages = qorNpcTaskDialog::createPage(c.text, "");
        ASSERT_EQ(pages->count(), c.pages.size());
        for (size_t i = 0; i < c.pages.size(); ++i) {
            auto* page = static_cast<qorNpcTaskPage*>(pages->objectAtIndex(static_cast<unsigned>(i)));
            EXPECT_EQ(page->getStrDes()->getString(), c.pages[i].first);
            ASSERT_EQ(page->getStrItemArr()->count(), 1u);
            EXPECT_EQ(static_cast<engine::String*>(page->getStrItemArr()->objectAtIndex(0))->getString(),
                      c.pages[i].second);
            EXPECT_EQ(page->getFuncItemArr()->count(), 0u);
        }
    }
}

// The talk, its entries and the title are cut before layout, and a talk's
// pages are as many as a bounded talk holds: a hostile field builds about what
// an ordinary one does.
TEST_F(qorNpcTaskDialogTest, HostileTalkEntriesAndTitleAreCutBeforeLayout) {
    // An ordinary dialog is measured first, and the limits below apply to the difference from it.
    // The dialog's fixed parts, such as window and buttons, therefore cancel out.
    auto ordinary = touchResult(9, {u8"<cFF0000>问路</c>"}, {"NPC_TASK"}, {1});
    qorNpcTaskDialog* usualDialog = openWith(ordinary);
    const int usual = scenesupport::countNodes(usualDialog);
    const double usualArea = scenesupport::labelArea(usualDialog);
    usualDialog->removeFromParent();
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        // Each result carries the hostile text in one field only, so a failure names the field
        // that was not cut. The "talk" result starts out ordinary because touchResult takes no
        // talk text; setContext below puts the hostile one in. The array is const, but the results
        // its pointers lead to can still be changed.
        const struct {
            const char* field;
            std::unique_ptr<OPERATION_TouchNpcResult> result;
        } fields[] = {{"talk", touchResult(9, {u8"问路"}, {"NPC_TASK"}, {1})},
                      {"entry", touchResult(9, {hostile.text}, {"NPC_TASK"}, {1})},
                      {"title", touchResult(9, {u8"问路"}, {"NPC_TASK"}, {1}, hostile.text)}};
        fields[0].result->setContext(hostile.text);
        for (const auto& f : fields) {
            SCOPED_TRACE(f.field);
            qorNpcTaskDialog* dialog = openWith(f.result);
            EXPECT_LT(scenesupport::countNodes(dialog) - usual, 120);
            EXPECT_LT(scenesupport::labelArea(dialog) - usualArea, 300000);
            dialog->removeFromParent();
        }
    }
    // A text of separators only gives the most pages for its length. N bytes hold at most N signs,
    // which make N + 1 pieces; at two pieces a page that is at most N / 2 + 1 pages, for N = 10
    // six. The 40000 signs must therefore be cut before they are split.
    std::string breaks;
    for (int i = 0; i < 40000; ++i) breaks += '%';
    EXPECT_LE(qorNpcTaskDialog::createPage(breaks, "")->count(), qorServerText::kMaxLongBytes / 2 + 1);
}

// Main-task entries come first with their own index as tag; the click on the
// first sends that entry's parameter; a mark in mid-text only colours.
TEST_F(qorNpcTaskDialogTest, MainEntriesFirstAndTheirClickTouchesTheNpcWithTheirParameter) {
    connect();
    auto result = touchResult(77, {"闲聊", "送信【主】任务", "【主】寻找铁匠", "铁匠铺"},
                              {"NPC_TALK", "NPC_TASK", "NPC_TASK", "NPC_FUNC"}, {10, 11, 12, 13});
    qorNpcTaskDialog* dialog = openWith(result);
    EXPECT_TRUE(qorNpcTaskDialog::getIsShowing());
    EXPECT_EQ(dialog->getTitle(), "老村长");
    std::vector<int> tags;
    // getTaskItem returns null past the last row, which ends the loop. The tag is the entry's
    // index in the server's lists, not its row: entry 2 starts with the mark and moves to row 0,
    // entries 0 and 1 follow in their old order, and entry 3 goes to the function list.
    for (int row = 0; qorNpcTaskItem* item = dialog->getTaskItem(row); ++row) tags.push_back(item->getTag());
    EXPECT_EQ(tags, (std::vector<int>{2, 0, 1}));
    ASSERT_NE(dialog->getFuncItem(0), nullptr);
    EXPECT_EQ(dialog->getFuncItem(0)->getTag(), 3);
    EXPECT_EQ(dialog->getTaskItem(0)->getTextColor(), engine::Color3(2, 242, 2));
    EXPECT_EQ(dialog->getTaskItem(1)->getTextColor(), engine::Color3(204, 201, 119));
    EXPECT_EQ(dialog->getTaskItem(2)->getTextColor(), engine::Color3(2, 242, 2));  // mid-text mark, not moved
    EXPECT_EQ(dialog->getFuncItem(0)->getTextColor(), engine::Color3(255, 217, 64));

    // Row 0 carries tag 2, so the request must hold params[2], which is 12. Using the row as index
    // would send 10.
    dialog->onClickItem(dialog->getTaskItem(0));
    std::optional<peer::GameTestMessage> touch = sent(20, 65);
    ASSERT_TRUE(touch.has_value());
    auto* message = touch->as<OPERATION_TouchNpc>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getNpcId(), 77);
    EXPECT_EQ(message->getType(), 1);
    EXPECT_EQ(message->getTypeParam(), 12);
    EXPECT_FALSE(dialog->isTouchEnabled());  // until an answer
    EXPECT_TRUE(inScene(dialog));

    // The answer rebuilds the dialog and gives the touches back.
    auto next = touchResult(77, {"【主】寻找铁匠"}, {"NPC_TASK"}, {12}, "老村长");
    deliver(next.get());
    EXPECT_TRUE(dialog->isTouchEnabled());
    // The answer has one entry where there were three, so a second row would be left over from the
    // old list.
    EXPECT_EQ(dialog->getTaskItem(1), nullptr);

    // A function entry is sent with type 2 and closes the dialog.
    auto withFunc = touchResult(77, {"【主】寻找铁匠", "修理"}, {"NPC_TASK", "NPC_FUNC"}, {12, 40});
    deliver(withFunc.get());
    dialog->retain();
    // Row 0 of the function list is entry 1 of the answer, hence parameter 40. The dialog does not
    // wait for a reply here, unlike after a task entry.
    dialog->onClickItem(dialog->getFuncItem(0));
    touch = sent(20, 65);
    ASSERT_TRUE(touch.has_value());
    EXPECT_EQ(touch->as<OPERATION_TouchNpc>()->getType(), 2);
    EXPECT_EQ(touch->as<OPERATION_TouchNpc>()->getTypeParam(), 40);
    EXPECT_FALSE(inScene(dialog));
    EXPECT_FALSE(qorNpcTaskDialog::getIsShowing());
    dialog->release();
}

// Texts, commands and parameters of different lengths: only the entries all
// three hold are built, and a tag beyond them sends nothing.
TEST_F(qorNpcTaskDialogTest, ListsOfDifferentLengthsUseOnlyTheCommonEntries) {
    connect();
    // Three texts, two commands and four parameters have two entries in common, so rows 0 and 1
    // exist and row 2 does not.
    auto result = touchResult(77, {"甲", "乙", "丙"}, {"NPC_TASK", "NPC_TASK"}, {1, 2, 3, 4});
    qorNpcTaskDialog* dialog = openWith(result);
    EXPECT_NE(dialog->getTaskItem(1), nullptr);
    EXPECT_EQ(dialog->getTaskItem(2), nullptr);
    // Index 2 is valid for the texts and the parameters but not for the commands. The click is
    // refused only if the tag is checked against the shortest list. No request goes out, so the
    // touches must stay on.
    dialog->getTaskItem(1)->setTag(2);
    dialog->onClickItem(dialog->getTaskItem(1));
    EXPECT_TRUE(dialog->isTouchEnabled());
    EXPECT_FALSE(sent(20, 65, 200).has_value());
}

TEST_F(qorNpcTaskDialogTest, OnlyFunctionEntriesMoveTheFunctionListAndCloseAnOpenDialog) {
    // Beside a task list the function list stands 16 + 225 = 241 to its left. Without task entries
    // the task list is hidden and the function list moves to 323 - 225 = 98 right of the task
    // list's x, at the same height.
    auto task = touchResult(77, {"任务", "修理"}, {"NPC_TASK", "NPC_FUNC"}, {1, 2});
    qorNpcTaskDialog* dialog = openWith(task);
    const engine::Point taskList = dialog->getTaskList()->getPosition();
    const engine::Point ownPlace = dialog->getFuncList()->getPosition();
    EXPECT_EQ(ownPlace, engine::Point(taskList.x - 16 - 225, taskList.y));

    auto functions = touchResult(77, {"修理", "出售"}, {"NPC_FUNC", "NPC_FUNC"}, {2, 3});
    // The dialog is filled directly and redrawn with reflash() because the same answer, delivered
    // as a message to an open dialog, closes it, as the end of this test checks.
    dialog->initWithTouchNpcResult(0, functions.get());
    dialog->reflash();
    EXPECT_FALSE(dialog->getTaskList()->isVisible());
    EXPECT_EQ(dialog->getFuncList()->getPosition(), engine::Point(taskList.x + 323 - 225, taskList.y));
    EXPECT_NE(dialog->getFuncItem(1), nullptr);

    dialog->retain();
    deliver(functions.get());  // to an open dialog: it closes
    EXPECT_FALSE(inScene(dialog));
    dialog->release();
}

// Accepting: the pages, the reward line on the last one, 19/1 and the new
// task that closes the dialog and asks the guide with the task id.
TEST_F(qorNpcTaskDialogTest, AcceptTalkRequestsTheTaskAndTheSentTaskClosesTheDialog) {
    connect();
    records::TaskRecord record;
    record.id = 1;
    record.state = 0;
    // Four pieces make two pages: the first click only turns the page, the second one, on the last
    // page, sends the request. The reward line follows the same rule and shows on the last page
    // only.
    record.acceptText = "第一页%继续%第二页%接受";
    record.rewards = {records::rewardRecord(2, {i32(500)})};
    records::RecordStream in(record.rows());
    Task* offered = Task::create();
    ASSERT_TRUE(offered->load(in.get()));

    qorNpcTaskDialog* dialog = qorNpcTaskDialog::create();
    dialog->initWithTaskAccept(offered);
    scene()->addChild(dialog);
    EXPECT_EQ(dialog->getDlgState(), 1);
    EXPECT_EQ(dialog->getAcceptTaskID(), 1);
    EXPECT_EQ(dialog->getPictureId(), record.acceptNpcPicId);
    EXPECT_FALSE(dialog->getRewardTitle()->isVisible());
    dialog->onClickItem(dialog->getTaskItem(0));
    EXPECT_EQ(dialog->getPageIndex(), 1);
    EXPECT_TRUE(dialog->getRewardTitle()->isVisible());
    EXPECT_FALSE(sent(19, 1, 100).has_value());
    dialog->onClickItem(dialog->getTaskItem(0));
    std::optional<peer::GameTestMessage> request = sent(19, 1);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->as<TASK_RequestTask>()->getTaskId(), 1);
    EXPECT_FALSE(dialog->isTouchEnabled());

    dialog->retain();
    TASK_SendTask added;
    added.setTaskId(1);
    // The same record goes back as the server's task, now in state 1; it was offered in state 0.
    // The role must hold it afterwards, loaded from these bytes.
    record.state = 1;
    added.setData(records::write(record.rows()));
    deliver(&added);
    EXPECT_FALSE(inScene(dialog));
    EXPECT_FALSE(qorNpcTaskDialog::getIsShowing());
    ASSERT_EQ(role()->getTaskArr()->count(), 1u);
    EXPECT_EQ(static_cast<Task*>(role()->getTaskArr()->objectAtIndex(0))->getTaskId(), 1);
    EXPECT_EQ(xpGuideManagement::sharedXpGuideManagement()->getCopyChapterGuideState(), 1);
    dialog->release();
}

// A task description from the server turns any dialog into the accept talk
// of that task, its rewards on the last page; a reward that does not read is left out.
TEST_F(qorNpcTaskDialogTest, TaskDescriptionBecomesTheAcceptTalk) {
    // No connection is needed, since the description is delivered directly and nothing sent is
    // checked. The dialog was opened by a touch answer and has to change over to state 1 with the
    // task id from the message.
    auto result = touchResult(77, {"新任务"}, {"NPC_TASK"}, {32});
    qorNpcTaskDialog* dialog = openWith(result);
    TASK_SendTaskDesc desc;
    desc.setTaskId(32);
    desc.setTaskDesc("听说了吗%什么%山里有狼%我去");
    DynArray<DynArray<signed char>> prizes(2);
    prizes[0] = records::write(records::rewardRecord(2, {i32(500)}));
    // This prize ends after its first number, so it cannot be read; the other prize must still
    // appear.
    prizes[1] = records::write({i32(5)});  // cut short
    desc.setPrizes(prizes);
    deliver(&desc);
    EXPECT_EQ(dialog->getDlgState(), 1);
    EXPECT_EQ(dialog->getAcceptTaskID(), 32);
    EXPECT_EQ(dialog->getPageArr()->count(), 2u);
    EXPECT_FALSE(dialog->getRewardTitle()->isVisible());
    // The reward text is ready as soon as the talk is built, while its title stays hidden until
    // the last page.
    EXPECT_NE(dialog->getRewardText().find("500"), std::string::npos);
    dialog->onClickItem(dialog->getTaskItem(0));
    EXPECT_TRUE(dialog->getRewardTitle()->isVisible());
}

// Handing in a held finished task: the pages are built here, 19/5 goes out,
// the completion touches the NPC again, and an answer without tasks closes.
TEST_F(qorNpcTaskDialogTest, HandInOfAFinishedTaskCommitsAndRetouchesTheNpc) {
    connect();
    // The entries' parameters are task ids, and the click looks them up among the role's tasks: 31
    // is in progress, 30 is finished, and 32 is not held.
    hold(30, 3, "干得好%交付");
    hold(31, 1, "未完");
    auto result =
        touchResult(88, {"进行中", "已完成", "新任务"}, {"NPC_TASK", "NPC_TASK", "NPC_TASK"}, {31, 30, 32});
    qorNpcTaskDialog* dialog = openWith(result);

    dialog->onClickItem(dialog->getTaskItem(0));  // in progress: nothing
    EXPECT_EQ(dialog->getDlgState(), 0);
    EXPECT_TRUE(dialog->isTouchEnabled());
    dialog->onClickItem(dialog->getTaskItem(1));  // finished: the hand-in talk, nothing sent
    EXPECT_EQ(dialog->getDlgState(), 2);
    EXPECT_EQ(dialog->getFinishTaskID(), 30);
    // The finish text "干得好%交付" is one page and so also the last one, which is why its talk ends in
    // a line break and the reward line shows at once.
    EXPECT_EQ(dialog->getTalkText()->getText(), std::string("干得好\n"));
    EXPECT_TRUE(dialog->getRewardTitle()->isVisible());  // a single page
    EXPECT_FALSE(sent(20, 65, 100).has_value());

    // Row 0 is now the talk's button, since the entry rows were replaced when the hand-in talk
    // opened.
    dialog->onClickItem(dialog->getTaskItem(0));
    std::optional<peer::GameTestMessage> commit = sent(19, 5);
    ASSERT_TRUE(commit.has_value());
    EXPECT_EQ(commit->as<TASK_CommitTask>()->getTask(), 30);
    EXPECT_EQ(commit->as<TASK_CommitTask>()->getItemId(), 0);

    TASK_TaskCompleted done;
    done.setTaskId(30);
    done.setFinished(true);
    deliver(&done);
    // Completion takes task 30 from the role and leaves 31. The dialog then touches NPC 88 with
    // type 0, which names no entry, and stays open for the new list.
    EXPECT_EQ(role()->getTaskArr()->count(), 1u);
    std::optional<peer::GameTestMessage> retouch = sent(20, 65);
    ASSERT_TRUE(retouch.has_value());
    EXPECT_EQ(retouch->as<OPERATION_TouchNpc>()->getNpcId(), 88);
    EXPECT_EQ(retouch->as<OPERATION_TouchNpc>()->getType(), 0);
    EXPECT_FALSE(dialog->getRewardTitle()->isVisible());
    EXPECT_TRUE(inScene(dialog));

    dialog->retain();
    auto talkOnly = touchResult(88, {"再见"}, {"NPC_TALK"}, {0});
    deliver(talkOnly.get());
    EXPECT_FALSE(inScene(dialog));
    dialog->release();
}

// Being alive is not enough to react: the dialog is still retained after its removal, with a 19/5
// unanswered. In the hand-in test the same completion makes a shown dialog send 20/65; here it
// must send nothing.
TEST_F(qorNpcTaskDialogTest, ADialogItsOwnerRemovedAnswersNothing) {
    connect();
    hold(30, 3, "干得好%交付");
    auto result = touchResult(88, {"已完成"}, {"NPC_TASK"}, {30});
    qorNpcTaskDialog* dialog = openWith(result, 7);  // its portrait on its way
    // The first click opens the hand-in talk of the held task, the second sends the commit.
    dialog->onClickItem(dialog->getTaskItem(0));
    dialog->onClickItem(dialog->getTaskItem(0));
    ASSERT_TRUE(sent(19, 5).has_value());
    dialog->retain();  // kept alive as the download kept it
    dialog->removeFromParent();  // the map was replaced
    EXPECT_FALSE(qorNpcTaskDialog::getIsShowing());
    TASK_TaskCompleted done;
    done.setTaskId(30);
    done.setFinished(true);
    deliver(&done);
    EXPECT_FALSE(sent(20, 65, 200).has_value());  // no touch for an NPC no longer on screen
    dialog->release();
}

// Lost answers: 20/65 and 19/5 give the touches back after the wait and the
// close button works; a lost 19/1 closes and the error goes on to others.
TEST_F(qorNpcTaskDialogTest, LostAnswersReturnTouchesAndALostAcceptCloses) {
    connect();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    auto result = touchResult(77, {"新任务"}, {"NPC_TASK"}, {32});
    qorNpcTaskDialog* dialog = openWith(result);
    ErrorWitness witness;
    nettest::HandlersOf registered(&witness);
    // The witness joins once the dialog is open, so its count shows that the dialog passes the
    // error on instead of keeping it.
    net->registerHandleSegment(handlesegment_selector(&ErrorWitness::handle), &witness,
                               qorErrProtocol::kMainType, 0);
    frames(1);

    dialog->onClickItem(dialog->getTaskItem(0));
    ASSERT_TRUE(sent(20, 65).has_value());
    EXPECT_FALSE(dialog->isTouchEnabled());
    // The test clock is moved on instead of waiting; the next handleSegment() finds the request
    // overdue and raises the error message.
    engine::Clock::getInstance().advance(15 * 1000000LL);
    net->handleSegment();
    EXPECT_TRUE(dialog->isTouchEnabled());
    EXPECT_EQ(witness.seen, 1);

    // The hand-in of a held finished task, its answer lost.
    hold(32, 3, "交付");
    // The entry still has parameter 32. The first time the role did not hold that task and the
    // click sent 20/65; now it is held and finished, so the same click opens the hand-in talk. Its
    // text has one piece and thus one page, and the second click already commits.
    dialog->onClickItem(dialog->getTaskItem(0));
    dialog->onClickItem(dialog->getTaskItem(0));
    ASSERT_TRUE(sent(19, 5).has_value());
    EXPECT_FALSE(dialog->isTouchEnabled());
    engine::Clock::getInstance().advance(15 * 1000000LL);
    net->handleSegment();
    EXPECT_TRUE(dialog->isTouchEnabled());
    EXPECT_TRUE(qorNpcTaskDialog::getIsShowing());

    // The close button takes a tap again.
    dialog->retain();
    // A real tap is used rather than a direct call to the handler, because the point is that the
    // dialog takes touches again after the lost answer.
    engine::MenuItem* close = dialog->getButtons()->getMenuItemByTag(qorNpcTaskDialog::kTagClose);
    ASSERT_NE(close, nullptr);
    engine::Point centre = close->convertToWorldSpace(
        engine::Point(close->getContentSize().width / 2, close->getContentSize().height / 2));
    tap(centre.x, centre.y);
    EXPECT_FALSE(inScene(dialog));
    EXPECT_FALSE(qorNpcTaskDialog::getIsShowing());
    dialog->release();

    // Accepting with the answer lost closes the dialog.
    records::TaskRecord record;
    record.id = 40;
    record.acceptText = "来吧%接受";
    records::RecordStream in(record.rows());
    Task* offered = Task::create();
    ASSERT_TRUE(offered->load(in.get()));
    qorNpcTaskDialog* accept = qorNpcTaskDialog::create();
    accept->initWithTaskAccept(offered);
    scene()->addChild(accept);
    accept->retain();
    // The accept text has a single page, so one click sends the request.
    accept->onClickItem(accept->getTaskItem(0));
    ASSERT_TRUE(sent(19, 1).has_value());
    engine::Clock::getInstance().advance(15 * 1000000LL);
    net->handleSegment();
    EXPECT_FALSE(inScene(accept));
    // One error for each lost answer, 20/65, 19/5 and 19/1, all counted by the same witness.
    EXPECT_EQ(witness.seen, 3);
    accept->release();
    net->unRegisterHandleSegment(&witness);
}

// The first NPC of a new role ends the running guide and starts guide 104,
// once: not at another NPC, after main-task progress, or with the flag set.
TEST_F(qorNpcTaskDialogTest, TheFirstTutorialNpcStartsGuide104ForANewRoleOnly) {
    // The first case meets all the conditions; each of the others changes exactly one of them, so
    // each condition is shown to be needed on its own.
    struct Case {
        const char* name;
        int npc, progress, flag;
        bool starts;
    } cases[] = {
        {"new role at the first NPC", 0xD2000C, 0, 0, true},
        {"another NPC", 0xD2000D, 0, 0, false},
        {"main-task progress made", 0xD2000C, 1, 0, false},
        {"flag already set", 0xD2000C, 0, 1, false},
    };
    // Tables of two one-step guides: 55, which runs before, and 104.
    enginetest::TempFolder tables;
    tables.write(
        "ui/guide/guide.json",
        R"({"guidecondition": [], "guidedesc": [)"
        R"({"guideid": 55, "guidestep": [{"x": 0, "y": 0, "w": 40, "h": 40, "arrow": 2, "tips_str": ""}]},)"
        R"({"guideid": 104, "guidestep": [{"x": 0, "y": 0, "w": 40, "h": 40, "arrow": 2, "tips_str": ""}]}]})");
    engine::Files& files = engine::Files::getInstance();
    const std::vector<std::string> searchPaths = files.getSearchPaths();
    // The temporary folder has to come first in the search order so that its guide.json is found
    // before the usual one. The old paths follow it, so other files can still be found.
    files.removeAllSearchPaths();
    files.addSearchPath(tables.path() + "/");
    for (const std::string& path : searchPaths) files.addSearchPath(path);
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    guide->reset();
    // The paths go back right after reset() has read the tables; the guide manager keeps the two
    // small guides for the cases below.
    files.removeAllSearchPaths();
    for (const std::string& path : searchPaths) files.addSearchPath(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guidetest::idle();
        guide->guideBegin(55);
        ASSERT_EQ(guide->getCurGuideId(), 55);
        role()->m_nMainTaskProgress = c.progress;
        role()->m_bFirstGuideDone = static_cast<signed char>(c.flag);
        auto result = touchResult(c.npc, {"任务"}, {"NPC_TASK"}, {1});
        // The dialog is not added to the scene: filling it with the answer is enough to decide
        // about the guide.
        qorNpcTaskDialog* dialog = qorNpcTaskDialog::create();
        dialog->initWithTouchNpcResult(0, result.get());
        // Only the starting case changes the flag, from 0 to 1. As the last case shows, a set flag
        // stops the guide, so it starts just once for a role.
        EXPECT_EQ(role()->m_bFirstGuideDone, c.starts ? 1 : c.flag);
        EXPECT_EQ(guide->getCurGuideId(), c.starts ? 104 : 55);
    }
    guidetest::idle();
    // The guide manager is shared, so the two-guide tables are replaced by the fixture's before
    // the test ends.
    guidetest::loadFixtureTables();
}

// Accepting the task of guide 55 touches the NPC of its first unmet goal at
// once, watched for its answer; the same task with its goal met or naming no
// NPC, or another task, sends nothing.
TEST_F(qorNpcTaskDialogTest, AcceptingGuide55sTaskTouchesTheNpcOfItsUnmetGoal) {
    connect();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    ErrorWitness witness;
    nettest::HandlersOf registered(&witness);
    net->registerHandleSegment(handlesegment_selector(&ErrorWitness::handle), &witness,
                               qorErrProtocol::kMainType, 0);
    struct Case {
        // The first case is the only one that touches; the others change the goal's state, its NPC
        // or the task id, one at a time. A goal in state 3 is met, and -1 stands for no NPC.
        const char* name;
        int id, goalState, npc;
        bool touches;
    } cases[] = {
        {"guide 55's task, goal unmet", 55, 0, 9001, true},
        {"guide 55's task, goal met", 55, 3, 9001, false},
        {"guide 55's task, its goal naming no NPC", 55, 0, -1, false},
        {"another task, goal unmet", 56, 0, 9001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guidetest::idle();
        // Each delivered task is added to the role, so the previous case's task is removed first
        // and cannot answer for this one.
        role()->TaskArr->removeAllObjects();
        records::TaskRecord record;
        record.id = c.id;
        record.style = 1;
        record.acceptText = "来吧%接受";
        // The third value is the NPC that the touch has to name, here 9001 or -1.
        record.requirements = {records::requirementRecord(
            1, 4, c.goalState, {text("拜访"), text("铁匠"), i32(c.npc), text("村东"), i32(-1)})};
        records::RecordStream in(record.rows());
        Task* offered = Task::create();
        ASSERT_TRUE(offered->load(in.get()));
        qorNpcTaskDialog* dialog = qorNpcTaskDialog::create();
        dialog->initWithTaskAccept(offered);
        scene()->addChild(dialog);
        dialog->retain();
        TASK_SendTask added;
        added.setTaskId(c.id);
        added.setData(records::write(record.rows()));
        deliver(&added);
        // The dialog closes in all four cases; they differ only in the touch that follows.
        EXPECT_FALSE(inScene(dialog));
        dialog->release();
        std::optional<peer::GameTestMessage> touch = sent(20, 65, c.touches ? 2000 : 200);
        ASSERT_EQ(touch.has_value(), c.touches);
        if (!c.touches) continue;
        EXPECT_EQ(touch->as<OPERATION_TouchNpc>()->getNpcId(), 9001);
        EXPECT_EQ(touch->as<OPERATION_TouchNpc>()->getType(), 0);
        EXPECT_EQ(touch->as<OPERATION_TouchNpc>()->getTypeParam(), 0);
        // Compared with a saved count, because only the touch's own error matters here. It must
        // come even though the dialog that sent the request has closed.
        const int seen = witness.seen;
        engine::Clock::getInstance().advance(15 * 1000000LL);
        net->handleSegment();
        EXPECT_EQ(witness.seen, seen + 1);
    }
    net->unRegisterHandleSegment(&witness);
    guidetest::idle();
}

// The entries page, then the hand-in page of the main entry with its reward line.
TEST_F(qorNpcTaskDialogTest, PictureOfTwoEntriesAndTheRewardLine) {
    // Task 12 belongs to the second entry, but that entry starts with the main mark and is drawn
    // in row 0. The click on row 0 below therefore opens the hand-in talk of this finished task.
    hold(12, 3, "铁匠就在村东头，你做得很好。%交付任务");
    auto result = touchResult(77, {"送信", "【主】寻找铁匠"}, {"NPC_TASK", "NPC_TASK"}, {11, 12}, "老村长");
    qorNpcTaskDialog* dialog = openWith(result);
    ASSERT_NE(dialog->getTaskItem(1), nullptr);
    snapshot("npc_task_dialog_entries");
    // The entry's face is drawn in its own colours over the window's black.
    engine::Point entry = dialog->getTaskItem(0)->convertToWorldSpace(engine::Point(8, 25));
    // Window black adds up to about 0 over the three channels, so a sum above 60 shows that the
    // entry's face was drawn, without tying the test to one exact colour.
    engine::Color4 face = pixel(static_cast<int>(entry.x), static_cast<int>(entry.y));
    EXPECT_GT(face.r + face.g + face.b, 60);

    dialog->onClickItem(dialog->getTaskItem(0));
    ASSERT_EQ(dialog->getDlgState(), 2);
    EXPECT_TRUE(dialog->getRewardTitle()->isVisible());
    snapshot("npc_task_dialog_reward");
}

}  // namespace
}  // namespace recordtest
