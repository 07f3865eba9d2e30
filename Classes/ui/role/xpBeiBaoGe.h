// The paged bag grid of the bag screen: pages of 6 x 4 cells (one cell per
// bag slot, tagged with its slot number) that scroll sideways and snap to
// whole pages, the page dots, the lock page whose buttons buy the next 24
// slots, the four currencies, and the bulk-sell and arrange buttons.
#pragma once

#include "ui/role/xpGeZiPageLayer.h"

namespace engine {
class TtfLabel;
}

class xpBeiBaoGe : public xpGeZiPageLayer {
  public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;
    static constexpr int kPageCells = kColumns * kRows;
    static constexpr int kGap = 7;
    static constexpr const char* kBackground = "ui/beibao/n_beibao01.png";
    // The four currencies: gold, diamonds, training points, faith.
    enum Currency { kGold, kDiamond, kPractice, kFaith, kCurrencyCount };

    // The grid of the bag screen (it gets the lock-button presses), whose
    // cells put their entries into cellMenu; autoreleased, null on failure.
    static xpBeiBaoGe* create(xpBeiBao* target, qorUiVirtualMenu* cellMenu);

    // Builds (or rebuilds) the background, pages, dots, currencies and
    // buttons for the role's bag capacity; returns the scroll layer.
    qorUiScrollLayer* createBeiBaoGeScrollLayer();
    // Rebuilds after the capacity grew, refills and goes back to the page shown.
    void addBeiBaoGe();
    // Replaces the role's whole bag list from the stream (a 16-bit count,
    // then the item records) and refills the cells.
    void initBeiBaoGe(DataInputStream* in);
    // The item of the first filled cell whose item has that bag slot, or null.
    TOVRA::GameItem* findItem(int slot) const;

    // The currencies show the role's values.
    void update(float dt) override;
    // Refills from the role's bag and starts the per-frame update.
    void onEnter() override;
    // Stops the update and the downloads.
    void onExit() override;

    // Logs, closes the bag and opens the bulk-sell screen.
    void onClickDownShangDian(engine::Object* sender);
    // Logs and asks the server to arrange the bag.
    void onClickDownZhengLi(engine::Object* sender);
    void onClickDownCangKu(engine::Object* sender) { (void)sender; }

    // Kept by the grid, never used by the screens.
    int findItemInArrayIndex(int itemId) const;
    int findEmptyBeiBaoGe() const;
    int findBeiBaoGeByItemId(int makeId) const;
    void moveItem() {}
    static int getGameItemCountInBeiBaoGe(engine::Array* cells);
    // A new list (autoreleased) of the items of the filled cells.
    static engine::Array* getGameItemArr(engine::Array* cells);

    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::TtfLabel* getCurrencyLabel(Currency which) const { return m_arrCurrency[which]; }

  private:
    xpBeiBaoGe() = default;
    void addCurrencies();
    void addButtons();

    engine::Sprite* m_pBackground = nullptr;                     // a child
    engine::TtfLabel* m_arrCurrency[kCurrencyCount] = {};       // on the background
};
