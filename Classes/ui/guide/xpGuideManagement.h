// The tutorial manager: the guide tables, the queue of conditions waiting to
// start, the running guide and its steps, the new-function announcement, the
// menu unlock table and the path arrow of the heads-up layer. One instance,
// made on first use; everything runs on the main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"
#include "ui/guide/xpGuideDesc.h"

namespace engine {
class Array;
class Node;
}  // namespace engine
class xpGuideLayer;
class xpNewFunctionLayer;

class xpGuideManagement : public engine::Object {
  public:
    static xpGuideManagement* sharedXpGuideManagement();
    // No tutorial running and no screen's menu marked, when the manager was made (tests start
    // from it).
    static void resetShared();

    // Ends any guide, empties the queue and reloads both tables.
    void reset();
    // Switches every tutorial off (true) or on.
    void closeGuide(bool close) { m_bCloseGuide = close; }
    bool isCloseGuide() const { return m_bCloseGuide; }

    // A task accepted (taskState 0) or completed (1), or a level reached
    // (taskId -1): refreshes the unlocks and queues the first matching
    // condition (guide 55 starts at once). Its guide id, or -1.
    int checkGuideCondition(int taskId, int level, int taskState);
    // Queues the first condition of the guide; -1 or no such condition: nothing.
    void addGuideByGuideId(int guideId);
    // Queues guide 1 for a role that has not seen it yet.
    void checkFistGuideCanBegin();
    // The per-frame driver: at most one queued condition starts per frame.
    void updateGuide();
    // Starts the guide now; a guide without a record or steps, or whose
    // first step names a heads-up item the layer lacks, ends at once.
    void guideBegin(int guideId);
    // The next step of the running guide, or its end after the last.
    void guideStepNext();
    void guideEnd() { guideEndByUnForcibly(false); }
    // Ends the running guide; clearQueue also empties the queue.
    void guideEndByUnForcibly(bool clearQueue);

    // A guide runs, or a new function is being announced.
    bool isGuideing() const { return m_bGuideing; }
    int getCurGuideId() const { return m_nCurGuideId; }
    // The drag flag of the step on display while a guide runs, else -1.
    int getDragFlag() const;
    int getCurGuideListCount() const;
    xpGuideLayer* getGuideLayer() const { return m_pGuideLayer; }
    // Enables or disables the overlay; enabling is refused while a hidden
    // menu item other than 106 is still to fade in.
    void setGuideLayerEnable(bool enable);
    bool isGuideLayerEnable() const;
    void guideLayerTouchCancel();
    // The forced mode of the running guide (the last queued condition's).
    bool isForcibly() const { return m_nUnforcibly != 1; }

    // ---- menu unlocks ----
    void initMenuItemProgress();
    // Adds to the heads-up layer every item this progress or the role opens.
    void setMenuItem(int progress);
    bool getMenuItemState(int tag) const;
    bool getBattleMenuItemState(int tag) const { return tag == 100 || getMenuItemState(tag); }
    // The hint of the first entry with the tag (UTF-8, valid for the frame), or null.
    const char* getMenuItemTisp(int tag) const;
    const std::vector<_MenuProgress>& getMenuProgress() const { return m_vMenuProgress; }

    // ---- path arrow over the auto-path button ----
    engine::Node* addPathGuideArrow();
    void updatePathGuideArrow();
    engine::Node* getPathGuideArrow() const { return m_pPathGuideArrow; }
    bool isPathArrowShowPending() const { return m_bPathArrowShowPending; }

    // The welcome picture on the shared root layer.
    void addFirstGuideLayer();
    void addExchangSkillGuide() {}
    void checkNpcGuide(int npcId) { (void)npcId; }

    // ---- tables ----
    void initGuideList();
    engine::Array* getConditionList() const { return m_pConditionList; }
    engine::Array* getRecordList() const { return m_pRecordList; }
    xpGuideRecordDesc* findGuideRecordById(int guideId) const;

    // ---- new function ----
    xpNewFunctionLayer* getNewFunctionLayer() const { return m_pNewFunctionLayer; }
    engine::Node* getNewFunctionNode() const { return m_pNewFunctionNode; }
    engine::Point getNewFuncIconMovePoint() const { return m_tNewFuncIconMovePoint; }
    // The popup was closed: the icon flies to its item, or the guide begins.
    void newFunctionCallBack();
    void newFunctionMoveCallBack();

    virtual int getCurMenuTag() const { return m_nCurMenuTag; }
    virtual void setCurMenuTag(int tag) { m_nCurMenuTag = tag; }
    virtual bool getFirstLayerExist() const { return m_bFirstLayerExist; }
    virtual void setFirstLayerExist(bool exist) { m_bFirstLayerExist = exist; }
    virtual bool getLevelUp() const { return m_bLevelUp; }
    virtual void setLevelUp(bool levelUp) { m_bLevelUp = levelUp; }
    virtual int getCopyChapterGuideState() const { return m_nCopyChapterGuideState; }
    virtual void setCopyChapterGuideState(int state) { m_nCopyChapterGuideState = state; }

    xpGuideManagement(const xpGuideManagement&) = delete;
    xpGuideManagement& operator=(const xpGuideManagement&) = delete;

  private:
    xpGuideManagement();

    // False when the first step names a heads-up item the open layer lacks.
    bool setMenuItemAction(xpGuideRecordDesc* record);
    void newFunction(xpGuideConditionDesc* condition);
    void createNewFunctionNode(xpGuideConditionDesc* condition);
    void setNewFuncIconMovePoint(xpGuideConditionDesc* condition);
    // Ends a guide whose data cannot run.
    void abandonGuide(int guideId, const char* why);
    void showPathArrowLater();
    void pathGuideArrowShow();

    engine::Array* m_pConditionList;  // retained, of xpGuideConditionDesc
    engine::Array* m_pRecordList;     // retained, of xpGuideRecordDesc
    engine::Array* m_pConditionQueue;  // retained; duplicates allowed
    std::vector<_MenuProgress> m_vMenuProgress;

    bool m_bGuideing = false;
    int m_nCurGuideId = -1;
    engine::Array* m_pCurStepArr = nullptr;  // retained while a guide runs
    unsigned int m_uNextStepIndex = 0;
    int m_nUnforcibly = -1;
    bool m_bCloseGuide = false;
    int m_nCurMenuTag = -1;
    bool m_bFirstLayerExist = false;
    bool m_bLevelUp = false;
    int m_nCopyChapterGuideState = 0;

    xpGuideLayer* m_pGuideLayer;              // retained
    xpNewFunctionLayer* m_pNewFunctionLayer;  // retained
    engine::Node* m_pNewFunctionNode;         // retained
    engine::Node* m_pPathGuideArrow;          // retained
    engine::Point m_tNewFuncIconMovePoint{-1, -1};
    bool m_bPathArrowShowPending = false;
};
