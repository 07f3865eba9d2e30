// One offer of the mystery shop as the server sends it: what is sold, how
// many, whether it can still be bought and its price in gold or diamonds.
#pragma once

#include <cstdint>
#include <string>

class DataInputStream;

class KMysteryShopItemInfo {
  public:
    // Reads one record; false when it ran past the stream's end.
    bool load(DataInputStream& in);

    int id = 0;
    int itemId = 0;
    int iconId = 0;
    std::string name;
    int16_t count = 0;
    signed char buyable = 0;
    int price = 0;
    // 0: gold; any other value: diamonds.
    signed char currency = 0;
};
