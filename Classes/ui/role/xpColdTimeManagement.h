// The cool-down manager; so far it only counts the rebuilds of its role and
// mercenary buff panels and keeps the last cool-down of each kind.
#pragma once

class xpColdTimeManagement {
  public:
    static xpColdTimeManagement* shareColdTimeManagement();

    void initRoleBuffPanel() { ++m_nRoleBuffPanelBuilds; }
    void initMerBuffPanel() { ++m_nMerBuffPanelBuilds; }
    int getRoleBuffPanelBuilds() const { return m_nRoleBuffPanelBuilds; }
    int getMerBuffPanelBuilds() const { return m_nMerBuffPanelBuilds; }

    // One cool-down as the server sent it: the time, the cool flag, the
    // clearing fee and the unit the fee is charged by.
    struct ColdTime {
        double time = 0;
        unsigned char cool = 0;
        int fee = 0;
        int feeUnit = 0;
        bool set = false;
    };
    void setRoleSkillTime(double time, unsigned char cool, int fee, int feeUnit) {
        m_tRoleSkill = {time, cool, fee, feeUnit, true};
    }
    void setMercenarySkillTime(double time, unsigned char cool, int fee, int feeUnit) {
        m_tMercenarySkill = {time, cool, fee, feeUnit, true};
    }
    void setEquipTime(double time, unsigned char cool, int fee, int feeUnit) {
        m_tEquip = {time, cool, fee, feeUnit, true};
    }
    void setDivineTime(double time, unsigned char cool, int fee, int feeUnit) {
        m_tDivine = {time, cool, fee, feeUnit, true};
    }
    void setPrayerTime(double time, unsigned char cool, int fee, int feeUnit) {
        m_tPrayer = {time, cool, fee, feeUnit, true};
    }
    const ColdTime& getRoleSkillTime() const { return m_tRoleSkill; }
    const ColdTime& getMercenarySkillTime() const { return m_tMercenarySkill; }
    const ColdTime& getEquipTime() const { return m_tEquip; }
    const ColdTime& getDivineTime() const { return m_tDivine; }
    const ColdTime& getPrayerTime() const { return m_tPrayer; }
    // Forgets the five cool-downs.
    void clearColdTimes() { m_tRoleSkill = m_tMercenarySkill = m_tEquip = m_tDivine = m_tPrayer = ColdTime(); }

    xpColdTimeManagement(const xpColdTimeManagement&) = delete;
    xpColdTimeManagement& operator=(const xpColdTimeManagement&) = delete;

  private:
    xpColdTimeManagement() = default;

    int m_nRoleBuffPanelBuilds = 0;
    int m_nMerBuffPanelBuilds = 0;
    ColdTime m_tRoleSkill;
    ColdTime m_tMercenarySkill;
    ColdTime m_tEquip;
    ColdTime m_tDivine;
    ColdTime m_tPrayer;
};
