// The item store of five kinds that share one screen: the point, ladder and
// normal (diamond) stores of the trade module and the illusion and common
// copy stores. A column of store groups with the balance and the recharge
// button stands beside a paged grid of item cells, three by two a page; a
// cell's button buys one unit and the server decides. The kind picks the
// messages that serve the store.
#pragma once

#include <string>
#include <vector>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiScreenLayer.h"

namespace TOVRA {
class GameItem;
}
namespace engine {
class Array;
class Sprite;
}  // namespace engine
class AbstractData;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpMallList;
class xpMallSprite;

class xpMall : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpMall";
    enum Kind { kPointStore = 0, kLadderStore = 1, kNormalStore = 2, kIllusionStore = 3, kCommonCopyStore = 4 };
    static constexpr int kTradeMainType = 28;
    static constexpr int kMagicCopyMainType = 105;
    static constexpr int kCommonCopyMainType = 107;
    static constexpr int kColumns = 3;
    static constexpr int kPerPage = 6;

    // One item of a copy store's list: all the store knows of it.
    struct CopyStoreItem {
        int itemId = 0;
        int iconId = 0;
        std::string name;
        std::string desc;
        short price = 0;
    };

    // The title is display text (UTF-8); null when the screen cannot be made.
    static xpMall* create(const std::string& title, int kind);
    // The same with the tab of that group name chosen first.
    static xpMall* create(const std::string& title, int kind, const std::string& goToName);
    // The registry's store: the normal store, opened by name.
    static engine::Layer* createMall();
    xpMall();
    ~xpMall() override;

    void initComponent(const std::string& title, int kind);
    // Registers for 28, 105 and 107 and asks for the store of its kind.
    void onEnter() override;
    void onExit() override;
    // The normal store's balance follows the role; the page arrows show
    // where the grid can still go.
    void update(float dt) override;

    // Takes the rows of its table (lists, groups, balances, buy results); every
    // other message is passed on, 28/67 included.
    bool handleSegmentFunc(AbstractData* message);

    // ---- requests, each waiting for its reply ----
    static void rTRADE_GetPointStoreList(int group);
    static void rTRADE_BuyPointItem(int group, int item, int count);
    static void rTRADE_GetLadderStoreList(int group);
    static void rTRADE_NpcShopBuy(int group, int item, int count);
    static void rTRADE_GetStoreList(int group);
    static void rTRADE_BuyItem(int group, int item, int count);
    static void rMAGICCOPY_GetMagicCopyStoreDetail();
    static void rMAGICCOPY_GetMagicCopyStoreList(int group);
    static void rMAGICCOPY_BuyMagicCopyItem(int group, int item, int count);
    static void rCOMMONCOPY_GetCommonCopyStoreDetail();
    static void rCOMMONCOPY_GetCommonCopyStoreList(int group);
    static void rCOMMONCOPY_BuyCommonCopyItem(int group, int item, int count);

    // ---- replies ----
    void gTRADE_SendPointStoreList(AbstractData* message);
    void gTRADE_BuyPointItemResult(AbstractData* message);
    void gTRADE_SendLadderStoreList(AbstractData* message);
    void gTRADE_NpcShopBuyResult(AbstractData* message);
    void gTRADE_SendStoreList(AbstractData* message);
    void gTRADE_BuyItemResult(AbstractData* message);
    void gTRADE_SendStoreTitle(AbstractData* message);
    void gMAGICCOPY_SendMagicCopyStoreDetail(AbstractData* message);
    void gMAGICCOPY_SendMagicItemNum(AbstractData* message);
    void gMAGICCOPY_SendMagicCopyStoreList(AbstractData* message);
    void gMAGICCOPY_BuyMagicCopyItemResult(AbstractData* message);
    void gCOMMONCOPY_SendCommonCopyStoreDetail(AbstractData* message);
    void gCOMMONCOPY_SendCommonItemNum(AbstractData* message);
    void gCOMMONCOPY_SendCommonCopyStoreList(AbstractData* message);
    void gCOMMONCOPY_BuyCommonCopyItemResult(AbstractData* message);

    // ---- the payloads ----
    // The items of a trade store list (unused byte, price type, signed count,
    // item records), each with the list's price type, into out (autoreleased
    // items). Reading stops at a record that runs past the bytes, which is
    // dropped with the rest; true when every counted record was whole.
    static bool readStoreItems(const DynArray<signed char>& bytes, engine::Array* out);
    // The records of a copy store list (int16 count, then item id, icon id,
    // name, description and price each), on the same rule.
    static bool readCopyStoreItems(const DynArray<signed char>& bytes, std::vector<CopyStoreItem>& out);

    // Rebuild the grid from the two list forms.
    void initMallItem(const DynArray<signed char>& bytes);
    void initHuanXiangItem(const DynArray<signed char>& bytes);
    // A group list: the tabs, one selected. The list shown again changes nothing.
    void initLeftList(const DynArray<int>& ids, const DynArray<std::string>& names, int selected);

    // ---- buttons ----
    void onTagMenu(engine::Object* sender);
    void onClickBuy(engine::Object* sender);
    void onClose(engine::Object* sender);
    void onReturn(engine::Object* sender);

    // ---- touches: the grid's buttons through the item menu ----
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    virtual int getStoreGroupId() const { return m_nStoreGroupId; }
    virtual void setStoreGroupId(int group) { m_nStoreGroupId = group; }
    virtual int getType() const { return m_nType; }
    virtual void setType(int kind) { m_nType = kind; }
    virtual int getStoreItemId() const { return m_nStoreItemId; }
    virtual void setStoreItemId(int itemId) { m_nStoreItemId = itemId; }
    virtual const std::string& getStoreItemStr() const { return m_strStoreItemStr; }
    virtual void setStoreItemStr(const std::string& name) { m_strStoreItemStr = name; }
    virtual bool getGoToNameTag() const { return m_bGoToNameTag; }
    virtual void setGoToNameTag(bool on) { m_bGoToNameTag = on; }
    virtual const std::string& getGoToName() const { return m_strGoToName; }
    virtual void setGoToName(const std::string& name) { m_strGoToName = name; }
    virtual bool getPushIn() const { return m_bPushIn; }
    virtual void setPushIn(bool pushIn) { m_bPushIn = pushIn; }

    xpMallList* getGroupColumn() const { return m_pGroupColumn; }
    qorUiScrollLayer* getItemScroll() const { return m_pItemScroll; }
    qorUiVirtualMenu* getItemMenu() const { return m_pItemMenu; }
    // The cells of the grid, in list order.
    std::vector<xpMallSprite*> getCells() const;
    // The balance line as shown.
    std::string getBalanceText() const;
    const std::string& getCopyCurrencyName() const { return m_strCopyCurrency; }
    engine::Sprite* getLeftArrow() const { return m_pLeftArrow; }
    engine::Sprite* getRightArrow() const { return m_pRightArrow; }

  private:
    static xpMall* newStore(const std::string& title, int kind);
    void setBalance(const std::string& text);
    // Lays out one cell per item (the price -1 for the trade stores).
    void layoutGrid(const std::vector<std::pair<TOVRA::GameItem*, int>>& items, const std::string& currency);
    void askForStore();

    qorUiScrollLayer* m_pItemScroll = nullptr;  // in the item area
    qorUiVirtualMenu* m_pItemMenu = nullptr;    // retained
    int m_nStoreGroupId = -1;
    int m_nType = kNormalStore;
    int m_nStoreItemId = 0;
    std::string m_strStoreItemStr;
    std::string m_strCopyCurrency;
    bool m_bMoved = false;
    xpMallList* m_pGroupColumn = nullptr;   // on the frame
    engine::Sprite* m_pLeftArrow = nullptr;   // in the item panel
    engine::Sprite* m_pRightArrow = nullptr;  // in the item panel
    bool m_bGoToNameTag = false;
    std::string m_strGoToName;
    bool m_bPushIn = false;
};
