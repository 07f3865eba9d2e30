// The small pieces of screen state that screens of several subsystems hand to
// one another: the level-up tip text, the popup and guide flags, the bag
// screen's side, the mercenary entry its role strip scrolls to, the one
// more-attributes node of the role panel, the online-reward icon and the
// times left of the three kinds of daily targets the heads-up icons show.
// One instance, made on first use (at start-up, before the first screen) and
// never destroyed: the engine's singletons may be gone before a static's
// destructor would release its nodes.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Object.h"

class REWARD_CanDoTimesTarget;
class xpOnlineReward;
class xpRoleGengDuoShuXing;

class xpShareData : public engine::Object {
  public:
    // The heads-up icons whose count marks read the target times.
    static constexpr int kGoalIcon = 306;
    static constexpr int kDailyIcon = 302;
    static constexpr int kSevenDayIcon = 310;
    static constexpr int kTargetKinds = 3;

    static xpShareData* shareXpShareData();

    // The text of the last level-up tip (role attribute 69).
    virtual std::string getLevelUpStrTips() const { return m_strLevelUpStrTips; }
    virtual void setLevelUpStrTips(std::string text) { m_strLevelUpStrTips = std::move(text); }
    // Kept for the temple prayer's guide; nothing reads it yet.
    virtual unsigned char getOpenQiDaoGuide() const { return m_cOpenQiDaoGuide; }
    virtual void setOpenQiDaoGuide(unsigned char on) { m_cOpenQiDaoGuide = on; }
    // 1 while the level-up property popup is on screen.
    virtual unsigned char getLevelShow() const { return m_cLevelShow; }
    virtual void setLevelShow(unsigned char showing) { m_cLevelShow = showing; }
    // 1 while the new-mercenary popup is on screen.
    virtual unsigned char getGetNewMerShow() const { return m_cGetNewMerShow; }
    virtual void setGetNewMerShow(unsigned char showing) { m_cGetNewMerShow = showing; }
    // The next better-equipment prompt starts the role-equipment guide.
    virtual unsigned char getRoleEquipGuide() const { return m_cRoleEquipGuide; }
    virtual void setRoleEquipGuide(unsigned char pending) { m_cRoleEquipGuide = pending; }
    // Set when the new-mercenary popup closes early in the main story.
    virtual unsigned char getNewMerGuide() const { return m_cNewMerGuide; }
    virtual void setNewMerGuide(unsigned char on) { m_cNewMerGuide = on; }
    // The tag of the mercenary entry the bag's role strip scrolls to (-1: none).
    virtual int getMerScrollTag() const { return m_nMerScrollTag; }
    virtual void setMerScrollTag(int tag) { m_nMerScrollTag = tag; }
    // The role panel's one more-attributes node, moved between parents.
    virtual xpRoleGengDuoShuXing* getGengDuoShuXingNode() const { return m_pGengDuoShuXingNode; }
    // Retains the new node and releases the old one.
    virtual void setGengDuoShuXingNode(xpRoleGengDuoShuXing* node);
    // The bag screen's side: 0 the bag, 1 the training.
    virtual unsigned char getBeiBaoState() const { return m_cBeiBaoState; }
    virtual void setBeiBaoState(unsigned char state) { m_cBeiBaoState = state; }

    // The online-reward icon made with this object; nothing places it.
    xpOnlineReward* getOnlineReward() const { return m_pOnlineReward; }

    // Stores the times of kind 0, 1 or 2 (the kind read as unsigned); any other kind changes nothing.
    void gREWARD_CanDoTimesTarget(REWARD_CanDoTimesTarget* msg);
    // Kind 0 for the goal icon, 1 for the daily routine icon, 2 for the seven-day
    // icon; 0 for every other tag.
    int getTargetTimes(int iconTag) const;
    // Sets the times that getTargetTimes gives for the icon; other tags change nothing.
    void setTargetTimes(int iconTag, int times);

    xpShareData(const xpShareData&) = delete;
    xpShareData& operator=(const xpShareData&) = delete;

  protected:
    // Both nodes made and retained (the icon's REWARD handler registered).
    xpShareData();
    // Releases both nodes; the shared instance is never destroyed.
    ~xpShareData() override;

  private:
    // The target kind an icon shows, or -1.
    static int kindOfIcon(int iconTag);

    xpOnlineReward* m_pOnlineReward = nullptr;  // retained
    int m_arrTargetTimes[kTargetKinds] = {0, 0, 0};
    std::string m_strLevelUpStrTips;
    unsigned char m_cOpenQiDaoGuide = 0;
    unsigned char m_cLevelShow = 0;
    unsigned char m_cGetNewMerShow = 0;
    unsigned char m_cRoleEquipGuide = 0;
    unsigned char m_cNewMerGuide = 0;
    int m_nMerScrollTag = -1;
    xpRoleGengDuoShuXing* m_pGengDuoShuXingNode = nullptr;  // retained
    unsigned char m_cBeiBaoState = 0;
};
