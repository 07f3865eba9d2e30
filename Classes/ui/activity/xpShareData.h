// The shared object of reward and guide flags, created before the first screen.
#pragma once

#include <map>
#include <string>
#include <utility>

class REWARD_CanDoTimesTarget;

class xpShareData {
  public:
    static xpShareData* shareXpShareData();

    // The text of the last level-up tip (role attribute 69).
    virtual std::string getLevelUpStrTips() const { return m_strLevelUpStrTips; }
    virtual void setLevelUpStrTips(std::string text) { m_strLevelUpStrTips = std::move(text); }

    // Takes the times a target may still be done; only the last pair is kept
    // so far (the activity data that uses it is not built yet).
    void gREWARD_CanDoTimesTarget(REWARD_CanDoTimesTarget* msg);
    int getCanDoTimes() const { return m_nCanDoTimes; }
    int getCanDoType() const { return m_nCanDoType; }
    // The level-up display is showing.
    bool getLevelShow() const { return m_bLevelShow; }
    void setLevelShow(bool showing) { m_bLevelShow = showing; }
    // The new-mercenary popup is up.
    bool getGetNewMerShow() const { return m_bGetNewMerShow; }
    void setGetNewMerShow(bool showing) { m_bGetNewMerShow = showing; }
    // The role-equipment guide is pending: the next better-equipment prompt starts it.
    bool getRoleEquipGuide() const { return m_bRoleEquipGuide; }
    void setRoleEquipGuide(bool pending) { m_bRoleEquipGuide = pending; }

    // The times left of a target, by its menu tag (0 when none was given).
    int getTargetTimes(int tag) const {
        auto it = m_mapTargetTimes.find(tag);
        return it != m_mapTargetTimes.end() ? it->second : 0;
    }
    void setTargetTimes(int tag, int times) { m_mapTargetTimes[tag] = times; }

    xpShareData(const xpShareData&) = delete;
    xpShareData& operator=(const xpShareData&) = delete;

  private:
    xpShareData() = default;
    virtual ~xpShareData() = default;

    std::string m_strLevelUpStrTips;
    int m_nCanDoTimes = 0;
    int m_nCanDoType = -1;

    bool m_bLevelShow = false;
    bool m_bGetNewMerShow = false;
    bool m_bRoleEquipGuide = false;
    std::map<int, int> m_mapTargetTimes;
};
