/*
 * Reads one chapter with its copies from a stream and looks the copies up by position or id. load
 * takes the head into locals, commits it once it is known to be complete, then reads the copies
 * into a new array that replaces the old one.
 */
#include "ui/copy/huanxiang_chapterData.h"

#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "ui/copy/huanxiang_copyData.h"

huanxiang_chapterData* huanxiang_chapterData::create() {
    huanxiang_chapterData* chapter = new huanxiang_chapterData();
    chapter->autorelease();
    return chapter;
}

huanxiang_chapterData::~huanxiang_chapterData() {
    if (m_pCopyDataArr != nullptr) m_pCopyDataArr->release();
}

void huanxiang_chapterData::setCopyDataArr(engine::Array* array) {
    // Retained before the old array is released, so passing the array already held does not
    // destroy it.
    if (array != nullptr) array->retain();
    if (m_pCopyDataArr != nullptr) m_pCopyDataArr->release();
    m_pCopyDataArr = array;
}

bool huanxiang_chapterData::load(DataInputStream* in) {
    if (in == nullptr) return false;
    const int chapterId = in->readInt();
    std::string name = in->readString();
    const int rewardItemId = in->readInt();
    std::string rewardItemName = in->readString();
    const int superCopyId = in->readInt();
    const int count = in->readByte();
    // One check after the whole head is enough because nothing has been stored yet; a short head
    // leaves the old chapter untouched.
    if (in->isOverRead()) {
        engine::log("huanxiang_chapterData: a chapter record ends in its head; it is not read");
        return false;
    }
    m_nChapterId = chapterId;
    m_strChapterName = std::move(name);
    m_nCurRewardItemId = rewardItemId;
    m_strCurRewardItemName = std::move(rewardItemName);
    m_nSuperCopyId = superCopyId;
    // The count is a signed byte, so a sent 200 arrives as -56; the loop then runs zero times and
    // the chapter gets an empty array.
    if (count < 0)
        engine::log("huanxiang_chapterData: chapter %d counts %d copies; it has none", chapterId, count);
    engine::Array* copies =
        engine::Array::createWithCapacity(count > 0 ? static_cast<unsigned int>(count) : 0u);
    bool whole = true;
    for (int i = 0; i < count; ++i) {
        huanxiang_copyData* copy = huanxiang_copyData::create();
        if (!copy->load(in)) {
            engine::log(
                "huanxiang_chapterData: copy %d of %d in chapter %d runs past the end of the record; it and "
                "the "
                "copies after it are dropped",
                i + 1, count, chapterId);
            whole = false;
            break;
        }
        copies->addObject(copy);
    }
    // Also reached after a short copy record: the head and the complete copies before it are kept,
    // though the result is false.
    setCopyDataArr(copies);
    return whole;
}

huanxiang_copyData* huanxiang_chapterData::getCopyDataByIndex(int index) const {
    // The negative test comes before the cast to unsigned, which would turn -1 into a huge index.
    if (m_pCopyDataArr == nullptr || index < 0 || index >= static_cast<int>(m_pCopyDataArr->count()))
        return nullptr;
    return static_cast<huanxiang_copyData*>(m_pCopyDataArr->objectAtIndex(static_cast<unsigned int>(index)));
}

huanxiang_copyData* huanxiang_chapterData::getCopyDataByID(int copyId) const {
    if (m_pCopyDataArr == nullptr) return nullptr;
    for (engine::Object* object : *m_pCopyDataArr) {
        auto* copy = static_cast<huanxiang_copyData*>(object);
        // With duplicate ids the earliest in the array wins.
        if (copy->getCopyId() == copyId) return copy;
    }
    return nullptr;
}
