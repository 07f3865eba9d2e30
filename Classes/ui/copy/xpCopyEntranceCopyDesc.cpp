/*
 * Reads one copy record field by field in wire order and derives the icon point from the
 * background's size. Every read moves the stream on, so the order and widths here must match the
 * sender's.
 */
#include "ui/copy/xpCopyEntranceCopyDesc.h"

#include "DataInputStream.h"
#include "engine/base/Clamp.h"
#include "engine/base/Log.h"
#include "ui/klib/KTOVRA.h"

xpCopyEntranceCopyDesc* xpCopyEntranceCopyDesc::create() {
    xpCopyEntranceCopyDesc* copy = new xpCopyEntranceCopyDesc();
    copy->autorelease();
    return copy;
}

engine::Size xpCopyEntranceCopyDesc::backgroundSize() {
    return KTOVRA::getImageSize(kBackgroundImage);
}

bool xpCopyEntranceCopyDesc::load(DataInputStream* in) {
    return load(in, backgroundSize());
}

bool xpCopyEntranceCopyDesc::load(DataInputStream* in, const engine::Size& background) {
    m_nCopyId = in->readInt();
    m_nCopyIconId = in->readInt();
    const int16_t iconDx = in->readShort();
    const int16_t iconDy = in->readShort();
    m_strCopyName = in->readString();
    m_sCopyLv = in->readShort();
    m_nCopyDropIconId = in->readInt();
    m_cIsOpen = in->readBoolean() ? 1 : 0;
    m_cIsPass = in->readBoolean() ? 1 : 0;
    m_cStar = in->readByte();
    m_strOpenCon = in->readString();
    m_cIsNew = in->readBoolean() ? 1 : 0;
    m_nBattlePower = in->readInt();
    m_cFatigue = in->readByte();
    m_cCopyType = in->readByte();
    m_sMapId = in->readShort();
    m_cDropItemNum = in->readByte();
    // The arrays below are sized by this count, so a negative one becomes 0 first.
    if (m_cDropItemNum < 0) {
        engine::log("xpCopyEntranceCopyDesc: copy %d has %d drops; it keeps none", m_nCopyId, m_cDropItemNum);
        m_cDropItemNum = 0;
    }
    m_arrItemIds = DynArray<int>(m_cDropItemNum);
    m_arrItemIconIds = DynArray<int>(m_cDropItemNum);
    for (int i = 0; i < m_cDropItemNum; ++i) {
        m_arrItemIds[i] = in->readInt();
        m_arrItemIconIds[i] = in->readInt();
    }
    // From an offset off the centre to a point from the corner: -100 on a background 800 wide
    // gives 300. The sum is clamped to the int16_t range.
    m_sIconDx = engine::clampToInt<int16_t>(iconDx + background.width / 2.0);
    m_sIconDy = engine::clampToInt<int16_t>(iconDy + background.height / 2.0);
    // Checked after all reads, so the fields are already overwritten when this returns false.
    return !in->isOverRead();
}
