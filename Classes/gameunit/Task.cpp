/*
 * Reads a task record, writes it back, and works out from its requirements what the task screens
 * show and where travel leads. The head fields pass through one template in both directions,
 * followed by the lists and the plot. Progress queries centre on findConditionTranRtReq, which
 * finds the first unmet requirement; the goal map, the travel target and the shared map list all
 * follow from it. It also marks reached level goals as met, so asking for a map or a target can
 * change requirement states.
 */
#include "gameunit/Task.h"

#include <cstdio>

#include "ByteArrayOutputStream.h"
#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "gameunit/RecordIo.h"
#include "gameunit/Requirement.h"
#include "gameunit/Reward.h"
#include "gameunit/Role.h"
#include "gameunit/TaskPlot.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KUi.h"
#include "ui/task/KRandomTask.h"

namespace TOVRA {

namespace {

// The labels of task types and styles, ten entries each.
struct TaskLabels {
    // Entries the constructor does not set stay empty, so type 4 or style 0 yields an empty label
    // although it is in range.
    std::string types[10];
    std::string styles[10];
    TaskLabels() {
        types[0] = qorUtil::atu_rtStr("【正常任务】");
        types[1] = qorUtil::atu_rtStr("【重复任务】");
        types[2] = qorUtil::atu_rtStr("【普通任务】");
        types[3] = qorUtil::atu_rtStr("【收集任务】");
        styles[5] = qorUtil::atu_rtStr("【日】");
    }
};

const TaskLabels& labels() {
    static const TaskLabels s_labels;
    return s_labels;
}

std::vector<std::string>& taskTips() {
    static std::vector<std::string> s_tips;
    return s_tips;
}

void writeList(DataOutputStream& out, engine::Array* list,
               DynArray<signed char> (*bytesOf)(engine::Object*)) {
    // loadList expects this count byte even for an empty list, so it is written before any entry.
    out.writeByte(static_cast<int>(list->count()));
    for (engine::Object* entry : *list) {
        DynArray<signed char> bytes = bytesOf(entry);
        out.write(bytes);
    }
}

DynArray<signed char> requirementBytes(engine::Object* entry) {
    return static_cast<Requirement*>(entry)->toByte();
}

DynArray<signed char> rewardBytes(engine::Object* entry) {
    return static_cast<Reward*>(entry)->toByte();
}

}  // namespace

Task* Task::create() {
    Task* task = new Task();
    task->autorelease();
    return task;
}

// Each array starts with the reference from new, which the destructor releases; no extra retain is
// needed.
Task::Task()
    : m_pRequirements(new engine::Array()),
      m_pRewards(new engine::Array()),
      m_pOptionalRewards(new engine::Array()) {
    labels();
}

Task::~Task() {
    m_pRequirements->release();
    m_pRewards->release();
    m_pOptionalRewards->release();
    setTaskPlot(nullptr);
}

void Task::setState(int state) {
    // Leaving state 3 again does not clear m_uCompleted; it is only ever raised here.
    m_cState = static_cast<signed char>(state);
    if (m_cState == 3) m_uCompleted = 1;
}

// Io decides the direction: a RecordReader fills the fields, a RecordWriter puts them out. Moving
// or adding a line changes load and toBytes together, and with them the record layout.
template <typename Io>
void Task::transferHead(Io& io) {
    io.i32(m_nTaskId);
    io.i32(m_nSortOrder);
    io.i8(m_cSpare);
    io.i8(m_cFinishNeedNpc);
    io.i32(m_nAcceptNpcPicId);
    io.i32(m_nFinishNpcPicId);
    io.i32(m_nSearchStartDrawId);
    io.i32(m_nSearchEndDrawId);
    io.i32(m_nStartNpcMapId);
    io.i32(m_nEndNpcMapId);
    io.i8(m_nStyle);
    io.i8(m_nType);
    io.i8(m_cState);
    io.text(m_strName);
    io.text(m_strAcceptText);
    io.text(m_strThirdText);
    io.text(m_strFinishText);
}

template <typename T>
bool Task::loadList(DataInputStream* in, engine::Array* list) {
    // Emptied first, so loading a task again replaces its entries. If an entry fails, those read
    // before it stay in the list.
    list->removeAllObjects();
    const int count = in->readByte();
    for (int i = 0; i < count; ++i) {
        T* entry = T::create();
        if (!entry->load(in)) return false;
        list->addObject(entry);
    }
    return !in->isOverRead();
}

bool Task::load(DataInputStream* in) {
    if (in == nullptr) return false;
    RecordReader reader(in);
    transferHead(reader);
    if (!loadList<Requirement>(in, m_pRequirements)) return false;
    if (!loadList<Reward>(in, m_pRewards)) return false;
    // toBytes therefore writes the rewards in sorted order, which can differ from the order
    // received. The optional rewards keep their record order.
    sortReward(m_pRewards);
    m_cSelectPrize = in->readByte();
    if (!loadList<Reward>(in, m_pOptionalRewards)) return false;
    // transferHead fills m_cState directly, bypassing setState, so the completed flag has to be
    // raised here too.
    if (m_cState == 3) m_uCompleted = 1;
    TaskPlot* plot = TaskPlot::create();
    const bool plotWhole = plot->load(in);
    // The plot is kept even when it was not read whole; the return value tells the caller. If a
    // list fails earlier, the previous plot stays.
    setTaskPlot(plot);
    return plotWhole && !in->isOverRead();
}

bool Task::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

DynArray<signed char> Task::toBytes() {
    ByteArrayOutputStream bytes;
    DataOutputStream out(&bytes);
    RecordWriter writer(&out);
    transferHead(writer);
    writeList(out, m_pRequirements, requirementBytes);
    writeList(out, m_pRewards, rewardBytes);
    out.writeByte(m_cSelectPrize);
    writeList(out, m_pOptionalRewards, rewardBytes);
    if (m_pPlot != nullptr) {
        m_pPlot->write(&out);
    } else {
        // load goes on to read a plot after the optional rewards, so a task without one still
        // writes a byte in its place.
        out.writeByte(0);
    }
    return bytes.toByteArray();
}

std::string Task::taskTypeStr() const {
    return m_nType >= 0 && m_nType < 10 ? labels().types[m_nType] : std::string();
}

std::string Task::taskStyleStr() const {
    return m_nStyle >= 0 && m_nStyle < 10 ? labels().styles[m_nStyle] : std::string();
}

Requirement* Task::findCondition(int requirementId) const {
    for (engine::Object* entry : *m_pRequirements) {
        Requirement* requirement = static_cast<Requirement*>(entry);
        if (requirement->m_nId == requirementId) return requirement;
    }
    return nullptr;
}

Requirement* Task::findConditionTranRtReq() {
    const int level = Role::shareRole()->m_nLevel;
    for (engine::Object* entry : *m_pRequirements) {
        Requirement* requirement = static_cast<Requirement*>(entry);
        // Marking comes before the test below, so a reached goal is passed over in the same call.
        // At role level 30 a goal of 25 is marked and skipped, while an unmet goal of 35 is
        // returned. The walk ends at the first unmet requirement, so level goals after it are not
        // marked by this call.
        if (requirement->m_cKind == 9 && requirement->m_nTargetCount <= level) requirement->m_cState = 3;
        if (requirement->m_cState != 3) return requirement;
    }
    return nullptr;
}

Requirement* Task::getLastReq() const {
    return m_pRequirements->count() > 0 ? static_cast<Requirement*>(m_pRequirements->lastObject()) : nullptr;
}

void Task::updateGlobalData() {
    qorSharedData* shared = qorSharedData::sharedData();
    Role* role = Role::shareRole();
    Task* gotoTask = shared->getGotoTask();
    if (gotoTask != nullptr &&
        (gotoTask->getState() == 3 || role->findTask(gotoTask->getTaskId()) == nullptr)) {
        shared->setGotoTask(nullptr);
    }
    engine::Array* maps = shared->getTaskMapIdArr();
    if (maps == nullptr) {
        shared->setTaskMapIdArr(engine::Array::create());
        maps = shared->getTaskMapIdArr();
    }
    // The array is refilled in place, so whoever holds the pointer sees the new list.
    maps->removeAllObjects();
    Task* mainTask = Role::getAcceptMainTask();
    // The first entry is reserved for the main task, which is why -1 is stored here while the
    // other tasks are left out when they have no map. With main map 12 and other tasks at 7, -1
    // and 9, the list becomes 12, 7, 9.
    maps->addObject(
        engine::Integer::create(mainTask != nullptr ? mainTask->getUnfinishConditionMapId() : -1));
    for (engine::Object* object : *role->getTaskArr()) {
        Task* task = static_cast<Task*>(object);
        // The main task already has the first entry; without this test its map would be listed
        // twice.
        if (mainTask != nullptr && task->getTaskId() == mainTask->getTaskId()) continue;
        const int mapId = task->getUnfinishConditionMapId();
        if (mapId >= 0) maps->addObject(engine::Integer::create(mapId));
    }
    if (Task* random = role->getRandomTask()) {
        const int mapId = random->getUnfinishConditionMapId();
        if (mapId >= 0) maps->addObject(engine::Integer::create(mapId));
    }
}

int Task::getUnfinishConditionMapId() {
    // Returning first means a finished task gets -1 even if some requirement is still unmet.
    if (m_cState == 3) return -1;
    const Requirement* requirement = findConditionTranRtReq();
    return requirement != nullptr ? requirement->m_nMapId : -1;
}

SmartPointer<Vector<int>> Task::findConditionTran(int& target) {
    SmartPointer<Vector<int>> route(new Vector<int>());
    Requirement* requirement = findConditionTranRtReq();
    // A task not yet accepted, or with nothing left unmet, leads to the start NPC's map. A map id
    // of 0 or the default -1 leaves target as the caller set it, so the caller should give it a
    // known value beforehand.
    if (m_uAccepted == 0 || requirement == nullptr) {
        if (m_nStartNpcMapId > 0) target = m_nStartNpcMapId;
        return route;
    }
    switch (requirement->m_cKind) {
        case 11:
        case 14:
        case 15:
        case 16:
        case 17:
            // These kinds are handed to KRandomTask, and target stays untouched.
            KRandomTask::gotoTaskEnterance(this);
            return route;
        case 9:
            // Level goals have no place to travel to: a role at level 20 with a goal of 30 gets a
            // notice naming level 30, and target is left alone.
            if (Role::shareRole()->m_nLevel < requirement->m_nTargetCount) {
                char text[256];
                std::snprintf(text, sizeof(text), "达到%d级才能完成任务，做副本可获得大量经验！",
                              requirement->m_nTargetCount);
                qorSpeNotify* notify = qorSpeNotify::create();
                if (notify != nullptr) {
                    notify->initWithText(qorUtil::atu_rtStr(text).c_str());
                    qorSharedData::sharedData()->pushNotifyMsg(notify);
                }
            }
            return route;
        default:
            break;
    }
    // A negative m_nValueM gives no target of its own, and only kind 4 then falls back to
    // m_nTargetId. With kind 4, m_nValueM -1 and m_nTargetId 501 the target is 501; an m_nValueM
    // of 0 is used as it is.
    if (requirement->m_nValueM < 0) {
        if (requirement->m_cKind == 4) target = requirement->m_nTargetId;
        return route;
    }
    target = requirement->m_nValueM;
    return route;
}

std::vector<std::string> Task::splitDescCondition() {
    std::vector<std::string> lines;
    for (engine::Object* entry : *m_pRequirements)
        lines.push_back(static_cast<Requirement*>(entry)->getDesc());
    return lines;
}

std::vector<bool> Task::splitDescConditionState() {
    const int level = Role::shareRole()->m_nLevel;
    std::vector<bool> met;
    for (engine::Object* entry : *m_pRequirements) {
        Requirement* requirement = static_cast<Requirement*>(entry);
        // Every requirement is visited here, so all reached level goals are marked, including
        // those after an unmet one. The results line up by index with splitDescCondition.
        if (requirement->m_cKind == 9 && requirement->m_nTargetCount <= level) requirement->m_cState = 3;
        met.push_back(requirement->m_cState == 3);
    }
    return met;
}

std::string Task::toDescCondition() {
    const std::string colon = qorUtil::atu_rtStr("：");
    std::string text;
    int index = 1;
    for (engine::Object* entry : *m_pRequirements) {
        // The break goes before each entry but the first, so the text does not end in an empty
        // line.
        if (index > 1) text += "\n";
        text += qorUtil::intTostring(index) + colon + static_cast<Requirement*>(entry)->getDesc();
        ++index;
    }
    return text;
}

KSpineJson Task::toDescPrise(engine::Array* rewards) {
    KSpineJson all = KSpineJson::createArray(nullptr);
    if (rewards == nullptr) return all;
    bool lineBreak = false;
    for (engine::Object* entry : *rewards) {
        Reward* reward = static_cast<Reward*>(entry);
        // The single break splits the list cleanly only if rewards are sorted by kind, as load
        // does for m_pRewards. Kinds 1, 3, 5, 6 get it before 5; if the first reward is already
        // above 4, the break opens the array.
        if (!lineBreak && reward->m_cKind > 4) {
            all.addItem(KChatJsonNode::createLineBreakJson());
            lineBreak = true;
        }
        KSpineJson elements = reward->toDesJson();
        while (elements.getItemCount() > 0) all.addItem(elements.removeItemByIndex(0));
        // Its items have moved to all by now, taken from the front to keep their order, so only
        // the emptied container is disposed of.
        elements.dispose();
    }
    return all;
}

int Task::compareReward(engine::Object* a, engine::Object* b) {
    return static_cast<Reward*>(a)->m_cKind - static_cast<Reward*>(b)->m_cKind;
}

void Task::sortReward(engine::Array* rewards) {
    KUi::sortArray(rewards, compareReward);
}

void Task::clearTaskTip() {
    taskTips().clear();
}

void Task::setTaskPlot(TaskPlot* plot) {
    assignRetained(m_pPlot, plot);
}

}  // namespace TOVRA
