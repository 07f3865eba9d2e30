// Records of the shop screens as the server sends them: the gift of every
// VIP level in the VIP content's prize bytes (21/110), the item lists of the
// trade stores (28/53, 28/55, 28/57) and of the copy stores (105/54, 107/54),
// and the mystery shop's offers (28/107).
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"

namespace records {

// One gift item of a VIP level.
struct VipGiftItem {
    int itemId = 5001;  // also its make id
    std::string name = "Potion";
    int iconId = 1000;
    int count = 1;
};

// The level count, then per level its item count and items.
Rows vipGiftRows(const std::vector<std::vector<VipGiftItem>>& levels);
inline DynArray<signed char> vipGiftBytes(const std::vector<std::vector<VipGiftItem>>& levels) {
    return write(vipGiftRows(levels));
}

// A trade store's list: an unused byte, the price type, the signed count and the item records.
Rows storeListRows(int priceType, const std::vector<ItemRecord>& items);
inline Rows storeListRows(int priceType, int count, const std::vector<ItemRecord>& items) {
    Rows rows = storeListRows(priceType, items);
    rows[2] = i8(count);
    return rows;
}

// One item of a copy store's list.
struct CopyStoreItemRecord {
    int itemId = 6101;
    int iconId = 1000;
    std::string name = "Scroll";
    std::string desc = "A scroll";
    int price = 20;

    Rows rows() const;
};
// The 16-bit count, then the items.
Rows copyStoreRows(const std::vector<CopyStoreItemRecord>& items);

// One offer of the mystery shop.
struct MysteryOfferRecord {
    int id = 1;
    int itemId = 6201;
    int iconId = 1000;
    std::string name = "Gem";
    int count = 1;
    int buyable = 1;
    int price = 100;
    int currency = 0;  // 0 gold, else diamonds

    Rows rows() const;
};
// The 16-bit count, then the offers.
Rows mysteryShopRows(const std::vector<MysteryOfferRecord>& offers);

}  // namespace records
