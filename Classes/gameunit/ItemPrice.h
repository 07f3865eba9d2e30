// One shop price of an item, read inside the item record: gold, items,
// diamonds or a named currency, with what is paid.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/String.h"

class DataInputStream;

namespace TOVRA {

class GameItem;
class Role;

class ItemPrice : public engine::Object {
  public:
    // Price kinds: 0 gold, 1 items, 4 diamonds, 5 a named currency.
    static ItemPrice* create();
    ~ItemPrice() override;

    // Reads one price record; true when it was read whole.
    bool load(DataInputStream* in);
    bool load(SmartPointer<DataInputStream>& in);

    // Whether the role can pay: gold for kind 0, the bag's pieces of the item
    // for kind 1; kinds 3 and 4 always; any other kind never.
    bool check(Role* role) const;
    // "<item name> x <amount>" for kind 1, a fixed label for kinds 0, 3 and
    // 4, else empty (UTF-8).
    String getPriceString() const;

    // The display object of the paid item (kind 1), or null.
    GameItem* getPriceItem() const { return m_pPriceItem; }

    int m_nKind = 0;
    int m_nItemId = 0;
    int m_nIconId = 0;
    String m_strItemName;
    std::string m_strCurrencyName;
    int m_nAmount = 0;

  private:
    ItemPrice() = default;

    GameItem* m_pPriceItem = nullptr;  // retained
};

}  // namespace TOVRA
