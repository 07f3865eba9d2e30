// The task list: entries and their buttons, the two tabs and the texts built
// a few per frame, the buttons' actions, the task messages that move entries
// between the tabs, the touches, and a picture of the held tab.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "TASK.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Surface.h"
#include "gameunit/RoleTaskFixture.h"
#include "gameunit/qorAutoTransData.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/shell/ShellFixture.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorUiListBox.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/task/qorAppTaskItem.h"
#include "ui/task/qorAppTaskLayer.h"
#include "ui/task/qorAppTaskTag.h"

namespace recordtest {
namespace {

using records::i16;
using records::i32;
using records::Rows;
using records::text;
using TOVRA::Task;

struct Goal {
    std::string text;
    bool met;
};

// A task record with level goals (met ones in state 3, the others out of reach) and a money reward.
records::TaskRecord taskRecord(int id, int style, const std::vector<Goal>& goals,
                               const std::string& name = "") {
    records::TaskRecord record;
    record.id = id;
    record.style = style;
    record.state = 1;
    record.startNpcMapId = -1;
    record.endNpcMapId = -1;
    record.name = name.empty() ? "任务" + std::to_string(id) : name;
    int requirementId = 1;
    for (const Goal& goal : goals) {
        record.requirements.push_back(records::requirementRecord(requirementId++, 9, goal.met ? 3 : 0,
                                                                 {i32(goal.met ? 1 : 99), text(goal.text)}));
    }
    record.rewards = {records::rewardRecord(2, {i32(500)})};
    return record;
}

Task* load(const records::TaskRecord& record) {
    records::RecordStream in(record.rows());
    Task* task = Task::create();
    EXPECT_TRUE(task->load(in.get()));
    return task;
}

// Counts the task messages that the screen passes on, and applies the
// progress as the game model's handler does.
class PassedOn : public engine::Object {
  public:
    bool handle(AbstractData* message) {
        if (message->getSubType() == 12) {
            ++progress;
            Task::handleCommonProtocol(message);
        }
        if (message->getSubType() == 9) ++stateChanged;
        return true;
    }
    int progress = 0;
    int stateChanged = 0;
};

std::vector<int> entryIds(qorUiListBox* list) {
    std::vector<int> ids;
    for (engine::Node* child : list->getChildren()) {
        if (auto* item = dynamic_cast<qorAppTaskItem*>(child)) ids.push_back(item->getTask()->getTaskId());
    }
    return ids;
}

int builtCount(qorUiListBox* list) {
    int built = 0;
    for (engine::Node* child : list->getChildren()) {
        if (auto* item = dynamic_cast<qorAppTaskItem*>(child)) built += item->isTextBuilt() ? 1 : 0;
    }
    return built;
}

std::vector<engine::TtfLabel*> labelsOf(qorAppTaskItem* item) {
    std::vector<engine::TtfLabel*> labels;
    if (item->getTextNode() == nullptr) return labels;
    for (engine::Node* child : item->getTextNode()->getChildren()) {
        if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) labels.push_back(label);
    }
    return labels;
}

class qorAppTaskLayerTest : public RoleTaskFixtureOver<shelltest::ShellFixture> {
  protected:
    void SetUp() override {
        RoleTaskFixtureOver::SetUp();
        director()->setRenderingEnabled(false);  // drawn only for the picture
        manager()->unRegisterLayerCeateFunc("qorAppTaskLayer");
        manager()->registerLayerCreateFunc("qorAppTaskLayer", &qorCreateLayer<qorAppTaskLayer>);
        ASSERT_TRUE(m_tServer.start());
        qorSharedData::sharedData()->getReConnect()->setIsConnectAreadySuccess(false);
        qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3,
                                                           4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    }
    void TearDown() override {
        qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(&m_tPassedOn);
        qorNetConnect::sharedNetConnect()->closeConnection();
        m_tServer.stop();
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        RoleTaskFixtureOver::TearDown();
    }
    qorAppTaskLayer* openList() { return dynamic_cast<qorAppTaskLayer*>(open("qorAppTaskLayer")); }
    bool isOpen() const { return manager()->getLayer("qorAppTaskLayer") != nullptr; }
    std::optional<peer::GameTestMessage> sent(int main, int sub, int waitMs = 2000) {
        qorNetConnect::sharedNetConnect()->sendNetData();
        return m_tServer.waitForMessage(main, sub, waitMs);
    }
    static void deliver(AbstractData* message) {
        qorNetConnect::sharedNetConnect()->processProtocol(message);
    }
    Task* hold(const records::TaskRecord& record) {
        Task* task = load(record);
        if (record.style == 5) {
            role()->setRandomTask(task);
        } else {
            role()->TaskArr->addObject(task);
        }
        return task;
    }
    static void sendAcceptable(const Rows& body) {
        TASK_SendCanAcceptTaskList list;
        list.setToBytes(records::write(body));
        deliver(&list);
    }
    static void sendRemoved(int id) {
        TASK_SendTask removed;
        removed.setTaskId(id);
        removed.setRemove(1);
        deliver(&removed);
    }
    // The button's centre in scene points.
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    static void press(const engine::Point& at, float dragY = 0) {
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(1, at.x, 640 - at.y);
        if (dragY != 0) surface->handleTouchesMove(1, at.x, 640 - at.y - dragY);
        surface->handleTouchesEnd(1, at.x, 640 - at.y - dragY);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60)); }
    void snapshot(const std::string& name) {
        director()->setRenderingEnabled(true);
        engine::Renderer::instance().installIntoDirector();
        frames(1);
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
    }

    peer::GameTestServer m_tServer;
    PassedOn m_tPassedOn;
};

