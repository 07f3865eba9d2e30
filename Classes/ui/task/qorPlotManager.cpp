/*
 * Finds the first unplayed section of a task's plot and tests game events against that section's
 * condition. The four tests share one path: currentCondition fetches the section of the held main
 * task, compares the condition's kind and hands back the matching class or null, which each test
 * turns into false. The tests only answer; plotShow raises the flag and queues the screen. None of
 * this marks a section played, so the same section stays current until its played flag is set.
 */
#include "ui/task/qorPlotManager.h"

#include "engine/base/Array.h"
#include "gameunit/Npc.h"
#include "gameunit/Requirement.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "gameunit/TaskPlot.h"
#include "qor/base/qorGameMgr.h"

bool qorPlotManager::s_bIsPlotShowing = false;

namespace {

// The condition of the held main task's current section when it is of that kind.
template <typename Condition>
Condition* currentCondition(signed char kind) {
    TaskPlotDlgSection* section = qorPlotManager::getCurrentDlgSection();
    if (section == nullptr || section->getCondition() == nullptr) return nullptr;
    // The kind number and the template argument must name the same condition: 0 finished task, 1
    // touched NPC, 2 task progress, 3 area. A mismatch in either gives null.
    if (section->getCondition()->getType() != kind) return nullptr;
    return dynamic_cast<Condition*>(section->getCondition());
}

bool isHeldMainTask(TOVRA::Task* task) {
    // Compared by pointer, so a different Task object with equal contents does not match. The null
    // check matters when no main task is held, as null would otherwise equal null.
    return task != nullptr && task == TOVRA::Role::getAcceptMainTask();
}

}  // namespace

TaskPlotDlgSection* qorPlotManager::getCurrentDlgSection(TOVRA::Task* task) {
    if (task == nullptr || task->getTaskPlot() == nullptr) return nullptr;
    engine::Array* sections = task->getTaskPlot()->getPlotDlgSecionArr();
    if (sections == nullptr) return nullptr;
    // Array order is playing order: with the first of three sections played, the second is
    // returned.
    for (engine::Object* entry : *sections) {
        auto* section = static_cast<TaskPlotDlgSection*>(entry);
        if (!section->getPlayed()) return section;
    }
    return nullptr;
}

TaskPlotDlgSection* qorPlotManager::getCurrentDlgSection() {
    return getCurrentDlgSection(TOVRA::Role::getAcceptMainTask());
}

bool qorPlotManager::plotCheckShowByTouchNpc(TOVRA::Npc* npc) {
    if (npc == nullptr) return false;
    auto* condition = currentCondition<TaskPlotConditionByTouchNpc>(1);
    return condition != nullptr && condition->getMapNpcId() == npc->getID();
}

bool qorPlotManager::plotCheckShowByTaskProgess(TOVRA::Task* task) {
    if (!isHeldMainTask(task)) return false;
    auto* condition = currentCondition<TaskPlotConditionByTaskProgess>(2);
    if (condition == nullptr || task->getRequirements()->count() == 0) return false;
    auto* first = static_cast<TOVRA::Requirement*>(task->getRequirements()->objectAtIndex(0));
    // Only the first goal counts. With a section count of 3, a done count of 3 or 5 passes and 2
    // does not.
    return first->m_nDoneCount >= condition->getNum();
}

bool qorPlotManager::plotCheckShowByFinshTask(TOVRA::Task* task) {
    if (!isHeldMainTask(task)) return false;
    return currentCondition<TaskPlotConditionByFinishTask>(0) != nullptr && task->getState() == 3;
}

bool qorPlotManager::plotCheckShowByArea(int mapId, const engine::Point& point, const engine::Size& tileSize) {
    auto* condition = currentCondition<TaskPlotConditionByArea>(3);
    if (condition == nullptr || condition->getMapId() != mapId) return false;
    // The condition is in tiles and the point in pixels: tile x 10 and width 3 with tiles 64 wide
    // cover x from 640 to 832.
    const engine::Rect area(condition->getTx() * tileSize.width, condition->getTy() * tileSize.height,
                            condition->getTw() * tileSize.width, condition->getTh() * tileSize.height);
    return area.containsPoint(point);
}

void qorPlotManager::plotShow() {
    if (TOVRA::Role::getAcceptMainTask() == nullptr) return;
    s_bIsPlotShowing = true;
    qorGameMgr::sharedGameMgr()->pushLayer("qorPlotLayer", 0, false);
}
