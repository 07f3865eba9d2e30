// Feeds arbitrary bytes to the common copy chapter readers. The first byte
// picks the reader: the chapter list of 107/3, one chapter record, or the rest
// of a chapter record after its id (107/17); the other bytes are the record.
// Whatever comes, a reader reports the bytes whole only when it did not run
// past their end, a list and a chapter hold at most 127 records, a chapter's
// point comes from the unsigned halves of its offset, and every copy carries
// its chapter's point.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "ui/copy/xpChapterDesc.h"
#include "ui/copy/xpCopyDesc.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void checkChapter(const xpChapterDesc* chapter) {
    engine::Array* copies = chapter->getCopyDescArr();
    check(copies != nullptr && copies->count() <= 127);
    check(chapter->getChapterDx() <= 0 && chapter->getChapterDx() >= -65535);
    check(chapter->getChapterDy() <= 0 && chapter->getChapterDy() >= -65535);
    const engine::Point point(static_cast<float>(chapter->getChapterDx()),
                              static_cast<float>(chapter->getChapterDy()));
    for (unsigned int i = 0; i < copies->count(); ++i) {
        auto* copy = static_cast<xpCopyDesc*>(copies->objectAtIndex(i));
        check(copy->getChapterPoint() == point);
        check(copy->getIsOpen() <= 1);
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
    switch (data[0] % 3) {
        case 0: {
            engine::Array* chapters = engine::Array::create();
            bool goInCopy = false, hangGame = false;
            const bool whole = xpChapterDesc::loadChapterList(&in, chapters, goInCopy, hangGame);
            check(!whole || !in.isOverRead());
            check(chapters->count() <= 127);
            for (unsigned int i = 0; i < chapters->count(); ++i) {
                checkChapter(static_cast<xpChapterDesc*>(chapters->objectAtIndex(i)));
            }
            break;
        }
        case 1: {
            xpChapterDesc* chapter = xpChapterDesc::create();
            const bool whole = chapter->load(&in);
            check(!whole || !in.isOverRead());
            checkChapter(chapter);
            break;
        }
        default: {
            xpChapterDesc* chapter = xpChapterDesc::create();
            chapter->setChapterId(7);
            const bool whole = chapter->updateChapter(&in);
            check(!whole || !in.isOverRead());
            check(chapter->getChapterId() == 7);
            checkChapter(chapter);
            break;
        }
    }
    return 0;
}
