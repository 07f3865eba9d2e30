// The paged grid of the role's warehouse (bank) items, built like the bag
// grid with pages of 4 x 4 cells (type 1, tagged with their bank slot), the
// bank's capacity and item list, a tip and a sort button. The screen that
// owns it gets the expand presses (lock buttons tagged 1) and decides what a
// tap on a cell does.
#pragma once

#include "ui/role/xpGeZiPageLayer.h"

class xpCangKuGe : public xpGeZiPageLayer {
  public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;
    static constexpr int kPageCells = kColumns * kRows;
    static constexpr const char* kPanel = "ui/beibao/n_beibao05.png";

    static xpCangKuGe* create(xpBeiBao* owner, qorUiVirtualMenu* ownerMenu);

    // Builds (or rebuilds) the panel for the role's bank capacity; returns the scroll layer.
    qorUiScrollLayer* createBeiBaoGeScrollLayer();
    // Rebuilds after the bank grew, places its items and goes back to the page shown.
    void addBeiBaoGe();
    // Replaces the role's bank items from the stream (a 16-bit count, then
    // the item records) and places them.
    void initBeiBaoGe(DataInputStream* in);
    // Logs and asks the server to arrange the bank.
    void onClickDownZhengLi(engine::Object* sender);

    // Places the bank items, then enters and starts the (empty) update.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override { (void)dt; }

    engine::Sprite* getPanel() const { return m_pPanel; }

  private:
    xpCangKuGe() = default;
    engine::Sprite* m_pPanel = nullptr;  // a child
};
