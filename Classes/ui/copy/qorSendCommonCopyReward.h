// The reward of a common copy, an instance or the world boss, copied out of
// the reward message for the battle result screen. The arrays share the
// message's storage; arrays never set stay null.
#pragma once

#include <string>

#include "DynArray.h"
#include "engine/base/Object.h"

// A plain value carrier: every setter overwrites one field and checks nothing, so fields left
// unset keep the zero or empty start values given below.
class qorSendCommonCopyReward : public engine::Object {
  public:
    // The result is autoreleased: retain it to keep it past the current frame.
    static qorSendCommonCopyReward* create();

    virtual int getCopyId() { return m_nCopyId; }
    virtual void setCopyId(int copyId) { m_nCopyId = copyId; }
    // The reference points into this object: copy the text if it must outlive the object or the
    // next setEndDesc.
    virtual const std::string& getEndDesc() { return m_sEndDesc; }
    virtual void setEndDesc(const std::string& endDesc) { m_sEndDesc = endDesc; }
    virtual int getRewardExp() { return m_nRewardExp; }
    virtual void setRewardExp(int exp) { m_nRewardExp = exp; }
    virtual int getRewardExperience() { return m_nRewardExperience; }
    virtual void setRewardExperience(int experience) { m_nRewardExperience = experience; }
    virtual int getRewardMoney() { return m_nRewardMoney; }
    virtual void setRewardMoney(int money) { m_nRewardMoney = money; }
    virtual int getRewardFaithPoint() { return m_nRewardFaithPoint; }
    virtual void setRewardFaithPoint(int faithPoint) { m_nRewardFaithPoint = faithPoint; }
    // Non-const, so a caller can change the array held here. Each setter replaces one of the three
    // reward arrays alone and compares no lengths, so a loop over several must stop at the
    // shortest.
    virtual DynArray<int>& getRewardItemIds() { return m_aRewardItemIds; }
    virtual void setRewardItemIds(const DynArray<int>& ids) { m_aRewardItemIds = ids; }
    virtual DynArray<int>& getRewardItemIconIds() { return m_aRewardItemIconIds; }
    virtual void setRewardItemIconIds(const DynArray<int>& iconIds) { m_aRewardItemIconIds = iconIds; }
    virtual DynArray<int>& getRewardItemCounts() { return m_aRewardItemCounts; }
    virtual void setRewardItemCounts(const DynArray<int>& counts) { m_aRewardItemCounts = counts; }
    // Holds -128 to 127. Convert it to int before streaming it, since a char type prints as a
    // character.
    virtual signed char getStar() { return m_cStar; }
    virtual void setStar(signed char star) { m_cStar = star; }
    virtual float getInjure() { return m_fInjure; }
    virtual void setInjure(float injure) { m_fInjure = injure; }

  private:
    qorSendCommonCopyReward() = default;

    int m_nCopyId = 0;
    std::string m_sEndDesc;
    int m_nRewardExp = 0;
    int m_nRewardExperience = 0;
    int m_nRewardMoney = 0;
    int m_nRewardFaithPoint = 0;
    DynArray<int> m_aRewardItemIds;
    DynArray<int> m_aRewardItemIconIds;
    DynArray<int> m_aRewardItemCounts;
    signed char m_cStar = 0;
    float m_fInjure = 0;
};
