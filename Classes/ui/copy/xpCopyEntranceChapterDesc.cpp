/*
 * Turns one chapter record of the data stream into a retained array of copies. load works in two
 * passes: the first reads each copy, gives it the chapter's id and offset, reports new ones
 * through xpCopyEntrance and looks for the newest open one; the second links each copy to the icon
 * point of the one before. The array exists from the constructor on, so load and getCopy use it
 * without a null check.
 */
#include "ui/copy/xpCopyEntranceChapterDesc.h"

#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceCopyDesc.h"

xpCopyEntranceChapterDesc* xpCopyEntranceChapterDesc::create() {
    xpCopyEntranceChapterDesc* chapter = new xpCopyEntranceChapterDesc();
    chapter->autorelease();
    return chapter;
}

xpCopyEntranceChapterDesc::xpCopyEntranceChapterDesc() {
    setCopyDescArr(nullptr);
}

xpCopyEntranceChapterDesc::~xpCopyEntranceChapterDesc() {
    if (m_pCopyDescArr != nullptr) m_pCopyDescArr->release();
}

void xpCopyEntranceChapterDesc::setCopyDescArr(engine::Array* array) {
    if (array == nullptr) array = engine::Array::create();
    // Retained before the old one is released, so setting the array already held does not destroy
    // it in between.
    array->retain();
    if (m_pCopyDescArr != nullptr) m_pCopyDescArr->release();
    m_pCopyDescArr = array;
}

xpCopyEntranceCopyDesc* xpCopyEntranceChapterDesc::getCopy(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pCopyDescArr->count())) return nullptr;
    return static_cast<xpCopyEntranceCopyDesc*>(m_pCopyDescArr->objectAtIndex(static_cast<unsigned int>(index)));
}

bool xpCopyEntranceChapterDesc::load(DataInputStream* in) {
    m_pCopyDescArr->removeAllObjects();
    m_nChapterId = in->readInt();
    m_nChapterIconId = in->readInt();
    m_strChapterName = in->readString();
    m_cChapterType = in->readByte();
    const int8_t copyNum = in->readByte();
    // Zero until the copies are in, so the early return below leaves a count that agrees with the
    // emptied array.
    m_cCopyNum = 0;
    if (in->isOverRead()) {
        engine::log("xpCopyEntranceChapterDesc: the record of chapter %d ends in its head; it has no copies",
                    m_nChapterId);
        return false;
    }
    // Fetched once here and handed to every copy, rather than looked up again for each.
    const engine::Size background = xpCopyEntranceCopyDesc::backgroundSize();
    bool whole = true;
    bool marked = false;
    xpCopyEntranceCopyDesc* before = nullptr;
    for (int i = 0; i < copyNum; ++i) {
        xpCopyEntranceCopyDesc* copy = xpCopyEntranceCopyDesc::create();
        if (!copy->load(in, background)) {
            engine::log("xpCopyEntranceChapterDesc: copy %d of %d in chapter %d runs past the end of the record; "
                        "it and the copies after it are dropped",
                        i + 1, copyNum, m_nChapterId);
            whole = false;
            break;
        }
        copy->setChapterId(m_nChapterId);
        copy->setChapterPoint(engine::Point(static_cast<float>(m_nChapterDx), static_cast<float>(m_nChapterDy)));
        m_pCopyDescArr->addObject(copy);
        // The server learns at once that the player has seen the new copy;
        // the record keeps its mark, so the screen still shows it growing.
        if (copy->getIsNew() != 0) {
            xpCopyEntrance::rINSTANCE_SetInstanceState(
                xpCopyEntrance::mixChapterCopyId(m_nChapterId, copy->getCopyId()));
        }
        // The newest open copy: the one before the first two uncleared copies in a row.
        if (!marked && before != nullptr && copy->getIsPass() == 0 && before->getIsPass() == 0) {
            before->setNewEstOpen(1);
            marked = true;
        }
        before = copy;
    }
    m_cCopyNum = static_cast<int8_t>(m_pCopyDescArr->count());
    // The first copy has none before it, so its path starts and ends at its own icon point.
    for (int j = 0; j < m_cCopyNum; ++j) {
        xpCopyEntranceCopyDesc* copy = getCopy(j);
        xpCopyEntranceCopyDesc* start = j > 0 ? getCopy(j - 1) : copy;
        copy->setPreCopyPoint(start->getIconPoint());
    }
    if (copyNum < 0) engine::log("xpCopyEntranceChapterDesc: chapter %d counts %d copies", m_nChapterId, copyNum);
    return whole;
}
