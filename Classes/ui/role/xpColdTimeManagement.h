// The keeper of the player's five server cool-downs (role and mercenary skill
// upgrades, equipment strengthening, prayer, divination) and of the two buff
// lists, the role's and all mercenaries', that the cool-down drawer shows. It
// keeps values only: the drawer derives the remaining times every frame.
#pragma once

#include "engine/base/Object.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine
class xpUiVirtualMenu;

class xpColdTimeManagement : public engine::Object {
  public:
    // The cool-down kinds; each is also the tag of its reset button.
    static constexpr int DEF_SKILL_CD_ROLE = 0;
    static constexpr int DEF_SKILL_CD_MERCENARY = 1;
    static constexpr int DEF_EQUIP_CD = 2;
    static constexpr int DEF_PRAYER_CD = 3;
    static constexpr int DEF_STARCARD_CD = 4;
    static constexpr int kKinds = 5;

    static xpColdTimeManagement* shareColdTimeManagement();

    // One cool-down as the server sent it: the time (cdTime), the cool flag
    // (cdCold), the clearing fee per unit and the unit's seconds; the
    // remaining seconds last derived and the local arrival time (ms).
    struct ColdTime {
        double time = 0;
        unsigned char cool = 0;
        int fee = 0;
        int feeUnit = 0;
        bool set = false;
        double remainTime = 0;
        double receiveTime = 0;
    };
    // Each stores the values with the arrival time; nothing is shown here.
    void setRoleSkillTime(double time, unsigned char cool, int fee, int feeUnit);
    void setMercenarySkillTime(double time, unsigned char cool, int fee, int feeUnit);
    void setEquipTime(double time, unsigned char cool, int fee, int feeUnit);
    void setDivineTime(double time, unsigned char cool, int fee, int feeUnit);
    void setPrayerTime(double time, unsigned char cool, int fee, int feeUnit);
    const ColdTime& getRoleSkillTime() const { return m_aTimes[DEF_SKILL_CD_ROLE]; }
    const ColdTime& getMercenarySkillTime() const { return m_aTimes[DEF_SKILL_CD_MERCENARY]; }
    const ColdTime& getEquipTime() const { return m_aTimes[DEF_EQUIP_CD]; }
    const ColdTime& getDivineTime() const { return m_aTimes[DEF_STARCARD_CD]; }
    const ColdTime& getPrayerTime() const { return m_aTimes[DEF_PRAYER_CD]; }
    // The record of a kind; null outside 0 to 4.
    ColdTime* getColdTime(int kind);
    // Forgets the five cool-downs' values (the rows' display objects stay).
    void clearColdTimes();

    // The remaining seconds of a kind now, written back into its record
    // (never below 0); 0 outside the kinds.
    double updateRemainTime(int kind);
    // The diamonds that clearing a kind costs for its whole remaining seconds;
    // xpCommon::kNoClearFee when its record's figures give no price (qorPrice).
    int getClearFee(int kind) const;

    // The display objects of a kind's drawer row, each retained and released
    // when replaced (null forgets them).
    void setRow(int kind, engine::Node* timeLabel, engine::Node* stateLabel, engine::MenuItem* resetButton);
    engine::Node* getTimeLabel(int kind) const;
    engine::Node* getStateLabel(int kind) const;
    engine::MenuItem* getResetButton(int kind) const;

    // Rebuild the rows of the role's buffs, and of every mercenary's buffs.
    void initRoleBuffPanel();
    void initMerBuffPanel();
    int getRoleBuffPanelBuilds() const { return m_nRoleBuffPanelBuilds; }
    int getMerBuffPanelBuilds() const { return m_nMerBuffPanelBuilds; }
    engine::Node* getRoleBuffNode() const { return m_pRoleBuffNode; }
    engine::Node* getMerBuffNode() const { return m_pMerBuffNode; }
    xpUiVirtualMenu* getRoleBuffMenu() const { return m_pRoleBuffMenu; }
    xpUiVirtualMenu* getMerBuffMenu() const { return m_pMerBuffMenu; }

    // The cancel buttons: PLAYER 21/4 with the button's buff type, and
    // MERCENARY 60/54 with the mercenary id and buff type the button carries.
    void onClickCanelRoleBuff(engine::Object* sender);
    void onClickCanelMerBuff(engine::Object* sender);

    xpColdTimeManagement(const xpColdTimeManagement&) = delete;
    xpColdTimeManagement& operator=(const xpColdTimeManagement&) = delete;
    ~xpColdTimeManagement() override;

  private:
    xpColdTimeManagement();
    void setTime(int kind, double time, unsigned char cool, int fee, int feeUnit);

    struct Row {
        engine::Node* timeLabel = nullptr;        // retained
        engine::Node* stateLabel = nullptr;       // retained
        engine::MenuItem* resetButton = nullptr;  // retained
    };

    int m_nRoleBuffPanelBuilds = 0;
    int m_nMerBuffPanelBuilds = 0;
    ColdTime m_aTimes[kKinds];
    Row m_aRows[kKinds];
    engine::Node* m_pRoleBuffNode = nullptr;     // retained
    engine::Node* m_pMerBuffNode = nullptr;      // retained
    xpUiVirtualMenu* m_pRoleBuffMenu = nullptr;  // retained
    xpUiVirtualMenu* m_pMerBuffMenu = nullptr;   // retained
};