// Heights count goal states; held side and daily tasks get both buttons with
// travel lowest, main and acceptable tasks travel only; tags carry the id
// sign-extended, and an id beyond 24 bits gets no buttons.
TEST_F(qorAppTaskLayerTest, EntrySizesButtonsAndTheirTags) {
    struct Case {
        int id, style, goals;
        bool accepted;
        float height;
        std::vector<int> buttonYs;
    } cases[] = {
        {7, 0, 0, true, 168, {84}},   {-5, 1, 2, true, 211, {62, 149}}, {8, 5, 10, true, 387, {120, 265}},
        {9, 2, 2, false, 211, {105}}, {0x800000, 1, 2, true, 211, {}},
    };
    qorUiVirtualMenu* buttons = qorUiVirtualMenu::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<Goal> goals(static_cast<size_t>(c.goals), Goal{"升到99级", false});
        const int kind = c.accepted ? 0 : 1;
        qorAppTaskItem* item = qorAppTaskItem::create(
            engine::ObjectCallback(), buttons, load(taskRecord(c.id, c.style, goals)), c.accepted, kind);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getContentSize(), engine::Size(833, c.height));
        ASSERT_EQ(item->getButtonCount(), static_cast<int>(c.buttonYs.size()));
        for (int index = 0; index < item->getButtonCount(); ++index) {
            engine::MenuItemSprite* button = item->getButton(index);
            EXPECT_EQ(button->getPosition(), engine::Point(727, static_cast<float>(c.buttonYs[index])));
            const qorAppTaskTag tag(button->getTag());
            EXPECT_EQ(tag.getTaskId(), c.id);
            EXPECT_EQ(tag.getKind(), kind);
            EXPECT_EQ(tag.getField(), index);
        }
        EXPECT_FALSE(item->isTextBuilt());
    }
    EXPECT_EQ(buttons->getItemArray()->count(), 6u);
}

// The held tab lists the role's tasks, then its daily task; texts are built
// three a frame, of the shown list only.
TEST_F(qorAppTaskLayerTest, OpensOnTheHeldTabAndBuildsThreeTextsAFrameOfTheShownList) {
    for (int id = 1; id <= 4; ++id) hold(taskRecord(id, 1, {{"升到99级", false}}));
    hold(taskRecord(9, 5, {{"升到99级", false}}));
    qorAppTaskLayer* screen = openList();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(sent(19, 16).has_value());
    EXPECT_EQ(entryIds(screen->getHeldList()), (std::vector<int>{1, 2, 3, 4, 9}));
    EXPECT_EQ(screen->getHeldList()->getParent(), screen->getPanel());
    EXPECT_EQ(screen->getAcceptableList()->getParent(), nullptr);
    EXPECT_EQ(screen->getTabControl()->getSelectedItem()->getTag(), 0);
    EXPECT_EQ(screen->getListRect(), engine::Rect(16, 16, screen->getPanel()->getContentSize().width - 36,
                                                  screen->getPanel()->getContentSize().height - 32));

    frames(1);
    EXPECT_EQ(builtCount(screen->getHeldList()), 3);
    sendAcceptable(Rows{i16(2)} + taskRecord(20, 1, {}).rows() + taskRecord(21, 2, {}).rows());
    frames(1);
    EXPECT_EQ(builtCount(screen->getHeldList()), 5);
    EXPECT_EQ(builtCount(screen->getAcceptableList()), 0);  // not shown

    screen->getTabControl()->setSelected(1);
    EXPECT_EQ(screen->getHeldList()->getParent(), nullptr);
    EXPECT_EQ(screen->getAcceptableList()->getParent(), screen->getPanel());
    frames(1);
    EXPECT_EQ(builtCount(screen->getAcceptableList()), 2);
}

