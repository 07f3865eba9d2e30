// The adventure hall (screen "xpGuildMaoXian"), opened from the guild main
// screen: the tabs of the adventure tasks and of the guild's offer rewards,
// one page shown at a time (the other kept off the stage with what it
// showed), and the info panel with the hall's level, three lines of its
// effect or of the offer rules, and the button that raises the level for
// guild funds. It takes the task replies of the COMMUNITY messages and hands
// the task list and the task awards to its task page; it also holds the
// senders of the task requests, which wait for their replies.
#pragma once

#include "ui/base/qorUiMenuScreenLayer.h"

namespace engine {
class BitmapFontLabel;
class MenuItemSprite;
class Node;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine
class AbstractData;
class COMMUNITY_GetTaskInfoOk;
class COMMUNITY_TaskUpgradeOk;
class CQTabControl;
class KGuildOfferRewardNode;
class xpGuildMaoXianTask;

class xpGuildMaoXian : public qorUiMenuScreenLayer {
  public:
    static constexpr const char* kName = "xpGuildMaoXian";

    // The hall with its task tab shown; null when it cannot be built.
    static xpGuildMaoXian* create();
    // Lets go of both pages and forgets itself as the listener of its question.
    ~xpGuildMaoXian() override;

    // The page shown enters first; then the handler for 32 and the task info
    // of the role's guild (32/49).
    void onEnter() override;
    void onExit() override;
    // The info panel's texts, every frame.
    void update(float dt) override;

    // Takes the level-up (32/48), the task info (32/50), the task list (32/52)
    // and the task award (32/75); the rest goes on.
    bool handleSegmentFunc(AbstractData* message);
    void gCOMMUNITY_GetTaskInfoOk(COMMUNITY_GetTaskInfoOk* message);
    // One more task left today, and the task info asked for again.
    void gCOMMUNITY_TaskUpgradeOk(COMMUNITY_TaskUpgradeOk* message);

    // Reports the press, then shows the task page unless it is shown.
    void onClickDownTask(engine::Object* sender);
    void onClickDownXuanShang(engine::Object* sender);
    // Closes the hall at once.
    void onClose(engine::Object* sender);
    // Closes it and opens the guild main screen, the heads-up layer kept hidden.
    void onReturn(engine::Object* sender);
    // Nothing before the first task info; at the highest level a notice; else
    // the question of the price.
    void onLevelUp(engine::Object* sender);
    // 2 (OK) raises the level (32/47).
    void onConfirmedLevelUp(int result);

    // Each answers as the connection did (1 when there was none, else 0), or
    // -1 with nothing sent when the message cannot be made.
    static int rCOMMUNITY_TaskUpgrade();
    static int rCOMMUNITY_GetTaskInfo(int guildId);
    static int rCOMMUNITY_GetCommunityTaskList();
    static int rCOMMUNITY_RefreshCommunityTaskList();
    static int rCOMMUNITY_AcceptCommunityTask(int taskId);
    static int rCOMMUNITY_FinishCommunityTask(int taskId);
    static int rCOMMUNITY_AwardCommunityTask(int taskId);

    xpGuildMaoXianTask* getTaskPage() const { return m_pTaskPage; }
    KGuildOfferRewardNode* getOfferRewardPage() const { return m_pOfferRewardPage; }
    CQTabControl* getTabControl() const { return m_pTabControl; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::TtfLabel* getInfoLabel(int line) const;
    engine::BitmapFontLabel* getLevelLabel() const { return m_pLevelLabel; }
    engine::MenuItemSprite* getLevelUpButton() const { return m_pLevelUpButton; }
    bool isTaskTab() const { return m_bTaskTab; }
    int getLevel() const { return m_nLevel; }
    int getUpgradeMoney() const { return m_nUpgradeMoney; }

  private:
    xpGuildMaoXian() = default;
    bool initCommon();
    void buildInfoPanel(engine::Node* container, float width, float height);

    xpGuildMaoXianTask* m_pTaskPage = nullptr;            // retained
    KGuildOfferRewardNode* m_pOfferRewardPage = nullptr;  // retained
    CQTabControl* m_pTabControl = nullptr;                // a child of the background
    engine::Sprite* m_pBackground = nullptr;              // a descendant
    engine::TtfLabel* m_pInfoLabel1 = nullptr;            // a descendant
    engine::TtfLabel* m_pInfoLabel2 = nullptr;            // a descendant
    engine::TtfLabel* m_pInfoLabel3 = nullptr;            // a descendant
    engine::BitmapFontLabel* m_pLevelLabel = nullptr;     // a descendant
    engine::MenuItemSprite* m_pLevelUpButton = nullptr;   // a descendant
    bool m_bTaskTab = false;
    bool m_bTaskInfoReceived = false;  // a task info has arrived
    int m_nUpgradeMoney = 0;
    int m_nCurrentTaskNum = 0;
    int m_nLevel = 0;
    int m_nNextTaskNum = 0;
    int m_nRefreshToken = 0;
};
