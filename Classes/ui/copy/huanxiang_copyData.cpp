/*
 * Makes empty illusion copy records and fills one from the stream in a fixed field order, storing
 * only what was read whole.
 */
#include "ui/copy/huanxiang_copyData.h"

#include "DataInputStream.h"

huanxiang_copyData* huanxiang_copyData::create() {
    huanxiang_copyData* copy = new huanxiang_copyData();
    copy->autorelease();
    return copy;
}

bool huanxiang_copyData::load(DataInputStream* in) {
    if (in == nullptr) return false;
    const int copyId = in->readInt();
    const int iconId = in->readInt();
    std::string name = in->readString();
    const bool open = in->readBoolean();
    const int8_t grade = in->readByte();
    std::string gradeName = in->readString();
    const int8_t weekStar = in->readByte();
    // One check covers the seven reads above: a short record leaves the stream over-read, so no
    // member changes half way.
    if (in->isOverRead()) return false;
    m_nCopyId = copyId;
    m_nCopyIconId = iconId;
    m_strCopyName = std::move(name);
    m_bIsOpen = open;
    m_cCurGrade = grade;
    m_strCurGradeName = std::move(gradeName);
    m_cCopyWeekStar = weekStar;
    return true;
}
