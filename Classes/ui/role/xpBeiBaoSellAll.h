// The bulk-sell screen "xpBeiBaoSellAll": the bag's items on the right, a
// sell basket on the left, the basket's total and the role's currencies. A
// tap moves an item into the basket or takes it back; the sell button sells
// the whole basket in one request and asks for the bag arranged again.
// Whatever changes the bag list while it is open (an arrange result, new or
// removed items, counts, a battle's items the message processor applies)
// shows the new bag, and the basket follows the items it holds by make id or,
// when one of them cannot be told in the new bag, is emptied with a notice:
// no sale ever names an item the player did not choose. It stands ahead of
// the message processor for main types 20 and 21 and consumes only what it applies.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/role/xpBeiBaoItemSync.h"

namespace engine {
class Array;
class MenuItem;
class Node;
class Sprite;
class TtfLabel;
}  // namespace engine
class AbstractData;
class OPERATION_GetItem;
class PLAYER_ItemArrangeResult;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpBeiBaoGeDes;

class xpBeiBaoSellAll : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpBeiBaoSellAll";
    static constexpr int kBagPageCells = 24;
    static constexpr int kBasketPageCells = 16;
    static constexpr int kDotsTag = 2;
    static constexpr int kMarkerTag = 1000;
    static constexpr const char* kBasketImage = "ui/beibao/n_beibao05.png";
    static constexpr const char* kBagImage = "ui/beibao/n_beibao01.png";
    static constexpr const char* kRuleImage = "ui/beibao/n_beibao06.png";
    static constexpr const char* kPlateImage = "ui/beibao/n_beibao07.png";
    static constexpr const char* kSellImage = "ui/n_gongyong/n_jiemian20.png";
    static constexpr const char* kSellFont = "ui/n_fnt_font/anniu1.fnt";
    static constexpr const char* kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
    enum Currency { kDiamond, kGold, kPractice, kFaith, kCurrencyCount };

    static xpBeiBaoSellAll* create();
    xpBeiBaoSellAll() = default;
    ~xpBeiBaoSellAll() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    // The currencies follow the role.
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    bool handleSegmentFunc(AbstractData* message);
    // False for a battle's items: the message processor applies them.
    bool getItemResult(OPERATION_GetItem* message);
    // False for another bank than the bag's: the message processor's.
    bool arrangeResult(PLAYER_ItemArrangeResult* message);

    // Back to the bag.
    void onReturn(engine::Object* sender);
    void onClose(engine::Object* sender);
    // Sells every basket item in one request, then asks for the bag arranged;
    // nothing while one of the role's item actions is out (xpBeiBaoItemAction).
    void onClickDownMaiChu(engine::Object* sender);
    void onClickDownZhengLi(engine::Object* sender);
    // Moves the cell's item between the bag and the basket.
    void onClickDownItem(xpBeiBaoGeDes* cell, bool fromBasket);
    void onTagChangeBeiBao(int page);
    void onTagChangeCangKu(int page);

    // Marks (or clears) the bag index; the total is summed again from the basket.
    void setItemIndexs(bool remove, int bagIndex);
    int curItemIndexsCount() const;
    // Empties the basket and asks for the bag again.
    void setToNull();
    static void arrangeBag();
    // Empties the bag cells and shows the items in list order.
    void sortOutBeiBaoGe(engine::Array* items);
    // The first cell of the list that holds an item and has the tag, or null.
    static xpBeiBaoGeDes* findGeZiInArr(engine::Array* cells, int tag);

    // ---- looking ----
    engine::Array* getBagCells() const { return m_pBagCells; }
    engine::Array* getBasketCells() const { return m_pBasketCells; }
    qorUiVirtualMenu* getBagMenu() const { return m_pBagMenu; }
    qorUiVirtualMenu* getBasketMenu() const { return m_pBasketMenu; }
    engine::TtfLabel* getTotalLabel() const { return m_pTotalLabel; }
    engine::TtfLabel* getCurrencyLabel(Currency which) const { return m_arrCurrency[which]; }
    engine::MenuItem* getSellButton() const { return m_pSellButton; }
    engine::Sprite* getBagPanel() const { return m_pBagPanel; }
    engine::Sprite* getBasketPanel() const { return m_pBasketPanel; }
    engine::Node* getFrame() const { return m_pFrame; }
    int getTotal() const { return m_nTotal; }
    int getBagPageCount() const { return m_nBagPages; }
    int getBasketPageCount() const { return m_nBasketPages; }
    // Pages for a capacity (bounded as the bag grid's): whole bag pages, at
    // least one; basket pages to hold the capacity and every bag cell.
    static int bagPages(int capacity);
    static int basketPages(int capacity);

  private:
    void initComponent();
    void createCangKuGeScrollLayer();
    void createBeiBaoGeScrollLayer();
    qorUiScrollLayer* buildPages(engine::Sprite* panel, const engine::Point& at, int pages, int columns,
                                 int rows, int width, int columnGap, int rowGap, int perPage, int cellType,
                                 qorUiVirtualMenu* menu, engine::Array* cells,
                                 void (xpBeiBaoSellAll::*onPage)(int));
    engine::Node* buildDots(engine::Sprite* panel, int pages, float y);
    static void moveMarker(engine::Node* dots, int page);
    // Empties basket, marks and total, as a sale does, without a request.
    void clearBasket();
    // The total: count x sell price over the basket's items (a negative
    // price counts as 0), summed in 64 bits and kept within int32.
    void refreshTotal();
    // Shows the role's bag list again when it changed since it was last shown;
    // the basket follows its items or is emptied with a notice.
    void followBag();
    void refreshSellButton();

    engine::Array* m_pBagCells = nullptr;       // retained
    engine::Array* m_pBasketCells = nullptr;    // retained
    qorUiVirtualMenu* m_pBagMenu = nullptr;     // retained
    qorUiVirtualMenu* m_pBasketMenu = nullptr;  // retained
    engine::Node* m_pFrame = nullptr;
    engine::Sprite* m_pBagPanel = nullptr;
    engine::Sprite* m_pBasketPanel = nullptr;
    qorUiScrollLayer* m_pBagScroll = nullptr;
    qorUiScrollLayer* m_pBasketScroll = nullptr;
    engine::Node* m_pBagDots = nullptr;
    engine::Node* m_pBasketDots = nullptr;
    engine::TtfLabel* m_pTotalLabel = nullptr;
    engine::TtfLabel* m_arrCurrency[kCurrencyCount] = {};
    engine::MenuItem* m_pSellButton = nullptr;
    int m_nTotal = 0;
    int m_nBagPages = 0;
    int m_nBasketPages = 0;
    std::vector<bool> m_vMarked;
    bool m_bTap = false;
    xpBeiBaoItemSync m_tItemSync;
};
