// The role's per-frame step in the running scene: the current main task and
// the one request for the tasks that may be accepted, the path-finding
// button, and the automatic search with its travel orders, against the
// loopback game server.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "STAR.h"
#include "TASK.h"
#include "engine/scene/Scene.h"
#include "gameunit/Npc.h"
#include "gameunit/RoleTaskFixture.h"
#include "gameunit/StageDoor.h"
#include "gameunit/qorAutoTransData.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "support/records/GameRecords.h"

namespace recordtest {
namespace {

using records::i16;
using records::i32;
using TOVRA::Role;
using TOVRA::Task;

// Ids in this file carry the map in the high 16 bits and a number on that map in the low 16. This
// one is 5 * 65536 + 3 = 327683, which the search reads back as map 5.
constexpr int kNpcOnMap5 = 5 * 65536 + 3;

// Plain pointer to the map scene built last, without a reference of its own. createScene() sets it
// and TearDown() clears it.
TOVRA::SceneLoader* s_pScene = nullptr;

// Layer creator handed to the manager. It notes the scene on the way out, so that openMapScene()
// can return the concrete type.
engine::Layer* createScene() {
    s_pScene = TOVRA::SceneLoader::create();
    return s_pScene;
}

// Counts the can-accept lists that reached it, after the role's handler.
class ListWatcher : public engine::Object {
  public:
    // 19/17 is the type under which the scripted answer to a 19/16 request arrives, an empty list
    // included.
    bool onMessage(AbstractData* message) {
        if (message->getMainType() == 19 && message->getSubType() == 17) ++lists;
        return false;
    }
    int lists = 0;
};

// The role under test is the shared one, wired to a loopback server started for each test. SetUp()
// leaves it outside the scene. A test first prepares tasks, scripted answers and layers and then
// calls enterScene(), since the role's step runs from the next frame on.
class RoleTaskTrackingTest : public RoleTaskFixture {
  protected:
    // The server has to listen before the client connects, because its port is known only then. A
    // failed ASSERT here makes gtest skip the test body but still run TearDown().
    void SetUp() override {
        RoleTaskFixture::SetUp();
        manager()->reset();
        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
        // Lets task messages (main type 19) that arrive from the server reach the role when step()
        // dispatches them.
        net()->registerHandleSegment(handlesegment_selector(&Role::handleSegment), role(), 19, 0);
        m_pScene = engine::Scene::create();
        director()->runWithScene(m_pScene);
    }
    // Undoes SetUp() from the role outwards. The role outlives the test, so it leaves the scene
    // and the message dispatch before the connection and the server go. The map scene is looked up
    // by comparing pointers with the manager's layer, which must happen before the manager is
    // reset and forgets it.
    void TearDown() override {
        role()->removeFromParentAndCleanup(true);
        net()->unRegisterHandleSegment(role());
        net()->closeConnection();
        m_tServer.stop();
        // A map scene that never entered the stage cancels its map download itself.
        if (s_pScene != nullptr && manager()->getLayer("SceneLoader") == s_pScene) s_pScene->destroy();
        manager()->reset();
        s_pScene = nullptr;
        RoleTaskFixture::TearDown();
    }

    static qorGameMgr* manager() { return qorGameMgr::sharedGameMgr(); }
    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }
    void enterScene() { m_pScene->addChild(role()); }

