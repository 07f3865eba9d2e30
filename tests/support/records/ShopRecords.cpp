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

}  // namespace records
