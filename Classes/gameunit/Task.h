// One task of the player, read from the task record: identity, kind, state,
// the NPCs that give and take it, its texts, goals (requirements), rewards
// and story plot; describes itself to the task screens and says where
// automatic travel goes for it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/Vector.h"
#include "ui/klib/KSpineJson.h"

class AbstractData;
class DataInputStream;
class TaskPlot;

namespace engine {
class Array;
}

namespace TOVRA {

class Requirement;

class Task : public engine::Object {
  public:
    // Autoreleased; accepted, NPC map ids -1, empty lists, no plot.
    static Task* create();
    Task();
    ~Task() override;

    // Reads one task record with its requirements, rewards (then sorted by
    // kind), optional rewards and plot. The lists stop at the first entry
    // that ran past the end; false when anything did or the plot could not
    // be read whole.
    bool load(DataInputStream* in);
    bool load(SmartPointer<DataInputStream>& in);
    // The task as load reads it, plot included.
    DynArray<signed char> toBytes();

    int getTaskId() const { return m_nTaskId; }
    void setTaskId(int id) { m_nTaskId = id; }
    int getState() const { return m_cState; }
    void setState(int state);

    bool isMainTask() const { return m_nStyle == 0; }
    bool finishNeedNpc() const { return m_cFinishNeedNpc == 1; }
    signed char getSelectPrize() const { return m_cSelectPrize; }
    // The labels of the type and style (UTF-8); empty outside 0 to 9.
    std::string taskTypeStr() const;
    std::string taskStyleStr() const;

    // Requirements, rewards and optional rewards (engine arrays, never null).
    engine::Array* getRequirements() const { return m_pRequirements; }
    engine::Array* getRewards() const { return m_pRewards; }
    engine::Array* getOptionalRewards() const { return m_pOptionalRewards; }

    // The first requirement of that id, or null.
    Requirement* findCondition(int requirementId) const;
    // The first requirement not yet met (a level goal the role has reached is
    // marked met on the way), or null.
    Requirement* findConditionTranRtReq();
    Requirement* getUncompletedReq() { return findConditionTranRtReq(); }
    Requirement* getLastReq() const;
    // -1 for a finished task or when every requirement is met; else the map
    // of the first unmet one.
    int getUnfinishConditionMapId();
    // Where automatic travel goes: the target is set in the out argument (or
    // left alone); the route values are empty.
    SmartPointer<Vector<int>> findConditionTran(int& target);

    // One description per requirement, and whether each is met.
    std::vector<std::string> splitDescCondition();
    std::vector<bool> splitDescConditionState();
    // "1：<desc>\n2：<desc>" over the requirements.
    std::string toDescCondition();
    // The rewards as one rich-text element array, a line break before the
    // first reward of a kind above 4; the caller disposes of it.
    KSpineJson toDescPrise(engine::Array* rewards);
    KSpineJson toDescPrise() { return toDescPrise(m_pRewards); }

    // Reward kind of a minus that of b, and the stable sort by it.
    static int compareReward(engine::Object* a, engine::Object* b);
    static void sortReward(engine::Array* rewards);

    // Recomputes the task-driven shared data after a change of the role's
    // tasks: a travel target that is finished or no longer held is dropped,
    // and the goal map list becomes the accepted main task's map (-1 without
    // one), then the maps (0 or more) of the other tasks and the random task.
    static void updateGlobalData();
    // Applies a task message that no screen took to the role's tasks: 19/12
    // (progress of a task or of one of its goals) and 19/2 (a task added,
    // replaced or removed). True for those two, false for anything else.
    static bool handleCommonProtocol(AbstractData* msg);

    // Task tips: nothing adds any.
    void addTaskTip(int id, const std::string& text) { (void)id, (void)text; }
    static void clearTaskTip();

    virtual int getSearchStartDrawID() { return m_nSearchStartDrawId; }
    virtual int getSearchEndDrawID() { return m_nSearchEndDrawId; }
    virtual int getStartNpcMapID() { return m_nStartNpcMapId; }
    virtual int getEndNpcMapID() { return m_nEndNpcMapId; }
    virtual TaskPlot* getTaskPlot() { return m_pPlot; }
    // Retains the new plot, releases the old one.
    virtual void setTaskPlot(TaskPlot* plot);

    unsigned char m_uAccepted = 1;
    std::string m_strName;
    std::string m_strAcceptText;
    std::string m_strThirdText;
    std::string m_strFinishText;
    int m_nSortOrder = 0;
    int m_nTaskId = 0;
    int m_nStyle = 0;
    int m_nType = 0;
    signed char m_cState = 0;
    signed char m_cSelectPrize = 0;
    signed char m_cSpare = 0;
    signed char m_cFinishNeedNpc = 0;
    int m_nSearchStartDrawId = 0;
    int m_nSearchEndDrawId = 0;
    int m_nAcceptNpcPicId = 0;
    int m_nFinishNpcPicId = 0;
    int m_nStartNpcMapId = -1;
    int m_nEndNpcMapId = -1;
    // Where a task finished by a progress message is handed in.
    short m_nCompleteMapId = 0;
    short m_nCompleteX = 0;
    short m_nCompleteY = 0;
    std::string m_strCompleteName;
    unsigned char m_uCompleted = 0;

  private:
    // Items 1 to 17 of the record, read or written (RecordReader, RecordWriter).
    template <typename Io>
    void transferHead(Io& io);
    // Reads count records of T into list; false at the first that ran past the end.
    template <typename T>
    static bool loadList(DataInputStream* in, engine::Array* list);

    engine::Array* m_pRequirements;     // of Requirement, retained
    engine::Array* m_pRewards;          // of Reward, retained
    engine::Array* m_pOptionalRewards;  // of Reward, retained
    TaskPlot* m_pPlot = nullptr;        // retained
};

}  // namespace TOVRA
