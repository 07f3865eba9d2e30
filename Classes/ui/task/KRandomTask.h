// The daily random task screen: a throw of the die uses one of the day's
// dice, earns vitality and brings one daily random task, which the screen
// shows with its rewards, leads to, commits or abandons; vitality chests
// along a bar open once their threshold is reached, and dice packs can be
// bought. Its two statics also serve the task list and the task model.
#pragma once

#include "TASK.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KItemShowPtl.h"
#include "ui/klib/KTOVRATouch.h"

namespace TOVRA {
class Task;
}
class AbstractData;

class KRandomTask : public qorUiScreenLayer, public KCCLayoutDelegate {
  public:
    static constexpr const char* kLayoutFile = "ui/routine/KRandomTask.json";
    static constexpr const char* kName = "KRandomTask";
    // The tag of the rolling die on the die button.
    static constexpr int kRollingTag = 100;
    static constexpr float kLockSeconds = 5;

    // Null when the layout or one of its two panels is missing.
    static KRandomTask* create();
    KRandomTask();
    ~KRandomTask() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // The six buttons with their actions; null for every other widget.
    engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) override;

    // On: the handler for the task messages and for the network failures,
    // both at priority 0; off: every handler of the screen goes.
    void setNetProtocolCallback(bool on);
    // Takes 19/6, 19/23, 19/25 and 19/29; a failure of sub type 2 (a server
    // error or a send without connection) releases the touch lock and is
    // passed on, as is everything else.
    bool netProtocolCallback(AbstractData* message);

    // ---- requests, each waiting for its reply ----
    void sTASK_GetEveryDayTaskDesc(int taskId);
    void sTASK_BuyTaskTimes(int buyTimes);
    void sTASK_ThrowPoint();
    void sTASK_GetVitalityReward(int itemId);
    void sTASK_AbandonTask(int taskId);
    void sTASK_CommitTask(int taskId, int itemId);

    // ---- replies ----
    bool gTASK_SendEveryDayTaskDesc(AbstractData* message);
    bool gTASK_BuyTaskTimesResult(AbstractData* message);
    bool gTASK_VitalityRewardResult(AbstractData* message);
    bool gTASK_TaskCompleted(AbstractData* message);

    // ---- building ----
    void initUiDiceCount();
    // The dice panel without a random task, else the task panel.
    void initUiMidPanel();
    // The die rolling (and the wait for the task begins) or at rest on its face.
    void initUiDicePanel(bool throwing);
    void initUiTaskPanel();
    // The chests along the bar, the bar and the vitality number.
    void initUiVitality();

    // ---- buttons ----
    void onClickExitButton(engine::Object* sender);
    void onClickBuyDiceButton(engine::Object* sender);
    // The buy dialog's button, tagged with the number of packs.
    void onEndBuyDice(engine::Object* sender);
    void onClickDiceButton(engine::Object* sender);
    // The chest whose index is the button's tag.
    void onClickTakeAwardButton(engine::Object* sender);
    void onClickGiveUpButton(engine::Object* sender);
    void onClickCommitButton(engine::Object* sender);
    void onClickGotoButton(engine::Object* sender);

    // ---- timed steps ----
    // With the random task there: the die at rest, and a second later the
    // task panel; without it: looks again in a second, for as long as the
    // screen is open.
    void onCheckTask();
    void onEndShowDiceForAddVitality(float dt);

    // The role holds a random task and it is finished (state 3).
    static bool isRandomTaskFinish();
    // Opens the place where the task's first unmet goal is done: the arena,
    // automatic travel, the forging screen on its refine or strengthen tab,
    // the bag or the skill window, by the goal's kind. Nothing for a null
    // task, a task without an unmet goal or another kind.
    static void gotoTaskEnterance(TOVRA::Task* task);

    const TASK_SendEveryDayTaskDesc& getTaskDesc() const { return m_taskDesc; }
    int getDiceFace() const { return m_iDiceFace; }
    int getLastRequestSubType() const { return m_iLastRequestSubType; }
    bool isTouchLocked() const { return m_touchLock.isDisable(); }
    // The node of that name in the screen's layout, or null.
    engine::Node* findNode(const char* name) const;

  private:
    // Queues the request and remembers its sub type.
    void send(AbstractData* message);
    // The number of chests: the length the three chest arrays share.
    int chestCount() const;

    int m_iLastRequestSubType = -1;
    TASK_SendEveryDayTaskDesc m_taskDesc;
    TASK_BuyTaskTimesResult m_buyResult;
    TASK_VitalityRewardResult m_vitalityResult;
    int m_iDiceFace = 6;
    KTOVRA::DisableTouch m_touchLock;
    KItemShowPtl m_itemShowPtl;
    engine::Node* m_pRoot = nullptr;  // the layout, a child
};