// Met and unmet goals in their fonts, the daily task's goals after its name,
// a long title cut to its first line, long goals wrapped, the rewards below.
TEST_F(qorAppTaskLayerTest, TextShowsGoalsInTheirFontsAndCutsOrWrapsLongLines) {
    const std::string longText(60, 'W');
    qorUiVirtualMenu* buttons = qorUiVirtualMenu::create();
    qorAppTaskItem* side = qorAppTaskItem::create(
        engine::ObjectCallback(), buttons,
        load(taskRecord(3, 1, {{"见到村长", true}, {longText, false}}, longText)), true, 0);
    side->loadText();
    ASSERT_TRUE(side->isTextBuilt());
    std::vector<engine::TtfLabel*> labels = labelsOf(side);
    const engine::Color3 met = qorFontPool::sharedFontPool()->getFontSetting("任务", "3").getFontColor();
    const engine::Color3 unmet = qorFontPool::sharedFontPool()->getFontSetting("任务", "4").getFontColor();
    ASSERT_NE(met, unmet);
    // Title (first line only), goal caption, met goal, the unmet goal in two or more lines, reward caption.
    ASSERT_GE(labels.size(), 6u);
    EXPECT_LT(std::string(labels[0]->getString()).size(), (Task::create()->taskStyleStr() + longText).size());
    EXPECT_EQ(std::string(labels[2]->getString()), "见到村长");
    EXPECT_EQ(labels[2]->getColor(), met);
    std::string wrapped;
    for (size_t i = 3; i + 1 < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->getColor(), unmet);
        EXPECT_LT(qorUtil::calcStringSize(labels[i]->getString(), qorUtil::getFontNameChinese(), 18).width,
                  645);
        wrapped += labels[i]->getString();
    }
    EXPECT_EQ(wrapped, longText);
    EXPECT_GT(labels.size() - 4, 1u);
    bool rewards = false;
    for (engine::Node* child : side->getTextNode()->getChildren())
        rewards |= dynamic_cast<KChatJsonNode*>(child) != nullptr;
    EXPECT_TRUE(rewards);

    qorAppTaskItem* daily = qorAppTaskItem::create(
        engine::ObjectCallback(), buttons, load(taskRecord(9, 5, {{"击败山贼", false}}, "每日")), true, 0);
    daily->loadText();
    labels = labelsOf(daily);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(std::string(labels[2]->getString()), "每日击败山贼");

    // Built again, the text replaces the old one.
    engine::Node* first = daily->getTextNode();
    daily->setTextStale();
    daily->loadText();
    EXPECT_NE(daily->getTextNode(), first);
    EXPECT_EQ(daily->getChildrenCount(), side->getChildrenCount());
}

