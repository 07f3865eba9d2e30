// The world boss data shared by the screens of the world boss map: the last
// boss status, player status, hit points, ranking and pass reward the server
// sent, and the world boss requests. One object while anybody holds it.
#pragma once

#include "BOSS.h"
#include "engine/base/Object.h"

class AbstractData;

class KWorldBossData : public engine::Object {
  public:
    // The shared data, one more holder counted; `release` drops the hold.
    static KWorldBossData* retainData();
    // The shared data while somebody holds it, else null.
    static KWorldBossData* getData() { return s_pShared; }
    ~KWorldBossData() override;

    // Keeps a copy of the world boss messages 2, 3, 7, 8 and 12; never consumes.
    bool netProtocolCallback(AbstractData* message);
    // Registers netProtocolCallback for main type 109 (priority 0), or drops it.
    void setNetProtocolCallback(bool on);
    // The freeze countdown of the last player status, in seconds, and when it arrived (ms).
    float getFreezeCountdown() const { return m_fFreezeCountdown; }
    long long getFreezeArrival() const { return m_nFreezeArrival; }
    // The panel counts the freeze down and lets the role act again.
    void setFreezeCountdown(float seconds) { m_fFreezeCountdown = seconds; }
    void setPlayerState(signed char state) { m_tPlayerStatus.setState(state); }
    // The boss's hit points of the last update go into the kept boss status.
    void setBossHp(int hp) { m_tBossStatus.setBossHP(hp); }

    const BOSS_NotifyStatus& getBossStatus() const { return m_tBossStatus; }
    const BOSS_NotifyPlayerStatus& getPlayerStatus() const { return m_tPlayerStatus; }
    const BOSS_UpdateHp& getHp() const { return m_tHp; }
    const BOSS_UpdateRanking& getRanking() const { return m_tRanking; }
    const BOSS_NotifyPassReward& getPassReward() const { return m_tPassReward; }

    static void sBOSS_Request();
    static void sBOSS_Enter(int mapId);
    static void sBOSS_Exit();
    static void sBOSS_Battle(int bossId);

  private:
    KWorldBossData();

    static KWorldBossData* s_pShared;
    BOSS_NotifyStatus m_tBossStatus;
    BOSS_NotifyPlayerStatus m_tPlayerStatus;
    BOSS_UpdateHp m_tHp;
    BOSS_UpdateRanking m_tRanking;
    BOSS_NotifyPassReward m_tPassReward;
    float m_fFreezeCountdown = 0;
    long long m_nFreezeArrival = 0;
    bool m_bRegistered = false;
};