    // One frame: what arrived is dispatched, the scheduled steps run and the
    // waiting request is written.
    void step() {
        // Dispatching first lets the role's step see an answer in the frame it arrives. Writing
        // last sends a request made by that step in the same frame.
        net()->handleSegment();
        director()->stepFrame(1.0f / 60.0f);
        net()->sendNetData();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Frames until the condition holds or the real-time bound passed (the socket is real).
    bool stepsUntil(const std::function<bool()>& done) {
        // The bound is real time, not frames, because the answers cross a real socket whose delay
        // has no fixed number of frames.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // The condition is tested before the clock, so one that already holds costs no frame, and
        // the result of the last step is still looked at before giving up.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The messages of that type the server has seen once every earlier
    // request is in: a marker request goes last and is waited for.
    std::vector<peer::GameTestMessage> sentOf(int mainType, int subType) {
        // The marker is the 75/6 request, which no test here counts, so it does not disturb the
        // messages being looked for.
        role()->rSTAR_GetMainStarLevel();
        // Written directly and not through step(), so that asking for the messages runs no frame
        // and gives the role no chance to send more.
        net()->sendNetData();
        EXPECT_TRUE(m_tServer.waitForMessage(75, 6, 2000).has_value());
        std::vector<peer::GameTestMessage> found;
        // The server's list runs from its start, so the result grows over a test. Callers compare
        // totals, not the messages since their last call.
        for (const peer::GameTestMessage& message : m_tServer.messages()) {
            if (message.mainType == mainType && message.subType == subType) found.push_back(message);
        }
        return found;
    }
    // Builds the list the way the message carries it: a 16-bit count, then the rows of each task.
    // Two tasks give the count 2 followed by both records.
    static DynArray<signed char> canAcceptBlock(const std::vector<records::TaskRecord>& tasks) {
        records::Rows rows = {i16(static_cast<int>(tasks.size()))};
        for (const records::TaskRecord& task : tasks) rows = rows + task.rows();
        return records::write(rows);
    }
    // Opens the main scene layer through the manager and returns its menu, or null when the layer
    // did not come up. Callers assert on the result before using it.
    static CQMainMenuLayer* openMainMenu() {
        manager()->registerLayerCreateFunc("CQMainSceneLayer", &qorCreateLayer<CQMainSceneLayer>);
        manager()->pushLayerAtOnce("CQMainSceneLayer", 0, false);
        auto* hud = dynamic_cast<CQMainSceneLayer*>(manager()->getLayer("CQMainSceneLayer"));
        return hud != nullptr ? hud->getMainMenuLayer() : nullptr;
    }
    // Number of requests waiting for a reply. A missing facade or connection counts as 0.
    static unsigned int packetsWatched() {
        NetSocketConnection* facade = net()->getNetSocketConnection();
        return facade != nullptr && facade->getConnection() != nullptr
                   ? facade->getConnection()->getWatchCount()
                   : 0u;
    }
    // The push runs createScene(), which fills the pointer returned here. It stays null if no
    // scene was built.
    static TOVRA::SceneLoader* openMapScene() {
        manager()->registerLayerCreateFunc("SceneLoader", &createScene);
        manager()->pushLayerAtOnce("SceneLoader", 0, false);
        return s_pScene;
    }

    peer::GameTestServer m_tServer;
    engine::Scene* m_pScene = nullptr;
};

// Goes through three situations in turn: role outside the scene, role in the scene during a
// battle, and role in the scene without one. Only the last may choose a task or touch the button.
TEST_F(RoleTaskTrackingTest, UpdateRunsOnlyInTheRunningSceneAndNotDuringABattle) {
    steps(5);
    EXPECT_FALSE(qorSharedData::sharedData()->getIsRoleGetTaskList());
    CQMainMenuLayer* menu = openMainMenu();
    ASSERT_NE(menu, nullptr);
    role()->TaskArr->addObject(task(7, 0, 1));
    // An empty array is enough: what counts as a battle is that the battle master is set, not what
    // it holds.
    qorSharedData::sharedData()->setBattleMaster(engine::Array::create());
    enterScene();
    steps(5);
    EXPECT_EQ(role()->getCurMainTask(), nullptr);
    EXPECT_EQ(menu->getPathfindingImageCalls(), 0);

    qorSharedData::sharedData()->setBattleMaster(nullptr);
    // A single frame suffices to pick the held task and to set the button's image once.
    step();
    ASSERT_NE(role()->getCurMainTask(), nullptr);
    EXPECT_EQ(role()->getCurMainTask()->getTaskId(), 7);
    EXPECT_EQ(menu->getPathfindingImageCalls(), 1);

    role()->removeFromParentAndCleanup(true);
    // Task 7 is still held, so a step that ran after the removal would make it current again and
    // show up here.
    role()->setCurMainTask(nullptr);
    steps(5);
    EXPECT_EQ(role()->getCurMainTask(), nullptr);
    EXPECT_EQ(menu->getPathfindingImageCalls(), 1);
    // A main task was held in the one frame that ran the step, so there was no reason to ask for
    // the can-accept list.
    EXPECT_TRUE(sentOf(19, 16).empty());
}

// The side task comes first in the answer, so the role has to choose by style and not by position.
TEST_F(RoleTaskTrackingTest, TheCanAcceptListIsAskedForOnceAndItsMainTaskBecomesCurrent) {
    records::TaskRecord side;
    side.id = 40;
    side.style = 2;
    records::TaskRecord main;
    main.id = 41;
    TASK_SendCanAcceptTaskList answer;
    answer.setToBytes(canAcceptBlock({side, main}));
    // The answer is scripted before the role enters the scene, because the first step may already
    // send the request.
    m_tServer.script(19, 16, peer::GameTestReply::of(answer));
    enterScene();
    ASSERT_TRUE(stepsUntil([] { return role()->getCurMainTask() != nullptr; }));
    EXPECT_EQ(role()->getCurMainTask()->getTaskId(), 41);
    // Further frames must not repeat the request.
    steps(10);
    EXPECT_EQ(sentOf(19, 16).size(), 1u);
}

TEST_F(RoleTaskTrackingTest, AfterAnEmptyListAMainTaskAddedLaterBecomesCurrent) {
    TASK_SendCanAcceptTaskList empty;
    m_tServer.script(19, 16, peer::GameTestReply::of(empty));
    // The watcher makes the arrival of an empty list visible, since such a list changes no task.
    // The reference from new is given back only after it is unregistered.
    ListWatcher* watcher = new ListWatcher();
    net()->registerHandleSegment(handlesegment_selector(&ListWatcher::onMessage), watcher, 19, -1);
    enterScene();
    ASSERT_TRUE(stepsUntil([watcher] { return watcher->lists == 1; }));
    // Half a second of game time in which a repeated request would show.
    steps(30);
    net()->unRegisterHandleSegment(watcher);
    watcher->release();
    EXPECT_EQ(role()->getCurMainTask(), nullptr);
    // The flag stays set after an empty answer, and it is what keeps the role from asking again.
    EXPECT_TRUE(qorSharedData::sharedData()->getIsRoleGetTaskList());
    EXPECT_EQ(sentOf(19, 16).size(), 1u);

    records::TaskRecord main;
    main.id = 52;
    TASK_SendTask added;
    added.setTaskId(52);
    added.setData(records::write(main.rows()));
    // The message goes straight to the handler without the socket. The handler only adds the task;
    // making it current is left to the role's next step, as the two checks around step() show.
    ASSERT_TRUE(Task::handleCommonProtocol(&added));
    EXPECT_EQ(role()->getCurMainTask(), nullptr);
    step();
    ASSERT_NE(role()->getCurMainTask(), nullptr);
    EXPECT_EQ(role()->getCurMainTask()->getTaskId(), 52);
    EXPECT_EQ(sentOf(19, 16).size(), 1u);
}

// Each case runs one frame and reads what the step set on the button. A current task that is not
// held gives its start picture and kind 2, a finished one its end picture and kind 3, one under
// way picture -2 and kind 1.
TEST_F(RoleTaskTrackingTest, PathfindingButton) {
    CQMainMenuLayer* menu = openMainMenu();
    ASSERT_NE(menu, nullptr);
    enterScene();
    struct Case {
        const char* name;
        bool acceptedIsCurrent;  // else another main task, or none, is held
        bool holdAnother;
        int state;
        std::vector<TOVRA::Requirement*> goals;
        int startDrawId;
        int image;
        int kind;
        std::string text;  // "" when the name must not be set
    };
    // The goals outlive the frames of the cases before theirs.
    engine::Array* kept = engine::Array::create();
    kept->retain();
    TOVRA::Requirement* met = goal(1, 3);
    TOVRA::Requirement* described = goal(2, 2);
    const std::string description = described->getDesc();
    // An empty text in the table means "name not set", so an empty description would turn that
    // case into a different check.
    ASSERT_FALSE(description.empty());
    // Same id and state as the goal before it, but with a place text, which is then shown instead
    // of the description.
    TOVRA::Requirement* placed = goal(2, 2);
    placed->m_strPlaceText = "Hills";
    for (TOVRA::Requirement* requirement : {met, described, placed}) kept->addObject(requirement);
    // In the place case the met goal (state 3) stands first and must be skipped. The start picture
    // -2 equals the one for a task under way, so there only the kind, 2 against 1, tells the two
    // apart.
    const std::vector<Case> cases = {
        {"another main task is held", false, true, 1, {}, 33, 33, 2, "Task 7"},
        {"no main task is held", false, false, 1, {}, 33, 33, 2, "Task 7"},
        {"no main task is held, picture id -2", false, false, 1, {}, -2, -2, 2, "Task 7"},
        {"the held one is finished", true, false, 3, {}, 33, 34, 3, "Task 7"},
        {"under way: the goal's place", true, false, 1, {met, placed}, 33, -2, 1, "Hills"},
        {"under way: the goal's description", true, false, 1, {described}, 33, -2, 1, description},
        {"under way, every goal met", true, false, 1, {met}, 33, -2, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role()->TaskArr->removeAllObjects();
        Task* current = task(7, 0, c.state, c.goals);
        current->m_nSearchStartDrawId = c.startDrawId;
        current->m_nSearchEndDrawId = 34;
        role()->setCurMainTask(current);
        // The task is current in each case; whether it is also in the role's list decides between
        // "accepted" and "on offer".
        if (c.acceptedIsCurrent) role()->TaskArr->addObject(current);
        if (c.holdAnother) role()->TaskArr->addObject(task(8, 0, 1));
        // A known name, so that a step which leaves the name alone can be told from one which sets
        // it.
        menu->setPathfindingName("before");
        const int imageCalls = menu->getPathfindingImageCalls();
        step();
        EXPECT_EQ(menu->getPathfindingImageCalls(), imageCalls + 1);
        EXPECT_EQ(menu->getPathfindingImageID(), c.image);
        EXPECT_EQ(menu->getPathfindingState(), c.kind);
        EXPECT_EQ(menu->getPathfindingName(), c.text.empty() ? "before" : c.text);
        // Only the place text becomes the destination. The cases after "Hills" expect it empty, so
        // a step must also clear what the previous one left.
        EXPECT_EQ(role()->getAutoSearchDestination(),
                  c.acceptedIsCurrent && c.state != 3 && !c.goals.empty() && c.goals.back() == placed
                      ? "Hills"
                      : "");
    }
    kept->release();
}

// Runs one search per case and checks its three possible effects: the shared slot that takes the
// task, the travel order, and the transport request sent to the server.
TEST_F(RoleTaskTrackingTest, AutoSearchBranches) {
    TOVRA::SceneLoader* scene = openMapScene();
    ASSERT_NE(scene, nullptr);
    TOVRA::Npc* npc = TOVRA::Npc::create();
    npc->setID(kNpcOnMap5);
    npc->setPosition(engine::Point(100, 200));
    scene->getNpcArr()->addObject(npc);
    TOVRA::StageDoor* door = TOVRA::StageDoor::create();
    door->m_nId = 5 * 65536 + 9;
    door->setPosition(engine::Point(300, 400));
    scene->getDoorArr()->addObject(door);
    TOVRA::StageDoor* hidden = TOVRA::StageDoor::create();
    hidden->m_nId = 5 * 65536 + 10;
    // A door that is not visible gives no position: its order keeps the map but has -1, -1 as the
    // target.
    hidden->setVisible(false);
    scene->getDoorArr()->addObject(hidden);
    role()->setMapId(5);

    // Which of the three shared slots holds the task afterwards; kNone expects all three empty.
    enum Slot { kNone, kFinish, kGoto, kNewAccept };
    struct Case {
        const char* name;
        int state;
        int finishNeedNpc;
        int startNpc;
        int endNpc;
        int goalTarget;  // value m of the one unmet goal; 0 for no goal
        bool byCondition;
        Slot slot;
        bool order;
        int map, x, y, id, timeMax;
    };
    // A target of 6 * 65536 + 2 = 393218 lies on map 6 while the role is on map 5, so the order
    // has no position and a limit of 30. Targets on map 5 get the limit 1 and the position of the
    // matching npc or visible door. An npc id of -1 means there is no map to go to, so no order is
    // made.
    const std::vector<Case> cases = {
        {"finished, handed in anywhere", 3, 0, 41, kNpcOnMap5, 0, true, kFinish, false, 0, 0, 0, 0, 0},
        {"finished, its taker has no map", 3, 1, 41, -1, 0, false, kFinish, false, 0, 0, 0, 0, 0},
        {"finished, its taker on this map", 3, 1, 41, kNpcOnMap5, 0, true, kNone, true, 5, 100, 200,
         kNpcOnMap5, 1},
        {"a goal on another map", 1, 1, 41, 42, 6 * 65536 + 2, true, kGoto, true, 6, -1, -1, 6 * 65536 + 2,
         30},
        {"a goal at a door here", 1, 1, 41, 42, 5 * 65536 + 9, true, kGoto, true, 5, 300, 400, 5 * 65536 + 9,
         1},
        {"a goal at a hidden door here", 1, 1, 41, 42, 5 * 65536 + 10, true, kGoto, true, 5, -1, -1,
         5 * 65536 + 10, 1},
        {"no goal and no giver", 1, 1, -1, 42, 0, true, kGoto, false, 0, 0, 0, 0, 0},
        {"new task, its giver has no map", 1, 1, -1, 42, 0, false, kNewAccept, false, 0, 0, 0, 0, 0},
        {"new task, its giver elsewhere", 1, 1, 7 * 65536 + 1, 42, 0, false, kNone, true, 7, -1, -1,
         7 * 65536 + 1, 30},
    };
    // Running total, because sentOf() returns the messages of the earlier cases as well.
    int transports = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTasks();
        // resetTasks() has just put the role on map 0, which would make map 5 a foreign map.
        role()->setMapId(5);
        std::vector<TOVRA::Requirement*> goals;
        if (c.goalTarget != 0) goals.push_back(goal(1, 2, -1, c.goalTarget));
        Task* t = task(60, 0, c.state, goals);
        t->m_cFinishNeedNpc = static_cast<signed char>(c.finishNeedNpc);
        t->m_nStartNpcMapId = c.startNpc;
        t->m_nEndNpcMapId = c.endNpc;
        Role::autoSearch(t, c.byCondition);
        qorSharedData* shared = qorSharedData::sharedData();
        EXPECT_EQ(shared->getFinishTask(), c.slot == kFinish ? t : nullptr);
        EXPECT_EQ(shared->getGotoTask(), c.slot == kGoto ? t : nullptr);
        EXPECT_EQ(shared->getNewAcceptTask(), c.slot == kNewAccept ? t : nullptr);
        qorAutoTransData* order = shared->getAutoTransData();
        ASSERT_EQ(order != nullptr, c.order);
        if (order != nullptr) {
            EXPECT_EQ(order->getDesMapId(), c.map);
            EXPECT_EQ(order->getDesX(), c.x);
            EXPECT_EQ(order->getDesY(), c.y);
            EXPECT_EQ(order->getMapNpcID(), c.id);
            EXPECT_EQ(order->getTimeMax(), c.timeMax);
        }
        const bool transported = order != nullptr && c.map != 5;
        if (transported) {
            // The transport request waits for no reply. This is read before sentOf() sends its
            // marker.
            EXPECT_EQ(packetsWatched(), 0u);
            ++transports;
        }
        const std::vector<peer::GameTestMessage> sent = sentOf(19, 13);
        // An order on the role's own map must leave the total unchanged, as must a case without an
        // order.
        ASSERT_EQ(sent.size(), static_cast<size_t>(transports));
        if (transported) {
            auto* transport = sent.back().as<TASK_TaskTransport>();
            ASSERT_NE(transport, nullptr);
            EXPECT_EQ(transport->getTaskId(), 60);
            EXPECT_EQ(transport->getMapId(), c.map);
            EXPECT_EQ(transport->getX(), -1);
            EXPECT_EQ(transport->getY(), -1);
        }
    }
}

// A press made while there is no main task is remembered and carried out by the first step that
// has one.
TEST_F(RoleTaskTrackingTest, PressingTheButtonSearchesOnceAMainTaskIsCurrent) {
    enterScene();
    TASK_SendCanAcceptTaskList empty;
    m_tServer.script(19, 16, peer::GameTestReply::of(empty));
    Role::autoSearchByMainTask();
    steps(3);
    EXPECT_TRUE(role()->getIsPressAutoSearch());
    EXPECT_EQ(qorSharedData::sharedData()->getGotoTask(), nullptr);

    // The goal's target gives map 8 * 65536 + 1 >> 16 = 8, while the role stands on map 0.
    Task* held = task(70, 0, 1, {goal(1, 2, -1, 8 * 65536 + 1)});
    role()->addTask(held);
    step();
    EXPECT_FALSE(role()->getIsPressAutoSearch());
    EXPECT_EQ(qorSharedData::sharedData()->getGotoTask(), held);
    ASSERT_NE(qorSharedData::sharedData()->getAutoTransData(), nullptr);
    EXPECT_EQ(qorSharedData::sharedData()->getAutoTransData()->getDesMapId(), 8);

    // A current main task that is not held: the search goes to its giver.
    role()->TaskArr->removeAllObjects();
    Task* offered = task(71, 0, 1);
    // A giver without a map leads to no travel, so the task lands in the new-task slot instead.
    offered->m_nStartNpcMapId = -1;
    role()->setCurMainTask(offered);
    Role::autoSearchByMainTask();
    step();
    EXPECT_EQ(qorSharedData::sharedData()->getNewAcceptTask(), offered);
}

// Each call of isTimeOut() counts as one tick. With the default limit of 30 the first 29 calls
// answer false and the 30th true, and it stays true. With a limit of 1 the first call is already
// the last.
TEST_F(RoleTaskTrackingTest, OrdersTimeOutAtTheirLimit) {
    qorAutoTransData* order = qorAutoTransData::create();
    EXPECT_EQ(order->getTimeMax(), 30);
    EXPECT_EQ(order->getDesMapId(), 0);
    EXPECT_EQ(order->getMapNpcID(), 0);
    for (int i = 1; i < 30; ++i) EXPECT_FALSE(order->isTimeOut()) << i;
    EXPECT_TRUE(order->isTimeOut());
    EXPECT_TRUE(order->isTimeOut());
    qorAutoTransData* here = qorAutoTransData::create();
    here->setTimeMax(1);
    EXPECT_TRUE(here->isTimeOut());
}

}  // namespace
}  // namespace recordtest
