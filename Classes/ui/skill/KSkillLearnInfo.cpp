/*
 * Decodes one learnable skill from a stream, field by field in a fixed order; no field carries a
 * marker, so a read that is added, dropped or moved shifts the values after it.
 */
#include "ui/skill/KSkillLearnInfo.h"

#include "DataInputStream.h"

bool KSkillLearnInfo::load(DataInputStream& in) {
    m_vecDepends.clear();
    m_nSkillId = in.readInt();
    m_nIconId = in.readInt();
    m_strName = in.readString();
    m_nKind = in.readByte();
    m_nLevel = in.readShort();
    m_strCurEffect = in.readString();
    m_nNeedLevel = in.readShort();
    m_nCost = in.readInt();
    m_strNextEffect = in.readString();
    m_strSecondText = in.readString();
    m_strThirdText = in.readString();
    const int count = in.readByte();
    for (int i = 0; i < count && !in.isOverRead(); ++i) {
        DependSkill row;
        row.m_nSkillId = in.readInt();
        row.m_nValue = in.readInt();
        row.m_nLevel = in.readInt();
        row.m_strName = in.readString();
        // Tested before the push, so a row cut short is dropped: with a count of 3 and bytes
        // ending inside the second row, one row is kept and the call returns false.
        if (in.isOverRead()) break;
        m_vecDepends.push_back(row);
    }
    m_nSpareByte = in.readByte();
    m_nSpareInt = in.readInt();
    m_nCostItemId = in.readInt();
    m_nCostItemIconId = in.readInt();
    m_strCostItemName = in.readString();
    m_nSlot = in.readByte();
    return !in.isOverRead();
}
