// The reward of a magic copy, copied out of the reward message for the
// battle result screen. The arrays share the message's storage; arrays never
// set stay null.
#pragma once

#include <string>

#include "DynArray.h"
#include "engine/base/Object.h"

// Holds values only: the setters check nothing and do not touch one another's fields, so the
// caller must fill in every field the result screen reads.
class qorSendCopyRewardDetail : public engine::Object {
  public:
    static qorSendCopyRewardDetail* create();

    virtual int getCopyId() { return m_nCopyId; }
    virtual void setCopyId(int copyId) { m_nCopyId = copyId; }
    // Kept as the byte that was set, not reduced to 0 or 1, so test it against 0 rather than
    // against 1.
    virtual unsigned char getHaveDouble() { return m_cHaveDouble; }
    virtual void setHaveDouble(unsigned char haveDouble) { m_cHaveDouble = haveDouble; }
    virtual const std::string& getEndDesc() { return m_sEndDesc; }
    virtual void setEndDesc(const std::string& endDesc) { m_sEndDesc = endDesc; }
    virtual signed char getGrade() { return m_cGrade; }
    virtual void setGrade(signed char grade) { m_cGrade = grade; }
    // Hands out the member itself, not a copy: assigning through the reference changes this
    // object. The ids, icon ids and counts are set separately, so their lengths may differ.
    virtual DynArray<int>& getRewardItemIds() { return m_aRewardItemIds; }
    virtual void setRewardItemIds(const DynArray<int>& ids) { m_aRewardItemIds = ids; }
    virtual DynArray<int>& getRewardItemIconIds() { return m_aRewardItemIconIds; }
    virtual void setRewardItemIconIds(const DynArray<int>& iconIds) { m_aRewardItemIconIds = iconIds; }
    virtual DynArray<int>& getRewardItemCounts() { return m_aRewardItemCounts; }
    virtual void setRewardItemCounts(const DynArray<int>& counts) { m_aRewardItemCounts = counts; }

  private:
    qorSendCopyRewardDetail() = default;

    int m_nCopyId = 0;
    unsigned char m_cHaveDouble = 0;
    std::string m_sEndDesc;
    signed char m_cGrade = 0;
    DynArray<int> m_aRewardItemIds;
    DynArray<int> m_aRewardItemIconIds;
    DynArray<int> m_aRewardItemCounts;
};
