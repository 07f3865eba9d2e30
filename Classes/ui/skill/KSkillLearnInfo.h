// One skill an owner may learn into a skill slot, as the server lists it for
// the skill learning screen: the full skill record's fields in wire order,
// the prerequisites as rows of their own. A plain, copyable value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DataInputStream;

class KSkillLearnInfo {
  public:
    struct DependSkill {
        int32_t m_nSkillId = 0;
        std::string m_strName;
        int32_t m_nLevel = 0;
        int32_t m_nValue = 0;  // the row's second int on the wire; nothing reads it
    };

    // Reads one record over this one (the prerequisites are replaced, never
    // appended to). False when the bytes ended before the record did: the
    // stream's past-the-end flag is then set and the prerequisite rows stop at
    // the first one that was not there whole.
    bool load(DataInputStream& in);

    int32_t m_nSkillId = -1;
    int32_t m_nIconId = 0;
    std::string m_strName;
    int32_t m_nKind = 0;
    int32_t m_nLevel = 0;
    std::string m_strCurEffect;
    int32_t m_nNeedLevel = 0;
    int32_t m_nCost = 0;
    std::string m_strNextEffect;
    std::string m_strSecondText;
    std::string m_strThirdText;
    std::vector<DependSkill> m_vecDepends;
    int32_t m_nSpareByte = 0;
    int32_t m_nSpareInt = 0;
    int32_t m_nCostItemId = 0;
    int32_t m_nCostItemIconId = 0;
    std::string m_strCostItemName;
    int32_t m_nSlot = 0;
};