// A task's name and goals are the server's: each is cut before its entry lays
// it out, and an entry shows no more goals than the bound's lines, so a hostile
// task builds about what an ordinary one does.
TEST_F(qorAppTaskLayerTest, HostileTaskTextsAreCutBeforeLayout) {
    qorUiVirtualMenu* buttons = qorUiVirtualMenu::create();
    auto build = [&](const records::TaskRecord& record, int& nodes, double& area) {
        qorAppTaskItem* entry = qorAppTaskItem::create(engine::ObjectCallback(), buttons, load(record), true, 0);
        entry->loadText();
        nodes = scenesupport::countNodes(entry);
        area = scenesupport::labelArea(entry);
    };
    int usual = 0;
    double usualArea = 0;
    build(taskRecord(3, 1, {{"见到村长", true}, {"升到10级", false}}, "寻人"), usual, usualArea);
    std::vector<Goal> many(120, Goal{"升到10级", false});
    std::vector<std::pair<const char*, records::TaskRecord>> tasks = {{"120 goals", taskRecord(3, 1, many)}};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        tasks.push_back({hostile.name, taskRecord(3, 1, {{"见到村长", true}}, hostile.text)});
        tasks.push_back({hostile.name, taskRecord(3, 1, {{hostile.text, false}}, "寻人")});
    }
    for (const auto& task : tasks) {
        SCOPED_TRACE(task.first);
        int nodes = 0;
        double area = 0;
        build(task.second, nodes, area);
        EXPECT_LT(nodes - usual, 60);
        EXPECT_LT(area - usualArea, 300000);
    }
}

// Abandoning asks the server; its removal moves a side task to the
// acceptable tab (not the daily task), and the server's acceptance moves it back.
TEST_F(qorAppTaskLayerTest, AbandonAndTheServersAnswersMoveEntriesBetweenTheTabs) {
    hold(taskRecord(30, 0, {}));
    hold(taskRecord(31, 1, {{"升到99级", false}}));
    hold(taskRecord(35, 5, {}));
    qorAppTaskLayer* screen = openList();
    ASSERT_NE(screen, nullptr);
    qorAppTaskItem* side = qorAppTaskLayer::findItem(screen->getHeldList(), 31);
    ASSERT_NE(side, nullptr);
    screen->onClickDownMyTaskButton(side->getButton(1));
    std::optional<peer::GameTestMessage> abandon = sent(19, 7);
    ASSERT_TRUE(abandon.has_value());
    EXPECT_EQ(abandon->as<TASK_AbandonTask>()->getTaskId(), 31);
    EXPECT_TRUE(isOpen());

    sendRemoved(31);
    EXPECT_EQ(entryIds(screen->getHeldList()), (std::vector<int>{30, 35}));
    EXPECT_EQ(entryIds(screen->getAcceptableList()), (std::vector<int>{31}));
    qorAppTaskItem* offered = qorAppTaskLayer::findItem(screen->getAcceptableList(), 31);
    EXPECT_EQ(offered->getTask()->m_uAccepted, 0);
    EXPECT_EQ(offered->getButtonCount(), 1);
    EXPECT_EQ(screen->getButtons()->getItemArray()->count(), 1u + 1u + 2u + 1u);  // close, 30, 35, 31

    sendRemoved(35);  // the daily task does not become acceptable
    EXPECT_EQ(entryIds(screen->getHeldList()), (std::vector<int>{30}));
    EXPECT_EQ(entryIds(screen->getAcceptableList()), (std::vector<int>{31}));

    TASK_SendTask replaced;  // without remove: nothing here
    replaced.setTaskId(30);
    replaced.setData(records::write(taskRecord(30, 0, {}).rows()));
    deliver(&replaced);
    EXPECT_EQ(entryIds(screen->getHeldList()), (std::vector<int>{30}));

    TASK_RemoveCanAcceptTask unknown;
    unknown.setTaskId(77);
    deliver(&unknown);
    TASK_RemoveCanAcceptTask accepted;
    accepted.setTaskId(31);
    deliver(&accepted);
    EXPECT_EQ(entryIds(screen->getAcceptableList()), std::vector<int>{});
    EXPECT_EQ(screen->getAcceptableTasks()->count(), 0u);
    EXPECT_EQ(entryIds(screen->getHeldList()), (std::vector<int>{30, 31}));
    qorAppTaskItem* back = qorAppTaskLayer::findItem(screen->getHeldList(), 31);
    EXPECT_TRUE(back->isTextBuilt());
    EXPECT_EQ(back->getButtonCount(), 2);
}

