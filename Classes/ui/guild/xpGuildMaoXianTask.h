// The adventure hall's task page: four task cards, the refresh button (for
// diamonds) with the countdown to the server's next refresh, and the count of
// tasks left today. Each time it comes on the stage it asks for the task list;
// when the countdown runs out it asks once more. The hall hands it the task
// list and the task award replies; the award texts fly up one at a time.
#pragma once

#include <deque>
#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class MenuItemSprite;
class Object;
class TtfLabel;
}  // namespace engine
class COMMUNITY_AwardCommunityTaskOk;
class COMMUNITY_SendCommunityTaskList;
class qorSpeFlySprite;
class qorUiVirtualMenu;
class xpGuildMaoXianTaskDesc;

class xpGuildMaoXianTask : public qorUiTouchLayer {
  public:
    static constexpr int kCards = 4;
    // Seconds added to the server's refresh time before the page asks again.
    static constexpr int kRefreshMargin = 3;

    // Null when the layer cannot be made.
    static xpGuildMaoXianTask* create();
    // Lets go of the cards and the menu, forgets itself as the listener of its
    // refresh question and stops hearing the end of an award notice in the air.
    ~xpGuildMaoXianTask() override;

    // Enters, starts the update and asks for the task list (32/51).
    void onEnter() override;
    // Stops the update; the received mark, the waiting award texts and the
    // notice in the air are forgotten (the notice flies on, calling nobody).
    void onExit() override;
    // The count and the countdown; the automatic request; the next award notice.
    void update(float dt) override;

    // To the page's own menu; every touch is claimed, none swallowed.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The list fills the cards from the first, at most four (the arrays read
    // to the shortest); cards beyond it keep what they showed. The refresh
    // button is on while a task is still offered; the countdown starts again.
    void gCOMMUNITY_SendCommunityTaskList(COMMUNITY_SendCommunityTaskList* message);
    // The award texts wait for their turn to fly, in order.
    void gCOMMUNITY_AwardCommunityTaskOk(COMMUNITY_AwardCommunityTaskOk* message);
    // Tasks per day at the hall's level.
    void updateCurDayTaskNum(int number);
    // Adds to the tasks left today.
    void updateCurRemainTaskNum(int number);
    void setRefreshToken(int diamonds) { m_nRefreshToken = diamonds; }
    // The end of an award notice's flight: the next may fly.
    void showRewardIng();

    // Asks before refreshing the list for diamonds.
    void onShuaXin(engine::Object* sender);
    // 2 (OK) asks for a new list (32/53).
    void onConfrimedShuaXin(int result);

    xpGuildMaoXianTaskDesc* getCard(int index) const;
    engine::MenuItemSprite* getRefreshButton() const { return m_pRefreshButton; }
    engine::TtfLabel* getCountLabel() const { return m_pCountLabel; }
    engine::TtfLabel* getRefreshTimeLabel() const { return m_pRefreshTimeLabel; }
    int getRefreshToken() const { return m_nRefreshToken; }
    int getRemainTask() const { return m_nRemainTask; }
    int getTotalTask() const { return m_nTotalTask; }
    int getRefreshRemain() const { return m_nRefreshRemain; }
    bool isRewardShowing() const { return m_bRewardShowing; }
    size_t getWaitingRewardCount() const { return m_rewardTexts.size(); }

  private:
    xpGuildMaoXianTask();
    bool initCommon();
    void showNextReward();
    // The notice in the air calls nobody any more and is let go.
    void dropRewardNotice();

    int m_nRefreshToken = 0;
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained, no items
    engine::TtfLabel* m_pCountLabel = nullptr;   // a descendant
    engine::Array* m_pCards = nullptr;           // retained, the four cards in order
    int m_nRefreshTime = 0;
    int m_nRefreshRemain = 0;
    double m_dListTime = 0;
    engine::TtfLabel* m_pRefreshTimeLabel = nullptr;  // a descendant
    int m_nRemainTask = 0;
    int m_nTotalTask = 0;
    bool m_bListReceived = false;
    engine::MenuItemSprite* m_pRefreshButton = nullptr;  // a descendant
    bool m_bRewardShowing = false;
    std::deque<std::string> m_rewardTexts;
    qorSpeFlySprite* m_pRewardNotice = nullptr;  // retained while it flies for this page
};
