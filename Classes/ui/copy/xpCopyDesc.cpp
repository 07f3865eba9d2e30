/*
 * Fills a copy's record from the data stream. The stream has no field names, so the order of the
 * reads is the format, and changing it shifts every later field.
 */
#include "ui/copy/xpCopyDesc.h"

#include "DataInputStream.h"

xpCopyDesc* xpCopyDesc::create() {
    xpCopyDesc* copy = new xpCopyDesc();
    copy->autorelease();
    return copy;
}

bool xpCopyDesc::load(DataInputStream* in) {
    const int copyId = in->readInt();
    const int iconId = in->readInt();
    const int16_t iconDx = in->readShort();
    const int16_t iconDy = in->readShort();
    std::string name = in->readString();
    const int16_t level = in->readShort();
    const bool open = in->readBoolean();
    std::string condition = in->readString();
    std::string firstKill = in->readString();
    m_nCopyId = copyId;
    m_nCopyIconId = iconId;
    m_sIconDx = iconDx;
    m_sIconDy = iconDy;
    m_strCopyName = std::move(name);
    m_sCopyLv = level;
    m_cIsOpen = open ? 1 : 0;
    m_strOpenCon = std::move(condition);
    m_strFirstKill = std::move(firstKill);
    // Checked once after all reads; the fields are overwritten even when the result is false.
    return !in->isOverRead();
}
