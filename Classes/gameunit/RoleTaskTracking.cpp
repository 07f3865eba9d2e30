// The role's per-frame step: the current main task, the automatic search for
// a task's target and the heads-up path-finding button.
#include "TASK.h"
#include "engine/base/Array.h"
#include "gameunit/Npc.h"
#include "gameunit/Requirement.h"
#include "gameunit/Role.h"
#include "gameunit/StageDoor.h"
#include "gameunit/Task.h"
#include "gameunit/qorAutoTransData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"

namespace TOVRA {

namespace {

// The path-finding button's kinds.
enum { kButtonUnderWay = 1, kButtonToTake = 2, kButtonToHandIn = 3 };

// Gives null when the main scene layer is absent or of another type, so callers must check the
// result.
CQMainMenuLayer* mainMenu() {
    auto* hud = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
    return hud != nullptr ? hud->getMainMenuLayer() : nullptr;
}

}  // namespace

// Updates run only between onEnter and onExit. They start after the base class has entered and
// stop before it leaves.
void Role::onEnter() {
    BaseUnit::onEnter();
    scheduleUpdate();
}

void Role::onExit() {
    unscheduleUpdate();
    BaseUnit::onExit();
}

// Each frame first settles the current main task, then carries out a pressed search, then
// refreshes the button; the later steps depend on the task the first one found.
void Role::update(float dt) {
    (void)dt;
    qorSharedData* shared = qorSharedData::sharedData();
    // A press made during a battle is not lost: its flag stays set and is served in the first
    // frame after it.
    if (shared->getBattleMaster() != nullptr) return;

    if (CurMainTask == nullptr) {
        // A main task that arrived after the can-accept list was asked for
        // still becomes current; the flag only keeps the request from going
        // out again.
        if (Task* accepted = getAcceptMainTask(TaskArr)) {
            setLastMainTask(CurMainTask);
            setCurMainTask(accepted);
        } else if (!shared->getIsRoleGetTaskList()) {
            // The flag set with the request does two things: it stops the next frame from sending
            // again, and it lets handleSegment take the reply.
            qorNetConnect::sharedNetConnect()->sendRequest(new TASK_GetCanAcceptTaskList());
            shared->setIsRoleGetTaskList(true);
        }
    }

    // A press without a current task waits until one is there. An accepted main task leads to its
    // goal, otherwise the search goes to where the current one is taken.
    if (IsPressAutoSearch && CurMainTask != nullptr) {
        Task* accepted = getAcceptMainTask(TaskArr);
        if (accepted != nullptr) {
            autoSearch(accepted, true);
        } else {
            autoSearch(CurMainTask, false);
        }
        IsPressAutoSearch = false;
    }

    CQMainMenuLayer* menu = mainMenu();
    if (menu == nullptr || CurMainTask == nullptr) return;
    Task* accepted = getAcceptMainTask(TaskArr);
    int image = -2;
    int kind = kButtonUnderWay;
    // With task 12 current and task 11 accepted, 12 is still to be taken. With 12 accepted, state
    // 3 means hand in and other states mean under way.
    if (accepted == nullptr || accepted->getTaskId() != CurMainTask->getTaskId()) {
        image = CurMainTask->getSearchStartDrawID();
        kind = kButtonToTake;
    } else if (accepted->getState() == 3) {
        image = CurMainTask->getSearchEndDrawID();
        kind = kButtonToHandIn;
    }
    menu->setPathfindingImageID(image, kind);
    // By the kind, not the picture: a task whose own picture id is -2 must
    // not send the name to the goals of a task that is not there.
    if (kind != kButtonUnderWay) {
        menu->setPathfindingName(CurMainTask->m_strName.c_str());
        return;
    }
    // Accepted cannot be null here, since the under-way kind remains only when an accepted task
    // has the current one's id. Without a goal the name is left unchanged.
    if (Requirement* goal = accepted->findConditionTranRtReq()) {
        const std::string name = !goal->m_strPlaceText.empty() ? goal->m_strPlaceText : goal->getDesc();
        menu->setPathfindingName(name.c_str());
    }
}

void Role::autoSearch(Task* task, bool byCondition) {
    if (task == nullptr) return;
    qorSharedData* shared = qorSharedData::sharedData();
    int npcId = 0;
    // State 3 is tested first, so a finished task goes to its end even when the caller asked for
    // the goal.
    if (task->getState() == 3) {
        if (task->m_cFinishNeedNpc == 0 || task->getEndNpcMapID() == -1) {
            shared->setFinishTask(task);
            return;
        }
        npcId = task->getEndNpcMapID();
    } else if (byCondition) {
        // The call fills in npcId. If it stays 0 there is nowhere to go and the function ends
        // below, with the task already stored as the one to go to.
        task->findConditionTran(npcId);
        shared->setGotoTask(task);
    } else {
        if (task->getStartNpcMapID() == -1) {
            shared->setNewAcceptTask(task);
            return;
        }
        npcId = task->getStartNpcMapID();
    }
    if (npcId == 0) return;

    const DynArray<int> position = getTransPos(npcId);
    qorAutoTransData* order = qorAutoTransData::create();
    order->setDesMapId(static_cast<int16_t>(position[0]));
    order->setDesX(static_cast<int16_t>(position[1]));
    order->setDesY(static_cast<int16_t>(position[2]));
    order->setMapNpcID(position[3]);
    shared->setAutoTransData(order);
    // On the role's own map no request is needed. For another map the server is asked, and x and y
    // are then -1 because getTransPos knows positions only on the current map.
    if (order->getDesMapId() == shareRole()->getMapId()) {
        order->setTimeMax(1);
        return;
    }
    auto* transport = new TASK_TaskTransport();
    transport->setTaskId(task->getTaskId());
    transport->setMapId(order->getDesMapId());
    transport->setX(order->getDesX());
    transport->setY(order->getDesY());
    qorNetConnect::sharedNetConnect()->sendRequest(transport);
}

DynArray<int> Role::getTransPos(int mapNpcId) {
    DynArray<int> position(4);
    // The upper 16 bits hold the map: 131077 is 2 * 65536 + 5, which gives map 2.
    const int mapId = mapNpcId >> 16;
    position[0] = mapId;
    position[1] = -1;
    position[2] = -1;
    position[3] = mapNpcId;
    auto* scene = dynamic_cast<SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
    if (scene == nullptr || shareRole()->getMapId() != mapId) return position;
    engine::Node* unit = scene->getNpc(mapNpcId);
    // The id may belong to a door instead of an NPC, so doors are searched second.
    if (unit == nullptr) unit = scene->getDoor(mapNpcId);
    if (unit == nullptr) return position;
    const engine::Point tile = SceneLoader::getMapPositionByTile(unit->getPosition());
    position[1] = static_cast<int>(tile.x);
    position[2] = static_cast<int>(tile.y);
    return position;
}

// Only sets the flag; the search itself runs in the role's next update that has a current main
// task.
void Role::autoSearchByMainTask() {
    shareRole()->setIsPressAutoSearch(true);
}

// Empty without an accepted main task or a goal. Unlike the button's name, it does not fall back
// to the goal's description.
std::string Role::getAutoSearchDestination() {
    Task* accepted = getAcceptMainTask(TaskArr);
    Requirement* goal = accepted != nullptr ? accepted->findConditionTranRtReq() : nullptr;
    return goal != nullptr ? goal->m_strPlaceText : std::string();
}

}  // namespace TOVRA
