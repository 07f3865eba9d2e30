// The world boss panel over the map of the event. It asks for the boss state
// when it enters, hands every boss message to the shared world boss data,
// shows itself with the first boss status and notes the end of the event;
// outside battles it counts a frozen role's freeze down, the role drawn grey
// meanwhile, and lets the role act again when the freeze has run out.
#pragma once

#include "engine/scene/TintNode.h"

class AbstractData;
class KWorldBossData;

class KWorldBossPanel : public engine::TintNode {
  public:
    // Constructed, initialised and autoreleased; null when init fails.
    static KWorldBossPanel* create();
    ~KWorldBossPanel() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Hands the message to the data first; consumes the boss status, the hit
    // points and the ranking (109/2, 7, 8), not the player status (109/3).
    bool netProtocolCallback(AbstractData* message);

    enum Stage { kMade = 0, kEntered = 1, kEndDue = 2, kEndShown = 3 };
    int getStage() const { return m_nStage; }
    KWorldBossData* getBossData() const { return m_pBossData; }

  private:
    KWorldBossPanel();

    void gBOSS_NotifyStatus();
    void gBOSS_NotifyPlayerStatus();
    void gBOSS_UpdateHp();

    KWorldBossData* m_pBossData = nullptr;  // one hold, from construction to destruction
    int m_nStage = kMade;
};