// The server's list: daily tasks are left out, a record cut short or a count
// beyond the data ends the list, and an empty body keeps the list shown.
TEST_F(qorAppTaskLayerTest, AcceptableListDropsDailyTasksAndEndsAtABrokenRecord) {
    qorAppTaskLayer* screen = openList();
    ASSERT_NE(screen, nullptr);
    const Rows first = taskRecord(1, 1, {{"见到村长", false}}).rows();
    const Rows daily = taskRecord(2, 5, {}).rows();
    const Rows third = taskRecord(3, 4, {}).rows();
    Rows cut(third.begin(), third.begin() + 6);
    struct Case {
        const char* name;
        Rows body;
        std::vector<int> ids;
    } cases[] = {
        {"whole", Rows{i16(3)} + first + daily + third, {1, 3}},
        {"cut short", Rows{i16(2)} + first + cut, {1}},
        {"count beyond the data", Rows{i16(9)} + first + third, {1, 3}},
        {"no count", Rows{records::i8(0)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sendAcceptable(c.body);
        std::vector<int> held;
        for (engine::Object* task : *screen->getAcceptableTasks()) {
            held.push_back(static_cast<Task*>(task)->getTaskId());
            EXPECT_EQ(static_cast<Task*>(task)->m_uAccepted, 0);
        }
        EXPECT_EQ(held, c.ids);
        EXPECT_EQ(entryIds(screen->getAcceptableList()), c.ids);
    }
    sendAcceptable(Rows{i16(1)} + first);
    TASK_SendCanAcceptTaskList empty;
    deliver(&empty);
    EXPECT_EQ(entryIds(screen->getAcceptableList()), std::vector<int>{1});
}

// Progress and state changes go on to the game model while the list is
// open, and the entry is written again from the new state on the next frame.
TEST_F(qorAppTaskLayerTest, ProgressReachesTheRoleAndTheEntryIsWrittenAgain) {
    hold(taskRecord(31, 1, {{"升到99级", false}}));
    hold(taskRecord(32, 1, {{"升到99级", false}}));
    qorAppTaskLayer* screen = openList();
    ASSERT_NE(screen, nullptr);
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&PassedOn::handle),
                                                             &m_tPassedOn, 19, 0);
    frames(1);
    qorAppTaskItem* item = qorAppTaskLayer::findItem(screen->getHeldList(), 31);
    const engine::Color3 met = qorFontPool::sharedFontPool()->getFontSetting("任务", "3").getFontColor();
    ASSERT_NE(labelsOf(item)[2]->getColor(), met);

    TASK_TaskProgress progress;
    progress.setId((31 << 16) | 1);
    progress.setCurrCount(1);
    progress.setState(3);
    deliver(&progress);
    EXPECT_EQ(m_tPassedOn.progress, 1);
    EXPECT_FALSE(item->isTextBuilt());
    EXPECT_TRUE(qorAppTaskLayer::findItem(screen->getHeldList(), 32)->isTextBuilt());
    frames(1);
    EXPECT_EQ(labelsOf(item)[2]->getColor(), met);

    TASK_TaskStateChanged changed;
    deliver(&changed);
    EXPECT_EQ(m_tPassedOn.stateChanged, 1);
    EXPECT_EQ(builtCount(screen->getHeldList()), 0);
    frames(1);
    EXPECT_EQ(builtCount(screen->getHeldList()), 2);
}

// Travel closes the list: a held task by automatic travel, the daily task
// through its entrance, an acceptable task towards its giver; an acceptable
// entry whose task has gone does nothing.
TEST_F(qorAppTaskLayerTest, TravelButtonsCloseTheListAndLeadOn) {
    records::TaskRecord finished = taskRecord(31, 1, {});
    finished.state = 3;
    finished.finishNeedNpc = 1;
    Task* held = hold(finished);
    records::TaskRecord dailyRecord = taskRecord(35, 5, {});
    dailyRecord.requirements = {records::requirementRecord(1, 16, 0, {i32(0), i32(1), text("强化")})};
    hold(dailyRecord);

    qorAppTaskLayer* screen = openList();
    screen->onClickDownMyTaskButton(qorAppTaskLayer::findItem(screen->getHeldList(), 31)->getButton(0));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(qorSharedData::sharedData()->getFinishTask(), held);

    screen = openList();
    const unsigned int queued = manager()->getQueuedOperatorCount();
    screen->onClickDownMyTaskButton(qorAppTaskLayer::findItem(screen->getHeldList(), 35)->getButton(0));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(manager()->getQueuedOperatorCount(), queued + 1);
    manager()->tick();
    EXPECT_NE(manager()->getLayer("xpBeiBao"), nullptr);

    screen = openList();
    records::TaskRecord fromGiver = taskRecord(40, 1, {{"升到99级", false}});
    fromGiver.startNpcMapId = 0x10002;
    sendAcceptable(Rows{i16(2)} + fromGiver.rows() + taskRecord(41, 1, {}).rows());
    engine::MenuItem* gone = qorAppTaskLayer::findItem(screen->getAcceptableList(), 41)->getButton(0);
    screen->getAcceptableTasks()->removeObjectAtIndex(1);
    screen->onClickDownMyTaskButton(gone);
    EXPECT_TRUE(isOpen());
    Task* offered = static_cast<Task*>(screen->getAcceptableTasks()->objectAtIndex(0));
    screen->onClickDownMyTaskButton(qorAppTaskLayer::findItem(screen->getAcceptableList(), 40)->getButton(0));
    EXPECT_FALSE(isOpen());
    // Not held: towards the giver, not the goal.
    EXPECT_EQ(qorSharedData::sharedData()->getGotoTask(), offered);
    ASSERT_NE(qorSharedData::sharedData()->getAutoTransData(), nullptr);
    EXPECT_EQ(qorSharedData::sharedData()->getAutoTransData()->getMapNpcID(), 0x10002);
}

