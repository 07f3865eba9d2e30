// The gift of every VIP level, read from the prize record of the VIP
// content (21/110): a level count (int16), then per level an item count
// (int8) and per item its id (int32, also its make id), its name (uint16
// length, UTF-8), its icon id (int32) and its count (int16). The four lists
// are indexed [level][item].
#pragma once

#include <string>
#include <vector>

#include "lib/brewlib/DynArray.h"

struct xpVipGifts {
    std::vector<std::vector<int>> iconIds;
    std::vector<std::vector<int>> itemIds;
    std::vector<std::vector<std::string>> names;
    std::vector<std::vector<int>> counts;

    size_t levelCount() const { return iconIds.size(); }

    // A negative count reads nothing; a level or an item that runs past the
    // end of the bytes is dropped with everything after it.
    static xpVipGifts read(const DynArray<signed char>& prize);
};
