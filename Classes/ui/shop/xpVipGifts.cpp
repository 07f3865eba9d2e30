/*
 * Turns the prize bytes into four parallel lists per VIP level: icon ids, item ids, names and
 * counts. Reading stops at the first level that is cut short, and the whole levels before it are
 * returned.
 */
#include "ui/shop/xpVipGifts.h"

#include "engine/base/Log.h"
#include "io/io_base/ByteArrayInputStream.h"
#include "io/io_base/DataInputStream.h"

xpVipGifts xpVipGifts::read(const DynArray<signed char>& prize) {
    xpVipGifts gifts;
    DynArray<signed char> bytes = prize;
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    const int levels = in.readShort();
    if (in.isOverRead()) return gifts;
    for (int level = 0; level < levels; ++level) {
        const int items = in.readByte();
        if (in.isOverRead()) break;
        // Collected apart from the result, so that a cut level leaves no partial lists in it.
        std::vector<int> iconIds, itemIds, counts;
        std::vector<std::string> names;
        for (int k = 0; k < items; ++k) {
            const int itemId = in.readInt();
            std::string name = in.readString();
            const int iconId = in.readInt();
            const int count = in.readShort();
            if (in.isOverRead()) break;
            itemIds.push_back(itemId);
            names.push_back(std::move(name));
            iconIds.push_back(iconId);
            counts.push_back(count);
        }
        // The break above leaves just the item loop; this test ends the level loop too. A cut in
        // level 3 returns levels 1 and 2.
        if (in.isOverRead()) {
            engine::log("xpVipGifts: the prize record ends inside level %d of %d", level + 1, levels);
            break;
        }
        gifts.iconIds.push_back(std::move(iconIds));
        gifts.itemIds.push_back(std::move(itemIds));
        gifts.names.push_back(std::move(names));
        gifts.counts.push_back(std::move(counts));
    }
    return gifts;
}
