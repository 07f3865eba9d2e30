// Records of the shop screens as the server sends them: the gift of every
// VIP level in the VIP content's prize bytes (21/110).
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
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

}  // namespace records
