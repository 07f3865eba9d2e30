/*
 * Fills one offer from the stream; the order and widths of the reads are the record's format and
 * must not change.
 */
#include "ui/shop/KMysteryShopItemInfo.h"

#include "DataInputStream.h"
#include "lib/brewlib/String.h"

bool KMysteryShopItemInfo::load(DataInputStream& in) {
    id = in.readInt();
    itemId = in.readInt();
    iconId = in.readInt();
    name = in.readUTF().getStlString();
    count = in.readShort();
    buyable = in.readByte();
    price = in.readInt();
    currency = in.readByte();
    // Asked once after the last read, which covers every field before it; a cut record leaves the
    // fields already overwritten.
    return !in.isOverRead();
}
