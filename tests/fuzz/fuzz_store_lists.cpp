// Feeds arbitrary bytes to the three store payload readers: a trade store's
// item list, a copy store's item list and the mystery shop's offers. Whatever
// comes, nothing crashes, no more entries are read than the bytes could hold,
// and a payload read whole is one whose every counted entry was there.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "qor/base/qorNetResMgr.h"
#include "ui/shop/KMysteryShop.h"
#include "ui/shop/xpMall.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The smallest records of each form: an item record, a copy store item and an offer.
constexpr size_t kSmallestItem = 79;
constexpr size_t kSmallestCopyItem = 14;
constexpr size_t kSmallestOffer = 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 14)) return 0;
    engine::PoolScope pool;
    DynArray<signed char> bytes(static_cast<int>(size));
    if (size > 0) std::memcpy(bytes.getPtr(), data, size);

    engine::Array* items = engine::Array::create();
    const bool whole = xpMall::readStoreItems(bytes, items);
    check(items->count() <= size / kSmallestItem);
    if (size >= 3) check(!whole || static_cast<int>(items->count()) == std::max(0, static_cast<int>(static_cast<signed char>(data[2]))));
    for (engine::Object* item : *items) qorNetResMgr::sharedResMgr()->cancleCallBack(item);

    std::vector<xpMall::CopyStoreItem> copies;
    xpMall::readCopyStoreItems(bytes, copies);
    check(copies.size() <= size / kSmallestCopyItem);

    std::vector<KMysteryShopItemInfo> offers;
    KMysteryShop::readGoods(bytes, offers);
    check(offers.size() <= size / kSmallestOffer);
    return 0;
}
