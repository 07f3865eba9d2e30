// Feeds arbitrary bytes to the instance chapter reader, as 108/14 hands them
// over. Whatever comes, the chapter keeps at most 127 copies, its copy count is
// theirs, every copy has as many drop icons as drop ids (none for a negative
// count), at most one copy is the newest open one, each copy's path starts at
// the copy before it, and the new copies acknowledged (108/4, which without a
// connection come back to the INSTANCE handlers as failed requests) are
// exactly the new copies kept, in order.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Files.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "ui/copy/xpCopyEntranceChapterDesc.h"
#include "ui/copy/xpCopyEntranceCopyDesc.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Counts the failed 108/4 requests that reach the INSTANCE handlers.
class Acknowledgements : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        auto* failed = dynamic_cast<qorErrProtocol*>(message);
        if (failed != nullptr && failed->getErrMainType() == 108 && failed->getErrSubType() == 4) ++count;
        return true;
    }
    int count = 0;
};

Acknowledgements g_acknowledgements;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&Acknowledgements::onMessage),
                                                             &g_acknowledgements, 108, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 14)) return 0;
    engine::PoolScope pool;
    DynArray<signed char> bytes(static_cast<int>(size));
    if (size > 0) std::memcpy(bytes.getPtr(), data, size);
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    g_acknowledgements.count = 0;
    xpCopyEntranceChapterDesc* chapter = xpCopyEntranceChapterDesc::create();
    const bool whole = chapter->load(&in);
    check(!whole || !in.isOverRead());

    engine::Array* copies = chapter->getCopyDescArr();
    check(copies->count() <= 127);
    check(chapter->getCopyNum() == static_cast<int>(copies->count()));
    int newest = 0;
    int fresh = 0;
    for (unsigned int i = 0; i < copies->count(); ++i) {
        auto* copy = static_cast<xpCopyEntranceCopyDesc*>(copies->objectAtIndex(i));
        check(copy->getDropItemNum() >= 0);
        check(copy->getItemIds().length() == copy->getDropItemNum());
        check(copy->getItemIconIds().length() == copy->getDropItemNum());
        check(copy->getChapterId() == chapter->getChapterId());
        const xpCopyEntranceCopyDesc* before = i > 0 ? chapter->getCopy(static_cast<int>(i) - 1) : copy;
        check(copy->getPreCopyPoint() == before->getIconPoint());
        newest += copy->getNewEstOpen() != 0 ? 1 : 0;
        fresh += copy->getIsNew() != 0 ? 1 : 0;
    }
    check(newest <= 1);
    check(g_acknowledgements.count == fresh);
    return 0;
}
