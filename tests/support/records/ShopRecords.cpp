/*
 * Builds the shop screens' replies as rows, with the item counts ahead of the records they count.
 * The list builders put a short header before rowsOf of their records, while the VIP gifts are
 * laid out field by field, because VipGiftItem has no rows() of its own.
 */
#include "support/records/ShopRecords.h"

namespace records {

Rows vipGiftRows(const std::vector<std::vector<VipGiftItem>>& levels) {
    Rows rows{i16(static_cast<int64_t>(levels.size()))};
    for (const std::vector<VipGiftItem>& items : levels) {
        rows.push_back(i8(static_cast<int64_t>(items.size())));
        for (const VipGiftItem& item : items) {
            rows = rows + Rows{i32(item.itemId), text(item.name), i32(item.iconId), i16(item.count)};
        }
    }
    return rows;
}

// The count has to stay the third row: the overload that takes an explicit count overwrites
// rows[2] to send a number that differs from the items.
Rows storeListRows(int priceType, const std::vector<ItemRecord>& items) {
    return Rows{i8(0), i8(priceType), i8(static_cast<int64_t>(items.size()))} + rowsOf(items);
}

Rows CopyStoreItemRecord::rows() const {
    return Rows{i32(itemId), i32(iconId), text(name), text(desc), i16(price)};
}

Rows copyStoreRows(const std::vector<CopyStoreItemRecord>& items) {
    return Rows{i16(static_cast<int64_t>(items.size()))} + rowsOf(items);
}

Rows MysteryOfferRecord::rows() const {
    return Rows{i32(id), i32(itemId), i32(iconId), text(name), i16(count), i8(buyable), i32(price), i8(currency)};
}

Rows mysteryShopRows(const std::vector<MysteryOfferRecord>& offers) {
    return Rows{i16(static_cast<int64_t>(offers.size()))} + rowsOf(offers);
}

}  // namespace records
