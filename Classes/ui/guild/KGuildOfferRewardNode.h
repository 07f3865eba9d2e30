// The adventure hall's offer-reward page: the guild's offer rewards as rows
// with their kind, activity and reward-degree bars and the one action the
// server offers (activate or quick reward for diamonds after a question, join,
// take the reward), the selected one's award as item icons and the rules
// beneath. The records and the selection live in the shared guild data; each
// time the page comes on the stage it asks for the list afresh. Its requests
// are guarded by a touch lock of five seconds; selecting a row is not.
#pragma once

#include <deque>

#include "ui/base/qorUiTouchLayer.h"
#include "ui/guild/KGuildData.h"
#include "ui/klib/KItemShowPtl.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class MenuItem;
class Node;
class Object;
}  // namespace engine
class AbstractData;
class KUiMenuItems;
class KUiScrollLayer;

class KGuildOfferRewardNode : public qorUiTouchLayer {
  public:
    static constexpr int kActivityBarTag = 1 << 24;
    static constexpr int kRewardBarTag = 2 << 24;
    static constexpr float kLockSeconds = 5;

    // Null when the page cannot be built.
    static KGuildOfferRewardNode* create();
    // Lets go of the guild data and the item groups and forgets itself as the
    // listener of its questions.
    ~KGuildOfferRewardNode() override;

    bool init() override;
    // Handlers for 32 and -127, the list emptied and asked for (32/61).
    void onEnter() override;
    void onExit() override;
    // The touch lock counts down.
    void update(float dt) override;

    // The guild data sees every message first; then the list (32/62), a
    // state change (32/64) and a taken award (32/71) are the page's. An error
    // answer (-127/2) lifts the lock and goes on; the rest goes on.
    bool netProtocolCallback(AbstractData* message);
    void gCOMMUNITY_SendCommunityRewardList(void* message);
    // The row of the task refreshed; the lock lifted.
    void gCOMMUNITY_RewardStateChange(void* message);
    // The award sound.
    void gCOMMUNITY_AwardCommunityRewardOk(void* message);
    void gCOMMUNITY_SendCommunityRewardActionList(void* message);

    // One row per record, the first selected, and its award.
    void initUiList();
    // The row made anew for the record; a kind not among the six gives only its background.
    void initItem(engine::MenuItem* row, const KGuildData::OfferReward* record, bool selected);
    // The rows of that task (every row for a negative id) made anew.
    void updateUiList(int taskId);
    // Run after every refresh of the rows; the page has no main button.
    void initUiMainBn() {}
    // The selected record's award icons.
    void initUiAwardDes();

    // Selects the row.
    void onClickListItem(engine::Object* sender);
    // Selects the button's row, then its action.
    void onClickListBn(engine::Object* sender);
    void onClickQuickRewardBn(engine::Object* sender);
    void onClickTakeRewardBn(engine::Object* sender);
    // The item tip of the icon's item.
    void onClickAwardIcon(engine::Object* sender);
    // The answers of the questions: the lock lifted; OK (2) sends for the task asked about.
    void onEndActivateInquire(int result);
    void onEndQuickRewardInquire(int result);

    // The help lines the hall shows while this page is open (UTF-8, valid until the frame ends).
    static const char* getString01();
    static const char* getString02();
    static const char* getString03();

    KUiScrollLayer* getOfferList() const { return m_pOfferList; }
    engine::Node* getAwardNode() const { return m_pAwardNode; }
    KUiMenuItems* getButtonItems() const { return m_pButtonItems; }
    KUiMenuItems* getRowItems() const { return m_pRowItems; }
    bool isTouchLocked() const { return m_disableTouch.isDisable(); }
    int getSelectedTaskId() const { return m_pGuildData->m_nSelectedRewardTaskId; }
    KItemShowPtl& getItemShowPtl() { return m_itemShowPtl; }

  private:
    KGuildOfferRewardNode();
    // The selection moves to the task: the rows and the award made anew.
    void selectTask(int taskId);
    // Queues the question; its answer sends for the task.
    void inquire(const char* gbkText, int taskId, void (KGuildOfferRewardNode::*answer)(int));
    // The task of the oldest question still open, -1 for none.
    int takeInquiredTask();

    KGuildData* m_pGuildData;  // retained
    KTOVRA::DisableTouch m_disableTouch;
    KItemShowPtl m_itemShowPtl;
    KUiScrollLayer* m_pOfferList = nullptr;  // a child
    KUiMenuItems* m_pRowItems;               // retained
    KUiMenuItems* m_pButtonItems;            // retained
    engine::Node* m_pAwardNode = nullptr;    // a child
    std::deque<int> m_inquiredTasks;         // the tasks of the open questions, oldest first
};
