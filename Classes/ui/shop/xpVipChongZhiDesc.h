// One product row of the recharge screen: the amount of diamonds on its
// header, the bonus diamonds beside it, the product's picture as its buy
// button and the price on a plate under it. The row keeps a copy of its
// product; the buy button carries the row in its user data.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemSprite;
class TtfLabel;
}  // namespace engine

// One product of the player's sales channel, as the product list names it.
struct _PurchaseDesc {
    std::string productId;  // paid as "Product_Id"
    std::string icon;       // shown before the diamond word (UTF-8)
    int price = 0;          // whole currency units
    std::string priceUnit;  // kept, never shown or sent
    int reward = 0;         // bonus diamonds, shown when above 0
    std::string priceText;  // the price and the currency sign "元" (UTF-8)
};

class xpVipChongZhiDesc : public engine::Node {
  public:
    static xpVipChongZhiDesc* create();
    // The row whose buy button the sender is; null for anything else.
    static xpVipChongZhiDesc* rowOf(engine::Object* sender);

    // Builds the row for the product with the picture as its buy button,
    // which calls the callback.
    void setInfo(const _PurchaseDesc& product, const engine::ObjectCallback& onBuy,
                 const char* buttonPicture);

    const _PurchaseDesc& getProduct() const { return m_tProduct; }
    engine::TtfLabel* getPriceLabel() const { return m_pPriceLabel; }
    engine::MenuItemSprite* getBuyButton() const { return m_pBuyButton; }

  private:
    _PurchaseDesc m_tProduct;
    engine::TtfLabel* m_pPriceLabel = nullptr;       // below the row
    engine::MenuItemSprite* m_pBuyButton = nullptr;  // below the row
};
