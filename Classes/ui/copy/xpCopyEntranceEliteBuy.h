// The purchase dialog of copy tries and stamina: a text, a price and the
// count on offer. So far only its buy button, which tags itself with the
// count, calls the caller's callback with itself as sender and closes the
// dialog.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}

class xpCopyEntranceEliteBuy : public engine::Layer {
  public:
    static xpCopyEntranceEliteBuy* create();
    bool init() override;

    // The callback is not retained: its target outlives the dialog.
    void initCommon(const engine::ObjectCallback& callback, const std::string& text, int price, int count);

    const std::string& getText() const { return m_strText; }
    int getPrice() const { return m_nPrice; }
    int getCount() const { return m_nCount; }
    engine::MenuItem* getBuyButton() const { return m_pBuyButton; }
    // The number of units the player chose; until one is chosen the buy
    // button offers the count given to initCommon, and never less than 1.
    int getChosenCount() const;
    void setChosenCount(int count) { m_nChosenCount = count; }

  private:
    void onBuy(engine::Object* sender);

    engine::ObjectCallback m_fnCallback;
    std::string m_strText;
    int m_nPrice = 0;
    int m_nCount = 0;
    int m_nChosenCount = 0;  // 0: none chosen
    engine::MenuItem* m_pBuyButton = nullptr;  // a child of the dialog's menu
};
