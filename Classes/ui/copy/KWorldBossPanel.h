// The world boss panel over the map of the event: the boss's picture, name,
// level and hit-point bar with the damage numbers floating off it, a ranking
// strip that unfolds into the top ten with the player's own row, the role
// drawn grey while the player is frozen (the freeze counted down outside
// battles), and the end panel with its leave button once the event is over.
// It asks for the boss state when it enters and hands every boss message to
// the shared world boss data first.
#pragma once

#include "engine/scene/TintNode.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class Object;
}
class AbstractData;
class KWorldBossData;

class KWorldBossPanel : public engine::TintNode {
  public:
    // Node names, carried as the nodes' user-object strings.
    static constexpr const char* kBossInfoPanel = "bossInfoPanel";
    static constexpr const char* kRankPanel = "rankPanel";
    static constexpr const char* kBossIcon = "bossIcon";
    static constexpr const char* kBloodBar = "bloodBar";
    static constexpr const char* kBloodLabel = "bloodLabel";
    static constexpr const char* kRankDetailPanel = "rankDetailPanel";
    // The end panel's node, a child of the panel.
    static constexpr const char* kEndPanel = "activityEndPanel";
    static constexpr int kMaxRankRows = 10;
    static constexpr float kExitLockSeconds = 5;

    // Constructed, initialised and autoreleased; null when init fails.
    static KWorldBossPanel* create();
    ~KWorldBossPanel() override;

    // The boss and ranking strips; false when either picture is missing.
    bool init() override;
    // Asks for the boss state and hides the panel until the first boss status.
    void onEnter() override;
    void onExit() override;
    // The exit lock, the freeze count-down (not while a battle runs) and the
    // end panel once no formation, skill or inspire screen is open.
    void update(float dt) override;

    // Hands the message to the data first; consumes the boss status, the hit
    // points and the ranking (109/2, 7, 8), not the player status (109/3).
    // A request that could not be sent unlocks the end button.
    bool netProtocolCallback(AbstractData* message);

    // Rebuilt from the data: the boss strip, the bar and its damage numbers,
    // the ranking strip, the ranking rows, the end panel.
    void initUiBossInfo();
    void initUiBossBloodCut();
    void initUiRankList();
    void initUiRankDetailPanel();
    void initUiActivityEndPanel();

    // Folds or unfolds the ranking, turning the button with it.
    void onClickShowRankDetailBn(engine::Object* sender);
    // The help button has nothing to show.
    void onClickHelpBn(engine::Object* sender);
    // Leaves the event, then waits 5 s (or a failed send) before it asks again.
    void onClickActivityEndBn(engine::Object* sender);

    enum Stage { kMade = 0, kEntered = 1, kEndDue = 2, kEndShown = 3 };
    int getStage() const { return m_nStage; }
    KWorldBossData* getBossData() const { return m_pBossData; }
    bool isRankDetailShown() const { return m_bRankDetailShown; }
    bool isExitLocked() const { return m_tTouchLock.isDisable(); }
    int getHpLabelWidth() const { return m_nHpLabelWidth; }
    // A named node of the panel (breadth first), or null.
    engine::Node* findNode(const char* name);

  private:
    KWorldBossPanel();

    void gBOSS_NotifyStatus();
    void gBOSS_NotifyPlayerStatus();
    void gBOSS_UpdateHp();
    void gBOSS_UpdateRanking();

    KWorldBossData* m_pBossData = nullptr;  // one hold, from construction to destruction
    KTOVRA::DisableTouch m_tTouchLock;
    int m_nHpLabelWidth = 0;
    bool m_bRankDetailShown = false;
    int m_nStage = kMade;
};
