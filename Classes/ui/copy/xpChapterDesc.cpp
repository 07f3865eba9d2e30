/*
 * Turns the server's bytes into chapters with their copies. loadChapterList makes a chapter for
 * each record and lets load fill it; load and updateChapter share readBody, which reads what
 * follows the chapter id. All of them read from one stream in order, so after a failed record the
 * start of the next is unknown and reading stops.
 */
#include "ui/copy/xpChapterDesc.h"

#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "ui/copy/xpCopyDesc.h"

xpChapterDesc* xpChapterDesc::create() {
    xpChapterDesc* chapter = new xpChapterDesc();
    chapter->autorelease();
    return chapter;
}

xpChapterDesc::xpChapterDesc() {
    setCopyDescArr(nullptr);
}

xpChapterDesc::~xpChapterDesc() {
    if (m_pCopyDescArr != nullptr) m_pCopyDescArr->release();
}

void xpChapterDesc::setCopyDescArr(engine::Array* array) {
    // Null becomes an empty array, which is why the other methods use m_pCopyDescArr unchecked.
    // The new array is retained before the old is released, so passing the array already held does
    // not free it.
    if (array == nullptr) array = engine::Array::create();
    array->retain();
    if (m_pCopyDescArr != nullptr) m_pCopyDescArr->release();
    m_pCopyDescArr = array;
}

xpCopyDesc* xpChapterDesc::getCopy(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pCopyDescArr->count())) return nullptr;
    return static_cast<xpCopyDesc*>(m_pCopyDescArr->objectAtIndex(static_cast<unsigned int>(index)));
}

bool xpChapterDesc::load(DataInputStream* in) {
    m_pCopyDescArr->removeAllObjects();
    const int chapterId = in->readInt();
    if (in->isOverRead()) {
        engine::log("xpChapterDesc: a chapter record ends before its id");
        return false;
    }
    m_nChapterId = chapterId;
    return readBody(in);
}

bool xpChapterDesc::updateChapter(DataInputStream* in) {
    return readBody(in);
}

bool xpChapterDesc::readBody(DataInputStream* in) {
    // load has emptied the array already, but updateChapter comes straight here.
    m_pCopyDescArr->removeAllObjects();
    // Two unsigned 16-bit halves, x above y: 0x012C00C8 gives 300 and 200, so the stored point is
    // (-300, -200). The unsigned type keeps the shift from copying a sign bit.
    const uint32_t offset = static_cast<uint32_t>(in->readInt());
    std::string name = in->readString();
    const int count = in->readByte();
    if (in->isOverRead()) {
        engine::log("xpChapterDesc: the record of chapter %d ends in its head; it has no copies",
                    m_nChapterId);
        return false;
    }
    m_nChapterDx = -static_cast<int>(offset >> 16);
    m_nChapterDy = -static_cast<int>(offset & 0xFFFFu);
    if (count < 0)
        engine::log("xpChapterDesc: chapter %d counts %d copies; it has none", m_nChapterId, count);
    const engine::Point point(static_cast<float>(m_nChapterDx), static_cast<float>(m_nChapterDy));
    for (int i = 0; i < count; ++i) {
        xpCopyDesc* copy = xpCopyDesc::create();
        if (!copy->load(in)) {
            engine::log(
                "xpChapterDesc: copy %d of %d in chapter %d runs past the end of the record; it and the "
                "copies after it are dropped",
                i + 1, count, m_nChapterId);
            return false;
        }
        copy->setChapterPoint(point);
        m_pCopyDescArr->addObject(copy);
    }
    m_strChapterName = std::move(name);
    return true;
}

bool xpChapterDesc::loadChapterList(DataInputStream* in, engine::Array* out, bool& goInCopy, bool& hangGame) {
    const bool goIn = in->readBoolean();
    const bool hang = in->readBoolean();
    const int count = in->readByte();
    if (in->isOverRead()) {
        engine::log("xpChapterDesc: the chapter list ends in its head; it has no chapters");
        return false;
    }
    // The flags are handed out only after the head was read whole; until then the caller's values
    // stay.
    goInCopy = goIn;
    hangGame = hang;
    if (count < 0) engine::log("xpChapterDesc: the chapter list counts %d chapters; it has none", count);
    for (int i = 0; i < count; ++i) {
        xpChapterDesc* chapter = xpChapterDesc::create();
        if (!chapter->load(in)) {
            engine::log(
                "xpChapterDesc: chapter %d of %d runs past the end of the list; it and the chapters after it "
                "are dropped",
                i + 1, count);
            return false;
        }
        out->addObject(chapter);
    }
    return true;
}
