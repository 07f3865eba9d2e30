/*
 * Reads the mode's overview and its chapters from a stream, finds chapters by position or id, and
 * parses the separate list of super copies. The overview is committed in two stages, first the
 * head and then the chapter array, while the super copy list is handed over whole or not at all.
 * Each chapter reads its own record from the same stream, so the reads must stay in the order of
 * the bytes.
 */
#include "ui/copy/huanxiang_comData.h"

#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "ui/copy/huanxiang_chapterData.h"

huanxiang_comData* huanxiang_comData::create() {
    huanxiang_comData* data = new huanxiang_comData();
    data->autorelease();
    return data;
}

huanxiang_comData::~huanxiang_comData() {
    if (m_pChapterDataArr != nullptr) m_pChapterDataArr->release();
}

void huanxiang_comData::setChapterDataArr(engine::Array* array) {
    // Retaining first keeps the array alive when the same one is set again.
    if (array != nullptr) array->retain();
    if (m_pChapterDataArr != nullptr) m_pChapterDataArr->release();
    m_pChapterDataArr = array;
}

bool huanxiang_comData::loadSendAllMagicCopyDetail(DataInputStream* in) {
    if (in == nullptr) return false;
    const int16_t weekStar = in->readShort();
    const bool forbidRandom = in->readBoolean();
    const int needFee = in->readInt();
    const bool openHide = in->readBoolean();
    const int curSel = in->readInt();
    std::string randomDesc = in->readString();
    const bool goInCopy = in->readBoolean();
    const bool failed = in->readBoolean();
    const int count = in->readByte();
    // Checked before any member is written, so a short head cannot mix new values with old ones.
    if (in->isOverRead()) {
        engine::log("huanxiang_comData: the overview ends in its head; it is not read");
        return false;
    }
    m_sWeekStar = weekStar;
    m_bIsForbidRandom = forbidRandom;
    m_nNeedFeeForbid = needFee;
    m_bIsOpenHide = openHide;
    m_nCurSelCopyIdComplex = curSel;
    m_strRandomDesc = std::move(randomDesc);
    m_bIsGoInCopy = goInCopy;
    m_bIsFailed = failed;
    if (count < 0) engine::log("huanxiang_comData: the overview counts %d chapters; it has none", count);
    engine::Array* chapters =
        engine::Array::createWithCapacity(count > 0 ? static_cast<unsigned int>(count) : 0u);
    bool whole = true;
    for (int i = 0; i < count; ++i) {
        huanxiang_chapterData* chapter = huanxiang_chapterData::create();
        // load also fails when only the chapter's copies are cut short, so such a chapter is
        // dropped here together with the copies it did read.
        if (!chapter->load(in)) {
            engine::log(
                "huanxiang_comData: chapter %d of %d runs past the end of the overview; it and the "
                "chapters after it are dropped",
                i + 1, count);
            whole = false;
            break;
        }
        chapters->addObject(chapter);
    }
    // The old chapters are released here even if fewer were read than announced; a chapter pointer
    // kept by a caller from before may no longer be valid.
    setChapterDataArr(chapters);
    return whole;
}

bool huanxiang_comData::loadSuperCopyList(DataInputStream* in, std::vector<std::pair<int, int>>& out) {
    out.clear();
    if (in == nullptr) return false;
    const int count = in->readShort();
    // A count of 0 passes and gives true with an empty list, so callers must tell failure by the
    // result and not by the list's size.
    if (in->isOverRead() || count < 0) {
        engine::log("huanxiang_comData: the super copy list has no usable count; nothing is applied");
        return false;
    }
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < count; ++i) {
        const int chapterId = in->readInt();
        const int superCopyId = in->readInt();
        // Testing each pair also ends the loop early when the count promises more than the stream
        // holds: a count of 1000 with two pairs present stops at the third.
        if (in->isOverRead()) {
            engine::log("huanxiang_comData: the super copy list ends in pair %d of %d; nothing is applied",
                        i + 1, count);
            return false;
        }
        pairs.emplace_back(chapterId, superCopyId);
    }
    out = std::move(pairs);
    return true;
}

huanxiang_chapterData* huanxiang_comData::getChapterDataByIndex(int index) const {
    if (m_pChapterDataArr == nullptr || index < 0 || index >= static_cast<int>(m_pChapterDataArr->count()))
        return nullptr;
    return static_cast<huanxiang_chapterData*>(
        m_pChapterDataArr->objectAtIndex(static_cast<unsigned int>(index)));
}

huanxiang_chapterData* huanxiang_comData::getChapterDataByID(int chapterId) const {
    if (m_pChapterDataArr == nullptr) return nullptr;
    // A key with no chapter chosen yields -1, which shows the first chapter; with an empty array
    // the index lookup still returns null.
    if (chapterId == -1) return getChapterDataByIndex(0);
    for (engine::Object* object : *m_pChapterDataArr) {
        auto* chapter = static_cast<huanxiang_chapterData*>(object);
        if (chapter->getChapterId() == chapterId) return chapter;
    }
    return nullptr;
}
