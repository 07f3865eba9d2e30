// Feeds arbitrary bytes to the illusion copy readers. The first byte picks the
// reader: the overview of 105/3, one chapter record (105/24), the grade list of
// 105/6 or the super copy list of 105/41; the other bytes are the record.
// Whatever comes, a reader reports the bytes whole only when it did not run
// past their end, a list holds at most 127 records (none of them null), and the
// super copies are taken only whole.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "ui/copy/huanXiang_copyGrade.h"
#include "ui/copy/huanxiang_chapterData.h"
#include "ui/copy/huanxiang_comData.h"
#include "ui/copy/huanxiang_copyData.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void checkList(const engine::Array* list) {
    check(list != nullptr && list->count() <= 127);
    for (engine::Object* object : *list) check(object != nullptr);
}

void checkChapter(const huanxiang_chapterData* chapter) {
    checkList(chapter->getCopyDataArr());
    for (int i = 0; i < static_cast<int>(chapter->getCopyDataArr()->count()); ++i) {
        const huanxiang_copyData* copy = chapter->getCopyDataByIndex(i);
        check(chapter->getCopyDataByID(copy->getCopyId()) != nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 14)) return 0;
    engine::PoolScope pool;
    DynArray<signed char> bytes(static_cast<int>(size - 1));
    if (size > 1) std::memcpy(bytes.getPtr(), data + 1, size - 1);
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    bool whole = false;
    switch (data[0] % 4) {
        case 0: {
            huanxiang_comData* overview = huanxiang_comData::create();
            whole = overview->loadSendAllMagicCopyDetail(&in);
            if (overview->getChapterDataArr() != nullptr) {
                checkList(overview->getChapterDataArr());
                for (engine::Object* chapter : *overview->getChapterDataArr())
                    checkChapter(static_cast<huanxiang_chapterData*>(chapter));
                check(overview->getChapterDataByID(-1) == overview->getChapterDataByIndex(0));
            }
            break;
        }
        case 1: {
            huanxiang_chapterData* chapter = huanxiang_chapterData::create();
            whole = chapter->load(&in);
            if (chapter->getCopyDataArr() != nullptr) checkChapter(chapter);
            break;
        }
        case 2: {
            engine::Array* grades = engine::Array::create();
            whole = huanXiang_copyGrade::loadList(&in, grades);
            checkList(grades);
            break;
        }
        default: {
            std::vector<std::pair<int, int>> pairs{{1, 1}};
            whole = huanxiang_comData::loadSuperCopyList(&in, pairs);
            check(whole || pairs.empty());
            check(pairs.size() <= 32767);
            break;
        }
    }
    check(!whole || !in.isOverRead());
    return 0;
}