// Taps: a button acts where its list shows it, not where the list clips it
// away; a press that turns into a drag lets go; the close button closes.
TEST_F(qorAppTaskLayerTest, TapsActOnShownButtonsOnlyAndADragLetsGo) {
    for (int id = 1; id <= 3; ++id) hold(taskRecord(id, 1, {{"升到99级", false}, {"见到村长", false}}));
    qorAppTaskLayer* screen = openList();
    ASSERT_TRUE(sent(19, 16).has_value());
    frames(2);
    qorUiListBox* list = screen->getHeldList();

    // The third entry's abandon button lies below the list's clip, on the screen.
    const engine::Point hidden = centreOf(qorAppTaskLayer::findItem(list, 3)->getButton(1));
    ASSERT_GT(hidden.y, 0);
    ASSERT_FALSE(list->getClipRect().containsPoint(list->convertToNodeSpace(hidden)));
    press(hidden);
    EXPECT_FALSE(sent(19, 7, 200).has_value());

    press(centreOf(qorAppTaskLayer::findItem(list, 1)->getButton(1)), 30);
    EXPECT_FALSE(sent(19, 7, 200).has_value());
    seconds(3);  // the fling ends; then the list goes back to its top
    list->setReorder();
    frames(1);
    ASSERT_TRUE(list->getClipRect().containsPoint(
        list->convertToNodeSpace(centreOf(qorAppTaskLayer::findItem(list, 1)->getButton(1)))));

    press(centreOf(qorAppTaskLayer::findItem(list, 1)->getButton(1)));
    std::optional<peer::GameTestMessage> abandon = sent(19, 7);
    ASSERT_TRUE(abandon.has_value());
    EXPECT_EQ(abandon->as<TASK_AbandonTask>()->getTaskId(), 1);

    press(centreOf(screen->getButtons()->getMenuItemByTag(qorAppTaskLayer::kTagClose)));
    EXPECT_FALSE(isOpen());
}

TEST_F(qorAppTaskLayerTest, PictureOfTheHeldTab) {
    hold(taskRecord(1, 0, {{"与村长交谈", true}, {"前往铁匠铺", false}}, "初入江湖"));
    hold(taskRecord(2, 1, {{"收集十张狼皮", false}}, "猎人的委托"));
    hold(taskRecord(3, 5, {{"击败山贼", false}}, "每日任务"));
    qorAppTaskLayer* screen = openList();
    ASSERT_NE(screen, nullptr);
    frames(3);
    snapshot("task_list_held");
    // The first entry's background shows at its top left, inside the list.
    qorAppTaskItem* first = qorAppTaskLayer::findItem(screen->getHeldList(), 1);
    const engine::Point inside = first->convertToWorldSpace(engine::Point(400, 20));
    const engine::Color4 face =
        director()->frame().readPixel(static_cast<int>(inside.x), static_cast<int>(inside.y));
    EXPECT_EQ(face, engine::Color4(225, 205, 165, 255));
}

}  // namespace
}  // namespace recordtest
