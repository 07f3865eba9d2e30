// The buy-count dialog: the opener's line, a count between a minus and a plus
// button, the total price in diamonds, and a buy and a cancel button. It
// spends and sends nothing itself: buy hands the chosen count to the opener's
// callback, as the tag of the buy button it passes as sender, and closes. The
// count stays within the diamonds the role has and the opener's limit.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace engine

class xpCopyEntranceEliteBuy : public qorUiScreenLayer {
  public:
    // The cost label's child that follows the end of its text.
    static constexpr int kDiamondIconTag = 100;
    // The tags of the minus and plus buttons.
    static constexpr int kMinusTag = 0;
    static constexpr int kPlusTag = 1;

    // An empty dialog; initCommon fills it before it is added.
    static xpCopyEntranceEliteBuy* create();
    // Filled with no limit; null when it cannot be made.
    static xpCopyEntranceEliteBuy* create(const engine::ObjectCallback& callback, const std::string& text,
                                          int price);

    // Keeps the callback (its target is not retained: the opener holds the
    // dialog or outlives it) and the text (UTF-8), the unit price (at least
    // 1) and the limit (negative: none); starts at 1 when one unit is
    // affordable and the limit is not 0, else at 0; builds the panel.
    void initCommon(const engine::ObjectCallback& callback, const std::string& text, int price, int limit);

    // Grows in and shows the dark mask behind the dialog.
    void onEnter() override;
    // The buy button, the count and the price follow the chosen count.
    void update(float dt) override;

    // Removes the dialog from its parent; the cancel button's action.
    virtual void onClose(engine::Object* sender);
    // Tags the sender with the chosen count, hands it to the callback, closes.
    void onClickBuy(engine::Object* sender);
    // Minus (tag 0) or plus (tag 1) by one, within the diamonds and the limit.
    void onClickLeftRight(engine::Object* sender);

    const std::string& getText() const { return m_strText; }
    int getPrice() const { return m_nPrice; }
    // The limit the opener gave; negative for none.
    int getCount() const { return m_nLimit; }
    int getChosenCount() const { return m_nChosenCount; }
    // Chooses a count from outside (never below 0); the buttons and labels follow at once.
    void setChosenCount(int count);
    engine::MenuItem* getBuyButton() const { return m_pBuyButton; }
    engine::MenuItem* getPlusButton() const { return m_pPlusButton; }
    engine::MenuItem* getMinusButton() const { return m_pMinusButton; }
    engine::TtfLabel* getCountLabel() const { return m_pCountLabel; }
    engine::TtfLabel* getCostLabel() const { return m_pCostLabel; }
    engine::Sprite* getBackground() const { return m_pBackground; }

  private:
    void buildPanel();
    void refresh();

    engine::TtfLabel* m_pCountLabel = nullptr;  // under the background
    engine::TtfLabel* m_pCostLabel = nullptr;   // under the background
    int m_nPrice = 1;
    int m_nChosenCount = 0;
    engine::ObjectCallback m_fnCallback;
    std::string m_strText;
    engine::MenuItem* m_pBuyButton = nullptr;    // under the background
    engine::Sprite* m_pBackground = nullptr;     // a child
    engine::MenuItem* m_pPlusButton = nullptr;   // under the background
    engine::MenuItem* m_pMinusButton = nullptr;  // under the background
    int m_nLimit = -1;
};
